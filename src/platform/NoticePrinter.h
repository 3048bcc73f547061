#pragma once

#include <QStringList>

// Prints a short notice of a few lines on the default printer, each line at
// 1 inch from the left and n sixths of an inch from the top, font size 12.
// The window layer installs a port that reaches the real printer; without
// one the lines go to standard error. Printing never reports a failure.
class NoticePrinterPort {
public:
    virtual ~NoticePrinterPort() = default;
    virtual void printNotice(const QStringList& lines) = 0;
};

class NoticePrinter {
public:
    static void print(const QStringList& lines);
    static void setPort(NoticePrinterPort* port); // not owned; nullptr = default
};
