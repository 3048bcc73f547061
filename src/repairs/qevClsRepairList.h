#pragma once

#include "common/KeyedCollection.h"
#include "repairs/qevClsRepair.h"

#include <QDate>

class GridSink;

// The stored repair bills of one stock number, each fully built, keyed by
// its transaction number. The repair removal window lists them, and the
// networked form carries them as text.
class qevClsRepairList {
public:
    using Item = QSharedPointer<qevClsRepair>;

    qevClsRepairList();

    double amount = -1;
    QDate tDate;
    bool inINV = false;
    qint32 stocknum = 0;

    // Flex-grid columns: repair and pick-up dates, total, description,
    // repairmen, then the four costs.
    void addToGrid(GridSink& grid) const;
    // Replaces the contents with the bills of stocknum (only the one with
    // that transaction number unless it is -1; only those of tDate unless it
    // is 1/1/1900). Bills without a tax row are listed with rate 0.
    void fillRepairList(qint32 transactionNumber);
    // Adds a bill built from the given one's values and owned records.
    Item addRepair(const qevClsRepair& repair);
    // A new bill of the plain values, sharing the given owned records; raises
    // RaisedError when the transaction number is already listed.
    Item Add(const QDate& repairDate, qint32 stocknum, std::shared_ptr<qevClsTax> tax,
             double towingCost, double laborCost, double outSideCost, const QString& description,
             const QString& remark, bool charge, const QDate& pickUpDate,
             std::shared_ptr<qevClsDealer> location, std::shared_ptr<qevClsCompany> outsideRepairMan,
             std::shared_ptr<qevClsEmployee> ourRepairMan, std::shared_ptr<qevClsRepairParts> parts,
             std::shared_ptr<qevClsStringList> services, qint32 transactionNumber,
             bool salesReciept, std::shared_ptr<qevClsInvoice> invoice,
             std::shared_ptr<qevClsPaymentGroup> payment);
    // Raises RaisedError when there is no such position or key.
    Item item(qint32 position) const;
    Item item(const QString& key) const;
    qint32 Count() const { return m_items.count(); }
    void Clear() { m_items.clear(); }
    void Remove(qint32 position);
    void Remove(const QString& key);
    QList<Item> NewEnum() const { return m_items.items(); }

    // The bills' XML texts joined by the character of code 140.
    QString ToString() const;
    void FromString(const QString& text);
    static QString separator();

private:
    KeyedCollection<qevClsRepair> m_items;
};
