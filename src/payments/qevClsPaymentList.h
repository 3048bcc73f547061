#pragma once

#include "common/EmptyDates.h"
#include "payments/qevClsPaymentLineList.h"

#include <QDate>
#include <QList>
#include <QString>
#include <memory>

class ComboSink;
class GridSink;
class QDomElement;
class qevClsAccount;
class qevClsDeal;
class qevClsEmployee;
class qevClsJournalEntry;
class qevClsPayment;
class qevClsPaymentGroup;
class qevClsPaymentLineList;
class qevClsPaymentType;
class qevClsPerson;
class qevClsTransaction;
class qevClsWayPaid;

// The payments of one payment group in the order they were added. A keyed
// add merges one-line payments of the same receivable account and way paid
// into one payment with several lines; lists read from the database or
// from XML are unkeyed and keep every payment apart.
class qevClsPaymentList {
public:
    using Payment = std::shared_ptr<qevClsPayment>;

    // Search fields kept with the list for its callers; no operation of the
    // list reads them.
    qint32 groupID = -1;
    bool checkCashMoneyOrderOnly = false;
    bool creditCardOnly = false;
    qint32 depositId = -1;
    QString location;
    QString FirstName;
    QString LastName;
    QString companyName;
    QDate maxDate = EmptyDates::noDate();
    QDate minDate = EmptyDates::noDate();
    double maxAmount = -1;
    double minAmount = -1;
    bool clientInfoOnly = false;
    qint32 stocknum = -1;
    bool notRepair = false;
    qint32 id = -1;

    // The key of a payment: its account id, a blank, its way-paid code.
    static QString keyOf(const qevClsPayment& payment);

    void Clear();
    // Adds a new payment holding these values; the record values are the
    // caller's own objects, not copies (a null one is made empty on first
    // use). Keyed: a payment of more than one line is refused, and one whose
    // key is taken gives its first line to the payment already there. The
    // new payment, or nullptr when merged or refused.
    Payment Add(qint32 id, std::shared_ptr<qevClsPaymentLineList> list, double totalPayment,
                std::shared_ptr<qevClsJournalEntry> changeJE,
                std::shared_ptr<qevClsAccount> discountAccount, const QString& qbid,
                std::shared_ptr<qevClsTransaction> Change, std::shared_ptr<qevClsWayPaid> wayPaid,
                std::shared_ptr<qevClsAccount> fromAccount, const QDate& paymentDate,
                std::shared_ptr<qevClsPerson> cust, std::shared_ptr<qevClsEmployee> casher,
                std::shared_ptr<qevClsDeal> deal, std::shared_ptr<qevClsPaymentType> paymentType,
                qint32 depositId, bool noKey);
    // Add with the given payment's values (its time of day too); the payment
    // itself does not enter the list.
    Payment addPayment(const qevClsPayment& payment, bool noKey);
    // What a payment window adds for one amount entered: a payment of that
    // way paid with one line of the amount (its invoice not yet chosen) and
    // the amount as tendered, added keyed.
    Payment addTendered(qint32 wayPaid, double amount);
    // The same; returns the line made for the amount: the new payment's
    // line, or the line that joined the payment of that way paid already
    // listed.
    qevClsPaymentLineList::Line addTenderedLine(qint32 wayPaid, double amount);
    // 1-based, or the key of a keyed add. A position or key not in the list
    // raises RaisedError SubscriptOutOfRange.
    Payment item(qint32 position) const;
    Payment item(const QString& key) const;
    // The payment under the key; nullptr when no payment has it.
    Payment itemByKey(const QString& key) const;
    qint32 Count() const { return qint32(m_payments.size()); }
    // A position or key not in the list raises RaisedError
    // SubscriptOutOfRange.
    void Remove(qint32 position);
    void Remove(const QString& key);
    QList<Payment> NewEnum() const;

    void ImportElements(const QDomElement& element);
    QDomElement ExportElements(const QString& ElementName, const QString& ChildName) const;
    QString ToString() const;
    void FromString(const QString& tStr);

    // Sums rounded to cents. total, totalPrincipal, totalTax and
    // TotalInterest sum what the lines apply; the others what was tendered.
    double total() const;
    double totalPrincipal() const;
    double totalTax() const;
    double TotalInterest() const;
    double totalCash() const;
    double totalCheckAndMoneyorder() const;
    double totalCreditCard() const;
    double totalCredits() const;
    double totalSpecialCredit() const;
    // The cash, check or money-order payment with the smallest non-zero
    // total (the first of equal ones), 1-based; -1 when there is none.
    qint16 smallestTotalIndex() const;

    // Writes every payment as a new row of the group with its lines and its
    // change (transaction and journal entry). False when a change could not
    // be stored.
    bool addToDB(qevClsPaymentGroup& paymentGroup);

    void addToList(ComboSink& list) const;
    // The receipt view; Spanish headings when the language switch is on.
    void addToGrid(GridSink& theGrid) const;
    qint32 addToGridForaccountDeposit(GridSink& theGrid) const;
    QString RecieptDays() const;
    void removeAfterReciptDate(const QDateTime& tDate);
    void removeAfterReciptNumber(qint32 recieptNumber);
    bool deposited() const;

private:
    struct Entry {
        Payment payment;
        QString key;
    };
    template <typename Accept>
    double sumTendered(Accept accept) const;
    template <typename Accept>
    double sumLines(Accept accept) const;

    QList<Entry> m_payments;
};
