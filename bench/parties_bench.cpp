// The customer browse search over 50,000 customers, one keystroke of the
// company chooser's type-ahead over 5,000 companies, on SQLite in a
// temporary folder, and one password check (the cost a login pays).
// Run by hand: build/bench/parties_bench

#include "BenchSchema.h"
#include "QtBenchMain.h"
#include "parties/CompanyChoiceQuery.h"
#include "parties/PasswordHash.h"
#include "parties/PersonSearchRec.h"
#include "parties/qevClsPersonList.h"
#include "platform/DbConnection.h"

#include <QCoreApplication>
#include <QDate>
#include <benchmark/benchmark.h>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int customers = 50000;
constexpr int companies = 5000;

class PartiesBenchDatabase {
public:
    PartiesBenchDatabase()
    {
        const auto& connection = m_schema.connection();
        connection->begin();
        const QStringList lastNames{u"Smith"_s,   u"Jones"_s,  u"Garcia"_s, u"Brown"_s,
                                    u"smalley"_s, u"Osmond"_s, u"Lee"_s,    u"Nguyen"_s};
        for (int i = 1; i <= customers; ++i)
            connection->execute(
                u"INSERT INTO tblPerson (ID, First_Name, Last_Name, Social_Security_Number, "
                u"Home_Phone_Number, City, State, Date_of_Birth) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"_s,
                QVariantList{i + 10, u"First%1"_s.arg(i),
                             QString(lastNames.at(i % lastNames.size()) + QString::number(i)),
                             u"%1-%2-%3"_s.arg(i % 900 + 100).arg(i % 90 + 10).arg(i % 9000 + 1000),
                             u"(512) %1-%2"_s.arg(i % 900 + 100).arg(i % 9000 + 1000), u"Austin"_s,
                             u"TX"_s, QDate(1950, 1, 1).addDays(i % 20000)});
        for (int i = 1; i <= companies; ++i)
            connection->execute(
                u"INSERT INTO tblCompanies (ID, Company_Name, isCurrent, isPayee) VALUES (?, ?, ?, ?)"_s,
                QVariantList{i + 10, u"%1 Company %2"_s.arg(QChar(char16_t(u'A' + i % 26))).arg(i),
                             true, i % 2 == 0});
        connection->commit();
    }

private:
    BenchDeals::BenchSchema m_schema{BenchDeals::BenchSchema::Roles::None};
};

PartiesBenchDatabase& benchDatabase()
{
    static PartiesBenchDatabase database;
    return database;
}

void BM_BrowseSearch(benchmark::State& state)
{
    benchDatabase();
    PersonSearchRec criteria;
    criteria.lastName = u"Sm"_s;
    criteria.phone = u"555"_s;
    criteria.birthday = PersonSearchRec::Birthday::DayRange;
    criteria.fromDate = QDate(2026, 12, 20);
    criteria.toDate = QDate(2027, 1, 5);
    for (auto _ : state) {
        qevClsPersonList found;
        benchmark::DoNotOptimize(found.DBSearch(criteria));
    }
}
BENCHMARK(BM_BrowseSearch)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BrowseSearchEveryone(benchmark::State& state)
{
    benchDatabase();
    for (auto _ : state) {
        qevClsPersonList found;
        benchmark::DoNotOptimize(found.DBSearch(PersonSearchRec{}));
    }
}
BENCHMARK(BM_BrowseSearchEveryone)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CompanyTypeAhead(benchmark::State& state)
{
    benchDatabase();
    for (auto _ : state)
        benchmark::DoNotOptimize(CompanyChoiceQuery::rows(CompanyRole::Payee, u"B"_s));
}
BENCHMARK(BM_CompanyTypeAhead)->Unit(benchmark::kMillisecond)->UseRealTime();

// One check of a stored password: the key derivation's memory and passes are
// what a login waits for (aimed at well under a quarter of a second).
void BM_PasswordCheck(benchmark::State& state)
{
    const QString stored = PasswordHash::hash(u"Secret-1"_s);
    for (auto _ : state)
        benchmark::DoNotOptimize(PasswordHash::verify(u"Secret-1"_s, stored));
}
BENCHMARK(BM_PasswordCheck)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runQtBenchmarks<QCoreApplication>(argc, argv);
}
