#pragma once

#include "letters/LetterFieldValues.h"

#include <QList>

class LetterSurface;
class QFont;
struct LetterLayout;

// Draws one letter template with the texts of its merge fields: the static
// texts, then the fields, then the lines and boxes, each shifted down by
// yOffset twips. A field stored left of a quarter inch is centred on the
// page; a field that would start inside an earlier one on its line starts
// one blank after it.
class LetterPainter {
public:
    static void printLetter(LetterSurface& surface, const QFont& font, const LetterLayout& layout,
                            const LetterFieldValues& values, float yOffset);
    // Where each field is drawn across, in inches, by the rule above.
    static QList<float> drawnFieldX(const LetterSurface& surface, const QFont& font,
                                    const LetterLayout& layout, const LetterFieldValues& values);
    // The value drawn for field i: empty when the values hold no entry.
    static QString valueAt(const LetterFieldValues& values, qsizetype i);
};
