#include "accounting/qevClsTransactionLine.h"

#include "accounting/RegisterLineDeal.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountType.h"
#include "common/RaisedError.h"
#include "common/ValueText.h"
#include "common/fuvModXml.h"
#include "deal/qevClsDeal.h"

#include <QDomElement>

qevClsTransactionLine::qevClsTransactionLine()
    : account(std::make_shared<qevClsAccount>()), deal(RegisterLineDeal::none())
{}

qevClsTransactionLine::~qevClsTransactionLine() = default;

qint32 qevClsTransactionLine::stockNum() const
{
    return deal->stocknum();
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
    // A line without its account or its vehicle is not a line.
    const auto required = [&element](const QString& name) {
        const QDomElement found = element.firstChildElement(name);
        if (found.isNull())
            throw RaisedError(RaisedError::ObjectNotSet,
                              QStringLiteral("The transaction line has no %1.").arg(name),
                              QStringLiteral("qevClsTransactionLine"));
        return found;
    };
    account->ImportElement(required(QStringLiteral("qevClsAccount")));
    const QDomElement dealElement = required(QStringLiteral("qevClsDeal"));
    if (RegisterLineDeal::isShortElement(dealElement))
        RegisterLineDeal::readShortElement(*deal, dealElement);
    else
        deal->ImportElement(dealElement);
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
    deal->copy(*other.deal);
    memo = other.memo;
}
