#include "deal/qevClsDealList.h"

#include "common/RaisedError.h"
#include "common/fuvClsCollectionList.h"
#include "common/fuvClsCollectionView.h"
#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "deal/qevClsAccountTable.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealDetailList.h"
#include "deal/qevClsDealListPrintout.h"
#include "deal/qevClsDealListStatement.h"
#include "deal/qevClsMiscTable.h"
#include "deal/qevClsTradeInList.h"
#include "deal/qevModDealList.h"
#include "inventory/qevClsColorList.h"
#include "platform/GridSink.h"
#include "platform/ProgressSink.h"
#include "platform/Recordset.h"
#include "platform/SharedReadConnection.h"
#include "platform/TransactionScope.h"
#include "printing/fuvClsPreviewPort.h"
#include "printing/fuvClsPreviewWindow.h"
#include "records/StockRemarkStore.h"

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
    // One connection for every read of the search, the load options' too.
    const SharedReadConnection reads;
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
        auto deal = std::make_unique<qevClsDeal>();
        deal->loadSearchRow(rows, m_filter.clientInfoOnly, allColors);
        runLoadOptions(*deal);
        addStepped(std::move(deal), progress);
    }
    resetProgress(progress);
}

void qevClsDealList::addStepped(std::unique_ptr<qevClsDeal> deal, ProgressSink* progress)
{
    const QString key = QString::number(deal->stocknum());
    addDeal(std::move(deal), key);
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

void qevClsDealList::addDeal(std::unique_ptr<qevClsDeal> deal, const QString& key)
{
    if (!deal)
        return;
    if (!key.isEmpty()) {
        if (m_byKey.contains(key))
            return;
        m_byKey.insert(key, deal.get());
    }
    deal->CollectionList().Add(this);
    m_deals.push_back(std::move(deal));
}

qevClsDeal& qevClsDealList::item(qint32 position) const
{
    if (position < 1 || position > Count())
        throw RaisedError(RaisedError::SubscriptOutOfRange,
                          QStringLiteral("Subscript out of range"));
    return *m_deals.at(std::size_t(position - 1));
}

qevClsDeal* qevClsDealList::item(const QString& key) const
{
    return m_byKey.value(key, nullptr);
}

void qevClsDealList::Clear()
{
    m_byKey.clear();
    for (const auto& deal : m_deals)
        deal->CollectionList().Remove(this);
    m_deals.clear();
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
        auto deal = std::make_unique<qevClsDeal>();
        deal->FromString(part);
        addStepped(std::move(deal), progress);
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
    for (auto it = m_byKey.begin(); it != m_byKey.end(); ++it) {
        if (it.value() == &deal) {
            m_byKey.erase(it);
            break;
        }
    }
    deal.CollectionList().Remove(this);
    m_deals.erase(m_deals.begin() + (position - 1));
}

void qevClsDealList::Sort(qint32 sortCode, ProgressSink* progress)
{
    if (m_deals.empty())
        return;
    const QList<qint32> order = qevClsDealDetailList::sortedOrder(
        Count(),
        [this, sortCode](qint32 a, qint32 b) {
            return qint32(
                m_deals.at(std::size_t(a))->compare(*m_deals.at(std::size_t(b)), sortCode));
        },
        progress);
    std::vector<std::unique_ptr<qevClsDeal>> sorted;
    sorted.reserve(m_deals.size());
    for (const qint32 k : order)
        sorted.push_back(std::move(m_deals.at(std::size_t(k))));
    m_deals = std::move(sorted);
}

QString qevClsDealList::CellValue(qint32 position, qint16 column) const
{
    return item(position).Column(column);
}

void qevClsDealList::addToGrid(GridSink& grid) const
{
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

bool qevClsDealList::addComment(const QString& comment, const QDate& date,
                                qevClsErrorMsgs& errmsgs) const
{
    if (comment.isEmpty()) {
        errmsgs.Add(QStringLiteral("Comment cannot be zero length"));
        return false;
    }
    if (comment.size() > 200) {
        errmsgs.Add(QStringLiteral("Comment cannot be longer than 200 characters"));
        return false;
    }
    if (!date.isValid()) {
        errmsgs.Add(QStringLiteral("Comment needs a date"));
        return false;
    }
    // All deals get the comment or none does.
    TransactionScope scope;
    const StockRemarkStore store(StockRemarkStore::Kind::Comment);
    for (const auto& deal : m_deals) {
        if (store.add(deal->stocknum(), date, comment, errmsgs) == -1)
            return false;
    }
    scope.commit();
    return true;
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
