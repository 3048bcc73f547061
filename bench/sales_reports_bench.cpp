// The sales, receipt, insurance and note principal reports through the
// facade on SQLite, as their windows run them: the month reports over
// 50,000 deals and 500,000 payments, the note principal balance report over
// 10,000 active note accounts.
#include "BenchSchema.h"
#include "common/qevClsErrorMsgs.h"
#include "platform/DbConnection.h"
#include "reports/QXVclsCashSalesReport.h"
#include "reports/QXVclsInsuranceSummary.h"
#include "reports/QXVclsNotePrincipalBalReport.h"
#include "reports/QXVclsReceiptByLocationAndType.h"
#include "reports/QXVclsSalesCommissionReport.h"
#include "service/qevClsVoreClient.h"

#include <QCoreApplication>
#include <QDate>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <stdexcept>

namespace sales_reports_bench {

constexpr int dealCount = 50000;
constexpr int paymentsPerDeal = 10;
constexpr int activeNotes = 10000;
const QDate reportMonth(2024, 6, 1);

// Deals sold over four years at three locations, a third of each sale type;
// every deal with ten payments of two lines over its life; the notes among
// the first 30,000 deals active, insured and with a schedule row.
class SalesBook {
public:
    SalesBook()
    {
        DbConnection& db = *m_schema.connection();
        db.execute(QStringLiteral("BEGIN"));
        for (const QString& id : {QStringLiteral("02"), QStringLiteral("03")})
            db.execute(QStringLiteral("INSERT INTO tblLocation (Location_ID, Location_Name) "
                                      "VALUES (?, ?)"),
                       {id, QString(QStringLiteral("Lot ") + id)});
        db.execute(QStringLiteral("INSERT INTO tblPerson (ID, Last_Name, First_Name, "
                                  "Social_Security_Number) VALUES (5000, 'Buyer', 'Bo', '1')"));
        int notes = 0;
        for (int stock = 1; stock <= dealCount; ++stock)
            addDeal(db, stock, notes);
        db.execute(QStringLiteral("COMMIT"));
    }

private:
    void addDeal(DbConnection& db, int stock, int& notes)
    {
        const QDate sold = QDate(2021, 1, 1).addDays(stock % 1460);
        const int saleType = stock % 3 + 1;
        const QString location = QStringLiteral("0%1").arg(stock / 3 % 3 + 1);
        const bool active = saleType == 3 && notes < activeNotes;
        db.execute(
            QStringLiteral("INSERT INTO tblDeal (Stock_Number, "
                           "Vehicle_Identification_Number, Location_ID, Sale_Type, "
                           "Our_Sell_Day, Price, Buyer_1, Note_Status) "
                           "VALUES (?, ?, ?, ?, ?, 8000, 5000, ?)"),
            {stock, QStringLiteral("V%1").arg(stock), location, saleType, sold, active ? 1 : 5});
        if (active) {
            ++notes;
            db.execute(QStringLiteral("INSERT INTO tblcustaccts (stocknum, Number, "
                                      "\"actual pmt date\", Principal, IntTaxCar) "
                                      "VALUES (?, 0, ?, 7000, 7000)"),
                       {stock, sold});
            db.execute(QStringLiteral("INSERT INTO tblInsurance (Stock_Number, status, "
                                      "Expiration_Date) VALUES (?, ?, ?)"),
                       {stock, stock % 2 + 1, sold.addYears(1)});
        }
        for (int n = 0; n < paymentsPerDeal; ++n) {
            const int id = (stock - 1) * paymentsPerDeal + n + 1;
            db.execute(QStringLiteral("INSERT INTO tblPaymentGroup (id, paymentDate, stocknum, "
                                      "payType, placePaid, removed) VALUES (?, ?, ?, ?, ?, ?)"),
                       {id, sold.addMonths(n), stock, n % 12 + 1, location, n == 9});
            db.execute(QStringLiteral("INSERT INTO tblPayment (id, paymentGroupID, wayPaid, "
                                      "totalPayment) VALUES (?, ?, ?, 300)"),
                       {id, id, n % 4 + 1});
            db.execute(QStringLiteral("INSERT INTO tblPaymentLines (id, paymentID, amount) "
                                      "VALUES (?, ?, 100), (?, ?, 200)"),
                       {2 * id, id, 2 * id + 1, id});
        }
    }

    BenchDeals::BenchSchema m_schema{BenchDeals::BenchSchema::Roles::None};
};

const SalesBook& book()
{
    static const SalesBook built;
    return built;
}

template <typename Report, typename Prepare, typename Operation>
void run(benchmark::State& state, Prepare prepare, Operation operation)
{
    book();
    qevClsVoreClient client;
    for (auto _ : state) {
        Report report;
        prepare(report);
        qevClsErrorMsgs errors;
        if (!(client.*operation)(1, report, errors))
            throw std::runtime_error(errors.Display().toStdString());
    }
}

void cashSales(benchmark::State& state)
{
    run<QXVclsCashSalesReport>(
        state, [](QXVclsCashSalesReport& r) { r.setReportdate(reportMonth); },
        &qevClsVoreClient::getCashSalesReport);
}

void salesCommission(benchmark::State& state)
{
    run<QXVclsSalesCommissionReport>(
        state,
        [](QXVclsSalesCommissionReport& r) {
            r.StartDate = reportMonth;
            r.EndDate = reportMonth.addMonths(1).addDays(-1);
        },
        &qevClsVoreClient::getSalesCommisionReport);
}

void receiptSummary(benchmark::State& state)
{
    run<QXVclsReceiptByLocationAndType>(
        state, [](QXVclsReceiptByLocationAndType& r) { r.setReportdate(reportMonth); },
        &qevClsVoreClient::getMonthlyReceiptSummaryByLocationType);
}

void insuranceSummary(benchmark::State& state)
{
    run<QXVclsInsuranceSummary>(
        state, [](QXVclsInsuranceSummary&) {}, &qevClsVoreClient::getInsuranceSummary);
}

void notePrincipal(benchmark::State& state)
{
    static QTemporaryDir folder;
    run<QXVclsNotePrincipalBalReport>(
        state,
        [](QXVclsNotePrincipalBalReport& r) {
            r.setReportdate(reportMonth);
            r.setCheckListFile(folder.filePath(QStringLiteral("qxvnoteremaining.txt")));
        },
        &qevClsVoreClient::getNotePrincipalBallanceReport);
}

} // namespace sales_reports_bench

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    using namespace sales_reports_bench;
    for (const auto& [name, function] :
         {std::pair{"sqlite/cashSales/50000deals", &cashSales},
          std::pair{"sqlite/salesCommission/50000deals", &salesCommission},
          std::pair{"sqlite/receiptSummary/500000payments", &receiptSummary},
          std::pair{"sqlite/insuranceSummary/10000notes", &insuranceSummary},
          std::pair{"sqlite/notePrincipal/10000notes", &notePrincipal}})
        benchmark::RegisterBenchmark(name, function)->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
