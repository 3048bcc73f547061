#pragma once

#include "deal/qevClsVehicleValueMember.h"

#include <QList>
#include <memory>

class DbConnection;
class GridSink;
class ProgressSink;
class QDate;
class Recordset;
class qevClsDealDetailList;
class qevClsDealDetailType;

// The members of the vehicle value report: filled from the database, put in
// order, shown in a grid with a running balance.
class qevClsVehicleValueMemberList {
public:
    using Item = std::shared_ptr<qevClsVehicleValueMember>;

    // Grid rows the body needs below the heading row, as counted from the
    // lines (a stay without lines uses one row more than it counts).
    qint16 linecount() const;
    void Clear() { m_members.clear(); }
    Item AddItem(qevClsVehicleValueMember& member);
    Item Add(std::shared_ptr<qevClsDetailedDealList> deals);
    // 1-based; RaisedError SubscriptOutOfRange outside the list.
    qevClsVehicleValueMember& item(qint32 position) const;
    // Members are added without a key, so a key names none of them:
    // RaisedError InvalidArgument, as for any absent key.
    qevClsVehicleValueMember& item(const QString& key) const;
    qint32 Count() const { return qint32(m_members.size()); }
    void Remove(qint32 position);
    void Remove(const QString& key);
    const QList<Item>& NewEnum() const { return m_members; }

    // The rounded sum of every line up to and including line k of stay j of
    // member i (all 1-based), across members.
    double Balance(qint32 member, qint32 stay, qint32 line) const;

    // Builds the members of the VIN (every car when empty) from the stays
    // of Main; a member ends after a sale for cash or wholesale or a stay
    // that was not restocked (the VIN is not compared).
    void fill(const QString& vin, bool detailed, bool inInventoryOnly);
    void Sort(ProgressSink* progress = nullptr);
    void addToGrid(GridSink& grid, int gridWidth) const;

    QDomElement ExportElements(const QString& name, const QString& childName) const;
    void ImportElements(const QDomElement& element);
    QString ToString() const;
    void FromString(const QString& text);

private:
    // The car principal and title and license fees the down payment paid
    // (over all dates), and those paid by the note payments of one day; each
    // rounded to cents.
    static double getPrincTTLDown(qint32 stock, const std::shared_ptr<DbConnection>& db);
    static double getPrincTTLPaidOn(const QDate& date, qint32 stock,
                                    const std::shared_ptr<DbConnection>& db);
    // The stay's figure queries run on the report's connection.
    void addStayLines(const Recordset& row, qevClsDealDetailList& lines, bool detailed,
                      const QList<std::shared_ptr<qevClsDealDetailType>>& types,
                      const std::shared_ptr<DbConnection>& db) const;
    void addChecksAndLedger(qint32 stock, qevClsDealDetailList& lines,
                            const QList<std::shared_ptr<qevClsDealDetailType>>& types) const;
    // The heap-sort step of Sort: the index entry at a goes down within the
    // first m entries, the former members compared with each other.
    static void siftDown(const QList<Item>& former, QList<qint32>& index, qint32 a, qint32 m,
                         ProgressSink* progress);

    QList<Item> m_members;
};
