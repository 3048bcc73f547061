#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <memory>

class DbConnection;
class QSqlQuery;
class QXVclsFigureDealStart;
class QXVclsFigureMiscRows;
class QXVclsFigureNoteRows;

// Reads the rows of one account after another through statements prepared
// once on the caller's connection: a report over thousands of accounts then
// spends its time reading rows, not compiling the same three statements
// again. Nothing read is kept: each call reads the tables afresh. The
// connection must not have a record set still streaming its rows.
class QXVclsFigureAccountReader {
public:
    explicit QXVclsFigureAccountReader(std::shared_ptr<DbConnection> connection);
    ~QXVclsFigureAccountReader();
    QXVclsFigureAccountReader(const QXVclsFigureAccountReader&) = delete;
    QXVclsFigureAccountReader& operator=(const QXVclsFigureAccountReader&) = delete;

    QXVclsFigureNoteRows noteRows(qint64 stockNumber);
    // The paid rows and the first row (QXVclsFigureNoteRows::paidStatement).
    QXVclsFigureNoteRows paidNoteRows(qint64 stockNumber);
    QXVclsFigureMiscRows miscRows(qint64 stockNumber);
    // Throws DbException (NoCurrentRecord) for a stock number without a deal.
    QXVclsFigureDealStart dealStart(qint64 stockNumber);
    // The day the deal was sold; throws DbException (NoCurrentRecord) for a
    // stock number without a deal.
    QDate soldDay(qint64 stockNumber);
    // The surcharge rate of the deal's car (the first row of its VIN); null
    // when the deal has no car or the car no rate.
    QVariant surchargeRate(qint64 stockNumber);

private:
    QSqlQuery& run(std::unique_ptr<QSqlQuery>& query, const QString& statement, qint64 stockNumber,
                   int times);
    // Every row of the statement run for the stock number; a row the
    // engine fails to compute is an error, never a shorter list.
    QList<QVariantList> rowsOf(std::unique_ptr<QSqlQuery>& query, const QString& statement,
                               qint64 stockNumber, int times);

    std::shared_ptr<DbConnection> m_connection;
    std::unique_ptr<QSqlQuery> m_note;
    std::unique_ptr<QSqlQuery> m_paidNote;
    std::unique_ptr<QSqlQuery> m_misc;
    std::unique_ptr<QSqlQuery> m_deal;
    std::unique_ptr<QSqlQuery> m_sold;
    std::unique_ptr<QSqlQuery> m_surcharge;
};
