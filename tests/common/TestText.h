#pragma once

#include <QString>

// Expected texts with accents are written as u"..." literals; this turns one
// into a QString without a cast from ASCII.
inline QString s(const char16_t* text)
{
    return QString::fromUtf16(text);
}
