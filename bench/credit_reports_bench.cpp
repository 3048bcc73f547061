// The bad and good credit reports of one month over 50,000 deals of which
// 10,000 are note accounts in progress, on SQLite, each run through the
// facade as the report windows do, and the credit bureau export of 10,000
// report rows.
#include "BenchSchema.h"
#include "common/qevClsErrorMsgs.h"
#include "platform/DbConnection.h"
#include "reports/CreditReportExport.h"
#include "reports/QXVclsBadCreditReport.h"
#include "reports/QXVclsGoodCreditReport.h"
#include "service/qevClsVoreClient.h"

#include <QCoreApplication>
#include <QDate>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <stdexcept>

namespace credit_reports_bench {

constexpr int dealCount = 50000;
constexpr int noteEvery = 5; // one deal in five is a note account
constexpr int installments = 12;
const QDate monthStart(2024, 6, 1);
const QDate monthEnd(2024, 6, 30);
const QDate today(2024, 7, 15);

class Deals {
public:
    Deals()
    {
        DbConnection& db = *m_schema.connection();
        db.execute(QStringLiteral("BEGIN"));
        for (int stock = 1; stock <= dealCount; ++stock)
            addDeal(db, stock);
        db.execute(QStringLiteral("COMMIT"));
    }

private:
    static void addDeal(DbConnection& db, int stock)
    {
        const bool note = stock % noteEvery == 0;
        const QDate sold = QDate(2023, 9, 1).addDays(stock % 240);
        db.execute(
            QStringLiteral("INSERT INTO tblDeal (Stock_Number, "
                           "Vehicle_Identification_Number, Location_ID, Sale_Type, "
                           "Our_Sell_Day, Price, Buyer_1) VALUES (?, ?, '01', ?, ?, 8000, ?)"),
            {stock, QStringLiteral("V%1").arg(stock), note ? 3 : 1, sold, stock});
        if (!note)
            return;
        db.execute(QStringLiteral("INSERT INTO tblPerson (ID, Last_Name, First_Name, "
                                  "Social_Security_Number, Street_Address, City, State, Zip_Code) "
                                  "VALUES (?, 'Lee', 'Kim', '123-45-6789', '1 Elm', 'Austin', "
                                  "'TX', '78701')"),
                   {stock});
        db.execute(QStringLiteral("INSERT INTO tblNote (Stock_Number, Frequency_ID, "
                                  "Contracted_Number_of_Payments, Car_Payment_Plus_Tax_Payment) "
                                  "VALUES (?, 1, ?, 400)"),
                   {stock, installments});
        db.execute(QStringLiteral("INSERT INTO tblStatusChange (Status_ID, Stock_Number, "
                                  "Date_of_Status_Change, New_Status_Type) VALUES (?, ?, ?, 1)"),
                   {stock, stock, sold});
        const QVariant noDate(QMetaType(QMetaType::QDate));
        for (int n = 0; n <= installments; ++n) {
            const QDate due = sold.addMonths(n);
            const bool paid = due < monthEnd && stock % 7 != 0;
            db.execute(QStringLiteral("INSERT INTO tblcustaccts (stocknum, Number, \"pmt date\", "
                                      "\"actual pmt date\", \"pmt amt\", Principal, "
                                      "\"total tax\", IntTaxCar) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                       {stock, n, due, paid || n == 0 ? QVariant(due.addDays(n % 3)) : noDate,
                        paid || n == 0 ? 400.0 : 0.0, 4000.0, 300.0, 4800 - 400.0 * n});
        }
    }

    BenchDeals::BenchSchema m_schema{BenchDeals::BenchSchema::Roles::None};
};

const Deals& deals()
{
    static const Deals made;
    return made;
}

template <typename Report, typename Operation>
void runReport(benchmark::State& state, Operation operation)
{
    deals();
    qevClsVoreClient client;
    int rows = 0;
    for (auto _ : state) {
        Report report;
        report.ActiveAccounts = true;
        report.StartDate = monthStart;
        report.EndDate = monthEnd;
        report.MaxDaysLAte = 10;
        report.setToday(today);
        qevClsErrorMsgs errors;
        if (!(client.*operation)(1, report, errors))
            throw std::runtime_error(errors.Display().toStdString());
        rows = report.rows();
    }
    state.counters["rows"] = rows;
}

void badReport(benchmark::State& state)
{
    runReport<QXVclsBadCreditReport>(state, &qevClsVoreClient::getbadCreditREport);
}

void goodReport(benchmark::State& state)
{
    runReport<QXVclsGoodCreditReport>(state, &qevClsVoreClient::getGoodCreditREport);
}

void exportRows(benchmark::State& state)
{
    deals();
    QXVclsBadCreditReport report;
    report.ActiveAccounts = true;
    report.StartDate = monthStart;
    report.EndDate = monthEnd;
    report.setToday(today);
    report.CalculateAll();
    const QTemporaryDir folder;
    for (auto _ : state) {
        QString error;
        if (!CreditReportExport::write(report, folder.path(), today, &error))
            throw std::runtime_error(error.toStdString());
    }
    state.counters["rows"] = report.rows();
}

} // namespace credit_reports_bench

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::RegisterBenchmark("sqlite/badCreditReport/50000deals",
                                 credit_reports_bench::badReport)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark("sqlite/goodCreditReport/50000deals",
                                 credit_reports_bench::goodReport)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark("sqlite/creditReportExport/10000rows",
                                 credit_reports_bench::exportRows)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
