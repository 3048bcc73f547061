#pragma once

#include "platform/NoticePrinter.h"

#include <QList>
#include <QStringList>

// Keeps the printed notices instead of printing them, for its lifetime.
class CapturedNotices final : public NoticePrinterPort {
public:
    CapturedNotices() { NoticePrinter::setPort(this); }
    ~CapturedNotices() override { NoticePrinter::setPort(nullptr); }
    CapturedNotices(const CapturedNotices&) = delete;
    CapturedNotices& operator=(const CapturedNotices&) = delete;

    void printNotice(const QList<NoticeLine>& lines) override
    {
        QStringList texts;
        for (const NoticeLine& line : lines)
            texts.append(line.text);
        printed.append(texts);
        placed.append(lines);
    }

    QList<QStringList> printed;      // the texts of each notice
    QList<QList<NoticeLine>> placed; // with their places and sizes
};
