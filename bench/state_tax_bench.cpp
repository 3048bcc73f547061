// The state tax reports over 50,000 deals on SQLite, as their windows run
// them: the inventory tax statement of a month of 2,000 sales, one of its
// pages drawn, and the seller-financed return of nine counties.
#include "BenchSchema.h"
#include "common/qevClsErrorMsgs.h"
#include "forms/ScannedFormBlank.h"
#include "forms/ScannedFormFrame.h"
#include "forms/ScannedFormPainter.h"
#include "platform/DbConnection.h"
#include "reports/InventoryTaxStatementForm.h"
#include "reports/QXVclsInventoryTaxReport.h"
#include "reports/QXVclsSFTRSingleCounty.h"
#include "reports/SellerFinancedCounties.h"
#include "service/qevClsVoreClient.h"

#include <QDate>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <stdexcept>

namespace state_tax_bench {

constexpr int dealCount = 50000;
constexpr int monthSales = 2000;
constexpr int counties = 9;
const QDate reportMonth(2024, 6, 1);

// Nine locations, each in a county of its own; 2,000 sales of June 2024 at
// location 01 and the other deals over four years at all nine, a third of
// them notes with a schedule row and a payment in June.
class StateTaxBook {
public:
    StateTaxBook()
    {
        DbConnection& db = *m_schema.connection();
        db.execute(QStringLiteral("BEGIN"));
        for (int county = 1; county <= counties; ++county) {
            const QString id = QStringLiteral("0%1").arg(county);
            db.execute(QStringLiteral("INSERT INTO tblCounties (ID, County) VALUES (?, ?)"),
                       {county, QStringLiteral("County %1").arg(county)});
            if (county > 1)
                db.execute(QStringLiteral("INSERT INTO tblLocation (Location_ID, Location_Name, "
                                          "isActiveLocation) VALUES (?, ?, ?)"),
                           {id, QString(QStringLiteral("Lot ") + id), true});
            db.execute(QStringLiteral("UPDATE tblLocation SET County = ? WHERE Location_ID = ?"),
                       {county, id});
        }
        for (int stock = 1; stock <= dealCount; ++stock)
            addDeal(db, stock);
        db.execute(QStringLiteral("COMMIT"));
    }

private:
    static void addDeal(DbConnection& db, int stock)
    {
        const bool inMonth = stock <= monthSales;
        const QDate sold =
            inMonth ? reportMonth.addDays(stock % 30) : QDate(2021, 1, 1).addDays(stock % 1460);
        const int saleType = stock % 3 + 1;
        const QString location =
            inMonth ? QStringLiteral("01") : QStringLiteral("0%1").arg(stock % counties + 1);
        db.execute(QStringLiteral("INSERT INTO tblDeal (Stock_Number, "
                                  "Vehicle_Identification_Number, Location_ID, Sale_Type, "
                                  "Our_Sell_Day, Price, Note_Status) "
                                  "VALUES (?, ?, ?, ?, ?, 8000, ?)"),
                   {stock, QStringLiteral("V%1").arg(stock), location, saleType, sold,
                    saleType == 3 ? 1 : 5});
        if (saleType != 3 || inMonth)
            return;
        db.execute(QStringLiteral("INSERT INTO tblcustaccts (stocknum, Number, "
                                  "\"actual pmt date\", Principal, IntTaxCar) "
                                  "VALUES (?, 0, ?, 7000, 7000)"),
                   {stock, sold});
        db.execute(QStringLiteral("INSERT INTO tblcustaccts (stocknum, Number, "
                                  "\"actual pmt date\", \"Pmt Amt\", \"Princ Pmt\", Principal) "
                                  "VALUES (?, 1, ?, 300, 250, 6750)"),
                   {stock, reportMonth.addDays(stock % 28)});
    }

    BenchDeals::BenchSchema m_schema{BenchDeals::BenchSchema::Roles::None};
};

const StateTaxBook& book()
{
    static const StateTaxBook built;
    return built;
}

QXVclsInventoryTaxReport statement()
{
    book();
    qevClsVoreClient client;
    QXVclsInventoryTaxReport report;
    report.setLocID(QStringLiteral("01"));
    report.setReportdate(reportMonth);
    qevClsErrorMsgs errors;
    if (!client.getInventoryTaxReport(1, report, errors))
        throw std::runtime_error(errors.Display().toStdString());
    return report;
}

void inventoryStatement(benchmark::State& state)
{
    book();
    for (auto _ : state)
        benchmark::DoNotOptimize(statement().NumPages());
}

void statementPage(benchmark::State& state)
{
    const QXVclsInventoryTaxReport report = statement();
    const auto kind = InventoryTaxStatementForm::Kind::Continuation;
    const QImage form = InventoryTaxStatementForm::blank(kind).render();
    const QSize page = ScannedFormFrame::pageSize(1080, 1.3);
    for (auto _ : state) {
        QImage target(page, QImage::Format_RGB32);
        QPainter painter(&target);
        ScannedFormFrame::paint(painter, form, page, [&](ScannedFormPainter& writer) {
            InventoryTaxStatementForm::draw(writer, report, 2, QStringLiteral("Pat"),
                                            QStringLiteral("Owner"));
        });
    }
}

void sellerFinancedReturn(benchmark::State& state)
{
    book();
    qevClsVoreClient client;
    for (auto _ : state) {
        qevClsErrorMsgs errors;
        SellerFinancedCounties list;
        if (!client.getSellerFinancedCounties(1, list, errors))
            throw std::runtime_error(errors.Display().toStdString());
        for (const SellerFinancedCounties::County& county : list.counties()) {
            QXVclsSFTRSingleCounty figures;
            figures.setMainDB(true);
            figures.setCountyID(county.id);
            figures.setRDate(reportMonth);
            if (!client.getSellerFinancedTaxReport(1, figures, errors))
                throw std::runtime_error(errors.Display().toStdString());
        }
    }
}

} // namespace state_tax_bench

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    using namespace state_tax_bench;
    for (const auto& [name, function] :
         {std::pair{"sqlite/inventoryStatement/2000sales", &inventoryStatement},
          std::pair{"sqlite/statementPage/19lines", &statementPage},
          std::pair{"sqlite/sellerFinancedReturn/9counties", &sellerFinancedReturn}})
        benchmark::RegisterBenchmark(name, function)->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
