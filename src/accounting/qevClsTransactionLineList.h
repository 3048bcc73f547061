#pragma once

#include <QList>
#include <QString>
#include <memory>

class QDomElement;
class qevClsAccount;
class qevClsDeal;
class qevClsErrorMsgs;
class qevClsTransactionLine;

// The split lines of a register transaction, in order, from position 1.
class qevClsTransactionLineList {
public:
    qevClsTransactionLineList();
    ~qevClsTransactionLineList();
    qevClsTransactionLineList(const qevClsTransactionLineList&) = delete;
    qevClsTransactionLineList& operator=(const qevClsTransactionLineList&) = delete;

    // The account and deal are shared with the caller, not copied.
    std::shared_ptr<qevClsTransactionLine> Add(double amount, const QString& memo,
                                               std::shared_ptr<qevClsAccount> account,
                                               std::shared_ptr<qevClsDeal> deal);
    // The same for a new deal holding only the stock number (-1 = none).
    std::shared_ptr<qevClsTransactionLine> Add(double amount, const QString& memo,
                                               std::shared_ptr<qevClsAccount> account,
                                               qint32 stockNum);
    // A new line with the given one's amount and memo, sharing its account
    // and deal.
    std::shared_ptr<qevClsTransactionLine> addLine(const qevClsTransactionLine& line);
    qint32 Count() const { return qint32(m_lines.size()); }
    // RaisedError SubscriptOutOfRange for a position outside 1 to Count.
    std::shared_ptr<qevClsTransactionLine> item(qint32 index) const;
    void Remove(qint32 index);
    void Clear() { m_lines.clear(); }
    // The sum of the amounts rounded to cents.
    double total() const;

    QDomElement ExportElements(const QString& elementName, const QString& childName) const;
    // Replaces the lines by the element children of the element (any name).
    void ImportElements(const QDomElement& element);
    QString ToString() const;
    void FromString(const QString& text);

    // One message per failed rule of each line ("Line n: ..."); true when
    // none was added. A vehicle line needs the Inventory Asset and Cost of
    // Goods accounts: without them the set-up messages are given instead.
    bool verifyClass(qevClsErrorMsgs& errmsgs) const;
    // A deep copy: no account or deal is shared with the other list.
    void copy(const qevClsTransactionLineList& other);
    // Fewer lines first, then line by line: account id, amount, memo,
    // stock number.
    int compare(const qevClsTransactionLineList& other) const;
    // Appends one tblTransactionLines row per line on the connection of the
    // operation in progress; false with "Transaction list empty" for no line.
    bool addToDB(qint32 transactionId, qevClsErrorMsgs& errmsgs) const;

    // Walks the lines in order.
    const QList<std::shared_ptr<qevClsTransactionLine>>& NewEnum() const { return m_lines; }
    auto begin() const { return m_lines.begin(); }
    auto end() const { return m_lines.end(); }

private:
    QList<std::shared_ptr<qevClsTransactionLine>> m_lines;
};
