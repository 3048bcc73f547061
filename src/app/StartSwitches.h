#pragma once

#include <QString>
#include <QStringList>

// The command-line switches that take a value ("--data-dir DIR",
// "--database URL", also written "--data-dir=DIR"): one given without its
// value is an error, never silently the default.
class StartSwitches {
public:
    // False, with the reason, when a switch lacks its value.
    static bool check(const QStringList& arguments, QString* reason);
};
