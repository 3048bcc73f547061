// The repair summary of one month at 50,000 stored repair bills on SQLite:
// once with every bill in the month asked for, once with the bills spread
// over a year (about 4,200 in the month). Each run goes through the
// facade's report operation, as the summary window does.
#include "BenchDeals.h"
#include "common/qevClsErrorMsgs.h"
#include "platform/DbConnection.h"
#include "repairs/QXVclsRepairSummary.h"
#include "service/qevClsVoreClient.h"

#include <QDate>
#include <benchmark/benchmark.h>
#include <stdexcept>

namespace repair_summary_bench {

constexpr int billCount = 50000;
constexpr int vehicleCount = 5000;
const QDate monthStart(2024, 3, 1);

// 50,000 bills on 5,000 sold vehicles, each with two service lines and a
// charged tax; spread says whether they fall over twelve months or all in
// the one measured.
class RepairBills {
public:
    explicit RepairBills(bool spread)
    {
        DbConnection& db = *m_schema.connection();
        db.execute(QStringLiteral("BEGIN"));
        db.execute(QStringLiteral("INSERT INTO tblSalesTax (ID, Sales_Tax_Rate) VALUES (7, 0.07)"));
        // Clear of the rows a new database holds.
        constexpr int first = 100000;
        for (int n = first + 1; n <= first + vehicleCount; ++n) {
            db.execute(QStringLiteral("INSERT INTO tblPerson (ID, Last_Name, First_Name) VALUES "
                                      "(?, ?, ?)"),
                       {n, QStringLiteral("Owner%1").arg(n, 5, 10, QLatin1Char('0')),
                        QStringLiteral("Pat")});
            db.execute(QStringLiteral("INSERT INTO tblDeal (Stock_Number, "
                                      "Vehicle_Identification_Number, Buyer_1) VALUES (?, ?, ?)"),
                       {n, QStringLiteral("REPAIR%1").arg(n, 11, 10, QLatin1Char('0')), n});
        }
        for (int n = 1; n <= billCount; ++n) {
            const QDate date = spread ? monthStart.addMonths(n % 12 - 6).addDays(n % 28)
                                      : monthStart.addDays(n % 28);
            db.execute(QStringLiteral(
                           "INSERT INTO tblRepairs (Transaction_Number, Stock_Number, Date, "
                           "Repair_Made, Parts_Amount, Labor_Amount, Outside_Repair_Amount, "
                           "towing, Sales_Tax_ID, Our_Repairman, Outside_Repairman, Remarks, "
                           "Charged, Pickupdate, salesReciept, invoiceID, groupID) VALUES (?, ?, "
                           "?, 'Repair', 120.5, 80, 0, 15, 7, 0, 0, '', ?, ?, ?, -1, -1)"),
                       {n, first + n % vehicleCount + 1, date, true, date, false});
            for (const QString& service : {QStringLiteral("Brakes"), QStringLiteral("Oil")})
                db.execute(QStringLiteral("INSERT INTO tblRepairDescriptions (Repairid, "
                                          "Repairmade) VALUES (?, ?)"),
                           {n, service});
        }
        db.execute(QStringLiteral("COMMIT"));
    }

private:
    BenchDeals::BenchSchema m_schema;
};

// Each database configures itself as the program's when it is built, so
// each benchmark builds its own just before it runs.
void monthlySummary(benchmark::State& state)
{
    qevClsVoreClient client;
    qint64 cells = 0;
    for (auto _ : state) {
        QXVclsRepairSummary report;
        report.setReportdate(monthStart);
        qevClsErrorMsgs errors;
        if (!client.getRepairSummaryReport(report, errors))
            throw std::runtime_error(errors.Display().toStdString());
        cells = report.cells().size();
    }
    state.counters["rows"] = double(cells) / QXVclsRepairSummary::kColumns;
}

void everyBillInTheMonth(benchmark::State& state)
{
    static const RepairBills bills(false);
    monthlySummary(state);
}

void billsOverAYear(benchmark::State& state)
{
    static const RepairBills bills(true);
    monthlySummary(state);
}

BENCHMARK(everyBillInTheMonth)->Unit(benchmark::kMillisecond);
BENCHMARK(billsOverAYear)->Unit(benchmark::kMillisecond);

} // namespace repair_summary_bench

BENCHMARK_MAIN();
