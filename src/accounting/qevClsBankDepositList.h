#pragma once

#include "common/EmptyDates.h"

#include <QDate>
#include <QList>
#include <QString>
#include <memory>

class GridSink;
class QDomElement;
class qevClsAccount;
class qevClsBankDeposit;
class qevClsBankDepositLineList;

// Stored misc bank deposits found by any combination of filters, each
// rebuilt with its lines from one read of tblBankDepositLines.
class qevClsBankDepositList {
public:
    using Item = std::shared_ptr<qevClsBankDeposit>;

    qevClsBankDepositList();
    ~qevClsBankDepositList();
    qevClsBankDepositList(const qevClsBankDepositList&) = delete;
    qevClsBankDepositList& operator=(const qevClsBankDepositList&) = delete;

    // Filters; each takes part only while it differs from its unset value.
    qint32 custID = -1;
    qint32 vendID = -1;
    qint32 OtherId = -1;
    double minAmt = -1;
    double maxAmt = -1;
    QDate minDate = EmptyDates::noDate();
    QDate maxDate = EmptyDates::noDate();
    qint32 acctid = -1;
    // A line's from-account.
    qint32 intoID = -1;
    qint32 id() const { return m_id; }
    void setId(qint32 value) { m_id = value; }

    void Clear() { m_items.clear(); }
    Item addLine(const qevClsBankDeposit& deposit);
    Item Add(qint32 depositId, const QDate& date, std::shared_ptr<qevClsBankDepositLineList> lines,
             std::shared_ptr<qevClsAccount> account, const QString& qbid);
    Item item(qint32 position) const;
    qint32 Count() const { return qint32(m_items.size()); }
    void Remove(qint32 position);
    // The items in order, for enumeration.
    const QList<Item>& NewEnum() const { return m_items; }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

    void ImportElements(const QDomElement& element);
    QDomElement ExportElements(const QString& elementName, const QString& childName) const;
    QString ToString() const;
    void FromString(const QString& text);
    // Replaces the content by the deposits the filters select, in id order.
    void fillList();
    // "Account", "Amount", "Date"; row n is deposit n.
    void addToGrid(GridSink& grid) const;

private:
    qint32 m_id = -1;
    QList<Item> m_items;
};
