// The preferences window opening (its first load with every list and
// setting) on 200 employees, 50 locations and 2,000 models. SQLite in a
// temporary folder, or PostgreSQL when DXM_BENCH_PG_URL names an empty
// database. Run by hand: QT_QPA_PLATFORM=offscreen build/bench/admin_bench
#include "BenchEngine.h"
#include "admin/ui/qevFrmEditPreferences.h"
#include "contract/FakeContractPrinters.h"
#include "db/SchemaBuilder.h"
#include "db/fuvModVersion.h"
#include "platform/Database.h"
#include "platform/DbConnection.h"
#include "platform/TransactionScope.h"
#include "service/qevClsVoreClient.h"

#include <QApplication>
#include <QDateTime>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace admin_bench {

constexpr int employeeCount = 200;
constexpr int locationCount = 50;
constexpr int modelCount = 2000;

void fillEmployees(DbConnection& db)
{
    QStringList privileges = fuvModVersion::privilegeColumns();
    privileges.append(QStringLiteral("PrivWindowSticker"));
    QStringList columns{QStringLiteral("ID"),        QStringLiteral("Display_ID"),
                        QStringLiteral("personid"),  QStringLiteral("Current_Employee"),
                        QStringLiteral("Hire_Date"), QStringLiteral("Release_Date")};
    columns += privileges;
    const QString insert =
        QStringLiteral("INSERT INTO tblEmployee (%1) VALUES (%2)")
            .arg(columns.join(QLatin1Char(',')),
                 QStringList(columns.size(), QStringLiteral("?")).join(QLatin1Char(',')));
    const QVariant noDate = QDateTime(QDate(1900, 1, 1), QTime(0, 0));
    for (int i = 0; i < employeeCount; ++i) {
        const int id = 100 + i;
        db.execute(
            QStringLiteral(
                "INSERT INTO tblPerson (ID, First_Name, Last_Name, "
                "Date_of_Birth, Social_Security_Number, qbid, EditSequence) VALUES (?, ?, ?, ?, "
                "?, '', 0)"),
            {id, QStringLiteral("Pat%1").arg(i), QStringLiteral("Employee"), QDate(1980, 1, 2),
             QStringLiteral("555-%1-%2").arg(i % 100, 2, 10, QLatin1Char('0')).arg(1000 + i)});
        QVariantList values{id, QStringLiteral("clerk%1").arg(i), id, i % 10 != 0, noDate, noDate};
        for (qsizetype p = 0; p < privileges.size(); ++p)
            values.append(p % 3 == i % 3);
        db.execute(insert, values);
    }
}

void fillLocations(DbConnection& db)
{
    db.execute(QStringLiteral("INSERT INTO tblInventoryTax (ID, Tax_Rate) VALUES (4, 0.002)"));
    db.execute(QStringLiteral("INSERT INTO tblCarSalesTax (ID, Tax_Rate) VALUES (7, 0.0625)"));
    db.execute(QStringLiteral("INSERT INTO tblSalesTax (ID, Sales_Tax_Rate) VALUES (8, 0.0825)"));
    for (int i = 0; i < locationCount; ++i) {
        db.execute(QStringLiteral("INSERT INTO tblCounties (ID, County) VALUES (?, ?)"),
                   {10 + i, QStringLiteral("County %1").arg(i)});
        db.execute(QStringLiteral("INSERT INTO tblTaxJurisdictions (ID, Tax_Jurisdiction, "
                                  "Current_Inv_Tax_ID) VALUES (?, ?, 4)"),
                   {10 + i, QStringLiteral("District %1").arg(i)});
        db.execute(QStringLiteral("INSERT INTO tblLocation (Location_ID, Location_Name, "
                                  "Name_of_Company, Street, City, State, Zip, Phone_1, "
                                  "Dealer_Number, Tax_Number, County, Tax_Jurisdiction_ID, "
                                  "Current_Sales_Tax_ID, Current_Car_Sales_Tax_ID, "
                                  "isActiveLocation, isCurrentLocation, Port) VALUES (?, ?, "
                                  "'Trevalin Motors', '1 Main St', 'Austin', 'TX', '78701', "
                                  "'(512) 555-0101', 'P1', 'T1', ?, ?, 8, 7, ?, ?, 9000)"),
                   {QStringLiteral("L%1").arg(i, 2, 10, QLatin1Char('0')),
                    QStringLiteral("Lot %1").arg(i), 10 + i, 10 + i, true, false});
    }
}

void fillModels(DbConnection& db)
{
    for (int i = 1; i <= modelCount; ++i)
        db.execute(QStringLiteral("INSERT INTO tblModels (ID, Model) VALUES (?, ?)"),
                   {i, QStringLiteral("Model %1").arg(i, 4, 10, QLatin1Char('0'))});
}

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

void prepare()
{
    const bool postgres = BenchDeals::configureBenchEngine(folder());
    auto connection = Database::connect();
    if (!connection->hasTable(QStringLiteral("tblEmployee"))) {
        QSqlDatabase db = connection->database();
        connection->begin();
        SchemaBuilder::create(db, postgres ? SqlEngine::Postgres : SqlEngine::Sqlite);
        connection->commit();
        TransactionScope transaction;
        DbConnection& rows = *transaction.connection();
        rows.execute(QStringLiteral("UPDATE tblInitialValues SET contractPrinter = 'Front Desk', "
                                    "ContractPrinterType = 0, LeftMargin = 0, TopMargin = 0, "
                                    "Contract_Type_ID = 1, Default_Contract_Copies = 1"));
        fillEmployees(rows);
        fillLocations(rows);
        fillModels(rows);
        transaction.commit();
    }
    if (postgres)
        connection->execute(QStringLiteral("ANALYZE"));
}

// The window as the Administration button opens it: built, loaded and shown.
void opening(benchmark::State& state)
{
    qevClsVoreClient client;
    FakeContractPrinters printers;
    printers.names = {QStringLiteral("Front Desk")};
    printers.currentName = QStringLiteral("Front Desk");
    for (auto _ : state) {
        qevFrmEditPreferences window(client, printers, 1);
        window.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.vehicleListsPage());
    }
}

} // namespace admin_bench

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    admin_bench::prepare();
    benchmark::RegisterBenchmark("admin/preferencesWindowOpening", admin_bench::opening)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true)
        ->UseRealTime();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
