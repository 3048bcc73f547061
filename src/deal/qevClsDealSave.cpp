#include "accounting/qevClsInvoice.h"
#include "accounting/qevClsJournalEntry.h"
#include "common/RaisedError.h"
#include "common/ValueText.h"
#include "common/fuvModMath.h"
#include "common/fuvModXml.h"
#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "db/NextId.h"
#include "db/clsQevDBLocker.h"
#include "deal/qevClsAccountTable.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealList.h"
#include "deal/qevClsItemizedCharges.h"
#include "deal/qevClsMiscTable.h"
#include "deal/qevClsTradeInList.h"
#include "inventory/qevClsCar.h"
#include "inventory/qevClsTitle.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsPerson.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentGroupList.h"
#include "payments/qevClsPaymentList.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/Recordset.h"
#include "platform/TransactionScope.h"

#include <QDomElement>
#include <algorithm>
#include <cmath>

namespace qevClsDealSave {

QVariant idOrNull(qint64 id)
{
    return id == -1 ? QVariant() : QVariant(id);
}

} // namespace qevClsDealSave

void qevClsDeal::probe(SaveStep step) const
{
    if (m_saveProbe)
        m_saveProbe(step);
}

bool qevClsDeal::amountsAreFinite(qevClsErrorMsgs& errmsgs) const
{
    const QList<std::pair<const char*, double>> amounts{
        {"Price", m_price},
        {"Sell Price", m_sellPrice},
        {"Sales Tax Rate", m_salesTaxRate},
        {"Inventory Tax Rate", m_invTaxRate},
        {"Target Value", m_targetValue},
        {"Down Payment", m_itemized->DownPayment()},
        {"Contract Charges", m_itemized->TotalContractCharges()},
        {"Cash To Buyer", m_itemized->CashToBuyer()},
        {"Cash Deal Payment", m_miscTable->cashDealPayment()},
        {"Deferred Charges", m_miscTable->deferredCharges().total()},
        {"Trade In Credit", m_tradeIn->TradeInCredit()},
        {"Payment", dealPayment().total()},
    };
    bool finite = true;
    for (const auto& [name, amount] : amounts) {
        if (!std::isfinite(amount)) {
            errmsgs.Add(QLatin1String(name) + QStringLiteral(" is not a valid amount."));
            finite = false;
        }
    }
    return finite;
}

qint16 qevClsDeal::addToDB(qevClsDealList& retTrades, qevClsErrorMsgs& errmsgs,
                           qevClsPaymentGroupList& closedPaymentList, bool editOnly,
                           const QString& oldvin, qint32 SalesPerson,
                           const qevClsPaymentList& paymentList)
{
    // The sale's payment is the deal's own group; the list is taken for the
    // callers that pass one.
    Q_UNUSED(paymentList)
    if (!amountsAreFinite(errmsgs))
        return 0;
    qint16 result = 0;
    try {
        result = editOnly ? (saveEdit(errmsgs, oldvin, SalesPerson) ? 1 : 0)
                          : saveNewSale(retTrades, errmsgs, closedPaymentList);
    } catch (const DbException&) {
        // An unexpected error of the save itself adds no message of its own:
        // the unit of work is rolled back and the result says it failed.
        result = 0;
    } catch (const RaisedError&) {
        result = 0;
    }
    return result;
}

bool qevClsDeal::recentlyRepossessed() const
{
    // A deal of this VIN whose current status is "Repossessed" since ten
    // days ago or later: the car may not be sold yet.
    const QDate since = QDate::currentDate().addDays(-10);
    const Recordset rows(
        Module1::getDatabase(),
        QStringLiteral("SELECT d.Stock_Number FROM tblDeal d "
                       "JOIN tblStatusChange sc ON sc.Stock_Number = d.Stock_Number "
                       "AND sc.Status_ID = (SELECT MAX(s2.Status_ID) FROM tblStatusChange s2 "
                       "WHERE s2.Stock_Number = d.Stock_Number) "
                       "JOIN tblCodes c ON c.ID = sc.New_Status_Type "
                       "WHERE d.Vehicle_Identification_Number LIKE ? AND c.Description = ? "
                       "AND sc.Date_of_Status_Change >= ?"),
        {QString(QStringLiteral("%") + m_car->Vin()), QStringLiteral("Repossessed"), since},
        Recordset::Access::ReadOnly);
    return !rows.eof();
}

qint16 qevClsDeal::saveNewSale(qevClsDealList& retTrades, qevClsErrorMsgs& errmsgs,
                               qevClsPaymentGroupList& closedPaymentList)
{
    TransactionScope tx;
    DbConnection& db = *tx.connection();
    if (!m_clientInfoOnly && recentlyRepossessed()) {
        errmsgs.Add(QStringLiteral("It has been less than 10 days since this car has been repoed, "
                                   "the car may ") +
                    QStringLiteral(" NOT be sold at this time."));
        return -1;
    }
    if (m_clientInfoOnly && !m_car->addToDB(errmsgs, false, QString()))
        return 0;
    if (!m_clientInfoOnly) {
        const QVariant sold = db.scalar(QStringLiteral("SELECT COUNT(*) FROM tblDeal WHERE "
                                                       "Stock_Number = ? AND Sale_Type <> 0"),
                                        {m_stocknum});
        if (sold.toLongLong() > 0) {
            errmsgs.Add(QStringLiteral("Deal Already Exists."));
            return 0;
        }
    }
    if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM tblDeal WHERE Stock_Number = ?"),
                  {m_stocknum})
            .toLongLong() == 0) {
        errmsgs.Add(QStringLiteral("No car can be found with Stock Number = ") +
                    ValueText::fromLong(m_stocknum));
        return 0;
    }
    probe(SaveStep::BuyerDeal);
    if (!addBuyerDeal(errmsgs))
        return 0;
    probe(SaveStep::BuyerLock);
    if (!clsQevDBLocker::instance().lockBuyerTable(m_stocknum, errmsgs))
        return 0;
    probe(SaveStep::Buyers);
    if (!buyer().addToDB(errmsgs))
        return 0;
    probe(SaveStep::TradeIns);
    if (!m_tradeIn->addToDB(m_stocknum, errmsgs, retTrades, closedPaymentList))
        return 0;
    if (!m_clientInfoOnly) {
        if (m_dealType == QStringLiteral("Note")) {
            probe(SaveStep::Note);
            if (!saveNote(errmsgs, false))
                return 0;
        }
        probe(SaveStep::Misc);
        if (!m_miscTable->addToDB(errmsgs, m_sellDate))
            return 0;
        probe(SaveStep::Itemized);
        if (!m_itemized->addToDB(m_stocknum, errmsgs))
            return 0;
        probe(SaveStep::FirstStatus);
        const bool owed =
            m_dealType == QStringLiteral("Note") || m_miscTable->cashDealPayment() != 0;
        // Recorded as any other change of the account's status, so a stock
        // number that already has status changes follows the same rules.
        StatusChange first;
        first.newStatus = owed ? 1 : 5;
        first.updateDate = m_sellDate;
        first.updater = enteredByID();
        qevClsPaymentGroup noPayoff;
        first.closedPaymentGroup = &noPayoff;
        first.Payoff = -1;
        qint32 newStock = -1;
        if (!ChangeAccountStatus(first, newStock, errmsgs))
            return 0;
    }
    probe(SaveStep::SaleColumns);
    if (!writeSaleColumns(errmsgs, false, -1))
        return 0;
    if (!m_clientInfoOnly) {
        probe(SaveStep::OpeningAccounting);
        if (!addOpeningAccountingInfo(errmsgs))
            return 0;
        probe(SaveStep::Payment);
        qevClsPaymentGroup& payment = dealPayment();
        if (payment.paymentList->Count() > 0) {
            payment.cust.set(
                std::shared_ptr<qevClsPerson>(&buyer().Buyer1(), [](qevClsPerson*) {}));
            // The payment is posted on this sale, not on an empty deal.
            payment.deal.set(std::shared_ptr<qevClsDeal>(this, [](qevClsDeal*) {}));
            if (!payment.addToDB(errmsgs))
                return 0;
        }
        probe(SaveStep::JournalLinks);
        writeJournalLinks();
    }
    probe(SaveStep::Unlock);
    clsQevDBLocker::instance().unlockBuyerTable(m_stocknum, errmsgs, true);
    // The status just written, read on the sale's own connection.
    acctTable().Status().fromStock(m_stocknum);
    tx.commit();
    return 1;
}

bool qevClsDeal::saveNote(qevClsErrorMsgs& errmsgs, bool editOnly)
{
    qevClsAccountTable& note = acctTable();
    if (!editOnly) {
        qevClsLateHandler& late = note.lateHandler();
        late.setStocknum(m_stocknum);
        note.setMinLateAmount(late.getLateLimit());
        note.setMinLateDays(qint16(late.getMinLateCount()));
        note.setLateRate(late.getLateRate());
        note.setChargeLateFees(late.getChargeLateFees() != 0);
    }
    note.setStocknum(m_stocknum);
    const double down = m_itemized->DownPayment();
    const double totalDeferred = m_miscTable->deferredCharges().total();
    return note.addToDB(down, totalDeferred, noteTotalItemized(), noteSalesTax(), errmsgs,
                        editOnly);
}

double qevClsDeal::noteTotalItemized() const
{
    return fuvModMath::roundTo(m_invTaxRate * m_price, 2) + m_itemized->TotalContractCharges() +
           m_itemized->CashToBuyer();
}

double qevClsDeal::noteSalesTax() const
{
    // The rate, a fraction, rounds to 1 whenever any sales tax is charged.
    return calcSalesTax() * fuvModMath::roundTo(m_salesTaxRate + 0.4999, 0);
}

bool qevClsDeal::writeSaleColumns(qevClsErrorMsgs& errmsgs, bool editOnly, qint32 salesPerson)
{
    Recordset row(Module1::getDatabase(),
                  QStringLiteral("SELECT * FROM tblDeal WHERE Stock_Number = ?"), {m_stocknum});
    if (row.eof())
        return false;
    clsQevDBLocker& locker = clsQevDBLocker::instance();
    if (!locker.lockCurrentRecord(row, errmsgs))
        return false;
    row.edit();
    row.setValue(QStringLiteral("Salesman"), salespersonID());
    row.setValue(QStringLiteral("sellPrice"), m_sellPrice);
    row.setValue(QStringLiteral("Buyer_2"), qevClsDealSave::idOrNull(buyer().Buyer2().id()));
    row.setValue(QStringLiteral("Buyer_1"), qevClsDealSave::idOrNull(buyer().Buyer1().id()));
    if (!m_clientInfoOnly) {
        row.setValue(QStringLiteral("buyer2ontitle"), m_buyer2OnTitle);
        row.setValue(QStringLiteral("auction_buyer"),
                     qevClsDealSave::idOrNull(buyer().Auction().companyid));
        if (editOnly && salesPerson != -1)
            row.setValue(QStringLiteral("Salesman"), salesPerson);
    } else if (editOnly) {
        row.setValue(QStringLiteral("Insurance_Status"), acctTable().insuranceInfo().CoverageID());
    }
    if (!editOnly) {
        row.setValue(QStringLiteral("SubsequentDeal"), !m_car->chargeInvTax());
        row.setValue(QStringLiteral("Sale_Type"), m_dealTypeId);
        row.setValue(QStringLiteral("Our_Sell_Day"), m_sellDate);
        if (!m_clientInfoOnly) {
            row.setValue(QStringLiteral("targetvalue"), m_targetValue);
            row.setValue(QStringLiteral("selectedtarget"), m_selectedTarget);
            row.setValue(QStringLiteral("TaxAdvanced"), m_taxAdvanced);
            row.setValue(QStringLiteral("Price"), m_price);
            row.setValue(QStringLiteral("Sales_Tax_Rate_ID"), m_salesTaxId);
            row.setValue(QStringLiteral("Inventory_Tax_Rate_ID"), m_inventoryTaxId);
            row.setValue(QStringLiteral("invTaxChargedToCust"), m_chargeInvTaxToCust);
            row.setValue(QStringLiteral("OutOFStateSale"), m_isOutOfStateSale);
            // The sale's invoice is not booked yet: -1 stands until the
            // journal links are written.
            row.setValue(QStringLiteral("invoiceID"), invoice().id);
        } else {
            row.setValue(QStringLiteral("Title_Type"), m_car->Title().Title_ID());
            const bool owed =
                m_dealType == QStringLiteral("Note") || m_miscTable->cashDealPayment() != 0;
            row.setValue(QStringLiteral("Note_Status"), owed ? 1 : 5);
            if (m_dealType == QStringLiteral("Note")) {
                const qint64 coverage = acctTable().insuranceInfo().CoverageID();
                row.setValue(QStringLiteral("Insurance_Status"), coverage == -1 ? 5 : coverage);
            }
        }
    }
    row.update();
    locker.unLockCurrentRecord(row, errmsgs, true);
    return true;
}

void qevClsDeal::writeJournalLinks()
{
    Recordset row(Module1::getDatabase(),
                  QStringLiteral("SELECT * FROM tblDeal WHERE Stock_Number = ?"), {m_stocknum});
    if (row.eof())
        return;
    row.edit();
    QList<std::pair<QString, qint32>> links = closingLinks();
    links.append({QStringLiteral("cogsjeid"), cogsJE().id});
    for (const auto& [column, id] : links) {
        if (id != -1)
            row.setValue(column, id);
    }
    row.setValue(QStringLiteral("invoiceID"), invoice().id);
    if (depositJE().id != -1)
        row.setValue(QStringLiteral("depositjeid"), depositJE().id);
    row.update();
}

bool qevClsDeal::saveEdit(qevClsErrorMsgs& errmsgs, const QString& oldvin, qint32 salesPerson)
{
    TransactionScope tx;
    if (!m_car->addToDB(errmsgs, true, oldvin))
        return false;
    if (!buyer().addToDB(errmsgs))
        return false;
    if (!m_clientInfoOnly && m_dealType == QStringLiteral("Note") && !saveNote(errmsgs, true))
        return false;
    if (!writeSaleColumns(errmsgs, true, salesPerson))
        return false;
    acctTable().Status().fromStock(m_stocknum);
    tx.commit();
    return true;
}

bool qevClsDeal::addBuyerDeal(qevClsErrorMsgs& errmsgs)
{
    DbConnection& db = *TransactionScope::ambientConnection();
    qint64 existing = 0;
    try {
        existing = db.scalar(QStringLiteral("SELECT COUNT(*) FROM tblBuyerDeals WHERE "
                                            "Stock_Number = ?"),
                             {m_stocknum})
                       .toLongLong();
    } catch (const DbException&) {
        errmsgs.Add(QStringLiteral("Table tblBuyerDeals is open in design mode.  Please close it "
                                   "and try again"));
        return false;
    }
    if (existing > 0) {
        if (m_clientInfoOnly)
            return true;
        errmsgs.Add(QStringLiteral("Deal already exists! Please try again. "));
        return false;
    }
    try {
        db.execute(QStringLiteral("INSERT INTO tblBuyerDeals (Stock_Number) VALUES (?)"),
                   {m_stocknum});
    } catch (const DbException&) {
        errmsgs.Add(QStringLiteral("Bad values were encountered when adding an entry in "
                                   "tblBuyerDeals.  Pleas try again."));
        return false;
    }
    return true;
}
