// Browse search over 100,000 customers and one employee password check.
#include "db/SchemaBuilder.h"
#include "parties/PasswordHash.h"
#include "parties/PersonSearchRec.h"
#include "parties/qevClsEmployee.h"
#include "parties/qevClsPersonList.h"
#include "platform/Database.h"
#include "platform/DbConnection.h"
#include "platform/TransactionScope.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int personCount = 100000;

const QStringList& syllables()
{
    static const QStringList list =
        u"har mon ley bra dan ken sto wel mar ton ril cas ber fin gal hol jac lin mor pet "
        u"ram sel tur van wes yor zim qua nor ost"_s.split(u' ');
    return list;
}

QString lastNameOf(int n)
{
    const QStringList& s = syllables();
    QString name = s.at(n % 30) + s.at((n / 30) % 30) + s.at((n / 900) % 30);
    name[0] = name.at(0).toUpper();
    return name;
}

QString ssnOf(int n)
{
    return u"%1-%2-%3"_s.arg(100 + n % 800).arg(10 + (n / 800) % 90).arg(1000 + n % 9000);
}

// One database for the whole run, laid out by the program's schema.
class BenchDatabase {
public:
    BenchDatabase()
    {
        DatabaseConfig config;
        config.engine = SqlEngine::Sqlite;
        config.sqliteFile = m_dir.filePath(u"serverdb.db"_s);
        QFile file(config.sqliteFile);
        file.open(QIODevice::WriteOnly);
        file.close();
        Database::configure(config);
        auto connection = Database::connect();
        connection->execute(u"PRAGMA journal_mode = WAL"_s);
        QSqlDatabase db = connection->database();
        SchemaBuilder::create(db, SqlEngine::Sqlite);
        TransactionScope tx;
        for (int n = 2; n < personCount + 2; ++n)
            tx.connection()->execute(
                u"INSERT INTO tblPerson (ID, Social_Security_Number, First_Name, Last_Name, "
                u"City, State, Zip_Code, Date_of_Birth, qbid, EditSequence) "
                u"VALUES (?, ?, ?, ?, 'Dallas', 'TX', '75001', ?, '', 0)"_s,
                {n, ssnOf(n), u"First%1"_s.arg(n % 500), lastNameOf(n),
                 QDate(1940, 1, 1).addDays(n % 20000)});
        tx.commit();
    }

private:
    QTemporaryDir m_dir;
};

BenchDatabase& database()
{
    static BenchDatabase db;
    return db;
}

void BM_BrowseSearchByLastNamePrefix(benchmark::State& state)
{
    database();
    PersonSearchRec criteria;
    criteria.lastName = u"Marfi"_s; // "Mar" + "fi": about one name in 900
    qint32 found = 0;
    for (auto _ : state) {
        qevClsPersonList list;
        list.DBSearch(criteria);
        found = list.Count();
    }
    state.counters["found"] = found;
}
BENCHMARK(BM_BrowseSearchByLastNamePrefix)->Unit(benchmark::kMillisecond);

void BM_BrowseSearchBySsn(benchmark::State& state)
{
    database();
    PersonSearchRec criteria;
    criteria.ssn = ssnOf(54321);
    qint32 found = 0;
    for (auto _ : state) {
        qevClsPersonList list;
        list.DBSearch(criteria);
        found = list.Count();
    }
    state.counters["found"] = found;
}
BENCHMARK(BM_BrowseSearchBySsn)->Unit(benchmark::kMillisecond);

void BM_BrowseSearchByBirthdayOverNewYear(benchmark::State& state)
{
    database();
    PersonSearchRec criteria;
    criteria.birthday = PersonSearchRec::Birthday::DayRange;
    criteria.fromDate = QDate(2024, 12, 30);
    criteria.toDate = QDate(2025, 1, 2);
    qint32 found = 0;
    for (auto _ : state) {
        qevClsPersonList list;
        list.DBSearch(criteria);
        found = list.Count();
    }
    state.counters["found"] = found;
}
BENCHMARK(BM_BrowseSearchByBirthdayOverNewYear)->Unit(benchmark::kMillisecond);

void BM_PasswordCheck(benchmark::State& state)
{
    qevClsEmployee employee;
    employee.setPassword(u"correct horse"_s);
    bool ok = false;
    for (auto _ : state)
        ok = employee.checkPassword(u"correct horse"_s);
    state.counters["matched"] = ok ? 1 : 0;
}
BENCHMARK(BM_PasswordCheck)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

BENCHMARK_MAIN();
