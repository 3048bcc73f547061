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

    void printNotice(const QStringList& lines) override { printed.append(lines); }

    QList<QStringList> printed;
};
