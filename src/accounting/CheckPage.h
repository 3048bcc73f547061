#pragma once

#include <QFont>
#include <QImage>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class QObject;

class fuvCtlPainter;
class qevClsTransaction;

// One check on check paper, one a page: the check face at the top and two
// stubs below it. The printer writes only the variable fields; the check
// picture, the number and the sample name blocks are for the screen.
class CheckPage {
public:
    // The check font kept per user (section "Checks"): "Times New Roman"
    // 14 unless set; a size that is no whole number above 0 reads 14.
    static QFont loadCheckFont();
    static void saveCheckFont(const QFont& font);
    // "One Thousand, Two Hundred Thirty-Four and 56/100".
    static QString wordsOf(double total);
    // The account names of the lines, joined by ", ".
    static QString accountNames(const qevClsTransaction& check);

    // The picture behind the check on the screen; an empty one draws an
    // outline of the check instead.
    explicit CheckPage(QImage picture = {});

    void paint(const qevClsTransaction& check, fuvCtlPainter& painter, const QFont& font) const;

    // The account names of the lines into the painter's current text box;
    // what does not fit goes on one more line below it, cut to the width
    // limit with an ellipsis.
    static void drawFieldLine(const qevClsTransaction& check, fuvCtlPainter& painter,
                              double widthLimit);
    // The picture "Check.jpg" of the data folder (its name in any case), as
    // it is there now; an empty one when the folder has none.
    static QImage checkPicture();

    // Previews one check ("Print Preview - Transaction") or the checks of a
    // list, one a page ("Print Preview - Transaction List"), modally at the
    // given place and over the given owner; printing goes from there.
    static void printCheck(const std::shared_ptr<qevClsTransaction>& check,
                           std::optional<double> left, std::optional<double> top, QObject* owner);
    static void printChecks(const std::vector<std::shared_ptr<qevClsTransaction>>& checks,
                            std::optional<double> left, std::optional<double> top, QObject* owner);

private:
    static void preview(const std::vector<std::shared_ptr<qevClsTransaction>>& checks,
                        const QString& caption, std::optional<double> left,
                        std::optional<double> top, QObject* owner);
    void paintScreenOnly(const qevClsTransaction& check, fuvCtlPainter& painter, double x0,
                         double y0) const;
    static void paintStub(const qevClsTransaction& check, fuvCtlPainter& painter, double top,
                          double width, double lineHeight);

    QImage m_picture;
};
