#include "accounting/qevClsQBItem.h"

#include "common/ValueText.h"
#include "common/fuvModXml.h"
#include "common/qevClsErrorMsgs.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDeferredCharges.h"
#include "deal/qevClsMiscTable.h"
#include "deal/qevClsTradeIn.h"
#include "deal/qevClsTradeInList.h"
#include "inventory/qevClsCar.h"
#include "platform/DbConnection.h"
#include "platform/TransactionScope.h"

#include <QDomElement>

using namespace Qt::Literals::StringLiterals;

QString qevClsQBItem::descriptionOf(qint32 type)
{
    static const char16_t* const names[] = {
        u"Inventory Tax", u"Car Sales Tax", u"Repair Sales Tax", u"Repo Fee", u"Late Fee",
        u"Misc Charge",   u"Deposit",       u"Vehicle",          u"Interest", u"Itemized",
        u"Repair",        u"Cashed Check",  u"Trade In Over",    u"Trade In"};
    if (type < 1 || type > qint32(std::size(names)))
        return {};
    return QString::fromUtf16(names[type - 1]);
}

QString qevClsQBItem::description() const
{
    return descriptionOf(itemType);
}

QString qevClsQBItem::QBDescription(const qevClsDeal* deal) const
{
    if (deal == nullptr)
        return {};
    switch (itemType) {
    case 8:
        return deal->car().carInfo();
    case 10:
        return deal->miscTable().deferredCharges().DeferredDescription();
    case 13:
    case 14:
        if (deal->TradeIn().Count() == 0)
            return {};
        return deal->TradeIn().item(1)->theTradeIn().carInfo();
    default:
        return {};
    }
}

QDomElement qevClsQBItem::ExportElement(const QString& ElementName) const
{
    using fuvModXml::newTextElement;
    QDomElement element = newTextElement(ElementName, QString());
    element.appendChild(newTextElement(u"itemType"_s, ValueText::fromLong(itemType)));
    element.appendChild(newTextElement(u"qbName"_s, qbName));
    return element;
}

void qevClsQBItem::ImportElement(const QDomElement& element)
{
    itemType = ValueText::toInteger(fuvModXml::nodeText(element, u"itemType"_s));
    qbName = fuvModXml::nodeText(element, u"qbName"_s);
}

QString qevClsQBItem::ToString() const
{
    return fuvModXml::nodeToXml(ExportElement(u"qevClsQBItem"_s));
}

void qevClsQBItem::FromString(const QString& tStr)
{
    ImportElement(fuvModXml::requiredElementFromString(tStr));
}

// A database failure is not caught here: it reaches the caller.
bool qevClsQBItem::addToDB(qevClsErrorMsgs& errmsgs)
{
    TransactionScope tx;
    const int written = tx.connection()->execute(u"UPDATE tblQBItems SET qbname = ? WHERE id = ?"_s,
                                                 {qbName, itemType});
    if (written == 0) {
        errmsgs.Add(u"Item not found"_s);
        return false;
    }
    tx.commit();
    return true;
}
