#pragma once

#include <QDate>
#include <QList>
#include <QString>

class qevClsErrorMsgs;

// A receivable invoice as the misc ledger posts, looks up and removes it.
// This is a stand-in: the invoice record of the accounting classes takes
// its place once both are merged (MiscInvoiceSeam below is the one place
// that touches the invoice tables for the ledger).
struct MiscInvoiceLine {
    double amount = 0;
    qint32 accountId = -1; // the account the line is posted to
    qint32 bucket = -1;    // its posting role; 12 is Repair
    qint32 id = -1;
    qint32 forId = -1; // misc-ledger For ID of the charge; -1 for none
    QString description;
};

struct MiscInvoice {
    static constexpr qint32 kRepairBucket = 12;

    qint32 id = -1;
    QDate tDate;
    QDate dueDate;
    qint32 miscID = -1;
    qint32 groupId = -1;
    qint32 custId = -1;
    qint32 accountTo = -1; // the receivable account
    QString qbid;
    bool doNotAdd = false;
    QList<MiscInvoiceLine> lines;

    double total() const;
    bool isRepair() const;
};

// Reads and writes tblMiscInvoices and tblMiscInvoiceLines for the misc
// ledger. Call its writers inside the ledger operation's TransactionScope.
class MiscInvoiceSeam {
public:
    // The first stored invoice of the stock number with that misc id copied
    // into the invoice; with none the invoice keeps its values (its miscID
    // is set unless the id is -1).
    static void fromMiscID(qint32 stockNumber, qint32 miscId, MiscInvoice& invoice);
    // Stores the invoice (replacing the stored one of its id) with its
    // lines; nothing with doNotAdd. False with "No line items for invoice."
    // when it has no lines.
    static bool addToDB(MiscInvoice& invoice, qint32 stockNumber, qevClsErrorMsgs& errors);
    // Deletes the charge's invoices of the stock number together with their
    // lines.
    static void removeForCharge(qint32 stockNumber, qint32 miscId);
};
