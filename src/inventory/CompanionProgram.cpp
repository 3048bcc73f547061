#include "inventory/CompanionProgram.h"

#include <QDir>
#include <QProcess>
#include <QSettings>

QString CompanionProgram::settingKey()
{
    return QStringLiteral("CompanionProgram/Path");
}

QString CompanionProgram::configuredPath()
{
    return QSettings().value(settingKey()).toString();
}

CompanionProgram::Launcher CompanionProgram::detachedLauncher()
{
    return [](const QString& program, const QStringList& arguments, QString& reason) {
        QProcess process;
        process.setProgram(program);
        process.setArguments(arguments);
        if (process.startDetached())
            return true;
        reason = process.errorString();
        return false;
    };
}

CompanionProgram::CompanionProgram(QString programPath, Launcher launcher)
    : m_path(std::move(programPath)), m_launcher(std::move(launcher))
{}

QStringList CompanionProgram::arguments(qint64 stockNumber)
{
    return {QStringLiteral("black"), QString::number(stockNumber)};
}

bool CompanionProgram::start(qint64 stockNumber, QString& reason) const
{
    if (m_path.isEmpty())
        return true;
    if (QDir::isRelativePath(m_path)) {
        reason = QStringLiteral("The companion program is not set with a full path: ") + m_path;
        return false;
    }
    QString why;
    if (m_launcher(m_path, arguments(stockNumber), why))
        return true;
    reason = QStringLiteral("The companion program could not be started: ") + m_path +
             (why.isEmpty() ? QString() : QStringLiteral(" (") + why + QStringLiteral(")"));
    return false;
}
