#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountList.h"
#include "accounting/qevClsBucket.h"
#include "accounting/qevClsInvoice.h"
#include "accounting/qevClsInvoiceLine.h"
#include "accounting/qevClsInvoiceLineList.h"
#include "accounting/qevClsInvoiceList.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsJournalEntryLine.h"
#include "accounting/qevClsJournalEntryLineList.h"
#include "accounting/qevClsTransactionList.h"
#include "common/fuvModMath.h"
#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "deal/DealPostingRoles.h"
#include "deal/QXVmodReports.h"
#include "deal/qevClsAccountTable.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsItemizedCharges.h"
#include "deal/qevClsTradeInList.h"
#include "inventory/qevClsCar.h"
#include "parties/qevClsPerson.h"
#include "payments/qevClsPaymentGroup.h"
#include "platform/DbConnection.h"

#include <QMap>
#include <cmath>

namespace qevClsDealAccountingRoles {

using namespace DealPostingRoles;

// The date that takes every sale and payment date of the figure queries.
QDate wholeHistory()
{
    return QDate(1900, 1, 1);
}

double cents(double amount)
{
    return fuvModMath::roundTo(amount, 2);
}

// The accounts of the roles a sale posts to, looked up once.
class SaleRoles {
public:
    SaleRoles()
    {
        for (const qint32 role :
             {itemPrincipal, carPrincipal, inventory, costOfGoods, notesRecievable, deposit, carTax,
              invTax, miscCharge, tradeInOver, badDebtTradeIn})
            m_accounts.insert(role, DealPostingRoles::accountOf(role));
    }
    qevClsAccountList::Item of(qint32 role) const { return m_accounts.value(role); }
    // One message per unbound role, in the order the dealer reads them.
    void check(qevClsErrorMsgs& errmsgs) const
    {
        const QList<std::pair<qint32, QString>> checks{
            {itemPrincipal, QStringLiteral("Itemized account has not been setup.")},
            {carTax, QStringLiteral("Car Tax account has not been setup.")},
            {invTax, QStringLiteral("Inventory Tax account has not been setup.")},
            {notesRecievable, QStringLiteral("Notes recievable has not been setup.")},
            {costOfGoods, QStringLiteral("Cost of Goods has not been set up")},
            {inventory, QStringLiteral("Inventory Asset has not been set up.")},
            {miscCharge, QStringLiteral("Misc charges has not been set up.")},
            {carPrincipal, QStringLiteral("Principal account has not been setup.")},
            {deposit, QStringLiteral("Unapplied deposits account has not yet been set up.")},
            {tradeInOver, QStringLiteral("Trade Over account has not yet been setup.")},
        };
        for (const auto& [role, message] : checks) {
            if (!of(role))
                errmsgs.Add(message);
        }
    }

private:
    QMap<qint32, qevClsAccountList::Item> m_accounts;
};

void addInvoiceLine(qevClsInvoice& invoice, const SaleRoles& roles, qint32 role, double amount)
{
    auto bucket = std::make_shared<qevClsBucket>();
    bucket->bucket = role;
    // A new line: its amount, account and role; no misc-charge code or text.
    invoice.invoiceLineList()->Add(amount, roles.of(role), bucket, 0, 0, QString());
}

// A two-line entry of the sale: line 1 on the first account, line 2 on the
// second, the same amount on both sides.
struct EntrySide {
    qevClsAccountList::Item account;
    bool subtracted = false;
    std::shared_ptr<qevClsPerson> cust;
};

bool bookEntry(qevClsJournalEntry& entry, const QDate& date, double amount, const EntrySide& first,
               const EntrySide& second, const QString& memo, qevClsErrorMsgs& errmsgs)
{
    entry.list()->Clear();
    entry.tDate = date;
    for (const EntrySide* side : {&first, &second})
        entry.list()->Add(-1, amount, side->subtracted, side->account, side->cust, nullptr, memo);
    return entry.addToDB(errmsgs);
}

// The inventory amount of a stored entry: of its first two lines, the first
// on the inventory account, positive for a debit.
double inventoryAmountOf(qint32 entryId, qint32 inventoryAccountId)
{
    if (entryId == -1)
        return 0;
    qevClsJournalEntry entry;
    entry.fromID(entryId);
    for (qint32 position = 1; position <= 2; ++position) {
        const auto line = entry.list()->item(position);
        if (line && line->account() && line->account()->id == inventoryAccountId)
            return line->subtracted ? -line->amount : line->amount;
    }
    return 0;
}

// The register cost of the vehicle: the register transactions listed by
// their split lines of the stock number on the inventory account. The list
// holds only those lines, so a check that also pays other costs of the car
// counts only what went into inventory.
double registerCost(qint32 stocknum, qint32 inventoryAccountId)
{
    qevClsTransactionList register_;
    register_.stockLine = stocknum;
    register_.lineAcct = inventoryAccountId;
    register_.fillList();
    return register_.total();
}


// The register cost as the cost check counts it: the whole register
// transactions of the car that have a split line on the inventory account.
// Where they differ from the split lines the sale booked, the check reports
// the difference.
double registerChecksCost(qint32 stocknum, qint32 inventoryAccountId)
{
    qevClsTransactionList register_;
    register_.stocknum = stocknum;
    register_.accountingId = inventoryAccountId;
    register_.fillList();
    return register_.total();
}

// What the car's earlier stays carried into inventory: the trade-in payoff
// and the closing entries of the deal it was restocked from, the trade-in
// entries of the deal that took it in trade, less that deal's sale-invoice
// lines on the inventory account.
double carriedCost(qint32 stocknum, qint32 inv)
{
    qevClsDeal previous;
    previous.loadPrevDeal(stocknum);
    qevClsDeal tradedIn;
    tradedIn.getTradeInDeal(stocknum);
    double carried = 0;
    if (previous.stocknum() != -1 && previous.closedPaymentID() != -1) {
        qevClsPaymentGroup payoff;
        payoff.id = previous.closedPaymentID();
        payoff.fromID();
        if (payoff.total() > 0)
            carried += payoff.total();
    }
    if (tradedIn.stocknum() != -1) {
        carried += inventoryAmountOf(tradedIn.tradeBad().id, inv);
        carried += inventoryAmountOf(tradedIn.tradeJE().id, inv);
    }
    if (previous.stocknum() != -1) {
        carried += inventoryAmountOf(previous.closedjear().id, inv);
        carried += inventoryAmountOf(previous.closedJEnote().id, inv);
        carried += inventoryAmountOf(previous.BlueBook().id, inv);
    }
    if (tradedIn.stocknum() != -1) {
        qevClsInvoiceList sale;
        sale.stocknum = tradedIn.stocknum();
        bool allOfTheStock = false;
        sale.fillList(allOfTheStock, false);
        if (sale.Count() > 0) {
            for (const auto& line : sale.item(1)->invoiceLineList()->NewEnum()) {
                if (line->account() && line->account()->id == inv)
                    carried -= line->amount;
            }
        }
    }
    return carried;
}

// The cost the sale books: the split lines of the car on the inventory
// account, with what its earlier stays carried.
double openingCost(qint32 stocknum)
{
    const auto inventoryAccount = DealPostingRoles::accountOf(inventory);
    if (!inventoryAccount)
        return 0;
    return registerCost(stocknum, inventoryAccount->id) + carriedCost(stocknum, inventoryAccount->id);
}

} // namespace qevClsDealAccountingRoles

double qevClsDeal::openingTaxShare(double downTax, double deferredTax)
{
    using qevClsDealAccountingRoles::cents;
    const double down = cents(downTax);
    const double deferred = cents(deferredTax);
    if (cents(deferred + down - cents(deferredTax + downTax)) > 0)
        return cents(down - 0.01);
    if (cents(downTax + deferredTax) - cents(deferred + down) > 0)
        return cents(down + 0.01);
    return down;
}

double qevClsDeal::openingTax() const
{
    // An advanced tax is billed whole: before the sale invoice is stored
    // nothing of it has been billed yet.
    if (m_taxAdvanced)
        return qevClsDealAccountingRoles::cents(taxBal());
    const auto db = Module1::getDatabase();
    const QDate all = qevClsDealAccountingRoles::wholeHistory();
    return openingTaxShare(QXVmodReports::getTaxDown(m_stocknum, db, all),
                           QXVmodReports::getTaxDDP(m_stocknum, db, all));
}

double qevClsDeal::openingInv() const
{
    const auto db = Module1::getDatabase();
    const QDate all = qevClsDealAccountingRoles::wholeHistory();
    return qevClsDealAccountingRoles::cents(QXVmodReports::getInvTaxDown(m_stocknum, db, all) +
                                            acctTable().GetInvTaxBalStart() +
                                            QXVmodReports::getInvTaxDDP(m_stocknum, db, all));
}

double qevClsDeal::openingCarPrinc() const
{
    const auto db = Module1::getDatabase();
    const QDate all = qevClsDealAccountingRoles::wholeHistory();
    return qevClsDealAccountingRoles::cents(QXVmodReports::getCarPrincDown(m_stocknum, db, all) +
                                            acctTable().GetCarPrincBalStart() +
                                            QXVmodReports::getCarPrincDDP(m_stocknum, db, all));
}

double qevClsDeal::openingInterest() const
{
    return qevClsDealAccountingRoles::cents(acctTable().GetIntBalStart());
}

double qevClsDeal::openingItemized() const
{
    const auto db = Module1::getDatabase();
    const QDate all = qevClsDealAccountingRoles::wholeHistory();
    const double down = QXVmodReports::getItemPrincDown(m_stocknum, db, all) -
                        QXVmodReports::getInvTaxDown(m_stocknum, db, all);
    const double start = acctTable().GetItemPrincBalStart() - acctTable().GetInvTaxBalStart();
    const double deferred = QXVmodReports::getItemPrincDDP(m_stocknum, db, all) -
                            QXVmodReports::getInvTaxDDP(m_stocknum, db, all);
    return qevClsDealAccountingRoles::cents(down + start + deferred);
}

bool qevClsDeal::addOpeningAccountingInfo(qevClsErrorMsgs& errmsgs)
{
    namespace roles = qevClsDealAccountingRoles;
    using roles::cents;
    if (m_clientInfoOnly)
        return true;
    const bool note = isNoteDeal();
    if (!note && !(calcActualBOSTotal() > 0))
        return true;
    // Only the roles this step finds unbound refuse it: the list may already
    // hold what an earlier step of the sale told (a payoff check of a
    // trade-in that could not be queued).
    const qint32 toldBefore = errmsgs.Count();
    if (note && !DealPostingRoles::accountOf(roles::interest))
        errmsgs.Add(QStringLiteral("Interest account has not been setup."));
    const roles::SaleRoles accounts;
    accounts.check(errmsgs);
    const double credit = cents(m_tradeIn->TradeInCredit());
    const double blueBook = cents(m_tradeIn->BlueBookVal());
    // A write-down needs the bad-debt role; without it the entry would have
    // no account to debit.
    if (credit > blueBook && !accounts.of(roles::badDebtTradeIn))
        errmsgs.Add(QStringLiteral("Bad Debt Trade In account has not been setup."));
    if (errmsgs.Count() > toldBefore)
        return false;

    // The sale is booked afresh: after a save that was rolled back the deal
    // still holds the ids of rows that are gone, and another workstation may
    // have taken those ids since.
    for (qevClsJournalEntry* entry : {&tradeJE(), &tradeBad(), &cogsJE(), &depositJE()})
        entry->copy(qevClsJournalEntry());
    const std::shared_ptr<qevClsPerson> buyer1(&buyer().Buyer1(), [](qevClsPerson*) {});
    qevClsInvoice& sale = invoice();
    sale.id = -1;
    sale.invoiceLineList()->Clear();
    sale.tDate = m_sellDate;
    sale.dueDate = m_sellDate;
    sale.setCust(buyer1);
    if (note) {
        const double inv = openingInv();
        if (inv > 0)
            roles::addInvoiceLine(sale, accounts, roles::invTax, inv);
        roles::addInvoiceLine(sale, accounts, roles::carPrincipal, cents(m_price - credit));
        const double tax = openingTax();
        if (tax > 0)
            roles::addInvoiceLine(sale, accounts, roles::carTax, tax);
        const double items = cents(openingItemized());
        if (items > 0)
            roles::addInvoiceLine(sale, accounts, roles::itemPrincipal, items);
    } else {
        const QList<std::pair<qint32, double>> lines{
            {roles::carPrincipal, m_price},
            {roles::itemPrincipal, m_itemized->TotalContractCharges()},
            {roles::invTax, cents(calcInvTax())},
            {roles::carTax, cents(calcSalesTax())},
            {roles::miscCharge, cents(m_itemized->OptionalEquipmentAndAccessories())},
        };
        for (const auto& [role, amount] : lines) {
            if (amount > 0)
                roles::addInvoiceLine(sale, accounts, role, amount);
        }
    }

    const double payoff = cents(m_tradeIn->TradeInPayoff().value_or(0));
    const roles::EntrySide inventoryDebit{accounts.of(roles::inventory), false, nullptr};
    const roles::EntrySide inventoryCredit{accounts.of(roles::inventory), true, nullptr};
    if (credit > payoff) {
        const double over = cents(credit - payoff);
        if (note)
            roles::addInvoiceLine(sale, accounts, roles::tradeInOver, over);
        if (!roles::bookEntry(tradeJE(), m_sellDate, over, inventoryDebit,
                              {accounts.of(roles::notesRecievable), true, buyer1}, QString(),
                              errmsgs))
            return false;
    } else if (credit < payoff) {
        const double negativeEquity = cents(payoff - credit);
        roles::addInvoiceLine(sale, accounts, roles::inventory, negativeEquity);
        if (note && !roles::bookEntry(tradeJE(), m_sellDate, negativeEquity,
                                      {accounts.of(roles::notesRecievable), true, buyer1},
                                      {accounts.of(roles::tradeInOver), false, nullptr}, QString(),
                                      errmsgs))
            return false;
    }
    if (credit > blueBook &&
        !roles::bookEntry(tradeBad(), m_sellDate, cents(credit - blueBook), inventoryCredit,
                          {accounts.of(roles::badDebtTradeIn), false, nullptr}, QString(), errmsgs))
        return false;

    sale.setAccountTo(accounts.of(roles::notesRecievable));
    if ((m_dealTypeId == 3 || sale.invoiceLineList()->Count() > 0) &&
        !sale.addToDB(m_stocknum, errmsgs))
        return false;

    const double cost = roles::openingCost(m_stocknum);
    if (cost > 0 && !roles::bookEntry(cogsJE(), m_sellDate, cost,
                                      {accounts.of(roles::costOfGoods), false, nullptr},
                                      inventoryCredit, m_car->carInfo(), errmsgs))
        return false;
    if (m_totalDeposits > 0 &&
        !roles::bookEntry(depositJE(), m_sellDate, m_totalDeposits,
                          {accounts.of(roles::deposit), false, nullptr},
                          {accounts.of(roles::notesRecievable), true, buyer1}, QString(), errmsgs))
        return false;
    return true;
}

// --- the cost-of-goods check

bool qevClsDeal::cogsAgree(double booked, double computed)
{
    return std::fabs(computed - booked) <= 0.01;
}

bool qevClsDeal::cogsVerified(double& cogs) const
{
    if (m_dealTypeId == 0)
        return true;
    double booked = 0;
    getCogsBooked(booked);
    cogs = computeCogs();
    return cogsAgree(booked, cogs);
}

void qevClsDeal::getCogsBooked(double& amount) const
{
    amount = 0;
    const auto account = DealPostingRoles::accountOf(qevClsDealAccountingRoles::costOfGoods);
    if (cogsJE().id == -1 || !account)
        return;
    // The deal's own entry, reloaded by its id, so it holds what is booked.
    cogsJE().fromID(-1);
    amount = cogsJE().AmountForAccount(account->id);
}

double qevClsDeal::computeCogs() const
{
    namespace roles = qevClsDealAccountingRoles;
    const auto inventoryAccount = DealPostingRoles::accountOf(roles::inventory);
    if (!inventoryAccount)
        return 0;
    return roles::cents(roles::registerChecksCost(m_stocknum, inventoryAccount->id) +
                        roles::carriedCost(m_stocknum, inventoryAccount->id));
}
