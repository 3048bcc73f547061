#include "contract/fuvClsPerson.h"

#include "contract/ContractCommon.h"
#include "contract/ContractParts.h"
#include "contract/ContractRules.h"
#include "contract/ContractText.h"
#include "contract/fuvClsAddress.h"
#include "contract/fuvClsPhone.h"

using namespace Qt::Literals::StringLiterals;

fuvClsPerson::fuvClsPerson(QObject* parent) : QObject(parent), m_dateOfBirth(QDate::currentDate())
{
    auto address = QSharedPointer<fuvClsAddress>::create();
    address->setState(u"TX"_s);
    holdPart(m_address, address, this, &fuvClsPerson::Change);
    holdPart(m_homePhone, {}, this, &fuvClsPerson::Change);
    holdPart(m_workPhone, {}, this, &fuvClsPerson::Change);
    holdPart(m_miscPhone, {}, this, &fuvClsPerson::Change);
}

fuvClsPerson::~fuvClsPerson() = default;

QSharedPointer<fuvClsPerson> fuvClsPerson::copy() const
{
    auto result = QSharedPointer<fuvClsPerson>::create();
    result->setId(m_id);
    result->setQbid(m_qbid);
    result->setEditSequence(m_editSequence);
    result->setFirstName(m_firstName);
    result->setLastName(m_lastName);
    result->setDateOfBirth(m_dateOfBirth);
    result->setSSN(m_ssn);
    result->setDriverLicense(m_driverLicense);
    result->setAddress(m_address->copy());
    result->setHomePhone(m_homePhone->copy());
    result->setWorkPhone(m_workPhone->copy());
    result->setMiscPhone(m_miscPhone->copy());
    return result;
}

bool fuvClsPerson::Valid() const
{
    const bool checks[] = {ValidFirstName(), ValidLastName(),    ValidAddress(),
                           ValidSSN(),       ValidDateOfBirth(), ValidDriverLicense(),
                           ValidHomePhone(), ValidWorkPhone(),   ValidMiscPhone()};
    for (const bool check : checks)
        if (!check)
            return false;
    return true;
}

void fuvClsPerson::setId(qint32 id)
{
    m_id = id;
    emit Change();
}

void fuvClsPerson::setQbid(const QString& qbid)
{
    m_qbid = qbid;
    emit Change();
}

void fuvClsPerson::setEditSequence(qint32 sequence)
{
    m_editSequence = sequence;
    emit Change();
}

void fuvClsPerson::setSSN(const QString& text)
{
    m_ssn = ValidSSN(text) ? text : QString();
    emit Change();
}

void fuvClsPerson::setDriverLicense(const QString& text)
{
    const QString upper = text.toUpper();
    m_driverLicense = ValidDriverLicense(upper) ? upper : QString();
    emit Change();
}

void fuvClsPerson::setDateOfBirth(const QDate& date)
{
    m_dateOfBirth = ValidDateOfBirth(date) ? date : QDate::currentDate();
    emit Change();
}

void fuvClsPerson::setFirstName(const QString& text)
{
    m_firstName = properCased(text);
    emit Change();
}

void fuvClsPerson::setLastName(const QString& text)
{
    m_lastName = properCased(text);
    emit Change();
}

QString fuvClsPerson::Name() const
{
    return m_firstName + u' ' + m_lastName;
}

void fuvClsPerson::setAddress(QSharedPointer<fuvClsAddress> address)
{
    holdPart(m_address, std::move(address), this, &fuvClsPerson::Change);
    emit Change();
}

void fuvClsPerson::setHomePhone(QSharedPointer<fuvClsPhone> phone)
{
    holdPart(m_homePhone, std::move(phone), this, &fuvClsPerson::Change);
    emit Change();
}

void fuvClsPerson::setWorkPhone(QSharedPointer<fuvClsPhone> phone)
{
    holdPart(m_workPhone, std::move(phone), this, &fuvClsPerson::Change);
    emit Change();
}

void fuvClsPerson::setMiscPhone(QSharedPointer<fuvClsPhone> phone)
{
    holdPart(m_miscPhone, std::move(phone), this, &fuvClsPerson::Change);
    emit Change();
}

void fuvClsPerson::setIncludeOnTitle(bool include)
{
    m_includeOnTitle = include;
    emit Change();
}

bool fuvClsPerson::ValidName() const
{
    return ValidFirstName() && ValidLastName();
}

bool fuvClsPerson::ValidFirstName(const std::optional<QString>& text) const
{
    return !text.value_or(m_firstName).isEmpty();
}

bool fuvClsPerson::ValidLastName(const std::optional<QString>& text) const
{
    return !text.value_or(m_lastName).isEmpty();
}

bool fuvClsPerson::ValidAddress() const
{
    return m_address->Valid();
}

bool fuvClsPerson::ValidDateOfBirth(const std::optional<QDate>& date) const
{
    const QDate value = date.value_or(m_dateOfBirth);
    return value.isValid() && value < QDate::currentDate();
}

bool fuvClsPerson::ValidSSN(const std::optional<QString>& text) const
{
    return ContractRules::isSsn(text.value_or(m_ssn));
}

bool fuvClsPerson::ValidDriverLicense(const std::optional<QString>& text) const
{
    const QString value = text.value_or(m_driverLicense);
    return !value.isEmpty() && value.size() <= 20 &&
           ContractRules::allOf(value, ContractRules::isLetterDigitOrBlank);
}

bool fuvClsPerson::ValidHomePhone(const std::optional<QString>& text) const
{
    return m_homePhone->ValidNumber(text);
}

bool fuvClsPerson::ValidWorkPhone(const std::optional<QString>& text) const
{
    return m_workPhone->ValidNumber(text);
}

bool fuvClsPerson::ValidMiscPhone(const std::optional<QString>& text) const
{
    return m_miscPhone->ValidNumber(text);
}

bool fuvClsPerson::ImportElement(const QDomElement& element)
{
    setSSN(fuvModXml::nodeText(element, u"SSN"_s));
    setDriverLicense(fuvModXml::nodeText(element, u"DriverLicense"_s));
    const std::optional<QDate> born =
        ContractText::toDate(fuvModXml::nodeText(element, u"DateOfBirth"_s));
    if (!born)
        return false;
    setDateOfBirth(*born);
    setFirstName(fuvModXml::nodeText(element, u"FirstName"_s));
    setLastName(fuvModXml::nodeText(element, u"LastName"_s));
    m_address->ImportElement(contractChild(element, u"Address"_s));
    const std::pair<QString, fuvClsPhone*> phones[] = {{u"HomePhone"_s, m_homePhone.data()},
                                                       {u"WorkPhone"_s, m_workPhone.data()},
                                                       {u"MiscPhone"_s, m_miscPhone.data()}};
    for (const auto& [name, phone] : phones) {
        const QDomElement child = contractChild(element, name);
        if (child.isNull())
            return false;
        phone->ImportElement(child);
    }
    return true;
}

QDomElement fuvClsPerson::ExportElement(const QString& name) const
{
    QDomElement element = fuvModXml::newTextElement(name, QString());
    element.appendChild(fuvModXml::newTextElement(u"SSN"_s, m_ssn));
    element.appendChild(fuvModXml::newTextElement(u"DriverLicense"_s, m_driverLicense));
    element.appendChild(
        fuvModXml::newTextElement(u"DateOfBirth"_s, ContractText::date(m_dateOfBirth)));
    element.appendChild(fuvModXml::newTextElement(u"FirstName"_s, m_firstName));
    element.appendChild(fuvModXml::newTextElement(u"LastName"_s, m_lastName));
    element.appendChild(m_address->ExportElement(u"Address"_s));
    element.appendChild(m_homePhone->ExportElement(u"HomePhone"_s));
    element.appendChild(m_workPhone->ExportElement(u"WorkPhone"_s));
    element.appendChild(m_miscPhone->ExportElement(u"MiscPhone"_s));
    return element;
}
