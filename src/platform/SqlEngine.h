#pragma once

// The database engines the program runs on: SQLite in the data folder for a
// single machine, PostgreSQL for several workstations on one server.
enum class SqlEngine { Sqlite, Postgres };
