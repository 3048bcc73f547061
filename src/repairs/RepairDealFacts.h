#pragma once

#include <QDate>
#include <QString>

class qevClsErrorMsgs;
class qevClsInvoice;

// What a repair bill needs of the deal of its stock number: its kind, sale
// date, first buyer, account status and the due date of the note's last
// instalment, and the posting of a charge onto its misc ledger. It reads
// the stored deal directly and stands in for the deal class on this path
// until the deal class is kept here.
class RepairDealFacts {
public:
    enum SaleType : qint32 { NoDeal = 0, Retail = 1, Wholesale = 2, Note = 3 };

    // The deal stored under the stock number; stock number 0, or one without
    // a deal row, reads as "No Deal".
    static RepairDealFacts load(qint32 stockNumber);

    qint32 stockNumber() const { return m_stockNumber; }
    qint32 saleType() const { return m_saleType; }
    bool isSold() const { return m_saleType != NoDeal; }
    const QDate& sellDate() const { return m_sellDate; }
    qint32 buyer1() const { return m_buyer1; }
    // Whether the newest account status is an open one.
    bool active() const { return m_active; }
    // The due date of the note's last instalment; 1/1/2075 without a note.
    const QDate& lastPaymentDate() const { return m_lastPaymentDate; }
    const QString& vin() const { return m_vin; }

    // Takes the buyer-table lock (left taken), refuses a due date the deal
    // does not allow, makes buyer 1 the invoice's customer and posts the
    // invoice as a misc charge. False with messages when refused.
    bool addMiscCharge(qevClsInvoice& invoice, qevClsErrorMsgs& errmsgs) const;

private:
    qint32 m_stockNumber = 0;
    qint32 m_saleType = NoDeal;
    QDate m_sellDate;
    qint32 m_buyer1 = -1;
    bool m_active = false;
    QDate m_lastPaymentDate;
    QString m_vin;
};
