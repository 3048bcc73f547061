#include "deal/qevClsTradeInList.h"

#include "common/RaisedError.h"
#include "common/fuvModMath.h"
#include "common/fuvModXml.h"
#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "deal/qevClsTradeIn.h"
#include "inventory/qevClsCar.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentGroupList.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/Recordset.h"
#include "platform/TransactionScope.h"

#include <QDomElement>

qevClsTradeInList::qevClsTradeInList(QObject* parent) : QObject(parent) {}

qevClsTradeInList::~qevClsTradeInList() = default;

QString qevClsTradeInList::keyOf(const qevClsCar& car)
{
    return car.Vin() + QLatin1Char(' ') + QString::number(car.stocknum());
}

qsizetype qevClsTradeInList::indexOfKey(const QString& key) const
{
    for (qsizetype i = 0; i < qsizetype(m_entries.size()); ++i) {
        if (m_entries[size_t(i)].key.compare(key, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void qevClsTradeInList::setClientInfoOnly(bool value)
{
    m_clientInfoOnly = value;
    for (qint32 position = 1; position <= Count(); ++position)
        item(position)->setClientInfoOnly(value);
}

void qevClsTradeInList::setLoadtradeIn(bool value)
{
    for (qint32 position = 1; position <= Count(); ++position)
        item(position)->setLoadtradeIn(value);
    m_loadtradeIn = value;
}

void qevClsTradeInList::Clear()
{
    while (!m_entries.empty())
        m_entries.pop_back();
}

bool qevClsTradeInList::addTradeIn(const qevClsTradeIn& tradeIn, qint32 before, qint32 after)
{
    const qevClsTradeIn* added =
        Add(tradeIn.TradeInCredit(), tradeIn.clientInfoOnly(), tradeIn.loadtradeIn(),
            tradeIn.vehicle(), tradeIn.TradeInPayoff(), tradeIn.oldStatusID(), tradeIn.removeCode(),
            tradeIn.BlueBookVal(), tradeIn.paymentID(), before, before != -1 ? -1 : after);
    return added && added->theTradeIn().stocknum() != -1;
}

qevClsTradeIn* qevClsTradeInList::Add(double TradeInCredit, bool clientInfoOnly, bool loadtradeIn,
                                      const std::shared_ptr<qevClsCar>& theTradeIn,
                                      double TradeInPayoff, qint32 oldStatusID, qint16 removeCode,
                                      double BlueBookVal, qint32 payID, qint32 before, qint32 after)
{
    auto tradeIn = std::make_unique<qevClsTradeIn>();
    tradeIn->setTradeInCredit(TradeInCredit);
    // The flags go on before the vehicle is attached: the given vehicle
    // keeps its own client-information flag.
    tradeIn->setClientInfoOnly(clientInfoOnly);
    tradeIn->setLoadtradeIn(loadtradeIn);
    tradeIn->setTradeInPayoff(TradeInPayoff);
    tradeIn->setOldStatusID(oldStatusID);
    tradeIn->setBlueBookVal(BlueBookVal);
    tradeIn->setRemoveCode(removeCode);
    tradeIn->setPaymentID(payID);
    tradeIn->setTheTradeIn(theTradeIn);

    const QString key = keyOf(tradeIn->theTradeIn());
    if (indexOfKey(key) != -1)
        return nullptr;
    qsizetype index = qsizetype(m_entries.size());
    if (before != -1) {
        if (before < 1 || before > Count())
            return nullptr;
        index = before - 1;
    } else if (after != -1) {
        if (after < 1 || after > Count())
            return nullptr;
        index = after;
    }
    qevClsTradeIn* added = tradeIn.get();
    m_entries.insert(m_entries.begin() + index, Entry{std::move(tradeIn), key});
    emit Change();
    return added;
}

qevClsTradeIn* qevClsTradeInList::item(qint32 position) const
{
    if (position < 1 || position > Count())
        return nullptr;
    return announced(m_entries[size_t(position - 1)].tradeIn.get());
}

qevClsTradeIn* qevClsTradeInList::item(const QString& key) const
{
    const qsizetype index = indexOfKey(key);
    return index == -1 ? nullptr : announced(m_entries[size_t(index)].tradeIn.get());
}

qevClsTradeIn* qevClsTradeInList::announced(qevClsTradeIn* tradeIn) const
{
    // A trade-in handed out may be edited by its reader, so the deal's
    // figures are told to look again; the windows that recompute on it
    // ignore the event while they are already recomputing.
    emit const_cast<qevClsTradeInList*>(this)->Change();
    return tradeIn;
}

void qevClsTradeInList::Remove(qint32 position)
{
    if (position < 1 || position > Count())
        throw RaisedError(RaisedError::InvalidArgument,
                          QStringLiteral("Invalid procedure call or argument"),
                          QStringLiteral("qevClsTradeInList"));
    m_entries.erase(m_entries.begin() + (position - 1));
}

void qevClsTradeInList::Remove(const QString& key)
{
    const qsizetype index = indexOfKey(key);
    if (index == -1)
        throw RaisedError(RaisedError::InvalidArgument,
                          QStringLiteral("Invalid procedure call or argument"),
                          QStringLiteral("qevClsTradeInList"));
    m_entries.erase(m_entries.begin() + index);
}

QList<qevClsTradeIn*> qevClsTradeInList::NewEnum() const
{
    QList<qevClsTradeIn*> result;
    for (const Entry& entry : m_entries)
        result.append(entry.tradeIn.get());
    return result;
}

double qevClsTradeInList::TradeInCredit() const
{
    double total = 0;
    for (qint32 position = 1; position <= Count(); ++position)
        total += item(position)->TradeInCredit();
    return total;
}

double qevClsTradeInList::BlueBookVal() const
{
    double total = 0;
    for (qint32 position = 1; position <= Count(); ++position)
        total += item(position)->BlueBookVal();
    return total;
}

std::optional<double> qevClsTradeInList::TradeInPayoff() const
{
    if (m_entries.empty())
        return std::nullopt;
    double total = 0;
    for (qint32 position = 1; position <= Count(); ++position)
        total += item(position)->TradeInPayoff();
    return total;
}

double qevClsTradeInList::NetCredit() const
{
    double total = 0;
    for (qint32 position = 1; position <= Count(); ++position)
        total += item(position)->NetCredit();
    return fuvModMath::roundTo(total, 2);
}

void qevClsTradeInList::ImportElements(const QDomElement& element)
{
    Clear();
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        qevClsTradeIn tradeIn;
        tradeIn.ImportElement(child);
        addTradeIn(tradeIn, -1, -1);
    }
}

QDomElement qevClsTradeInList::ExportElements(const QString& elementName,
                                              const QString& childName) const
{
    QDomElement element = fuvModXml::newTextElement(elementName, QString());
    for (qint32 position = 1; position <= Count(); ++position)
        element.appendChild(item(position)->ExportElement(childName));
    return element;
}

QString qevClsTradeInList::ToString() const
{
    return fuvModXml::nodeToXml(
        ExportElements(QStringLiteral("qevClsTradeInList"), QStringLiteral("qevClsTradeIn")));
}

void qevClsTradeInList::FromString(const QString& tStr)
{
    ImportElements(fuvModXml::requiredElementFromString(tStr));
}

bool qevClsTradeInList::addToDB(qint32 stocknum, qevClsErrorMsgs& errmsgs, qevClsDealList& deallist,
                                qevClsPaymentGroupList& closedPaymentList)
{
    if (m_entries.empty())
        return true;
    // A refusal rolls back the trade-ins saved before it too, so their
    // vehicles must not keep stock numbers that are no longer stored.
    QList<qint64> stocksBefore;
    for (const Entry& entry : m_entries)
        stocksBefore.append(entry.tradeIn->theTradeIn().stocknum());
    const auto refused = [&] {
        for (qsizetype i = 0; i < stocksBefore.size(); ++i)
            m_entries[size_t(i)].tradeIn->theTradeIn().setStocknum(stocksBefore.at(i));
        return false;
    };
    try {
        TransactionScope tx;
        for (qint32 position = 1; position <= Count(); ++position) {
            // Each trade-in books the closing of its vehicle's earlier deal
            // into a group of its own.
            auto closedPayment = std::make_shared<qevClsPaymentGroup>();
            if (!item(position)->addToDB(stocknum, errmsgs, deallist, *closedPayment))
                return refused();
            if (closedPayment->id != -1)
                closedPaymentList.addGroup(closedPayment);
        }
        tx.commit();
        return true;
    } catch (const DbException&) {
        // The trade-ins add no message of their own: the error reaches the
        // sale's own handling.
        refused();
        throw;
    }
}

bool qevClsTradeInList::verifyClass(bool required, qevClsErrorMsgs& errmsgs) const
{
    bool valid = true;
    for (qint32 position = 1; position <= Count(); ++position) {
        if (!item(position)->theTradeIn().verifyClass(required, errmsgs, false))
            valid = false;
    }
    return valid;
}

void qevClsTradeInList::fromStock(qint32 stocknum)
{
    Clear();
    // In the order the trade-ins were saved.
    Recordset rows(Module1::getDatabase(),
                   QStringLiteral("SELECT * FROM tblTradeIns WHERE Stock_Number = ?"
                                  " AND Trade_Stock_Number <> 0 ORDER BY ID"),
                   {stocknum}, Recordset::Access::ReadOnly);
    rows.readAllRows();
    for (; !rows.eof(); rows.moveNext()) {
        qevClsTradeIn tradeIn;
        tradeIn.theTradeIn().fromStock(rows.toLong(QStringLiteral("Trade_Stock_Number")));
        tradeIn.setRemoveCode(tradeIn.getTradeInCode());
        tradeIn.setOldStatusID(qint32(fuvModMath::roundTo(tradeIn.getoldStatus(), 0)));
        if (rows.isNull(QStringLiteral("Trade_In_Credit")) ||
            rows.isNull(QStringLiteral("Trade_In_Payoff")))
            throw RaisedError(RaisedError::TypeMismatch, QStringLiteral("Invalid use of Null"),
                              QStringLiteral("qevClsTradeInList"));
        tradeIn.setTradeInCredit(rows.toDouble(QStringLiteral("Trade_In_Credit")));
        tradeIn.setTradeInPayoff(rows.toDouble(QStringLiteral("Trade_In_Payoff")));
        if (!rows.isNull(QStringLiteral("blueBook")))
            tradeIn.setBlueBookVal(rows.toDouble(QStringLiteral("blueBook")));
        addTradeIn(tradeIn, -1, -1);
    }
}

void qevClsTradeInList::copy(const qevClsTradeInList& other)
{
    Q_UNUSED(other);
}
