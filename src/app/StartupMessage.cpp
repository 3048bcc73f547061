#include "app/StartupMessage.h"

#include "platform/DbException.h"

#include <QStringList>

namespace {

bool startupDiskIsFull(const QString& text)
{
    return text.contains(QStringLiteral("disk is full"), Qt::CaseInsensitive) ||
           text.contains(QStringLiteral("No space left"), Qt::CaseInsensitive);
}

QString startupFileAdvice(const QString& file, const DbException& failure)
{
    if (startupDiskIsFull(failure.description()))
        return QStringLiteral("The disk that holds the database '%1' is full. "
                              "Free some space on it and start the program again.")
            .arg(file);
    switch (failure.number()) {
    case DbException::UnrecognizedFormat:
        return QStringLiteral("The file '%1' is not a database of this program, or it is "
                              "damaged. Restore the database from a backup, or start the "
                              "program with --data-dir to use another folder.")
            .arg(file);
    case DbException::CorruptDatabase:
        return QStringLiteral("The database '%1' is damaged. Restore it from a backup.").arg(file);
    case DbException::NoPermission:
        return QStringLiteral("The database '%1' cannot be written: this user may not write "
                              "the file or its folder. Ask the administrator for write access, "
                              "or start the program with --data-dir to use another folder.")
            .arg(file);
    default:
        return QStringLiteral("The database '%1' cannot be opened.").arg(file);
    }
}

QString startupServerAdvice(const DatabaseConfig& config, const DbException& failure)
{
    const QString server = config.displayName();
    switch (failure.number()) {
    case DbException::CannotConnect:
        return QStringLiteral("The database server of '%1' cannot be reached. Check that the "
                              "server is running and that the address given with --database "
                              "or in the setting Database/Url is right.")
            .arg(server);
    case DbException::InvalidPassword:
        return QStringLiteral("The database server of '%1' refused the sign-in. Check the user "
                              "name in the address and the password in the setting "
                              "Database/Password or in ~/.pgpass.")
            .arg(server);
    case DbException::FileNotFound:
        return QStringLiteral("The database server has no database '%1'. Ask the administrator "
                              "to create it, or correct the address.")
            .arg(server);
    case DbException::NoPermission:
        return QStringLiteral("The user of '%1' may not use this database. Ask the "
                              "administrator for the rights.")
            .arg(server);
    default:
        return QStringLiteral("The database '%1' cannot be opened.").arg(server);
    }
}

} // namespace

QString StartupMessage::describe(const DatabaseConfig& config, const DbException& failure)
{
    const QString advice = config.engine == SqlEngine::Sqlite
                               ? startupFileAdvice(config.sqliteFile, failure)
                               : startupServerAdvice(config, failure);
    const QString engine = engineText(failure.description());
    if (engine.isEmpty() || advice.contains(engine))
        return advice;
    return advice + QLatin1Char('\n') + engine;
}

QString StartupMessage::engineText(const QString& text)
{
    return text.simplified();
}
