#include "accounting/qevClsTransactionLine.h"

#include "accounting/TransactionLineVehicle.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountType.h"
#include "common/ValueText.h"
#include "common/fuvModXml.h"

#include <QDomElement>

qevClsTransactionLine::qevClsTransactionLine()
    : account(std::make_shared<qevClsAccount>()), deal(std::make_shared<TransactionLineVehicle>())
{}

qevClsTransactionLine::~qevClsTransactionLine() = default;

qint32 qevClsTransactionLine::stockNum() const
{
    return deal->stocknum;
}

QDomElement qevClsTransactionLine::ExportElement(const QString& elementName) const
{
    QDomElement element = fuvModXml::newTextElement(elementName, QString());
    element.appendChild(account->ExportElement(QStringLiteral("qevClsAccount")));
    element.appendChild(deal->ExportElement(QStringLiteral("qevClsDeal")));
    element.appendChild(
        fuvModXml::newTextElement(QStringLiteral("amount"), ValueText::fromDouble(amount)));
    element.appendChild(fuvModXml::newTextElement(QStringLiteral("memo"), memo));
    return element;
}

void qevClsTransactionLine::ImportElement(const QDomElement& element)
{
    const QDomElement accountElement = element.firstChildElement(QStringLiteral("qevClsAccount"));
    if (!accountElement.isNull())
        account->ImportElement(accountElement);
    deal->ImportElement(element.firstChildElement(QStringLiteral("qevClsDeal")));
    memo = fuvModXml::nodeText(element, QStringLiteral("memo"));
    amount = ValueText::toDouble(fuvModXml::nodeText(element, QStringLiteral("amount")));
}

QString qevClsTransactionLine::ToString() const
{
    return fuvModXml::nodeToXml(ExportElement(QStringLiteral("qevClsTransactionLine")));
}

void qevClsTransactionLine::FromString(const QString& text)
{
    ImportElement(fuvModXml::elementFromString(text));
}

void qevClsTransactionLine::copy(const qevClsTransactionLine& other)
{
    if (&other == this)
        return;
    account->id = other.account->id;
    account->acctName = other.account->acctName;
    account->accountType()->accountType = other.account->accountType()->accountType;
    amount = other.amount;
    *deal = *other.deal;
    memo = other.memo;
}
