#include "reports/QXVclsSFTR.h"

#include "common/qevClsErrorMsgs.h"
#include "deal/qevClsTax.h"
#include "forms/PreviewPrintout.h"
#include "forms/ScannedFormBlank.h"
#include "forms/ScannedFormImage.h"
#include "platform/DataFolder.h"
#include "platform/DbException.h"
#include "platform/MessageBox.h"
#include "printing/fuvClsCanvas.h"
#include "printing/fuvClsPreviewWindow.h"
#include "printing/fuvClsRectangle.h"
#include "printing/fuvCtlPainter.h"
#include "reports/SellerFinancedCounties.h"
#include "reports/SellerFinancedFormTotals.h"
#include "reports/SellerFinancedReturnLines.h"
#include "service/qevClsVoreClient.h"

#include <QImage>
#include <array>
#include <cmath>

namespace QXVclsSFTRLayout {

// The form is laid out in twips over the canvas interior (Letter less
// margins of 770 twips); the blank is drawn at a fifth of that.
constexpr int kBlankScale = 5;
constexpr double kInteriorWidth = 12240 - 2 * 770;
constexpr double kInteriorHeight = 15840 - 2 * 770;
constexpr double kRowTop = 5420;
constexpr double kRowHeight = 195;
constexpr double kTotalHeight = 216;

const QString font = QStringLiteral("Arial");
constexpr double fontSize = 8;

struct Column {
    double left;
    double width;
    const char16_t* caption;
};

// The county row: name, gross, taxable, 2.5 % and 1 % surcharge receipts.
constexpr std::array<Column, 5> rowColumns = {{
    {960, 1405, u"County"},
    {3325, 1560, u"Gross Payments"},
    {5070, 1560, u"Taxable Total"},
    {6820, 1590, u"2.5 % Surcharge Receipts"},
    {8570, 1590, u"1 % Surcharge Receipts"},
}};

// The totals: the tax column, the 2.5 % column and the 1 % and surcharge
// column, each line at its top.
constexpr Column taxColumn{5185, 1455, u"Tax"};
constexpr Column surcharge25Column{6880, 1530, u"2.5 % Surcharge"};
constexpr Column surchargeColumn{8710, 1455, u"1 % Surcharge"};
constexpr double kAmountDueLeft = 8660;
constexpr double kAmountDueTop = 11220;
constexpr double kAmountDueWidth = 1500;
constexpr double kAmountDueHeight = 220;

enum Line { Receipts, Tax, TotalSurcharge, Prepayments, Net, Discount, Due, Penalty, AmountDue };

double lineTop(Line line)
{
    switch (line) {
    case Penalty:
        return 10280;
    case AmountDue:
        return 10595;
    default:
        break;
    }
    // The form's lines k, at 7375 + 216 k, in the order of the enum.
    constexpr std::array<int, 7> formLine = {0, 2, 3, 4, 6, 8, 9};
    return 7375 + kTotalHeight * formLine.at(line);
}

struct TotalLine {
    Line line;
    const char16_t* caption;
};

constexpr std::array<TotalLine, 8> taxLines = {{
    {Receipts, u"Total Taxable"},
    {Tax, u"Total Tax"},
    {Prepayments, u"Prepayments"},
    {Net, u"Net Tax"},
    {Discount, u"On Time Discount"},
    {Due, u"Total Tax Due"},
    {Penalty, u"Penalty and Interest"},
    {AmountDue, u"Amount Due"},
}};

constexpr std::array<TotalLine, 9> surchargeLines = {{
    {Receipts, u"Receipts"},
    {Tax, u"Surcharge"},
    {TotalSurcharge, u"Total Surcharge"},
    {Prepayments, u"Prepayments"},
    {Net, u"Net Surcharge"},
    {Discount, u"On Time Discount"},
    {Due, u"Total Surcharge Due"},
    {Penalty, u"Penalty and Interest"},
    {AmountDue, u"Amount Due"},
}};

ScannedFormBlank::Field field(const char16_t* caption, double left, double top, double width,
                              double height)
{
    return {QString::fromUtf16(caption),
            QRect(int(std::lround(left / kBlankScale)), int(std::lround(top / kBlankScale)),
                  int(std::lround(width / kBlankScale)), int(std::lround(height / kBlankScale)))};
}

ScannedFormBlank makeBlank()
{
    QList<ScannedFormBlank::Field> fields{
        field(u"Taxpayer Number", 722, 1719, 2540, 256),
        field(u"Period mm/yyyy", 3893, 1719, 3000, 256),
        field(u"Owner, Street, City State Zip", 569, 2554, 6426, 1125),
    };
    for (int row = 0; row < QXVclsSFTR::maxRows; ++row)
        for (const Column& column : rowColumns)
            fields.append(field(row == 0 ? column.caption : u"", column.left,
                                kRowTop + kRowHeight * row, column.width, kRowHeight));
    for (const TotalLine& line : taxLines)
        fields.append(
            field(line.caption, taxColumn.left, lineTop(line.line), taxColumn.width, kTotalHeight));
    fields.append(field(surcharge25Column.caption, surcharge25Column.left, lineTop(Receipts),
                        surcharge25Column.width, kTotalHeight));
    fields.append(
        field(u"", surcharge25Column.left, lineTop(Tax), surcharge25Column.width, kTotalHeight));
    for (const TotalLine& line : surchargeLines)
        fields.append(field(line.line == Receipts ? surchargeColumn.caption : line.caption,
                            surchargeColumn.left, lineTop(line.line), surchargeColumn.width,
                            kTotalHeight));
    fields.append(field(u"Total Amount Due", kAmountDueLeft, kAmountDueTop, kAmountDueWidth,
                        kAmountDueHeight));
    fields.append(field(u"Owner", 586, 11700, 7040, 255));
    return ScannedFormBlank(
        QStringLiteral("Seller Finance Tax Report"),
        QSize(int(kInteriorWidth) / kBlankScale, int(kInteriorHeight) / kBlankScale), fields);
}

void put(fuvCtlPainter& painter, int alignment, double left, double top, double width,
         double height, const QString& text)
{
    PreviewPrintout::put(painter, font, fontSize, true, alignment, left, top, width, text, height);
}

void putAmount(fuvCtlPainter& painter, int alignment, const Column& column, Line line, double value)
{
    put(painter, alignment, column.left, lineTop(line), column.width, kTotalHeight,
        SellerFinancedReturnLines::standard(value));
}

} // namespace QXVclsSFTRLayout

QXVclsSFTR::QXVclsSFTR(const qevClsVoreClient& client, qint32 user) : m_client(client), m_user(user)
{}

QXVclsSFTR::~QXVclsSFTR() = default;

const ScannedFormBlank& QXVclsSFTR::blank()
{
    static const ScannedFormBlank form = QXVclsSFTRLayout::makeBlank();
    return form;
}

QDate QXVclsSFTR::today() const
{
    return m_today.value_or(QDate::currentDate());
}

void QXVclsSFTR::CalculateAll()
{
    if (m_calculated)
        return;
    m_calculated = true;
    m_month = QDate(m_rDate.year(), m_rDate.month(), 1);
    SellerFinancedCounties counties;
    qevClsErrorMsgs errors;
    if (!m_client.getSellerFinancedCounties(m_user, counties, errors)) {
        MessageBox::error(QStringLiteral("An Error Has Occured: ") + errors.Display());
        return;
    }
    m_taxRate = counties.carTaxRate();
    for (const SellerFinancedCounties::County& county : counties.counties()) {
        Row row;
        row.name = county.name;
        if (const auto computed = computeCounty(county.id, m_month)) {
            row.figures = *computed;
            row.computed = true;
        }
        m_rows.append(row);
    }
}

std::optional<QXVclsSFTRSingleCounty> QXVclsSFTR::computeCounty(const QString& countyId,
                                                                const QDate& month) const
{
    QXVclsSFTRSingleCounty county;
    county.setMainDB(true);
    county.setCountyID(countyId);
    county.setRDate(month);
    qevClsErrorMsgs errors;
    if (!m_client.getSellerFinancedTaxReport(m_user, county, errors)) {
        MessageBox::error(QStringLiteral("An Error Has Occured: ") + errors.Display());
        return std::nullopt;
    }
    return county;
}

const QXVclsSFTRSingleCounty* QXVclsSFTR::owner() const
{
    if (m_rows.isEmpty() || !m_rows.first().computed)
        return nullptr;
    return &m_rows.first().figures;
}

void QXVclsSFTR::printPreview(std::optional<double> left, std::optional<double> top, QObject* owner)
{
    if (m_frmPrintPreview && m_frmPrintPreview->isOpen()) {
        m_frmPrintPreview->setFocus();
        return;
    }
    // A scan that is there but unreadable is told now, not painted as a
    // blank page.
    const ScannedFormImage::Loaded image =
        ScannedFormImage::load(DataFolder::current().path(), imageFile(), blank());
    if (!image.ok()) {
        MessageBox::error(image.error);
        return;
    }
    PreviewPrintout::show(
        m_frmPrintPreview,
        QStringLiteral("Print Preview - ") + QStringLiteral("Seller Finance Tax Report"), 360,
        [this](fuvCtlPainter& painter) { paint(painter); }, left, top, owner);
}

bool QXVclsSFTR::previewOpen() const
{
    return m_frmPrintPreview && m_frmPrintPreview->isOpen();
}

double QXVclsSFTR::currentCarTaxRate() const
{
    qevClsTax carTax;
    carTax.setTypeOfTax(1);
    try {
        carTax.loadFromCurrentTax();
    } catch (const DbException&) {
        // A page is painted again and again; a box at each painting would
        // stop the preview. The rate the calculation read stands in.
        return m_taxRate;
    }
    return carTax.TaxRate();
}

void QXVclsSFTR::paint(fuvCtlPainter& painter) const
{
    using namespace QXVclsSFTRLayout;
    PreviewPrintout::setPageMargins(painter);
    const ScannedFormImage::Loaded image =
        ScannedFormImage::load(DataFolder::current().path(), imageFile(), blank());
    if (image.ok()) {
        const std::unique_ptr<fuvClsRectangle> interior = painter.Canvas()->Interior();
        painter.DrawPicture(*interior, image.image);
    }
    if (const QXVclsSFTRSingleCounty* first = owner()) {
        // The painter breaks lines at CR LF.
        const QString lineBreak = QStringLiteral("\r\n");
        put(painter, 0, 569, 2554, 6426, 1125,
            first->OwnerName() + lineBreak + first->OwnerStreetAddr() + lineBreak +
                first->OwnerCityStZip() + lineBreak);
        put(painter, 0, 722, 1719, 2540, 256, first->TaxPAyerNum());
        put(painter, 0, 586, 11700, 7040, 255, first->OwnerName());
    }
    // The month is the first county's: one that failed has none to show.
    if (!m_rows.isEmpty())
        put(painter, 0, 3893, 1719, 3000, 256,
            m_rows.first().computed
                ? m_rows.first().figures.RDate().toString(QStringLiteral("MM/yyyy"))
                : QString());

    QList<const QXVclsSFTRSingleCounty*> figures;
    for (int i = 0; i < m_rows.size(); ++i) {
        const Row& row = m_rows.at(i);
        const double rowTop = kRowTop + kRowHeight * i;
        const QXVclsSFTRSingleCounty& county = row.figures;
        figures.append(&county);
        put(painter, 0, rowColumns[0].left, rowTop, rowColumns[0].width, kRowHeight, row.name);
        const std::array<double, 4> amounts = {county.GrossTot(), county.TaxableTot(),
                                               county.Surcharge25Receipts,
                                               county.Surcharge1Receipts};
        for (int c = 0; c < int(amounts.size()); ++c)
            put(painter, 1, rowColumns.at(c + 1).left, rowTop, rowColumns.at(c + 1).width,
                kRowHeight, SellerFinancedReturnLines::standard(amounts.at(c)));
    }

    // The rate of every painting is the current location's car sales tax
    // as it stands now.
    const SellerFinancedFormTotals t =
        SellerFinancedFormTotals::of(figures, currentCarTaxRate(), today());
    // The totals keep the alignment the county rows left: right after a
    // row's amounts, the page's left alignment when there is no row.
    const int totals = m_rows.isEmpty() ? 0 : 1;
    putAmount(painter, totals, taxColumn, Receipts, t.taxable);
    putAmount(painter, totals, taxColumn, Tax, t.tax);
    putAmount(painter, totals, taxColumn, Prepayments, 0);
    putAmount(painter, totals, taxColumn, Net, t.tax);
    putAmount(painter, totals, taxColumn, Discount, t.taxDiscount);
    putAmount(painter, totals, taxColumn, Due, t.taxDue());
    putAmount(painter, totals, taxColumn, Penalty, 0);
    putAmount(painter, totals, taxColumn, AmountDue, t.taxDue());

    putAmount(painter, totals, surcharge25Column, Receipts, t.receipts25);
    putAmount(painter, totals, surcharge25Column, Tax, t.surcharge25);

    putAmount(painter, totals, surchargeColumn, Receipts, t.receipts1);
    putAmount(painter, totals, surchargeColumn, Tax, t.surcharge1);
    putAmount(painter, totals, surchargeColumn, TotalSurcharge, t.totalSurcharge());
    putAmount(painter, totals, surchargeColumn, Prepayments, 0);
    putAmount(painter, totals, surchargeColumn, Net, t.totalSurcharge());
    putAmount(painter, totals, surchargeColumn, Discount, t.surchargeDiscount);
    putAmount(painter, totals, surchargeColumn, Due, t.surchargeDue());
    putAmount(painter, totals, surchargeColumn, Penalty, 0);
    putAmount(painter, totals, surchargeColumn, AmountDue, t.surchargeDue());

    put(painter, totals, kAmountDueLeft, kAmountDueTop, kAmountDueWidth, kAmountDueHeight,
        SellerFinancedReturnLines::standard(t.amountDue()));
    painter.setAlignment(0);
}
