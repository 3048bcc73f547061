#include "accounting/qevClsDetailedAccountEntry.h"

#include "common/ValueText.h"
#include "common/fuvModMath.h"
#include "common/fuvModXml.h"

#include <QDomElement>

using namespace Qt::Literals::StringLiterals;

QString qevClsDetailedAccountEntry::EntryTypeDescription() const
{
    static const char16_t* const names[] = {
        u"Invoice",   u"Payment",       u"General Journal", u"Check",  u"Credit Card Charge",
        u"Deposit",   u"Sales Receipt", u"Labor",           u"Charge", u"Principal",
        u"Repair Tax"};
    if (EntryType < 1 || EntryType > qint32(std::size(names)))
        return {};
    return QString::fromUtf16(names[EntryType - 1]);
}

double qevClsDetailedAccountEntry::Balance() const
{
    return fuvModMath::roundTo(m_balance, 2);
}

double qevClsDetailedAccountEntry::amount() const
{
    return fuvModMath::roundTo(m_amount, 2);
}

int qevClsDetailedAccountEntry::sortRank(qint32 kind)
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
    // Of two entries of one kind that has a place of its own, this one is
    // asked first and so comes first; the rest answer 1.
    const int mine = sortRank(EntryType);
    const int theirs = sortRank(other.EntryType);
    if (mine != theirs)
        return mine < theirs ? -1 : 1;
    return mine < sortRank(0) ? -1 : 1;
}

QDomElement qevClsDetailedAccountEntry::ExportElement(const QString& elementName) const
{
    using fuvModXml::newTextElement;
    QDomElement element = newTextElement(elementName, QString());
    element.appendChild(newTextElement(u"Amount"_s, ValueText::fromDouble(amount())));
    element.appendChild(newTextElement(u"Date"_s, ValueText::fromDate(tDate)));
    element.appendChild(newTextElement(u"EntryType"_s, ValueText::fromLong(EntryType)));
    element.appendChild(newTextElement(u"Balance"_s, ValueText::fromDouble(Balance())));
    element.appendChild(newTextElement(u"CheckNum"_s, checkNum));
    element.appendChild(newTextElement(u"split"_s, split));
    element.appendChild(newTextElement(u"Name"_s, tName));
    return element;
}

void qevClsDetailedAccountEntry::ImportElement(const QDomElement& element)
{
    // A missing child reads as "0", as in every record's XML form.
    const auto text = [&element](const QString& name) {
        return fuvModXml::nodeText(element, name);
    };
    m_amount = ValueText::toDouble(text(u"Amount"_s));
    tDate = ValueText::toDate(text(u"Date"_s));
    EntryType = ValueText::toLong(text(u"EntryType"_s));
    m_balance = ValueText::toDouble(text(u"Balance"_s));
    checkNum = text(u"CheckNum"_s);
    split = text(u"split"_s);
    tName = text(u"Name"_s);
}

QString qevClsDetailedAccountEntry::ToString() const
{
    return fuvModXml::nodeToXml(ExportElement(u"qevClsDetailedAccountEntry"_s));
}

void qevClsDetailedAccountEntry::FromString(const QString& text)
{
    ImportElement(fuvModXml::requiredElementFromString(text));
}
