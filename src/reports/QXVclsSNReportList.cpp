#include "reports/QXVclsSNReportList.h"

#include "common/RaisedError.h"
#include "common/TextForm.h"
#include "common/ValueText.h"
#include "db/Module1.h"
#include "deal/QXVclsFigureMonth.h"
#include "deal/QXVmodReports.h"
#include "platform/GridSink.h"
#include "platform/Recordset.h"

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

} // namespace QXVclsSNReportListLayout

QXVclsSNReportList::Item QXVclsSNReportList::Add(
    double RTvsIdealBalZ, double RTvsIdealBalS, double RTvsIdealBalA, double LateFeePmt,
    double LateFeeBalZ, double LateFeeBalS, double LateFeeBalA, double NotePmt, double NoteBalZ,
    double NoteBalS, double NoteBalA, double MiscPmt, double MiscBalZ, double MiscBalS,
    double MiscBalA, double TaxPmt, double TaxBalZ, double TaxBalS, double TaxBalA,
    double ItemPrincPmt, double ItemPrincBalZ, double ItemPrincBalS, double ItemPrincBalA,
    double CarPrincPmt, double CarPrincBalZ, double CarPrincBalS, double CarPrincBalA,
    double IntPmt, double IntBalZ, double IntBalS, double IntBalA, double ShortIntPmt,
    double ShortIntBalZ, double ShortIntBalS, double ShortIntBalA, bool valid, qint32 stocknum,
    const QDate& rDate, bool mainDB, double MiscBalClosed, double LateFeeClosed,
    double IntBalClosed, double CarPrincBalClosed, double ItemPrincBalClosed, double TaxClosed,
    double NoteClosed, const QString& custName, const QString& key)
{
    auto report = Item::create();
    Q_UNUSED(valid)
    NoteMonthFigures& figures = report->figures();
    figures.RTvsIdealBalZ = RTvsIdealBalZ;
    figures.RTvsIdealBalS = RTvsIdealBalS;
    figures.RTvsIdealBalA = RTvsIdealBalA;
    figures.LateFeePmt = LateFeePmt;
    figures.LateFeeBalZ = LateFeeBalZ;
    figures.LateFeeBalS = LateFeeBalS;
    figures.LateFeeBalA = LateFeeBalA;
    figures.NotePmt = NotePmt;
    figures.NoteBalZ = NoteBalZ;
    figures.NoteBalS = NoteBalS;
    figures.NoteBalA = NoteBalA;
    figures.MiscPmt = MiscPmt;
    figures.MiscBalZ = MiscBalZ;
    figures.MiscBalS = MiscBalS;
    figures.MiscBalA = MiscBalA;
    figures.TaxPmt = TaxPmt;
    figures.TaxBalZ = TaxBalZ;
    figures.TaxBalS = TaxBalS;
    figures.TaxBalA = TaxBalA;
    figures.ItemPrincPmt = ItemPrincPmt;
    figures.ItemPrincBalZ = ItemPrincBalZ;
    figures.ItemPrincBalS = ItemPrincBalS;
    figures.ItemPrincBalA = ItemPrincBalA;
    figures.CarPrincPmt = CarPrincPmt;
    figures.CarPrincBalZ = CarPrincBalZ;
    figures.CarPrincBalS = CarPrincBalS;
    figures.CarPrincBalA = CarPrincBalA;
    figures.IntPmt = IntPmt;
    figures.IntBalZ = IntBalZ;
    figures.IntBalS = IntBalS;
    figures.IntBalA = IntBalA;
    figures.ShortIntPmt = ShortIntPmt;
    figures.ShortIntBalZ = ShortIntBalZ;
    figures.ShortIntBalS = ShortIntBalS;
    figures.ShortIntBalA = ShortIntBalA;
    report->setstocknum(stocknum);
    report->setRDate(rDate);
    report->setMainDB(mainDB);
    figures.MiscBalClosed = MiscBalClosed;
    figures.LateFeeClosed = LateFeeClosed;
    figures.IntBalClosed = IntBalClosed;
    figures.CarPrincBalClosed = CarPrincBalClosed;
    figures.ItemPrincBalClosed = ItemPrincBalClosed;
    figures.TaxClosed = TaxClosed;
    figures.NoteClosed = NoteClosed;
    report->setCustName(custName);
    m_items.add(report, key);
    return report;
}

QXVclsSNReportList::Item QXVclsSNReportList::Add(const QXVclsSNReport& report, const QString& key)
{
    const NoteMonthFigures& f = report.figures();
    return Add(f.RTvsIdealBalZ, f.RTvsIdealBalS, f.RTvsIdealBalA, f.LateFeePmt, f.LateFeeBalZ,
               f.LateFeeBalS, f.LateFeeBalA, f.NotePmt, f.NoteBalZ, f.NoteBalS, f.NoteBalA,
               f.MiscPmt, f.MiscBalZ, f.MiscBalS, f.MiscBalA, f.TaxPmt, f.TaxBalZ, f.TaxBalS,
               f.TaxBalA, f.ItemPrincPmt, f.ItemPrincBalZ, f.ItemPrincBalS, f.ItemPrincBalA,
               f.CarPrincPmt, f.CarPrincBalZ, f.CarPrincBalS, f.CarPrincBalA, f.IntPmt, f.IntBalZ,
               f.IntBalS, f.IntBalA, f.ShortIntPmt, f.ShortIntBalZ, f.ShortIntBalS, f.ShortIntBalA,
               report.Valid(), report.stocknum(), report.RDate(), report.MainDB(), f.MiscBalClosed,
               f.LateFeeClosed, f.IntBalClosed, f.CarPrincBalClosed, f.ItemPrincBalClosed,
               f.TaxClosed, f.NoteClosed, report.CustName(), key);
}

void QXVclsSNReportList::AddSNRep(const QXVclsSNReport& report)
{
    Add(report);
}

void QXVclsSNReportList::CalculateAll()
{
    const QXVclsFigureMonth month(m_rDate.isValid() ? m_rDate : ValueText::zeroDate());
    Recordset locations(Module1::getDatabase(),
                        QStringLiteral("SELECT * FROM tblLocation WHERE Location_ID <> 'NA'"), {},
                        Recordset::Access::ReadOnly);
    // Each location's accounts are reported before the next location is
    // asked, so a failure keeps the reports appended before it.
    for (; !locations.eof(); locations.moveNext()) {
        QList<qint32> stocks;
        {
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
