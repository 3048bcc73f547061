#pragma once

#include "common/TableSource.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealListFilter.h"

#include <QChar>
#include <QHash>
#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <vector>

class GridSink;
class QObject;
class fuvClsPreviewWindow;
class qevClsDealListPrintout;
class ProgressSink;
class qevClsErrorMsgs;
class fuvClsCollectionView;

// The deal search and the list of deals it finds, keyed by stock number.
// Set the filters, call fillDealList, then read the deals in order.
class qevClsDealList : public TableSource {
public:
    qevClsDealList();
    ~qevClsDealList() override;
    qevClsDealList(const qevClsDealList&) = delete;
    qevClsDealList& operator=(const qevClsDealList&) = delete;

    // The filters and load options; they keep their values across fills.
    qevClsDealListFilter& filter() { return m_filter; }
    const qevClsDealListFilter& filter() const { return m_filter; }

    // Empties the list and fills it with one deal per matching stock number,
    // in the order of the search. A failure reaches the caller; the deals
    // added before it stay.
    void fillDealList(ProgressSink* progress = nullptr);

    // --- the collection
    // Adds the deal under the key; a key already in the list adds nothing.
    // An empty key adds the deal without a key.
    void addDeal(std::unique_ptr<qevClsDeal> deal, const QString& key);
    // 1-based position; RaisedError SubscriptOutOfRange outside the list.
    qevClsDeal& item(qint32 position) const override;
    // nullptr when no deal has the key.
    qevClsDeal* item(const QString& key) const;
    qint32 Count() const override { return qint32(m_deals.size()); }
    void Clear();
    // Removes the deal at the 1-based position; RaisedError outside the list.
    void Remove(qint32 position);

    // --- order and display
    // Ascending order of qevClsDeal::compare with the sort code (a heap sort;
    // equal deals keep no particular order).
    void Sort(qint32 sortCode, ProgressSink* progress = nullptr);
    // A heading row and one row per deal with the switched-on columns.
    void addToGrid(GridSink& grid) const;
    // The text of one column of the deal at the 1-based position.
    QString CellValue(qint32 position, qint16 column) const override;

    // --- what a table bound to the list reads. Adding, removing, clearing
    // and sorting tell the attached tables nothing; only a deal's change does.
    fuvClsCollectionView& CollectionView() const override;
    QList<fuvClsColumn> Columns() const override;
    // Tells the tables the position of the first deal with the changed
    // deal's stock number, or Count() + 1 when no deal has it.
    void RaiseEvent_ChangeItem(const TableItem& changed) override;
    // Stores the comment on every listed deal, all or none; false with the
    // reason in the error list.
    bool addComment(const QString& comment, const QDate& date, qevClsErrorMsgs& errmsgs) const;

    // Opens the print preview of the switched-on columns ("Print Preview -
    // Deal List", modal over the owner, at the position in twips). While it
    // is open the printout keeps the texts of that moment and a second call
    // only brings the preview to the front.
    void printDealList(std::optional<double> left = std::nullopt,
                       std::optional<double> top = std::nullopt, QObject* owner = nullptr);
    bool previewOpen() const;

    // --- the text form (the wire form of a list)
    // Each deal's text, joined with separator(). A separator character inside
    // a deal's text is written as an XML character reference, so a part can
    // never be cut in two.
    QString ToString(bool includeMisc, bool includeTradeIns) const;
    // Adds the deals of the text (the list is not emptied first).
    void FromString(const QString& text, ProgressSink* progress = nullptr);
    static QChar separator() { return QChar(0x0160); }

    // The total remaining note principal stored in the listed deals.
    double remainingPrincipal() const;

    // Column switches 0 to 15 (0, 1, 2 and 8 on in a new list).
    bool columnShown(qint32 index) const;
    void setColumnShown(qint32 index, bool shown);

private:
    void runLoadOptions(qevClsDeal& deal) const;
    // Adds the deal under its stock number and steps the bar.
    void addStepped(std::unique_ptr<qevClsDeal> deal, ProgressSink* progress);
    static void resetProgress(ProgressSink* progress);

    qevClsDealListFilter m_filter;
    mutable std::unique_ptr<fuvClsCollectionView> m_view;
    std::vector<std::unique_ptr<qevClsDeal>> m_deals;
    QHash<QString, qevClsDeal*> m_byKey;
    std::array<bool, 16> m_columns{};
    // The printout and its preview while the preview is open.
    std::unique_ptr<qevClsDealListPrintout> m_printout;
    std::unique_ptr<fuvClsPreviewWindow> m_preview;
};
