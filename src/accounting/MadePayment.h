#pragma once

#include <QDate>
#include <QString>
#include <memory>

class QDomElement;
class qevClsAccount;
class qevClsCompany;
class qevClsPerson;
class qevClsTransactionLineList;

// A payment the dealership made (a register transaction) as a refund comes
// back on it: the paying account, the payee (a company or a person) and the
// split lines over the accounts the money went to. It loads a stored one and
// carries it in the refund's XML under the register transaction's name.
class MadePayment {
public:
    MadePayment();
    ~MadePayment();
    MadePayment(const MadePayment&) = delete;
    MadePayment& operator=(const MadePayment&) = delete;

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
