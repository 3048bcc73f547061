#pragma once

#include "common/EmptyDates.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

class GridSink;
class QFont;
class QObject;
class qevClsAccount;
class qevClsCompany;
class qevClsErrorMsgs;
class qevClsOtherName;
class qevClsPerson;
class qevClsTransaction;
class qevClsTransactionLineList;

// The register read in bulk: the transactions, each with its split lines,
// that meet every filter set (an unset filter adds no condition), newest
// first and by check number descending (as text).
class qevClsTransactionList {
public:
    qevClsTransactionList();
    ~qevClsTransactionList();
    qevClsTransactionList(const qevClsTransactionList&) = delete;
    qevClsTransactionList& operator=(const qevClsTransactionList&) = delete;

    // Filters on lines: a transaction keeps only the lines that match.
    qint32 stockLine = -1;
    qint32 lineAcct = -1;
    QString Vin;
    // Filters on whole transactions.
    qint32 OtherId = -1;
    bool unPrinted = false;
    qint32 id = -1;
    qint32 custID = -1;
    bool showFundTransfersOnly = false;
    QString maxCheckNumber;
    bool showVoid = false;
    bool notClearedOnly = false;
    double maxtransactionAmount = -1;
    double mintransactionAmount = -1;
    qint32 stocknum = -1;
    qint32 companyid = -1;
    qint32 accountingId = -1;
    QDate clearEndDate = EmptyDates::noDate();
    QDate clearStartDate = EmptyDates::noDate();
    qint32 accountID = -1;
    QString minCheckNumber;
    QDate transactionEndDate = EmptyDates::noDate();
    QDate transactionStartdate = EmptyDates::noDate();

    // One register query; replaces the contents. A database failure raises
    // DbException and leaves the list as it was.
    void fillList();
    // Appends a transaction sharing the given one's account, lines and
    // payees (its pending id is not carried).
    std::shared_ptr<qevClsTransaction> addTransaction(const qevClsTransaction& transaction);
    // A new transaction of these values holding the given objects themselves
    // (shared, not copied), appended and returned.
    std::shared_ptr<qevClsTransaction>
    Add(const QString& CheckNumber, const QDateTime& transactionCleardate, qint32 id,
        std::shared_ptr<qevClsTransactionLineList> list, std::shared_ptr<qevClsAccount> account,
        std::shared_ptr<qevClsCompany> PaymentTo, const QDateTime& transactiondate, bool Void,
        const QString& qbid, qint32 EditSequence, std::shared_ptr<qevClsPerson> paymenttoCust,
        bool doNotAddToQB, const QString& memo, bool toPrint,
        std::shared_ptr<qevClsOtherName> paymentToOther);
    // Positions count from 1; one outside the list raises "Subscript out of
    // range".
    std::shared_ptr<qevClsTransaction> item(qint32 index) const;
    qint32 Count() const { return qint32(m_items.size()); }
    void Remove(qint32 index);
    // Walks the transactions in list order.
    const QList<std::shared_ptr<qevClsTransaction>>& NewEnum() const { return m_items; }
    void Clear() { m_items.clear(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

    // Headings "Date", "Num", "Name", "Memo", "Amount"; row n is item n.
    void addToGrid(GridSink& grid) const;
    // The same layout for any checks, each row keeping its key; with
    // timeOfDay a date shows its time unless it is midnight.
    static void showInGrid(GridSink& grid,
                           const QList<std::pair<const qevClsTransaction*, qint32>>& rows,
                           bool timeOfDay = false);
    // The items' text forms joined by the character of code 205.
    QString ToString() const;
    void FromString(const QString& text);
    double total() const;
    // Saves every item again; true when every save succeeded.
    bool updateChecks(qevClsErrorMsgs& errmsgs);
    // Previews the checks of the list on check paper, one a page, modally
    // at the given place (twips) and over the given owner.
    void printChecks(std::optional<double> left = std::nullopt,
                     std::optional<double> top = std::nullopt, QObject* owner = nullptr) const;
    // The user's check font, as the preview of the checks offers it.
    static QFont checkFont();
    // The check of the account (accountID) with the highest number in the
    // older check table, as one more item; nothing when it has none.
    void getLastCheck();

private:
    QList<std::shared_ptr<qevClsTransaction>> m_items;
};
