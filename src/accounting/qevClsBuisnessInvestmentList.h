#pragma once

#include "common/EmptyDates.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <memory>

class GridSink;
class QDomElement;
class qevClsAccount;
class qevClsBuisnessInvestment;
class qevClsCompany;
class qevClsPerson;

// The stored owner investments that meet every filter set (an unset filter
// adds no condition; amount and date bounds are inclusive), in id order.
class qevClsBuisnessInvestmentList {
public:
    using Item = std::shared_ptr<qevClsBuisnessInvestment>;

    qevClsBuisnessInvestmentList();
    ~qevClsBuisnessInvestmentList();
    qevClsBuisnessInvestmentList(const qevClsBuisnessInvestmentList&) = delete;
    qevClsBuisnessInvestmentList& operator=(const qevClsBuisnessInvestmentList&) = delete;

    qint32 id = -1;
    qint32 custInvestor = -1;
    qint32 compInvestor = -1;
    // The account deposited to; the Investment side is not tested.
    qint32 accountID = -1;
    QDate minDate = EmptyDates::noDate();
    QDate maxDate = EmptyDates::noDate();
    double minAmount = -1;
    double maxAmount = -1;

    // A new investment sharing the given one's accounts and investors.
    Item addInvestment(const qevClsBuisnessInvestment& investment);
    // Refuses an id the list already holds (RaisedError DuplicateKey).
    Item Add(double amount, const QDate& investmentDate, qint32 id,
             std::shared_ptr<qevClsAccount> toAccount, std::shared_ptr<qevClsPerson> person,
             std::shared_ptr<qevClsCompany> company, const QString& qbid,
             std::shared_ptr<qevClsAccount> fromAccount);
    // By 1-based position; outside the list RaisedError SubscriptOutOfRange.
    Item item(qint32 position) const;
    // By id; nothing when the list holds no such investment.
    Item itemById(qint32 id) const;
    // By key, the investment id as text; RaisedError InvalidArgument when
    // none has it.
    Item item(const QString& key) const;
    qint32 Count() const { return qint32(m_items.size()); }
    // Raises as item does for a position or key the list does not hold.
    void Remove(qint32 position);
    void Remove(const QString& key);
    void Clear()
    {
        m_items.clear();
        m_byId.clear();
    }
    const QList<Item>& NewEnum() const { return m_items; }

    // One query; replaces the contents.
    void fillList();
    // Headings "id" (hidden), "Investor", "Amount", "Date", "Deposited To".
    void addToGrid(GridSink& grid) const;

    void ImportElements(const QDomElement& element);
    QDomElement ExportElements(const QString& listName, const QString& itemName) const;
    QString ToString() const;
    void FromString(const QString& text);

private:
    QList<Item> m_items;
    // The items by id, so a large list is built without searching it.
    QHash<qint32, Item> m_byId;
};
