#include "contract/fuvClsTradeIn.h"

#include "contract/ContractCommon.h"
#include "contract/ContractParts.h"
#include "contract/ContractText.h"
#include "contract/fuvClsCompany.h"
#include "contract/fuvClsVehicle.h"

using namespace Qt::Literals::StringLiterals;

namespace {
double moneyValue(double amount)
{
    return amount < 0 ? 0 : fuvModMath::truncateTo(amount, 2);
}
} // namespace

fuvClsTradeIn::fuvClsTradeIn(QObject* parent) : QObject(parent)
{
    holdPart(m_vehicle, {}, this, &fuvClsTradeIn::Change);
}

fuvClsTradeIn::~fuvClsTradeIn() = default;

QSharedPointer<fuvClsTradeIn> fuvClsTradeIn::copy() const
{
    auto result = QSharedPointer<fuvClsTradeIn>::create();
    result->setVehicle(m_vehicle->copy());
    result->setCredit(m_credit);
    result->setPayoff(m_payoff);
    return result;
}

void fuvClsTradeIn::setVehicle(QSharedPointer<fuvClsVehicle> vehicle)
{
    holdPart(m_vehicle, std::move(vehicle), this, &fuvClsTradeIn::Change);
    emit Change();
}

void fuvClsTradeIn::setBlueBook(double amount)
{
    m_blueBook = moneyValue(amount);
    emit Change();
}

void fuvClsTradeIn::setCredit(double amount)
{
    m_credit = moneyValue(amount);
    emit Change();
}

void fuvClsTradeIn::setPayoff(double amount)
{
    m_payoff = moneyValue(amount);
    emit Change();
}

QSharedPointer<fuvClsCompany> fuvClsTradeIn::PayoffCompany() const
{
    if (!m_payoffCompany)
        m_payoffCompany = QSharedPointer<fuvClsCompany>::create();
    return m_payoffCompany;
}

void fuvClsTradeIn::setPayoffCompany(QSharedPointer<fuvClsCompany> company)
{
    m_payoffCompany = std::move(company);
    emit Change();
}

void fuvClsTradeIn::setPayoffAccountKey(qint32 key)
{
    m_payoffAccountKey = key;
    emit Change();
}

bool fuvClsTradeIn::ImportElement(const QDomElement& element)
{
    const QDomElement vehicle = contractChild(element, u"Vehicle"_s);
    if (vehicle.isNull() || !m_vehicle->ImportElement(vehicle))
        return false;
    const std::pair<QString, void (fuvClsTradeIn::*)(double)> amounts[] = {
        {u"BlueBook"_s, &fuvClsTradeIn::setBlueBook},
        {u"Credit"_s, &fuvClsTradeIn::setCredit},
        {u"Payoff"_s, &fuvClsTradeIn::setPayoff}};
    for (const auto& [name, setter] : amounts) {
        const std::optional<double> amount =
            ContractText::toNumber(fuvModXml::nodeText(element, name));
        if (!amount)
            return false;
        (this->*setter)(*amount);
    }
    const QDomElement company = contractChild(element, u"PayoffCompany"_s);
    if (company.isNull()) {
        setPayoffCompany({});
    } else {
        auto payoffCompany = QSharedPointer<fuvClsCompany>::create();
        setPayoffCompany(payoffCompany);
        if (!payoffCompany->ImportElement(company))
            return false;
    }
    const std::optional<qint64> key =
        ContractText::toInteger(fuvModXml::nodeTextOrMinusOne(element, u"PayoffAccountKey"_s));
    if (!key)
        return false;
    setPayoffAccountKey(qint32(*key));
    return true;
}

QDomElement fuvClsTradeIn::ExportElement(const QString& name) const
{
    QDomElement element = fuvModXml::newTextElement(name, QString());
    element.appendChild(m_vehicle->ExportElement(u"Vehicle"_s));
    element.appendChild(fuvModXml::newTextElement(u"BlueBook"_s, ContractText::number(m_blueBook)));
    element.appendChild(fuvModXml::newTextElement(u"Credit"_s, ContractText::number(m_credit)));
    element.appendChild(fuvModXml::newTextElement(u"Payoff"_s, ContractText::number(m_payoff)));
    element.appendChild(PayoffCompany()->ExportElement(u"PayoffCompany"_s));
    element.appendChild(fuvModXml::newTextElement(u"PayoffAccountKey"_s,
                                                  ContractText::integer(m_payoffAccountKey)));
    return element;
}
