#include "accounting/qevClsJournalEntryLineList.h"

#include "accounting/qevClsJournalEntryLine.h"
#include "common/RaisedError.h"
#include "common/XmlListForm.h"
#include "common/fuvModXml.h"

#include <QDomElement>

using namespace Qt::Literals::StringLiterals;

void qevClsJournalEntryLineList::Clear()
{
    while (!m_items.isEmpty())
        m_items.removeLast();
}

void qevClsJournalEntryLineList::AddItem(const qevClsJournalEntryLine& line)
{
    Add(line.id, line.amount, line.subtracted, line.account(), line.cust(), line.vend(), line.memo);
}

qevClsJournalEntryLineList::Item
qevClsJournalEntryLineList::Add(qint32 id, double amount, bool subtracted,
                                const std::shared_ptr<qevClsAccount>& account,
                                const std::shared_ptr<qevClsPerson>& cust,
                                const std::shared_ptr<qevClsCompany>& vend, const QString& memo)
{
    auto line = std::make_shared<qevClsJournalEntryLine>();
    line->id = id;
    line->amount = amount;
    line->subtracted = subtracted;
    line->setAccount(account);
    line->setCust(cust);
    line->setVend(vend);
    line->memo = memo;
    m_items.append(line);
    return line;
}

qevClsJournalEntryLineList::Item qevClsJournalEntryLineList::item(qint32 position) const
{
    if (position < 1 || position > Count())
        return {};
    return m_items.at(position - 1);
}

void qevClsJournalEntryLineList::Remove(qint32 position)
{
    if (position >= 1 && position <= Count())
        m_items.removeAt(position - 1);
}

qevClsJournalEntryLineList::Item qevClsJournalEntryLineList::item(const QString& key) const
{
    Q_UNUSED(key);
    throw RaisedError(RaisedError::InvalidArgument, u"Invalid procedure call or argument"_s,
                      u"qevClsJournalEntryLineList"_s);
}

void qevClsJournalEntryLineList::Remove(const QString& key)
{
    item(key);
}

void qevClsJournalEntryLineList::copy(const qevClsJournalEntryLineList& newList)
{
    const QList<Item> source = newList.m_items; // the list may be this one
    Clear();
    for (const Item& line : source) {
        qevClsJournalEntryLine copied;
        copied.copy(*line);
        AddItem(copied);
    }
}

void qevClsJournalEntryLineList::ImportElements(const QDomElement& element)
{
    Clear();
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        qevClsJournalEntryLine line;
        line.ImportElement(child);
        AddItem(line);
    }
}

QDomElement qevClsJournalEntryLineList::ExportElements(const QString& listName,
                                                       const QString& itemName) const
{
    return XmlListForm::listElement(listName, itemName, m_items);
}

QString qevClsJournalEntryLineList::ToString() const
{
    return fuvModXml::nodeToXml(
        ExportElements(u"qevClsJournalEntryLineList"_s, u"qevClsJournalEntryLine"_s));
}

void qevClsJournalEntryLineList::FromString(const QString& text)
{
    ImportElements(fuvModXml::requiredElementFromString(text));
}
