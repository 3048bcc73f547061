// The record pickers over 50,000 deals: a search by the end of a VIN and the
// whole list, each through the facade and written into the results window
// with its first row shown. SQLite in a temporary folder, or PostgreSQL when
// DXM_BENCH_PG_URL names an empty database. Run by hand:
// QT_QPA_PLATFORM=offscreen build/bench/pickers_bench
#include "BenchEngine.h"
#include "common/EmptyDates.h"
#include "common/qevClsErrorMsgs.h"
#include "db/SchemaBuilder.h"
#include "deal/qevClsDealList.h"
#include "inventory/DealSearchArguments.h"
#include "inventory/DealSearchPort.h"
#include "inventory/RecordPickerServices.h"
#include "inventory/qevClsCar.h"
#include "inventory/ui/qevFrmQueryResults.h"
#include "platform/Database.h"
#include "platform/DbConnection.h"
#include "platform/Recordset.h"
#include "platform/TransactionScope.h"
#include "service/qevClsVoreClient.h"

#include <QApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <stdexcept>

namespace pickers_bench {

constexpr int dealCount = 50000;

void fill()
{
    // One car stored the ordinary way gives the columns every deal row holds.
    qevClsCar model;
    BenchDeals::storeGammaWagon(model, QStringLiteral("1FTRX18W000000000"));
    QStringList columns;
    QVariantList template_;
    {
        const Recordset row(Database::connect(),
                            QStringLiteral("SELECT * FROM tblDeal WHERE Stock_Number = ?"),
                            {model.stocknum()}, Recordset::Access::ReadOnly);
        columns = row.fieldNames();
        for (const QString& column : columns)
            template_.append(row.value(column));
    }
    const auto at = [&columns](const char* name) {
        for (qsizetype i = 0; i < columns.size(); ++i) {
            if (columns.at(i).compare(QString::fromLatin1(name), Qt::CaseInsensitive) == 0)
                return i;
        }
        throw std::runtime_error(name);
    };
    const QString insert = QStringLiteral("INSERT INTO tblDeal (") +
                           columns.join(QLatin1Char(',')) + QStringLiteral(") VALUES (") +
                           QStringList(columns.size(), QStringLiteral("?")).join(QLatin1Char(',')) +
                           QLatin1Char(')');
    TransactionScope transaction;
    DbConnection& db = *transaction.connection();
    static const QStringList lastNames{QStringLiteral("Smith"), QStringLiteral("Garcia"),
                                       QStringLiteral("Nguyen"), QStringLiteral("O'Neil")};
    for (int i = 1; i <= dealCount; ++i) {
        const QString vin = QStringLiteral("1FTRX18W%1").arg(i, 9, 10, QLatin1Char('0'));
        db.execute(
            QStringLiteral("INSERT INTO tblPerson (ID, First_Name, Last_Name) VALUES (?, ?, ?)"),
            {i + 10, QStringLiteral("Pat%1").arg(i % 97), lastNames.at(i % lastNames.size())});
        db.execute(
            QStringLiteral("INSERT INTO tblCar (Vehicle_Identification_Number, Year_of_Vehicle, "
                           "Make_Model_ID, Body_ID) VALUES (?, ?, ?, ?)"),
            {vin, 1995 + i % 30, model.makemodelid(), model.bodyid()});
        // Every fourth stock number is a car in stock; the others are sold.
        QVariantList values = template_;
        values[at("Stock_Number")] = model.stocknum() + i;
        values[at("Vehicle_Identification_Number")] = vin;
        values[at("Buyer_1")] = i % 4 == 0 ? QVariant() : QVariant(i + 10);
        values[at("Sale_Type")] = i % 4;
        db.execute(insert, values);
    }
    transaction.commit();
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
    if (!connection->hasTable(QStringLiteral("tblDeal"))) {
        QSqlDatabase db = connection->database();
        connection->begin();
        SchemaBuilder::create(db, postgres ? SqlEngine::Postgres : SqlEngine::Sqlite);
        connection->commit();
        fill();
    }
    if (postgres)
        connection->execute(QStringLiteral("ANALYZE"));
}

// Searches through the facade and shows the list as the find-vehicle window
// does: the grid written, the first row shown in the panel.
void searchAndShow(benchmark::State& state, const DealSearchArguments& arguments, int expected)
{
    qevClsVoreClient client;
    const std::unique_ptr<DealSearchPort> search = DealSearchPort::overFacade(client);
    RecordPickerServices services(client);
    for (auto _ : state) {
        qevClsErrorMsgs errors;
        const auto deals = search->getDealList(errors, arguments, nullptr);
        qevFrmQueryResults results(services);
        results.setDeallist(deals);
        results.setAction(5);
        results.pickfirstInGrid();
        if (deals->Count() != expected) {
            const std::string reason = QStringLiteral("%1 deals: %2")
                                           .arg(deals->Count())
                                           .arg(errors.Display())
                                           .toStdString();
            state.SkipWithError(reason.c_str());
            break;
        }
    }
}

void vinEnding(benchmark::State& state)
{
    DealSearchArguments arguments;
    arguments.Vin = QStringLiteral("012345");
    searchAndShow(state, arguments, 1);
}

void wholeList(benchmark::State& state)
{
    searchAndShow(state, DealSearchArguments{}, dealCount + 1);
}

// The facade's search alone, to tell it from the grid.
void wholeListSearchOnly(benchmark::State& state)
{
    qevClsVoreClient client;
    const std::unique_ptr<DealSearchPort> search = DealSearchPort::overFacade(client);
    for (auto _ : state) {
        qevClsErrorMsgs errors;
        benchmark::DoNotOptimize(search->getDealList(errors, DealSearchArguments{}, nullptr));
    }
}

} // namespace pickers_bench

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    pickers_bench::prepare();
    benchmark::RegisterBenchmark("pickers/vinEndingShown", pickers_bench::vinEnding)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("pickers/wholeListShown", pickers_bench::wholeList)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(2)
        ->UseRealTime();
    benchmark::RegisterBenchmark("pickers/wholeListSearchOnly", pickers_bench::wholeListSearchOnly)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(2)
        ->UseRealTime();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
