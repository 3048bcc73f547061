#pragma once

#include <QByteArray>
#include <QHash>

// The statements one server session keeps prepared under names of their
// own. A statement is read and planned by the server on every run unless it
// is prepared; preparing every statement would fill the session with
// one-off texts, so a statement is prepared the second time the session
// runs it and then run by its name (a deal's view takes milliseconds to
// plan, a short statement a tenth of one to read).
class PostgresStatementCache {
public:
    // Statements a session remembers at most, prepared or seen once; with
    // that many prepared, further ones run unnamed.
    static constexpr int Limit = 200;

    struct Use {
        QByteArray name;          // empty: run it unnamed this time
        bool mustPrepare = false; // prepare it under the name first
    };
    // How to run the statement with this key (its text and value types).
    Use use(const QByteArray& key);
    // The server accepted the statement's preparation.
    void prepared(const QByteArray& key);
    // The server no longer knows the statement as it was prepared (its
    // tables changed shape); it is prepared again when next seen twice.
    void forget(const QByteArray& key);
    // The server's session dropped every prepared statement.
    void clear();
    bool isEmpty() const { return m_entries.isEmpty(); }

private:
    struct Entry {
        QByteArray name;
        bool ready = false;
    };
    QHash<QByteArray, Entry> m_entries;
    int m_serial = 0;
};
