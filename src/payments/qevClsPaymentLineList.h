#pragma once

#include <QList>
#include <QString>
#include <memory>

class QDomElement;
class qevClsInvoice;
class qevClsPaymentLine;

// The lines of one payment in insertion order, keyed by the id of the
// invoice they pay: amounts applied to one stored invoice always collapse
// into one line; lines for invoices not yet stored stay apart.
class qevClsPaymentLineList {
public:
    using Line = std::shared_ptr<qevClsPaymentLine>;

    void Clear();
    // Adds the line to the list, or adds the amount to the line already
    // holding that invoice (then returns nullptr). The invoice is shared.
    Line Add(qint32 id, double amount, std::shared_ptr<qevClsInvoice> invoice, bool noKey);
    // Add with the line's values; the list keeps a new line sharing its
    // invoice.
    void addLine(const qevClsPaymentLine& line);
    // 1-based; a position outside the list raises RaisedError
    // SubscriptOutOfRange.
    Line item(qint32 position) const;
    // The first line; nullptr when the payment has none.
    Line first() const;
    // The line of that invoice id (as decimal text); a key the list does
    // not hold raises RaisedError SubscriptOutOfRange.
    Line item(const QString& key) const;
    // The same; nullptr when none.
    Line itemByKey(const QString& key) const;
    qint32 Count() const { return qint32(m_lines.size()); }
    // A position or key the list does not hold raises RaisedError
    // SubscriptOutOfRange.
    void Remove(qint32 position);
    void Remove(const QString& key);
    QList<Line> NewEnum() const;
    // The plain sum of the amounts in list order.
    double sum() const;

    void ImportElements(const QDomElement& element);
    QDomElement ExportElements(const QString& ElementName, const QString& ChildName) const;
    QString ToString() const;
    void FromString(const QString& tStr);
    // Stores every line as a row of the payment; the lines take their new
    // ids. Runs on the connection of the operation in progress.
    bool addToDB(qint32 payID);

private:
    struct Entry {
        Line line;
        QString key;
    };
    QList<Entry> m_lines;
};
