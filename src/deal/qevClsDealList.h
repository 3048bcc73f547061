#pragma once

#include "common/TableSource.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealListFilter.h"

#include <QChar>
#include <QDate>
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
class qevClsComment;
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
    // The values a listed deal is made from, in the order the deal's members
    // are read: the plain fields, then the part objects the new deal shares
    // with the deal they came from.
    struct DealValues {
        qint32 stocknum = -1;
        double InvTaxRate = 0;
        double SalesTaxRate = 0;
        QString DealType;
        QString SalesPerson;
        QDate SellDate;
        double Price = 0;
        QString location;
        qevClsDeal::Parts parts;
        double debtAtPurchaseTime = 0;
        qint32 DealTypeID = 0;
        qint32 inventoryTaxID = 0;
        qint32 salestaxid = 0;
        qint32 salespersonID = 0;
        bool buyer2OnTitle = false;
        bool taxAdvanced = false;
        double targetValue = 0;
        quint8 selectedTarget = 0;
        bool chargeInvTaxToCust = false;
        bool isOutOfStateSale = false;
        bool restocked = false;
        QDate closedDate;
        double sellPrice = 0;
    };
    static DealValues valuesOf(const qevClsDeal& deal);

    // Adds a new deal made from the handed-in deal's values (its parts are
    // shared, not copied) under the key.
    void addDeal(const qevClsDeal& deal, const QString& key);
    // Makes a new deal from the values and appends it under the key (an
    // empty key: reachable by position only). A key already in the list
    // adds nothing and keeps the deal it has; the new deal is returned
    // either way.
    std::shared_ptr<qevClsDeal> Add(const DealValues& values, const QString& key);
    // 1-based position; RaisedError SubscriptOutOfRange outside the list.
    qevClsDeal& item(qint32 position) const override;
    // RaisedError InvalidArgument when no deal has the key.
    qevClsDeal& item(const QString& key) const;
    qint32 Count() const override { return qint32(m_deals.size()); }
    // The deals in position order (for-each over the list).
    const std::vector<std::shared_ptr<qevClsDeal>>& NewEnum() const { return m_deals; }
    void Clear();
    // Removes the deal at the 1-based position; RaisedError outside the list.
    void Remove(qint32 position);
    // Removes the deal under the key; RaisedError when no deal has it.
    void Remove(const QString& key);

    // --- order and display
    // Ascending order of qevClsDeal::compare with the sort code (a heap sort;
    // equal deals keep no particular order).
    void Sort(qint32 sortCode, ProgressSink* progress = nullptr);
    // A heading row and one row per deal with the switched-on columns. The
    // callers hand over a progress bar and a flag, neither of which it uses.
    void addToGrid(GridSink& grid, ProgressSink* progress = nullptr, bool flag = false) const;
    // The text of one column of the deal at the 1-based position.
    QString CellValue(qint32 position, qint16 column) const override;

    // --- what a table bound to the list reads. Adding, removing, clearing
    // and sorting tell the attached tables nothing; only a deal's change does.
    fuvClsCollectionView& CollectionView() const override;
    QList<fuvClsColumn> Columns() const override;
    // Tells the tables the position of the first deal with the changed
    // deal's stock number, or Count() + 1 when no deal has it.
    void RaiseEvent_ChangeItem(const TableItem& changed) override;
    // Stores the comment's text and date on every listed deal, ids from one
    // past the highest stored. False with the check's reasons in the error
    // list when the comment is refused; false alone when the database fails,
    // the rows stored before the failure staying.
    bool addComment(const qevClsComment& comment, qevClsErrorMsgs& errmsgs) const;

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
    // The switches by name, index 0 to 13 in order.
    bool showStockID() const { return columnShown(0); }
    void setShowStockID(bool shown) { setColumnShown(0, shown); }
    bool ShowCustomer() const { return columnShown(1); }
    void setShowCustomer(bool shown) { setColumnShown(1, shown); }
    bool showCarDescription() const { return columnShown(2); }
    void setShowCarDescription(bool shown) { setColumnShown(2, shown); }
    bool showBuyAmount() const { return columnShown(3); }
    void setShowBuyAmount(bool shown) { setColumnShown(3, shown); }
    // Callers pass a menu tick as a date: any date but the zero date value
    // (12/30/1899) switches the column on; on reads back as the date value
    // -1 (12/29/1899), off as the zero date.
    QDate showPurchaseDate() const;
    void setShowPurchaseDate(const QDate& shown);
    bool showDebtAtPurchase() const { return columnShown(5); }
    void setShowDebtAtPurchase(bool shown) { setColumnShown(5, shown); }
    bool showSellDate() const { return columnShown(6); }
    void setShowSellDate(bool shown) { setColumnShown(6, shown); }
    bool showDealType() const { return columnShown(7); }
    void setShowDealType(bool shown) { setColumnShown(7, shown); }
    bool showStatus() const { return columnShown(8); }
    void setShowStatus(bool shown) { setColumnShown(8, shown); }
    bool ShowTitle() const { return columnShown(9); }
    void setShowTitle(bool shown) { setColumnShown(9, shown); }
    bool showInsurance() const { return columnShown(10); }
    void setShowInsurance(bool shown) { setColumnShown(10, shown); }
    bool ShowSource() const { return columnShown(11); }
    void setShowSource(bool shown) { setColumnShown(11, shown); }
    bool showCarBuyer() const { return columnShown(12); }
    void setShowCarBuyer(bool shown) { setColumnShown(12, shown); }
    bool showSellPrice() const { return columnShown(13); }
    void setShowSellPrice(bool shown) { setColumnShown(13, shown); }

private:
    void runLoadOptions(qevClsDeal& deal) const;
    // The heap-sort step of Sort: the index entry at a goes down within the
    // first m entries, the deals of the copy compared by the sort code.
    static void siftDown(const qevClsDealList& copy, QList<qint32>& index, qint32 a, qint32 m,
                         qint32 sortCode, ProgressSink* progress);
    // Adds the deal under its stock number and steps the bar.
    void addStepped(const qevClsDeal& deal, ProgressSink* progress);
    // The list's own deal goes in as it is (a sorted deal, a copy made by Add).
    void append(std::shared_ptr<qevClsDeal> deal, const QString& key);
    static void resetProgress(ProgressSink* progress);

    qevClsDealListFilter m_filter;
    mutable std::unique_ptr<fuvClsCollectionView> m_view;
    std::vector<std::shared_ptr<qevClsDeal>> m_deals;
    // The key each deal went in under, beside it (empty: none), so a removal
    // takes its key out of the key table without searching the table.
    std::vector<QString> m_keys;
    QHash<QString, qevClsDeal*> m_byKey;
    std::array<bool, 16> m_columns{};
    // The printout and its preview while the preview is open.
    std::unique_ptr<qevClsDealListPrintout> m_printout;
    std::unique_ptr<fuvClsPreviewWindow> m_preview;
};
