#include "deal/ReceiptFolder.h"

#include "platform/DataFolder.h"
#include "platform/ProgramFolders.h"

#include <QDir>

QString ReceiptFolder::path()
{
    return ProgramFolders::receipts();
}

QString ReceiptFolder::file(const QString& name)
{
    return QDir(path()).filePath(name);
}

bool ReceiptFolder::ensure(QString& reason)
{
    if (!DataFolder::current().ensureReceiptsFolder(nullptr)) {
        reason = QStringLiteral("Path/File access error: ") + path();
        return false;
    }
    return true;
}
