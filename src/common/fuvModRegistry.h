#pragma once

#include <QtGlobal>

class QString;

// One binary value in and out of the registry (the settings store of the
// platform layer). Key paths and value names end at their first character of
// code 0, when writing and reading alike.
namespace fuvModRegistry {

enum class RootKey { ClassesRoot, CurrentUser, LocalMachine, Users, CurrentConfig };

constexpr qint32 kKeyNotFound = 1001;
constexpr qint32 kEntryNotFound = 1002;

// The keys of the two packed settings texts (under ClassesRoot).
QString programPreferencesKey(); // ".prfs"
QString contractSettingsKey();   // ".esf"

// Creates the key when needed and writes the data text's ANSI bytes as a
// binary value; false when the store could not be written.
bool writeValue(RootKey root, const QString& keyPath, const QString& valueName,
                const QString& data);
// The value's bytes as text, one character per byte. Raises RaisedError 1001
// "Registry Key not found." or 1002 "Registry entry not found." (an empty
// value counts as missing).
QString readValue(RootKey root, const QString& keyPath, const QString& valueName);

} // namespace fuvModRegistry
