#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountList.h"
#include "accounting/qevClsInvoice.h"
#include "accounting/qevClsInvoiceList.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsJournalEntryLineList.h"
#include "common/EmptyDates.h"
#include "common/fuvModMath.h"
#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "db/clsQevDBLocker.h"
#include "deal/DealPostingRoles.h"
#include "deal/NoteRows.h"
#include "deal/QXVmodReports.h"
#include "deal/qevClsAccountTable.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealList.h"
#include "deal/qevClsMiscTable.h"
#include "deal/qevClsStatus.h"
#include "deal/qevClsTradeInList.h"
#include "inventory/qevClsCar.h"
#include "parties/qevClsPerson.h"
#include "payments/qevClsClosedAmountList.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/DbValue.h"
#include "platform/Recordset.h"
#include "platform/TransactionScope.h"

#include <QDateTime>

namespace qevClsDealAccountingStatus {

constexpr qint32 repossessed = 7;
constexpr qint32 tradedIn = 9;
using namespace DealPostingRoles;

double cents(double amount)
{
    return fuvModMath::roundTo(amount, 2);
}

double sumOf(const QString& statement, const QVariantList& values)
{
    const QVariant sum = Module1::getDatabase()->scalar(statement, values);
    return sum.isValid() && !sum.isNull() ? sum.toDouble() : 0;
}

// What is billed under the stock number, by invoice and account: one read
// that the balances below share (a posting asks for several of them).
struct Billed {
    qint32 invoice = -1;
    bool hasAccount = false;
    qint32 account = -1;
    double amount = 0;
};

QList<Billed> billedLines(qint32 stocknum)
{
    QList<Billed> billed;
    for (const QVariantList& row : Module1::getDatabase()->readRows(
             QStringLiteral("SELECT l.invoiceID, l.fromAccount, SUM(l.amount) FROM "
                            "tblMiscInvoiceLines l JOIN tblMiscInvoices i ON i.id = l.invoiceID "
                            "WHERE i.stockNum = ? GROUP BY l.invoiceID, l.fromAccount"),
             {stocknum}))
        billed.append({DbValue::toInt(row.at(0)), !DbValue::isNull(row.at(1)),
                       DbValue::toInt(row.at(1)), DbValue::toDouble(row.at(2))});
    return billed;
}

// The amount billed on the role's account under the stock number.
double billedOnRole(qint32 stocknum, qint32 role)
{
    const auto account = DealPostingRoles::accountOf(role);
    if (!account)
        return 0;
    double sum = 0;
    for (const Billed& line : billedLines(stocknum))
        if (line.hasAccount && line.account == account->id)
            sum += line.amount;
    return sum;
}

// The amount billed on one invoice; read apart only when the invoice is not
// one of the stock number's.
double billedOnInvoice(qint32 stocknum, qint32 invoiceId)
{
    double sum = 0;
    bool found = false;
    for (const Billed& line : billedLines(stocknum)) {
        if (line.invoice != invoiceId)
            continue;
        found = true;
        sum += line.amount;
    }
    if (found || invoiceId == -1)
        return sum;
    return sumOf(QStringLiteral("SELECT SUM(amount) FROM tblMiscInvoiceLines WHERE invoiceID = ?"),
                 {invoiceId});
}

// Paid on invoices: payment lines whose group was not removed.
QString paidLines()
{
    return QStringLiteral("SELECT SUM(pl.amount) FROM tblPaymentLines pl JOIN tblPayment p ON "
                          "p.id = pl.paymentID JOIN tblPaymentGroup g ON g.id = p.paymentGroupID "
                          "WHERE (g.removed IS NULL OR g.removed = ?) AND ");
}

double netOnAccount(qint32 entryId, qint32 accountId)
{
    if (entryId == -1)
        return 0;
    qevClsJournalEntry entry;
    entry.fromID(entryId);
    return entry.AmountForAccount(accountId);
}

bool bookClosingEntry(qevClsJournalEntry& entry, const QDate& date, double amount,
                      const qevClsAccountList::Item& debit, const qevClsAccountList::Item& credit,
                      const std::shared_ptr<qevClsPerson>& creditCust, qevClsErrorMsgs& errmsgs)
{
    entry.list()->Clear();
    entry.tDate = date;
    entry.toClose = true;
    entry.list()->Add(-1, amount, false, debit, nullptr, nullptr, QString());
    entry.list()->Add(-1, amount, true, credit, creditCust, nullptr, QString());
    return entry.addToDB(errmsgs);
}

} // namespace qevClsDealAccountingStatus

double qevClsDeal::intBal() const
{
    namespace st = qevClsDealAccountingStatus;
    const NoteRows notes(Module1::getDatabase(), m_stocknum);
    if (notes.isEmpty())
        return 0;
    double charge = 0;
    for (const NoteRow& row : notes.rows())
        if (row.number == 0)
            charge += row.financeChargeRemaining;
    return st::cents(st::cents(charge) - st::billedOnRole(m_stocknum, st::interest));
}

double qevClsDeal::taxBal() const
{
    namespace st = qevClsDealAccountingStatus;
    return st::cents(m_salesTaxRate * (m_price - m_tradeIn->TradeInCredit()) -
                     st::billedOnRole(m_stocknum, st::carTax));
}

double qevClsDeal::invoiceBal(bool princpalOnly, bool arToo) const
{
    namespace st = qevClsDealAccountingStatus;
    const auto notes = DealPostingRoles::accountOf(st::notesRecievable);
    const qint32 notesId = notes ? notes->id : -1;
    double billed = 0;
    double paid = 0;
    double entries = 0;
    if (princpalOnly) {
        billed = st::billedOnInvoice(m_stocknum, invoice().id);
        paid =
            st::sumOf(st::paidLines() + QStringLiteral("pl.invoiceID = ?"), {false, invoice().id});
        for (const qevClsJournalEntry* entry : {&depositJE(), &tradeBad(), &tradeJE()})
            entries += st::netOnAccount(entry->id, notesId);
    } else {
        const QString invoices =
            arToo ? QStringLiteral("SELECT id FROM tblMiscInvoices WHERE stockNum = ?")
                  : QStringLiteral("SELECT id FROM tblMiscInvoices WHERE stockNum = ? AND id IN "
                                   "(SELECT invoiceID FROM tblMiscInvoiceLines WHERE toAccount = "
                                   "?)");
        const QVariantList keys =
            arToo ? QVariantList{m_stocknum} : QVariantList{m_stocknum, notesId};
        if (arToo) {
            for (const st::Billed& line : st::billedLines(m_stocknum))
                billed += line.amount;
        } else {
            billed = st::sumOf(QStringLiteral("SELECT SUM(amount) FROM tblMiscInvoiceLines WHERE "
                                              "invoiceID IN (") +
                                   invoices + QLatin1Char(')'),
                               keys);
        }
        paid = st::sumOf(st::paidLines() + QStringLiteral("pl.invoiceID IN (") + invoices +
                             QLatin1Char(')'),
                         QVariantList{false} + keys);
        const Recordset links(Module1::getDatabase(),
                              QStringLiteral("SELECT depositjeid, tradebadid, tradeinid FROM "
                                             "tblDeal WHERE Stock_Number = ?"),
                              {m_stocknum}, Recordset::Access::ReadOnly);
        if (!links.eof()) {
            for (const QString& column :
                 {QStringLiteral("depositjeid"), QStringLiteral("tradebadid"),
                  QStringLiteral("tradeinid")}) {
                const QVariant id = links.value(column);
                if (!id.isNull())
                    entries += st::netOnAccount(id.toInt(), notesId);
            }
        }
    }
    return st::cents(billed - paid + entries);
}

// --- status changes

bool qevClsDeal::ChangeAccountStatus(const StatusChange& change, qint32& newStock,
                                     qevClsErrorMsgs& errmsgs)
{
    qint32 removeStock = -1;
    return ChangeAccountStatus(change, newStock, removeStock, errmsgs);
}

bool qevClsDeal::ChangeAccountStatus(const StatusChange& change, qint32& newStock,
                                     qint32& removeStock, qevClsErrorMsgs& errmsgs)
{
    StatusChange given = change;
    return applyStatusChange(given, newStock, removeStock, errmsgs);
}

bool qevClsDeal::ChangeAccountStatus(
    qint32& newStatus, QDate& updateDate, qint32& updater, bool& restock, double& repoFee,
    QDate& newPlateExpiration, QDate& newInspectionExpiration, QString& newPlates,
    QString& newLocation, qint64& newMileage, bool& giveBackToCust, QString& StockId,
    qint32& newStock, qint32& removeStock, qevClsErrorMsgs& errmsgs, double& BlueBookVal,
    qevClsPaymentGroup& closedPaymentGroup, double& Payoff, double& extraOver, bool& useDiscount)
{
    StatusChange change;
    change.newStatus = newStatus;
    change.updateDate = updateDate;
    change.updater = updater;
    change.restock = restock;
    change.repoFee = repoFee;
    change.newPlateExpiration = newPlateExpiration;
    change.newInspectionExpiration = newInspectionExpiration;
    change.newPlates = newPlates;
    change.newLocation = newLocation;
    change.newMileage = newMileage;
    change.giveBackToCust = giveBackToCust;
    change.StockId = StockId;
    change.BlueBookVal = BlueBookVal;
    change.closedPaymentGroup = &closedPaymentGroup;
    change.Payoff = Payoff;
    change.extraOver = extraOver;
    change.useDiscount = useDiscount;
    const bool changed = applyStatusChange(change, newStock, removeStock, errmsgs);
    updater = change.updater;
    return changed;
}

bool qevClsDeal::applyStatusChange(StatusChange& change, qint32& newStock, qint32& removeStock,
                                   qevClsErrorMsgs& errmsgs)
{
    namespace st = qevClsDealAccountingStatus;
    newStock = -1;
    removeStock = -1;
    if (m_payingOffTradeIn)
        return true;
    try {
        TransactionScope tx;
        qevClsStatus target;
        target.fromID(change.newStatus);
        if (change.giveBackToCust && !becomeRepossessedDeal(errmsgs))
            return false;
        qevClsStatus current;
        current.setClientInfoOnly(m_clientInfoOnly);
        current.fromStock(m_stocknum);
        const bool reopen = current.StatusID() != 0 && !current.Active() && target.Active();
        // The accounting of the change; the payoff of a trade-in is booked
        // into the caller's group, when one is given.
        const auto bookChange = [&](double blueBookVal, bool isRepo) {
            qevClsInvoice unusedInvoice;
            return addStatusChangeAccounting(errmsgs, change.updateDate, current, target,
                                             unusedInvoice, blueBookVal, isRepo,
                                             change.newStatus == st::tradedIn,
                                             change.closedPaymentGroup, false, change.useDiscount,
                                             change.extraOver);
        };
        bool booked = true;
        if (reopen) {
            if (!reopenOldDeal(removeStock, errmsgs) ||
                !addANewStatusChange(QDateTime::currentDateTime(), change.updateDate,
                                     change.newStatus, change.updater, errmsgs))
                return false;
            booked = bookChange(0, false);
        } else if (change.restock) {
            qevClsInvoice repoInvoice;
            if (!restockCar(change.updater, change.newStatus, change.repoFee,
                            change.newPlateExpiration, change.newInspectionExpiration,
                            change.newPlates, change.newLocation, change.newMileage, newStock,
                            change.StockId, change.updateDate, errmsgs, repoInvoice))
                return false;
            m_restocked = true;
            booked = bookChange(change.BlueBookVal, true);
            Module1::getDatabase()->execute(
                QStringLiteral("UPDATE tblDeal SET restocked = ? WHERE Stock_Number = ?"),
                {true, m_stocknum});
        } else {
            // A change to the status the account already has changes nothing,
            // its closing date included.
            if (!m_clientInfoOnly && current.StatusID() == change.newStatus) {
                tx.commit();
                return true;
            }
            m_restocked = change.newStatus == st::tradedIn;
            if (m_restocked && !m_clientInfoOnly)
                Module1::getDatabase()->execute(
                    QStringLiteral("UPDATE tblDeal SET restocked = ? WHERE Stock_Number = ?"),
                    {true, m_stocknum});
            if (change.updater == -1)
                change.updater = 0;
            if (!addANewStatusChange(QDateTime::currentDateTime(), change.updateDate,
                                     change.newStatus, change.updater, errmsgs))
                return false;
            if (current.StatusID() != 0 && !m_clientInfoOnly)
                booked = bookChange(0, change.newStatus == st::repossessed);
        }
        if (!booked) {
            newStock = -1;
            removeStock = -1;
            return false;
        }
        tx.commit();
    } catch (const DbException& error) {
        errmsgs.Add(error.message());
        newStock = -1;
        removeStock = -1;
        return false;
    }
    acctTable().Status().fromStock(m_stocknum);
    return true;
}

bool qevClsDeal::becomeRepossessedDeal(qevClsErrorMsgs& errmsgs)
{
    const qint32 ownStock = m_stocknum;
    getPreviousDealOfVin();
    const qint32 earlier = m_stocknum;
    if (earlier == -1) {
        setStocknum(ownStock);
        errmsgs.Add(QStringLiteral(
            "This car was not repossessed, it cannot be given back to the customer"));
        return false;
    }
    // The whole earlier deal, not only its number and closing entries: its
    // deal type decides the closing date a reopened note gets.
    qevClsErrorMsgs loadErrors;
    fromStock(earlier, loadErrors, false);
    if (m_stocknum != earlier) {
        errmsgs.Add(QStringLiteral("Deal ") + QString::number(earlier) +
                    QStringLiteral(" does not exist"));
        return false;
    }
    return true;
}

bool qevClsDeal::reopenOldDeal(qint32& removeStock, qevClsErrorMsgs& errmsgs)
{
    const auto connection = Module1::getDatabase();
    DbConnection& db = *connection;
    const QString vin = db.scalar(QStringLiteral("SELECT Vehicle_Identification_Number FROM "
                                                 "tblDeal WHERE Stock_Number = ?"),
                                  {m_stocknum})
                            .toString();
    if (vin.isEmpty())
        return true;
    if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM tblDeal WHERE "
                                 "Vehicle_Identification_Number = ? AND Stock_Number > ? AND "
                                 "Sale_Type <> 0"),
                  {vin, m_stocknum})
            .toLongLong() > 0) {
        errmsgs.Add(QStringLiteral(
            "This car is involved in active deals, and the old deal cannot be opened"));
        return false;
    }
    // Every later in-stock record of the car goes: the car is the customer's
    // again, whichever restock put it back on the lot.
    QList<qint32> inStock;
    Recordset later(Module1::getDatabase(),
                    QStringLiteral("SELECT Stock_Number FROM tblDeal WHERE "
                                   "Vehicle_Identification_Number = ? AND Stock_Number > ? AND "
                                   "Sale_Type = 0 ORDER BY Stock_Number"),
                    {vin, m_stocknum}, Recordset::Access::ReadOnly);
    for (; !later.eof(); later.moveNext())
        inStock.append(later.toInt(QStringLiteral("Stock_Number")));
    for (const qint32 stock : inStock) {
        const Recordset row(Module1::getDatabase(),
                            QStringLiteral("SELECT Stock_Number, Locked_By FROM tblDeal WHERE "
                                           "Stock_Number = ?"),
                            {stock});
        if (clsQevDBLocker::instance().isRecordLocked(row, errmsgs))
            return false;
        qevClsDeal record;
        record.setStocknum(stock);
        qevClsDealList reopened;
        const qevClsInvoiceList noInvoices;
        if (!record.removeFromDB(reopened, noInvoices, errmsgs, false, nullptr))
            return false;
        removeStock = stock;
    }
    return true;
}

bool qevClsDeal::restockCar(qint32 updater, qint32 newStatus, double repoFee,
                            const QDate& newPlateExpiration, const QDate& newInspectionExpiration,
                            const QString& newPlates, const QString& newLocation,
                            qint64 newMileage, qint32& newStock, const QString& StockId,
                            const QDate& updateDate, qevClsErrorMsgs& errmsgs,
                            qevClsInvoice& repoInvoice)
{
    qevClsStatus target;
    target.fromID(newStatus);
    if (target.Active()) {
        errmsgs.Add(QStringLiteral("You cannot restock a car with an active status."));
        return false;
    }
    if (!addANewStatusChange(QDateTime::currentDateTime(), updateDate, newStatus, updater,
                             errmsgs))
        return false;
    const std::shared_ptr<qevClsPerson> buyer1(&buyer().Buyer1(), [](qevClsPerson*) {});
    m_car->setPlateExirationDate(newPlateExpiration);
    m_car->setLicensePlateNumber(newPlates);
    m_car->setMileage(newMileage);
    m_car->setLocation(newLocation);
    m_car->setStockId(StockId);
    m_car->setInspectionExpirationDate(newInspectionExpiration);
    const qint64 soldStock = m_car->stocknum();
    m_car->setStocknum(-1);
    m_car->setIndividualSource(buyer1);
    if (!m_car->addToDB(errmsgs, false, QString())) {
        m_car->setStocknum(soldStock);
        return false;
    }
    // The car is back on the lot: what the list held before (the window's
    // warnings, the car's notices) no longer stands in the way of the fee
    // and the closing entries.
    errmsgs.Clear();
    // A repossession without a fee (0) has nothing to charge; the ledger
    // refuses a charge of 0, which would keep the car off the lot.
    if (newStatus == qevClsDealAccountingStatus::repossessed && repoFee > 0) {
        // A fee that cannot be charged fails the restock: the dealer would
        // otherwise lose it without a word.
        const bool charged = repoInvoice.addRepoFee(repoFee, errmsgs);
        repoInvoice.dueDate = updateDate;
        repoInvoice.tDate = updateDate;
        repoInvoice.setCust(buyer1);
        if (!charged || !m_miscTable->postChargeToMisc(repoInvoice, errmsgs)) {
            m_car->setStocknum(soldStock);
            return false;
        }
    }
    newStock = qint32(m_car->stocknum());
    return true;
}

bool qevClsDeal::addStatusChangeAccounting(
    qevClsErrorMsgs& errmsgs, const QDate& refDate, const qevClsStatus& oldStatus,
    const qevClsStatus& newStatus, qevClsInvoice& /*repoInvoice*/, double blueBookVal,
    bool isRepo, bool isTrade, qevClsPaymentGroup* closedPayGroup, bool /*dataConversion*/,
    bool useDiscount, double /*extraOver*/)
{
    namespace st = qevClsDealAccountingStatus;
    const bool known = oldStatus.StatusID() != 0;
    if (known && !oldStatus.Active() && newStatus.Active())
        return reopenAccounting();
    if (!known || !oldStatus.Active() || newStatus.Active())
        return true;
    // What is still open: the sale invoice's principal and the misc charges;
    // the deal keeps it even when a missing role refuses the closing.
    m_closedAmts = getclosedAmts(0, refDate, false);
    const auto badDebt =
        DealPostingRoles::accountOf(useDiscount ? st::noteDiscount : st::badDebtClosed);
    const auto receivables = DealPostingRoles::accountOf(st::accountsRecievable);
    const auto inventoryAccount = DealPostingRoles::accountOf(st::inventory);
    const auto notes = DealPostingRoles::accountOf(st::notesRecievable);
    if (!badDebt)
        errmsgs.Add(QStringLiteral("Bad Debt account has not been setup."));
    if (!receivables)
        errmsgs.Add(QStringLiteral("Accounts Recivable account has not been setup."));
    if (!inventoryAccount)
        errmsgs.Add(QStringLiteral("Inventory Asset account has not been setup."));
    if (!notes)
        errmsgs.Add(QStringLiteral("Notes Recievable account has not been setup."));
    if (errmsgs.Count() > 0)
        return false;

    const double onNote = m_closedAmts->totalAR(*notes);
    const double onReceivables = m_closedAmts->totalAR(*receivables);
    double open = m_closedAmts->total();
    // A trade-in pays off the tax and the interest owed as well, the tax
    // still to come in a deferred down payment included. On a note deal it
    // pays no less than the deal's payoff at the date, what closes the note
    // (the deferred payment is in its misc balance with its tax): the books'
    // parts each in cents can fall a cent short of it.
    if (isTrade) {
        open += QXVmodReports::getTaxOwed(m_stocknum) + QXVmodReports::getTaxDDPOwed(m_stocknum) +
                QXVmodReports::getInterestOwed(m_stocknum, refDate);
        if (isNoteDeal()) {
            QDate day = refDate;
            open = fuvModMath::maxOf(st::cents(open), st::cents(calculatePayoff(day, false, false)));
        }
    }
    open = st::cents(open);
    if (open == 0)
        return true;
    if (isTrade) {
        // Paid off, not written off: no closing entries.
        if (!payOffTradeIn(open, refDate, inventoryAccount, closedPayGroup, errmsgs))
            return false;
    } else {
        const std::shared_ptr<qevClsPerson> buyer1(&buyer().Buyer1(), [](qevClsPerson*) {});
        const auto& debit = isRepo ? inventoryAccount : badDebt;
        if (onNote >= 0.01 && !st::bookClosingEntry(closedJEnote(), refDate, st::cents(onNote),
                                                    debit, notes, buyer1, errmsgs))
            return false;
        if (onReceivables >= 0.01 &&
            !st::bookClosingEntry(closedjear(), refDate, st::cents(onReceivables), debit,
                                  receivables, buyer1, errmsgs))
            return false;
        if (m_restocked && blueBookVal < open &&
            !st::bookClosingEntry(BlueBook(), refDate, st::cents(open - blueBookVal), badDebt,
                                  inventoryAccount, nullptr, errmsgs))
            return false;
    }
    updateClosedJEID();
    if (m_restocked)
        Module1::getDatabase()->execute(
            QStringLiteral("UPDATE tblDeal SET restocked = ? WHERE Stock_Number = ?"),
            {true, m_stocknum});
    return true;
}

std::shared_ptr<qevClsClosedAmountList>
qevClsDeal::getclosedAmts(double interestAmt, const QDate& tDate, bool dataConversion) const
{
    Q_UNUSED(interestAmt);
    Q_UNUSED(tDate);
    Q_UNUSED(dataConversion);
    auto list = std::make_shared<qevClsClosedAmountList>();
    // The deal's own sale invoice, reloaded by its id, is the one owed on.
    invoice().fromID();
    const double principal = invoiceBal(true, false);
    if (principal > 0)
        list->Add(principal, m_invoice);
    m_miscTable->addclosedAmts(*list);
    return list;
}

bool qevClsDeal::reopenAccounting()
{
    const auto connection = Module1::getDatabase();
    DbConnection& db = *connection;
    db.execute(QStringLiteral("UPDATE tblDeal SET restocked = ? WHERE Stock_Number = ?"),
               {false, m_stocknum});
    closedJEnote().reOpen = true;
    for (qevClsJournalEntry* entry : {&closedJEnote(), &closedjear(), &BlueBook()}) {
        if (entry->id != -1) {
            entry->fromID(-1);
            if (!entry->removeFromDB(-1))
                return false;
        }
        entry->id = -1;
    }
    updateClosedJEID();
    // The receivable invoices the status changes of this stock number added.
    qevClsInvoiceList added;
    added.stocknum = m_stocknum;
    added.added = true;
    bool allOfTheDeal = false;
    added.fillList(allOfTheDeal, false);
    for (const auto& invoice : added.NewEnum()) {
        if (!invoice->removeFromDB(-1))
            return false;
    }
    return true;
}

QList<std::pair<QString, qint32>> qevClsDeal::closingLinks() const
{
    return {
        {QStringLiteral("closedjenoteid"), closedJEnote().id},
        {QStringLiteral("closedjearid"), closedjear().id},
        {QStringLiteral("bluebookid"), BlueBook().id},
        {QStringLiteral("tradeinid"), tradeJE().id},
        {QStringLiteral("tradebadid"), tradeBad().id},
    };
}

void qevClsDeal::updateClosedJEID()
{
    const QList<std::pair<QString, qint32>> links = closingLinks();
    const auto connection = Module1::getDatabase();
    DbConnection& db = *connection;
    for (const auto& [column, id] : links)
        db.execute(QStringLiteral("UPDATE tblDeal SET ") + column +
                       QStringLiteral(" = ? WHERE Stock_Number = ?"),
                   {id == -1 ? QVariant(QMetaType(QMetaType::Int)) : QVariant(id), m_stocknum});
}
