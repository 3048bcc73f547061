#pragma once

#include <QString>
#include <initializer_list>
#include <utility>

namespace QbCompareText {

// True when every pair holds the same text, letter case aside.
inline bool allSame(std::initializer_list<std::pair<QString, QString>> pairs)
{
    for (const auto& [a, b] : pairs)
        if (a.compare(b, Qt::CaseInsensitive) != 0)
            return false;
    return true;
}

} // namespace QbCompareText
