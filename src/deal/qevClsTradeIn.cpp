#include "deal/qevClsTradeIn.h"

#include "accounting/RegisterLineDeal.h"
#include "accounting/qevClsPendingCheck.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionLineList.h"
#include "common/ValueText.h"
#include "common/fuvModMath.h"
#include "common/fuvModXml.h"
#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "db/NextId.h"
#include "db/clsQevDBLocker.h"
#include "deal/DealPostingRoles.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealList.h"
#include "inventory/qevClsCar.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/DbSavepoint.h"
#include "platform/DbValue.h"
#include "platform/MessageBox.h"
#include "platform/Recordset.h"
#include "platform/TransactionScope.h"

#include <QDomElement>

namespace qevClsTradeInText {

// The description of account status 9, with which a trade closes the
// traded vehicle's earlier deal.
QString tradeInStatus()
{
    return QStringLiteral("Trade In");
}

// Account status 9, "Trade In".
constexpr qint32 tradeInStatusId = 9;

} // namespace qevClsTradeInText

qevClsTradeIn::qevClsTradeIn() = default;
qevClsTradeIn::~qevClsTradeIn() = default;

qevClsCar& qevClsTradeIn::theTradeIn() const
{
    return *vehicle();
}

const std::shared_ptr<qevClsCar>& qevClsTradeIn::vehicle() const
{
    if (!m_theTradeIn)
        m_theTradeIn = std::make_shared<qevClsCar>();
    return m_theTradeIn;
}

void qevClsTradeIn::setTheTradeIn(std::shared_ptr<qevClsCar> car)
{
    if (car)
        m_theTradeIn = std::move(car);
}

void qevClsTradeIn::setClientInfoOnly(bool value)
{
    m_clientInfoOnly = value;
    theTradeIn().setClientInfoOnly(value);
}

QDomElement qevClsTradeIn::ExportElement(const QString& elementName) const
{
    using fuvModXml::newTextElement;
    QDomElement element = newTextElement(elementName, QString());
    element.appendChild(theTradeIn().ExportElement(QStringLiteral("qevClsCar")));
    element.appendChild(
        newTextElement(QStringLiteral("tradeincredit"), ValueText::fromDouble(m_tradeInCredit)));
    element.appendChild(
        newTextElement(QStringLiteral("removeCode"), ValueText::fromLong(m_removeCode)));
    element.appendChild(
        newTextElement(QStringLiteral("tradeInPayoff"), ValueText::fromDouble(m_tradeInPayoff)));
    element.appendChild(
        newTextElement(QStringLiteral("oldstatusid"), ValueText::fromLong(m_oldStatusId)));
    element.appendChild(
        newTextElement(QStringLiteral("blueBookVal"), ValueText::fromDouble(m_blueBookVal)));
    element.appendChild(
        newTextElement(QStringLiteral("paymentid"), ValueText::fromLong(m_paymentId)));
    return element;
}

void qevClsTradeIn::ImportElement(const QDomElement& element)
{
    using fuvModXml::nodeText;
    theTradeIn().ImportElement(
        fuvModXml::childNode(element, QStringLiteral("qevClsCar")).toElement());
    m_tradeInCredit = ValueText::toDouble(nodeText(element, QStringLiteral("tradeincredit")));
    m_removeCode = ValueText::toInteger(nodeText(element, QStringLiteral("removeCode")));
    m_tradeInPayoff = ValueText::toDouble(nodeText(element, QStringLiteral("tradeInPayoff")));
    m_oldStatusId = ValueText::toLong(nodeText(element, QStringLiteral("oldstatusid")));
    m_blueBookVal = ValueText::toDouble(nodeText(element, QStringLiteral("blueBookVal")));
    m_paymentId = ValueText::toLong(nodeText(element, QStringLiteral("paymentid")));
}

QString qevClsTradeIn::ToString() const
{
    return fuvModXml::nodeToXml(ExportElement(QStringLiteral("qevClsTradeIn")));
}

void qevClsTradeIn::FromString(const QString& tStr)
{
    ImportElement(fuvModXml::requiredElementFromString(tStr));
}

qint16 qevClsTradeIn::getTradeInCode() const
{
    const QVariant count = Module1::getDatabase()->scalar(
        QStringLiteral("SELECT COUNT(*) FROM tblDeal d JOIN currentStatus2 s"
                       " ON s.Stock_Number = d.Stock_Number"
                       " WHERE d.Stock_Number < ? AND d.Vehicle_Identification_Number = ?"
                       " AND s.Note_Status = ?"),
        {theTradeIn().stocknum(), theTradeIn().Vin(), qevClsTradeInText::tradeInStatus()});
    return !DbValue::isNull(count) && DbValue::toLong(count) > 0 ? 2 : 0;
}

double qevClsTradeIn::getTradeInCredit(qint32 stocknum)
{
    const QVariant sum = Module1::getDatabase()->scalar(
        QStringLiteral("SELECT SUM(Trade_In_Credit) FROM tblTradeIns WHERE Stock_Number = ?"),
        {stocknum});
    return DbValue::isNull(sum) ? 0 : sum.toDouble();
}

double qevClsTradeIn::getoldStatus() const
{
    const qint64 earlier = theTradeIn().prevStock();
    if (earlier == -1)
        return 0;
    Recordset row(
        Module1::getDatabase(),
        QStringLiteral("SELECT New_status_Type FROM nextTolaststatus WHERE stock_number = ?"),
        {earlier}, Recordset::Access::ReadOnly);
    return row.eof() ? 1 : row.toDouble(QStringLiteral("New_status_Type"));
}

qint32 qevClsTradeIn::getPrevStock() const
{
    return qint32(theTradeIn().prevStock());
}

double qevClsTradeIn::NetCredit() const
{
    return fuvModMath::roundTo(m_tradeInCredit - m_tradeInPayoff, 2);
}

qint64 qevClsTradeIn::openDealStock() const
{
    const QString statement =
        m_clientInfoOnly
            ? QStringLiteral("SELECT d.Stock_Number FROM tblDeal d JOIN tblCodes c"
                             " ON c.ID = d.Note_Status"
                             " WHERE d.Vehicle_Identification_Number = ? AND c.isClosed = FALSE"
                             " ORDER BY d.Stock_Number")
            : QStringLiteral("SELECT d.Stock_Number FROM tblDeal d JOIN currentStatus2 s"
                             " ON s.Stock_Number = d.Stock_Number JOIN tblCodes c"
                             " ON c.Description = s.Note_Status"
                             " WHERE d.Vehicle_Identification_Number = ? AND c.isClosed = FALSE"
                             " ORDER BY d.Stock_Number");
    Recordset rows(Module1::getDatabase(), statement, {theTradeIn().Vin()},
                   Recordset::Access::ReadOnly);
    return rows.eof() ? -1 : rows.toLong(QStringLiteral("Stock_Number"));
}

void qevClsTradeIn::writeTradeRow(qint32 stocknum, qevClsErrorMsgs& errmsgs, bool& locked)
{
    const auto db = Module1::getDatabase();
    const qint64 id = NextId::of(*db, QStringLiteral("tblTradeIns"), QStringLiteral("ID"));
    db->execute(QStringLiteral("INSERT INTO tblTradeIns (ID) VALUES (?)"), {id});
    Recordset row(db, QStringLiteral("SELECT * FROM tblTradeIns WHERE ID = ?"), {id});
    clsQevDBLocker& locker = clsQevDBLocker::instance();
    locked = locker.lockCurrentRecord(row, errmsgs);
    if (!locked)
        return;
    row.edit();
    row.setValue(QStringLiteral("Stock_Number"), stocknum);
    row.setValue(QStringLiteral("Trade_Stock_Number"), theTradeIn().stocknum());
    row.setValue(QStringLiteral("Trade_In_Credit"), m_tradeInCredit);
    row.setValue(QStringLiteral("Trade_In_Payoff"), m_tradeInPayoff);
    row.setValue(QStringLiteral("blueBook"), m_blueBookVal);
    row.update();
    locker.unLockCurrentRecord(row, errmsgs, true);
}

bool qevClsTradeIn::closeOpenDeal(qint32 openStock, qevClsDealList& deallist,
                                  qevClsPaymentGroup& closedPayment, qevClsErrorMsgs& errmsgs) const
{
    // Every closed deal has an entry of its own in the sale's list. It is
    // loaded whole: its open misc charges are part of what the closing pays
    // off, and the tax it still owes is the tax on its price less its own
    // trade-in credit.
    deallist.addDeal(qevClsDeal(), QString());
    qevClsDeal& open = deallist.item(deallist.Count());
    if (m_clientInfoOnly)
        open.setClientInfoOnly(true);
    qevClsErrorMsgs loadErrors;
    open.fromStock(openStock, loadErrors, false);
    if (open.stocknum() != openStock) {
        errmsgs.Add(QStringLiteral("Deal ") + ValueText::fromLong(openStock) +
                    QStringLiteral(" does not exist"));
        return false;
    }
    // Closed as any status change to the trade-in status is: what is still
    // owed on the earlier account is paid off with the trade, into the
    // caller's group, so no balance stays behind on a closed account. The
    // closing judges only its own messages.
    qevClsDeal::StatusChange change;
    change.newStatus = qevClsTradeInText::tradeInStatusId;
    change.updateDate = theTradeIn().buyDate();
    change.updater = 0;
    change.BlueBookVal = m_blueBookVal;
    change.closedPaymentGroup = &closedPayment;
    change.Payoff = -1;
    qevClsErrorMsgs closing;
    qint32 noNewStock = -1;
    const bool closed = open.ChangeAccountStatus(change, noNewStock, closing);
    for (const qevClsErrorMsgs::Item& message : closing.NewEnum())
        errmsgs.Add(message->ErrorMsg());
    return closed;
}

bool qevClsTradeIn::queuePayoffCheck(qevClsErrorMsgs& errmsgs) const
{
    // The lien is paid through the Inventory Asset account of the traded
    // car, dated the day it came in; payee and paying account are chosen
    // when the check is written.
    const qevClsCar& car = theTradeIn();
    qevClsPendingCheck pending;
    qevClsTransaction& check = pending.check();
    check.toPrint = true;
    check.transactiondate = car.buyDate().startOfDay();
    check.memo = QStringLiteral("Payoff for tradein:") + car.carInfo();
    // The line is on the vehicle's in-stock deal, described as that deal's
    // car is.
    qevClsDeal inStock;
    qevClsErrorMsgs loadErrors;
    inStock.fromStock(qint32(car.stocknum()), loadErrors, false);
    auto vehicle = RegisterLineDeal::ofCar(inStock.car());
    vehicle->setStocknum(qint32(car.stocknum()));
    vehicle->setDealType(inStock.DealType());
    check.list().Add(m_tradeInPayoff, inStock.car().carInfo(),
                     DealPostingRoles::accountOf(DealPostingRoles::inventory), vehicle);
    // The check is stored inside the sale's unit of work; a check that
    // cannot be stored is taken back alone, so the sale and its trade-in go
    // on (a server would otherwise give the whole sale up).
    DbSavepoint mark(Module1::getDatabase());
    if (!pending.addToDB(errmsgs))
        return false; // the mark takes the failed insert back
    mark.keep();
    return true;
}

bool qevClsTradeIn::addToDB(qint32 stocknum, qevClsErrorMsgs& errmsgs, qevClsDealList& deallist,
                            qevClsPaymentGroup& closedPayment)
{
    m_removeCode = 0;
    qevClsCar& car = theTradeIn();
    car.setBuyAmount(m_tradeInCredit);
    // A vehicle held at another location is not this workstation's to take
    // in when only client information is kept.
    const QString currentLocation = Module1::getCurrentLocationId();
    if (m_clientInfoOnly && car.location() != currentLocation)
        return true;
    // A trade-in without a VIN names no vehicle to take into stock; the sale
    // goes on with its credit and nothing is stored for it.
    if (car.Vin().isEmpty())
        return true;
    const qint64 stockBefore = car.stocknum();
    bool payoffDue = false;
    try {
        TransactionScope tx;
        const qint64 openStock = openDealStock();
        if (openStock != -1) {
            m_removeCode = 1;
            if (!closeOpenDeal(qint32(openStock), deallist, closedPayment, errmsgs))
                return false;
            m_removeCode = 2;
        }
        if (!car.addToDB(errmsgs, false, QString())) {
            if (m_removeCode == 0)
                m_removeCode = 2;
            return false;
        }
        if (!m_clientInfoOnly) {
            bool locked = false;
            writeTradeRow(stocknum, errmsgs, locked);
            if (!locked) {
                car.setStocknum(stockBefore); // the scope takes the stock record back
                return false;
            }
            // Only a lien nobody here pays off through a closed deal needs a check.
            payoffDue = openStock == -1 && m_tradeInPayoff > 0;
        }
        tx.commit();
    } catch (const DbException&) {
        // The trade-in adds no message of its own: the error reaches the
        // sale's own handling, the vehicle without the stock number the
        // rolled-back save gave it.
        car.setStocknum(stockBefore);
        throw;
    }
    // The trade stands whatever becomes of its check, so the check is queued
    // once the trade is written; a check that could not be stored is told.
    if (payoffDue && !queuePayoffCheck(errmsgs))
        MessageBox::inform(errmsgs.Display());
    return true;
}
