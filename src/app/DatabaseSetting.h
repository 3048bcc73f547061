#pragma once

#include "platform/DatabaseConfig.h"

#include <QString>
#include <QStringList>

class DataFolder;
class QSettings;

// Which database this installation works on. Without a setting it is the
// SQLite file in the data folder. "--database postgresql://user@host:port/db"
// on the command line, or the setting "Database/Url", names a PostgreSQL
// server instead; its password comes from the setting "Database/Password" or
// from PostgreSQL's own password file, never from the command line.
class DatabaseSetting {
public:
    static bool choose(const QStringList& arguments, const DataFolder& folder,
                       const QSettings& settings, DatabaseConfig* config, QString* reason);
};
