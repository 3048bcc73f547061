#include "reports/QXVclsSNReportList.h"

#include "common/RaisedError.h"
#include "common/TextForm.h"
#include "common/ValueText.h"
#include "db/Module1.h"
#include "deal/QXVclsFigureMonth.h"
#include "deal/QXVmodReports.h"
#include "platform/GridSink.h"
#include "platform/Recordset.h"
#include "platform/SharedReadConnection.h"

#include <array>

namespace QXVclsSNReportListLayout {

constexpr int kHeadingHeight = 800;
constexpr int kRowHeight = 450;
constexpr int kLabelWidth = 2500;
constexpr int kColumns = 8;

constexpr std::array<const char16_t*, kColumns - 1> headings = {
    u"Misc",      u"Late Fees",   u"Contract Interest", u"Car Principal", u"Itemized Principal",
    u"Sales Tax", u"Note Balance"};

QString separator()
{
    return QStringLiteral("^^");
}

// The values a copy carries: every figure but the short interest closed and
// the down-payment figures.
constexpr std::array<NoteMonthFigures::Figure, 42> carried = {
    &NoteMonthFigures::RTvsIdealBalZ,     &NoteMonthFigures::RTvsIdealBalS,
    &NoteMonthFigures::RTvsIdealBalA,     &NoteMonthFigures::LateFeePmt,
    &NoteMonthFigures::LateFeeBalZ,       &NoteMonthFigures::LateFeeBalS,
    &NoteMonthFigures::LateFeeBalA,       &NoteMonthFigures::NotePmt,
    &NoteMonthFigures::NoteBalZ,          &NoteMonthFigures::NoteBalS,
    &NoteMonthFigures::NoteBalA,          &NoteMonthFigures::MiscPmt,
    &NoteMonthFigures::MiscBalZ,          &NoteMonthFigures::MiscBalS,
    &NoteMonthFigures::MiscBalA,          &NoteMonthFigures::TaxPmt,
    &NoteMonthFigures::TaxBalZ,           &NoteMonthFigures::TaxBalS,
    &NoteMonthFigures::TaxBalA,           &NoteMonthFigures::ItemPrincPmt,
    &NoteMonthFigures::ItemPrincBalZ,     &NoteMonthFigures::ItemPrincBalS,
    &NoteMonthFigures::ItemPrincBalA,     &NoteMonthFigures::CarPrincPmt,
    &NoteMonthFigures::CarPrincBalZ,      &NoteMonthFigures::CarPrincBalS,
    &NoteMonthFigures::CarPrincBalA,      &NoteMonthFigures::IntPmt,
    &NoteMonthFigures::IntBalZ,           &NoteMonthFigures::IntBalS,
    &NoteMonthFigures::IntBalA,           &NoteMonthFigures::ShortIntPmt,
    &NoteMonthFigures::ShortIntBalZ,      &NoteMonthFigures::ShortIntBalS,
    &NoteMonthFigures::ShortIntBalA,      &NoteMonthFigures::MiscBalClosed,
    &NoteMonthFigures::LateFeeClosed,     &NoteMonthFigures::IntBalClosed,
    &NoteMonthFigures::CarPrincBalClosed, &NoteMonthFigures::ItemPrincBalClosed,
    &NoteMonthFigures::TaxClosed,         &NoteMonthFigures::NoteClosed};

} // namespace QXVclsSNReportListLayout

QXVclsSNReportList::Item QXVclsSNReportList::Add(const QXVclsSNReport& values, const QString& key)
{
    auto report = Item::create();
    for (const NoteMonthFigures::Figure figure : QXVclsSNReportListLayout::carried)
        report->figures().*figure = values.figures().*figure;
    report->setstocknum(values.stocknum());
    report->setRDate(values.RDate());
    report->setMainDB(values.MainDB());
    report->setCustName(values.CustName());
    m_items.add(report, key);
    return report;
}

void QXVclsSNReportList::AddSNRep(const QXVclsSNReport& report)
{
    Add(report);
}

void QXVclsSNReportList::CalculateAll()
{
    const QXVclsFigureMonth month(m_rDate.isValid() ? m_rDate : ValueText::zeroDate());
    // Thousands of small reads: one connection serves them all.
    const SharedReadConnection reads;
    QList<qint32> stocks;
    Recordset locations(Module1::getDatabase(),
                        QStringLiteral("SELECT * FROM tblLocation WHERE Location_ID <> 'NA'"), {},
                        Recordset::Access::ReadOnly);
    for (; !locations.eof(); locations.moveNext()) {
        const auto accounts =
            QXVmodReports::openStatusInProgress(month.first(), month.last(), locations);
        for (; !accounts->eof(); accounts->moveNext())
            stocks.append(qint32(accounts->toLong(QStringLiteral("Stock_Number"))));
    }
    for (const qint32 stock : stocks) {
        QXVclsSNReport report;
        report.setRDate(m_rDate);
        report.setstocknum(stock);
        report.CalculateAll();
        AddSNRep(report);
    }
}

QString QXVclsSNReportList::ToString() const
{
    if (m_items.count() == 0)
        return {};
    QStringList texts{ValueText::fromDate(m_rDate.isValid() ? m_rDate : ValueText::zeroDate())};
    for (const Item& report : m_items.items())
        texts.append(report->ToString());
    return TextForm::join(texts, QXVclsSNReportListLayout::separator());
}

void QXVclsSNReportList::FromString(const QString& text)
{
    const QStringList pieces = TextForm::split(text, QXVclsSNReportListLayout::separator());
    if (pieces.isEmpty())
        return;
    m_rDate = ValueText::toDate(pieces.first());
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        QXVclsSNReport report;
        report.FromString(pieces.at(i));
        AddSNRep(report);
    }
}

void QXVclsSNReportList::FillGrid(GridSink& grid) const
{
    using namespace QXVclsSNReportListLayout;
    const QList<Item> reports = m_items.items();
    const int n = int(reports.size());
    // An empty month after a full one must not leave the old figures.
    grid.clearCells();
    grid.setRowCount(6 * n + 2);
    grid.setColumnCount(kColumns);
    grid.setRowHeight(0, kHeadingHeight);
    grid.setColumnWidth(0, kLabelWidth);
    for (int row = 1; row < grid.rowCount(); ++row)
        grid.setRowHeight(row, kRowHeight);
    for (int k = 0; k < n; ++k)
        NoteMonthFigures::addLabels(grid, 6 * k + 1, reports.at(k)->CustName(), false);
    if (n == 0)
        return;
    grid.setRowCount(6 * n);
    for (int column = 1; column < kColumns; ++column)
        grid.setText(0, column, QString::fromUtf16(headings.at(column - 1)));
    for (int row = 1; row < 6 * n; ++row)
        for (int column = 1; column < kColumns; ++column)
            grid.setCellAlignment(row, column, GridSink::Alignment::Right);
    for (int k = 0; k < n; ++k)
        reports.at(k)->figures().addToGrid(grid, 6 * k + 1);
    grid.setWordWrap(true);
}
