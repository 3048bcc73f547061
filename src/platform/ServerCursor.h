#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

class DbConnection;
class QSqlQuery;

// The rows of one read-only statement, held by a database server and fetched
// a batch at a time, so that the first rows of a large search arrive without
// the server sending all of them first. Outside a transaction it runs in a
// read transaction of its own, ended when the last row has been read or the
// cursor is closed. Only for servers: SQLite already reads rows as asked.
class ServerCursor {
public:
    ServerCursor(DbConnection& connection, const QString& statement, const QVariantList& values);
    ~ServerCursor();
    ServerCursor(const ServerCursor&) = delete;
    ServerCursor& operator=(const ServerCursor&) = delete;

    QStringList fieldNames() const { return m_fieldNames; }
    // The next row; false once every row has been read (the cursor is then closed).
    bool next(QVariantList* row);
    void close();

private:
    void fetchBatch();
    void abandon();
    QSqlQuery exec(const QString& statement);

    DbConnection& m_connection;
    QString m_name;
    bool m_ownsTransaction = false;
    bool m_open = false;
    bool m_lastBatch = false;
    std::unique_ptr<QSqlQuery> m_batch;
    QStringList m_fieldNames;
};
