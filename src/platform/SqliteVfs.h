#pragma once

// The file layer every SQLite connection of the program opens files through:
// the system's own, except that a write-ahead log that already exists is
// opened as an existing file. The system's layer syncs the folder at a
// log's first sync after every open it makes as a possible creation, which
// with a connection per operation would be a second disk sync per save; the
// folder entry of a log that already exists needs no sync.
class SqliteVfs {
public:
    // Makes it the default for every connection opened afterwards; safe to
    // call more than once and from several threads.
    static void install();
};
