#include "accounting/qevClsDetailedAccountEntryList.h"

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountList.h"
#include "accounting/qevClsDetailedAccountEntry.h"
#include "common/EmptyDates.h"
#include "common/XmlListForm.h"
#include "common/fuvModMath.h"
#include "common/fuvModXml.h"
#include "db/Module1.h"
#include "platform/Recordset.h"

#include <QDomElement>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace qevClsDetailedAccountEntryListSources {

bool isSet(const QDate& date)
{
    return date.isValid() && date != EmptyDates::noDate();
}

// The date condition of one source, with its values.
QString period(const QString& column, const QDate& from, const QDate& to, QVariantList& values)
{
    QStringList terms;
    if (isSet(from)) {
        terms.append(column + u" >= ?"_s);
        values.append(from);
    }
    if (isSet(to)) {
        terms.append(column + u" <= ?"_s);
        values.append(to);
    }
    return terms.isEmpty() ? QString() : u" WHERE "_s + terms.join(u" AND "_s);
}

QString partyName(const Recordset& row)
{
    if (!row.isNull(u"company_name"_s))
        return row.text(u"company_name"_s);
    const QString first = row.isNull(u"first_name"_s) ? QString() : row.text(u"first_name"_s);
    const QString last = row.isNull(u"last_name"_s) ? QString() : row.text(u"last_name"_s);
    return QString(first + u' ' + last).trimmed();
}

void place(const qevClsAccountList& tree, qint32 accountId,
           const std::shared_ptr<qevClsDetailedAccountEntry>& entry)
{
    const auto account = tree.findItem(accountId, QString());
    if (account)
        account->detailedAcctEntryList()->Add(entry);
}

struct JournalLine {
    qint32 account;
    QString accountName;
    bool subtracted;
    double amount;
    QString party;
};

// One entry's lines: each goes to its account, with the account on the
// other side named when there is exactly one.
void placeJournal(const qevClsAccountList& tree, qint32 entryId, const QDate& date,
                  const QList<JournalLine>& lines)
{
    for (const JournalLine& line : lines) {
        QString other;
        int others = 0;
        for (const JournalLine& candidate : lines) {
            if (candidate.subtracted != line.subtracted && candidate.account != line.account) {
                ++others;
                other = candidate.accountName;
            }
        }
        auto entry = std::make_shared<qevClsDetailedAccountEntry>();
        entry->EntryType = qevClsDetailedAccountEntry::GeneralJournal;
        entry->tDate = date;
        entry->checkNum = QString::number(entryId);
        entry->tName = line.party;
        entry->split = others == 1 ? other : u"-SPLIT-"_s;
        entry->amount = line.subtracted ? -line.amount : line.amount;
        place(tree, line.account, entry);
    }
}

void readJournal(const qevClsAccountList& tree, const QDate& from, const QDate& to)
{
    QVariantList values;
    const QString where = period(u"je.date"_s, from, to, values);
    Recordset rows(Module1::getDatabase(),
                   u"SELECT je.id AS entryid, je.date AS entrydate, jl.Accountid AS accountid, "
                   u"jl.amount, jl.subtracted, a.Name AS accountname, p.First_Name AS first_name, "
                   u"p.Last_Name AS last_name, c.Company_Name AS company_name "
                   u"FROM tblJournalEntryLines jl JOIN tblJournalEntry je ON je.id = jl.journalid "
                   u"JOIN tblAccounts a ON a.ID = jl.Accountid "
                   u"LEFT JOIN tblPerson p ON p.ID = jl.custid "
                   u"LEFT JOIN tblCompanies c ON c.ID = jl.vendID"_s +
                       where + u" ORDER BY je.id, jl.id"_s,
                   values, Recordset::Access::ReadOnly);
    qint32 entryId = -1;
    QDate date;
    QList<JournalLine> lines;
    for (; !rows.eof(); rows.moveNext()) {
        if (rows.toInt(u"entryid"_s) != entryId) {
            placeJournal(tree, entryId, date, lines);
            lines.clear();
            entryId = rows.toInt(u"entryid"_s);
            date = rows.toDate(u"entrydate"_s);
        }
        lines.append({rows.toInt(u"accountid"_s), rows.text(u"accountname"_s),
                      rows.toBool(u"subtracted"_s), rows.toDouble(u"amount"_s), partyName(rows)});
    }
    placeJournal(tree, entryId, date, lines);
}

// An invoice line owes its amount into the receivable account and takes it
// from the line's own account.
void readInvoices(const qevClsAccountList& tree, const QDate& from, const QDate& to)
{
    QVariantList values;
    const QString where = period(u"inv.date"_s, from, to, values);
    Recordset rows(Module1::getDatabase(),
                   u"SELECT inv.id AS invoiceid, inv.date AS invoicedate, il.toAccount, "
                   u"il.fromAccount, il.amount, ta.Name AS toname, fa.Name AS fromname, "
                   u"p.First_Name AS first_name, p.Last_Name AS last_name, "
                   u"p.CompanyName AS company_name "
                   u"FROM tblMiscInvoiceLines il JOIN tblMiscInvoices inv ON inv.id = il.invoiceID "
                   u"LEFT JOIN tblAccounts ta ON ta.ID = il.toAccount "
                   u"LEFT JOIN tblAccounts fa ON fa.ID = il.fromAccount "
                   u"LEFT JOIN tblPerson p ON p.ID = inv.custID"_s +
                       where + u" ORDER BY inv.id, il.id"_s,
                   values, Recordset::Access::ReadOnly);
    for (; !rows.eof(); rows.moveNext()) {
        const double amount = rows.toDouble(u"amount"_s);
        for (const bool receivable : {true, false}) {
            auto entry = std::make_shared<qevClsDetailedAccountEntry>();
            entry->EntryType = qevClsDetailedAccountEntry::Invoice;
            entry->tDate = rows.toDate(u"invoicedate"_s);
            entry->checkNum = rows.text(u"invoiceid"_s);
            entry->tName = partyName(rows);
            entry->split = rows.text(receivable ? u"fromname"_s : u"toname"_s);
            entry->amount = receivable ? amount : -amount;
            place(tree, rows.toInt(receivable ? u"toAccount"_s : u"fromAccount"_s), entry);
        }
    }
}

qint16 kindRank(qint16 kind)
{
    if (kind == qevClsDetailedAccountEntry::Invoice)
        return 0;
    return kind == qevClsDetailedAccountEntry::Payment ? 1 : 2;
}

} // namespace qevClsDetailedAccountEntryListSources

qevClsDetailedAccountEntryList::Item qevClsDetailedAccountEntryList::item(qint32 position) const
{
    if (position < 1 || position > Count())
        return {};
    return m_items.at(position - 1);
}

double qevClsDetailedAccountEntryList::total() const
{
    double sum = 0;
    for (const Item& entry : m_items)
        sum += entry->amount;
    return fuvModMath::roundTo(sum, 2);
}

void qevClsDetailedAccountEntryList::Sort(double initialBal)
{
    using qevClsDetailedAccountEntryListSources::kindRank;
    std::stable_sort(m_items.begin(), m_items.end(), [](const Item& a, const Item& b) {
        if (a->tDate != b->tDate)
            return a->tDate < b->tDate;
        return kindRank(a->EntryType) < kindRank(b->EntryType);
    });
    double balance = initialBal;
    for (const Item& entry : m_items) {
        balance += entry->amount;
        entry->Balance = fuvModMath::roundTo(balance, 2);
    }
}

void qevClsDetailedAccountEntryList::fillList(const qevClsAccountList& tree, const QDate& from,
                                              const QDate& to)
{
    qevClsDetailedAccountEntryListSources::readJournal(tree, from, to);
    qevClsDetailedAccountEntryListSources::readInvoices(tree, from, to);
}

QDomElement qevClsDetailedAccountEntryList::ExportElements(const QString& listName,
                                                           const QString& itemName) const
{
    return XmlListForm::listElement(listName, itemName, m_items);
}

void qevClsDetailedAccountEntryList::ImportElements(const QDomElement& element)
{
    Clear();
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        auto entry = std::make_shared<qevClsDetailedAccountEntry>();
        entry->ImportElement(child);
        m_items.append(entry);
    }
}
