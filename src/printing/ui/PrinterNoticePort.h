#pragma once

#include "platform/NoticePrinter.h"

// Prints core's short notices (a lock that could not be released, a renamed
// customer, ...) on the system's default printer, each line at its place and
// font size, then the job ends. A printer that is not usable prints nothing; a
// notice never reports a failure.
class PrinterNoticePort final : public NoticePrinterPort {
public:
    void printNotice(const QList<NoticeLine>& lines) override;
};
