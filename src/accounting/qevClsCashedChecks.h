#pragma once

#include "common/EmptyDates.h"

#include <QDate>
#include <QList>
#include <QString>
#include <memory>

class GridSink;
class QDateTime;
class QDomElement;
class qevClsAccount;
class qevClsCashedCheck;
class qevClsCompany;
class qevClsEmployee;
class qevClsPerson;
class qevClsTransaction;

// Cashed checks found by optional filters, earliest first, each under its
// id; they show themselves in the pick list and in the deposit grid, and add
// up what they took out of the drawer.
class qevClsCashedChecks {
public:
    using Item = std::shared_ptr<qevClsCashedCheck>;

    qevClsCashedChecks();
    ~qevClsCashedChecks();
    qevClsCashedChecks(const qevClsCashedChecks&) = delete;
    qevClsCashedChecks& operator=(const qevClsCashedChecks&) = delete;

    // Filters; each takes part only while it differs from its unset value.
    qint32 id = -1;
    QDate minDate = EmptyDates::noDate();
    QDate maxDate = EmptyDates::noDate();
    double minAmt = -1;
    double maxAmt = -1;
    qint32 custID = -1;
    qint32 acctid = -1;
    qint32 DepositNum = -1;
    bool undeposited = false;
    QString locationID;

    void Clear() { m_items.clear(); }
    // A new check with the given one's values, sharing its parts, through
    // Add: RaisedError DuplicateKey when a check of that id is listed.
    void addCashedCheck(const qevClsCashedCheck& check);
    // A new check of these values holding the given parts themselves (a null
    // part leaves the check its own), stored under its id; RaisedError
    // DuplicateKey when that id is listed already.
    Item Add(const QString& location, double amount, const QString& checkNumber,
             std::shared_ptr<qevClsTransaction> transaction, const QDateTime& date, qint32 id,
             std::shared_ptr<qevClsCompany> company, std::shared_ptr<qevClsPerson> person,
             std::shared_ptr<qevClsEmployee> employee, qint32 depositNumber,
             const QString& salesQBID, const QString& journalQBID, const QString& journalCredit,
             std::shared_ptr<qevClsAccount> undepositedFunds);
    // By 1-based position; RaisedError for a position the list does not hold.
    Item item(qint32 position) const;
    // By key, the check's id as text; RaisedError when no check has it.
    Item item(const QString& key) const;
    Item itemByKey(qint32 checkId) const;
    qint32 Count() const { return qint32(m_items.size()); }
    // RaisedError for a position the list does not hold or a key no check
    // has.
    void Remove(qint32 position);
    void Remove(const QString& key);
    // The checks in list order.
    const QList<Item>& NewEnum() const { return m_items; }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

    void fillList();
    // "Date", "Amount", "Name"; row i is check i.
    void addToGrid(GridSink& grid) const;
    // The checks as rows of the deposit grid from row currow; the next free
    // row, or 0 (grid untouched) when Undeposited Funds is not set up.
    qint32 addToGridForaccountDeposit(GridSink& grid, qint32 currow) const;
    double total() const;
    // The checks whose cash came out of the Undeposited Funds account.
    double totalCashFromUF() const;

    QDomElement ExportElements(const QString& listName, const QString& checkName) const;
    void ImportElements(const QDomElement& element);
    QString ToString() const;
    void FromString(const QString& text);
    // Checks cashed later than the moment leave the list.
    void removeAfterDate(const QDateTime& when);

private:
    QList<Item> m_items;
};
