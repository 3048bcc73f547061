#include "quickbooks/QbPartyFields.h"

#include "parties/qevClsAddress.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsOtherName.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPhoneNumbers.h"
#include "quickbooks/QbField.h"
#include "quickbooks/QbRecord.h"

#include <QMap>
#include <functional>

namespace QbPartyFields {

namespace {

template <typename T>
using Setters = QMap<QString, std::function<void(T&, const QString&)>>;

template <typename T>
void apply(T& target, const QbRecord& record, const QStringList& fields, const Setters<T>& setters)
{
    for (const QString& field : fields)
        if (record.has(field) && setters.contains(field))
            setters.value(field)(target, record.value(field));
}

} // namespace

void take(qevClsPerson& person, const QbRecord& record, const QStringList& fields)
{
    static const Setters<qevClsPerson> setters = {
        {QbField::addr2,
         [](auto& p, const auto& v) {
             p.address()->setStreet(v);
         }},
        {QbField::city,
         [](auto& p, const auto& v) {
             p.address()->setCity(v);
         }},
        {QbField::state,
         [](auto& p, const auto& v) {
             p.address()->setState(v);
         }},
        {QbField::postalCode,
         [](auto& p, const auto& v) {
             p.address()->setZip(v);
         }},
        {QbField::firstName,
         [](auto& p, const auto& v) {
             p.setFirstName(v);
         }},
        {QbField::lastName,
         [](auto& p, const auto& v) {
             p.setLastName(v);
         }},
        {QbField::companyName,
         [](auto& p, const auto& v) {
             p.setCompanyName(v);
         }},
        {QbField::phone,
         [](auto& p, const auto& v) {
             p.HomePhone()->setNumber(v);
         }},
        {QbField::altPhone,
         [](auto& p, const auto& v) {
             p.OtherPhone()->setNumber(v);
         }},
        {QbField::altContact,
         [](auto& p, const auto& v) {
             p.WorkPhone()->setNumber(v);
         }},
        {QbField::fax,
         [](auto& p, const auto& v) {
             p.Fax()->setNumber(v);
         }},
        {QbField::contact,
         [](auto& p, const auto& v) {
             p.Phone()->setNumber(v);
         }},
    };
    apply(person, record, fields, setters);
}

void take(qevClsOtherName& otherName, const QbRecord& record, const QStringList& fields)
{
    static const Setters<qevClsOtherName> setters = {
        {QbField::addr2,
         [](auto& o, const auto& v) {
             o.address()->setStreet(v);
         }},
        {QbField::city,
         [](auto& o, const auto& v) {
             o.address()->setCity(v);
         }},
        {QbField::state,
         [](auto& o, const auto& v) {
             o.address()->setState(v);
         }},
        {QbField::postalCode,
         [](auto& o, const auto& v) {
             o.address()->setZip(v);
         }},
        {QbField::firstName,
         [](auto& o, const auto& v) {
             o.setFirstName(v);
         }},
        {QbField::lastName,
         [](auto& o, const auto& v) {
             o.setLastName(v);
         }},
        {QbField::companyName,
         [](auto& o, const auto& v) {
             o.setCompanyName(v);
         }},
        {QbField::phone,
         [](auto& o, const auto& v) {
             o.Phone()->setNumber(v);
         }},
        {QbField::altPhone,
         [](auto& o, const auto& v) {
             o.OtherPhone()->setNumber(v);
         }},
        {QbField::fax,
         [](auto& o, const auto& v) {
             o.Fax()->setNumber(v);
         }},
    };
    apply(otherName, record, fields, setters);
}

void take(qevClsCompany& company, const QbRecord& record, const QStringList& fields)
{
    static const Setters<qevClsCompany> setters = {
        {QbField::addr1,
         [](auto& c, const auto& v) {
             c.address()->setStreet(v);
         }},
        {QbField::city,
         [](auto& c, const auto& v) {
             c.address()->setCity(v);
         }},
        {QbField::state,
         [](auto& c, const auto& v) {
             c.address()->setState(v);
         }},
        {QbField::postalCode,
         [](auto& c, const auto& v) {
             c.address()->setZip(v);
         }},
        {QbField::companyName,
         [](auto& c, const auto& v) {
             c.companyName = v;
         }},
        {QbField::phone,
         [](auto& c, const auto& v) {
             c.PhoneNumber()->setNumber(v);
         }},
        {QbField::fax,
         [](auto& c, const auto& v) {
             c.Fax()->setNumber(v);
         }},
    };
    apply(company, record, fields, setters);
}

} // namespace QbPartyFields
