#include "accounting/qevClsInvoiceList.h"

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountList.h"
#include "accounting/qevClsBucket.h"
#include "accounting/qevClsBucketList.h"
#include "accounting/qevClsInvoice.h"
#include "accounting/qevClsInvoiceLine.h"
#include "accounting/qevClsInvoiceLineList.h"
#include "common/fuvModMath.h"
#include "db/Module1.h"
#include "parties/qevClsPerson.h"
#include "platform/Recordset.h"

using namespace Qt::Literals::StringLiterals;

void qevClsInvoiceList::Clear()
{
    while (!m_items.isEmpty())
        m_items.removeLast();
}

void qevClsInvoiceList::addInvoice(const qevClsInvoice& invoice)
{
    Add(invoice.tDate, invoice.invoiceLineList(), invoice.id, invoice.miscID, invoice.isDeal,
        invoice.qbid, invoice.groupID, invoice.cust(), invoice.dueDate, invoice.accountTo(),
        invoice.addedFromStatChange, invoice.dateToAdd);
}

qevClsInvoiceList::Item
qevClsInvoiceList::Add(const QDate& tDate,
                       const std::shared_ptr<qevClsInvoiceLineList>& invoiceLineList,
                       qint32 invoiceId, qint32 tmiscID, bool isDeal, const QString& qbid,
                       qint32 tgroupID, const std::shared_ptr<qevClsPerson>& cust,
                       const QDate& dueDate, const std::shared_ptr<qevClsAccount>& accountTo,
                       bool addedFromStatChange, const QDate& dateToAdd)
{
    auto invoice = std::make_shared<qevClsInvoice>();
    invoice->tDate = tDate;
    invoice->setInvoiceLineList(invoiceLineList);
    invoice->id = invoiceId;
    invoice->miscID = tmiscID;
    invoice->isDeal = isDeal;
    invoice->qbid = qbid;
    invoice->groupID = tgroupID;
    invoice->setCust(cust);
    invoice->dueDate = dueDate;
    invoice->setAccountTo(accountTo);
    invoice->addedFromStatChange = addedFromStatChange;
    invoice->dateToAdd = dateToAdd;
    m_items.append(invoice);
    return invoice;
}

qevClsInvoiceList::Item qevClsInvoiceList::item(qint32 position) const
{
    if (position < 1 || position > Count())
        return {};
    return m_items.at(position - 1);
}

void qevClsInvoiceList::Remove(qint32 position)
{
    if (position >= 1 && position <= Count())
        m_items.removeAt(position - 1);
}

void qevClsInvoiceList::fillList(bool& includeAllDealInv, bool ignoredeposits)
{
    qevClsBucketList roles;
    roles.fillList(true);
    qevClsAccountList deposits;
    deposits.fillList(nullptr, false, false, false, false, false, {}, -1, 6);

    QStringList terms;
    QVariantList values;
    auto term = [&](const QString& condition, const QVariant& value) {
        terms.append(condition);
        values.append(value);
    };
    if (id != -1)
        term(u"inv.id = ?"_s, id);
    if (miscID != -1)
        term(u"inv.miscID = ?"_s, miscID);
    if (groupID != -1)
        term(u"inv.groupID = ?"_s, groupID);
    if (added) {
        term(u"inv.added = ?"_s, true);
        includeAllDealInv = true;
    }
    if (arAccountID != -1)
        term(u"il.toAccount = ?"_s, arAccountID);
    // Without a deposit account there are no deposit lines to leave out.
    if (ignoredeposits && deposits.Count() > 0)
        term(u"il.fromAccount <> ?"_s, deposits.item(1)->id);
    if (stocknum != -1) {
        if (includeAllDealInv)
            term(u"inv.stockNum = ?"_s, stocknum);
        else
            term(u"inv.id IN (SELECT invoiceID FROM tblDeal WHERE Stock_Number = ?)"_s, stocknum);
    }
    if (accountID != -1)
        term(u"il.fromAccount = ?"_s, accountID);
    const QString where = terms.isEmpty() ? QString() : u" WHERE "_s + terms.join(u" AND "_s);
    Recordset rows(
        Module1::getDatabase(),
        u"SELECT inv.id AS invoiceid, inv.date AS invoicedate, inv.dueDate AS duedate, "
        u"inv.miscID AS miscid, inv.groupID AS groupid, inv.added, inv.qbid AS invoiceqbid, "
        u"il.id AS lineid, il.amount, p.ID AS personid, p.First_Name AS first_name, "
        u"p.Last_Name AS last_name, p.CompanyName AS companyname, p.qbid AS personqbid, "
        u"ta.accountid AS toid, ta.AccountName AS toname, ta.accountqbid AS toqbid, "
        u"fa.accountid AS fromid, fa.AccountName AS fromname "
        u"FROM tblMiscInvoices inv JOIN tblMiscInvoiceLines il ON il.invoiceID = inv.id "
        u"JOIN tblPerson p ON p.ID = inv.custID "
        u"JOIN AccountsWithParents ta ON ta.accountid = il.toAccount "
        u"JOIN AccountsWithParents fa ON fa.accountid = il.fromAccount"_s +
            where + u" ORDER BY inv.id, il.id"_s,
        values, Recordset::Access::ReadOnly);
    Clear();
    auto text = [&rows](const QString& column) {
        return rows.isNull(column) ? QString() : rows.text(column);
    };
    while (!rows.eof()) {
        qevClsInvoice invoice;
        invoice.tDate = rows.toDate(u"invoicedate"_s);
        invoice.id = rows.toInt(u"invoiceid"_s);
        invoice.qbid = text(u"invoiceqbid"_s);
        invoice.cust()->setFirstName(text(u"first_name"_s));
        invoice.cust()->setCompanyName(text(u"companyname"_s));
        invoice.cust()->setLastName(text(u"last_name"_s));
        invoice.cust()->setQbid(text(u"personqbid"_s));
        invoice.cust()->setId(rows.toInt(u"personid"_s));
        if (!rows.isNull(u"duedate"_s))
            invoice.dueDate = rows.toDate(u"duedate"_s);
        invoice.addedFromStatChange = !rows.isNull(u"added"_s) && rows.toBool(u"added"_s);
        invoice.accountTo()->id = rows.toInt(u"toid"_s);
        invoice.accountTo()->acctName = text(u"toname"_s);
        invoice.accountTo()->qbid = text(u"toqbid"_s);
        if (!rows.isNull(u"miscid"_s))
            invoice.miscID = rows.toInt(u"miscid"_s);
        if (!rows.isNull(u"groupid"_s))
            invoice.groupID = rows.toInt(u"groupid"_s);
        while (!rows.eof() && rows.toInt(u"invoiceid"_s) == invoice.id) {
            qevClsInvoiceLine line;
            line.account()->id = rows.toInt(u"fromid"_s);
            line.account()->acctName = text(u"fromname"_s);
            line.amount = rows.toDouble(u"amount"_s);
            line.id = rows.toInt(u"lineid"_s);
            // Only the roles 1 to 24 name a line's kind.
            const auto role = roles.getBucketWithAccountID(line.account()->id);
            auto bucket = std::make_shared<qevClsBucket>();
            bucket->bucket = role->bucket <= qevClsBucket::requiredRoles ? role->bucket : 0;
            bucket->setAssociatedAccount(role->associatedAccount());
            line.setBucket(bucket);
            invoice.invoiceLineList()->addLine(line);
            rows.moveNext();
        }
        addInvoice(invoice);
    }
}

double qevClsInvoiceList::total() const
{
    double sum = 0;
    for (const Item& invoice : m_items)
        sum += invoice->total();
    return fuvModMath::roundTo(sum, 2);
}

QString qevClsInvoiceList::IDsForQuery() const
{
    if (m_items.isEmpty())
        return {};
    QStringList ids;
    for (const Item& invoice : m_items)
        ids.append(QString::number(invoice->id));
    return u"("_s + ids.join(u", "_s) + u")"_s;
}
