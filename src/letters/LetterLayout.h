#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

// One printed page of a letter as its template describes it. Texts and
// merge fields are placed in inches (x) and lines of 1/6 inch (y), lines and
// boxes in twips; all measured from the top left corner of the drawing area.
struct LetterText {
    QString text;
    float x = 0;
    float y = 0;
};

struct LetterLine {
    qint16 isBox = 0; // 0: a line; any other value: the box with these corners
    float x1 = 0;
    float y1 = 0;
    float x2 = 0;
    float y2 = 0;
};

struct LetterField {
    float x = 0;
    float y = 0;
    QString code; // the merge code, such as "<First Name>"
};

struct LetterOptionList {
    QString title;
    QStringList choices;

    qint16 choiceCount() const { return qint16(choices.size()); }
};

struct LetterLayout {
    // False for a template whose reading failed: callers treat it as a
    // template that is not there.
    bool valid = true;
    // Option lists the file held (0 to 2); the writer always writes two.
    qint32 optionListCount = 0;
    QList<LetterLine> lines;
    QList<LetterText> staticTexts;
    QList<LetterField> fields;
    std::array<LetterOptionList, 2> optionLists;

    // The counts as the file holds them; a template whose reading failed
    // counts -1 static texts, which is how callers know it is not there.
    qint32 staticTextCount() const { return valid ? qint32(staticTexts.size()) : -1; }
    qint32 lineCount() const { return qint32(lines.size()); }
    qint16 fieldCount() const { return qint16(fields.size()); }

    void clear() { *this = LetterLayout(); }
};
