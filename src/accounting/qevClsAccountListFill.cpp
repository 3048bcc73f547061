#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountList.h"
#include "accounting/qevClsAccountQueue.h"
#include "accounting/qevClsAccountType.h"
#include "accounting/qevClsAccountTypeList.h"
#include "accounting/qevClsDetailedAccountEntryList.h"
#include "admin/qevClsCreditCardType.h"
#include "common/EmptyDates.h"
#include "common/fuvModXml.h"
#include "db/Module1.h"
#include "platform/DbValue.h"
#include "platform/Recordset.h"

#include <QDomElement>
#include <QHash>

using namespace Qt::Literals::StringLiterals;

namespace qevClsAccountListFillRows {

using Balances = QHash<qint32, double>;

// Everything posted up to the end of the day: a payment taken that day
// carries its time of day.
Balances balancesOn(const QDate& date)
{
    Balances balances;
    Recordset rows(Module1::getDatabase(),
                   u"SELECT id, SUM(amount) AS current_ballance FROM currentBallance "
                   u"WHERE postingDate < ? GROUP BY id"_s,
                   {date.addDays(1)}, Recordset::Access::ReadOnly);
    for (; !rows.eof(); rows.moveNext())
        balances.insert(rows.toInt(u"id"_s), rows.isNull(u"current_ballance"_s)
                                                 ? 0.0
                                                 : rows.toDouble(u"current_ballance"_s));
    return balances;
}

enum class Columns { List, Report };

// One account from a row of AccountsWithParents; a Null leaves the new
// record's value.
std::shared_ptr<qevClsAccount> accountFromRow(const Recordset& row, Columns columns)
{
    auto account = std::make_shared<qevClsAccount>();
    auto text = [&row](const QString& column) {
        return row.isNull(column) ? QString() : row.text(column);
    };
    if (!row.isNull(u"accountNumber"_s))
        account->AccountNumber = row.text(u"accountNumber"_s);
    account->accountType()->accountType =
        row.isNull(u"AccountTypeID"_s) ? -1 : row.toInt(u"AccountTypeID"_s);
    account->acctName = text(u"AccountName"_s);
    account->inActive = !row.isNull(u"inactive"_s) && row.toBool(u"inactive"_s);
    if (!row.isNull(u"creditCardTypeID"_s)) {
        account->CardType()->id = row.toInt(u"creditCardTypeID"_s);
        account->CardType()->description = text(u"creditCardTypeDescription"_s);
    }
    if (!row.isNull(u"CurrentCheckNumber"_s))
        account->CurrentCheckNumber = row.text(u"CurrentCheckNumber"_s);
    if (!row.isNull(u"AccountDescription"_s))
        account->description = row.text(u"AccountDescription"_s);
    account->id = row.toInt(u"accountid"_s);
    if (!row.isNull(u"Note"_s))
        account->note = row.text(u"Note"_s);
    if (!row.isNull(u"Number"_s))
        account->Number = row.text(u"Number"_s);
    if (!row.isNull(u"OpeningBallance"_s))
        account->OpeningBallance = row.toDouble(u"OpeningBallance"_s);
    if (!row.isNull(u"openingDate"_s))
        account->OpeningBallanceDate = row.toDate(u"openingDate"_s);
    if (columns == Columns::List) {
        account->printChecks = !row.isNull(u"checkFrom"_s) && row.toBool(u"checkFrom"_s);
        account->parentQBID = text(u"parentQBid"_s);
        account->feeAccountQBID = text(u"feeAccountQBID"_s);
        account->InterestAccountQBID = text(u"interestAccountQBID"_s);
        if (!row.isNull(u"feeAccountID"_s))
            account->FeeAccountID = row.toInt(u"feeAccountID"_s);
        if (!row.isNull(u"interestAccountID"_s))
            account->InterestAccountID = row.toInt(u"interestAccountID"_s);
    }
    if (!row.isNull(u"parentID"_s)) {
        account->parentID = row.toInt(u"parentID"_s);
        account->parentName = text(u"parentName"_s);
    }
    account->multiplicationFactor = qint16(row.toInt(u"multiplicationFactor"_s));
    if (!row.isNull(u"accountqbid"_s)) {
        account->qbid = row.text(u"accountqbid"_s);
        if (!row.isNull(u"accounteditSequence"_s))
            account->EditSequence = row.toInt(u"accounteditSequence"_s);
    }
    return account;
}

// Accounts whose parent was not placed yet are retried in turn; after a
// round that places nothing the next one goes to the top level.
void placePending(qevClsAccountList& list, qevClsAccountQueue& pending)
{
    qint32 remembered = 0;
    while (pending.Count() > 0) {
        const qint32 noted = pending.Count();
        const auto account = pending.Remove();
        if (noted == remembered) {
            account->parentID = -1;
            account->parentQBID.clear();
        }
        remembered = noted;
        if (!list.addaccount(*account, false, false, nullptr, false))
            pending.Add(account);
    }
}

bool isSet(const QDate& date)
{
    return date.isValid() && date != EmptyDates::noDate();
}

} // namespace qevClsAccountListFillRows

void qevClsAccountList::fillList(const qevClsAccountTypeList* acctTypeList, bool cashBack,
                                 bool checkback, bool canDepositTo, bool creditFrom, bool showBals,
                                 const QDate& balDate, qint32 acctid, qint16 bucketID,
                                 const QString& Name, const QString& qbid)
{
    using namespace qevClsAccountListFillRows;
    const Balances balances = showBals ? balancesOn(balDate) : Balances();
    Clear();
    QString condition;
    QVariantList values;
    QString joiner = u" WHERE "_s;
    int terms = 0;
    auto term = [&](const QString& text, const QVariantList& termValues, bool afterId = false) {
        ++terms;
        condition += joiner + text;
        values += termValues;
        joiner = afterId ? u" AND "_s : u" OR "_s;
    };
    if (creditFrom)
        term(u"creditFrom = ?"_s, {true});
    if (cashBack)
        term(u"cashFrom = ?"_s, {true});
    if (checkback)
        term(u"checkFrom = ?"_s, {true});
    if (acctTypeList && acctTypeList->Count() > 0) {
        QStringList alternatives;
        QVariantList codes;
        for (const auto& type : acctTypeList->NewEnum()) {
            alternatives.append(u"AccountTypeID = ?"_s);
            codes.append(type->accountType);
        }
        term(u"("_s + alternatives.join(u" OR "_s) + u")"_s, codes);
    }
    if (acctid != -1)
        term(u"accountID = ?"_s, {acctid}, true);
    // The repair role also finds the account of the repair tax role.
    QList<qint32> roles{bucketID};
    if (bucketID == 12)
        roles.append(4);
    if (bucketID != -1) {
        QVariantList roleValues;
        for (const qint32 role : roles)
            roleValues.append(role);
        term(QStringList(roles.size(), u"bucketid = ?"_s).join(u" OR "_s), roleValues);
    }
    if (canDepositTo)
        term(u"CanDepositTo = ?"_s, {true});
    if (!Name.isEmpty())
        term(u"lower(AccountName) = lower(?)"_s, {Name});
    if (!qbid.isEmpty())
        term(u"lower(accountqbid) = lower(?)"_s, {qbid});
    mQuery = u"SELECT * FROM AccountsWithParents"_s + condition +
             u" ORDER BY accounttypeid, CASE WHEN parentID IS NULL THEN 0 ELSE 1 END, "
             u"parentID, accountName"_s;
    mQueryValues = values;
    mCondition = condition.isEmpty() ? QString() : condition.mid(7);

    const bool ignoreParent = acctid != -1 || !qbid.isEmpty();
    qevClsAccountQueue pending;
    // The account of a posting role: every role's account is read in one
    // statement (a posting asks for several roles, each answered from the
    // same read within one operation) and the role's rows kept, in the same
    // order.
    const bool roleOnly = bucketID != -1 && terms == 1;
    Recordset rows(Module1::getDatabase(), roleOnly ? roleAccountsStatement() : mQuery,
                   roleOnly ? QVariantList() : values, Recordset::Access::ReadOnly);
    const int bucketColumn = roleOnly ? rows.fieldPosition(u"bucketid"_s) : -1;
    for (; !rows.eof(); rows.moveNext()) {
        if (roleOnly && !roles.contains(DbValue::toInt(rows.valueAt(bucketColumn))))
            continue;
        const auto account = accountFromRow(rows, Columns::List);
        if (showBals)
            account->subBallance = balances.value(account->id, 0.0);
        if (!addaccount(*account, false, false, nullptr, ignoreParent))
            pending.Add(account);
    }
    placePending(*this, pending);
}

QString qevClsAccountList::roleAccountsStatement()
{
    return u"SELECT * FROM AccountsWithParents WHERE bucketid IS NOT NULL ORDER BY accounttypeid, "
           u"CASE WHEN parentID IS NULL THEN 0 ELSE 1 END, parentID, accountName"_s;
}

void qevClsAccountList::fillWithDetail(const QDate& StartDate, const QDate& EndDate, qint32 acctid)
{
    using namespace qevClsAccountListFillRows;
    const bool hasStart = isSet(StartDate);
    const Balances startBalances = hasStart ? balancesOn(StartDate.addDays(-1)) : Balances();
    const Balances endBalances = balancesOn(isSet(EndDate) ? EndDate : QDate::currentDate());
    Clear();
    QString statement = u"SELECT * FROM AccountsWithParents"_s;
    QVariantList values;
    if (acctid != -1) {
        statement += u" WHERE accountid = ?"_s;
        values.append(acctid);
    }
    qevClsAccountQueue pending;
    Recordset rows(Module1::getDatabase(), statement, values, Recordset::Access::ReadOnly);
    if (rows.eof())
        return;
    for (; !rows.eof(); rows.moveNext()) {
        const auto account = accountFromRow(rows, Columns::Report);
        if (hasStart && startBalances.contains(account->id))
            account->startBal = startBalances.value(account->id);
        if (endBalances.contains(account->id))
            account->subBallance = endBalances.value(account->id);
        if (!addaccount(*account, false, false, nullptr, false))
            pending.Add(account);
    }
    placePending(*this, pending);
    // The histories hold the postings of every date; the dates only set the
    // start and end balances. Each running balance starts at the account's
    // opening balance, so it counts everything posted before the period.
    qevClsDetailedAccountEntryList::fillList(*this);
    sortTree(0, nullptr, false, false, true);
}

QDomElement qevClsAccountList::ExportElements(const QString& ElementName,
                                              const QString& ChildName) const
{
    QDomElement list = fuvModXml::newTextElement(ElementName, QString());
    for (const Entry& entry : m_items)
        list.appendChild(entry.account->ExportElement(ChildName));
    return list;
}

void qevClsAccountList::ImportElements(const QDomElement& element)
{
    Clear();
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        qevClsAccount account;
        account.ImportElement(child);
        addaccount(account, false, false, nullptr, true);
    }
}

QString qevClsAccountList::ToString() const
{
    return fuvModXml::nodeToXml(ExportElements(u"qevClsAccountList"_s, u"qevClsAccount"_s));
}

void qevClsAccountList::FromString(const QString& tStr)
{
    ImportElements(fuvModXml::requiredElementFromString(tStr));
}
