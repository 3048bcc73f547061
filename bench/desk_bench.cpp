// The payment desk's two searches over 50,000 payments (25,000 payment
// groups of 5,000 customers on 5,000 note deals), on SQLite in a temporary
// folder: the customer search by the start of a last name among buyers of
// open accounts, and the receipt search. Run by hand: build/bench/desk_bench

#include "BenchSchema.h"
#include "QtBenchMain.h"
#include "parties/qevClsPersonList.h"
#include "payments/qevClsRecieptList.h"
#include "platform/DbConnection.h"

#include <QCoreApplication>
#include <QDate>
#include <benchmark/benchmark.h>

namespace {

constexpr int deskCustomers = 5000;
constexpr int deskGroups = 25000;

class DeskBenchDatabase {
public:
    DeskBenchDatabase()
    {
        const auto& connection = m_schema.connection();
        connection->begin();
        const QStringList lastNames{QStringLiteral("Smith"),   QStringLiteral("Jones"),
                                    QStringLiteral("Garcia"),  QStringLiteral("O'Neil"),
                                    QStringLiteral("smalley"), QStringLiteral("Lee")};
        for (int i = 1; i <= deskCustomers; ++i) {
            const int stock = 1000 + i;
            const QString vin = QStringLiteral("VIN%1").arg(i, 14, 10, QLatin1Char('0'));
            connection->execute(QStringLiteral("INSERT INTO tblPerson (ID, First_Name, Last_Name, "
                                               "Social_Security_Number) VALUES (?, ?, ?, ?)"),
                                {i + 10, QStringLiteral("First%1").arg(i),
                                 QString(lastNames.at(i % lastNames.size()) + QString::number(i)),
                                 QStringLiteral("%1-%2-%3")
                                     .arg(i % 900 + 100)
                                     .arg(i % 90 + 10)
                                     .arg(i % 9000 + 1000)});
            connection->execute(QStringLiteral("INSERT INTO tblCar (Vehicle_Identification_Number, "
                                               "Year_of_Vehicle) VALUES (?, ?)"),
                                {vin, 2000 + i % 20});
            connection->execute(QStringLiteral("INSERT INTO tblDeal (Stock_Number, "
                                               "Vehicle_Identification_Number, Old_System_ID, "
                                               "Sale_Type, Buyer_1) VALUES (?, ?, ?, 3, ?)"),
                                {stock, vin, QStringLiteral("S%1").arg(stock), i + 10});
            connection->execute(QStringLiteral("INSERT INTO tblStatusChange (Status_ID, "
                                               "Stock_Number, Date_of_Status_Change, "
                                               "New_Status_Type) VALUES (?, ?, ?, ?)"),
                                {i, stock, QDate(2024, 1, 1), i % 10 == 0 ? 7 : 1});
        }
        for (int g = 1; g <= deskGroups; ++g) {
            const int customer = g % deskCustomers + 1;
            connection->execute(QStringLiteral("INSERT INTO tblPaymentGroup (id, paymentDate, "
                                               "stocknum, payType, cust, removed) "
                                               "VALUES (?, ?, ?, ?, ?, ?)"),
                                {g, QDate(2024, 1, 1).addDays(g % 700), 1000 + customer,
                                 g % 7 == 0 ? 7 : 3, customer + 10, false});
            for (int p = 0; p < 2; ++p)
                connection->execute(
                    QStringLiteral("INSERT INTO tblPayment (id, paymentGroupID, "
                                   "wayPaid, totalPayment, depositid) "
                                   "VALUES (?, ?, ?, ?, ?)"),
                    {g * 2 + p, g, p == 0 ? 1 : 1 + g % 4, 50.0 + g % 200, g % 3 == 0 ? 9 : 0});
        }
        connection->commit();
    }

private:
    BenchDeals::BenchSchema m_schema{BenchDeals::BenchSchema::Roles::None};
};

DeskBenchDatabase& deskDatabase()
{
    static DeskBenchDatabase database;
    return database;
}

void BM_CustomerSearchByLastName(benchmark::State& state)
{
    deskDatabase();
    for (auto _ : state) {
        qevClsPersonList found;
        found.setLastName(QStringLiteral("o'n"));
        found.setOpenDealOnly(true);
        found.setClientInfoOnly(false);
        found.fillPersonList();
        benchmark::DoNotOptimize(found.Count());
    }
}
BENCHMARK(BM_CustomerSearchByLastName)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReceiptSearchOneMonth(benchmark::State& state)
{
    deskDatabase();
    for (auto _ : state) {
        qevClsRecieptList found;
        found.minDate = QDateTime(QDate(2024, 6, 1), QTime(0, 0));
        found.maxDate = QDateTime(QDate(2024, 6, 30), QTime(23, 59, 59));
        found.fillList();
        benchmark::DoNotOptimize(found.Count());
    }
}
BENCHMARK(BM_ReceiptSearchOneMonth)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReceiptSearchByLastName(benchmark::State& state)
{
    deskDatabase();
    for (auto _ : state) {
        qevClsRecieptList found;
        found.LastName = QStringLiteral("Smith1");
        found.fillList();
        benchmark::DoNotOptimize(found.Count());
    }
}
BENCHMARK(BM_ReceiptSearchByLastName)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReceiptSearchEverything(benchmark::State& state)
{
    deskDatabase();
    for (auto _ : state) {
        qevClsRecieptList found;
        found.fillList();
        benchmark::DoNotOptimize(found.Count());
    }
}
BENCHMARK(BM_ReceiptSearchEverything)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return runQtBenchmarks<QCoreApplication>(argc, argv);
}
