#include "accounting/qevClsInvoice.h"
#include "common/ValueText.h"
#include "common/qevClsArray.h"
#include "common/qevClsErrorMsgs.h"
#include "common/qevModMessages.h"
#include "db/clsQevDBLocker.h"
#include "deal/qevClsAccountTable.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsMiscTable.h"
#include "deal/qevClsTradeIn.h"
#include "deal/qevClsTradeInList.h"
#include "inventory/qevClsCar.h"
#include "parties/qevClsPerson.h"

namespace qevClsDealValidation {

// Misc charges of a deal that is not a note fall due within this many days
// of the sale.
constexpr int kMiscDaysAfterSale = 20;

} // namespace qevClsDealValidation

bool qevClsDeal::verifyClass(qevClsErrorMsgs& errmsgs, bool requireCar, bool requireCarBuyer,
                             bool requirelateCheck)
{
    bool valid = m_tradeIn->verifyClass(true, errmsgs);
    if (m_dealType == QStringLiteral("Note"))
        valid = acctTable().verifyClass(errmsgs, requirelateCheck) && valid;
    const bool inStock = m_dealType == QStringLiteral("No Deal");
    const bool ssn = m_dealType == QStringLiteral("Retail") || m_dealType == QStringLiteral("Note");
    valid = buyer().Buyer1().verifyClass(!inStock, errmsgs, true, true, true, false, true, false,
                                         true, ssn) &&
            valid;
    valid = buyer().Buyer2().verifyClass(false, errmsgs, true, true, true, false, true, false, true,
                                         ssn) &&
            valid;
    if (!inStock && salespersonID() == -1) {
        errmsgs.Add(
            qevModMessages::missingMessage(QStringLiteral("Salesperson"), QStringLiteral("Deal")));
        valid = false;
    }
    if (requireCar)
        valid = m_car->verifyClass(requireCar, errmsgs, requireCarBuyer) && valid;
    const QList<qevClsTradeIn*> trades = m_tradeIn->NewEnum();
    for (qint16 i = 1; i <= qint16(trades.size()); ++i) {
        if (trades.at(i - 1)->theTradeIn().Vin() == m_car->Vin()) {
            errmsgs.Add(QStringLiteral("Trade In ") + ValueText::fromLong(i) +
                        QStringLiteral(" has the same VIN as the car being sold"));
            valid = false;
        }
    }
    return valid;
}

bool qevClsDeal::addMiscCharge(qevClsInvoice& invoice, qevClsErrorMsgs& errmsgs,
                               bool ignoreWarnings)
{
    if (!clsQevDBLocker::instance().lockBuyerTable(m_stocknum, errmsgs))
        return false;
    if (!ignoreWarnings) {
        if (m_dealType == QStringLiteral("Note")) {
            const QDate last = acctTable().getlastPaymentDate();
            if (invoice.dueDate > last) {
                errmsgs.Add(QStringLiteral("No misc charges can be due after the last payment is "
                                           "due on the account, ") +
                            ValueText::fromDate(last));
                return false;
            }
        } else if (m_sellDate.daysTo(invoice.dueDate) > qevClsDealValidation::kMiscDaysAfterSale) {
            errmsgs.Add(
                QStringLiteral("No misc charges can be due after ") +
                ValueText::fromDate(m_sellDate.addDays(qevClsDealValidation::kMiscDaysAfterSale)));
            return false;
        }
    }
    // The invoice shares the deal's first buyer, which outlives the posting.
    qevClsPerson& first = buyer().Buyer1();
    invoice.setCust(std::shared_ptr<qevClsPerson>(m_buyer, &first));
    return m_miscTable->postChargeToMisc(invoice, errmsgs);
}

bool qevClsDeal::scheduleMiscCharge(qint16 id, qint16 num, const qevClsArray& amtArray,
                                    const qevClsArray& dateArray, qevClsErrorMsgs& errmsgs)
{
    if (!clsQevDBLocker::instance().lockBuyerTable(m_stocknum, errmsgs))
        return false;
    const qint16 count = dateArray.getUpper();
    if (count == 0)
        return m_miscTable->scheduleMiscCharge(num, id, amtArray, dateArray, errmsgs);
    const QDate first = dateArray.getItemAtIndex(0).toDate();
    const QDate last = dateArray.getItemAtIndex(count - 1).toDate();
    if (m_dealType == QStringLiteral("Note")) {
        const QDate lastDue = acctTable().getlastPaymentDate();
        bool valid = true;
        if (first < m_sellDate) {
            errmsgs.Add(QStringLiteral("Misc charges must be due after ") +
                        ValueText::fromDate(m_sellDate));
            valid = false;
        }
        if (last > lastDue) {
            errmsgs.Add(QStringLiteral("No misc charges can be due after the last payment is due "
                                       "on the account, ") +
                        ValueText::fromDate(lastDue));
            valid = false;
        }
        if (!valid)
            return false;
    } else if (m_sellDate.daysTo(last) > qevClsDealValidation::kMiscDaysAfterSale) {
        errmsgs.Add(
            QStringLiteral("No misc charges can be due after ") +
            ValueText::fromDate(m_sellDate.addDays(qevClsDealValidation::kMiscDaysAfterSale)));
        return false;
    }
    return m_miscTable->scheduleMiscCharge(num, id, amtArray, dateArray, errmsgs);
}
