#include "platform/SqliteFileHolder.h"

#include "platform/SqliteVfs.h"

#include <QFile>
#include <sqlite3.h>

SqliteFileHolder::~SqliteFileHolder()
{
    release();
}

bool SqliteFileHolder::holdsSameFile(const QString& file) const
{
    return m_handle && file == m_file && m_identity && FileIdentity::of(file) == m_identity;
}

bool SqliteFileHolder::sqliteFileHolderInWal(sqlite3* handle)
{
    sqlite3_stmt* statement = nullptr;
    bool wal = false;
    if (sqlite3_prepare_v2(handle, "PRAGMA journal_mode", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        const auto* mode = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        wal = mode && qstricmp(mode, "wal") == 0;
    }
    sqlite3_finalize(statement);
    return wal;
}

void SqliteFileHolder::hold(const QString& file)
{
    // A file held before it was switched to a write-ahead log is opened
    // again, so the log is held open too.
    if (holdsSameFile(file) && (m_wal || !QFile::exists(file + QStringLiteral("-wal"))))
        return;
    release();
    const std::optional<FileIdentity> identity = FileIdentity::of(file);
    if (!identity)
        return;
    SqliteVfs::install();
    sqlite3* handle = nullptr;
    // Never creates the file: a missing database is the caller's to report.
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &handle, SQLITE_OPEN_READWRITE,
                        nullptr) != SQLITE_OK) {
        sqlite3_close(handle);
        return;
    }
    sqlite3_busy_timeout(handle, 100);
    // One read opens the write-ahead log's index, which is what marks this
    // connection as open on the file to every other connection.
    if (sqlite3_exec(handle, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) !=
        SQLITE_OK) {
        sqlite3_close(handle);
        return;
    }
    m_handle = handle;
    m_wal = sqliteFileHolderInWal(handle);
    m_file = file;
    m_identity = identity;
}

void SqliteFileHolder::release()
{
    if (!m_handle)
        return;
    sqlite3_close(m_handle);
    m_handle = nullptr;
    m_file.clear();
}
