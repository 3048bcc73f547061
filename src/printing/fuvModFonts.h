#pragma once

#include <QFont>
#include <QString>

// Fonts and text measurement of the drawing kit. Fonts are given in points;
// every length is in twips of the font at its real size, measured on one
// fixed-resolution surface, so that pagination and line breaks are the same
// on screen, on paper and in a PDF, whatever the screen.
namespace fuvModFonts {

// The forms ask for Times New Roman, Arial and Courier New, which a Linux
// machine rarely has; left to the system, whatever is installed stands in
// with other widths and a form no longer fits its boxes. These are asked for
// the metric-compatible Liberation families instead (Liberation Serif, Sans
// and Mono, installed with the program). Called once at start-up.
void installSubstitutes();

// Times New Roman 12, no style: the kit's default font.
QFont defaultFont();
QFont newFont(const QString& name, double size, bool bold = false, bool italic = false,
              bool underline = false, bool strikeout = false);

// The same font sized in page units (one unit = one twip), for a painter
// whose coordinates are twips.
QFont twipsFont(const QFont& font);

// Width of the widest line; height is one line height per line (lines are
// separated by CR LF, or LF alone).
double textWidth(const QFont& font, const QString& text);
double textHeight(const QFont& font, const QString& text);
double lineHeight(const QFont& font);
double ascent(const QFont& font);
double descent(const QFont& font);
double internalLeading(const QFont& font);
double externalLeading(const QFont& font);

} // namespace fuvModFonts
