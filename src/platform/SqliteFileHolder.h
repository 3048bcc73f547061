#pragma once

#include "platform/FileIdentity.h"

#include <QString>
#include <optional>

struct sqlite3;

// Keeps the program's SQLite file open for the program's life, as the engine
// object that every operation's connection is made from. It runs no
// operation and is never handed out. While it is open, an operation's
// connection is never the file's last one, so closing it neither copies the
// write-ahead log into the file nor deletes the log: a save costs one disk
// sync, at its commit. The last close (at the program's end, or when another
// file is configured) still folds the log into the file.
class SqliteFileHolder {
public:
    SqliteFileHolder() = default;
    ~SqliteFileHolder();
    SqliteFileHolder(const SqliteFileHolder&) = delete;
    SqliteFileHolder& operator=(const SqliteFileHolder&) = delete;

    // Holds the file open; a file already held (the same file on disk) is
    // kept. A file that cannot be opened is simply not held.
    void hold(const QString& file);
    void release();
    bool isHolding() const { return m_handle != nullptr; }

private:
    bool holdsSameFile(const QString& file) const;
    static bool sqliteFileHolderInWal(sqlite3* handle);

    QString m_file;
    sqlite3* m_handle = nullptr;
    bool m_wal = false;
    std::optional<FileIdentity> m_identity;
};
