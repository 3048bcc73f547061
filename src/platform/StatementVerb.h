#pragma once

#include <QString>

// What a statement does, by its first word: "SELECT", "INSERT", "PRAGMA"...
// (upper case; whatever comes before its first letter is skipped).
class StatementVerb {
public:
    static QString of(const QString& statement);
};
