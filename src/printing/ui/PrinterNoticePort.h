#pragma once

#include "platform/NoticePrinter.h"

// Prints core's short notices (a lock that could not be released, ...) on
// the program's printer: each line at one inch from the left and n sixths of
// an inch from the top, font size 12, then the job ends. A printer that is
// not usable prints nothing; a notice never reports a failure.
class PrinterNoticePort final : public NoticePrinterPort {
public:
    void printNotice(const QStringList& lines) override;
};
