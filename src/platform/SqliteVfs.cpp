#include "platform/SqliteVfs.h"

#include <mutex>
#include <sqlite3.h>
#include <unistd.h>

namespace {

sqlite3_vfs* sqliteVfsSystem = nullptr;
sqlite3_vfs sqliteVfsProgram{};

int sqliteVfsOpen(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags)
{
    if ((flags & SQLITE_OPEN_WAL) && (flags & SQLITE_OPEN_CREATE) && name &&
        ::access(name, F_OK) == 0) {
        const int rc = sqliteVfsSystem->xOpen(sqliteVfsSystem, name, file,
                                              flags & ~SQLITE_OPEN_CREATE, outFlags);
        if (rc == SQLITE_OK)
            return rc;
        // Deleted in the meantime by the file's last connection: created anew.
    }
    return sqliteVfsSystem->xOpen(sqliteVfsSystem, name, file, flags, outFlags);
}

} // namespace

void SqliteVfs::install()
{
    static std::once_flag once;
    std::call_once(once, [] {
        sqliteVfsSystem = sqlite3_vfs_find(nullptr);
        if (!sqliteVfsSystem)
            return;
        sqliteVfsProgram = *sqliteVfsSystem;
        sqliteVfsProgram.zName = "dxm-unix";
        sqliteVfsProgram.pNext = nullptr;
        sqliteVfsProgram.xOpen = sqliteVfsOpen;
        sqlite3_vfs_register(&sqliteVfsProgram, 1);
    });
}
