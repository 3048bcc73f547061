#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

class Recordset;
class qevClsErrorMsgs;

// The dated texts kept on a stock number: the comments of an account and its
// alerts live in two tables of the same shape, so one store serves both.
class StockRemarkStore {
public:
    enum class Kind { Comment, Alert };

    struct Row {
        qint32 id = -1;
        qint32 stocknum = -1;
        QDateTime date;
        QString text;
    };

    explicit StockRemarkStore(Kind kind) : m_kind(kind) {}

    // The value a note's date is stored as: the day alone at midnight, as
    // notes were always dated, else the day and its time.
    static QVariant storedDate(const QDateTime& date);

    // Inserts a new row (id = highest + 1) and returns its id; -1 with the
    // database's message when it could not be stored.
    qint32 add(qint32 stockNumber, const QDateTime& date, const QString& text,
               qevClsErrorMsgs& errmsgs) const;
    // Rewrites the stored row of the id on the stock number, or deletes it
    // when the text is empty; false with the message when the row is gone
    // or could not be written.
    bool update(qint32 id, qint32 stockNumber, const QDateTime& date, const QString& text,
                qevClsErrorMsgs& errmsgs) const;
    // The rows of the stock number, newest first (by date, then id).
    QList<Row> rowsOf(qint32 stockNumber) const;

private:
    // Writes the current row under its Locked_By lock, or deletes it for an
    // empty text; false with the locker's message when another owner holds it.
    bool writeRow(Recordset& row, qint32 stockNumber, const QDateTime& date, const QString& text,
                  qevClsErrorMsgs& errmsgs) const;
    QString table() const;
    QString textColumn() const;

    Kind m_kind;
};
