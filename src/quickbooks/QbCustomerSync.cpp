#include "quickbooks/QbCustomerSync.h"

#include "common/RaisedError.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPersonList.h"
#include "parties/qevClsPhoneNumbers.h"
#include "quickbooks/QbField.h"
#include "quickbooks/QbPartyFields.h"
#include "quickbooks/QbRequestSet.h"
#include "quickbooks/QbSyncSteps.h"
#include "quickbooks/QbText.h"
#include "quickbooks/qevClsPersonsCompare.h"
#include "quickbooks/qevClsQuickBooks.h"

using namespace Qt::StringLiterals;

namespace QbCustomerSyncFields {

QString nameOf(const qevClsPerson& person, QbText::Kept kept = QbText::Kept::Beginning)
{
    return QbText::qbName(person.LastName(), person.FirstName(), person.companyName(), person.id(),
                          kept);
}

void fillModify(QbRequest& request, const qevClsPerson& person)
{
    const qevClsAddress& address = *person.address();
    request.set(QbField::companyName, person.companyName());
    request.set(QbField::listId, person.qbid());
    request.set(QbField::name, nameOf(person));
    request.set(QbField::addr1,
                QbText::addresseeLine(person.FirstName(), person.LastName(), person.companyName())
                    .left(41));
    request.set(QbField::addr2, address.Street());
    request.set(QbField::state, address.State());
    request.set(QbField::city, address.City());
    request.set(QbField::postalCode, address.zip());
    request.set(QbField::phone, person.HomePhone()->Number());
    request.set(QbField::altPhone, person.OtherPhone()->Number());
    request.set(QbField::altContact, person.WorkPhone()->Number());
    request.set(QbField::lastName, person.LastName());
    request.set(QbField::firstName, person.FirstName());
    request.set(QbField::editSequence, QbText::editSequenceText(person.EditSequence()));
}

void fillAdd(QbRequest& request, const qevClsPerson& person)
{
    const qevClsAddress& address = *person.address();
    // An add keeps the end of a long name, as the address lines below.
    request.set(QbField::name, nameOf(person, QbText::Kept::End));
    request.set(QbField::addr1,
                QbText::addresseeLine(person.FirstName(), person.LastName(), person.companyName())
                    .right(41));
    request.set(QbField::addr2, address.Street());
    request.set(QbField::state, address.State());
    request.set(QbField::city, address.City());
    request.set(QbField::postalCode, address.zip());
    request.set(QbField::companyName, person.companyName().right(41));
    request.set(QbField::phone, person.HomePhone()->Number());
    request.set(QbField::altPhone, person.OtherPhone()->Number());
    request.set(QbField::altContact, person.WorkPhone()->Number());
    request.set(QbField::lastName, person.LastName().right(25));
    request.set(QbField::firstName, person.FirstName().right(25));
    request.set(QbField::fax, person.Fax()->Number());
    request.set(QbField::contact, person.Phone()->Number());
}

// The looked-up person's values that settle a changed customer.
void takeSettled(qevClsPerson& person, const qevClsPerson& found)
{
    person.address()->setCity(found.address()->City());
    person.address()->setState(found.address()->State());
    person.address()->setZip(found.address()->zip());
    person.address()->setStreet(found.address()->Street());
    person.setLastName(found.LastName());
    person.setFirstName(found.FirstName());
    person.setCompanyName(found.companyName());
    person.setEditSequence(found.EditSequence());
    person.HomePhone()->setNumber(found.HomePhone()->Number());
    person.OtherPhone()->setNumber(found.OtherPhone()->Number());
    person.WorkPhone()->setNumber(found.WorkPhone()->Number());
}

} // namespace QbCustomerSyncFields

using namespace QbCustomerSyncFields;

QbCustomerSync::QbCustomerSync(qevClsQuickBooks& link, qevClsPersonList& list)
    : QbPartySync(link), m_list(list)
{}

qint32 QbCustomerSync::count() const
{
    return m_list.Count();
}

void QbCustomerSync::removeAt(qint32 position)
{
    m_list.Remove(position);
}

bool QbCustomerSync::wantsRequest(qint32 position) const
{
    return m_list.item(position)->id() != -1;
}

void QbCustomerSync::appendRequest(QbRequestSet& set, qint32 position) const
{
    const qevClsPerson& person = *m_list.item(position);
    if (person.qbid().isEmpty())
        fillAdd(set.append(QbRequest::Kind::CustomerAdd), person);
    else
        fillModify(set.append(QbRequest::Kind::CustomerMod), person);
}

void QbCustomerSync::accepted(qint32 position, const QbRecord& record)
{
    qevClsPerson& person = *m_list.item(position);
    person.setQbid(record.value(QbField::listId));
    person.setEditSequence(QbSyncSteps::editSequenceOf(record));
}

bool QbCustomerSync::store(qint32 position, qevClsErrorMsgs& errmsgs)
{
    return m_list.item(position)->addToDB(errmsgs, false, true);
}

bool QbCustomerSync::settleStale(qint32 position, const QbRecord& record, qevClsErrorMsgs& errmsgs)
{
    const auto person = m_list.item(position);
    qevClsPersonsCompare compare;
    compare.setDbPerson(person);
    compare.setQbPerson(std::make_shared<qevClsPerson>());
    QbPartyFields::take(*compare.qbPerson(), record,
                        {QbField::lastName, QbField::firstName, QbField::city, QbField::addr2,
                         QbField::postalCode, QbField::state, QbField::phone, QbField::altContact,
                         QbField::fax, QbField::contact, QbField::companyName});
    if (compare.equal()) {
        person->setEditSequence(QbSyncSteps::editSequenceOf(record));
        return true;
    }
    const auto found = link().findCustomerBySSN(person->SSN(), errmsgs);
    if (!found)
        throw RaisedError(RaisedError::ObjectNotSet,
                          u"The customer "_s + describe(position) +
                              u" could not be looked up in QuickBooks."_s);
    takeSettled(*person, *found);
    return found->id() != -1;
}

void QbCustomerSync::forgetListId(qint32 position)
{
    m_list.item(position)->setQbid(QString());
}

void QbCustomerSync::adoptByName(qint32 position, qevClsErrorMsgs& errmsgs)
{
    if (!m_fetched) {
        m_packageCustomers = link().getPersonList(errmsgs, {}, {}, 0, {});
        m_fetched = true;
    }
    qevClsPerson& person = *m_list.item(position);
    // Looked up under the whole name: a long one, cut for the add, is not
    // found and stops the run as an unexpected error.
    const auto found =
        QbSyncSteps::byKey(m_packageCustomers.get(), nameOf(person, QbText::Kept::Whole));
    person.setEditSequence(found->EditSequence());
    person.setQbid(found->qbid());
}

QString QbCustomerSync::refusalPrefix() const
{
    return u"Error Adding Person, Message = "_s;
}

QString QbCustomerSync::describe(qint32 position) const
{
    return nameOf(*m_list.item(position));
}
