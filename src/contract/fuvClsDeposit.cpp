#include "contract/fuvClsDeposit.h"

#include "contract/ContractCommon.h"
#include "contract/ContractParts.h"
#include "contract/ContractText.h"
#include "contract/fuvClsPerson.h"

using namespace Qt::Literals::StringLiterals;

fuvClsDeposit::fuvClsDeposit(QObject* parent) : QObject(parent), m_depositDate(QDate::currentDate())
{
    holdPart(m_depositor, {}, this, &fuvClsDeposit::Change);
}

fuvClsDeposit::~fuvClsDeposit() = default;

QSharedPointer<fuvClsDeposit> fuvClsDeposit::copy() const
{
    auto result = QSharedPointer<fuvClsDeposit>::create();
    result->setAmount(m_amount);
    result->setDepositDate(m_depositDate);
    result->setDepositor(m_depositor->copy());
    result->setSelected(m_selected);
    return result;
}

void fuvClsDeposit::setAmount(double amount)
{
    if (amount >= 0)
        m_amount = amount;
    emit Change();
}

void fuvClsDeposit::setDepositDate(const QDate& date)
{
    m_depositDate = date;
    emit Change();
}

void fuvClsDeposit::setDepositor(QSharedPointer<fuvClsPerson> person)
{
    holdPart(m_depositor, std::move(person), this, &fuvClsDeposit::Change);
    emit Change();
}

void fuvClsDeposit::setSelected(bool selected)
{
    m_selected = selected;
    emit Change();
}

bool fuvClsDeposit::ImportElement(const QDomElement& element)
{
    const std::optional<double> amount =
        ContractText::toNumber(fuvModXml::nodeText(element, u"Amount"_s));
    if (!amount)
        return false;
    setAmount(*amount);
    const std::optional<QDate> date =
        ContractText::toDate(fuvModXml::nodeText(element, u"DepositDate"_s));
    if (!date)
        return false;
    setDepositDate(*date);
    const QDomElement depositor = contractChild(element, u"Depositor"_s);
    if (depositor.isNull() || !m_depositor->ImportElement(depositor))
        return false;
    setSelected(ContractText::toFlag(fuvModXml::nodeText(element, u"Selected"_s)));
    return true;
}

QDomElement fuvClsDeposit::ExportElement(const QString& name) const
{
    QDomElement element = fuvModXml::newTextElement(name, QString());
    element.appendChild(fuvModXml::newTextElement(u"Amount"_s, ContractText::number(m_amount)));
    element.appendChild(
        fuvModXml::newTextElement(u"DepositDate"_s, ContractText::date(m_depositDate)));
    element.appendChild(m_depositor->ExportElement(u"Depositor"_s));
    element.appendChild(fuvModXml::newTextElement(u"Selected"_s, ContractText::flag(m_selected)));
    return element;
}
