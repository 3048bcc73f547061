#pragma once

#include <QDate>
#include <QString>

class ComboSink;
class QDomElement;
class qevClsErrorMsgs;

// One title progress entry of a stock number. Entries are only appended:
// the stock number's entry with the highest id is its current title state.
class qevClsTitle {
public:
    qevClsTitle();

    qint64 transactionID() const { return m_transactionID; }
    void setTransactionID(qint64 id) { m_transactionID = id; }
    qint64 Title_ID() const { return m_titleId; }
    void setTitle_ID(qint64 id) { m_titleId = id; }
    bool clientInfoOnly() const { return m_clientInfoOnly; }
    void setClientInfoOnly(bool value) { m_clientInfoOnly = value; }
    const QString& Transaction() const { return m_transaction; }
    void setTransaction(const QString& text) { m_transaction = text; }
    const QDate& DateEntered() const { return m_dateEntered; }
    void setDateEntered(const QDate& date) { m_dateEntered = date; }
    const QString& Remarks() const { return m_remarks; }
    void setRemarks(const QString& text) { m_remarks = text; }
    const QDate& TitleCompleteDate() const { return m_completeDate; }
    void setTitleCompleteDate(const QDate& date) { m_completeDate = date; }
    const QString& TitleType() const { return m_titleType; }
    void setTitleType(const QString& text) { m_titleType = text; }

    QDomElement ExportElement(const QString& elementName) const;
    void ImportElement(const QDomElement& element);
    QString ToString() const;
    void FromString(const QString& text);
    // Loads the stock number's current entry; no entry leaves this one as it is.
    void fromStock(qint64 stockNumber);
    bool verifyClass(qevClsErrorMsgs& errors) const;
    // Deletes the stock number's whole history (nothing in client-side mode).
    bool removeFromDB(qint64 stockNumber, qevClsErrorMsgs& errors) const;
    // Appends this entry as the stock number's newest.
    bool addToDB(qint64 stockNumber, qevClsErrorMsgs& errors) const;
    static void fillTitleCombo(ComboSink& combo);
    static void fillTransactionCombo(ComboSink& combo);
    void copy(const qevClsTitle& other);

    // Look-ups of the reference lists and of a stock number's title history.
    // Each reads the database itself and gives its default when no row is
    // found. Texts are matched as patterns in the program's wildcards.
    static qint64 transactionIdOf(const QString& transaction);
    static qint16 titleIdOf(const QString& description);
    static QString titleDescriptionOf(qint64 titleId);
    // Of the current entry (the highest id) among those whose type (or,
    // for transactionOf, whose transaction) exists.
    static QString remarksOf(qint64 stockNumber);
    static QString titleTypeOf(qint64 stockNumber);
    static QString transactionOf(qint64 stockNumber);
    // Of the last entry.
    static QString titleTypeRowOf(qint64 stockNumber);
    static QDate completeDateOf(qint64 stockNumber);
    static QDate dateEnteredOf(qint64 stockNumber);
    // When the first entry with "All Paperwork For Title Present" was made.
    static QDate titleInDate(qint64 stockNumber);

private:
    qint64 m_transactionID = -1;
    qint64 m_titleId = -1;
    bool m_clientInfoOnly = false;
    QString m_transaction;
    QDate m_dateEntered;
    QString m_remarks;
    QDate m_completeDate;
    QString m_titleType;
};
