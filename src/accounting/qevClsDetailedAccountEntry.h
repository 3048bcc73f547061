#pragma once

#include "common/ValueText.h"

#include <QDate>
#include <QString>

class QDomElement;

// One posting on an account as the account report shows it: its kind, date,
// number, other party, the other account (or "-SPLIT-"), the amount and the
// running balance after it.
class qevClsDetailedAccountEntry {
public:
    enum Kind : qint32 {
        Invoice = 1,
        Payment = 2,
        GeneralJournal = 3,
        Check = 4,
        CreditCardCharge = 5,
        Deposit = 6,
        SalesReceipt = 7,
        Labor = 8,
        Charge = 9,
        Principal = 10,
        RepairTax = 11,
    };

    QString EntryTypeDescription() const;
    QString checkNum;
    // The money is kept as given and read in cents.
    double Balance() const;
    void setBalance(double value) { m_balance = value; }
    QString tName;
    QString split;
    qint32 EntryType = 0;
    QDate tDate = ValueText::zeroDate();
    double amount() const;
    void setAmount(double value) { m_amount = value; }

    // -1 when this entry comes first, else 1 (never 0): by date, then on one
    // date invoices, payments, checks, card charges, journal entries, the
    // rest; of two of one of those kinds, this one.
    qint16 compare(const qevClsDetailedAccountEntry& other) const;
    // The place of a kind among the entries of one date, from 0 (invoices)
    // to 5 (every kind without a place of its own).
    static int sortRank(qint32 kind);
    QDomElement ExportElement(const QString& elementName) const;
    void ImportElement(const QDomElement& element);
    QString ToString() const;
    void FromString(const QString& text);

private:
    double m_amount = 0;
    double m_balance = 0;
};
