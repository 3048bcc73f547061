#pragma once

#include "common/EmptyDates.h"
#include "payments/LazyShared.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <memory>

class GridSink;
class QDomElement;
class qevClsAccount;
class qevClsDeal;
class qevClsEmployee;
class qevClsPaymentGroup;
class qevClsPaymentList;
class qevClsPaymentType;
class qevClsPerson;
class qevClsWayPaid;

// Stored payment groups found by a search over paymentWPayer, each loaded
// whole (payer, cashier, deal with its car, receiving account, payments
// with their lines); or, in client-information-only mode, the deposits of
// a stock number waiting in the pending-transaction queue. Every filter
// starts unset.
class qevClsPaymentGroupList {
public:
    qevClsPaymentGroupList();
    ~qevClsPaymentGroupList();

    LazyShared<qevClsWayPaid> wayPaid;
    LazyShared<qevClsPaymentType> paymentType;
    bool deposited = false;
    bool creditCardsOnly = false;
    bool checkCashMoneyOrderOnly = false;
    QString location;
    qint32 depositId = -1;
    bool clientInfoOnly = false;
    QDate maxDate = EmptyDates::noDate();
    QDate minDate = EmptyDates::noDate();
    double maxAmount = -1;
    double minAmount = -1;
    QString locationID;
    QString companyName;
    QString FirstName;
    QString LastName;
    qint32 id = -1;
    qint32 stocknum = -1;

    void Clear();
    // Appends a new group made by Add from the given group's values; the
    // new group shares the given one's record objects. Its client-only flag
    // and payer display text are not carried over.
    void addGroup(const std::shared_ptr<qevClsPaymentGroup>& group);
    // A new group holding exactly these values (the record objects are the
    // caller's own), appended and returned.
    std::shared_ptr<qevClsPaymentGroup>
    Add(qint32 id, const QDate& paymentDate, const QDate& postDate, qint32 transactionID,
        const QString& placePaid, const QString& remark,
        std::shared_ptr<qevClsPaymentList> paymentList, std::shared_ptr<qevClsAccount> toAccount,
        std::shared_ptr<qevClsPaymentType> paymentType, std::shared_ptr<qevClsDeal> deal,
        std::shared_ptr<qevClsPerson> cust, std::shared_ptr<qevClsEmployee> casher,
        std::shared_ptr<qevClsAccount> discountAccount);
    qint32 Count() const { return qint32(m_groups.size()); }
    // 1-based; a position outside the list raises RaisedError
    // SubscriptOutOfRange, as does Remove.
    qevClsPaymentGroup* item(qint32 position) const;
    std::shared_ptr<qevClsPaymentGroup> shared(qint32 position) const;
    void Remove(qint32 position);
    const QList<std::shared_ptr<qevClsPaymentGroup>>& NewEnum() const { return m_groups; }

    // Empties the list and loads the groups that match every set filter.
    void fillList(bool ignoreInvoices);

    void ImportElements(const QDomElement& element);
    QDomElement ExportElements(const QString& ElementName, const QString& ChildName) const;
    QString ToString() const;
    void FromString(const QString& tStr);

    double totalCheckAndMoneyorder() const;
    double totalCreditCard() const;
    double totalCash() const;
    // The plain sum of the groups' totals.
    double total() const;
    void addToGrid(GridSink& theGrid) const;
    // Drops the groups taken later than that moment (date and time of day).
    void removeAfterReciptDate(const QDateTime& tDate);
    void removeAfterReciptNumber(qint32 recieptNumber);

private:
    qsizetype checkedIndex(qint32 position) const;
    void fillPendingDeposits();
    template <typename Accept>
    double sumTendered(Accept accept) const;

    QList<std::shared_ptr<qevClsPaymentGroup>> m_groups;
};
