#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountList.h"
#include "accounting/qevClsAccountQueue.h"
#include "accounting/qevClsAccountType.h"
#include "accounting/qevClsDetailedAccountEntry.h"
#include "accounting/qevClsDetailedAccountEntryList.h"
#include "common/ValueText.h"
#include "common/fuvModMath.h"
#include "deal/qevClsDealDetailList.h"
#include "deal/QXVmodReports.h"
#include "platform/ComboSink.h"
#include "platform/GridSink.h"
#include "platform/ProgressSink.h"

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace qevClsAccountListDisplayText {

QString numberAndName(const qevClsAccount& account, const QString& numberSeparator)
{
    return account.Number.isEmpty() ? account.acctName
                                    : account.Number + numberSeparator + account.acctName;
}

// Amounts of the report: two decimals, no thousands separators.
QString amount(double value)
{
    return QString::number(fuvModMath::roundTo(value, 2), 'f', 2);
}

qint32 countTree(const qevClsAccountList& list, bool withEntries)
{
    qint32 count = 0;
    qevClsAccountQueue queue;
    for (const auto& account : list.NewEnum())
        queue.Add(account);
    while (queue.Count() > 0) {
        const auto account = queue.Remove();
        count += withEntries ? account->detailedAcctEntryList()->Count() + 7 : 1;
        for (const auto& child : account->Children()->NewEnum())
            queue.Add(child);
    }
    return count;
}

} // namespace qevClsAccountListDisplayText

std::shared_ptr<qevClsAccountList> qevClsAccountList::copy(ProgressSink* prgProgress,
                                                           bool ignoreParent) const
{
    auto result = std::make_shared<qevClsAccountList>();
    if (prgProgress) {
        prgProgress->setMaximum(Count());
        prgProgress->setValue(0);
        prgProgress->setVisible(true);
    }
    qint32 position = 0;
    for (const Entry& entry : m_items) {
        if (prgProgress)
            prgProgress->setValue(++position);
        if (!result->addaccount(*entry.account, false, false, nullptr, ignoreParent))
            result->Add(*entry.account, entry.account->FullName(nullptr, false, true));
    }
    if (prgProgress) {
        prgProgress->setVisible(false);
        prgProgress->setValue(0);
    }
    return result;
}

void qevClsAccountList::Sort(qint32 Field, ProgressSink* prgProgress, bool useQBIDForTree,
                             bool useNumbers, bool ignoreParent)
{
    Q_UNUSED(useNumbers);
    sortTree(Field, prgProgress, useQBIDForTree, ignoreParent, true);
}

void qevClsAccountList::sortTree(qint32 Field, ProgressSink* prgProgress, bool useQBIDForTree,
                                 bool ignoreParent, bool withHistories)
{
    if (m_items.isEmpty())
        return;
    const auto source = copy(prgProgress, ignoreParent);
    const QList<Item> accounts = source->NewEnum();
    const qint32 n = qint32(accounts.size());
    // The chart's own heap sort: a sift step with two children to choose
    // from is one step of the progress bar, counted on n * n.
    const QList<qint32> order = qevClsDealDetailList::sortedOrder(
        n,
        [&accounts, Field](qint32 a, qint32 b) {
            return accounts.at(a)->compare(*accounts.at(b), Field, false);
        },
        prgProgress);
    if (prgProgress) {
        prgProgress->setValue(0);
        prgProgress->setMaximum(n);
        prgProgress->setVisible(true);
    }
    Clear();
    qint32 position = 0;
    for (const qint32 k : order) {
        const Item& account = accounts.at(k);
        if (account->Children()->Count() > 0)
            account->Children()->sortTree(0, nullptr, false, true, withHistories);
        if (!addaccount(*account, false, useQBIDForTree, nullptr, ignoreParent))
            Add(*account, account->FullName(nullptr, false, true));
        if (prgProgress)
            prgProgress->setValue(++position);
    }
    if (prgProgress) {
        prgProgress->setValue(0);
        prgProgress->setVisible(false);
    }
    if (!withHistories)
        return;
    for (const Entry& entry : m_items)
        entry.account->detailedAcctEntryList()->Sort(entry.account->OpeningBallance);
}

qint32 qevClsAccountList::CountWithChildren() const
{
    return qevClsAccountListDisplayText::countTree(*this, false);
}

qint32 qevClsAccountList::CountWithChildrenDetailed() const
{
    return qevClsAccountListDisplayText::countTree(*this, true);
}

void qevClsAccountList::fillCombo(ComboSink& cbo, QStringList& namelist, QString& parentName,
                                  qint32 tabCount, qint32& Selected, qint32& itemtoSelect,
                                  const qevClsAccountList* wholeTree, bool showASt,
                                  bool scrollToExpense)
{
    if (Selected != -1 || itemtoSelect != -1)
        scrollToExpense = false;
    if (tabCount == 0) {
        cbo.clear();
        namelist.clear();
    }
    const qevClsAccountList* tree = wholeTree ? wholeTree : this;
    bool expenseMet = false;
    for (const Entry& entry : m_items) {
        qevClsAccount& account = *entry.account;
        if (account.parentID == -1 && account.parentQBID.isEmpty())
            parentName.clear();
        if (scrollToExpense && !expenseMet && account.accountType()->accountType == 6) {
            itemtoSelect = account.id;
            expenseMet = true;
        }
        if (account.id == itemtoSelect && account.id != -1)
            Selected = cbo.count();
        const bool marked = showASt && Selected == cbo.count();
        const QString lead =
            marked ? u"* "_s + QString(tabCount * 5, u' ') : QString(tabCount * 5 + 2, u' ');
        const QString name = lead + qevClsAccountListDisplayText::numberAndName(account, u"-"_s);
        const QString text =
            name.leftJustified(40, u' ') + u' ' + account.accountType()->description();
        account.ListPosition = cbo.count();
        cbo.addItem(text, account.id);
        const QString fullName = account.FullName(tree, false, false);
        namelist.append(fullName);
        QString childParent = fullName;
        account.Children()->fillCombo(cbo, namelist, childParent, tabCount + 1, Selected,
                                      itemtoSelect, tree, showASt, false);
    }
    if (Selected != -1 && cbo.count() >= Selected + 1)
        cbo.setCurrentIndex(Selected);
}

void qevClsAccountList::addToGrid(GridSink& theGrid, ProgressSink* prgProgress, bool doFormat,
                                  qint32& currentRow, qint32 tabCount) const
{
    Q_UNUSED(doFormat);
    if (currentRow == 1) {
        const qint32 rows = CountWithChildren() + 1;
        if (prgProgress) {
            prgProgress->setMaximum(rows);
            prgProgress->setValue(0);
        }
        theGrid.setRowCount(0);
        theGrid.setRowCount(rows);
        theGrid.setColumnCount(3);
        theGrid.setColumnWidth(0, 0);
        const int half = std::max(0, int(std::lrint(theGrid.widthTwips() / 2.0)) - 20);
        for (const int column : {1, 2}) {
            theGrid.setColumnWidth(column, half);
            theGrid.setColumnAlignment(column, GridSink::Alignment::Left);
        }
        theGrid.setText(0, 1, u"Name"_s);
        theGrid.setText(0, 2, u"Account Type"_s);
        if (prgProgress)
            prgProgress->setVisible(true);
    }
    qint32 position = 0;
    for (const Entry& entry : m_items) {
        const qevClsAccount& account = *entry.account;
        if (prgProgress)
            prgProgress->setValue(++position);
        theGrid.setText(currentRow, 0, QString::number(account.id));
        theGrid.setRowData(currentRow, account.id);
        theGrid.setText(currentRow, 1,
                        QString(tabCount * 5, u' ') +
                            qevClsAccountListDisplayText::numberAndName(account, u" - "_s));
        theGrid.setText(currentRow, 2, account.accountType()->description());
        ++currentRow;
        if (account.Children()->Count() > 0)
            account.Children()->addToGrid(theGrid, prgProgress, false, currentRow, tabCount + 1);
    }
    if (tabCount == 0 && prgProgress) {
        prgProgress->setVisible(false);
        prgProgress->setValue(0);
    }
}

void qevClsAccountList::AddToGridDetailed(GridSink& theGrid, ProgressSink* prgProgress,
                                          bool doFormat, qint32& currentRow, qint32 tabCount) const
{
    Q_UNUSED(doFormat);
    if (currentRow == 1) {
        const qint32 rows = CountWithChildrenDetailed() + 1;
        if (prgProgress) {
            prgProgress->setMaximum(rows);
            prgProgress->setValue(0);
        }
        theGrid.setRowCount(0);
        theGrid.setRowCount(rows);
        theGrid.setColumnCount(8);
        const char16_t* const headers[] = {u"Type", u"Date",  u"Num",    u"Name",
                                           u"Memo", u"Split", u"Amount", u"Ballance"};
        for (int column = 0; column < 8; ++column) {
            theGrid.setColumnWidth(column, 2000);
            theGrid.setColumnAlignment(column, column >= 6 ? GridSink::Alignment::Right
                                                           : GridSink::Alignment::Left);
            theGrid.setText(0, column, QString::fromUtf16(headers[column]));
        }
        if (prgProgress)
            prgProgress->setVisible(true);
    }
    writeDetailed(theGrid, prgProgress, currentRow, tabCount);
    if (tabCount == 0 && prgProgress) {
        prgProgress->setVisible(false);
        prgProgress->setValue(0);
    }
    QXVmodReports::sizeGridColumns(theGrid, 1);
}

void qevClsAccountList::writeDetailed(GridSink& theGrid, ProgressSink* prgProgress,
                                      qint32& currentRow, qint32 tabCount) const
{
    using qevClsAccountListDisplayText::amount;
    using qevClsAccountListDisplayText::numberAndName;
    qint32 position = 0;
    for (const Entry& item : m_items) {
        const qevClsAccount& account = *item.account;
        // A sub-account level moves the bar to its own positions too.
        if (prgProgress)
            prgProgress->setValue(++position);
        auto label = [&account](qint32 tabs) -> QString {
            return QString(tabs * 5, u' ') + numberAndName(account, u" - "_s);
        };
        theGrid.setText(currentRow, 0, label(tabCount));
        theGrid.setCellBold(currentRow, 0, true);
        theGrid.setText(currentRow, 7, amount(account.startBal));
        ++currentRow;
        const bool hasChildren = account.Children()->Count() > 0;
        if (hasChildren)
            account.Children()->writeDetailed(theGrid, prgProgress, currentRow, tabCount + 1);
        const QString suffix = hasChildren ? u" - Other"_s : QString();
        const qint32 tabs = tabCount + 1;
        const auto& entries = *account.detailedAcctEntryList();
        const QString indent(tabs * 5, u' ');
        if (entries.Count() > 0 && !suffix.isEmpty()) {
            theGrid.setText(currentRow, 0, label(tabs) + suffix);
            theGrid.setText(currentRow, 7, amount(0));
            ++currentRow;
        }
        for (qint32 i = 1; i <= entries.Count(); ++i) {
            const auto entry = entries.item(i);
            theGrid.setText(currentRow, 0, indent + entry->EntryTypeDescription());
            theGrid.setText(currentRow, 1, ValueText::fromDate(entry->tDate));
            theGrid.setText(currentRow, 2, entry->checkNum);
            theGrid.setText(currentRow, 3, entry->tName);
            theGrid.setText(currentRow, 5, entry->split);
            theGrid.setText(currentRow, 6, amount(entry->amount()));
            theGrid.setText(currentRow, 7, amount(entry->Balance()));
            ++currentRow;
        }
        if (entries.Count() > 0 && !suffix.isEmpty()) {
            theGrid.setText(currentRow, 0,
                            indent + u"Total "_s + numberAndName(account, u" - "_s) + suffix);
            theGrid.setText(currentRow, 6, amount(entries.total()));
            theGrid.setText(currentRow, 7, amount(entries.total()));
            currentRow += 2;
        }
        const QString totalIndent(tabCount * 5, u' ');
        theGrid.setText(currentRow, 0,
                        totalIndent + u"Total "_s + numberAndName(account, u" - "_s));
        theGrid.setText(currentRow, 6, amount(account.totalDetailed()));
        theGrid.setText(currentRow, 7, amount(account.totalDetailed()));
        currentRow += 2;
    }
}
