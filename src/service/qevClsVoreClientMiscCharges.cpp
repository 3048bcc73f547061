#include "accounting/qevClsAccountList.h"
#include "accounting/qevClsInvoice.h"
#include "common/EmptyDates.h"
#include "common/RaisedError.h"
#include "common/ValueText.h"
#include "common/qevClsArray.h"
#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "db/clsQevDBLocker.h"
#include "deal/qevClsAccountTable.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsMiscRecords.h"
#include "deal/qevClsMiscTable.h"
#include "deal/qevClsStatus.h"
#include "parties/qevClsEmployee.h"
#include "parties/qevClsPerson.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/DbValue.h"
#include "service/qevClsVoreClient.h"

namespace qevClsVoreClientMiscCharges {

// The ledger rows of the stock number, repair rows included, as the misc
// charge windows show them.
qevClsMiscRecords ledgerRows(qint32 stockNumber, qevClsErrorMsgs& errmsgs)
{
    try {
        qevClsMiscTable table;
        table.setStocknum(stockNumber);
        return table.getMiscTable(errmsgs, false);
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
        return {};
    }
}

// The instalment due dates of a schedule: the schedule window hands them
// as the texts of its date list (the program's own date form, as they also
// travel from a networked desk); the deal and its ledger read dates. A text
// that is no date stays empty, which the ledger refuses.
qevClsArray dueDatesOf(const qevClsArray& given)
{
    qevClsArray dates;
    for (int i = 0; i < given.getUpper(); ++i) {
        const QVariant item = given.getItemAtIndex(i);
        if (item.typeId() == QMetaType::QDate || DbValue::isNull(item)) {
            dates.AddItem(item);
            continue;
        }
        try {
            dates.AddItem(ValueText::toDate(item.toString()));
        } catch (const RaisedError&) {
            dates.AddItem(QVariant());
        }
    }
    return dates;
}

constexpr qint32 accountsRecievableRole = 17;
constexpr qint32 miscChargeRole = 5;

bool hasAccountForRole(qint32 role)
{
    qevClsAccountList accounts;
    accounts.fillList(nullptr, false, false, false, false, false, {}, -1, qint16(role));
    return accounts.Count() > 0;
}

// What the date rules of a charge need to know of the deal on a stock
// number: its kind, its sale date, whether its account is open, and the due
// date of the note's last installment (1/1/2075 when the deal has no note).
struct DealDates {
    bool exists = false;
    QString dealType;
    QDate sellDay;
    bool active = false;
    QDate lastNoteDueDate;
};

DealDates dealDatesOf(qint32 stockNumber)
{
    DealDates dates;
    const QVariant sellDay = Module1::getDatabase()->scalar(
        QStringLiteral("SELECT Our_Sell_Day FROM tblDeal WHERE Stock_Number = ? AND Sale_Type "
                       "<> 0"),
        {stockNumber});
    if (DbValue::isNull(sellDay))
        return dates;
    dates.exists = true;
    dates.dealType = Module1::getDatabase()
                         ->scalar(QStringLiteral("SELECT t.Deal_Type FROM tblDeal d JOIN "
                                                 "tblDealTypes t ON t.ID = d.Sale_Type WHERE "
                                                 "d.Stock_Number = ?"),
                                  {stockNumber})
                         .toString();
    dates.sellDay = DbValue::toDate(sellDay);
    qevClsStatus status;
    status.fromStock(stockNumber);
    dates.active = status.Active();
    qevClsAccountTable note;
    note.setStocknum(stockNumber);
    dates.lastNoteDueDate = note.getlastPaymentDate();
    return dates;
}

// The deal of the stock number set up with what its misc rules read: its
// kind, its sale date and, through the stock number, its note and ledger.
void setUpDeal(qevClsDeal& deal, qint32 stockNumber, const DealDates& dates)
{
    deal.setStocknum(stockNumber);
    deal.setSellDate(dates.sellDay);
    deal.setDealType(dates.dealType);
}

// The deal takes the buyer rows to change the ledger; rows this desk did
// not hold before are given back afterwards, as a change of a due date does.
bool addReleasingRows(qint32 stockNumber, qevClsErrorMsgs& errmsgs,
                      const std::function<bool()>& change)
{
    const bool heldBefore = !DbValue::isNull(Module1::getDatabase()->scalar(
        QStringLiteral("SELECT Locked_By FROM tblBuyerDeals WHERE Stock_Number = ?"),
        {stockNumber}));
    const bool done = change();
    if (!heldBefore)
        clsQevDBLocker::instance().unlockBuyerTable(stockNumber, errmsgs, false);
    return done;
}

bool refuseUnknownDeal(const DealDates& dates, qint32 stockNumber, qevClsErrorMsgs& errmsgs)
{
    if (dates.exists)
        return false;
    errmsgs.Add(QStringLiteral("There is no sold vehicle with stock number %1.").arg(stockNumber));
    return true;
}

} // namespace qevClsVoreClientMiscCharges

qevClsMiscRecords qevClsVoreClient::getMiscAccount(qint32 stockNumber,
                                                   qevClsErrorMsgs& errmsgs) const
{
    return qevClsVoreClientMiscCharges::ledgerRows(stockNumber, errmsgs);
}

qevClsMiscRecords qevClsVoreClient::getMiscAccount(qint32 stockNumber, bool /*ReadOnly*/,
                                                   qevClsErrorMsgs& errmsgs) const
{
    return getMiscAccount(stockNumber, errmsgs);
}

bool qevClsVoreClient::editMiscCharge(qint32 user, qint32 stockNumber, qint32 id,
                                      qint32 PaymentNumber, qint32 paymentNumberToAddTo,
                                      qint32 paymentIDtoAddto, double newAmt, const QDate& newDate,
                                      qevClsMiscRecords& miscAccount, qevClsErrorMsgs& errmsgs)
{
    qevClsMiscTable table;
    table.setStocknum(stockNumber);
    if (!write(
            user, Access{&qevClsEmployee::PrivAddMiscCharge}, errmsgs, Change::MiscCharge,
            [&] {
                return table.editMiscCharge(PaymentNumber, id, paymentNumberToAddTo,
                                            paymentIDtoAddto, newAmt, newDate, errmsgs);
            },
            [&] { return stockNumber; }))
        return false;
    miscAccount = qevClsVoreClientMiscCharges::ledgerRows(stockNumber, errmsgs);
    return true;
}

bool qevClsVoreClient::removeMiscCharge(qint32 user, qint32 stockNumber, qint32 PaymentNum,
                                        qevClsMiscRecords& miscAccount, qevClsErrorMsgs& errmsgs)
{
    qevClsMiscTable table;
    table.setStocknum(stockNumber);
    const bool removed = write(
        user, Access{&qevClsEmployee::PrivAddMiscCharge}, errmsgs, Change::MiscCharge,
        [&] {
            // Paid charges, repairs and the contract's charges are refused
            // by the ledger with its own message.
            const qint32 rowId = table.getidFromNum(PaymentNum, errmsgs, true);
            QString qbid;
            return rowId != -1 && table.removeMiscCharge(rowId, errmsgs, qbid);
        },
        [&] { return stockNumber; });
    miscAccount = qevClsVoreClientMiscCharges::ledgerRows(stockNumber, errmsgs);
    return removed;
}

bool qevClsVoreClient::addMiscCharge(qint32 user, qint32 stockNumber, const QString& description,
                                     double amount, const QDate& dueDate,
                                     qevClsMiscRecords& miscTable, qevClsErrorMsgs& errmsgs)
{
    using namespace qevClsVoreClientMiscCharges;
    // The ledger goes back once the deal was asked to add the charge,
    // whatever it answered; a charge refused before that leaves it alone.
    bool asked = false;
    const bool added = write(
        user, Access{&qevClsEmployee::PrivAddMiscCharge}, errmsgs, Change::MiscCharge,
        [&] {
            // Every rule is checked before anything is posted, so one answer
            // names all that is wrong with the charge.
            const qint32 before = errmsgs.Count();
            if (!hasAccountForRole(accountsRecievableRole))
                errmsgs.Add(QStringLiteral("Accounts Recievable not setup."));
            if (!hasAccountForRole(miscChargeRole))
                errmsgs.Add(QStringLiteral("Misc Charge Account not setup"));
            const DealDates deal = dealDatesOf(stockNumber);
            if (refuseUnknownDeal(deal, stockNumber, errmsgs))
                return false;
            if (dueDate > deal.lastNoteDueDate)
                errmsgs.Add(QStringLiteral("Misc charges must be due before ") +
                            ValueText::fromDate(deal.lastNoteDueDate) +
                            QStringLiteral(", the last payment due date on the note."));
            if (dueDate < deal.sellDay)
                errmsgs.Add(QStringLiteral("Misc charges must be due on or after ") +
                            ValueText::fromDate(deal.sellDay));
            if (!deal.active)
                errmsgs.Add(QStringLiteral("Misc charges can only be added to an active "
                                           "account, this account is closed."));
            if (errmsgs.Count() != before)
                return false;
            qevClsInvoice invoice;
            invoice.tDate = QDate::currentDate();
            invoice.dueDate = dueDate;
            if (!invoice.addMiscFee(amount, description, errmsgs))
                return false;
            // The deal adds the charge under the date rule of its kind and
            // bills it to its first buyer.
            qevClsDeal sale;
            setUpDeal(sale, stockNumber, deal);
            sale.buyer().fromStock(stockNumber);
            asked = true;
            return addReleasingRows(stockNumber, errmsgs, [&] {
                return sale.addMiscCharge(invoice, errmsgs, false);
            });
        },
        [&] { return stockNumber; });
    if (asked)
        miscTable = ledgerRows(stockNumber, errmsgs);
    return added;
}

bool qevClsVoreClient::scheduleMiscCharge(qint32 user, qint32 stockNumber, qint32 id,
                                          qint32 PaymentNumber, const qevClsArray& dateArray,
                                          const qevClsArray& amtArray,
                                          qevClsMiscRecords& miscAccount, qevClsErrorMsgs& errmsgs)
{
    using namespace qevClsVoreClientMiscCharges;
    const bool scheduled = write(
        user, Access{&qevClsEmployee::PrivAddMiscCharge}, errmsgs, Change::MiscCharge,
        [&] {
            const DealDates dates = dealDatesOf(stockNumber);
            if (refuseUnknownDeal(dates, stockNumber, errmsgs))
                return false;
            // The deal holds the date rules of its kind: a note's parts fall
            // from the sale to its last installment, another deal's within
            // its days after the sale.
            qevClsDeal deal;
            setUpDeal(deal, stockNumber, dates);
            return addReleasingRows(stockNumber, errmsgs, [&] {
                return deal.scheduleMiscCharge(qint16(id), qint16(PaymentNumber), amtArray,
                                               dueDatesOf(dateArray), errmsgs);
            });
        },
        [&] { return stockNumber; });
    miscAccount = ledgerRows(stockNumber, errmsgs);
    return scheduled;
}
