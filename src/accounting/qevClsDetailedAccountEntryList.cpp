#include "accounting/qevClsDetailedAccountEntryList.h"

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountList.h"
#include "accounting/qevClsDetailedAccountEntry.h"
#include "common/EmptyDates.h"
#include "common/XmlListForm.h"
#include "common/fuvModMath.h"
#include "common/fuvModXml.h"
#include "db/Module1.h"
#include "platform/DbValue.h"
#include "platform/Recordset.h"

#include <QDomElement>
#include <QHash>
#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace qevClsDetailedAccountEntryListSources {

bool isSet(const QDate& date)
{
    return date.isValid() && date != EmptyDates::noDate();
}

// The date condition of one source, with its values. The last day counts
// whole: a payment taken that day carries its time of day.
QString period(const QString& column, const QDate& from, const QDate& to, QVariantList& values)
{
    QStringList terms;
    if (isSet(from)) {
        terms.append(column + u" >= ?"_s);
        values.append(from);
    }
    if (isSet(to)) {
        terms.append(column + u" < ?"_s);
        values.append(to.addDays(1));
    }
    return terms.isEmpty() ? QString() : u" WHERE "_s + terms.join(u" AND "_s);
}

// The party of a journal line: its company's name, else its person's first
// and last name.
struct PartyColumns {
    explicit PartyColumns(const Recordset& rows)
        : company(rows.fieldPosition(u"company_name"_s)),
          first(rows.fieldPosition(u"first_name"_s)), last(rows.fieldPosition(u"last_name"_s))
    {}
    QString nameOf(const Recordset& row) const
    {
        const QVariant companyName = row.valueAt(company);
        if (!DbValue::isNull(companyName))
            return DbValue::toText(companyName);
        const QVariant firstName = row.valueAt(first);
        const QVariant lastName = row.valueAt(last);
        const QString firstText =
            DbValue::isNull(firstName) ? QString() : DbValue::toText(firstName);
        const QString lastText = DbValue::isNull(lastName) ? QString() : DbValue::toText(lastName);
        return QString(firstText + u' ' + lastText).trimmed();
    }
    int company;
    int first;
    int last;
};

// The histories of the tree's accounts by account id, looked up once per
// posting instead of searching the tree each time.
using AccountIndex = QHash<qint32, qevClsDetailedAccountEntryList*>;

void indexTree(const qevClsAccountList& tree, AccountIndex& index)
{
    for (const auto& account : tree.NewEnum()) {
        // The first account of an id in the tree's order keeps it.
        if (!index.contains(account->id))
            index.insert(account->id, account->detailedAcctEntryList().get());
        if (account->Children())
            indexTree(*account->Children(), index);
    }
}

void place(const AccountIndex& tree, qint32 accountId,
           const std::shared_ptr<qevClsDetailedAccountEntry>& entry)
{
    // A posting whose account the tree lacks has no history to go into.
    if (qevClsDetailedAccountEntryList* history = tree.value(accountId, nullptr))
        history->Add(entry);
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
void placeJournal(const AccountIndex& tree, qint32 entryId, const QDate& date,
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

void readJournal(const AccountIndex& tree, const QDate& from, const QDate& to)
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
    // The columns' positions, looked up once for the whole read.
    const int entryColumn = rows.fieldPosition(u"entryid"_s);
    const int dateColumn = rows.fieldPosition(u"entrydate"_s);
    const int accountColumn = rows.fieldPosition(u"accountid"_s);
    const int nameColumn = rows.fieldPosition(u"accountname"_s);
    const int subtractedColumn = rows.fieldPosition(u"subtracted"_s);
    const int amountColumn = rows.fieldPosition(u"amount"_s);
    const PartyColumns party(rows);
    for (; !rows.eof(); rows.moveNext()) {
        const qint32 rowEntry = DbValue::toInt(rows.valueAt(entryColumn));
        if (rowEntry != entryId) {
            placeJournal(tree, entryId, date, lines);
            lines.clear();
            entryId = rowEntry;
            date = DbValue::toDate(rows.valueAt(dateColumn));
        }
        lines.append({DbValue::toInt(rows.valueAt(accountColumn)),
                      DbValue::toText(rows.valueAt(nameColumn)),
                      DbValue::toBool(rows.valueAt(subtractedColumn)),
                      DbValue::toDouble(rows.valueAt(amountColumn)), party.nameOf(rows)});
    }
    placeJournal(tree, entryId, date, lines);
}

// The name of a person first name first, or the company's when there is no
// person.
QString displayName(const Recordset& row)
{
    if (!row.isNull(u"personid"_s) && row.toInt(u"personid"_s) > 0)
        return QString(row.text(u"first_name"_s) + u' ' + row.text(u"last_name"_s)).trimmed();
    if (row.hasField(u"company_name"_s) && !row.isNull(u"company_name"_s))
        return row.text(u"company_name"_s);
    return {};
}

void file(const AccountIndex& tree, qint32 accountId, qint16 kind, const QDate& date,
          const QString& name, const QString& split, double amount)
{
    auto entry = std::make_shared<qevClsDetailedAccountEntry>();
    entry->EntryType = kind;
    entry->tDate = date;
    entry->tName = name;
    entry->split = split;
    entry->amount = amount;
    place(tree, accountId, entry);
}

// Lines of one document read together: the header entry of the document
// balances them on its own account.
struct DocumentLine {
    qint32 account;
    QString accountName;
    double amount;
};

QString headerSplit(const QList<DocumentLine>& lines, bool oneLineNamesIt)
{
    if (lines.isEmpty())
        return {};
    if (oneLineNamesIt && lines.size() == 1)
        return lines.first().accountName;
    return u"-SPLIT-"_s;
}

// A receivable invoice takes each line's amount from the line's account and
// owes the total into the receivable account.
void readInvoices(const AccountIndex& tree, const QDate& from, const QDate& to)
{
    QVariantList values;
    const QString where = period(u"inv.date"_s, from, to, values);
    Recordset rows(Module1::getDatabase(),
                   u"SELECT inv.id AS invoiceid, inv.date AS invoicedate, il.toAccount, "
                   u"il.fromAccount, il.amount, ta.Name AS toname, fa.Name AS fromname, "
                   u"p.ID AS personid, p.First_Name AS first_name, p.Last_Name AS last_name "
                   u"FROM tblMiscInvoiceLines il JOIN tblMiscInvoices inv ON inv.id = il.invoiceID "
                   u"LEFT JOIN tblAccounts ta ON ta.ID = il.toAccount "
                   u"LEFT JOIN tblAccounts fa ON fa.ID = il.fromAccount "
                   u"LEFT JOIN tblPerson p ON p.ID = inv.custID"_s +
                       where + u" ORDER BY inv.id, il.id"_s,
                   values, Recordset::Access::ReadOnly);
    qint32 invoiceId = -1;
    qint32 receivable = -1;
    QString receivableName;
    QString name;
    QDate date;
    QList<DocumentLine> lines;
    const auto finish = [&] {
        if (lines.isEmpty())
            return;
        double total = 0;
        for (const DocumentLine& line : lines) {
            total += line.amount;
            file(tree, line.account, qevClsDetailedAccountEntry::Invoice, date, name,
                 receivableName, -line.amount);
        }
        file(tree, receivable, qevClsDetailedAccountEntry::Invoice, date, name,
             headerSplit(lines, true), total);
        lines.clear();
    };
    for (; !rows.eof(); rows.moveNext()) {
        if (rows.toInt(u"invoiceid"_s) != invoiceId) {
            finish();
            invoiceId = rows.toInt(u"invoiceid"_s);
            receivable = rows.toInt(u"toAccount"_s);
            receivableName = rows.text(u"toname"_s);
            name = displayName(rows);
            date = rows.toDate(u"invoicedate"_s);
        }
        lines.append(
            {rows.toInt(u"fromAccount"_s), rows.text(u"fromname"_s), rows.toDouble(u"amount"_s)});
    }
    finish();
}

// A check or card charge puts each line's amount on the line's account and
// takes the total from the account it is drawn on. A voided transaction
// moved no money and is left out.
void readTransactions(const AccountIndex& tree, const QDate& from, const QDate& to)
{
    QVariantList values;
    QString where = period(u"tr.transaction_Date"_s, from, to, values);
    where +=
        (where.isEmpty() ? u" WHERE "_s : u" AND "_s) + u"(tr.void IS NULL OR tr.void = FALSE)"_s;
    Recordset rows(Module1::getDatabase(),
                   u"SELECT tr.ID AS transactionid, tr.transaction_Date AS transactiondate, "
                   u"tr.AccountID AS drawnon, ta.Name AS drawnname, ta.Number AS drawnnumber, "
                   u"ta.AccountTypeID AS drawntype, tl.accountid AS lineaccount, "
                   u"la.Name AS linename, tl.amount, pe.ID AS personid, "
                   u"pe.First_Name AS first_name, pe.Last_Name AS last_name, "
                   u"co.ID AS companyid, co.Company_Name AS companyname, o.ID AS otherid, "
                   u"o.FirstName AS otherfirst, o.LastName AS otherlast, "
                   u"o.companyname AS othercompany "
                   u"FROM tblTransactionRegister tr "
                   u"JOIN tblTransactionLines tl ON tl.transactionID = tr.ID "
                   u"LEFT JOIN tblAccounts ta ON ta.ID = tr.AccountID "
                   u"LEFT JOIN tblAccounts la ON la.ID = tl.accountid "
                   u"LEFT JOIN tblPerson pe ON pe.ID = tr.payment_to_person "
                   u"LEFT JOIN tblCompanies co ON co.ID = tr.Payment_To "
                   u"LEFT JOIN tblOtherName o ON o.ID = tr.payment_to_other"_s +
                       where + u" ORDER BY tr.ID, tl.ID"_s,
                   values, Recordset::Access::ReadOnly);
    qint32 transactionId = -1;
    qint32 drawnOn = -1;
    qint16 kind = qevClsDetailedAccountEntry::Check;
    QString drawnName;
    QString payee;
    QDate date;
    QList<DocumentLine> lines;
    const auto finish = [&] {
        if (lines.isEmpty())
            return;
        double total = 0;
        bool oneAccount = true;
        for (const DocumentLine& line : lines) {
            // The header balances what the line entries hold, in cents.
            total += fuvModMath::roundTo(line.amount, 2);
            oneAccount = oneAccount && line.account == lines.first().account;
            if (line.account != -1)
                file(tree, line.account, kind, date, payee, drawnName, line.amount);
        }
        file(tree, drawnOn, kind, date, payee,
             oneAccount ? lines.first().accountName : u"-SPLIT-"_s, -total);
        lines.clear();
    };
    for (; !rows.eof(); rows.moveNext()) {
        if (rows.toInt(u"transactionid"_s) != transactionId) {
            finish();
            transactionId = rows.toInt(u"transactionid"_s);
            drawnOn = rows.toInt(u"drawnon"_s);
            const QString number = rows.text(u"drawnnumber"_s);
            drawnName = number.isEmpty() ? rows.text(u"drawnname"_s)
                                         : number + u" - "_s + rows.text(u"drawnname"_s);
            kind = rows.toInt(u"drawntype"_s) == 2 ? qevClsDetailedAccountEntry::Check
                                                   : qevClsDetailedAccountEntry::CreditCardCharge;
            date = rows.toDate(u"transactiondate"_s);
            payee.clear();
            if (!rows.isNull(u"personid"_s) && rows.toInt(u"personid"_s) > 0)
                payee = displayName(rows);
            if (!rows.isNull(u"companyid"_s) && rows.toInt(u"companyid"_s) > 0)
                payee = rows.text(u"companyname"_s);
            if (!rows.isNull(u"otherid"_s) && rows.toInt(u"otherid"_s) > 0) {
                const QString company = rows.text(u"othercompany"_s);
                payee = company.isEmpty()
                            ? QString(rows.text(u"otherfirst"_s) + u' ' + rows.text(u"otherlast"_s))
                                  .trimmed()
                            : company;
            }
        }
        lines.append({rows.isNull(u"lineaccount"_s) ? -1 : rows.toInt(u"lineaccount"_s),
                      rows.text(u"linename"_s),
                      rows.isNull(u"amount"_s) ? 0 : rows.toDouble(u"amount"_s)});
    }
    finish();
}

// Money moved between two accounts as one posting: minus on the from side,
// plus on the to side, each naming the other. The statement selects moved,
// amount, fromid, toid, fromname, toname and, for a party, personid,
// first_name and last_name.
void readTransfers(const AccountIndex& tree, const QString& statement, const QString& condition,
                   qint16 kind, const QString& dateColumn, const QDate& from, const QDate& to)
{
    QVariantList values;
    QString where = period(dateColumn, from, to, values);
    if (!condition.isEmpty())
        where += (where.isEmpty() ? u" WHERE "_s : u" AND "_s) + condition;
    Recordset rows(Module1::getDatabase(), statement + where, values, Recordset::Access::ReadOnly);
    const bool named = rows.hasField(u"first_name"_s);
    const int movedColumn = rows.fieldPosition(u"moved"_s);
    const int amountColumn = rows.fieldPosition(u"amount"_s);
    const int fromColumn = rows.fieldPosition(u"fromid"_s);
    const int toColumn = rows.fieldPosition(u"toid"_s);
    const int fromNameColumn = rows.fieldPosition(u"fromname"_s);
    const int toNameColumn = rows.fieldPosition(u"toname"_s);
    for (; !rows.eof(); rows.moveNext()) {
        const QDate date = DbValue::toDate(rows.valueAt(movedColumn));
        const QString name = named ? displayName(rows) : QString();
        const QVariant moved = rows.valueAt(amountColumn);
        const double amount = DbValue::isNull(moved) ? 0 : DbValue::toDouble(moved);
        file(tree, DbValue::toInt(rows.valueAt(fromColumn)), kind, date, name,
             DbValue::toText(rows.valueAt(toNameColumn)), -amount);
        file(tree, DbValue::toInt(rows.valueAt(toColumn)), kind, date, name,
             DbValue::toText(rows.valueAt(fromNameColumn)), amount);
    }
}

QString transferSelect(const QString& date, const QString& amount, const QString& fromColumn,
                       const QString& toColumn, const QString& tables, const QString& party = {})
{
    return u"SELECT "_s + date + u" AS moved, "_s + amount + u" AS amount, "_s + fromColumn +
           u" AS fromid, "_s + toColumn + u" AS toid, fa.Name AS fromname, ta.Name AS toname"_s +
           party + u" FROM "_s + tables + u" LEFT JOIN tblAccounts fa ON fa.ID = "_s + fromColumn +
           u" LEFT JOIN tblAccounts ta ON ta.ID = "_s + toColumn;
}

// Payments, owner investments and cashed checks each move one amount between
// the two accounts the register lists them on.
void readTransferSources(const AccountIndex& tree, const QDate& from, const QDate& to)
{
    readTransfers(tree,
                  transferSelect(u"g.paymentDate"_s, u"p.totalPayment"_s, u"p.fromAccount"_s,
                                 u"p.toAccount"_s,
                                 u"tblPayment p JOIN tblPaymentGroup g ON g.id = "
                                 u"p.paymentGroupID"_s),
                  u"(g.removed IS NULL OR g.removed = FALSE)"_s,
                  qevClsDetailedAccountEntry::Payment, u"g.paymentDate"_s, from, to);
    readTransfers(tree,
                  transferSelect(u"i.date"_s, u"i.amount"_s, u"i.fromAccount"_s, u"i.toAccount"_s,
                                 u"tblInvestments i"_s),
                  {}, qevClsDetailedAccountEntry::Deposit, u"i.date"_s, from, to);
    readTransfers(tree,
                  transferSelect(u"c.qdate"_s, u"c.amount"_s, u"c.fromAccountID"_s,
                                 u"c.toAccountID"_s,
                                 u"tblCashedChecks c LEFT JOIN tblPerson p ON p.ID = c.custid"_s,
                                 u", p.ID AS personid, p.First_Name AS first_name, "
                                 u"p.Last_Name AS last_name"_s),
                  {}, qevClsDetailedAccountEntry::SalesReceipt, u"c.qdate"_s, from, to);
}
// A deposit takes each payment and cashed check it holds from the account
// they waited in, the surplus from its own account, and puts the sum of all
// of them into the bank: the same rule the register follows.
void readDeposits(const AccountIndex& tree, const QDate& from, const QDate& to)
{
    QVariantList values;
    const QString where = period(u"d.Date"_s, from, to, values);
    const QString parts =
        u"SELECT d.Deposit_Number AS depositid, 1 AS part, p.id AS partid, "
        u"p.totalPayment AS amount, d.fromAccount AS fromid FROM tblDeposit d "
        u"JOIN tblPayment p ON p.depositid = d.Deposit_Number "
        u"UNION ALL SELECT d.Deposit_Number, 2, c.id, c.amount, d.fromAccount FROM tblDeposit d "
        u"JOIN tblCashedChecks c ON c.depositID = d.Deposit_Number "
        u"UNION ALL SELECT d.Deposit_Number, 3, s.ID, s.amount, s.fromAccount FROM tblDeposit d "
        u"JOIN tblSurplusDeposit s ON s.DepositID = d.Deposit_Number"_s;
    Recordset rows(Module1::getDatabase(),
                   u"SELECT d.Deposit_Number AS depositid, d.Date AS depositdate, "
                   u"d.Account AS intoid, ia.Name AS intoname, x.part, x.amount, x.fromid "
                   u"FROM tblDeposit d JOIN ("_s +
                       parts +
                       u") x ON x.depositid = d.Deposit_Number "
                       u"LEFT JOIN tblAccounts ia ON ia.ID = d.Account"_s +
                       where + u" ORDER BY d.Deposit_Number, x.part, x.partid"_s,
                   values, Recordset::Access::ReadOnly);
    qint32 depositId = -1;
    qint32 into = -1;
    QString intoName;
    QDate date;
    double total = 0;
    bool any = false;
    const auto finish = [&] {
        if (any)
            file(tree, into, qevClsDetailedAccountEntry::Deposit, date, {}, u"-SPLIT-"_s, total);
        any = false;
        total = 0;
    };
    for (; !rows.eof(); rows.moveNext()) {
        if (rows.toInt(u"depositid"_s) != depositId) {
            finish();
            depositId = rows.toInt(u"depositid"_s);
            into = rows.toInt(u"intoid"_s);
            intoName = rows.text(u"intoname"_s);
            date = rows.toDate(u"depositdate"_s);
        }
        const double amount = rows.isNull(u"amount"_s) ? 0 : rows.toDouble(u"amount"_s);
        // A surplus of 0 moved nothing.
        if (rows.toInt(u"part"_s) == 3 && amount == 0)
            continue;
        any = true;
        total += amount;
        file(tree, rows.toInt(u"fromid"_s), qevClsDetailedAccountEntry::Deposit, date, {}, intoName,
             -amount);
    }
    finish();
}

// A refund or a misc bank deposit: lines taken from their accounts, the
// total put into one account.
void readGathered(const AccountIndex& tree, const QString& statement, const QString& dateColumn,
                  const QDate& from, const QDate& to)
{
    QVariantList values;
    const QString where = period(dateColumn, from, to, values);
    Recordset rows(Module1::getDatabase(), statement + where + u" ORDER BY docid, intoid, lineid"_s,
                   values, Recordset::Access::ReadOnly);
    const bool named = rows.hasField(u"first_name"_s);
    qint32 documentId = -1;
    qint32 into = -1;
    QString intoName;
    QString name;
    QDate date;
    QList<DocumentLine> lines;
    const auto finish = [&] {
        if (lines.isEmpty())
            return;
        double total = 0;
        for (const DocumentLine& line : lines) {
            total += line.amount;
            file(tree, line.account, qevClsDetailedAccountEntry::Deposit, date, name, intoName,
                 -line.amount);
        }
        file(tree, into, qevClsDetailedAccountEntry::Deposit, date, name, headerSplit(lines, true),
             total);
        lines.clear();
    };
    for (; !rows.eof(); rows.moveNext()) {
        if (rows.toInt(u"docid"_s) != documentId || rows.toInt(u"intoid"_s) != into) {
            finish();
            documentId = rows.toInt(u"docid"_s);
            into = rows.toInt(u"intoid"_s);
            intoName = rows.text(u"intoname"_s);
            date = rows.toDate(u"moved"_s);
            name = named ? displayName(rows) : QString();
        }
        lines.append({rows.toInt(u"fromid"_s), rows.text(u"fromname"_s),
                      rows.isNull(u"amount"_s) ? 0 : rows.toDouble(u"amount"_s)});
    }
    finish();
}

void readRefundsAndBankDeposits(const AccountIndex& tree, const QDate& from, const QDate& to)
{
    // A refund of a company (no customer) carries the company's name.
    readGathered(tree,
                 u"SELECT r.id AS docid, r.date AS moved, r.toAccount AS intoid, "
                 u"ia.Name AS intoname, l.id AS lineid, l.amount, l.fromAccount AS fromid, "
                 u"fa.Name AS fromname, CASE WHEN r.FromCust = -1 THEN NULL ELSE pe.ID END "
                 u"AS personid, pe.First_Name AS first_name, pe.Last_Name AS last_name, "
                 u"co.Company_Name AS company_name FROM tblRefund r "
                 u"JOIN tblRefundLines l ON l.refundid = r.id "
                 u"LEFT JOIN tblAccounts ia ON ia.ID = r.toAccount "
                 u"LEFT JOIN tblAccounts fa ON fa.ID = l.fromAccount "
                 u"LEFT JOIN tblPerson pe ON pe.ID = r.FromCust "
                 u"LEFT JOIN tblCompanies co ON co.ID = r.FromCompany"_s,
                 u"r.date"_s, from, to);
    readGathered(tree,
                 u"SELECT b.bankdepositid AS docid, b.date AS moved, b.toAccount AS intoid, "
                 u"ia.Name AS intoname, b.ID AS lineid, b.amount, b.fromAccount AS fromid, "
                 u"fa.Name AS fromname FROM tblBankDepositLines b "
                 u"LEFT JOIN tblAccounts ia ON ia.ID = b.toAccount "
                 u"LEFT JOIN tblAccounts fa ON fa.ID = b.fromAccount"_s,
                 u"b.date"_s, from, to);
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
    std::stable_sort(m_items.begin(), m_items.end(),
                     [](const Item& a, const Item& b) { return a->compare(*b) < 0; });
    // The balance adds the amounts as the report shows them, in whole cents,
    // so no rounding error builds up along a long history.
    qint64 cents = std::llround(fuvModMath::roundTo(initialBal, 2) * 100);
    for (const Item& entry : m_items) {
        cents += std::llround(fuvModMath::roundTo(entry->amount, 2) * 100);
        entry->Balance = double(cents) / 100;
    }
}

void qevClsDetailedAccountEntryList::fillList(const qevClsAccountList& accounts, const QDate& from,
                                              const QDate& to)
{
    using namespace qevClsDetailedAccountEntryListSources;
    AccountIndex tree;
    indexTree(accounts, tree);
    readTransactions(tree, from, to);
    readInvoices(tree, from, to);
    readJournal(tree, from, to);
    readTransferSources(tree, from, to);
    readDeposits(tree, from, to);
    readRefundsAndBankDeposits(tree, from, to);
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
