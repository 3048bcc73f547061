#pragma once

#include <QString>

// How the link writes the program's names and numbers for the package.
namespace QbText {

// Which end of a long name survives the cut; Whole applies no cut (the
// name a name already in use is looked up by).
enum class Kept { Beginning, End, Whole };

// The package's unique name of a person or other name: the last name, a
// blank and the first name (leading blanks dropped), a blank and the
// company name when there is one, cut to 40 - n characters (n the digits
// of the record id), then a blank and the record id. A modify keeps the
// beginning of a long name, an add its end.
QString qbName(const QString& lastName, const QString& firstName, const QString& companyName,
               qint32 id, Kept kept = Kept::Beginning);
// First name, last name and company name, leading blanks dropped, uncut.
QString addresseeLine(const QString& firstName, const QString& lastName,
                      const QString& companyName);
// The package's edit sequence as the program's number; ok false for text
// that is no 32-bit number.
qint32 editSequence(const QString& text, bool* ok);
// The decimal text the package is sent.
QString editSequenceText(qint32 value);

} // namespace QbText
