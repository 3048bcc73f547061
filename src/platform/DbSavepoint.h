#pragma once

#include <QString>
#include <memory>

class DbConnection;

// A step of a running unit of work whose failure must not end the unit: the
// step runs after the mark, and when it fails the work is taken back to the
// mark and the unit goes on. Outside a transaction there is nothing to mark
// and the step's own statements stand or fail alone.
class DbSavepoint {
public:
    explicit DbSavepoint(std::shared_ptr<DbConnection> connection);
    // Takes the work back to the mark unless kept.
    ~DbSavepoint();
    DbSavepoint(const DbSavepoint&) = delete;
    DbSavepoint& operator=(const DbSavepoint&) = delete;

    // The step succeeded: what it wrote stays part of the unit of work.
    void keep();
    // The step failed: what it wrote since the mark is undone.
    void takeBack();

private:
    std::shared_ptr<DbConnection> m_connection;
    QString m_name;
};
