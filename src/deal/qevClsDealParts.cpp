#include "accounting/qevClsInvoice.h"
#include "accounting/qevClsJournalEntry.h"
#include "deal/QXVclsNoteDealFigures.h"
#include "deal/qevClsAccountTable.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsItemizedCharges.h"
#include "deal/qevClsMiscTable.h"
#include "deal/qevClsTradeInList.h"
#include "inventory/qevClsCar.h"
#include "parties/qevClsEmployee.h"
#include "payments/qevClsClosedAmountList.h"
#include "payments/qevClsPaymentGroup.h"

// The parts a deal owns: made on first use where the record says so, shared
// with the copies a deal list makes, and replaced through their writers.
namespace qevClsDealRecord {

template <typename T>
T& made(std::unique_ptr<T>& part)
{
    if (!part)
        part = std::make_unique<T>();
    return *part;
}

template <typename T>
T& made(std::shared_ptr<T>& part)
{
    if (!part)
        part = std::make_shared<T>();
    return *part;
}

template <typename T>
void shareInto(std::shared_ptr<T>& member, const std::shared_ptr<T>& given)
{
    if (given)
        member = given;
}

} // namespace qevClsDealRecord

qevClsDeal::Parts qevClsDeal::parts() const
{
    // The buyer pair and the note table are made here if need be, so a copy
    // always shares them; the journal entries, invoice and closed amounts are
    // shared once made (a deal of a long search never makes most of them).
    buyer();
    acctTable();
    return {m_car,      m_itemized,  m_tradeIn, m_miscTable,    m_acctTable,
            m_buyer,    m_invoice,   m_cogsJE,  m_closedJEnote, m_closedjear,
            m_blueBook, m_depositJE, m_tradeJE, m_tradeBad,     m_closedAmts};
}

void qevClsDeal::setParts(const Parts& parts)
{
    using qevClsDealRecord::shareInto;
    shareInto(m_closedAmts, parts.closedAmts);
    shareInto(m_tradeBad, parts.tradeBad);
    shareInto(m_cogsJE, parts.cogsJE);
    shareInto(m_closedJEnote, parts.closedJEnote);
    shareInto(m_closedjear, parts.closedjear);
    shareInto(m_blueBook, parts.BlueBook);
    shareInto(m_depositJE, parts.depositJE);
    shareInto(m_tradeJE, parts.tradeJE);
    if (parts.car)
        setCar(parts.car);
    for (QObject* part :
         {static_cast<QObject*>(m_itemized.get()), static_cast<QObject*>(m_tradeIn.get()),
          static_cast<QObject*>(m_miscTable.get())})
        disconnect(part, nullptr, this, nullptr);
    shareInto(m_itemized, parts.itemized);
    shareInto(m_tradeIn, parts.TradeIn);
    shareInto(m_miscTable, parts.miscTable);
    followParts();
    shareInto(m_acctTable, parts.acctTable);
    shareInto(m_buyer, parts.buyer);
    shareInto(m_invoice, parts.invoice);
}

void qevClsDeal::setBuyer(std::shared_ptr<qevClsBuyer> value)
{
    Parts given;
    given.buyer = std::move(value);
    setParts(given);
}

void qevClsDeal::setAcctTable(std::shared_ptr<qevClsAccountTable> value)
{
    Parts given;
    given.acctTable = std::move(value);
    setParts(given);
}

void qevClsDeal::setInvoice(std::shared_ptr<qevClsInvoice> value)
{
    Parts given;
    given.invoice = std::move(value);
    setParts(given);
}

void qevClsDeal::setClosedjear(std::shared_ptr<qevClsJournalEntry> value)
{
    Parts given;
    given.closedjear = std::move(value);
    setParts(given);
}

void qevClsDeal::setClosedJEnote(std::shared_ptr<qevClsJournalEntry> value)
{
    Parts given;
    given.closedJEnote = std::move(value);
    setParts(given);
}

void qevClsDeal::setBlueBook(std::shared_ptr<qevClsJournalEntry> value)
{
    Parts given;
    given.BlueBook = std::move(value);
    setParts(given);
}

void qevClsDeal::setCogsJE(std::shared_ptr<qevClsJournalEntry> value)
{
    Parts given;
    given.cogsJE = std::move(value);
    setParts(given);
}

void qevClsDeal::setDepositJE(std::shared_ptr<qevClsJournalEntry> value)
{
    Parts given;
    given.depositJE = std::move(value);
    setParts(given);
}

void qevClsDeal::setTradeJE(std::shared_ptr<qevClsJournalEntry> value)
{
    Parts given;
    given.tradeJE = std::move(value);
    setParts(given);
}

void qevClsDeal::setTradeBad(std::shared_ptr<qevClsJournalEntry> value)
{
    Parts given;
    given.tradeBad = std::move(value);
    setParts(given);
}

void qevClsDeal::setClosedAmts(std::shared_ptr<qevClsClosedAmountList> value)
{
    Parts given;
    given.closedAmts = std::move(value);
    setParts(given);
}

void qevClsDeal::setMiscTable(std::shared_ptr<qevClsMiscTable> value)
{
    Parts given;
    given.miscTable = std::move(value);
    setParts(given);
}

void qevClsDeal::setTradeIn(std::shared_ptr<qevClsTradeInList> value)
{
    Parts given;
    given.TradeIn = std::move(value);
    setParts(given);
}

void qevClsDeal::setItemized(std::shared_ptr<qevClsItemizedCharges> value)
{
    Parts given;
    given.itemized = std::move(value);
    setParts(given);
}

// --- parts

qevClsBuyer& qevClsDeal::buyer() const
{
    if (!m_buyer) {
        m_buyer = std::make_shared<qevClsBuyer>();
        m_buyer->setLoadBuyer(m_loadBuyer);
    }
    return *m_buyer;
}

qevClsAccountTable& qevClsDeal::acctTable() const
{
    if (!m_acctTable) {
        m_acctTable = std::make_shared<qevClsAccountTable>();
        m_acctTable->setLoadAcct(m_loadAcct);
        m_acctTable->setDealFigures(std::make_shared<QXVclsNoteDealFigures>());
    }
    return *m_acctTable;
}

qevClsPaymentGroup& qevClsDeal::dealPayment() const
{
    qevClsPaymentGroup& payment = qevClsDealRecord::made(m_dealPayment);
    // The payment taken at the sale is paid on this deal; the deal owns it,
    // so the group only refers to it.
    if (!payment.deal.isCreated())
        payment.deal.set(
            std::shared_ptr<qevClsDeal>(const_cast<qevClsDeal*>(this), [](qevClsDeal*) {}));
    return payment;
}

void qevClsDeal::setDealPayment(std::unique_ptr<qevClsPaymentGroup> payment)
{
    if (payment)
        m_dealPayment = std::move(payment);
}

qevClsInvoice& qevClsDeal::invoice() const
{
    return qevClsDealRecord::made(m_invoice);
}

qevClsJournalEntry& qevClsDeal::closedjear() const
{
    return qevClsDealRecord::made(m_closedjear);
}

qevClsJournalEntry& qevClsDeal::closedJEnote() const
{
    return qevClsDealRecord::made(m_closedJEnote);
}

qevClsJournalEntry& qevClsDeal::BlueBook() const
{
    return qevClsDealRecord::made(m_blueBook);
}

qevClsJournalEntry& qevClsDeal::cogsJE() const
{
    return qevClsDealRecord::made(m_cogsJE);
}

qevClsJournalEntry& qevClsDeal::depositJE() const
{
    return qevClsDealRecord::made(m_depositJE);
}

qevClsJournalEntry& qevClsDeal::tradeJE() const
{
    return qevClsDealRecord::made(m_tradeJE);
}

qevClsJournalEntry& qevClsDeal::tradeBad() const
{
    return qevClsDealRecord::made(m_tradeBad);
}

qevClsClosedAmountList& qevClsDeal::closedAmts() const
{
    return qevClsDealRecord::made(m_closedAmts);
}

qevClsEmployee& qevClsDeal::salespersonEmployee() const
{
    // Made when first asked for (a long list builds many deals that never
    // ask); until one is chosen it shows as "N/A".
    if (!m_salesperson) {
        m_salesperson = std::make_unique<qevClsEmployee>();
        m_salesperson->setDisplay_ID(QStringLiteral("N/A"));
    }
    return *m_salesperson;
}

qevClsEmployee& qevClsDeal::enteredByEmployee() const
{
    return qevClsDealRecord::made(m_enteredBy);
}
