#include "contract/fuvClsCompanionProgram.h"

#include <QFileInfo>
#include <QProcess>
#include <QSettings>

namespace fuvClsCompanionProgramKeys {
const QString kPath = QStringLiteral("ContractWizard/CompanionProgram");
} // namespace fuvClsCompanionProgramKeys

fuvClsCompanionProgram::fuvClsCompanionProgram(QString programPath)
    : m_programPath(std::move(programPath))
{}

QString fuvClsCompanionProgram::configuredPath()
{
    return QSettings().value(fuvClsCompanionProgramKeys::kPath).toString();
}

void fuvClsCompanionProgram::setConfiguredPath(const QString& path)
{
    QSettings().setValue(fuvClsCompanionProgramKeys::kPath, path);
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
