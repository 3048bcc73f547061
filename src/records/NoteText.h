#pragma once

#include <QDateTime>
#include <QString>

// The text form of comments and alerts: each note is its text, character
// 128, its id, character 128 and its date (with the time of day when it has
// one), with every blank written as
// character 254; notes are joined by character 129. A text that itself holds
// one of these characters (or the escape character 255) has it written as
// character 255 and a digit, so every text comes back as it was; texts
// without them are written as they always were.
class NoteText {
public:
    static QString encode(const QString& text);
    static QString decode(const QString& text);

    static QString noteForm(const QString& text, qint32 id, const QDateTime& date);
    // Reads a note's form; raises RaisedError TypeMismatch for a text that is
    // not one.
    static void readNote(const QString& form, QString& text, qint32& id, QDateTime& date);

    static QChar fieldSeparator();
    static QChar itemSeparator();
    // The 0-based index of a 1-based position in a list of count notes;
    // raises "Subscript out of range" when there is no such position.
    static qsizetype checkedIndex(qint32 position, qint32 count);
};
