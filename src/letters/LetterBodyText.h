#pragma once

#include <QString>
#include <functional>

struct LetterLayout;

// Lays a free body text out as static texts of a letter: paragraphs at each
// carriage-return line-feed pair, lines wrapped at the last blank that keeps
// them within the width, an empty line shown as two blanks, and one empty
// line after the text. Only words that follow a blank are measured, so a
// paragraph's first word never moves; a word wider than the width alone
// stays alone on its line.
class LetterBodyText {
public:
    using Measure = std::function<double(const QString&)>;

    struct Place {
        float startLine = 0;
        float left = 0;
        double width = 0;
        // The editor emits a word too wide on its own at once, so a
        // paragraph ending in one gets an empty line after it; the print
        // window keeps it as the current line, which the paragraph's end
        // then emits.
        bool overlongWordEmittedAtOnce = true;
        // The editor's word after a blank runs to the next blank and may be
        // empty (two blanks in a row); the print window's word holds at
        // least one character, so the second blank is a word of its own.
        bool wordMayBeEmpty = true;
    };

    // A template whose reading failed is emptied first, so the body text
    // starts a template of its own.
    static void layOut(LetterLayout& layout, const QString& text, const Place& place,
                       const Measure& measure);
};
