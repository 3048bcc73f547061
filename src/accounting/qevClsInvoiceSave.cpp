#include "accounting/NullableValue.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsInvoice.h"
#include "accounting/qevClsInvoiceLine.h"
#include "accounting/qevClsInvoiceLineList.h"
#include "accounting/qevClsInvoiceList.h"
#include "common/fuvModMath.h"
#include "common/qevClsErrorMsgs.h"
#include "db/NextId.h"
#include "parties/qevClsPerson.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/TransactionScope.h"

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace qevClsInvoiceSaveValues {

bool accountExists(DbConnection& db, qint32 accountId)
{
    return db.scalar(u"SELECT COUNT(*) FROM tblAccounts WHERE ID = ?"_s, {accountId}).toLongLong() >
           0;
}

// A payment taken back keeps its lines with the removed group, and they
// still name the interest, tax and receipt invoices deleted with it. A new
// invoice therefore takes an id above every id a payment line names as well,
// so that no kept line ever names an invoice it did not pay.
qint32 newInvoiceId(DbConnection& db)
{
    return qint32(std::max(NextId::of(db, u"tblMiscInvoices"_s, u"id"_s),
                           NextId::of(db, u"tblPaymentLines"_s, u"invoiceID"_s)));
}

} // namespace qevClsInvoiceSaveValues

bool qevClsInvoice::verifyLines(qevClsErrorMsgs& errmsgs) const
{
    bool valid = true;
    qint32 position = 0;
    for (const auto& line : invoiceLineList()->NewEnum()) {
        ++position;
        if (!std::isfinite(line->amount)) {
            errmsgs.Add(u"The amount of invoice line "_s + QString::number(position) +
                        u" is not a number."_s);
            valid = false;
        }
    }
    return valid;
}

bool qevClsInvoice::addToDB(qint32 stocknum, qevClsErrorMsgs& errmsgs)
{
    using namespace qevClsInvoiceSaveValues;
    if (doNotAdd)
        return true;
    if (invoiceLineList()->Count() == 0) {
        errmsgs.Add(u"No line items for invoice."_s);
        return false;
    }
    // A store that goes ahead starts the caller's list afresh.
    errmsgs.Clear();
    if (!verifyLines(errmsgs))
        return false;
    try {
        TransactionScope tx;
        DbConnection& db = *tx.connection();
        if (!accountExists(db, accountTo()->id)) {
            errmsgs.Add(u"The receivable account of the invoice does not exist (id "_s +
                        QString::number(accountTo()->id) + u")."_s);
            return false;
        }
        qint32 position = 0;
        for (const auto& line : invoiceLineList()->NewEnum()) {
            ++position;
            if (!accountExists(db, line->account()->id)) {
                errmsgs.Add(u"Invoice line "_s + QString::number(position) +
                            u" names an account that does not exist (id "_s +
                            QString::number(line->account()->id) + u")."_s);
                return false;
            }
        }
        const QVariantList header{tDate,
                                  dueDate,
                                  cust()->id(),
                                  NullableValue::id(stocknum),
                                  NullableValue::id(miscID),
                                  NullableValue::id(groupID),
                                  addedFromStatChange};
        qint32 target = id;
        // An invoice stored again keeps its id and its QuickBooks id; only
        // its values and lines are written anew.
        const bool stored =
            id != -1 &&
            db.execute(u"UPDATE tblMiscInvoices SET date = ?, dueDate = ?, custID = ?, "
                       u"stockNum = ?, miscID = ?, groupID = ?, added = ? WHERE id = ?"_s,
                       QVariantList(header) << id) > 0;
        if (!stored) {
            if (target == -1)
                target = qevClsInvoiceSaveValues::newInvoiceId(db);
            db.execute(u"INSERT INTO tblMiscInvoices (date, dueDate, custID, stockNum, miscID, "
                       u"groupID, added, id) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"_s,
                       QVariantList(header) << target);
        }
        db.execute(u"DELETE FROM tblMiscInvoiceLines WHERE invoiceID = ?"_s, {target});
        qint32 nextLine = qint32(NextId::of(db, u"tblMiscInvoiceLines"_s, u"id"_s));
        QList<qint32> lineIds;
        for (const auto& line : invoiceLineList()->NewEnum()) {
            db.execute(u"INSERT INTO tblMiscInvoiceLines (id, toAccount, fromAccount, amount, "
                       u"invoiceID) VALUES (?, ?, ?, ?, ?)"_s,
                       {nextLine, accountTo()->id, line->account()->id,
                        fuvModMath::roundTo(line->amount, 2), target});
            lineIds.append(nextLine++);
        }
        tx.commit();
        id = target;
        for (qsizetype i = 0; i < lineIds.size(); ++i)
            invoiceLineList()->NewEnum().at(i)->id = lineIds.at(i);
        return true;
    } catch (const DbException& e) {
        errmsgs.Add(e.message());
        return false;
    }
}

bool qevClsInvoice::updateQBID()
{
    try {
        TransactionScope tx;
        tx.connection()->execute(u"UPDATE tblMiscInvoices SET qbid = ? WHERE id = ?"_s, {qbid, id});
        tx.commit();
        return true;
    } catch (const DbException&) {
        return false; // reported to the caller as the result
    }
}

bool qevClsInvoice::removeFromDB(qint32 tid)
{
    if (tid != -1)
        id = tid;
    try {
        TransactionScope tx;
        DbConnection& db = *tx.connection();
        db.execute(u"DELETE FROM tblMiscInvoiceLines WHERE invoiceID = ?"_s, {id});
        db.execute(u"DELETE FROM tblMiscInvoices WHERE id = ?"_s, {id});
        tx.commit();
        return true;
    } catch (const DbException&) {
        return false; // nothing was removed; the caller sees the refusal
    }
}

void qevClsInvoice::takeFirst(const qevClsInvoiceList& found, Take take)
{
    if (found.Count() == 0)
        return;
    const auto first = found.item(1);
    setCust(first->cust());
    dueDate = first->dueDate;
    groupID = first->groupID;
    miscID = first->miscID;
    qbid = first->qbid;
    tDate = first->tDate;
    id = first->id;
    if (take != Take::LinesAndKeys)
        setAccountTo(first->accountTo());
    if (take == Take::Everything)
        addedFromStatChange = first->addedFromStatChange;
    invoiceLineList()->Clear();
    for (const auto& line : first->invoiceLineList()->NewEnum())
        invoiceLineList()->addLine(*line);
}

void qevClsInvoice::fromID()
{
    if (id == -1)
        return;
    qevClsInvoiceList found;
    found.id = id;
    bool includeAll = false;
    found.fillList(includeAll, false);
    takeFirst(found, Take::Everything);
}

void qevClsInvoice::fromMiscID(qint32 stocknum, qint32 tmiscID)
{
    if (tmiscID != -1)
        miscID = tmiscID;
    qevClsInvoiceList found;
    found.miscID = miscID;
    found.stocknum = stocknum;
    bool includeAll = true;
    found.fillList(includeAll, false);
    takeFirst(found, Take::NoFlag);
}

void qevClsInvoice::fromGroupid(qint32 tgroupID)
{
    if (tgroupID != -1)
        groupID = tgroupID;
    qevClsInvoiceList found;
    found.groupID = groupID;
    bool includeAll = false;
    found.fillList(includeAll, false);
    takeFirst(found, Take::LinesAndKeys);
}
