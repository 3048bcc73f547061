#include "accounting/DepositCashedChecks.h"
#include "accounting/qevClsAccountDetail.h"
#include "accounting/qevclsAccountDetailList.h"
#include "db/Module1.h"
#include "platform/DbValue.h"
#include "platform/Recordset.h"

#include <vector>

using namespace Qt::Literals::StringLiterals;

// Every movement that touched an account, read with one statement that unites
// each table posting money, then folded: the lines of one check, bank deposit,
// invoice or payment group become one register line.

namespace qevclsAccountDetailListFill {

enum Source : qint32 {
    InvestmentOut = 1,
    DepositPayments = 2,
    DepositChecks = 3,
    TransactionLineSide = 4,
    JournalLine = 5,
    TransactionDrawn = 6,
    BankDepositOut = 7,
    BankDepositIn = 8,
    InvoiceOut = 9,
    InvoiceIn = 10,
    InvestmentIn = 11,
    DepositPaymentsOut = 12,
    DepositChecksOut = 13,
    PaymentGroupOut = 14,
    PaymentGroupIn = 15,
    CashedCheckOut = 16,
    CashedCheckIn = 17,
    SurplusOut = 18,
};

const QString noInt = u"CAST(NULL AS INTEGER)"_s;
const QString noText = u"CAST(NULL AS TEXT)"_s;
const QString noReal = u"CAST(NULL AS DOUBLE PRECISION)"_s;
const QString noBool = u"CAST(NULL AS BOOLEAN)"_s;

const QString person = u"pe.ID AS pid, pe.First_Name AS pfirst, pe.Last_Name AS plast, "
                       u"pe.CompanyName AS pcomp"_s;
const QString noPerson = noInt + u" AS pid, "_s + noText + u" AS pfirst, "_s + noText +
                         u" AS plast, "_s + noText + u" AS pcomp"_s;
const QString company = u"co.ID AS cid, co.Company_Name AS cname"_s;
const QString noCompany = noInt + u" AS cid, "_s + noText + u" AS cname"_s;
const QString other = u"o.ID AS oid, o.FirstName AS ofirst, o.LastName AS olast, "
                      u"o.companyname AS ocomp"_s;
const QString noOther = noInt + u" AS oid, "_s + noText + u" AS ofirst, "_s + noText +
                        u" AS olast, "_s + noText + u" AS ocomp"_s;

struct Select {
    QString id;
    QString date;
    QString number;
    QString amount;
    QString parties;
    QString account;
    QString credit;
    QString surplus;
    QString isVoid;
    Source source;
    QString sequence;
    QString from;
};

QString statementOf(const Select& select)
{
    return u"SELECT "_s + select.id + u" AS rid, "_s + select.date + u" AS rdate, "_s +
           select.number + u" AS rnumber, "_s + select.amount + u" AS amount, "_s + select.parties +
           u", "_s + select.account + u" AS acctname, "_s + select.credit + u" AS credit, "_s +
           select.surplus + u" AS surplus, "_s + select.isVoid + u" AS isvoid, "_s +
           QString::number(select.source) + u" AS src, "_s + select.sequence + u" AS seq FROM "_s +
           select.from;
}

QString allParties(const QString& personPart, const QString& companyPart, const QString& otherPart)
{
    return personPart + u", "_s + companyPart + u", "_s + otherPart;
}

// The payee joins of a register transaction tr.
const QString transactionPayee = u" LEFT JOIN tblPerson pe ON pe.ID = tr.payment_to_person"
                                 u" LEFT JOIN tblCompanies co ON co.ID = tr.Payment_To"
                                 u" LEFT JOIN tblOtherName o ON o.ID = tr.payment_to_other"_s;

QList<Select> registerSources()
{
    const QString investment = u"tblInvestments i LEFT JOIN tblPerson pe ON pe.ID = "
                               u"i.custInvestor LEFT JOIN tblCompanies co ON co.ID = "
                               u"i.compInvestor LEFT JOIN tblAccounts oa ON oa.ID = i."_s;
    const QString inDeposit = u" LEFT JOIN tblSurplusDeposit s ON s.DepositID = d.Deposit_Number"
                              u" LEFT JOIN tblAccounts oa ON oa.ID = d.fromAccount"
                              u" WHERE d.Account = ?"_s;
    const QString bankLine = u"tblBankDepositLines b LEFT JOIN tblPerson pe ON pe.ID = b.custid"
                             u" LEFT JOIN tblCompanies co ON co.ID = b.venderid"
                             u" LEFT JOIN tblOtherName o ON o.ID = b.otherid"
                             u" LEFT JOIN tblAccounts oa ON oa.ID = b."_s;
    const QString invoiceLine = u"tblMiscInvoiceLines il JOIN tblMiscInvoices inv ON inv.id = "
                                u"il.invoiceID JOIN tblPerson pe ON pe.ID = inv.custID"
                                u" LEFT JOIN tblAccounts oa ON oa.ID = il."_s;
    const QString groupPayment = u"tblPayment p JOIN tblPaymentGroup g ON g.id = p.paymentGroupID"
                                 u" JOIN tblPerson pe ON pe.ID = g.cust"
                                 u" LEFT JOIN tblAccounts oa ON oa.ID = p."_s;
    const QString notRemoved = u" AND (g.removed IS NULL OR g.removed = FALSE)"_s;
    const QString bankedOnTop = u" AND "_s + DepositCashedChecks::bankedOnTop(u"c"_s, u"d"_s);
    const QString cashed = u"tblCashedChecks c JOIN tblPerson pe ON pe.ID = c.custid"
                           u" LEFT JOIN tblAccounts oa ON oa.ID = c."_s;
    const QString investorParties = allParties(person, company, noOther);
    const QString customer = allParties(person, noCompany, noOther);
    const QString nobody = allParties(noPerson, noCompany, noOther);
    const QString payee = allParties(person, company, other);
    return {
        {u"i.ID"_s, u"i.date"_s, noText, u"i.amount"_s, investorParties, u"oa.Name"_s, noBool,
         noReal, noBool, InvestmentOut, u"0"_s,
         investment + u"toAccount WHERE i.fromAccount = ?"_s},
        {u"i.ID"_s, u"i.date"_s, noText, u"i.amount"_s, investorParties, u"oa.Name"_s, noBool,
         noReal, noBool, InvestmentIn, u"0"_s, investment + u"fromAccount WHERE i.toAccount = ?"_s},
        {u"d.Deposit_Number"_s, u"d.Date"_s, noText, u"p.totalPayment"_s, nobody, u"oa.Name"_s,
         noBool, u"s.amount"_s, noBool, DepositPayments, u"p.id"_s,
         u"tblDeposit d JOIN tblPayment p ON p.depositid = d.Deposit_Number"_s + inDeposit},
        {u"d.Deposit_Number"_s, u"d.Date"_s, noText, u"c.amount"_s, nobody, u"oa.Name"_s, noBool,
         u"s.amount"_s, noBool, DepositChecks, u"c.id"_s,
         u"tblDeposit d JOIN tblCashedChecks c ON c.depositID = d.Deposit_Number"_s + inDeposit +
             bankedOnTop},
        {u"d.Deposit_Number"_s, u"d.Date"_s, noText, u"p.totalPayment"_s, customer, u"oa.Name"_s,
         noBool, noReal, noBool, DepositPaymentsOut, u"p.id"_s,
         u"tblDeposit d JOIN tblPayment p ON p.depositid = d.Deposit_Number"
         u" JOIN tblPaymentGroup g ON g.id = p.paymentGroupID JOIN tblPerson pe ON pe.ID = g.cust"
         u" LEFT JOIN tblAccounts oa ON oa.ID = d.Account WHERE d.fromAccount = ?"_s},
        {u"d.Deposit_Number"_s, u"d.Date"_s, noText, u"c.amount"_s, customer, u"oa.Name"_s, noBool,
         noReal, noBool, DepositChecksOut, u"c.id"_s,
         u"tblDeposit d JOIN tblCashedChecks c ON c.depositID = d.Deposit_Number"
         u" JOIN tblPerson pe ON pe.ID = c.custid"
         u" LEFT JOIN tblAccounts oa ON oa.ID = d.Account WHERE d.fromAccount = ?"_s +
             bankedOnTop},
        {u"d.Deposit_Number"_s, u"d.Date"_s, noText, u"s.amount"_s, nobody, u"oa.Name"_s, noBool,
         noReal, noBool, SurplusOut, u"s.ID"_s,
         u"tblSurplusDeposit s JOIN tblDeposit d ON d.Deposit_Number = s.DepositID"
         u" LEFT JOIN tblAccounts oa ON oa.ID = s.toAccount WHERE s.fromAccount = ?"_s},
        {u"tr.ID"_s, u"tr.transaction_Date"_s, u"tr.Check_Number"_s, u"tl.amount"_s, payee,
         u"oa.Name"_s, noBool, noReal, u"tr.void"_s, TransactionLineSide, u"tl.ID"_s,
         u"tblTransactionLines tl JOIN tblTransactionRegister tr ON tr.ID = tl.transactionID"_s +
             transactionPayee +
             u" LEFT JOIN tblAccounts oa ON oa.ID = tr.AccountID WHERE tl.accountid = ?"_s},
        {u"tr.ID"_s, u"tr.transaction_Date"_s, u"tr.Check_Number"_s, u"tl.amount"_s, payee,
         u"oa.Name"_s, noBool, noReal, u"tr.void"_s, TransactionDrawn, u"COALESCE(tl.ID, 0)"_s,
         u"tblTransactionRegister tr LEFT JOIN tblTransactionLines tl ON tl.transactionID = tr.ID"_s +
             transactionPayee +
             u" LEFT JOIN tblAccounts oa ON oa.ID = tl.accountid WHERE tr.AccountID = ?"_s},
        {u"j.id"_s, u"j.date"_s, noText, u"jl.amount"_s, nobody, noText, u"jl.subtracted"_s, noReal,
         noBool, JournalLine, u"jl.id"_s,
         u"tblJournalEntryLines jl JOIN tblJournalEntry j ON j.id = jl.journalid"
         u" WHERE jl.Accountid = ?"_s},
        {u"b.bankdepositid"_s, u"b.date"_s, noText, u"b.amount"_s, payee, u"oa.Name"_s, noBool,
         noReal, noBool, BankDepositOut, u"b.ID"_s,
         bankLine + u"toAccount WHERE b.fromAccount = ?"_s},
        {u"b.bankdepositid"_s, u"b.date"_s, noText, u"b.amount"_s, payee, u"oa.Name"_s, noBool,
         noReal, noBool, BankDepositIn, u"b.ID"_s,
         bankLine + u"fromAccount WHERE b.toAccount = ?"_s},
        {u"inv.id"_s, u"inv.date"_s, noText, u"il.amount"_s, customer, u"oa.Name"_s, noBool, noReal,
         noBool, InvoiceOut, u"il.id"_s, invoiceLine + u"toAccount WHERE il.fromAccount = ?"_s},
        {u"inv.id"_s, u"inv.date"_s, noText, u"il.amount"_s, customer, u"oa.Name"_s, noBool, noReal,
         noBool, InvoiceIn, u"il.id"_s, invoiceLine + u"fromAccount WHERE il.toAccount = ?"_s},
        {u"g.id"_s, u"g.paymentDate"_s, noText, u"p.totalPayment"_s, customer, u"oa.Name"_s, noBool,
         noReal, noBool, PaymentGroupOut, u"p.id"_s,
         groupPayment + u"toAccount WHERE p.fromAccount = ?"_s + notRemoved},
        {u"g.id"_s, u"g.paymentDate"_s, noText, u"p.totalPayment"_s, customer, u"oa.Name"_s, noBool,
         noReal, noBool, PaymentGroupIn, u"p.id"_s,
         groupPayment + u"fromAccount WHERE p.toAccount = ?"_s + notRemoved},
        {u"c.id"_s, u"c.qdate"_s, noText, u"c.amount"_s, customer, u"oa.Name"_s, noBool, noReal,
         noBool, CashedCheckOut, u"c.id"_s, cashed + u"toAccountID WHERE c.fromAccountID = ?"_s},
        {u"c.id"_s, u"c.qdate"_s, noText, u"c.amount"_s, customer, u"oa.Name"_s, noBool, noReal,
         noBool, CashedCheckIn, u"c.id"_s, cashed + u"fromAccountID WHERE c.toAccountID = ?"_s},
    };
}

// One result row as read.
struct Movement {
    qint32 id = 0;
    QDateTime date;
    QString number;
    double amount = 0;
    qint32 personId = 0;
    QString personName;
    qint32 companyId = 0;
    QString companyName;
    qint32 otherId = 0;
    QString otherName;
    QString account;
    bool credit = false;
    bool hasSurplus = false;
    double surplus = 0;
    bool isVoid = false;
    qint32 source = 0;
};

// The positions of the statement's columns, looked up once per read.
struct Columns {
    explicit Columns(const Recordset& rows)
        : rid(rows.fieldPosition(u"rid"_s)), rdate(rows.fieldPosition(u"rdate"_s)),
          rnumber(rows.fieldPosition(u"rnumber"_s)), amount(rows.fieldPosition(u"amount"_s)),
          pid(rows.fieldPosition(u"pid"_s)), pfirst(rows.fieldPosition(u"pfirst"_s)),
          plast(rows.fieldPosition(u"plast"_s)), pcomp(rows.fieldPosition(u"pcomp"_s)),
          cid(rows.fieldPosition(u"cid"_s)), cname(rows.fieldPosition(u"cname"_s)),
          oid(rows.fieldPosition(u"oid"_s)), ofirst(rows.fieldPosition(u"ofirst"_s)),
          olast(rows.fieldPosition(u"olast"_s)), ocomp(rows.fieldPosition(u"ocomp"_s)),
          acctname(rows.fieldPosition(u"acctname"_s)), credit(rows.fieldPosition(u"credit"_s)),
          surplus(rows.fieldPosition(u"surplus"_s)), isvoid(rows.fieldPosition(u"isvoid"_s)),
          src(rows.fieldPosition(u"src"_s))
    {}
    int rid, rdate, rnumber, amount, pid, pfirst, plast, pcomp, cid, cname, oid, ofirst, olast,
        ocomp, acctname, credit, surplus, isvoid, src;
};

// First name, blank, last name, blank, company name, as stored.
QString fullName(const Recordset& rows, int first, int last, int companyName)
{
    return DbValue::toText(rows.valueAt(first)) + u' ' + DbValue::toText(rows.valueAt(last)) +
           u' ' + DbValue::toText(rows.valueAt(companyName));
}

QString withoutLeadingBlanks(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size() && text.at(start) == u' ')
        ++start;
    return text.mid(start);
}

// Reserved rows (id 0) and missing rows name nobody.
qint32 namedId(const Recordset& rows, int column)
{
    const QVariant value = rows.valueAt(column);
    return DbValue::isNull(value) ? 0 : std::max(DbValue::toInt(value), 0);
}

Movement movementOf(const Recordset& rows, const Columns& at)
{
    Movement row;
    row.id = DbValue::toInt(rows.valueAt(at.rid));
    row.date = DbValue::toDateTime(rows.valueAt(at.rdate));
    row.number = DbValue::toText(rows.valueAt(at.rnumber));
    const QVariant amount = rows.valueAt(at.amount);
    row.amount = DbValue::isNull(amount) ? 0 : DbValue::toDouble(amount);
    row.personId = namedId(rows, at.pid);
    if (row.personId > 0)
        row.personName = fullName(rows, at.pfirst, at.plast, at.pcomp);
    row.companyId = namedId(rows, at.cid);
    if (row.companyId > 0)
        row.companyName = DbValue::toText(rows.valueAt(at.cname));
    row.otherId = namedId(rows, at.oid);
    if (row.otherId > 0)
        row.otherName = fullName(rows, at.ofirst, at.olast, at.ocomp);
    row.account = DbValue::toText(rows.valueAt(at.acctname));
    const QVariant credit = rows.valueAt(at.credit);
    row.credit = !DbValue::isNull(credit) && DbValue::toBool(credit);
    const QVariant surplus = rows.valueAt(at.surplus);
    row.hasSurplus = !DbValue::isNull(surplus);
    row.surplus = row.hasSurplus ? DbValue::toDouble(surplus) : 0;
    const QVariant isVoid = rows.valueAt(at.isvoid);
    row.isVoid = !DbValue::isNull(isVoid) && DbValue::toBool(isVoid);
    row.source = DbValue::toInt(rows.valueAt(at.src));
    return row;
}

// The payee of a register transaction or bank deposit line: the other name
// before the company before the person.
QString partyOf(const Movement& row, bool trimmed)
{
    QString name;
    if (row.personId > 0)
        name = trimmed ? withoutLeadingBlanks(row.personName) : row.personName;
    if (row.companyId > 0)
        name = row.companyName;
    if (row.otherId > 0)
        name = trimmed ? withoutLeadingBlanks(row.otherName) : row.otherName;
    return name;
}

QString investorOf(const Movement& row)
{
    if (row.companyId > 0)
        return row.companyName;
    return row.personId > 0 ? withoutLeadingBlanks(row.personName) : QString();
}

bool sameRun(const Movement& first, const Movement& next)
{
    if (next.id != first.id)
        return false;
    const auto depositSide = [](qint32 source) {
        return source == DepositPayments || source == DepositChecks;
    };
    if (depositSide(first.source))
        return depositSide(next.source);
    return next.source == first.source;
}

const QString split = u"-Split-"_s;

// Folds the rows from index on into list lines; returns the index of the
// first row not taken.
size_t foldRun(const std::vector<Movement>& rows, size_t index, qevclsAccountDetailList& list)
{
    const Movement& first = rows.at(index);
    const qint32 source = first.source;
    const auto add = [&list, &first](const QString& payee, const QString& account,
                                     const QString& number, double payment, double deposit,
                                     qint32 kind) {
        list.Add(first.date, payee, account, number, payment, deposit, kind, first.id);
    };
    switch (source) {
    case InvestmentOut:
        add(investorOf(first), first.account, {}, first.amount, 0, qevClsAccountDetail::Investment);
        return index + 1;
    case InvestmentIn:
        add(investorOf(first), first.account, {}, 0, first.amount, qevClsAccountDetail::Investment);
        return index + 1;
    case JournalLine:
        add({}, {}, {}, first.credit ? first.amount : 0, first.credit ? 0 : first.amount,
            qevClsAccountDetail::JournalEntry);
        return index + 1;
    case DepositPaymentsOut:
    case DepositChecksOut:
        add(first.personName, first.account, {}, first.amount, 0,
            qevClsAccountDetail::AccountDeposit);
        return index + 1;
    case SurplusOut:
        add({}, first.account, {}, 0, -first.amount, qevClsAccountDetail::AccountDeposit);
        return index + 1;
    case CashedCheckOut:
        add(first.personName, first.account, {}, first.amount, 0, qevClsAccountDetail::CashedCheck);
        return index + 1;
    case CashedCheckIn:
        add(first.personName, first.account, {}, 0, first.amount, qevClsAccountDetail::CashedCheck);
        return index + 1;
    default:
        break;
    }

    size_t end = index + 1;
    while (end < rows.size() && sameRun(first, rows.at(end)))
        ++end;

    if (source == PaymentGroupIn) {
        // Each payment into the account is a line of its own.
        for (size_t row = index; row < end; ++row)
            add(first.personName, first.account, {}, 0, rows.at(row).amount,
                qevClsAccountDetail::PaymentGroup);
        return end;
    }

    double sum = 0;
    QString account = first.account;
    QString payee;
    switch (source) {
    case DepositPayments:
    case DepositChecks: {
        // The deposit's bank side: its payments and cashed checks plus the
        // surplus taken from elsewhere, counted once.
        sum = first.hasSurplus ? first.surplus : 0;
        for (size_t row = index; row < end; ++row)
            sum += rows.at(row).amount;
        add({}, first.account, {}, 0, sum, qevClsAccountDetail::AccountDeposit);
        return end;
    }
    case TransactionLineSide:
    case TransactionDrawn: {
        for (size_t row = index; row < end; ++row)
            if (!rows.at(row).isVoid)
                sum += rows.at(row).amount;
        if (source == TransactionLineSide) {
            add(partyOf(first, true), first.account, first.number, 0, sum,
                qevClsAccountDetail::Transaction);
            return end;
        }
        // Nameless lines at the start give way to the first named one; after
        // that, any other name (none included) makes the check a split.
        for (size_t row = index + 1; row < end; ++row) {
            const QString& name = rows.at(row).account;
            if (account.isEmpty()) {
                account = name;
            } else if (name != account) {
                account = split;
                break;
            }
        }
        add(partyOf(first, false), account, first.number, sum, 0, qevClsAccountDetail::Transaction);
        return end;
    }
    case BankDepositOut:
    case BankDepositIn: {
        payee = partyOf(first, true);
        bool partySplit = false;
        for (size_t row = index; row < end; ++row) {
            const Movement& line = rows.at(row);
            sum += line.amount;
            if (line.account != first.account)
                account = split;
            if ((first.personId > 0 && line.personId != first.personId) ||
                (first.companyId > 0 && line.companyId != first.companyId) ||
                (first.otherId > 0 && line.otherId != first.otherId))
                partySplit = true;
        }
        if (partySplit)
            payee = split;
        if (source == BankDepositOut)
            add(payee, account, {}, sum, 0, qevClsAccountDetail::BankDeposit);
        else
            add(payee, account, {}, 0, sum, qevClsAccountDetail::BankDeposit);
        return end;
    }
    case InvoiceOut:
    case InvoiceIn:
    case PaymentGroupOut: {
        payee =
            source == PaymentGroupOut ? first.personName : withoutLeadingBlanks(first.personName);
        for (size_t row = index; row < end; ++row) {
            const Movement& line = rows.at(row);
            sum += line.amount;
            if (line.account != first.account)
                account = split;
            if (source == PaymentGroupOut && line.personId != first.personId)
                payee.clear();
        }
        if (source == PaymentGroupOut)
            add(payee, account, {}, sum, 0, qevClsAccountDetail::PaymentGroup);
        else if (source == InvoiceOut)
            add(payee, account, {}, sum, 0, qevClsAccountDetail::Invoice);
        else
            add(payee, account, {}, 0, sum, qevClsAccountDetail::Invoice);
        return end;
    }
    default:
        // A source this list does not know: skipped rather than misread.
        return end;
    }
}

void foldRows(const std::vector<Movement>& run, qevclsAccountDetailList& list)
{
    size_t index = 0;
    while (index < run.size())
        index = foldRun(run, index, list);
}

// Folds while reading: a run becomes its list lines as soon as the next row
// is not of it, so a failing read keeps the lines of the runs before it.
void foldAll(Recordset& rows, qevclsAccountDetailList& list)
{
    std::vector<Movement> run;
    const Columns columns(rows);
    for (; !rows.eof(); rows.moveNext()) {
        Movement next = movementOf(rows, columns);
        if (!run.empty() && !sameRun(run.front(), next)) {
            foldRows(run, list);
            run.clear();
        }
        run.push_back(std::move(next));
    }
    foldRows(run, list);
}

} // namespace qevclsAccountDetailListFill

void qevclsAccountDetailList::fillList()
{
    if (checksOnly)
        fillChecks();
    else
        fillRegister();
}

void qevclsAccountDetailList::fillRegister()
{
    using namespace qevclsAccountDetailListFill;
    if (acctid == -1)
        return;
    QStringList selects;
    QVariantList values;
    for (const Select& select : registerSources()) {
        selects.append(statementOf(select));
        values.append(acctid);
    }
    // Only an account of the chart, of a known account type, has a register.
    const QString statement = u"SELECT * FROM ("_s + selects.join(u" UNION ALL "_s) +
                              u") r WHERE EXISTS (SELECT 1 FROM tblAccounts a JOIN "
                              u"tblAccountingType t ON t.id = a.accounttypeid WHERE a.ID = ?) "
                              u"ORDER BY rdate, rid, src, seq"_s;
    values.append(acctid);
    Recordset rows(Module1::getDatabase(), statement, values, Recordset::Access::ReadOnly);
    foldAll(rows, *this);
}

void qevclsAccountDetailList::fillChecks()
{
    using namespace qevclsAccountDetailListFill;
    QStringList where;
    QVariantList values;
    const auto add = [&where, &values](const QString& condition, const QVariant& value) {
        where.append(condition);
        values.append(value);
    };
    // Whole transactions are kept or dropped, so every line of a kept one is
    // read and its total shows.
    if (acctid != -1)
        add(u"tr.AccountID = ?"_s, acctid);
    if (minDate != EmptyDates::noDate())
        add(u"tr.transaction_Date >= ?"_s, minDate);
    if (maxDate != EmptyDates::noDate())
        // A check dated later on the last day is in the range.
        add(u"tr.transaction_Date < ?"_s, maxDate.addDays(1));
    const QString totals = u"tr.ID IN (SELECT transactionID FROM tblTransactionLines "
                           u"GROUP BY transactionID HAVING SUM(amount) "_s;
    if (maxAmount != -1)
        add(totals + u"<= ?)"_s, maxAmount);
    if (minAmount != -1)
        add(totals + u">= ?)"_s, minAmount);
    if (custID != -1)
        add(u"tr.payment_to_person = ?"_s, custID);
    if (vendID != -1)
        add(u"tr.Payment_To = ?"_s, vendID);
    if (OtherId != -1)
        add(u"tr.payment_to_other = ?"_s, OtherId);
    if (forAcctID != -1)
        add(u"EXISTS (SELECT 1 FROM tblTransactionLines fl WHERE fl.transactionID = tr.ID "
            u"AND fl.accountid = ?)"_s,
            forAcctID);
    // Check numbers are text and compare as text: "1500" lies between "100"
    // and "200".
    if (!minNumber.isEmpty())
        add(u"tr.Check_Number >= ?"_s, minNumber);
    if (!maxNumber.isEmpty())
        add(u"tr.Check_Number <= ?"_s, maxNumber);
    if (stocknum != -1)
        add(u"EXISTS (SELECT 1 FROM tblTransactionLines sl WHERE sl.transactionID = tr.ID "
            u"AND sl.stockNum = ?)"_s,
            stocknum);
    Select select{u"tr.ID"_s,
                  u"tr.transaction_Date"_s,
                  u"tr.Check_Number"_s,
                  u"tl.amount"_s,
                  allParties(person, company, other),
                  u"oa.Name"_s,
                  noBool,
                  noReal,
                  u"tr.void"_s,
                  TransactionDrawn,
                  u"COALESCE(tl.ID, 0)"_s,
                  u"tblTransactionRegister tr LEFT JOIN tblTransactionLines tl ON "
                  u"tl.transactionID = tr.ID"_s +
                      transactionPayee + u" LEFT JOIN tblAccounts oa ON oa.ID = tl.accountid"_s};
    QString statement = statementOf(select);
    if (!where.isEmpty())
        statement += u" WHERE "_s + where.join(u" AND "_s);
    // The lines of one transaction follow one another, so each folds whole.
    statement += u" ORDER BY COALESCE(tr.Check_Number, ''), tr.ID, COALESCE(tl.ID, 0)"_s;
    Recordset rows(Module1::getDatabase(), statement, values, Recordset::Access::ReadOnly);
    foldAll(rows, *this);
}
