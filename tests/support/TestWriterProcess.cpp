#include "support/TestWriterProcess.h"

#include <QCoreApplication>

std::unique_ptr<QProcess> TestWriterProcess::start(const QString& role,
                                                   const QStringList& arguments)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->start(QCoreApplication::applicationDirPath() + QStringLiteral("/dxm_test_writer"),
                   QStringList{role} + arguments);
    return process;
}
