#include "accounting/qevClsDetailedAccountEntry.h"

#include "common/ValueText.h"
#include "common/fuvModXml.h"

#include <QDomElement>

using namespace Qt::Literals::StringLiterals;

QString qevClsDetailedAccountEntry::EntryTypeDescription() const
{
    static const char16_t* const names[] = {
        u"Invoice",   u"Payment",       u"General Journal", u"Check",  u"Credit Card Charge",
        u"Deposit",   u"Sales Receipt", u"Labor",           u"Charge", u"Principal",
        u"Repair Tax"};
    if (EntryType < 1 || EntryType > qint16(std::size(names)))
        return {};
    return QString::fromUtf16(names[EntryType - 1]);
}

int qevClsDetailedAccountEntry::sortRank(qint16 kind)
{
    switch (kind) {
    case qevClsDetailedAccountEntry::Invoice:
        return 0;
    case qevClsDetailedAccountEntry::Payment:
        return 1;
    case qevClsDetailedAccountEntry::Check:
        return 2;
    case qevClsDetailedAccountEntry::CreditCardCharge:
        return 3;
    case qevClsDetailedAccountEntry::GeneralJournal:
        return 4;
    default:
        return 5;
    }
}

qint16 qevClsDetailedAccountEntry::compare(const qevClsDetailedAccountEntry& other) const
{
    if (tDate != other.tDate)
        return tDate < other.tDate ? -1 : 1;
    return sortRank(EntryType) < sortRank(other.EntryType) ? -1 : 1;
}

QDomElement qevClsDetailedAccountEntry::ExportElement(const QString& elementName) const
{
    using fuvModXml::newTextElement;
    QDomElement element = newTextElement(elementName, QString());
    element.appendChild(newTextElement(u"EntryType"_s, ValueText::fromLong(EntryType)));
    element.appendChild(newTextElement(u"Date"_s, ValueText::fromDate(tDate)));
    element.appendChild(newTextElement(u"checkNum"_s, checkNum));
    element.appendChild(newTextElement(u"Name"_s, tName));
    element.appendChild(newTextElement(u"split"_s, split));
    element.appendChild(newTextElement(u"amount"_s, ValueText::fromDouble(amount)));
    element.appendChild(newTextElement(u"Balance"_s, ValueText::fromDouble(Balance)));
    return element;
}

void qevClsDetailedAccountEntry::ImportElement(const QDomElement& element)
{
    auto text = [&element](const QString& name) {
        return element.firstChildElement(name).text();
    };
    EntryType = ValueText::toInteger(fuvModXml::nodeText(element, u"EntryType"_s));
    const QString date = text(u"Date"_s);
    tDate = date.isEmpty() ? QDate() : ValueText::toDate(date);
    checkNum = text(u"checkNum"_s);
    tName = text(u"Name"_s);
    split = text(u"split"_s);
    amount = ValueText::toDouble(fuvModXml::nodeText(element, u"amount"_s));
    Balance = ValueText::toDouble(fuvModXml::nodeText(element, u"Balance"_s));
}
