#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <memory>

class GridSink;
class QDomElement;
class qevClsAccount;
class qevClsCompany;
class qevClsPerson;
class qevClsRefund;
class qevClsRefundLineList;

// A search list of refunds by refund date, line amount and made payment.
// The amount bounds act on each line: a refund is listed with the lines that
// are within them. A filter at its unset value (-1, 1/1/1900) does not filter.
class qevClsRefundList {
public:
    qevClsRefundList();
    ~qevClsRefundList();
    qevClsRefundList(const qevClsRefundList&) = delete;
    qevClsRefundList& operator=(const qevClsRefundList&) = delete;

    qint32 transactionID = -1;
    double maxAmt = -1;
    double minAmt = -1;
    QDate maxDate;
    QDate minDate;

    void Clear();
    // A new refund sharing the source's objects; the transaction is not
    // carried over.
    std::shared_ptr<qevClsRefund> addRefund(const qevClsRefund& refund);
    std::shared_ptr<qevClsRefund> Add(qint32 id, const QString& qbid, const QDate& date,
                                      std::shared_ptr<qevClsPerson> person,
                                      std::shared_ptr<qevClsCompany> company,
                                      std::shared_ptr<qevClsRefundLineList> lines,
                                      std::shared_ptr<qevClsAccount> toAccount);
    std::shared_ptr<qevClsRefund> item(qint32 index) const;
    qint32 Count() const { return qint32(m_refunds.size()); }
    void Remove(qint32 index);
    double total() const;

    // Clears the list and reads it from the database; throws DbException
    // when the database fails.
    void fillList();
    // Heading row and one row per refund (grid row i is refund i).
    void addToGrid(GridSink& grid) const;

    void ImportElements(const QDomElement& element);
    QDomElement ExportElements(const QString& elementName, const QString& childName) const;
    QString ToString() const;
    void FromString(const QString& text);

private:
    QList<std::shared_ptr<qevClsRefund>> m_refunds;
};
