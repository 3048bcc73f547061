#pragma once

#include <QString>
#include <QVariant>
#include <optional>

class fuvClsPrintSurface;
class qevClsAddress;

// Writes a form straight onto a printer sheet at fixed positions, the way
// the direct-printer forms place everything: x in inches from the left of
// the printable area, y in sixths of an inch from its top. The printer's
// face, bold and italic are set here; sizes per text.
class DirectFormPrinter {
public:
    explicit DirectFormPrinter(fuvClsPrintSurface& printer) : m_printer(printer) {}

    // A value as it stands (numbers unformatted), in points.
    void at(const QVariant& value, double x, double y, int size = 10);
    // A horizontal rule from x1 to x2 at y, and a vertical one at x.
    void line(double x1, double y, double x2);
    void vertical(double x, double y1, double y2);
    // The rules' pen: the heavy one for the frame.
    void setHeavy(bool heavy)
    {
        m_heavy = heavy;
        m_penDots = 0;
    }
    // A pen of so many printer dots (of a 600-dot printer).
    void setPenDots(double dots) { m_penDots = dots; }
    void face(const QString& family, bool bold);
    // Only the face; bold and italic stay as they are.
    void family(const QString& family);
    void bold(bool on);
    void italic(bool on);

    // Two decimals, right-aligned in 12 characters; a longer text raises
    // std::overflow_error (the column has no room for it).
    static QString amount12(double value);
    // Only the last four digits of a social security number leave the
    // office on paper.
    static QString maskedSsn(const QString& ssn);
    // "City, ST 12345".
    static QString cityLine(const qevClsAddress& address);
    // The copies typed into a copies prompt: a number taken to the nearest
    // whole one (a half to the even one); anything else, or a number outside
    // 16 bits, is nothing.
    static std::optional<qint16> copiesOf(const std::optional<QString>& answer);

private:
    double penWidth() const;

    fuvClsPrintSurface& m_printer;
    bool m_heavy = false;
    double m_penDots = 0;
};
