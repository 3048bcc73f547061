#include "deal/qevClsDealList.h"

#include "common/RaisedError.h"
#include "common/fuvClsCollectionList.h"
#include "common/fuvClsCollectionView.h"
#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "db/NextId.h"
#include "deal/qevClsAccountTable.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealDetailList.h"
#include "deal/qevClsDealListPrintout.h"
#include "deal/qevClsDealListStatement.h"
#include "deal/qevClsMiscTable.h"
#include "deal/qevClsTradeInList.h"
#include "deal/qevModDealList.h"
#include "inventory/qevClsColorList.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/GridSink.h"
#include "platform/ProgressSink.h"
#include "platform/Recordset.h"
#include "platform/TransactionScope.h"
#include "printing/fuvClsPreviewPort.h"
#include "printing/fuvClsPreviewWindow.h"
#include "records/StockRemarkStore.h"
#include "records/qevClsComment.h"

#include <algorithm>

qevClsDealList::qevClsDealList()
{
    for (const qint32 shown : {0, 1, 2, 8})
        m_columns.at(std::size_t(shown)) = true;
}

qevClsDealList::~qevClsDealList()
{
    Clear();
}

fuvClsCollectionView& qevClsDealList::CollectionView() const
{
    if (!m_view)
        m_view = std::make_unique<fuvClsCollectionView>();
    return *m_view;
}

QList<fuvClsColumn> qevClsDealList::Columns() const
{
    return qevModDealList::getColumnHeadings();
}

void qevClsDealList::RaiseEvent_ChangeItem(const TableItem& changed)
{
    const auto* deal = dynamic_cast<const qevClsDeal*>(&changed);
    qint32 position = 1;
    while (position <= Count() && !(deal && item(position).stocknum() == deal->stocknum()))
        ++position;
    CollectionView().BroadcastEvent_ChangeItem(int(position));
}

void qevClsDealList::fillDealList(ProgressSink* progress)
{
    Clear();
    QStringList related;
    if (!m_filter.color.isEmpty()) {
        const qevClsColorList relatedColors = qevClsColorList().getRelatedColors(m_filter.color);
        for (const auto& color : relatedColors.NewEnum())
            related.append(color->color());
    }
    const qevClsDealListStatement statement(m_filter, related, QDate::currentDate());
    const bool allColors = m_filter.readsAllColors();
    Recordset rows(Module1::getDatabase(), statement.text(), statement.values(),
                   Recordset::Access::ReadForward);
    if (rows.eof())
        return;
    if (progress) {
        // Only the bar needs the count, so only a search with a bar reads
        // every row ahead.
        rows.moveLast();
        const int count = rows.recordCount();
        rows.moveFirst();
        progress->setMaximum(count + 1);
        progress->setValue(0);
        progress->setVisible(true);
    }
    while (!rows.eof()) {
        qevClsDeal deal;
        deal.loadSearchRow(rows, m_filter.clientInfoOnly, allColors,
                           [this](qevClsDeal& loaded) { runLoadOptions(loaded); });
        addStepped(deal, progress);
    }
    resetProgress(progress);
}

void qevClsDealList::addStepped(const qevClsDeal& deal, ProgressSink* progress)
{
    addDeal(deal, QString::number(deal.stocknum()));
    if (progress)
        progress->setValue(progress->value() + 1);
}

void qevClsDealList::resetProgress(ProgressSink* progress)
{
    if (progress) {
        progress->setValue(0);
        progress->setVisible(false);
    }
}

void qevClsDealList::runLoadOptions(qevClsDeal& deal) const
{
    if (m_filter.fillTradeIN)
        deal.TradeIn().fromStock(deal.stocknum());
    if (m_filter.loadMiscPayment)
        deal.miscTable().getMiscDealPayment();
    if (m_filter.isTradeIn)
        deal.setDebtAtPurchaseTime(deal.getDebtAtPurchaseTime());
    if (m_filter.withPrincipalBal)
        deal.acctTable().setRemainingPrincipal(deal.acctTable().getRemainingPrincipal());
}

qevClsDealList::DealValues qevClsDealList::valuesOf(const qevClsDeal& deal)
{
    DealValues values;
    values.stocknum = deal.stocknum();
    values.InvTaxRate = deal.InvTaxRate();
    values.SalesTaxRate = deal.SalesTaxRate();
    values.DealType = deal.DealType();
    values.SalesPerson = deal.SalesPerson();
    values.SellDate = deal.SellDate();
    values.Price = deal.Price();
    values.location = deal.location();
    values.parts = deal.parts();
    values.debtAtPurchaseTime = deal.debtAtPurchaseTime();
    values.DealTypeID = deal.DealTypeID();
    values.inventoryTaxID = deal.inventoryTaxID();
    values.salestaxid = deal.salestaxid();
    values.salespersonID = deal.salespersonID();
    values.buyer2OnTitle = deal.buyer2OnTitle();
    values.taxAdvanced = deal.taxAdvanced();
    values.targetValue = deal.targetValue();
    values.selectedTarget = deal.selectedTarget();
    values.chargeInvTaxToCust = deal.chargeInvTaxToCust();
    values.isOutOfStateSale = deal.isOutOfStateSale();
    values.restocked = deal.restocked();
    values.closedDate = deal.closedDate();
    values.sellPrice = deal.sellPrice();
    return values;
}

void qevClsDealList::addDeal(const qevClsDeal& deal, const QString& key)
{
    Add(valuesOf(deal), key);
}

std::shared_ptr<qevClsDeal> qevClsDealList::Add(const DealValues& values, const QString& key)
{
    auto deal = std::make_shared<qevClsDeal>();
    // The order counts: each setter applies the deal's rules to what is set
    // so far (an out-of-state sale keeps no sales tax rate, the wholesale
    // type clears the rates and the tax ids set before it), and the setters
    // that pass values on reach only the new deal's own parts, which the
    // shared parts then replace.
    deal->setChargeInvTaxToCust(values.chargeInvTaxToCust);
    deal->setIsOutOfStateSale(values.isOutOfStateSale);
    deal->setClosedDate(values.closedDate);
    deal->setRestocked(values.restocked);
    deal->setTargetValue(values.targetValue);
    deal->setSelectedTarget(values.selectedTarget);
    deal->setBuyer2OnTitle(values.buyer2OnTitle);
    deal->setStocknum(values.stocknum);
    deal->setInvTaxRate(values.InvTaxRate);
    deal->setSalesTaxRate(values.SalesTaxRate);
    deal->setDealType(values.DealType);
    deal->setSalesPerson(values.SalesPerson);
    deal->setSellDate(values.SellDate);
    deal->setDebtAtPurchaseTime(values.debtAtPurchaseTime);
    deal->setPrice(values.Price);
    deal->setLocation(values.location);
    deal->setDealTypeID(values.DealTypeID);
    deal->setInventoryTaxID(values.inventoryTaxID);
    deal->setSalestaxid(values.salestaxid);
    deal->setSalespersonID(values.salespersonID);
    deal->setTaxAdvanced(values.taxAdvanced);
    deal->setSellPrice(values.sellPrice);
    deal->setParts(values.parts);
    append(deal, key);
    return deal;
}

void qevClsDealList::append(std::shared_ptr<qevClsDeal> deal, const QString& key)
{
    if (!key.isEmpty()) {
        if (m_byKey.contains(key))
            return;
        m_byKey.insert(key, deal.get());
    }
    deal->CollectionList().Add(this);
    m_deals.push_back(std::move(deal));
    m_keys.push_back(key);
}

qevClsDeal& qevClsDealList::item(qint32 position) const
{
    if (position < 1 || position > Count())
        throw RaisedError(RaisedError::SubscriptOutOfRange,
                          QStringLiteral("Subscript out of range"));
    return *m_deals.at(std::size_t(position - 1));
}

qevClsDeal& qevClsDealList::item(const QString& key) const
{
    qevClsDeal* deal = m_byKey.value(key, nullptr);
    if (!deal)
        throw RaisedError(RaisedError::InvalidArgument,
                          QStringLiteral("Invalid procedure call or argument"));
    return *deal;
}

void qevClsDealList::Clear()
{
    while (Count() > 0)
        Remove(Count());
}

QString qevClsDealList::ToString(bool includeMisc, bool includeTradeIns) const
{
    const QString reference = QStringLiteral("&#%1;").arg(separator().unicode());
    QStringList parts;
    for (const auto& deal : m_deals) {
        deal->setLoadAmount(false);
        deal->setLoadItemized(false);
        deal->setLoadmisc(includeMisc);
        deal->setLoadtradeIn(includeTradeIns);
        // Inside XML text and attribute values a character reference means
        // the character itself, so the reader gets the same deal back.
        parts.append(deal->ToString().replace(separator(), reference));
    }
    return parts.join(separator());
}

void qevClsDealList::FromString(const QString& text, ProgressSink* progress)
{
    const QStringList parts = text.isEmpty() ? QStringList() : text.split(separator());
    if (progress && !parts.isEmpty()) {
        progress->setMaximum(int(parts.size()));
        progress->setVisible(true);
        progress->setValue(0);
    }
    for (const QString& part : parts) {
        qevClsDeal deal;
        deal.FromString(part);
        addStepped(deal, progress);
    }
    resetProgress(progress);
}

double qevClsDealList::remainingPrincipal() const
{
    double total = 0;
    for (const auto& deal : m_deals)
        total += deal->acctTable().remainingPrincipal();
    return total;
}

bool qevClsDealList::columnShown(qint32 index) const
{
    if (index < 0 || index >= qint32(m_columns.size()))
        throw RaisedError(RaisedError::SubscriptOutOfRange,
                          QStringLiteral("Subscript out of range"));
    return m_columns.at(std::size_t(index));
}

void qevClsDealList::setColumnShown(qint32 index, bool shown)
{
    if (index < 0 || index >= qint32(m_columns.size()))
        throw RaisedError(RaisedError::SubscriptOutOfRange,
                          QStringLiteral("Subscript out of range"));
    m_columns.at(std::size_t(index)) = shown;
}

void qevClsDealList::Remove(qint32 position)
{
    const qevClsDeal& deal = item(position);
    const auto index = std::ptrdiff_t(position - 1);
    const QString& key = m_keys.at(std::size_t(index));
    if (!key.isEmpty())
        m_byKey.remove(key);
    deal.CollectionList().Remove(this);
    m_keys.erase(m_keys.begin() + index);
    m_deals.erase(m_deals.begin() + index);
}

void qevClsDealList::Remove(const QString& key)
{
    const qevClsDeal* const deal = &item(key);
    const auto found = std::find_if(m_deals.begin(), m_deals.end(),
                                    [deal](const auto& listed) { return listed.get() == deal; });
    Remove(qint32(found - m_deals.begin()) + 1);
}

QDate qevClsDealList::showPurchaseDate() const
{
    return columnShown(4) ? QDate(1899, 12, 29) : QDate(1899, 12, 30);
}

void qevClsDealList::setShowPurchaseDate(const QDate& shown)
{
    setColumnShown(4, shown != QDate(1899, 12, 30));
}

void qevClsDealList::Sort(qint32 sortCode, ProgressSink* progress)
{
    const qint32 n = Count();
    if (n == 0)
        return;
    if (progress) {
        progress->setMaximum(n);
        progress->setVisible(true);
        progress->setValue(0);
    }
    qevClsDealList copy;
    for (qint32 position = 1; position <= n; ++position) {
        const qevClsDeal& deal = item(position);
        copy.addDeal(deal, QString::number(deal.stocknum()));
        if (progress)
            progress->setValue(position);
    }
    if (progress) {
        progress->setValue(0);
        progress->setMaximum(n * n);
    }
    const QList<qint32> order = qevClsDealDetailList::heapOrder(
        n, [&copy, sortCode, progress](QList<qint32>& index, qint32 a, qint32 m) {
            siftDown(copy, index, a, m, sortCode, progress);
        });
    if (progress) {
        progress->setValue(0);
        progress->setMaximum(n);
    }
    Clear();
    // The sorted list holds new deals made from the copies; they share their
    // parts with the deals they came from.
    for (qint32 k = 0; k < n; ++k) {
        const qevClsDeal& deal = copy.item(order.at(k) + 1);
        addDeal(deal, QString::number(deal.stocknum()));
        if (progress)
            progress->setValue(k);
    }
    resetProgress(progress);
}

void qevClsDealList::siftDown(const qevClsDealList& copy, QList<qint32>& index, qint32 a, qint32 m,
                              qint32 sortCode, ProgressSink* progress)
{
    qevClsDealDetailList::siftDown(
        index, a, m,
        [&copy, sortCode](qint32 left, qint32 right) {
            return qint32(copy.item(left + 1).compare(copy.item(right + 1), sortCode));
        },
        progress);
}

QString qevClsDealList::CellValue(qint32 position, qint16 column) const
{
    return item(position).Column(column);
}

void qevClsDealList::addToGrid(GridSink& grid, ProgressSink* progress, bool flag) const
{
    Q_UNUSED(progress);
    Q_UNUSED(flag);
    const QList<fuvClsColumn>& headings = qevModDealList::getColumnHeadings();
    QList<qint16> shown;
    for (qint16 index = 0; index < qint16(headings.size()); ++index) {
        if (m_columns.at(std::size_t(index)))
            shown.append(index);
    }
    const int rows = Count() + 1;
    grid.setRowCount(0);
    grid.setColumnCount(0);
    grid.setRowCount(rows);
    grid.setColumnCount(int(shown.size()));
    grid.setFixedRows(1); // the heading row
    for (int j = 0; j < shown.size(); ++j) {
        grid.setColumnAlignment(j, GridSink::Alignment::Left);
        int width = 0;
        for (int r = 0; r < rows; ++r) {
            const QString text = r == 0 ? headings.at(shown.at(j)).Text : CellValue(r, shown.at(j));
            grid.setText(r, j, text);
            width = std::max(width, grid.textWidth(text) + 90);
        }
        grid.setColumnWidth(j, width);
    }
}

bool qevClsDealList::addComment(const qevClsComment& comment, qevClsErrorMsgs& errmsgs) const
{
    if (!comment.verifyClass(errmsgs))
        return false;
    try {
        // The ids run on from one past the highest stored when the first row
        // goes in. Each deal's row is stored as it comes: a failure ends the
        // run with the rows before it kept.
        std::optional<qint32> id;
        for (const auto& deal : m_deals) {
            TransactionScope scope;
            DbConnection& db = *scope.connection();
            if (!id)
                id = qint32(NextId::of(db, QStringLiteral("tblComments"), QStringLiteral("ID")));
            db.execute(QStringLiteral("INSERT INTO tblComments (ID, Stock_Number, Comment, Date) "
                                      "VALUES (?, ?, ?, ?)"),
                       {(*id)++, deal->stocknum(), comment.comment(),
                        StockRemarkStore::storedDate(comment.commentDate())});
            scope.commit();
        }
        return true;
    } catch (const DbException&) {
        // The run reports its failure by its result alone.
        return false;
    }
}

bool qevClsDealList::previewOpen() const
{
    return m_preview && m_preview->isOpen();
}

void qevClsDealList::printDealList(std::optional<double> left, std::optional<double> top,
                                   QObject* owner)
{
    if (previewOpen()) {
        m_preview->setFocus();
        return;
    }
    // A closed preview let go of its printout; the new one takes the list
    // as it is now.
    m_preview.reset();
    m_printout = std::make_unique<qevClsDealListPrintout>(*this);
    const fuvClsPreviewPort::Document document =
        m_printout->previewDocument(QStringLiteral("Print Preview - Deal List"));
    m_preview = fuvClsPreviewPort::current().create(document);
    m_preview->display(left, top, owner, true);
}
