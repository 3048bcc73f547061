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

    void clear() { *this = LetterLayout(); }
};
