#pragma once

#include <QString>

// How the comparison entries compare texts: parties without regard to letter
// case (the same rule for the equal flags and for the sort order), accounts
// exactly. Values are compared as stored, blanks and punctuation counting.
class CompareText {
public:
    static bool sameIgnoringCase(const QString& a, const QString& b)
    {
        return a.compare(b, Qt::CaseInsensitive) == 0;
    }
    // -1, 0 or 1, letter case aside.
    static qint16 order(const QString& a, const QString& b)
    {
        const int result = a.compare(b, Qt::CaseInsensitive);
        return result < 0 ? qint16(-1) : (result > 0 ? qint16(1) : qint16(0));
    }
};
