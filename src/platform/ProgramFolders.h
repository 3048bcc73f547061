#pragma once

#include <QString>

// The folders of receipt files, scanned documents and unsubmitted contracts
// that start-up takes from the facade once and every part of the program
// then reads. Until start-up has taken them (a tool, a test), they are the
// current data folder's own, which is what the facade hands out as well.
class ProgramFolders {
public:
    static void take(const QString& receipts, const QString& documents,
                     const QString& unsubmittedContracts);

    static QString receipts();
    static QString documents();
    static QString unsubmittedContracts();
};
