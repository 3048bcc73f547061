#pragma once

#include <QDate>
#include <QString>
#include <memory>

class QDomElement;
class qevClsAccount;
class qevClsCompany;
class qevClsErrorMsgs;
class qevClsPerson;
class qevClsRefundLineList;
class qevClsTransaction;

// Money that came back against a payment the dealership made (a register
// transaction): deposited into one account, its lines saying how it came
// back and to which account of the made payment it goes. The refunds of one
// transaction never total more than the transaction.
class qevClsRefund {
public:
    qevClsRefund();
    ~qevClsRefund();
    qevClsRefund(const qevClsRefund&) = delete;
    qevClsRefund& operator=(const qevClsRefund&) = delete;

    qint32 id = -1;
    QDate tDate;
    QString qbid;
    std::shared_ptr<qevClsAccount> toAccount;
    std::shared_ptr<qevClsRefundLineList> list;
    std::shared_ptr<qevClsPerson> cust;
    std::shared_ptr<qevClsCompany> Company;
    std::shared_ptr<qevClsTransaction> Transaction;

    // Stores the refund with its lines in one unit of work; a stored refund
    // is written again under its id. Refused, with nothing written, when it
    // and the other refunds of its transaction would total more than the
    // transaction. New ids are claimed inside the unit of work.
    bool addToDB(qevClsErrorMsgs& errmsgs);
    // Deletes the refund with its lines; done also when no stored refund
    // has its id. False, with the engine's text, only on a database error.
    bool removeFromDB(qevClsErrorMsgs& errmsgs);
    // Writes qbid (Null when empty) to the stored row.
    void updateQBID();
    // Appends lines placing the four amounts (cash, check, credit card,
    // money order, in that order) over the transaction's split lines, and
    // takes the payer from the transaction's payee (a copy of its company or
    // person record).
    void separateRefund(const qevClsTransaction& transaction, double cash, double moneyOrder,
                        double check, double creditCard);

    double totalRefund() const;
    double totalCash() const;
    double totalCheck() const;
    double totalCreditCard() const;
    double totalMoneyOrder() const;
    // The person's name (first name first) when there is a person, else the
    // company's name.
    QString payer() const;
    QString payerQBID() const;
    // The from accounts' names in line order, joined by ", ".
    QString allFrom() const;

    QDomElement ExportElement(const QString& elementName) const;
    void ImportElement(const QDomElement& element);
    QString ToString() const;
    void FromString(const QString& text);

private:
    double totalOf(qint32 wayPaid) const;
};
