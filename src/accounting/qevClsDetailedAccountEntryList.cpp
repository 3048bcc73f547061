#include "accounting/qevClsDetailedAccountEntryList.h"

#include "accounting/DepositCashedChecks.h"
#include "accounting/DetailedEntryOrder.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountList.h"
#include "accounting/qevClsDetailedAccountEntry.h"
#include "common/RaisedError.h"
#include "common/XmlListForm.h"
#include "common/fuvModMath.h"
#include "common/fuvModXml.h"
#include "db/Module1.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/DbValue.h"
#include "platform/ProgressSink.h"

#include <QDomElement>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace qevClsDetailedAccountEntryListSources {

// An amount rounded to cents as money. Stored amounts are nearly always
// whole cents already (the double nearest to some number of cents), which the
// money rounding gives back unchanged; only the others go through it.
double roundedToCents(double amount)
{
    const double cents = std::nearbyint(amount * 100);
    if (std::isfinite(cents) && std::fabs(cents) < 1e15 && cents / 100 == amount)
        return amount;
    return fuvModMath::roundTo(amount, 2);
}

qint64 centsOf(double amount)
{
    return std::llround(roundedToCents(amount) * 100);
}

// The rows of one source, read once from start to end with no copy kept:
// a history of the whole books runs to hundreds of thousands of rows, and
// keeping each one in a record set took as long as the statement itself.
// Columns are found by name regardless of case, as in a record set.
class SourceRows {
public:
    SourceRows(const QString& statement, const QVariantList& values)
        : m_db(Module1::getDatabase()), m_statement(statement), m_rows(m_db->run(statement, values))
    {
        const QSqlRecord record = m_rows.record();
        for (int i = 0; i < record.count(); ++i)
            m_columns.insert(record.fieldName(i).toLower(), i);
    }
    bool next()
    {
        if (m_rows.next())
            return true;
        // SQLite reports a row that fails to compute as the end of the rows.
        if (m_rows.lastError().isValid())
            throw m_db->failure(m_rows.lastError(), m_statement);
        return false;
    }
    bool hasField(const QString& name) const { return m_columns.contains(name.toLower()); }
    int fieldPosition(const QString& name) const { return m_columns.value(name.toLower(), -1); }
    QVariant valueAt(int position) const
    {
        return position < 0 ? QVariant() : m_rows.value(position);
    }
    bool isNullAt(int position) const { return DbValue::isNull(valueAt(position)); }
    QString textAt(int position) const { return DbValue::toText(valueAt(position)); }
    int intAt(int position) const { return DbValue::toInt(valueAt(position)); }
    double doubleAt(int position) const { return DbValue::toDouble(valueAt(position)); }
    QDate dateAt(int position) const { return DbValue::toDate(valueAt(position)); }
    QVariant value(const QString& name) const { return valueAt(fieldPosition(name)); }
    bool isNull(const QString& name) const { return DbValue::isNull(value(name)); }
    QString text(const QString& name) const { return DbValue::toText(value(name)); }
    int toInt(const QString& name) const { return DbValue::toInt(value(name)); }
    double toDouble(const QString& name) const { return DbValue::toDouble(value(name)); }
    QDate toDate(const QString& name) const { return DbValue::toDate(value(name)); }

private:
    std::shared_ptr<DbConnection> m_db;
    QString m_statement;
    QSqlQuery m_rows;
    QHash<QString, int> m_columns;
};

// The histories of the tree's accounts by account id, looked up once per
// posting instead of searching the tree each time; and the name of every
// account of the books by id, read once: each entry of one account shares
// its one copy of the name instead of a copy read with every row.
struct AccountIndex {
    QHash<qint32, qevClsDetailedAccountEntryList*> histories;
    QHash<qint32, QString> names;

    qevClsDetailedAccountEntryList* value(qint32 accountId, std::nullptr_t) const
    {
        return histories.value(accountId, nullptr);
    }
    // The name as a join of the account id column to tblAccounts gives it:
    // none for a Null id or an id no account has.
    QString nameOf(const QVariant& accountId) const
    {
        return DbValue::isNull(accountId) ? QString() : names.value(DbValue::toInt(accountId));
    }
};

void indexTree(const qevClsAccountList& tree, AccountIndex& index)
{
    for (const auto& account : tree.NewEnum()) {
        // The first account of an id in the tree's order keeps it.
        if (!index.histories.contains(account->id))
            index.histories.insert(account->id, account->detailedAcctEntryList().get());
        if (account->Children())
            indexTree(*account->Children(), index);
    }
}

void readAccountNames(AccountIndex& index)
{
    SourceRows rows(u"SELECT ID, Name FROM tblAccounts"_s, {});
    while (rows.next())
        index.names.insert(rows.intAt(0), rows.textAt(1));
}

void place(const AccountIndex& tree, qint32 accountId, qevClsDetailedAccountEntry&& entry)
{
    // A posting whose account the tree lacks has no history to go into.
    if (qevClsDetailedAccountEntryList* history = tree.value(accountId, nullptr))
        history->addEntry(std::move(entry));
}

struct JournalLine {
    qint32 account;
    bool subtracted;
    double amount;
};

// One entry's lines: each goes to its account, with the account on the
// other side named when there is exactly one. A journal entry names no
// party and has no number.
void placeJournal(const AccountIndex& tree, const QDate& date, const QList<JournalLine>& lines)
{
    for (const JournalLine& line : lines) {
        qint32 other = -1;
        int others = 0;
        for (const JournalLine& candidate : lines) {
            if (candidate.subtracted != line.subtracted && candidate.account != line.account) {
                ++others;
                other = candidate.account;
            }
        }
        qevClsDetailedAccountEntry entry;
        entry.EntryType = qevClsDetailedAccountEntry::GeneralJournal;
        entry.tDate = date;
        entry.split = others == 1 ? tree.names.value(other) : u"-SPLIT-"_s;
        entry.setAmount(line.subtracted ? -line.amount : line.amount);
        place(tree, line.account, std::move(entry));
    }
}

void readJournal(const AccountIndex& tree)
{
    SourceRows rows(u"SELECT je.id AS entryid, je.date AS entrydate, jl.Accountid AS accountid, "
                    u"jl.amount, jl.subtracted "
                    u"FROM tblJournalEntryLines jl JOIN tblJournalEntry je ON je.id = jl.journalid "
                    u"JOIN tblAccounts a ON a.ID = jl.Accountid"_s +
                        u" ORDER BY jl.journalid, jl.id"_s,
                    {});
    qint32 entryId = -1;
    QDate date;
    QList<JournalLine> lines;
    // The columns' positions, looked up once for the whole read.
    const int entryColumn = rows.fieldPosition(u"entryid"_s);
    const int dateColumn = rows.fieldPosition(u"entrydate"_s);
    const int accountColumn = rows.fieldPosition(u"accountid"_s);
    const int subtractedColumn = rows.fieldPosition(u"subtracted"_s);
    const int amountColumn = rows.fieldPosition(u"amount"_s);
    while (rows.next()) {
        const qint32 rowEntry = DbValue::toInt(rows.valueAt(entryColumn));
        if (rowEntry != entryId) {
            placeJournal(tree, date, lines);
            lines.clear();
            entryId = rowEntry;
            date = DbValue::toDate(rows.valueAt(dateColumn));
        }
        lines.append({DbValue::toInt(rows.valueAt(accountColumn)),
                      DbValue::toBool(rows.valueAt(subtractedColumn)),
                      DbValue::toDouble(rows.valueAt(amountColumn))});
    }
    placeJournal(tree, date, lines);
}

// A name first name first, as a person or other name gives it: its company
// name, first and last name, the ones not empty, one blank between them.
QString fullName(const QString& company, const QString& first, const QString& last)
{
    QStringList parts;
    for (const QString& part : {company, first, last})
        if (!part.isEmpty())
            parts.append(part);
    return parts.join(u' ');
}

// The name of a person (personid, person_company, first_name, last_name),
// or, when there is no person, the company's (company_name) when the source
// has one.
struct DisplayNameColumns {
    explicit DisplayNameColumns(const SourceRows& rows)
        : person(rows.fieldPosition(u"personid"_s)),
          personCompany(rows.fieldPosition(u"person_company"_s)),
          first(rows.fieldPosition(u"first_name"_s)), last(rows.fieldPosition(u"last_name"_s)),
          company(rows.fieldPosition(u"company_name"_s))
    {}
    QString nameOf(const SourceRows& row) const
    {
        if (!row.isNullAt(person) && row.intAt(person) > 0)
            return fullName(row.textAt(personCompany), row.textAt(first), row.textAt(last));
        if (company >= 0 && !row.isNullAt(company))
            return row.textAt(company);
        return {};
    }
    int person;
    int personCompany;
    int first;
    int last;
    int company;
};

void file(const AccountIndex& tree, qint32 accountId, qint16 kind, const QDate& date,
          const QString& name, const QString& split, double amount)
{
    qevClsDetailedAccountEntry entry;
    entry.EntryType = kind;
    entry.tDate = date;
    entry.tName = name;
    entry.split = split;
    entry.setAmount(amount);
    place(tree, accountId, std::move(entry));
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
void readInvoices(const AccountIndex& tree)
{
    SourceRows rows(
        u"SELECT inv.id AS invoiceid, inv.date AS invoicedate, il.toAccount, "
        u"il.fromAccount, il.amount, p.ID AS personid, p.CompanyName AS person_company, "
        u"p.First_Name AS first_name, "
        u"p.Last_Name AS last_name "
        u"FROM tblMiscInvoiceLines il JOIN tblMiscInvoices inv ON inv.id = il.invoiceID "
        u"LEFT JOIN tblPerson p ON p.ID = inv.custID"_s +
            u" ORDER BY inv.id, il.id"_s,
        {});
    const DisplayNameColumns customer(rows);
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
    while (rows.next()) {
        if (rows.toInt(u"invoiceid"_s) != invoiceId) {
            finish();
            invoiceId = rows.toInt(u"invoiceid"_s);
            receivable = rows.toInt(u"toAccount"_s);
            receivableName = tree.nameOf(rows.value(u"toAccount"_s));
            name = customer.nameOf(rows);
            date = rows.toDate(u"invoicedate"_s);
        }
        const QVariant account = rows.value(u"fromAccount"_s);
        lines.append({DbValue::toInt(account), tree.nameOf(account), rows.toDouble(u"amount"_s)});
    }
    finish();
}

// A check or card charge puts each line's amount on the line's account and
// takes the total from the account it is drawn on. A voided transaction
// keeps its lines at 0 and is listed so.
void readTransactions(const AccountIndex& tree)
{
    SourceRows rows(u"SELECT tr.ID AS transactionid, tr.transaction_Date AS transactiondate, "
                    u"tr.AccountID AS drawnon, ta.Name AS drawnname, ta.Number AS drawnnumber, "
                    u"ta.AccountTypeID AS drawntype, tl.accountid AS lineaccount, "
                    u"tl.amount, pe.ID AS personid, "
                    u"pe.CompanyName AS person_company, pe.First_Name AS first_name, "
                    u"pe.Last_Name AS last_name, tr.Payment_To AS companyid, "
                    u"co.Company_Name AS companyname, "
                    u"o.FirstName AS otherfirst, o.LastName AS otherlast, "
                    u"o.companyname AS othercompany "
                    u"FROM tblTransactionRegister tr "
                    u"JOIN tblTransactionLines tl ON tl.transactionID = tr.ID "
                    u"LEFT JOIN tblAccounts ta ON ta.ID = tr.AccountID "
                    u"LEFT JOIN tblPerson pe ON pe.ID = tr.payment_to_person "
                    u"LEFT JOIN tblCompanies co ON co.ID = tr.Payment_To "
                    u"LEFT JOIN tblOtherName o ON o.ID = tr.payment_to_other"_s +
                        u" ORDER BY tr.ID, tl.ID"_s,
                    {});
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
            total += roundedToCents(line.amount);
            oneAccount = oneAccount && line.account == lines.first().account;
            if (line.account != -1)
                file(tree, line.account, kind, date, payee, drawnName, line.amount);
        }
        file(tree, drawnOn, kind, date, payee,
             oneAccount ? lines.first().accountName : u"-SPLIT-"_s, -total);
        lines.clear();
    };
    // The columns' positions, looked up once for the whole read.
    const int transactionColumn = rows.fieldPosition(u"transactionid"_s);
    const int drawnOnColumn = rows.fieldPosition(u"drawnon"_s);
    const int drawnNumberColumn = rows.fieldPosition(u"drawnnumber"_s);
    const int drawnNameColumn = rows.fieldPosition(u"drawnname"_s);
    const int drawnTypeColumn = rows.fieldPosition(u"drawntype"_s);
    const int dateColumn = rows.fieldPosition(u"transactiondate"_s);
    const int companyColumn = rows.fieldPosition(u"companyid"_s);
    const int companyNameColumn = rows.fieldPosition(u"companyname"_s);
    const int otherCompanyColumn = rows.fieldPosition(u"othercompany"_s);
    const int otherFirstColumn = rows.fieldPosition(u"otherfirst"_s);
    const int otherLastColumn = rows.fieldPosition(u"otherlast"_s);
    const int lineAccountColumn = rows.fieldPosition(u"lineaccount"_s);
    const int amountColumn = rows.fieldPosition(u"amount"_s);
    const DisplayNameColumns person(rows);
    const auto positive = [&rows](int column) {
        return !rows.isNullAt(column) && rows.intAt(column) > 0;
    };
    while (rows.next()) {
        if (rows.intAt(transactionColumn) != transactionId) {
            finish();
            transactionId = rows.intAt(transactionColumn);
            drawnOn = rows.intAt(drawnOnColumn);
            const QString number = rows.textAt(drawnNumberColumn);
            drawnName = number.isEmpty() ? rows.textAt(drawnNameColumn)
                                         : number + u" - "_s + rows.textAt(drawnNameColumn);
            kind = rows.intAt(drawnTypeColumn) == 2 ? qevClsDetailedAccountEntry::Check
                                                    : qevClsDetailedAccountEntry::CreditCardCharge;
            date = rows.dateAt(dateColumn);
            // The payee as the transaction names it: a company past the
            // reserved ones, else the person, else the other name.
            if (!rows.isNullAt(companyColumn) && rows.intAt(companyColumn) > 1)
                payee = rows.textAt(companyNameColumn);
            else if (positive(person.person))
                payee = person.nameOf(rows);
            else
                payee = fullName(rows.textAt(otherCompanyColumn), rows.textAt(otherFirstColumn),
                                 rows.textAt(otherLastColumn));
        }
        lines.append({rows.isNullAt(lineAccountColumn) ? -1 : rows.intAt(lineAccountColumn),
                      tree.nameOf(rows.valueAt(lineAccountColumn)),
                      rows.isNullAt(amountColumn) ? 0 : rows.doubleAt(amountColumn)});
    }
    finish();
}

// Money moved between two accounts as one posting: minus on the from side,
// plus on the to side, each naming the other. The statement selects moved,
// amount, fromid, toid and, for a party, personid,
// first_name and last_name.
void readTransfers(const AccountIndex& tree, const QString& statement, const QString& condition,
                   qint16 kind)
{
    SourceRows rows(condition.isEmpty() ? statement : statement + u" WHERE "_s + condition, {});
    const bool named = rows.hasField(u"first_name"_s);
    const DisplayNameColumns party(rows);
    const int movedColumn = rows.fieldPosition(u"moved"_s);
    const int amountColumn = rows.fieldPosition(u"amount"_s);
    const int fromColumn = rows.fieldPosition(u"fromid"_s);
    const int toColumn = rows.fieldPosition(u"toid"_s);
    while (rows.next()) {
        const QDate date = DbValue::toDate(rows.valueAt(movedColumn));
        const QString name = named ? party.nameOf(rows) : QString();
        const QVariant moved = rows.valueAt(amountColumn);
        const double amount = DbValue::isNull(moved) ? 0 : DbValue::toDouble(moved);
        const QVariant fromAccount = rows.valueAt(fromColumn);
        const QVariant toAccount = rows.valueAt(toColumn);
        file(tree, DbValue::toInt(fromAccount), kind, date, name, tree.nameOf(toAccount), -amount);
        file(tree, DbValue::toInt(toAccount), kind, date, name, tree.nameOf(fromAccount), amount);
    }
}

QString transferSelect(const QString& date, const QString& amount, const QString& fromColumn,
                       const QString& toColumn, const QString& tables, const QString& party = {})
{
    return u"SELECT "_s + date + u" AS moved, "_s + amount + u" AS amount, "_s + fromColumn +
           u" AS fromid, "_s + toColumn + u" AS toid"_s + party + u" FROM "_s + tables;
}

// Payments, owner investments and cashed checks each move one amount between
// the two accounts the register lists them on.
void readTransferSources(const AccountIndex& tree)
{
    readTransfers(tree,
                  transferSelect(u"g.paymentDate"_s, u"p.totalPayment"_s, u"p.fromAccount"_s,
                                 u"p.toAccount"_s,
                                 u"tblPayment p JOIN tblPaymentGroup g ON g.id = "
                                 u"p.paymentGroupID"_s),
                  u"(g.removed IS NULL OR g.removed = FALSE)"_s,
                  qevClsDetailedAccountEntry::Payment);
    readTransfers(tree,
                  transferSelect(u"i.date"_s, u"i.amount"_s, u"i.fromAccount"_s, u"i.toAccount"_s,
                                 u"tblInvestments i"_s),
                  {}, qevClsDetailedAccountEntry::Deposit);
    readTransfers(tree,
                  transferSelect(u"c.qdate"_s, u"c.amount"_s, u"c.fromAccountID"_s,
                                 u"c.toAccountID"_s,
                                 u"tblCashedChecks c LEFT JOIN tblPerson p ON p.ID = c.custid"_s,
                                 u", p.ID AS personid, p.CompanyName AS person_company, "
                                 u"p.First_Name AS first_name, "
                                 u"p.Last_Name AS last_name"_s),
                  {}, qevClsDetailedAccountEntry::SalesReceipt);
}

// A deposit takes each payment and cashed check it holds from the account
// they waited in, the surplus from its own account, and puts the sum of all
// of them into the bank: the same rule the register follows. A check whose
// cash was handed out of that same account took the place of that cash, so
// it is banked as part of the payments and not a second time on top of them.
void readDeposits(const AccountIndex& tree)
{
    const QString parts =
        u"SELECT d.Deposit_Number AS depositid, 1 AS part, p.id AS partid, "
        u"p.totalPayment AS amount, d.fromAccount AS fromid FROM tblDeposit d "
        u"JOIN tblPayment p ON p.depositid = d.Deposit_Number "
        u"UNION ALL SELECT d.Deposit_Number, 2, c.id, c.amount, d.fromAccount FROM tblDeposit d "
        u"JOIN tblCashedChecks c ON c.depositID = d.Deposit_Number WHERE "_s +
        DepositCashedChecks::bankedOnTop(u"c"_s, u"d"_s) +
        u" UNION ALL SELECT d.Deposit_Number, 3, s.ID, s.amount, s.fromAccount FROM tblDeposit d "
        u"JOIN tblSurplusDeposit s ON s.DepositID = d.Deposit_Number"_s;
    SourceRows rows(u"SELECT d.Deposit_Number AS depositid, d.Date AS depositdate, "
                    u"d.Account AS intoid, x.part, x.amount, x.fromid "
                    u"FROM tblDeposit d LEFT JOIN ("_s +
                        parts +
                        u") x ON x.depositid = d.Deposit_Number "
                        u"WHERE d.Deposit_Number > 0 "
                        u"ORDER BY d.Deposit_Number, x.part, x.partid"_s,
                    {});
    // Number 0 marks the payments and checks in no deposit: a stored deposit
    // of that number would claim them all. A deposit with nothing in it
    // still shows its entry of 0 in the bank.
    qint32 depositId = -1;
    qint32 into = -1;
    QString intoName;
    QDate date;
    double total = 0;
    bool started = false;
    const auto finish = [&] {
        if (started)
            file(tree, into, qevClsDetailedAccountEntry::Deposit, date, {}, u"-SPLIT-"_s, total);
        started = false;
        total = 0;
    };
    const int depositColumn = rows.fieldPosition(u"depositid"_s);
    const int intoColumn = rows.fieldPosition(u"intoid"_s);
    const int dateColumn = rows.fieldPosition(u"depositdate"_s);
    const int amountColumn = rows.fieldPosition(u"amount"_s);
    const int partColumn = rows.fieldPosition(u"part"_s);
    const int fromColumn = rows.fieldPosition(u"fromid"_s);
    while (rows.next()) {
        if (rows.intAt(depositColumn) != depositId) {
            finish();
            depositId = rows.intAt(depositColumn);
            into = rows.intAt(intoColumn);
            intoName = tree.nameOf(rows.valueAt(intoColumn));
            date = rows.dateAt(dateColumn);
            started = true;
        }
        if (rows.isNullAt(partColumn))
            continue;
        const double amount = rows.isNullAt(amountColumn) ? 0 : rows.doubleAt(amountColumn);
        // A surplus of 0 moved nothing.
        if (rows.intAt(partColumn) == 3 && amount == 0)
            continue;
        total += amount;
        file(tree, rows.intAt(fromColumn), qevClsDetailedAccountEntry::Deposit, date, {}, intoName,
             -amount);
    }
    finish();
}

// A refund or a misc bank deposit: lines taken from their accounts, the
// total put into one account.
void readGathered(const AccountIndex& tree, const QString& statement)
{
    SourceRows rows(statement + u" ORDER BY docid, intoid, lineid"_s, {});
    const bool named = rows.hasField(u"first_name"_s);
    const DisplayNameColumns party(rows);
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
    while (rows.next()) {
        if (rows.toInt(u"docid"_s) != documentId || rows.toInt(u"intoid"_s) != into) {
            finish();
            documentId = rows.toInt(u"docid"_s);
            into = rows.toInt(u"intoid"_s);
            intoName = tree.nameOf(rows.value(u"intoid"_s));
            date = rows.toDate(u"moved"_s);
            name = named ? party.nameOf(rows) : QString();
        }
        const QVariant account = rows.value(u"fromid"_s);
        lines.append({DbValue::toInt(account), tree.nameOf(account),
                      rows.isNull(u"amount"_s) ? 0 : rows.toDouble(u"amount"_s)});
    }
    finish();
}

void readRefundsAndBankDeposits(const AccountIndex& tree)
{
    // A refund of a company (no customer) carries the company's name.
    readGathered(tree, u"SELECT r.id AS docid, r.date AS moved, r.toAccount AS intoid, "
                       u"l.id AS lineid, l.amount, l.fromAccount AS fromid, "
                       u"CASE WHEN r.FromCust = -1 THEN NULL ELSE pe.ID END "
                       u"AS personid, pe.CompanyName AS person_company, pe.First_Name AS first_name, "
                       u"pe.Last_Name AS last_name, "
                       u"co.Company_Name AS company_name FROM tblRefund r "
                       u"JOIN tblRefundLines l ON l.refundid = r.id "
                       u"LEFT JOIN tblPerson pe ON pe.ID = r.FromCust "
                       u"LEFT JOIN tblCompanies co ON co.ID = r.FromCompany"_s);
    readGathered(tree, u"SELECT b.bankdepositid AS docid, b.date AS moved, b.toAccount AS intoid, "
                       u"b.ID AS lineid, b.amount, b.fromAccount AS fromid "
                       u"FROM tblBankDepositLines b"_s);
}

} // namespace qevClsDetailedAccountEntryListSources

void qevClsDetailedAccountEntryList::addEntry(const qevClsDetailedAccountEntry& entry)
{
    m_items.append(std::make_shared<qevClsDetailedAccountEntry>(entry));
}

void qevClsDetailedAccountEntryList::addEntry(qevClsDetailedAccountEntry&& entry)
{
    m_items.append(std::make_shared<qevClsDetailedAccountEntry>(std::move(entry)));
}

qevClsDetailedAccountEntryList::Item
qevClsDetailedAccountEntryList::Add(double amount, const QDate& date, qint32 kind, double balance,
                                    const QString& number, const QString& split,
                                    const QString& name)
{
    auto entry = std::make_shared<qevClsDetailedAccountEntry>();
    entry->setAmount(amount);
    entry->tDate = date;
    entry->EntryType = kind;
    entry->setBalance(balance);
    entry->checkNum = number;
    entry->split = split;
    entry->tName = name;
    m_items.append(entry);
    return entry;
}

void qevClsDetailedAccountEntryList::checkPosition(qint32 position) const
{
    if (position < 1 || position > Count())
        throw RaisedError(RaisedError::SubscriptOutOfRange, u"Subscript out of range"_s,
                          u"qevClsDetailedAccountEntryList"_s);
}

qevClsDetailedAccountEntryList::Item qevClsDetailedAccountEntryList::item(qint32 position) const
{
    checkPosition(position);
    return m_items.at(position - 1);
}

void qevClsDetailedAccountEntryList::Remove(qint32 position)
{
    checkPosition(position);
    m_items.removeAt(position - 1);
}

double qevClsDetailedAccountEntryList::total() const
{
    double sum = 0;
    for (const Item& entry : m_items)
        sum += entry->amount();
    return fuvModMath::roundTo(sum, 2);
}

void qevClsDetailedAccountEntryList::Sort(double initialBal, ProgressSink* prgProgress)
{
    using qevClsDetailedAccountEntryListSources::centsOf;
    if (m_items.isEmpty())
        return;
    const qint32 count = Count();
    // The bar follows the three steps: the copy, the ordering (one step per
    // comparison of two children of the heap), the rebuilding.
    if (prgProgress) {
        prgProgress->setVisible(true);
        prgProgress->setMaximum(count);
        for (qint32 position = 1; position <= count; ++position)
            prgProgress->setValue(position);
        prgProgress->setValue(0);
        prgProgress->setMaximum(count * count);
    }
    // Without a bar to move, the entries are placed by date and kind at once:
    // comparing the entries themselves, scattered over the heap, cost a cache
    // miss per look on long histories.
    const std::vector<qsizetype> order = prgProgress
                                             ? DetailedEntryOrder::heapSorted(m_items, *prgProgress)
                                             : DetailedEntryOrder::byDateAndKind(m_items);
    if (order.empty()) {
        std::stable_sort(m_items.begin(), m_items.end(),
                         [](const Item& a, const Item& b) { return a->compare(*b) < 0; });
    } else {
        QList<Item> sorted;
        sorted.reserve(m_items.size());
        Item* const items = m_items.data();
        for (const qsizetype position : order)
            sorted.append(std::move(items[position]));
        m_items = std::move(sorted);
    }
    if (prgProgress) {
        prgProgress->setValue(0);
        prgProgress->setMaximum(count);
        for (qint32 position = 0; position < count; ++position)
            prgProgress->setValue(position);
    }
    // The sorted list holds new entries: one taken from it before keeps its
    // balance and is in it no more.
    for (Item& entry : m_items)
        entry = std::make_shared<qevClsDetailedAccountEntry>(*entry);
    // The balance adds the amounts as the report shows them, in whole cents,
    // so no rounding error builds up along a long history.
    qint64 cents = centsOf(initialBal);
    for (const Item& entry : m_items) {
        cents += centsOf(entry->amount());
        entry->setBalance(double(cents) / 100);
    }
    if (prgProgress) {
        prgProgress->setValue(0);
        prgProgress->setVisible(false);
    }
}

void qevClsDetailedAccountEntryList::fillList(const qevClsAccountList& accounts)
{
    using namespace qevClsDetailedAccountEntryListSources;
    AccountIndex tree;
    indexTree(accounts, tree);
    readAccountNames(tree);
    readTransactions(tree);
    readInvoices(tree);
    readJournal(tree);
    readTransferSources(tree);
    readDeposits(tree);
    readRefundsAndBankDeposits(tree);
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
        qevClsDetailedAccountEntry entry;
        entry.ImportElement(child);
        addEntry(std::move(entry));
    }
}

QString qevClsDetailedAccountEntryList::ToString() const
{
    return fuvModXml::nodeToXml(
        ExportElements(u"qevClsDetailedAccountEntryList"_s, u"qevClsDetailedAccountEntry"_s));
}

void qevClsDetailedAccountEntryList::FromString(const QString& text)
{
    ImportElements(fuvModXml::requiredElementFromString(text));
}
