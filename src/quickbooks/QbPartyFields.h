#pragma once

#include <QStringList>

struct QbRecord;
class qevClsCompany;
class qevClsOtherName;
class qevClsPerson;

// Which program field each field of a package record goes to, for the three
// kinds of names. Each call takes the listed fields that the record holds,
// in the order listed; the others keep their values.
namespace QbPartyFields {

// addr2 street, city, state, postalCode, firstName, lastName, companyName;
// phone home, altPhone other, altContact work, fax, contact the person's phone.
void take(qevClsPerson& person, const QbRecord& record, const QStringList& fields);
// addr2 street, city, state, postalCode, names, phone, altPhone, fax.
void take(qevClsOtherName& otherName, const QbRecord& record, const QStringList& fields);
// addr1 street, city, state, postalCode, companyName, phone, fax.
void take(qevClsCompany& company, const QbRecord& record, const QStringList& fields);

} // namespace QbPartyFields
