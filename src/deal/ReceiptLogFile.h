#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The receipt log of a stock number ("<n>.txt" in the receipt folder): the
// lines of its last note receipt printed straight to the printer, in the
// ANSI code page (Windows-1252), each ended by CR LF. It is replaced whole
// or not at all and is readable by the owner alone.
class ReceiptLogFile {
public:
    static QString path(qint32 stocknum);
    // False with the reason when the log could not be replaced.
    static bool write(qint32 stocknum, const QStringList& lines, QString& reason);
    // Removes the log; false when one is still there after.
    static bool remove(qint32 stocknum);
    // Nothing when there is no log or it cannot be read.
    static std::optional<QStringList> read(qint32 stocknum);
};
