#include "support/TestWriterProcess.h"

#include <QCoreApplication>

QStringList TestWriterProcess::databaseArguments(const DatabaseConfig& config)
{
    if (config.engine == SqlEngine::Sqlite)
        return {QStringLiteral("engine=sqlite"), QStringLiteral("file=") + config.sqliteFile};
    return {QStringLiteral("engine=postgres"), QStringLiteral("host=") + config.host,
            QStringLiteral("port=%1").arg(config.port),
            QStringLiteral("database=") + config.databaseName,
            QStringLiteral("user=") + config.userName};
}

std::unique_ptr<QProcess> TestWriterProcess::start(const QString& role,
                                                   const QStringList& arguments)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->start(QCoreApplication::applicationDirPath() + QStringLiteral("/dxm_test_writer"),
                   QStringList{role} + arguments);
    return process;
}
