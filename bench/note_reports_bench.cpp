// The note-portfolio reports of one month over 2,000 note accounts at three
// locations on SQLite, each run through the facade as the report windows do:
// the monthly location report and the detailed summary by stock number.
#include "BenchSchema.h"
#include "common/qevClsErrorMsgs.h"
#include "platform/DbConnection.h"
#include "reports/QXVclsLocReportList.h"
#include "reports/QXVclsSNReportList.h"
#include "service/qevClsVoreClient.h"

#include <QCoreApplication>
#include <QDate>
#include <benchmark/benchmark.h>
#include <stdexcept>

namespace note_reports_bench {

constexpr int accountCount = 2000;
constexpr int installments = 24;
const QDate reportMonth(2024, 6, 1);

// Accounts sold over 2023 and the first half of 2024, a third at each
// location, each with 24 monthly installments paid up to the report month,
// a misc charge and a late fee with their payments, a car with a surcharge
// on every tenth, and one account in twenty closed in the month.
class NoteAccounts {
public:
    NoteAccounts()
    {
        DbConnection& db = *m_schema.connection();
        db.execute(QStringLiteral("BEGIN"));
        for (const QString& id : {QStringLiteral("02"), QStringLiteral("03")})
            db.execute(QStringLiteral("INSERT INTO tblLocation (Location_ID, Location_Name) "
                                      "VALUES (?, ?)"),
                       {id, QString(QStringLiteral("Lot ") + id)});
        db.execute(QStringLiteral("INSERT INTO tblCarSalesTax (ID, Tax_Rate) VALUES (1, 0.0625)"));
        for (int stock = 1; stock <= accountCount; ++stock)
            addAccount(db, stock);
        db.execute(QStringLiteral("COMMIT"));
    }

private:
    static void addAccount(DbConnection& db, int stock)
    {
        const QDate sold = QDate(2023, 1, 1).addDays(stock % 540);
        const QString vin = QStringLiteral("NOTE%1").arg(stock, 13, 10, QLatin1Char('0'));
        const QString location = QStringLiteral("0%1").arg(stock % 3 + 1);
        const QVariant noDate(QMetaType(QMetaType::QDate));
        const QVariant closed = stock % 20 == 0 ? QVariant(reportMonth.addDays(10)) : noDate;
        db.execute(QStringLiteral("INSERT INTO tblDeal (Stock_Number, "
                                  "Vehicle_Identification_Number, Location_ID, Sale_Type, "
                                  "Our_Sell_Day, Price, Sales_Tax_Rate_ID, closed_date) "
                                  "VALUES (?, ?, ?, 3, ?, 8000, 1, ?)"),
                   {stock, vin, location, sold, closed});
        if (stock % 10 == 0)
            db.execute(QStringLiteral("INSERT INTO tblCar (Vehicle_Identification_Number, "
                                      "\"surcharge rate\") VALUES (?, 0.025)"),
                       {vin});
        db.execute(QStringLiteral("INSERT INTO tblMiscContractCharges (ID, Stock_Number, "
                                  "Itemized_Code, Itemized_Amount) VALUES (?, ?, 16, 1000)"),
                   {stock, stock});
        double principal = 9000;
        for (int n = 0; n <= installments; ++n) {
            const QDate due = sold.addMonths(n);
            const bool paid = due < reportMonth.addMonths(1);
            if (n > 0 && paid)
                principal -= 300;
            db.execute(
                QStringLiteral("INSERT INTO tblcustaccts (stocknum, Number, \"pmt date\", "
                               "\"actual pmt date\", \"pmt amt\", \"int pmt\", \"princ pmt\", "
                               "\"tax pmt\", Principal, \"short int\", \"total tax\", "
                               "\"finance charge remaining\", IntTaxCar) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {stock, n, due, paid ? QVariant(due) : noDate, n == 0 ? 0.0 : 400.0, 80, 300, 20,
                 principal, 1.25, 500 - 20.0 * n, 2000 - 80.0 * n, 11500 - 400.0 * n});
        }
        db.execute(QStringLiteral("INSERT INTO tblcustacctsmisc (stocknum, Number, \"For ID\", "
                                  "\"Amount Paid or Charged\", \"date posted\", \"payment date\") "
                                  "VALUES (?, 1, 5, -100, ?, ?), (?, 2, 5, 100, ?, ?), "
                                  "(?, 3, 21, -15, ?, ?), (?, 4, 21, 15, ?, ?)"),
                   {stock, sold, QVariant(), stock, sold.addMonths(2), sold.addMonths(2), stock,
                    reportMonth.addDays(3), QVariant(), stock, reportMonth.addDays(9),
                    reportMonth.addDays(9)});
    }

    BenchDeals::BenchSchema m_schema{BenchDeals::BenchSchema::Roles::None};
};

// Runs the report of the month through the facade, as its window does; the
// list's item count goes into the counter.
template <typename List, typename Operation>
void runReport(benchmark::State& state, Operation operation, const char* counter)
{
    static const NoteAccounts accounts;
    qevClsVoreClient client;
    qint32 items = 0;
    for (auto _ : state) {
        List list;
        list.setRDate(reportMonth);
        qevClsErrorMsgs errors;
        if (!(client.*operation)(1, list, errors))
            throw std::runtime_error(errors.Display().toStdString());
        items = list.Count();
    }
    state.counters[counter] = items;
}

void monthlyLocationReport(benchmark::State& state)
{
    runReport<QXVclsLocReportList>(state, &qevClsVoreClient::getLocReport, "locations");
}

void detailedSummary(benchmark::State& state)
{
    runReport<QXVclsSNReportList>(state, &qevClsVoreClient::getDetailedSummaryReport, "reports");
}

} // namespace note_reports_bench

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::RegisterBenchmark("sqlite/monthlyLocationReport/2000accounts",
                                 note_reports_bench::monthlyLocationReport)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark("sqlite/detailedSummary/2000accounts",
                                 note_reports_bench::detailedSummary)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
