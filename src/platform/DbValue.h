#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

// Reads stored values the same way whichever engine returned them: SQLite
// hands back dates as ISO text and yes/no as numbers, PostgreSQL as typed
// values. Null reads as the type's empty value.
class DbValue {
public:
    static bool isNull(const QVariant& value);
    static QString toText(const QVariant& value);
    static int toInt(const QVariant& value);
    static qint64 toLong(const QVariant& value);
    static double toDouble(const QVariant& value);
    static bool toBool(const QVariant& value);
    static QDate toDate(const QVariant& value);
    static QDateTime toDateTime(const QVariant& value);
};
