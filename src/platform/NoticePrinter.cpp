#include "platform/NoticePrinter.h"

#include <QTextStream>

namespace {
NoticePrinterPort* installedPort = nullptr;
}

void NoticePrinter::print(const QStringList& lines)
{
    if (installedPort) {
        installedPort->printNotice(lines);
        return;
    }
    QTextStream err(stderr);
    for (const QString& line : lines)
        err << line << Qt::endl;
}

void NoticePrinter::setPort(NoticePrinterPort* port)
{
    installedPort = port;
}
