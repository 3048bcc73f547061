#pragma once

#include <QList>
#include <QString>

// The texts drawn for the merge fields of one letter, one entry per field of
// its template at the same index.
struct LetterFieldValue {
    QString value;
    QString code;
};

using LetterFieldValues = QList<LetterFieldValue>;
