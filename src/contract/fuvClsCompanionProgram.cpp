#include "contract/fuvClsCompanionProgram.h"

#include "inventory/CompanionProgram.h"

#include <QFileInfo>
#include <QProcess>
#include <QSettings>

fuvClsCompanionProgram::fuvClsCompanionProgram(QString programPath)
    : m_programPath(std::move(programPath))
{}

// One companion program serves the inventory and the sales: one setting.
QString fuvClsCompanionProgram::configuredPath()
{
    return CompanionProgram::configuredPath();
}

void fuvClsCompanionProgram::setConfiguredPath(const QString& path)
{
    QSettings().setValue(CompanionProgram::settingKey(), path);
}

QStringList fuvClsCompanionProgram::arguments(qint32 stockNumber)
{
    return {QStringLiteral("blue"), QString::number(stockNumber)};
}

bool fuvClsCompanionProgram::start(qint32 stockNumber, QString* reason) const
{
    if (m_programPath.isEmpty())
        return true;
    const QFileInfo program(m_programPath);
    if (!program.isAbsolute() || !program.isFile() || !program.isExecutable()) {
        if (reason)
            *reason = QStringLiteral("The companion program '%1' cannot be started: it is not an "
                                     "executable file given by its full path.")
                          .arg(m_programPath);
        return false;
    }
    if (!QProcess::startDetached(program.absoluteFilePath(), arguments(stockNumber))) {
        if (reason)
            *reason = QStringLiteral("The companion program '%1' could not be started.")
                          .arg(m_programPath);
        return false;
    }
    return true;
}
