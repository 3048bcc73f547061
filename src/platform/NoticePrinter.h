#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One line of a printed notice: its text, font size, and its place in
// inches from the left and sixths of an inch from the top of the page.
struct NoticeLine {
    QString text;
    int fontSize = 12;
    double leftInches = 1.0;
    double topSixths = 1.0;

    bool operator==(const NoticeLine&) const = default;
};

// Prints a short notice on the default printer, straight to the printer
// without a preview. The window layer installs a port that reaches the real
// printer; without one the lines go to standard error. Printing never
// reports a failure.
class NoticePrinterPort {
public:
    virtual ~NoticePrinterPort() = default;
    virtual void printNotice(const QList<NoticeLine>& lines) = 0;
};

class NoticePrinter {
public:
    // Each line at 1 inch from the left and n sixths of an inch from the
    // top (the first line on the first), font size 12.
    static void print(const QStringList& lines);
    static void print(const QList<NoticeLine>& lines);
    static void setPort(NoticePrinterPort* port); // not owned; nullptr = default
};
