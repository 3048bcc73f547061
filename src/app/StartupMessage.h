#pragma once

#include "platform/DatabaseConfig.h"

#include <QString>

class DbException;

// What a start that cannot open its database tells the user: which file or
// server, and what to do about it, with the engine's own text on a second
// line for whoever helps them.
class StartupMessage {
public:
    static QString describe(const DatabaseConfig& config, const DbException& failure);
    // The engine's text on one line: drivers add line breaks and indentation.
    static QString engineText(const QString& text);
};
