#pragma once

#include <QString>

// How the comparison entries compare texts: parties without regard to letter
// case under the user's locale (the same rule for the equal flags and for
// the sort order), accounts exactly. Values are compared as stored, blanks
// and punctuation counting.
class CompareText {
public:
    static bool sameIgnoringCase(const QString& a, const QString& b);
    // -1, 0 or 1, letter case aside, in the order of the user's locale.
    static qint16 order(const QString& a, const QString& b);
};
