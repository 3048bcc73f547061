#pragma once

#include <QtGlobal>

class QDateTime;
class QString;

// The file a printout sent to a file is proposed under: named after the
// document (its kind and car) and the time it is printed, so that one
// printout does not take the place of another; "print.pdf" for a document
// without a name. A name already taken in the folder gets a number.
namespace PrintFileName {

// "Receipt A12" from the caption "Print Preview - Receipt" and stock A12.
QString documentName(const QString& caption, const QString& stock);
// The file's name (without the folder) for the document in the folder.
QString propose(const QString& folder, const QString& documentName, const QDateTime& now);

} // namespace PrintFileName
