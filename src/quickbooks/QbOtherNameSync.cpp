#include "quickbooks/QbOtherNameSync.h"

#include "common/RaisedError.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsOtherName.h"
#include "parties/qevClsOtherNameList.h"
#include "parties/qevClsPhoneNumbers.h"
#include "quickbooks/QbField.h"
#include "quickbooks/QbPartyFields.h"
#include "quickbooks/QbRequestSet.h"
#include "quickbooks/QbSyncSteps.h"
#include "quickbooks/QbText.h"
#include "quickbooks/qevClsOtherNameCompare.h"
#include "quickbooks/qevClsQuickBooks.h"

using namespace Qt::StringLiterals;

namespace QbOtherNameSyncFields {

QString nameOf(const qevClsOtherName& other, QbText::Kept kept = QbText::Kept::Beginning)
{
    return QbText::qbName(other.LastName(), other.FirstName(), other.companyName(), other.id(),
                          kept);
}

QString addresseeOf(const qevClsOtherName& other)
{
    return QbText::addresseeLine(other.FirstName(), other.LastName(), other.companyName());
}

void fillAddress(QbRequest& request, const qevClsOtherName& other)
{
    const qevClsAddress& address = *other.address();
    request.set(QbField::addr2, address.Street());
    request.set(QbField::state, address.State());
    request.set(QbField::city, address.City());
    request.set(QbField::postalCode, address.zip());
}

void fillModify(QbRequest& request, const qevClsOtherName& other)
{
    request.set(QbField::companyName, other.companyName());
    request.set(QbField::listId, other.qbid());
    request.set(QbField::name, nameOf(other));
    request.set(QbField::addr1, addresseeOf(other).left(41));
    fillAddress(request, other);
    request.set(QbField::phone, other.Phone()->Number());
    request.set(QbField::altPhone, other.OtherPhone()->Number());
    request.set(QbField::fax, other.Fax()->Number());
    request.set(QbField::lastName, other.LastName());
    request.set(QbField::firstName, other.FirstName());
    request.set(QbField::editSequence, QbText::editSequenceText(other.EditSequence()));
}

void fillAdd(QbRequest& request, const qevClsOtherName& other)
{
    // An add keeps the end of a long name, as the address lines below.
    request.set(QbField::name, nameOf(other, QbText::Kept::End));
    request.set(QbField::addr1, addresseeOf(other).right(41));
    fillAddress(request, other);
    request.set(QbField::companyName, other.companyName().right(41));
    request.set(QbField::phone, other.Phone()->Number());
    request.set(QbField::altPhone, other.OtherPhone()->Number());
    request.set(QbField::fax, other.Fax()->Number());
    request.set(QbField::lastName, other.LastName().right(25));
    request.set(QbField::firstName, other.FirstName().right(25));
}

void takeSettled(qevClsOtherName& other, const qevClsOtherName& found)
{
    other.address()->setCity(found.address()->City());
    other.address()->setState(found.address()->State());
    other.address()->setZip(found.address()->zip());
    other.address()->setStreet(found.address()->Street());
    other.setLastName(found.LastName());
    other.setFirstName(found.FirstName());
    other.setCompanyName(found.companyName());
    other.setEditSequence(found.EditSequence());
    other.Phone()->setNumber(found.Phone()->Number());
    other.OtherPhone()->setNumber(found.OtherPhone()->Number());
    other.Fax()->setNumber(found.Fax()->Number());
}

} // namespace QbOtherNameSyncFields

using namespace QbOtherNameSyncFields;

QbOtherNameSync::QbOtherNameSync(qevClsQuickBooks& link, qevClsOtherNameList& list)
    : QbPartySync(link), m_list(list)
{}

qint32 QbOtherNameSync::count() const
{
    return m_list.Count();
}

void QbOtherNameSync::removeAt(qint32 position)
{
    m_list.Remove(position);
}

bool QbOtherNameSync::wantsRequest(qint32 position) const
{
    return m_list.item(position)->id() != -1;
}

void QbOtherNameSync::appendRequest(QbRequestSet& set, qint32 position) const
{
    const qevClsOtherName& other = *m_list.item(position);
    if (other.qbid().isEmpty())
        fillAdd(set.append(QbRequest::Kind::OtherNameAdd), other);
    else
        fillModify(set.append(QbRequest::Kind::OtherNameMod), other);
}

void QbOtherNameSync::accepted(qint32 position, const QbRecord& record)
{
    qevClsOtherName& other = *m_list.item(position);
    other.setQbid(record.value(QbField::listId));
    other.setEditSequence(QbSyncSteps::editSequenceOf(record));
}

bool QbOtherNameSync::store(qint32 position, qevClsErrorMsgs& errmsgs)
{
    return m_list.item(position)->addToDB(errmsgs);
}

bool QbOtherNameSync::settleStale(qint32 position, const QbRecord& record, qevClsErrorMsgs& errmsgs)
{
    const auto other = m_list.item(position);
    qevClsOtherNameCompare compare;
    compare.setDbOther(other);
    compare.setQbOther(std::make_shared<qevClsOtherName>());
    QbPartyFields::take(*compare.qbOther(), record,
                        {QbField::lastName, QbField::firstName, QbField::city, QbField::addr2,
                         QbField::postalCode, QbField::state, QbField::phone, QbField::fax,
                         QbField::altPhone, QbField::companyName});
    if (compare.equal()) {
        other->setEditSequence(QbSyncSteps::editSequenceOf(record));
        return true;
    }
    const auto found = link().findOtherName(*other, errmsgs);
    if (!found)
        throw RaisedError(RaisedError::ObjectNotSet,
                          u"The other name "_s + describe(position) +
                              u" could not be looked up in QuickBooks."_s);
    takeSettled(*other, *found);
    return found->id() != -1;
}

void QbOtherNameSync::forgetListId(qint32 position)
{
    m_list.item(position)->setQbid(QString());
}

void QbOtherNameSync::adoptByName(qint32 position, qevClsErrorMsgs& errmsgs)
{
    if (!m_fetched) {
        m_packageNames = link().getOtherNameList(errmsgs, {}, {}, 0, {});
        m_fetched = true;
    }
    qevClsOtherName& other = *m_list.item(position);
    // Looked up under the whole name: a long one, cut for the add, is not
    // found and stops the run as an unexpected error.
    const auto found = QbSyncSteps::byKey(m_packageNames.get(), nameOf(other, QbText::Kept::Whole));
    other.setEditSequence(found->EditSequence());
    other.setQbid(found->qbid());
}

QString QbOtherNameSync::refusalPrefix() const
{
    return u"Error Adding otherName, Message = "_s;
}

QString QbOtherNameSync::describe(qint32 position) const
{
    return nameOf(*m_list.item(position));
}
