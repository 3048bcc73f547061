#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class DirectFormPrinter;

// One page of a receipt printed straight to the printer, kept as the steps
// that print it: texts at their places, font faces, pens and rules, and the
// marker lines that only the receipt log holds. Printing the page again
// gives the same sheet; the log holds its texts and markers in order.
class DirectReceiptPage {
public:
    struct Step {
        enum class Kind { Text, Marker, Face, Pen, Rule };
        Kind kind = Kind::Text;
        QString text;
        double x = 0;
        double y = 0;
        double x2 = 0;
        int size = 12;
        bool operator==(const Step&) const = default;
    };

    // A text with its top-left corner at x inches, y sixths of an inch.
    void text(const QString& value, double x, double y, int size = 12);
    // A line of the log that is never printed.
    void marker(const QString& value);
    void face(const QString& family);
    void pen(double dots);
    // A horizontal rule at y from x1 to x2.
    void rule(double x1, double y, double x2);

    const QList<Step>& steps() const { return m_steps; }
    // The log: every text and marker, one a line, in order.
    QStringList logLines() const;
    void print(DirectFormPrinter& printer) const;

private:
    QList<Step> m_steps;
};
