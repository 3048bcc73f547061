#include "accounting/qevClsJournalEntryList.h"

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsJournalEntryLine.h"
#include "accounting/qevClsJournalEntryLineList.h"
#include "common/RaisedError.h"
#include "common/ValueText.h"
#include "common/XmlListForm.h"
#include "common/fuvModXml.h"
#include "db/Module1.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsPerson.h"
#include "platform/GridSink.h"
#include "platform/Recordset.h"

#include <QDomElement>
#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

void qevClsJournalEntryList::Clear()
{
    while (!m_items.isEmpty())
        m_items.removeLast();
}

void qevClsJournalEntryList::AddItem(const qevClsJournalEntry& entry)
{
    Add(entry.id, entry.tDate, entry.qbid, entry.groupID, entry.reOpen, entry.toClose, entry.list(),
        entry.internal);
}

qevClsJournalEntryList::Item
qevClsJournalEntryList::Add(qint32 entryId, const QDate& tDate, const QString& qbid, qint32 groupID,
                            bool reOpen, bool toClose,
                            const std::shared_ptr<qevClsJournalEntryLineList>& list, bool internal)
{
    auto entry = std::make_shared<qevClsJournalEntry>();
    entry->id = entryId;
    entry->tDate = tDate;
    entry->qbid = qbid;
    entry->groupID = groupID;
    entry->reOpen = reOpen;
    entry->toClose = toClose;
    entry->setList(list);
    entry->internal = internal;
    m_items.append(entry);
    return entry;
}

namespace {

[[noreturn]] void outsideTheList()
{
    throw RaisedError(RaisedError::SubscriptOutOfRange, u"Subscript out of range"_s,
                      u"qevClsJournalEntryList"_s);
}

} // namespace

qevClsJournalEntryList::Item qevClsJournalEntryList::item(qint32 position) const
{
    if (position < 1 || position > Count())
        outsideTheList();
    return m_items.at(position - 1);
}

void qevClsJournalEntryList::Remove(qint32 position)
{
    if (position < 1 || position > Count())
        outsideTheList();
    m_items.removeAt(position - 1);
}

qevClsJournalEntryList::Item qevClsJournalEntryList::item(const QString& key) const
{
    Q_UNUSED(key);
    throw RaisedError(RaisedError::InvalidArgument, u"Invalid procedure call or argument"_s,
                      u"qevClsJournalEntryList"_s);
}

void qevClsJournalEntryList::Remove(const QString& key)
{
    item(key);
}

void qevClsJournalEntryList::fillList()
{
    QStringList terms;
    QVariantList values;
    auto lineTerm = [&](const QString& condition, const QVariant& value) {
        terms.append(u"je.id IN (SELECT journalid FROM tblJournalEntryLines WHERE "_s + condition +
                     u")"_s);
        values.append(value);
    };
    if (id != -1) {
        terms.append(u"je.id = ?"_s);
        values.append(id);
    }
    if (accountID != -1)
        lineTerm(u"Accountid = ?"_s, accountID);
    if (custID != -1)
        lineTerm(u"custid = ?"_s, custID);
    if (vendID != -1)
        lineTerm(u"vendID = ?"_s, vendID);
    if (minDate != EmptyDates::noDate()) {
        terms.append(u"je.date >= ?"_s);
        values.append(minDate);
    }
    if (maxDate != EmptyDates::noDate()) {
        terms.append(u"je.date <= ?"_s);
        values.append(maxDate);
    }
    if (minAmt != -1)
        lineTerm(u"amount >= ?"_s, minAmt);
    if (maxAmount != -1)
        lineTerm(u"amount <= ?"_s, maxAmount);
    const QString where = terms.isEmpty() ? QString() : u" WHERE "_s + terms.join(u" AND "_s);
    // One query for any number of entries: the rows of one entry come
    // together and are turned into the entry and its lines in one pass.
    Recordset rows(Module1::getDatabase(),
                   u"SELECT je.id AS entryid, je.date AS entrydate, je.internal, "
                   u"je.qbid AS entryqbid, je.groupid, jl.subtracted, jl.amount, "
                   u"a.ID AS accountid, a.Name AS accountname, a.ParentAccountID AS "
                   u"parentaccountid, p.ID AS personid, p.First_Name AS first_name, "
                   u"p.Last_Name AS last_name, c.ID AS companyid, c.Company_Name AS company_name "
                   u"FROM tblJournalEntry je JOIN tblJournalEntryLines jl ON jl.journalid = je.id "
                   u"JOIN tblAccounts a ON a.ID = jl.Accountid "
                   u"LEFT JOIN tblPerson p ON p.ID = jl.custid "
                   u"LEFT JOIN tblCompanies c ON c.ID = jl.vendID"_s +
                       where + u" ORDER BY je.id, jl.id"_s,
                   values, Recordset::Access::ReadOnly);
    Clear();
    auto text = [&rows](const QString& column) {
        return rows.isNull(column) ? QString() : rows.text(column);
    };
    while (!rows.eof()) {
        qevClsJournalEntry entry;
        entry.id = rows.toInt(u"entryid"_s);
        entry.tDate = rows.toDate(u"entrydate"_s);
        entry.internal = !rows.isNull(u"internal"_s) && rows.toBool(u"internal"_s);
        entry.qbid = text(u"entryqbid"_s);
        if (!rows.isNull(u"groupid"_s))
            entry.groupID = rows.toInt(u"groupid"_s);
        while (!rows.eof() && rows.toInt(u"entryid"_s) == entry.id) {
            qevClsJournalEntryLine line;
            line.subtracted = rows.toBool(u"subtracted"_s);
            line.account()->id = rows.toInt(u"accountid"_s);
            line.account()->acctName = text(u"accountname"_s);
            if (!rows.isNull(u"parentaccountid"_s))
                line.account()->parentID = rows.toInt(u"parentaccountid"_s);
            line.amount = rows.toDouble(u"amount"_s);
            if (!rows.isNull(u"personid"_s)) {
                line.cust()->setId(rows.toInt(u"personid"_s));
                line.cust()->setFirstName(text(u"first_name"_s));
                line.cust()->setLastName(text(u"last_name"_s));
            }
            if (!rows.isNull(u"companyid"_s)) {
                line.vend()->companyid = rows.toInt(u"companyid"_s);
                line.vend()->companyName = text(u"company_name"_s);
            }
            entry.list()->AddItem(line);
            rows.moveNext();
        }
        AddItem(entry);
    }
}

void qevClsJournalEntryList::ImportElements(const QDomElement& element)
{
    Clear();
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        qevClsJournalEntry entry;
        entry.ImportElement(child);
        AddItem(entry);
    }
}

QDomElement qevClsJournalEntryList::ExportElements(const QString& listName,
                                                   const QString& itemName) const
{
    return XmlListForm::listElement(listName, itemName, m_items);
}

QString qevClsJournalEntryList::ToString() const
{
    return fuvModXml::nodeToXml(
        ExportElements(u"qevClsJournalEntryList"_s, u"qevClsJournalEntry"_s));
}

void qevClsJournalEntryList::FromString(const QString& text)
{
    ImportElements(fuvModXml::requiredElementFromString(text));
}

void qevClsJournalEntryList::addToGrid(GridSink& grid) const
{
    grid.setRowCount(0);
    grid.setRowCount(Count() + 1);
    grid.setColumnCount(2);
    // Half the grid each, less room for the borders and the scroll bar.
    const int width = std::max(0, int(std::lrint(grid.widthTwips() / 2.0)) - 150);
    grid.setColumnWidth(0, width);
    grid.setColumnWidth(1, width);
    grid.setText(0, 0, u"Date"_s);
    grid.setText(0, 1, u"Amount"_s);
    int row = 1;
    for (const Item& entry : m_items) {
        grid.setText(row, 0, ValueText::fromDate(entry->tDate));
        const auto first = entry->list()->item(1);
        grid.setText(row, 1, first ? ValueText::fromDouble(first->amount) : QString());
        grid.setRowData(row, entry->id);
        ++row;
    }
}
