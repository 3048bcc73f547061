// The deal search at 50,000 deals on SQLite: by the start of the buyer's last
// name and by the end of the VIN, each once through the deal list (search,
// row loading, list) and once as the same statement read row by row on a
// raw connection.
#include "BenchDeals.h"
#include "common/qevClsErrorMsgs.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealList.h"
#include "deal/qevClsDealListStatement.h"
#include "payments/qevClsPaymentList.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPhoneNumbers.h"
#include "payments/qevClsPaymentGroupList.h"
#include "platform/DbConnection.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <benchmark/benchmark.h>
#include <memory>
#include <stdexcept>

namespace deal_list_bench {

constexpr int dealCount = 50000;

QString vinOf(int n)
{
    return QStringLiteral("LIST%1").arg(n, 13, 10, QLatin1Char('0'));
}

QString lastNameOf(int n)
{
    return QStringLiteral("Rivera%1").arg(n, 5, 10, QLatin1Char('0'));
}

// Copies the rows of the table that hold the value in the column, n times,
// with the given columns changed for each copy.
void cloneRows(DbConnection& db, const QString& table, const QString& column, const QVariant& value,
               int copies, const std::function<QVariantMap(int)>& changes)
{
    QSqlQuery read(db.database());
    read.prepare(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(table, column));
    read.addBindValue(value);
    if (!read.exec())
        throw std::runtime_error(read.lastError().text().toStdString());
    QList<QSqlRecord> rows;
    while (read.next())
        rows.append(read.record());
    for (const QSqlRecord& row : rows) {
        QStringList names;
        for (int i = 0; i < row.count(); ++i)
            names.append(QLatin1Char('"') + row.fieldName(i) + QLatin1Char('"'));
        QSqlQuery insert(db.database());
        insert.prepare(
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(table, names.join(QLatin1Char(',')),
                     QStringList(row.count(), QStringLiteral("?")).join(QLatin1Char(','))));
        for (int n = 1; n <= copies; ++n) {
            const QVariantMap changed = changes(n);
            for (int i = 0; i < row.count(); ++i) {
                const auto found = changed.constFind(row.fieldName(i).toLower());
                insert.bindValue(i, found != changed.constEnd() ? *found : row.value(i));
            }
            if (!insert.exec())
                throw std::runtime_error(insert.lastError().text().toStdString());
        }
    }
}

class BenchDatabase {
public:
    BenchDatabase()
    {
        const qint32 stock = sellTemplate();
        // Every further deal is a copy of the first with its own stock
        // number, VIN and buyer.
        const qint32 buyer = m_connection
                                 ->scalar(QStringLiteral("SELECT Buyer_1 FROM tblDeal WHERE "
                                                         "Stock_Number = ?"),
                                          {stock})
                                 .toInt();
        const qint64 status =
            m_connection->scalar(QStringLiteral("SELECT MAX(Status_ID) FROM tblStatusChange"))
                .toLongLong();
        m_connection->execute(QStringLiteral("BEGIN"));
        const int copies = dealCount - 1;
        cloneRows(*m_connection, QStringLiteral("tblPerson"), QStringLiteral("ID"), buyer, copies,
                  [buyer](int n) {
                      return QVariantMap{{QStringLiteral("id"), buyer + n},
                                         {QStringLiteral("last_name"), lastNameOf(n)}};
                  });
        cloneRows(*m_connection, QStringLiteral("tblCar"),
                  QStringLiteral("Vehicle_Identification_Number"), vinOf(0), copies, [](int n) {
                      return QVariantMap{
                          {QStringLiteral("id"), 1000000 + n},
                          {QStringLiteral("vehicle_identification_number"), vinOf(n)}};
                  });
        cloneRows(*m_connection, QStringLiteral("tblDeal"), QStringLiteral("Stock_Number"), stock,
                  copies, [stock, buyer](int n) {
                      return QVariantMap{
                          {QStringLiteral("stock_number"), stock + n},
                          {QStringLiteral("vehicle_identification_number"), vinOf(n)},
                          {QStringLiteral("buyer_1"), buyer + n},
                          {QStringLiteral("invoiceid"), QVariant()},
                          {QStringLiteral("cogsjeid"), QVariant()}};
                  });
        cloneRows(*m_connection, QStringLiteral("tblStatusChange"), QStringLiteral("Stock_Number"),
                  stock, copies, [stock, status](int n) {
                      return QVariantMap{{QStringLiteral("status_id"), status + n},
                                         {QStringLiteral("stock_number"), stock + n}};
                  });
        m_connection->execute(QStringLiteral("COMMIT"));
        m_connection->execute(QStringLiteral("ANALYZE"));
    }

    DbConnection& connection() { return *m_connection; }

private:
    qint32 sellTemplate()
    {
        const qint32 stock = m_cars.stockCar(vinOf(0));
        qevClsErrorMsgs errors;
        qevClsDeal deal;
        deal.fromStock(stock, errors, false);
        deal.setDealType(QStringLiteral("Retail"));
        deal.setDealTypeID(1);
        deal.buyer().setBuyer1(
            BenchDeals::benchBuyer(lastNameOf(0), QStringLiteral("123-45-6789")));
        deal.setSalespersonID(1);
        deal.setSellDate(QDate(2025, 1, 2));
        deal.setPrice(10000);
        qevClsDealList reopened;
        qevClsPaymentGroupList closing;
        if (deal.addToDB(reopened, errors, closing, false, QString(), -1, qevClsPaymentList()) != 1)
            throw std::runtime_error(errors.Display().toStdString());
        return stock;
    }

    BenchDeals::BenchDatabase m_cars;
    std::shared_ptr<DbConnection> m_connection = m_cars.connection();
};

BenchDatabase& database()
{
    static BenchDatabase db;
    return db;
}

using SetFilter = void (*)(qevClsDealListFilter&);

void byLastName(qevClsDealListFilter& filter)
{
    filter.BuyerLastName = lastNameOf(42424);
}

void byVinEnding(qevClsDealListFilter& filter)
{
    filter.Vin = QStringLiteral("0042424");
}

void searchThroughTheList(benchmark::State& state, SetFilter set)
{
    database();
    qint32 found = 0;
    for (auto _ : state) {
        qevClsDealList list;
        set(list.filter());
        list.fillDealList();
        found = list.Count();
    }
    state.counters["deals_found"] = found;
}

void searchOnARawConnection(benchmark::State& state, SetFilter set)
{
    DbConnection& db = database().connection();
    qevClsDealListFilter filter;
    set(filter);
    const qevClsDealListStatement statement(filter, {}, QDate::currentDate());
    qint32 found = 0;
    for (auto _ : state) {
        QSqlQuery query(db.database());
        query.setForwardOnly(true);
        query.prepare(db.dialect().prepare(statement.text()));
        for (const QVariant& value : statement.values())
            query.addBindValue(db.dialect().toBindValue(value));
        if (!query.exec())
            throw std::runtime_error(query.lastError().text().toStdString());
        found = 0;
        while (query.next()) {
            for (int i = 0; i < query.record().count(); ++i)
                benchmark::DoNotOptimize(query.value(i));
            ++found;
        }
    }
    state.counters["rows_found"] = found;
}

BENCHMARK_CAPTURE(searchThroughTheList, lastName, byLastName)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(searchOnARawConnection, lastName, byLastName)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(searchThroughTheList, vinEnding, byVinEnding)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(searchOnARawConnection, vinEnding, byVinEnding)->Unit(benchmark::kMillisecond);

} // namespace deal_list_bench

BENCHMARK_MAIN();
