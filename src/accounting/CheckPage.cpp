#include "accounting/CheckPage.h"

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionLine.h"
#include "accounting/qevClsTransactionLineList.h"
#include "common/RaisedError.h"
#include "common/fuvModRegistry.h"
#include "common/fuvModString.h"
#include "forms/ScannedFormImage.h"
#include "platform/DataFolder.h"
#include "printing/Module1Printing.h"
#include "printing/fuvClsCanvas.h"
#include "printing/fuvClsPreviewPort.h"
#include "printing/fuvClsPreviewWindow.h"
#include "printing/fuvClsRectangle.h"
#include "printing/fuvCtlPainter.h"

#include <QLocale>
#include <QStringList>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace CheckPageLayout {

constexpr double checkWidth = 11880;
constexpr double checkHeight = 4680;
constexpr double paperOffset = 180;
constexpr double firstStub = 5585;
constexpr double secondStub = 11170;
constexpr int alignLeft = 0;
constexpr int alignRight = 1;
const QString section = u"Checks"_s;
// The painter ends a line at a CR LF.
const QString checkLineBreak = u"\r\n"_s;

QString setting(const QString& name, const QString& fallback)
{
    try {
        return fuvModRegistry::readValue(fuvModRegistry::RootKey::CurrentUser, section, name);
    } catch (const RaisedError&) {
        return fallback;
    }
}

void box(fuvCtlPainter& painter, double left, double top, double width, double height,
         int alignment)
{
    painter.TextBounds()->Move(std::max(left, 0.0), std::max(top, 0.0), width, height);
    painter.setAlignment(alignment);
}

void text(fuvCtlPainter& painter, QString value)
{
    painter.DrawText(value);
    painter.FlushText();
}

QString amountText(double total)
{
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(total, 'f', 2);
}

QString dateText(const QDate& date)
{
    return date.toString(u"M/d/yyyy"_s);
}

} // namespace CheckPageLayout

QFont CheckPage::loadCheckFont()
{
    using CheckPageLayout::setting;
    bool whole = false;
    int size = setting(u"Font Size"_s, u"14"_s).trimmed().toInt(&whole);
    if (!whole || size <= 0)
        size = 14;
    QFont font(setting(u"Font Name"_s, u"Times New Roman"_s));
    font.setPointSize(size);
    return font;
}

void CheckPage::saveCheckFont(const QFont& font)
{
    using fuvModRegistry::RootKey;
    fuvModRegistry::writeValue(RootKey::CurrentUser, CheckPageLayout::section, u"Font Name"_s,
                               font.family());
    fuvModRegistry::writeValue(RootKey::CurrentUser, CheckPageLayout::section, u"Font Size"_s,
                               QString::number(font.pointSize()));
}

QString CheckPage::wordsOf(double total)
{
    // The words stop below a billion; no check carries more.
    QString words =
        total > 0 && total < 1000000000.0 ? Module1::amountInWords(total, false) : QString();
    words.replace(u"-"_s, u"- "_s);
    fuvModString::properCase(words);
    words.replace(u"- "_s, u"-"_s);
    words.remove(u" Dollars"_s);
    const qsizetype cut = words.indexOf(u" And"_s, 0, Qt::CaseInsensitive);
    words = cut < 0 ? QString() : words.left(cut + 1);
    const double cents = std::round((total - std::floor(total)) * 100);
    return words + u"and "_s + QString::number(int(cents)).rightJustified(2, u'0') + u"/100"_s;
}

QString CheckPage::accountNames(const qevClsTransaction& check)
{
    QStringList names;
    for (const auto& line : check.list())
        names.append(line->account->acctName);
    return names.join(u", "_s);
}

CheckPage::CheckPage(QImage picture) : m_picture(std::move(picture)) {}

void CheckPage::paint(const qevClsTransaction& check, fuvCtlPainter& painter,
                      const QFont& font) const
{
    using namespace CheckPageLayout;
    const double x0 = paperOffset - painter.Canvas()->Margins()->Left();
    const double y0 = paperOffset - painter.Canvas()->Margins()->Top();
    const double interiorWidth = painter.Canvas()->Interior()->Width();
    painter.setFillMode(1);
    paintScreenOnly(check, painter, x0, y0);

    painter.setMask(fuvCtlPainter::maskAlways);
    painter.setFont(font);
    const double lineHeight = painter.TextHeight(u"Q"_s);
    const QString total = amountText(check.total());
    const auto field = [&](double left, double bottom, double width, int alignment,
                           const QString& value) {
        box(painter, left, bottom - lineHeight, width, lineHeight, alignment);
        text(painter, value);
    };
    field(x0 + 1330, y0 + 2050, 8208, alignLeft, check.Payee());
    field(interiorWidth - 1932, y0 + 2050, 1872, alignRight, total);
    field(interiorWidth - 1932, y0 + 1330, 1872, alignRight,
          dateText(check.transactiondate.date()));
    field(0, y0 + 2475, interiorWidth - 1080, alignLeft, wordsOf(check.total()));
    box(painter, 480, y0 + 3925 - lineHeight, interiorWidth - 4800, 0, alignLeft);
    drawFieldLine(check, painter, interiorWidth - 4800);
    for (const double stub : {firstStub, secondStub})
        paintStub(check, painter, y0 + stub, interiorWidth, lineHeight);
}

void CheckPage::paintScreenOnly(const qevClsTransaction& check, fuvCtlPainter& painter, double x0,
                                double y0) const
{
    using namespace CheckPageLayout;
    painter.setMask(fuvCtlPainter::maskScreen);
    const fuvClsRectangle face(x0, y0, x0 + checkWidth, y0 + checkHeight);
    if (m_picture.isNull())
        painter.DrawBox(face, 15, fuvCtlPainter::styleSolid, 0);
    else
        painter.DrawPicture(face, m_picture);
    const double interiorWidth = painter.Canvas()->Interior()->Width();
    painter.SetFont(u"Courier New"_s, 14, true, false, false, false);
    const double top = std::max(y0 + 255, 0.0);
    box(painter, interiorWidth - 1860, top, 1800, painter.TextHeight(u"Q"_s), alignRight);
    text(painter, QString(check.CheckNumber).replace(u"-1"_s, u"?"_s));
    // The samples' first line (the name) in bold, the address lines not.
    const auto sample = [&painter](double size, const QString& name, const QStringList& lines) {
        painter.SetFont(u"Tahoma"_s, size, true, false, false, false);
        QString heading = name + checkLineBreak;
        painter.DrawText(heading);
        painter.SetFont(u"Tahoma"_s, size, false, false, false, false);
        text(painter, lines.join(checkLineBreak));
    };
    painter.SetFont(u"Tahoma"_s, 10, true, false, false, false);
    const double sampleHeight = 4 * painter.TextHeight(u"Q"_s);
    box(painter, 0, top, 4320, sampleHeight, alignLeft);
    sample(10, u"SELLER"_s, {u"123 ANY AVE."_s, u"SOMEWHERE, TX 12345"_s, u"(000) 000-0000"_s});
    painter.setSpacing(0.8985);
    box(painter, interiorWidth / 2 - 1080, top, 4320, sampleHeight, alignLeft);
    sample(
        8, u"SOME BANK"_s,
        {u"456 ANOTHER AVE."_s, u"SOMEWHERE, TX 12345"_s, u"(000) 000-0000"_s, u"00-0000/0000"_s});
    painter.setSpacing(1.0);
}

void CheckPage::paintStub(const qevClsTransaction& check, fuvCtlPainter& painter, double top,
                          double width, double lineHeight)
{
    using namespace CheckPageLayout;
    const QFont font = painter.Font();
    QFont bold = font;
    bold.setBold(true);
    // One flow of three lines: the payee, then the words on the line after
    // it; the date and the amount stand at the right ends of the first two.
    box(painter, 0, top, width, 3 * lineHeight, alignLeft);
    painter.setFont(bold);
    QString label = u"Paid To:  "_s;
    painter.DrawText(label);
    painter.setFont(font);
    QString payee = check.Payee() + checkLineBreak;
    painter.DrawText(payee);
    QString words = wordsOf(check.total()) + checkLineBreak;
    painter.DrawText(words);
    painter.setBaseline(0);
    painter.setAlignment(alignRight);
    QString date = dateText(check.transactiondate.date()) + checkLineBreak;
    painter.DrawText(date);
    text(painter, amountText(check.total()));
    box(painter, 0, top + 3 * lineHeight, width, 3800 - 3 * lineHeight, alignLeft);
    painter.setFont(bold);
    QString forLabel = u"For:  "_s;
    painter.DrawText(forLabel);
    painter.setFont(font);
    drawFieldLine(check, painter, width);
    painter.FlushText();
}

void CheckPage::drawFieldLine(const qevClsTransaction& check, fuvCtlPainter& painter,
                              double widthLimit)
{
    QString rest = accountNames(check);
    const double left = painter.TextBounds()->Left();
    painter.DrawText(rest);
    painter.FlushText();
    if (rest.isEmpty())
        return;
    // What did not fit goes on one more line, cut where "___" would no
    // longer fit, with an ellipsis when words were left out.
    QString line;
    const QStringList words = rest.split(u' ', Qt::SkipEmptyParts);
    qsizetype taken = 0;
    for (const QString& word : words) {
        if (painter.TextWidth(line + word + u" ___"_s) >= widthLimit)
            break;
        line += word + u' ';
        ++taken;
    }
    if (taken < words.size())
        line += QChar(0x2026);
    if (line.isEmpty())
        return;
    // Directly below the last line the box took (its own top when none):
    // a full box has shrunk to the lines it holds.
    const double lineHeight = painter.TextHeight(u"Q"_s);
    const double top = painter.TextBounds()->Bottom();
    painter.TextBounds()->Move(left, top, widthLimit, lineHeight);
    painter.DrawText(line);
    painter.FlushText();
}

QImage CheckPage::checkPicture()
{
    return ScannedFormImage::dealerImage(DataFolder::current().path(), u"Check.jpg"_s);
}

void CheckPage::printCheck(const std::shared_ptr<qevClsTransaction>& check,
                           std::optional<double> left, std::optional<double> top, QObject* owner)
{
    preview({check}, u"Print Preview - Transaction"_s, left, top, owner);
}

void CheckPage::printChecks(const std::vector<std::shared_ptr<qevClsTransaction>>& checks,
                            std::optional<double> left, std::optional<double> top, QObject* owner)
{
    preview(checks, u"Print Preview - Transaction List"_s, left, top, owner);
}

void CheckPage::preview(const std::vector<std::shared_ptr<qevClsTransaction>>& checks,
                        const QString& caption, std::optional<double> left,
                        std::optional<double> top, QObject* owner)
{
    if (checks.empty())
        return;
    fuvClsPreviewPort::Document document;
    document.caption = caption;
    document.enableEdit = false;
    document.minMargins = 360;
    document.pageCount = qint32(checks.size());
    // The preview offers the check font in its font boxes; the font the
    // painter brings is the one chosen there, kept for the next preview.
    document.defaultFont = loadCheckFont();
    document.paintPage = [checks](qint16 number, fuvCtlPainter& painter) {
        if (number >= 1 && size_t(number) <= checks.size())
            checks.at(number - 1)->ExternalPaint(painter);
        else
            saveCheckFont(painter.Font());
    };
    const auto window = fuvClsPreviewPort::current().create(document);
    window->display(left, top, owner, true);
}
