#include "platform/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool SettingsFile::keepPrivate(const QString& fileName)
{
    constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (!QFileInfo::exists(fileName)) {
        // Created with its final permissions, so it is never readable by
        // others, not even for a moment.
        if (!QDir().mkpath(QFileInfo(fileName).absolutePath()))
            return false;
        QFile file(fileName);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, ownerOnly) &&
            !QFileInfo::exists(fileName))
            return false;
    }
    return QFile::setPermissions(fileName, ownerOnly);
}
