#include "accounting/qevClsAccountType.h"

#include "common/ValueText.h"
#include "common/fuvModXml.h"
#include "common/qevClsErrorMsgs.h"
#include "common/qevModMessages.h"
#include "platform/ComboSink.h"

#include <QDomElement>

using namespace Qt::Literals::StringLiterals;

namespace qevClsAccountTypeTable {

struct Row {
    qint32 code;
    const char16_t* description;
    qint16 chartOrder;
};

constexpr Row rows[] = {
    {0, u"Accounts Payable", 6},
    {1, u"Accounts Recievable", 2},
    {2, u"Bank", 1},
    {3, u"Cost of Goods Sold", 12},
    {4, u"Credit Card", 7},
    {5, u"Equity", 10},
    {6, u"Expense", 13},
    {7, u"Fixed Asset", 4},
    {8, u"Income", 11},
    {9, u"Long Term Liability", 9},
    {10, u"Non-Posting", 16},
    {11, u"Other Asset", 5},
    {12, u"Other Current Assets", 3},
    {13, u"Other Current Liability", 8},
    {14, u"Other Expense", 15},
    {15, u"Other Income", 14},
    {-1, u"Not Chosen", 0},
};

// The order a user is offered the types in; Non-Posting and Not Chosen are
// never offered.
constexpr qint32 pickOrder[] = {2, 12, 1, 0, 13, 9, 5, 8, 3, 6, 7, 11, 15, 14, 4};

const Row* find(qint32 code)
{
    for (const Row& row : rows)
        if (row.code == code)
            return &row;
    return nullptr;
}

} // namespace qevClsAccountTypeTable

QString qevClsAccountType::descriptionOf(qint32 code)
{
    const auto* row = qevClsAccountTypeTable::find(code);
    return row ? QString::fromUtf16(row->description) : QString();
}

qint16 qevClsAccountType::chartOrderOf(qint32 code)
{
    const auto* row = qevClsAccountTypeTable::find(code);
    return row ? row->chartOrder : qint16(0);
}

QString qevClsAccountType::description() const
{
    return descriptionOf(accountType);
}

qint16 qevClsAccountType::compareID() const
{
    return chartOrderOf(accountType);
}

qint16 qevClsAccountType::compare(const qevClsAccountType& other) const
{
    if (accountType == other.accountType)
        return 0;
    return compareID() < other.compareID() ? qint16(-1) : qint16(1);
}

bool qevClsAccountType::verifyClass(qevClsErrorMsgs& errmsgs) const
{
    if (accountType != -1)
        return true;
    errmsgs.Add(qevModMessages::missingMessage(u"Type"_s, u"Account"_s));
    return false;
}

void qevClsAccountType::fillCombo(ComboSink& combo)
{
    combo.clear();
    for (const qint32 code : qevClsAccountTypeTable::pickOrder)
        combo.addItem(descriptionOf(code), code);
    combo.setCurrentIndex(0);
}

void qevClsAccountType::copy(const qevClsAccountType& source)
{
    accountType = source.accountType;
    EditSequence = source.EditSequence;
    qbid = source.qbid;
}

QDomElement qevClsAccountType::ExportElement(const QString& elementName) const
{
    using fuvModXml::newTextElement;
    QDomElement element = newTextElement(elementName, QString());
    element.appendChild(newTextElement(u"AccountType"_s, ValueText::fromLong(accountType)));
    element.appendChild(newTextElement(u"EditSequence"_s, ValueText::fromLong(EditSequence)));
    element.appendChild(newTextElement(u"QBID"_s, qbid));
    return element;
}

void qevClsAccountType::ImportElement(const QDomElement& element)
{
    using fuvModXml::nodeText;
    accountType = ValueText::toLong(nodeText(element, u"AccountType"_s));
    EditSequence = ValueText::toLong(nodeText(element, u"EditSequence"_s));
    qbid = nodeText(element, u"QBID"_s);
}

QString qevClsAccountType::ToString() const
{
    return fuvModXml::nodeToXml(ExportElement(u"qevClsAccountType"_s));
}

void qevClsAccountType::FromString(const QString& text)
{
    ImportElement(fuvModXml::requiredElementFromString(text));
}
