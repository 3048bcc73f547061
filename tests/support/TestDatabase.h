#pragma once

#include "platform/DatabaseConfig.h"

#include <QTemporaryDir>
#include <functional>
#include <memory>

class DbConnection;

// A database of its own for one test, configured as the program's database
// for the test's lifetime. The engine is SQLite in a temporary folder, or a
// fresh database on the PostgreSQL server named by DXM_TEST_PG_URL when
// DXM_TEST_ENGINE is "postgres": the same tests then run on both engines.
class TestDatabase {
public:
    using Builder = std::function<void(DbConnection&)>;

    // A new database with the program's full schema and reference rows.
    TestDatabase();
    // An empty database that the builder lays out.
    explicit TestDatabase(const Builder& builder);
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    SqlEngine engine() const { return m_config.engine; }
    const DatabaseConfig& config() const { return m_config; }
    QString folder() const { return m_dir.path(); }
    QString file() const { return m_config.sqliteFile; }
    std::shared_ptr<DbConnection> connect() const;

    // The engine the tests of this run use.
    static SqlEngine engineUnderTest();
    // Whether a database with the program's full schema is in use now.
    static bool fullSchemaInUse();
    // Drops what the run left on the server; called once the tests ended.
    static void finishAll();

private:
    void createSqlite(bool fullSchema);
    void createPostgres(bool fullSchema);

    QTemporaryDir m_dir;
    DatabaseConfig m_config;
    DatabaseConfig m_previous;
    bool m_fullSchema = false;
};
