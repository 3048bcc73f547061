#include "reports/NoteMonthFigures.h"

#include "deal/QXVclsFigureAccountReader.h"
#include "deal/QXVclsFigureDealStart.h"
#include "deal/QXVclsFigureDownPayment.h"
#include "deal/QXVclsFigureMiscRows.h"
#include "deal/QXVclsFigureMonthBalances.h"
#include "deal/QXVclsFigureMonthPayments.h"
#include "deal/QXVclsFigureNoteRows.h"
#include "deal/QXVmodReports.h"
#include "platform/GridSink.h"

#include <QLocale>
#include <array>
#include <optional>

namespace NoteMonthFiguresTables {

using F = NoteMonthFigures;

constexpr std::array<F::Figure, 49> all = {&F::ShortIntBalA,  &F::ShortIntBalS,
                                           &F::ShortIntBalZ,  &F::ShortIntPmt,
                                           &F::IntBalA,       &F::IntBalS,
                                           &F::IntBalZ,       &F::IntPmt,
                                           &F::CarPrincBalA,  &F::CarPrincBalS,
                                           &F::CarPrincBalZ,  &F::CarPrincPmt,
                                           &F::ItemPrincBalA, &F::ItemPrincBalS,
                                           &F::ItemPrincBalZ, &F::ItemPrincPmt,
                                           &F::TaxBalA,       &F::TaxBalS,
                                           &F::TaxBalZ,       &F::TaxPmt,
                                           &F::MiscBalA,      &F::MiscBalS,
                                           &F::MiscBalZ,      &F::MiscPmt,
                                           &F::NoteBalA,      &F::NoteBalS,
                                           &F::NoteBalZ,      &F::NotePmt,
                                           &F::LateFeeBalA,   &F::LateFeeBalS,
                                           &F::LateFeeBalZ,   &F::LateFeePmt,
                                           &F::RTvsIdealBalA, &F::RTvsIdealBalS,
                                           &F::RTvsIdealBalZ, &F::CarPrincDown,
                                           &F::ItemPrincDown, &F::TaxDown,
                                           &F::CarPrincDDP,   &F::ItemPrincDDP,
                                           &F::TaxDDP,        &F::CarPrincBalClosed,
                                           &F::IntBalClosed,  &F::MiscBalClosed,
                                           &F::LateFeeClosed, &F::ItemPrincBalClosed,
                                           &F::TaxClosed,     &F::NoteClosed,
                                           &F::ShortIntClosed};

// Each closed figure with the ending figure an account closes with.
constexpr std::array<std::pair<F::Figure, F::Figure>, 8> closedAtEnd = {{
    {&F::CarPrincBalClosed, &F::CarPrincBalZ},
    {&F::ItemPrincBalClosed, &F::ItemPrincBalZ},
    {&F::TaxClosed, &F::TaxBalZ},
    {&F::NoteClosed, &F::NoteBalZ},
    {&F::IntBalClosed, &F::IntBalZ},
    {&F::MiscBalClosed, &F::MiscBalZ},
    {&F::LateFeeClosed, &F::LateFeeBalZ},
    {&F::ShortIntClosed, &F::ShortIntBalZ},
}};

// One column of the grid block: preceding, started, closed, ending, received.
struct Column {
    F::Figure preceding, started, closed, ending, received;
};

constexpr std::array<Column, 7> columns = {{
    {&F::MiscBalA, &F::MiscBalS, &F::MiscBalClosed, &F::MiscBalZ, &F::MiscPmt},
    {&F::LateFeeBalA, &F::LateFeeBalS, &F::LateFeeClosed, &F::LateFeeBalZ, &F::LateFeePmt},
    {&F::IntBalA, &F::IntBalS, &F::IntBalClosed, &F::IntBalZ, &F::IntPmt},
    {&F::CarPrincBalA, &F::CarPrincBalS, &F::CarPrincBalClosed, &F::CarPrincBalZ, &F::CarPrincPmt},
    {&F::ItemPrincBalA, &F::ItemPrincBalS, &F::ItemPrincBalClosed, &F::ItemPrincBalZ,
     &F::ItemPrincPmt},
    {&F::TaxBalA, &F::TaxBalS, &F::TaxClosed, &F::TaxBalZ, &F::TaxPmt},
    {&F::NoteBalA, &F::NoteBalS, &F::NoteClosed, &F::NoteBalZ, &F::NotePmt},
}};

struct Label {
    const char16_t* english;
    const char16_t* spanish;
};

constexpr std::array<Label, 5> labels = {{
    {u" -- Balance Preceding Month", u" -- Balance mes Anterior"},
    {u" -- Balance Started this Month", u" -- Balance Principo De Mes"},
    {u" -- Balance Closed this Month", u" -- Balance de Cierre de Mes"},
    {u" -- Balance Ending this Month", u" -- Balance de Fin de Mes"},
    {u" -- Payments Received this Month", u" -- Pagos Recibidos este Mes"},
}};

} // namespace NoteMonthFiguresTables

namespace NoteMonthFiguresDown {

// The six splits of the down payments from rows already read.
NoteMonthFigures splits(const QDate& sold, const QXVclsFigureDealStart& start,
                        const QXVclsFigureMiscRows& misc, const QDate& reportDate)
{
    using Portion = QXVclsFigureDownPayment::Portion;
    using Down = QXVclsFigureDownPayment;
    NoteMonthFigures f;
    f.CarPrincDown = Down::down(sold, start, reportDate, Portion::CarPrinc);
    f.ItemPrincDown = Down::down(sold, start, reportDate, Portion::ItemPrinc);
    f.TaxDown = Down::down(sold, start, reportDate, Portion::Tax);
    f.CarPrincDDP = Down::deferred(start, misc, reportDate, Portion::CarPrinc);
    f.ItemPrincDDP = Down::deferred(start, misc, reportDate, Portion::ItemPrinc);
    f.TaxDDP = Down::deferred(start, misc, reportDate, Portion::Tax);
    return f;
}

} // namespace NoteMonthFiguresDown

NoteMonthFigures NoteMonthFigures::ofAccount(QXVclsFigureAccountReader& reader, qint64 stockNumber,
                                             const QDate& reportDate, bool* hasSchedule,
                                             NoteMonthFigures* downPayments)
{
    // The same rows and rules as the single account figures, read once.
    const QXVclsFigureNoteRows note = reader.noteRows(stockNumber);
    const QXVclsFigureMiscRows misc = reader.miscRows(stockNumber);
    if (hasSchedule)
        *hasSchedule = !note.isEmpty();
    std::optional<QXVclsFigureDealStart> start;
    if (!note.isEmpty())
        start = reader.dealStart(stockNumber);
    const double itemized = start ? start->itemizedPrincStart() : 0.0;
    if (downPayments && start)
        *downPayments =
            NoteMonthFiguresDown::splits(reader.soldDay(stockNumber), *start, misc, reportDate);
    const QXVclsFigureMonthBalances balances(note, misc, itemized, reportDate);
    const QXVclsFigureMonthPayments payments(balances, note, misc, itemized);
    const QXVclsFigureMonthBalances::All b = balances.all();
    NoteMonthFigures f;
    f.ShortIntBalA = b.ShortIntBalA;
    f.ShortIntBalS = b.ShortIntBalS;
    f.ShortIntBalZ = b.ShortIntBalZ;
    f.IntBalA = b.IntBalA;
    f.IntBalS = b.IntBalS;
    f.IntBalZ = b.IntBalZ;
    f.IntPmt = payments.IntPmt();
    f.CarPrincBalA = b.CarPrincBalA;
    f.CarPrincBalS = b.CarPrincBalS;
    f.CarPrincBalZ = b.CarPrincBalZ;
    f.CarPrincPmt = payments.CarPrincPmt();
    f.ItemPrincBalA = b.ItemPrincBalA;
    f.ItemPrincBalS = b.ItemPrincBalS;
    f.ItemPrincBalZ = b.ItemPrincBalZ;
    f.ItemPrincPmt = payments.ItemPrincPmt();
    f.TaxBalA = b.TaxBalA;
    f.TaxBalS = b.TaxBalS;
    f.TaxBalZ = b.TaxBalZ;
    f.TaxPmt = payments.TaxPmt();
    f.LateFeeBalA = b.LateFeeBalA;
    f.LateFeeBalS = b.LateFeeBalS;
    f.LateFeeBalZ = b.LateFeeBalZ;
    f.LateFeePmt = payments.LateFeePmt();
    f.MiscBalA = b.MiscBalA;
    f.MiscBalS = b.MiscBalS;
    f.MiscBalZ = b.MiscBalZ;
    f.MiscPmt = payments.MiscPmt();
    f.NoteBalA = payments.NoteBalA();
    f.NoteBalS = payments.NoteBalS();
    f.NoteBalZ = payments.NoteBalZ();
    f.NotePmt = payments.NotePmt();
    f.RTvsIdealBalA = payments.RTvsIdealBalA();
    f.RTvsIdealBalS = payments.RTvsIdealBalS();
    f.RTvsIdealBalZ = payments.RTvsIdealBalZ();
    return f;
}

NoteMonthFigures NoteMonthFigures::downPaymentsOf(qint64 stockNumber, const Connection& connection,
                                                  const QDate& reportDate)
{
    NoteMonthFigures f;
    f.CarPrincDown = QXVmodReports::getCarPrincDown(stockNumber, connection, reportDate);
    f.ItemPrincDown = QXVmodReports::getItemPrincDown(stockNumber, connection, reportDate);
    f.TaxDown = QXVmodReports::getTaxDown(stockNumber, connection, reportDate);
    f.CarPrincDDP = QXVmodReports::getCarPrincDDP(stockNumber, connection, reportDate);
    f.ItemPrincDDP = QXVmodReports::getItemPrincDDP(stockNumber, connection, reportDate);
    f.TaxDDP = QXVmodReports::getTaxDDP(stockNumber, connection, reportDate);
    return f;
}

const std::array<NoteMonthFigures::Figure, 49>& NoteMonthFigures::allFigures()
{
    return NoteMonthFiguresTables::all;
}

NoteMonthFigures& NoteMonthFigures::operator+=(const NoteMonthFigures& other)
{
    for (const Figure figure : NoteMonthFiguresTables::all)
        this->*figure += other.*figure;
    return *this;
}

void NoteMonthFigures::closeAtEnd()
{
    for (const auto& [closed, ending] : NoteMonthFiguresTables::closedAtEnd)
        this->*closed = this->*ending;
}

void NoteMonthFigures::addClosed(const NoteMonthFigures& other)
{
    for (const auto& [closed, ending] : NoteMonthFiguresTables::closedAtEnd) {
        Q_UNUSED(ending);
        this->*closed += other.*closed;
    }
}

void NoteMonthFigures::addToGrid(GridSink& grid, int startingRow) const
{
    for (int column = 0; column < int(NoteMonthFiguresTables::columns.size()); ++column) {
        const NoteMonthFiguresTables::Column& c = NoteMonthFiguresTables::columns.at(column);
        const double cells[] = {this->*c.preceding, this->*c.started, this->*c.closed,
                                this->*c.ending - this->*c.closed, this->*c.received};
        for (int row = 0; row < 5; ++row)
            grid.setText(startingRow + row, column + 1, currency(cells[row]));
    }
}

void NoteMonthFigures::addLabels(GridSink& grid, int firstRow, const QString& name, bool spanish)
{
    for (int row = 0; row < int(NoteMonthFiguresTables::labels.size()); ++row) {
        const NoteMonthFiguresTables::Label& label = NoteMonthFiguresTables::labels.at(row);
        grid.setText(firstRow + row, 0,
                     name + QString::fromUtf16(spanish ? label.spanish : label.english));
    }
}

QString NoteMonthFigures::currency(double value)
{
    return QLocale().toCurrencyString(value, QString(), 2);
}
