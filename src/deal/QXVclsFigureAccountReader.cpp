#include "deal/QXVclsFigureAccountReader.h"

#include "deal/QXVclsFigureDealStart.h"
#include "deal/QXVclsFigureMiscRows.h"
#include "deal/QXVclsFigureNoteRows.h"
#include "deal/QXVmodReports.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/DbValue.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

QXVclsFigureAccountReader::QXVclsFigureAccountReader(std::shared_ptr<DbConnection> connection)
    : m_connection(std::move(connection))
{}

QXVclsFigureAccountReader::~QXVclsFigureAccountReader() = default;

QSqlQuery& QXVclsFigureAccountReader::run(std::unique_ptr<QSqlQuery>& query,
                                          const QString& statement, qint64 stockNumber, int times)
{
    if (!query) {
        auto prepared = std::make_unique<QSqlQuery>(m_connection->database());
        if (!prepared->prepare(m_connection->dialect().prepare(statement)))
            throw m_connection->failure(prepared->lastError(), statement);
        query = std::move(prepared);
    }
    for (int i = 0; i < times; ++i)
        query->bindValue(i, stockNumber);
    if (!query->exec())
        throw m_connection->failure(query->lastError(), statement);
    return *query;
}

QList<QVariantList> QXVclsFigureAccountReader::rowsOf(std::unique_ptr<QSqlQuery>& query,
                                                      const QString& statement, qint64 stockNumber,
                                                      int times)
{
    return m_connection->rowsOf(run(query, statement, stockNumber, times), statement);
}

QXVclsFigureNoteRows QXVclsFigureAccountReader::noteRows(qint64 stockNumber)
{
    return QXVclsFigureNoteRows::fromRows(
        rowsOf(m_note, QXVclsFigureNoteRows::statement(), stockNumber, 1));
}

QXVclsFigureNoteRows QXVclsFigureAccountReader::paidNoteRows(qint64 stockNumber)
{
    return QXVclsFigureNoteRows::fromRows(
        rowsOf(m_paidNote, QXVclsFigureNoteRows::paidStatement(), stockNumber, 2));
}

QXVclsFigureMiscRows QXVclsFigureAccountReader::miscRows(qint64 stockNumber)
{
    return QXVclsFigureMiscRows::fromRows(
        rowsOf(m_misc, QXVclsFigureMiscRows::statement(), stockNumber, 1));
}

QXVclsFigureDealStart QXVclsFigureAccountReader::dealStart(qint64 stockNumber)
{
    return QXVclsFigureDealStart::fromRows(
        rowsOf(m_deal, QXVclsFigureDealStart::statement(), stockNumber, 4));
}

QDate QXVclsFigureAccountReader::soldDay(qint64 stockNumber)
{
    const QString statement =
        QStringLiteral("SELECT Our_Sell_Day FROM tblDeal WHERE Stock_Number = ?");
    QSqlQuery& query = run(m_sold, statement, stockNumber, 1);
    if (!query.next())
        throw DbException(DbException::NoCurrentRecord, QStringLiteral("No current record."),
                          statement);
    const QDate sold = DbValue::toDate(query.value(0));
    query.finish();
    return sold;
}

QVariant QXVclsFigureAccountReader::surchargeRate(qint64 stockNumber)
{
    QSqlQuery& query = run(m_surcharge, QXVmodReports::surchargeRateStatement(), stockNumber, 1);
    const QVariant rate = query.next() ? query.value(0) : QVariant();
    query.finish();
    return rate;
}
