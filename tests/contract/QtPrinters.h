#pragma once

#include <QDate>
#include <QString>
#include <ostream>

// Readable failure messages for the Qt values the contract tests compare.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QDate& date, std::ostream* out)
{
    *out << date.toString(Qt::ISODate).toStdString();
}

inline std::ostream& operator<<(std::ostream& out, const QDate& date)
{
    return out << date.toString(Qt::ISODate).toStdString();
}
