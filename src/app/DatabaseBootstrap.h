#pragma once

#include "platform/DatabaseConfig.h"

#include <QString>
#include <functional>

class DbConnection;
class DataFolder;

// Gets the program's database ready before any window opens: the data
// folder exists, a missing database is created with its full schema and
// seed rows, the
// database is configured for every later connection and the start-up
// upgrades have run.
class DatabaseBootstrap {
public:
    enum class Outcome {
        Ready,
        Failed,  // message() says why; the caller shows it
        Aborted, // the user has been told already; the program ends
    };

    using SchemaCreator = std::function<void(DbConnection&)>;

    // The schema creator lays out a new database; by default the program's
    // full schema with the rows a new database starts with
    // (createNewDatabase).
    explicit DatabaseBootstrap(SchemaCreator createSchema = {});

    // The SQLite database in the data folder.
    Outcome prepare(const DataFolder& folder);
    // The given database, with the data folder for the program's files.
    Outcome prepare(const DataFolder& folder, const DatabaseConfig& config);
    Outcome prepare(const DatabaseConfig& config);

    const QString& message() const { return m_message; }

    // What the program writes into a database it creates: the full schema,
    // then the seed of a dealer's first day. Runs inside the caller's
    // transaction.
    static void createNewDatabase(DbConnection& connection);

private:
    Outcome prepareInFolder(const DataFolder& folder, const DatabaseConfig& config);
    void createSqliteDatabase(const QString& file);
    bool adoptDatabase(const DatabaseConfig& config);

    SchemaCreator m_createSchema;
    QString m_message;
};
