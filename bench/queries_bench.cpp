// The status query in current-status mode and a three-term general query
// through the facade on SQLite, over 50,000 deals of 40,000 vehicles (every
// fifth vehicle sold twice), each with a status change and a buyer.
#include "BenchSchema.h"
#include "common/qevClsErrorMsgs.h"
#include "platform/DbConnection.h"
#include "reports/QXVclsGeneralQuery.h"
#include "reports/QXVclsStatusQuery.h"
#include "reports/QXVclsWhereCol.h"
#include "service/qevClsVoreClient.h"

#include <QCoreApplication>
#include <QDate>
#include <benchmark/benchmark.h>
#include <stdexcept>

namespace queries_bench {

constexpr int dealCount = 50000;

class QueryBook {
public:
    QueryBook()
    {
        DbConnection& db = *m_schema.connection();
        db.execute(QStringLiteral("BEGIN"));
        for (int person = 1; person <= 100; ++person)
            db.execute(QStringLiteral("INSERT INTO tblPerson (ID, Last_Name, First_Name) "
                                      "VALUES (?, ?, 'Pat')"),
                       {5000 + person,
                        person % 2 ? QStringLiteral("Smithson") : QStringLiteral("Joneson")});
        for (int stock = 1; stock <= dealCount; ++stock) {
            const int vehicle = stock % 5 == 0 ? stock - 1 : stock;
            const QDate sold = QDate(2021, 1, 1).addDays(stock % 1460);
            db.execute(QStringLiteral("INSERT INTO tblDeal (Stock_Number, "
                                      "Vehicle_Identification_Number, Location_ID, Sale_Type, "
                                      "Our_Sell_Day, Price, Buyer_1, Old_System_ID) "
                                      "VALUES (?, ?, '01', 3, ?, 8000, ?, ?)"),
                       {stock, QStringLiteral("V%1").arg(vehicle), sold, 5001 + stock % 100,
                        QString::number(stock)});
            db.execute(QStringLiteral("INSERT INTO tblStatusChange (Status_ID, Stock_Number, "
                                      "Date_of_Status_Change, New_Status_Type) "
                                      "VALUES (?, ?, ?, ?)"),
                       {stock, stock, sold.addDays(30), stock % 4 + 1});
        }
        db.execute(QStringLiteral("COMMIT"));
    }

private:
    BenchDeals::BenchSchema m_schema{BenchDeals::BenchSchema::Roles::None};
};

const QueryBook& book()
{
    static const QueryBook built;
    return built;
}

void statusCurrent(benchmark::State& state)
{
    book();
    qevClsVoreClient client;
    for (auto _ : state) {
        QXVclsStatusQuery query;
        query.setCurrentStatus(true);
        qevClsErrorMsgs errors;
        if (!client.getStatusQueryResults(1, query, errors))
            throw std::runtime_error(errors.Display().toStdString());
    }
}

void generalThreeTerms(benchmark::State& state)
{
    book();
    qevClsVoreClient client;
    for (auto _ : state) {
        QXVclsGeneralQuery query;
        query.setFieldsToReturn(QStringLiteral("Vehicle_Identification_Number\tOur_Sell_Day\t"
                                               "tblbuyer1.last_name\t"));
        QXVclsWhereCol& terms = query.QXVclsWhereCol();
        terms.Combination = QStringLiteral(" AND ");
        terms.Add(QStringLiteral("1"), QStringLiteral("tblbuyer1.last_name"),
                  QStringLiteral(" LIKE "), QStringLiteral("'"), QStringLiteral("Sm*"),
                  QStringLiteral("1"));
        terms.Add(QStringLiteral("2"), QStringLiteral("Our_Sell_Day"), QStringLiteral(" > "),
                  QStringLiteral("#"), QStringLiteral("1/1/2022"), QStringLiteral("2"));
        terms.Add(QStringLiteral("3"), QStringLiteral("Our_Sell_Day"), QStringLiteral(" < "),
                  QStringLiteral("#"), QStringLiteral("1/1/2023"), QStringLiteral("3"));
        qevClsErrorMsgs errors;
        if (!client.getGeneralQueryResults(1, query, errors) ||
            query.FieldsToReturn() == QStringLiteral("error"))
            throw std::runtime_error("general query refused");
    }
}

} // namespace queries_bench

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    using namespace queries_bench;
    for (const auto& [name, function] :
         {std::pair{"sqlite/statusCurrent/50000deals", &statusCurrent},
          std::pair{"sqlite/generalThreeTerms/50000deals", &generalThreeTerms}})
        benchmark::RegisterBenchmark(name, function)->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
