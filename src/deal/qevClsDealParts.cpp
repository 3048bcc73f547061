#include "accounting/qevClsInvoice.h"
#include "accounting/qevClsJournalEntry.h"
#include "deal/QXVclsNoteDealFigures.h"
#include "deal/qevClsAccountTable.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsItemizedCharges.h"
#include "deal/qevClsMiscTable.h"
#include "deal/qevClsTradeInList.h"
#include "common/MadeOnFirstUse.h"
#include "inventory/qevClsCar.h"
#include "parties/qevClsEmployee.h"
#include "payments/qevClsClosedAmountList.h"
#include "payments/qevClsPaymentGroup.h"

// The parts a deal owns are made on first use where the record says so,
// shared with the copies a deal list makes, and replaced through their
// writers.

qevClsDeal::Parts qevClsDeal::parts() const
{
    // Every part is made here if need be, so the deal that takes them shares
    // each one with this deal from the start instead of making its own.
    buyer();
    acctTable();
    invoice();
    cogsJE();
    closedJEnote();
    closedjear();
    BlueBook();
    depositJE();
    tradeJE();
    tradeBad();
    closedAmts();
    return {m_car,      m_itemized,  m_tradeIn, m_miscTable,    m_acctTable,
            m_buyer,    m_invoice,   m_cogsJE,  m_closedJEnote, m_closedjear,
            m_blueBook, m_depositJE, m_tradeJE, m_tradeBad,     m_closedAmts};
}

void qevClsDeal::setParts(const Parts& parts)
{
    using MadeOnFirstUse::takeOver;
    takeOver(m_closedAmts, parts.closedAmts);
    takeOver(m_tradeBad, parts.tradeBad);
    takeOver(m_cogsJE, parts.cogsJE);
    takeOver(m_closedJEnote, parts.closedJEnote);
    takeOver(m_closedjear, parts.closedjear);
    takeOver(m_blueBook, parts.BlueBook);
    takeOver(m_depositJE, parts.depositJE);
    takeOver(m_tradeJE, parts.tradeJE);
    if (parts.car)
        setCar(parts.car);
    for (QObject* part :
         {static_cast<QObject*>(m_itemized.get()), static_cast<QObject*>(m_tradeIn.get()),
          static_cast<QObject*>(m_miscTable.get())})
        disconnect(part, nullptr, this, nullptr);
    takeOver(m_itemized, parts.itemized);
    takeOver(m_tradeIn, parts.TradeIn);
    takeOver(m_miscTable, parts.miscTable);
    followParts();
    takeOver(m_acctTable, parts.acctTable);
    takeOver(m_buyer, parts.buyer);
    takeOver(m_invoice, parts.invoice);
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
    qevClsPaymentGroup& payment = MadeOnFirstUse::made(m_dealPayment);
    // The payment taken at the sale is paid on this deal; the deal owns it,
    // so the group only refers to it.
    if (!payment.deal.isCreated())
        payment.deal.set(
            std::shared_ptr<qevClsDeal>(const_cast<qevClsDeal*>(this), [](qevClsDeal*) {}));
    return payment;
}

std::shared_ptr<qevClsPaymentGroup> qevClsDeal::sharedDealPayment() const
{
    dealPayment();
    return m_dealPayment;
}

void qevClsDeal::setDealPayment(std::unique_ptr<qevClsPaymentGroup> payment)
{
    if (payment)
        m_dealPayment = std::move(payment);
}

qevClsInvoice& qevClsDeal::invoice() const
{
    return MadeOnFirstUse::made(m_invoice);
}

qevClsJournalEntry& qevClsDeal::closedjear() const
{
    return MadeOnFirstUse::made(m_closedjear);
}

qevClsJournalEntry& qevClsDeal::closedJEnote() const
{
    return MadeOnFirstUse::made(m_closedJEnote);
}

qevClsJournalEntry& qevClsDeal::BlueBook() const
{
    return MadeOnFirstUse::made(m_blueBook);
}

qevClsJournalEntry& qevClsDeal::cogsJE() const
{
    return MadeOnFirstUse::made(m_cogsJE);
}

qevClsJournalEntry& qevClsDeal::depositJE() const
{
    return MadeOnFirstUse::made(m_depositJE);
}

qevClsJournalEntry& qevClsDeal::tradeJE() const
{
    return MadeOnFirstUse::made(m_tradeJE);
}

qevClsJournalEntry& qevClsDeal::tradeBad() const
{
    return MadeOnFirstUse::made(m_tradeBad);
}

qevClsClosedAmountList& qevClsDeal::closedAmts() const
{
    return MadeOnFirstUse::made(m_closedAmts);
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
    return MadeOnFirstUse::made(m_enteredBy);
}
