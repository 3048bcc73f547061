#pragma once

#include "platform/PostgresAnswer.h"

#include <QByteArray>
#include <QSqlRecord>
#include <QSqlResult>
#include <QString>
#include <memory>

class PostgresDriver;
struct pg_result;

// The rows of one statement run by PostgresDriver. A statement with values
// is sent once, each ? as a numbered parameter whose value travels beside
// the text; the server gives each value the type its place asks for. The
// whole result arrives at once, so any other statement may follow at once.
class PostgresResult : public QSqlResult {
public:
    explicit PostgresResult(const PostgresDriver* driver);
    ~PostgresResult() override;
    PostgresResult(const PostgresResult&) = delete;
    PostgresResult& operator=(const PostgresResult&) = delete;

    // The statement with each ? outside quotes written as $1, $2, ...; sets
    // *count to the number of placeholders.
    static QByteArray numberedPlaceholders(const QString& statement, int* count);

protected:
    QVariant data(int field) override;
    bool isNull(int field) override;
    bool reset(const QString& statement) override;
    bool prepare(const QString& statement) override;
    bool exec() override;
    bool fetch(int row) override;
    bool fetchFirst() override;
    bool fetchLast() override;
    int size() override;
    int numRowsAffected() override;
    QSqlRecord record() const override;

private:
    const PostgresDriver& postgres() const;
    // Takes the server's answer; false (with the error set) when it failed.
    bool take(pg_result* answer);
    void forget();

    PostgresAnswer m_result;
    QByteArray m_prepared;
    int m_placeholders = 0;
    int m_rows = 0;
};
