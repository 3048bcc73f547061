#pragma once

#include "platform/DatabaseConfig.h"

#include <QTemporaryDir>
#include <functional>
#include <memory>

class DbConnection;

// A database of its own for one test, in a temporary folder, configured as
// the program's database for the test's lifetime.
class TestDatabase {
public:
    using Builder = std::function<void(DbConnection&)>;

    // An empty database; the builder (if any) lays out what the test needs.
    explicit TestDatabase(const Builder& builder = {});
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    const DatabaseConfig& config() const { return m_config; }
    QString folder() const { return m_dir.path(); }
    QString file() const { return m_config.sqliteFile; }
    std::shared_ptr<DbConnection> connect() const;

private:
    QTemporaryDir m_dir;
    DatabaseConfig m_config;
    DatabaseConfig m_previous;
};
