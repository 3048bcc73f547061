#include "deal/ReceiptFolder.h"

#include "platform/DataFolder.h"

#include <QDir>
#include <QFile>

QString ReceiptFolder::path()
{
    return DataFolder::current().receiptsFolder();
}

QString ReceiptFolder::file(const QString& name)
{
    return QDir(path()).filePath(name);
}

bool ReceiptFolder::ensure(QString& reason)
{
    const QString directory = path();
    if (!QDir().mkpath(directory)) {
        reason = QStringLiteral("Path/File access error: ") + directory;
        return false;
    }
    QFile::setPermissions(directory,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return true;
}
