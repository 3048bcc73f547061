#include "contract/fuvClsInsurance.h"

#include "contract/ContractCommon.h"
#include "contract/ContractText.h"
#include "contract/fuvClsCompany.h"

using namespace Qt::Literals::StringLiterals;

fuvClsInsurance::fuvClsInsurance(QObject* parent)
    : QObject(parent), m_coverage(QSharedPointer<fuvClsDataPair>::create()),
      m_expiration(QDate::currentDate()), m_company(QSharedPointer<fuvClsCompany>::create()),
      m_agent(QSharedPointer<fuvClsCompany>::create())
{}

fuvClsInsurance::~fuvClsInsurance() = default;

bool fuvClsInsurance::Valid() const
{
    return ValidCoverage() && ValidPolicyNumber() && ValidExpiration() && ValidCompany() &&
           ValidAgent() && ValidComprehensive() && ValidCollision() && ValidTowingAndLabor() &&
           ValidLiability();
}

void fuvClsInsurance::setCoverage(QSharedPointer<fuvClsDataPair> pair)
{
    m_coverage = pair ? std::move(pair) : QSharedPointer<fuvClsDataPair>::create();
    emit Change();
}

void fuvClsInsurance::setPolicyNumber(const QString& text)
{
    m_policyNumber = text;
    emit Change();
}

void fuvClsInsurance::setExpiration(const QDate& date)
{
    m_expiration = date;
    emit Change();
}

void fuvClsInsurance::setCompany(QSharedPointer<fuvClsCompany> company)
{
    m_company = company ? std::move(company) : QSharedPointer<fuvClsCompany>::create();
    emit Change();
}

void fuvClsInsurance::setAgent(QSharedPointer<fuvClsCompany> agent)
{
    m_agent = agent ? std::move(agent) : QSharedPointer<fuvClsCompany>::create();
    emit Change();
}

void fuvClsInsurance::setAmount(double& field, double amount)
{
    field = amount < 0 ? 0 : fuvModMath::truncateTo(amount, 2);
    emit Change();
}

void fuvClsInsurance::setComprehensive(double amount)
{
    setAmount(m_comprehensive, amount);
}

void fuvClsInsurance::setCollision(double amount)
{
    setAmount(m_collision, amount);
}

void fuvClsInsurance::setTowingAndLabor(double amount)
{
    setAmount(m_towingAndLabor, amount);
}

void fuvClsInsurance::setLiability(double amount)
{
    setAmount(m_liability, amount);
}

bool fuvClsInsurance::ValidCoverage(const std::optional<QString>& value) const
{
    return !value.value_or(m_coverage->value().toString()).isEmpty();
}

bool fuvClsInsurance::ValidPolicyNumber(const std::optional<QString>& text) const
{
    return !text.value_or(m_policyNumber).isEmpty();
}

bool fuvClsInsurance::ValidExpiration(const std::optional<QDate>& date) const
{
    return date.value_or(m_expiration) >= QDate::currentDate();
}

bool fuvClsInsurance::ValidCompany() const
{
    return m_company->Valid();
}

bool fuvClsInsurance::ValidAgent() const
{
    return m_agent->Valid();
}

bool fuvClsInsurance::ValidComprehensive(const std::optional<double>& amount) const
{
    return amount.value_or(m_comprehensive) >= 0;
}

bool fuvClsInsurance::ValidCollision(const std::optional<double>& amount) const
{
    return amount.value_or(m_collision) >= 0;
}

bool fuvClsInsurance::ValidTowingAndLabor(const std::optional<double>& amount) const
{
    return amount.value_or(m_towingAndLabor) >= 0;
}

bool fuvClsInsurance::ValidLiability(const std::optional<double>& amount) const
{
    return amount.value_or(m_liability) >= 0;
}

bool fuvClsInsurance::ImportElement(const QDomElement& element)
{
    const QDomElement coverage = contractChild(element, u"Coverage"_s);
    if (coverage.isNull() || !readsCleanly([&] { m_coverage->ImportElement(coverage); }))
        return false;
    setPolicyNumber(fuvModXml::nodeText(element, u"PolicyNumber"_s));
    const std::optional<QDate> expiration =
        ContractText::toDate(fuvModXml::nodeText(element, u"Expiration"_s));
    if (!expiration)
        return false;
    setExpiration(*expiration);
    const QDomElement company = contractChild(element, u"Company"_s);
    if (company.isNull() || !m_company->ImportElement(company))
        return false;
    const QDomElement agent = contractChild(element, u"Agent"_s);
    if (agent.isNull() || !m_agent->ImportElement(agent))
        return false;
    const std::pair<QString, void (fuvClsInsurance::*)(double)> amounts[] = {
        {u"Comprehensive"_s, &fuvClsInsurance::setComprehensive},
        {u"Collision"_s, &fuvClsInsurance::setCollision},
        {u"TowingAndLabor"_s, &fuvClsInsurance::setTowingAndLabor},
        {u"Liability"_s, &fuvClsInsurance::setLiability}};
    for (const auto& [name, setter] : amounts) {
        const std::optional<double> amount =
            ContractText::toNumber(fuvModXml::nodeText(element, name));
        if (!amount)
            return false;
        (this->*setter)(*amount);
    }
    return true;
}

QDomElement fuvClsInsurance::ExportElement(const QString& name) const
{
    QDomElement element = fuvModXml::newTextElement(name, QString());
    element.appendChild(m_coverage->ExportElement(u"Coverage"_s));
    element.appendChild(fuvModXml::newTextElement(u"PolicyNumber"_s, m_policyNumber));
    element.appendChild(
        fuvModXml::newTextElement(u"Expiration"_s, ContractText::date(m_expiration)));
    element.appendChild(m_company->ExportElement(u"Company"_s));
    element.appendChild(m_agent->ExportElement(u"Agent"_s));
    element.appendChild(
        fuvModXml::newTextElement(u"Comprehensive"_s, ContractText::number(m_comprehensive)));
    element.appendChild(
        fuvModXml::newTextElement(u"Collision"_s, ContractText::number(m_collision)));
    element.appendChild(
        fuvModXml::newTextElement(u"TowingAndLabor"_s, ContractText::number(m_towingAndLabor)));
    element.appendChild(
        fuvModXml::newTextElement(u"Liability"_s, ContractText::number(m_liability)));
    return element;
}
