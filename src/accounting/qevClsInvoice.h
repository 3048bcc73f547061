#pragma once

#include "common/EmptyDates.h"

#include <QDate>
#include <QString>
#include <memory>

class QDomElement;
class qevClsAccount;
class qevClsErrorMsgs;
class qevClsInvoiceLineList;
class qevClsPerson;

// A receivable invoice: money a customer owes the dealership, one line per
// account owed on, all owed into one receivable account (tblMiscInvoices,
// tblMiscInvoiceLines). Payment lines, deals and ledger rows refer to it
// by id, so a stored invoice keeps its id when it is stored again.
class qevClsInvoice {
public:
    qevClsInvoice();
    ~qevClsInvoice();
    qevClsInvoice(const qevClsInvoice&) = delete;
    qevClsInvoice& operator=(const qevClsInvoice&) = delete;

    const std::shared_ptr<qevClsPerson>& cust() const;
    void setCust(std::shared_ptr<qevClsPerson> person);
    const std::shared_ptr<qevClsAccount>& accountTo() const;
    void setAccountTo(std::shared_ptr<qevClsAccount> account);
    const std::shared_ptr<qevClsInvoiceLineList>& invoiceLineList() const;
    void setInvoiceLineList(std::shared_ptr<qevClsInvoiceLineList> lines);

    QDate dateToAdd = EmptyDates::noDate();
    bool addedFromStatChange = false;
    qint32 groupID = -1;
    bool doNotAdd = false;
    bool isDeal = false;
    QDate dueDate = EmptyDates::noDate();
    qint32 miscID = -1;
    qint32 id = -1;
    QString qbid;
    QDate tDate = EmptyDates::noDate();

    // The plain sum of the line amounts.
    double total() const;
    QDomElement ExportElement(const QString& ElementName) const;
    void ImportElement(const QDomElement& element);
    QString ToString() const;
    void FromString(const QString& tStr);
    bool updateQBID();
    // Stores the invoice and its lines; an invoice stored before is updated
    // in place under its id. Messages already in errmsgs stay there.
    bool addToDB(qint32 stocknum, qevClsErrorMsgs& errmsgs);

    bool addLateFee(double amount, qevClsErrorMsgs& errmsgs);
    bool addInterest(double amount, qevClsErrorMsgs& errmsgs);
    bool addTax(double amount, qevClsErrorMsgs& errmsgs);
    bool addMiscFee(double amount, const QString& description, qevClsErrorMsgs& errmsgs);
    bool addDeposit(double amount, const QString& description, qevClsErrorMsgs& errmsgs);
    bool addRepoFee(double amount, qevClsErrorMsgs& errmsgs);
    bool addRepair(double amount, qevClsErrorMsgs& errmsgs, const QString& description);
    bool addRepairTax(double amount, qevClsErrorMsgs& errmsgs);

    void fromID();
    void fromMiscID(qint32 stocknum, qint32 tmiscID);
    void fromGroupid(qint32 tgroupID);
    // Deletes the invoice with its lines. False only when the database failed.
    bool removeFromDB(qint32 tid);

    bool isRepair() const;
    bool isTax() const;
    bool isInterest() const;
    bool isNotePrinc() const;
    void copy(const qevClsInvoice& newInvoice);

private:
    enum class Take { Everything, NoFlag, LinesAndKeys };
    void takeFirst(const class qevClsInvoiceList& found, Take take);
    bool hasRole(qint32 role) const;
    bool addBuiltLine(qint32 receivableRole, const QString& receivableMessage, qint32 lineRole,
                      const QString& lineMessage, qint16 forID, const QString& description,
                      double amount, qevClsErrorMsgs& errmsgs);
    bool verifyLines(qevClsErrorMsgs& errmsgs) const;

    mutable std::shared_ptr<qevClsPerson> m_cust;
    mutable std::shared_ptr<qevClsAccount> m_accountTo;
    mutable std::shared_ptr<qevClsInvoiceLineList> m_lines;
};
