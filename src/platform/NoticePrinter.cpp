#include "platform/NoticePrinter.h"

#include <QTextStream>

namespace {
NoticePrinterPort* installedNoticePort = nullptr;
}

void NoticePrinter::print(const QStringList& lines)
{
    QList<NoticeLine> placed;
    placed.reserve(lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i)
        placed.append({lines.at(i), 12, 1.0, double(i + 1)});
    print(placed);
}

void NoticePrinter::print(const QList<NoticeLine>& lines)
{
    if (installedNoticePort) {
        installedNoticePort->printNotice(lines);
        return;
    }
    QTextStream err(stderr);
    for (const NoticeLine& line : lines)
        err << line.text << Qt::endl;
}

void NoticePrinter::setPort(NoticePrinterPort* port)
{
    installedNoticePort = port;
}
