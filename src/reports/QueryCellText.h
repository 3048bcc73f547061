#pragma once

#include <QString>
#include <QStringList>

class QVariant;
class Recordset;

// How the queries turn stored values into the text of their answer cells.
namespace QueryCellText {

// The short date of a date column; empty when it has none.
QString date(const Recordset& row, const QString& column);
// Any value: empty for none, dates (typed, or the ISO text one engine
// returns) as short dates, Booleans as True/False, numbers as written.
QString value(const QVariant& value);
// The chosen descriptions of a list where each is followed by "*": the
// pieces before the last "*"; a list without "*" chooses nothing.
QStringList chosen(const QString& list);

} // namespace QueryCellText
