#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

class QTextStream;
class fuvClsPrintSurface;
class qevClsErrorMsgs;

// The shared routines of the main module that print, write amounts in words,
// copy pictures, compute month ends and wrap texts. The database routines of
// the module live in db/Module1.h and the window ones in Module1Windows.h.
namespace Module1 {

// The amount in words of checks and receipts, such as "One thousand, two
// hundred thirty-four dollars and 56/100" (fraction form) or "... and 56
// cents". Empty for amounts not greater than zero. Amounts from one billion
// dollars on are refused with the numbered overflow error (6) the program's
// error handling shows: no check carries them.
QString amountInWords(double amount, bool fractionForm);
QString tensInWords(int tens, int ones);
QString digitInWords(int digit);

// Prints the value at x inches across and y sixths of an inch down from the
// printable area's corner, in the given size of the surface's current font
// (the font name is accepted and not applied). A number is printed with two
// decimals unless asIs; a file, when given, also gets the value as a line.
void printAt(fuvClsPrintSurface& printer, const QVariant& value, int fontSize, double x, double y,
             const QString& fontName, QTextStream* file, bool toPrinter, bool asIs);
// A horizontal line at y sixths of an inch from x1 to x2 inches.
void printLine(fuvClsPrintSurface& printer, double x1, double y, double x2,
               const QVariant& unused = QVariant());

// True when at least one normal file matches the path (wildcards allowed).
bool fileExists(const QString& path);
// Copies a file over the target; false when the copy failed.
bool copyFile(const QString& source, const QString& target);
// Keeps a numbered copy (name0.bmp, name1.bmp, ...) of a picture file before
// it is replaced. Raises RaisedError: InvalidArgument for a path too short to
// have an extension, PathFileAccess when the copy fails.
void copyToNumberedBmp(const QString& path);

QDate firstOfNextMonth(const QDate& date);
QDate endOfMonth(const QDate& date);
qint16 yearOf(const QDate& date);

// Wraps every line of the text at the width (in characters); each wrapped
// line ends with a blank before its CR LF. When an error list is given it
// receives the result's lines, one message each.
QString wrapText(const QString& text, qint32 width, qevClsErrorMsgs* errors = nullptr);

// Whether the text matches the pattern as the list search compares them:
// case ignored; "*" any run, "?" any one character, "#" any digit, and a
// bracketed list ("[a-c]", "[!x]") one character of (or not of) the list.
bool matchesPattern(const QString& text, const QString& pattern);

} // namespace Module1
