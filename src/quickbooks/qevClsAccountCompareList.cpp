#include "quickbooks/qevClsAccountCompareList.h"

#include "accounting/qevClsAccount.h"
#include "common/fuvModXml.h"
#include "platform/GridSink.h"
#include "platform/ProgressSink.h"

#include <QDomElement>

using namespace Qt::Literals::StringLiterals;

namespace {

QString accountText(const qevClsAccount& account)
{
    return account.Number.isEmpty() ? account.acctName
                                    : account.Number + u" - "_s + account.acctName;
}

} // namespace

void qevClsAccountCompareList::addEntry(const qevClsAccountcompare& entry)
{
    // Reading a side never assigned gives it an empty account, so the new
    // pair holds both sides.
    Add(entry.qbAccount(), entry.dxmAccount());
}

qevClsAccountCompareList::Ptr
qevClsAccountCompareList::Add(std::shared_ptr<qevClsAccount> qbAccount,
                              std::shared_ptr<qevClsAccount> dxmAccount)
{
    auto entry = std::make_shared<qevClsAccountcompare>();
    if (qbAccount)
        entry->setQbAccount(std::move(qbAccount));
    if (dxmAccount)
        entry->setDxmAccount(std::move(dxmAccount));
    m_entries.append(entry);
    return entry;
}

void qevClsAccountCompareList::addToGrid(GridSink& grid, ProgressSink* bar) const
{
    const qint32 n = Count();
    if (bar) {
        bar->setMaximum(n + 1);
        bar->setValue(0);
    }
    grid.clearCells();
    grid.setRowCount(0);
    grid.setRowCount(n + 1);
    grid.setColumnCount(2);
    for (int column = 0; column < 2; ++column) {
        grid.setColumnWidth(column, 4926);
        grid.setColumnAlignment(column, GridSink::Alignment::Left);
    }
    grid.setText(0, 0, u"Quickbooks Account"_s);
    grid.setText(0, 1, u"Trevalin Account"_s);
    if (bar)
        bar->setVisible(true);
    for (qint32 i = 1; i <= n; ++i) {
        if (bar)
            bar->setValue(i);
        const Ptr& entry = m_entries.at(i - 1);
        // A missing side leaves its cell empty without coming into being.
        grid.setText(i, 0, entry->hasQbAccount() ? accountText(*entry->qbAccount()) : QString());
        grid.setText(i, 1, entry->hasDxmAccount() ? accountText(*entry->dxmAccount()) : QString());
    }
    if (bar) {
        bar->setVisible(false);
        bar->setValue(0);
    }
}

void qevClsAccountCompareList::ImportElements(const QDomElement& element)
{
    Clear(0);
    for (QDomNode node = element.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (!node.isElement())
            continue;
        qevClsAccountcompare entry;
        entry.ImportElement(node.toElement());
        addEntry(entry);
    }
}

QDomElement qevClsAccountCompareList::ExportElements(const QString& elementName,
                                                     const QString& childName) const
{
    QDomElement list = fuvModXml::newTextElement(elementName, QString());
    for (const Ptr& entry : m_entries)
        list.appendChild(entry->ExportElement(childName));
    return list;
}

QString qevClsAccountCompareList::ToString() const
{
    return fuvModXml::nodeToXml(
        ExportElements(u"qevClsAccountCompareList"_s, u"qevClsAccountCompare"_s));
}

void qevClsAccountCompareList::FromString(const QString& text)
{
    Clear(0);
    ImportElements(fuvModXml::requiredElementFromString(text));
}
