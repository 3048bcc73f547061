#pragma once

#include <QDate>
#include <QString>
#include <memory>

class QDomElement;
class qevClsAccount;
class qevClsCompany;
class qevClsPerson;
class qevClsTransactionLineList;

// A register transaction: a payment the dealership made from one account to
// a payee, split over accounts by its lines. Only what the refunds need is
// kept here: loading a stored one and its XML element.
class qevClsTransaction {
public:
    qevClsTransaction();
    ~qevClsTransaction();
    qevClsTransaction(const qevClsTransaction&) = delete;
    qevClsTransaction& operator=(const qevClsTransaction&) = delete;

    qint32 id() const { return m_id; }
    QDate transactiondate;
    bool toPrint = false;
    std::shared_ptr<qevClsAccount> account;
    std::shared_ptr<qevClsTransactionLineList> list;
    std::shared_ptr<qevClsCompany> PaymentTo;
    std::shared_ptr<qevClsPerson> paymenttoCust;

    // The sum of the split lines.
    double total() const;
    // Loads the stored transaction with its paying account, payee and lines;
    // false (and nothing changed) when there is no such row.
    bool fromID(qint32 transactionId);

    QDomElement ExportElement(const QString& elementName) const;
    void ImportElement(const QDomElement& element);

private:
    qint32 m_id = -1;
};
