#pragma once

#include <QString>
#include <Qt>

class QImage;
class QPainter;
class QSize;
class QXVclsInventoryTaxReport;
class ScannedFormBlank;

// The dealer's yearly motor vehicle inventory declaration: one page with
// the owner, the business, the offices and the sales of the year by type,
// written at fixed points of the form image (2550 x 3300 pixels), over the
// dealer's scan or the program's own blank.
class InventoryDeclarationForm {
public:
    // Where the texts go, each standing on its top edge at x, left, centre
    // or right of it.
    class Writer {
    public:
        virtual ~Writer() = default;
        virtual void drawText(int x, int y, const QString& text, Qt::AlignmentFlag alignment) = 0;
    };

    static constexpr int fontHeight = 37;

    static QString imageFile() { return QStringLiteral("50-244.jpg"); }
    static const ScannedFormBlank& blank();
    // The 26 fields of the declaration.
    static void draw(Writer& writer, const QXVclsInventoryTaxReport& report, const QString& person,
                     const QString& title);
    // The form stretched over the page at the painter's origin, then the
    // fields over it.
    static void paint(QPainter& painter, const QImage& form, QSize page,
                      const QXVclsInventoryTaxReport& report, const QString& person,
                      const QString& title);
};
