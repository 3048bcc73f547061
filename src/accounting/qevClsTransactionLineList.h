#pragma once

#include <QList>
#include <QString>
#include <memory>

class qevClsAccount;
class qevClsTransactionLine;

// The split lines of a register transaction, in order, from position 1.
class qevClsTransactionLineList {
public:
    qevClsTransactionLineList();
    ~qevClsTransactionLineList();
    qevClsTransactionLineList(const qevClsTransactionLineList&) = delete;
    qevClsTransactionLineList& operator=(const qevClsTransactionLineList&) = delete;

    std::shared_ptr<qevClsTransactionLine> Add(double amount, const QString& memo,
                                               std::shared_ptr<qevClsAccount> account,
                                               qint32 stockNum);
    // A new line with the amount, memo, account and stock number of the given one.
    std::shared_ptr<qevClsTransactionLine> addLine(const qevClsTransactionLine& line);
    qint32 Count() const { return qint32(m_lines.size()); }
    std::shared_ptr<qevClsTransactionLine> item(qint32 index) const;
    void Remove(qint32 index);
    void Clear() { m_lines.clear(); }
    double total() const;

private:
    QList<std::shared_ptr<qevClsTransactionLine>> m_lines;
};
