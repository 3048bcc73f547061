#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <memory>

class qevClsInvoice;

// What a misc payment hands back to the payment booking (items paid, and
// the same items as the due list), and what a closed account still owes on
// its misc charges. A stand-in for the customer
// payment classes (items due, payments with their lines, closed amounts):
// they take its place once they exist, with the same merge rules.
struct MiscPaymentItem {
    static constexpr qint32 kMiscPaymentType = 2;

    double amount = 0;
    QDate dateDue;
    qint32 paymentType = kMiscPaymentType;
    qint32 miscId = -1;
    QString invoiceId;
    QString description;
};

// The line shares the invoice it pays, as the payment booking reads its
// id and receivable account when it stores the payment.
struct MiscPaymentLine {
    qint32 id = -1;
    double amount = 0;
    std::shared_ptr<qevClsInvoice> invoice;
};

struct MiscPayment {
    qint32 wayPaid = -1;
    qint32 fromAccount = -1; // the receivable account of the invoice it pays
    QList<MiscPaymentLine> lines;
};

struct MiscClosedAmount {
    double amount = 0;
    std::shared_ptr<qevClsInvoice> invoice;
};

// The payments of one misc payment: one per way paid and receivable
// account, one line per invoice within it.
class MiscPaymentSeam {
public:
    // Adds the line to the payment of that way paid and account (a new one
    // when there is none); a line for an invoice already in it adds its
    // amount to that line.
    void addPayment(qint32 wayPaid, qint32 fromAccount, const MiscPaymentLine& line);
    const QList<MiscPayment>& payments() const { return m_payments; }

private:
    QList<MiscPayment> m_payments;
};
