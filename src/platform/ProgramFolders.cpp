#include "platform/ProgramFolders.h"

#include "platform/DataFolder.h"

namespace {

struct TakenFolders {
    QString receipts;
    QString documents;
    QString unsubmittedContracts;
};

TakenFolders& taken()
{
    static TakenFolders folders;
    return folders;
}

} // namespace

void ProgramFolders::take(const QString& receipts, const QString& documents,
                          const QString& unsubmittedContracts)
{
    taken() = {receipts, documents, unsubmittedContracts};
}

QString ProgramFolders::receipts()
{
    const QString& folder = taken().receipts;
    return folder.isEmpty() ? DataFolder::current().receiptsFolder() : folder;
}

QString ProgramFolders::documents()
{
    const QString& folder = taken().documents;
    return folder.isEmpty() ? DataFolder::current().documentsFolder() : folder;
}

QString ProgramFolders::unsubmittedContracts()
{
    const QString& folder = taken().unsubmittedContracts;
    return folder.isEmpty() ? DataFolder::current().contractsFolder() : folder;
}
