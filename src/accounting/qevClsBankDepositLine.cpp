#include "accounting/qevClsBankDepositLine.h"

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountType.h"
#include "common/ValueText.h"
#include "common/fuvModXml.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsOtherName.h"
#include "parties/qevClsPerson.h"

#include <QDomElement>

qevClsBankDepositLine::qevClsBankDepositLine()
    : cust(std::make_shared<qevClsPerson>()), vend(std::make_shared<qevClsCompany>()),
      other(std::make_shared<qevClsOtherName>()), account(std::make_shared<qevClsAccount>())
{}

qevClsBankDepositLine::~qevClsBankDepositLine() = default;

QDomElement qevClsBankDepositLine::ExportElement(const QString& elementName) const
{
    QDomElement element = fuvModXml::newTextElement(elementName, QString());
    element.appendChild(account->ExportElement(QStringLiteral("qevClsAccount")));
    element.appendChild(cust->ExportElement(QStringLiteral("qevClsPerson")));
    element.appendChild(vend->ExportElement(QStringLiteral("qevClsCompany")));
    element.appendChild(other->ExportElement(QStringLiteral("qevClsOtherName")));
    element.appendChild(
        fuvModXml::newTextElement(QStringLiteral("amount"), ValueText::fromDouble(amount)));
    return element;
}

void qevClsBankDepositLine::ImportElement(const QDomElement& element)
{
    account->ImportElement(element.firstChildElement(QStringLiteral("qevClsAccount")));
    cust->ImportElement(element.firstChildElement(QStringLiteral("qevClsPerson")));
    vend->ImportElement(element.firstChildElement(QStringLiteral("qevClsCompany")));
    other->ImportElement(element.firstChildElement(QStringLiteral("qevClsOtherName")));
    amount = ValueText::toDouble(fuvModXml::nodeText(element, QStringLiteral("amount")));
}

QString qevClsBankDepositLine::ToString() const
{
    return fuvModXml::nodeToXml(ExportElement(QStringLiteral("qevClsBankDepositLine")));
}

void qevClsBankDepositLine::FromString(const QString& text)
{
    ImportElement(fuvModXml::requiredElementFromString(text));
}

void qevClsBankDepositLine::copy(const qevClsBankDepositLine& source)
{
    account->id = source.account->id;
    account->acctName = source.account->acctName;
    account->accountType()->accountType = source.account->accountType()->accountType;
    amount = source.amount;
    cust->copy(*source.cust);
    vend->copy(*source.vend);
    other->copy(*source.other);
}
