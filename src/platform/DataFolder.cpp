#include "platform/DataFolder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {
QString currentPath;

QString withSeparator(const QString& path)
{
    QString clean = QDir::cleanPath(QDir(path).absolutePath());
    if (!clean.endsWith(QLatin1Char('/')))
        clean += QLatin1Char('/');
    return clean;
}
} // namespace

QString DataFolder::choose(const QStringList& arguments)
{
    const qsizetype flag = arguments.indexOf(QStringLiteral("--data-dir"));
    if (flag >= 0 && flag + 1 < arguments.size())
        return arguments.at(flag + 1);
    for (const QString& argument : arguments) {
        if (argument.startsWith(QStringLiteral("--data-dir=")))
            return argument.mid(11);
    }
    const QString fromEnvironment = qEnvironmentVariable("DXM_HOME");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    const QString home = QDir::homePath();
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (dataHome.isEmpty())
        dataHome = home + QStringLiteral("/.local/share");
    return dataHome + QStringLiteral("/Trevalin/DXM");
}

DataFolder::DataFolder(const QString& path) : m_path(withSeparator(path)) {}

bool DataFolder::ensureExists(QString* reason) const
{
    const QStringList folders{m_path, lettersFolder(), documentsFolder(), contractsFolder()};
    for (const QString& folder : folders) {
        if (!QDir().mkpath(folder)) {
            if (reason)
                *reason = QStringLiteral("The folder '%1' cannot be created.").arg(folder);
            return false;
        }
    }
    return ensureReceiptsFolder(reason);
}

bool DataFolder::ensureReceiptsFolder(QString* reason) const
{
    const QString folder = receiptsFolder();
    if (!QDir().mkpath(folder)) {
        if (reason)
            *reason = QStringLiteral("The folder '%1' cannot be created.").arg(folder);
        return false;
    }
    // Receipts name the customer and the money paid; a folder an older
    // start made open to others is closed again.
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return true;
}

bool DataFolder::ensureRootExists(QString* reason) const
{
    if (QDir().mkpath(m_path))
        return true;
    if (reason)
        *reason = QStringLiteral("The folder '%1' cannot be created.").arg(m_path);
    return false;
}

QString DataFolder::path() const
{
    return m_path;
}

QString DataFolder::databaseFile() const
{
    return m_path + databaseFileName();
}

QString DataFolder::lettersFolder() const
{
    return m_path + QStringLiteral("Letters/");
}

QString DataFolder::documentsFolder() const
{
    return m_path + QStringLiteral("DOC/");
}

QString DataFolder::receiptsFolder() const
{
    return m_path + QStringLiteral("REC/");
}

QString DataFolder::contractsFolder() const
{
    return m_path + QStringLiteral("Contracts/");
}

void DataFolder::setCurrent(const QString& path)
{
    currentPath = path;
}

DataFolder DataFolder::current()
{
    return DataFolder(currentPath.isEmpty() ? QDir::currentPath() : currentPath);
}
