#pragma once

#include <QString>

// The program's settings file may hold the database password
// ("Database/Password"): only its owner may read or write it.
class SettingsFile {
public:
    // Creates the file when missing and gives it owner-only permissions;
    // false when that is not possible.
    static bool keepPrivate(const QString& fileName);
};
