#include "quickbooks/QbVendorSync.h"

#include "common/RaisedError.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsCompanyList.h"
#include "parties/qevClsPhoneNumbers.h"
#include "quickbooks/QbField.h"
#include "quickbooks/QbPartyFields.h"
#include "quickbooks/QbRequestSet.h"
#include "quickbooks/QbSyncSteps.h"
#include "quickbooks/QbText.h"
#include "quickbooks/qevClsCompanyCompare.h"
#include "quickbooks/qevClsQuickBooks.h"

using namespace Qt::StringLiterals;

namespace QbVendorSyncFields {

void setWhenGiven(QbRequest& request, const QString& field, const QString& value)
{
    if (!value.isEmpty())
        request.set(field, value);
}

// State, city, postal code, phone and fax are left out when empty, so the
// package keeps its own.
void fillOptional(QbRequest& request, const qevClsCompany& company)
{
    setWhenGiven(request, QbField::state, company.address()->State());
    setWhenGiven(request, QbField::city, company.address()->City());
    setWhenGiven(request, QbField::postalCode, company.address()->zip());
    setWhenGiven(request, QbField::phone, company.PhoneNumber()->Number());
    setWhenGiven(request, QbField::fax, company.Fax()->Number());
}

void fillModify(QbRequest& request, const qevClsCompany& company)
{
    request.set(QbField::companyName, company.companyName);
    request.set(QbField::listId, company.qbid);
    request.set(QbField::name, company.companyName);
    request.set(QbField::nameOnCheck, company.companyName);
    request.set(QbField::addr1, company.address()->Street());
    fillOptional(request, company);
    request.set(QbField::editSequence, QbText::editSequenceText(company.EditSequence));
}

void fillAdd(QbRequest& request, const qevClsCompany& company)
{
    request.set(QbField::name, company.companyName);
    request.set(QbField::nameOnCheck, company.companyName);
    request.set(QbField::companyName, company.companyName);
    setWhenGiven(request, QbField::addr1, company.address()->Street());
    fillOptional(request, company);
}

void takeSettled(qevClsCompany& company, const qevClsCompany& found)
{
    company.address()->setCity(found.address()->City());
    company.address()->setState(found.address()->State());
    company.address()->setZip(found.address()->zip());
    company.address()->setStreet(found.address()->Street());
    company.companyName = found.companyName;
    company.EditSequence = found.EditSequence;
    company.PhoneNumber()->setNumber(found.PhoneNumber()->Number());
    company.Fax()->setNumber(found.Fax()->Number());
}

} // namespace QbVendorSyncFields

using namespace QbVendorSyncFields;

QbVendorSync::QbVendorSync(qevClsQuickBooks& link, qevClsCompanyList& list)
    : QbPartySync(link), m_list(list)
{}

qint32 QbVendorSync::count() const
{
    return m_list.Count();
}

void QbVendorSync::removeAt(qint32 position)
{
    m_list.Remove(position);
}

bool QbVendorSync::wantsRequest(qint32 position) const
{
    return m_list.item(position)->companyid >= 2;
}

void QbVendorSync::appendRequest(QbRequestSet& set, qint32 position) const
{
    const qevClsCompany& company = *m_list.item(position);
    if (company.qbid.isEmpty())
        fillAdd(set.append(QbRequest::Kind::VendorAdd), company);
    else
        fillModify(set.append(QbRequest::Kind::VendorMod), company);
}

void QbVendorSync::accepted(qint32 position, const QbRecord& record)
{
    qevClsCompany& company = *m_list.item(position);
    company.qbid = record.value(QbField::listId);
    company.EditSequence = QbSyncSteps::editSequenceOf(record);
}

bool QbVendorSync::store(qint32 position, qevClsErrorMsgs& errmsgs)
{
    return m_list.item(position)->addToDB(errmsgs, true);
}

bool QbVendorSync::settleStale(qint32 position, const QbRecord& record, qevClsErrorMsgs& errmsgs)
{
    const auto company = m_list.item(position);
    if (!record.has(QbField::companyName))
        throw RaisedError(RaisedError::ObjectNotSet, u"QuickBooks sent the vendor "_s +
                                                         company->companyName +
                                                         u" without a company name."_s);
    qevClsCompanyCompare compare;
    compare.setDbCompany(company);
    compare.setQbCompany(std::make_shared<qevClsCompany>());
    QbPartyFields::take(*compare.qbCompany(), record,
                        {QbField::city, QbField::state, QbField::addr1, QbField::postalCode,
                         QbField::phone, QbField::fax, QbField::companyName});
    if (compare.equal()) {
        company->EditSequence = QbSyncSteps::editSequenceOf(record);
        return true;
    }
    const auto found = link().findVendorByName(company->companyName, errmsgs);
    if (!found)
        throw RaisedError(RaisedError::ObjectNotSet,
                          u"The vendor "_s + company->companyName +
                              u" could not be looked up in QuickBooks."_s);
    takeSettled(*company, *found);
    return found->companyid != -1;
}

void QbVendorSync::forgetListId(qint32 position)
{
    m_list.item(position)->qbid.clear();
}

void QbVendorSync::adoptByName(qint32 position, qevClsErrorMsgs& errmsgs)
{
    if (!m_fetched) {
        m_packageVendors = link().getcompanyList(errmsgs, {}, {}, 0, {});
        m_fetched = true;
    }
    qevClsCompany& company = *m_list.item(position);
    const auto found = QbSyncSteps::byKey(m_packageVendors.get(), company.companyName);
    company.EditSequence = found->EditSequence;
    company.qbid = found->qbid;
}

QString QbVendorSync::refusalPrefix() const
{
    return u"Error Adding Vendor, Message = "_s;
}

QString QbVendorSync::describe(qint32 position) const
{
    return m_list.item(position)->companyName;
}
