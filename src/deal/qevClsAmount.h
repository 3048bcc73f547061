#pragma once

#include <QDate>
#include <QString>
#include <memory>

class QDomElement;
class qevClsErrorMsgs;
class qevClsWayPaid;

// An amount received and the way it was paid; it can read the first sale
// payment of a stock number on a day from the receipts.
class qevClsAmount {
public:
    qevClsAmount();
    ~qevClsAmount();
    qevClsAmount(const qevClsAmount&) = delete;
    qevClsAmount& operator=(const qevClsAmount&) = delete;

    qevClsWayPaid& wayPaid() const;
    double amount() const { return m_amount; }
    void setAmount(double amount) { m_amount = amount; }

    QDomElement ExportElement(const QString& elementName) const;
    void ImportElement(const QDomElement& element);
    QString ToString() const;
    void FromString(const QString& tStr);

    // The amount of the lowest-numbered receipt of the stock number on the
    // pay date that paid a down payment, a wholesale or a retail sale; the
    // amount is unchanged when there is none. Needs the Clearing Account.
    void fromStock(qint32 stocknum, const QDate& payDate, qevClsErrorMsgs& errmsgs);

private:
    mutable std::unique_ptr<qevClsWayPaid> m_wayPaid;
    double m_amount = 0;
};
