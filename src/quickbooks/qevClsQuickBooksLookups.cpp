// The look-ups that settle a customer, other name or vendor changed both in
// the program and in the package, by the synchronisation option: 0 keeps
// both sides as they are, 1 lets the program's values win, 2 the package's.
#include "common/RaisedError.h"
#include "common/qevClsErrorMsgs.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsOtherName.h"
#include "parties/qevClsPerson.h"
#include "platform/DbException.h"
#include "quickbooks/QbField.h"
#include "quickbooks/QbPartyFields.h"
#include "quickbooks/QbRequestSet.h"
#include "quickbooks/QbSyncSteps.h"
#include "quickbooks/qevClsQuickBooks.h"

using namespace Qt::StringLiterals;

namespace qevClsQuickBooksLookups {

// What differs between the three look-ups.
template <typename T>
struct LookUpSteps {
    QbRequest::Kind kind;
    std::function<void(T&)> load;
    std::function<QString(const T&)> listId;
    std::function<void(T&, qint32)> setId;
    std::function<void(T&, qint32)> setEditSequence;
    QStringList takenInMode2;
    // Fields the package's record must hold for mode 2.
    QStringList requiredInMode2 = {};
};

} // namespace qevClsQuickBooksLookups

using namespace qevClsQuickBooksLookups;

bool qevClsQuickBooks::syncOptionRefused(qevClsErrorMsgs& errmsgs) const
{
    if (m_syncOption >= 0 && m_syncOption <= 2)
        return false;
    errmsgs.Add(u"The QuickBooks synchronisation option %1 is not 0, 1 or 2; nothing was "
                u"synchronised."_s.arg(m_syncOption));
    return true;
}

QbResponse qevClsQuickBooks::lookUp(qint32 queryKind, const QString& listId)
{
    QbRequestSet& set = requestSet();
    set.clear();
    set.setOnError(1);
    set.append(QbRequest::Kind(queryKind)).listIds.append(listId);
    return sendRequests().value(0);
}

template <typename T>
std::shared_ptr<T> qevClsQuickBooks::lookUpAndMerge(const LookUpSteps<T>& steps,
                                                    qevClsErrorMsgs& errmsgs)
{
    if (syncOptionRefused(errmsgs))
        return nullptr;
    auto loaded = std::make_shared<T>();
    try {
        steps.load(*loaded);
        const QbResponse response = lookUp(qint32(steps.kind), steps.listId(*loaded));
        if (response.statusCode == 1)
            return nullptr;
        if (response.statusCode != 0) {
            errmsgs.Add(statusText(response));
            return nullptr;
        }
        // An answer without the record is taken as any other failing read.
        if (!response.hasRecord())
            throw RaisedError(RaisedError::ObjectNotSet, u"QuickBooks sent no record."_s);
        const QbRecord& record = response.records.first();
        if (m_syncOption == 0) {
            steps.setId(*loaded, -1);
            return loaded;
        }
        steps.setEditSequence(*loaded, QbSyncSteps::editSequenceOf(record));
        if (m_syncOption != 2)
            return loaded;
        for (const QString& field : steps.requiredInMode2)
            if (!record.has(field))
                throw RaisedError(RaisedError::ObjectNotSet, u"QuickBooks sent no "_s + field);
        QbPartyFields::take(*loaded, record, steps.takenInMode2);
    } catch (const RaisedError&) {
        // Seen by the caller as "keep the stored values", as in mode 0.
        steps.setId(*loaded, -1);
    } catch (const DbException&) {
        // A record that could not be read is no different to the caller.
        steps.setId(*loaded, -1);
    }
    return loaded;
}

std::shared_ptr<qevClsPerson> qevClsQuickBooks::findCustomerBySSN(const QString& ssn,
                                                                  qevClsErrorMsgs& errmsgs)
{
    const LookUpSteps<qevClsPerson> steps{
        QbRequest::Kind::CustomerQuery,
        [&](qevClsPerson& p) { p.fromSSN(ssn); },
        [](const qevClsPerson& p) { return p.qbid(); },
        [](qevClsPerson& p, qint32 id) { p.setId(id); },
        [](qevClsPerson& p, qint32 sequence) { p.setEditSequence(sequence); },
        {QbField::city, QbField::state, QbField::postalCode, QbField::addr2, QbField::firstName,
         QbField::lastName, QbField::fax, QbField::contact, QbField::phone, QbField::altPhone,
         QbField::altContact, QbField::companyName}};
    return lookUpAndMerge(steps, errmsgs);
}

std::shared_ptr<qevClsOtherName> qevClsQuickBooks::findOtherName(const qevClsOtherName& otherName,
                                                                 qevClsErrorMsgs& errmsgs)
{
    const qint32 id = otherName.id();
    const LookUpSteps<qevClsOtherName> steps{
        QbRequest::Kind::OtherNameQuery,
        [id](qevClsOtherName& o) { o.fromID(id); },
        [](const qevClsOtherName& o) { return o.qbid(); },
        [](qevClsOtherName& o, qint32 newId) { o.setId(newId); },
        [](qevClsOtherName& o, qint32 sequence) { o.setEditSequence(sequence); },
        {QbField::city, QbField::state, QbField::postalCode, QbField::addr2, QbField::firstName,
         QbField::lastName, QbField::fax, QbField::phone, QbField::altPhone, QbField::companyName}};
    return lookUpAndMerge(steps, errmsgs);
}

std::shared_ptr<qevClsCompany> qevClsQuickBooks::findVendorByName(const QString& companyName,
                                                                  qevClsErrorMsgs& errmsgs)
{
    const LookUpSteps<qevClsCompany> steps{
        QbRequest::Kind::VendorQuery,
        [&](qevClsCompany& c) {
            // The name finds the row; its id loads the list id the query needs.
            c.fromName(companyName);
            if (c.companyid != -1) {
                qint32 id = c.companyid;
                c.fromID(id);
            }
        },
        [](const qevClsCompany& c) { return c.qbid; },
        [](qevClsCompany& c, qint32 id) { c.companyid = id; },
        [](qevClsCompany& c, qint32 sequence) { c.EditSequence = sequence; },
        {QbField::city, QbField::state, QbField::postalCode, QbField::addr1, QbField::companyName,
         QbField::phone, QbField::fax},
        {QbField::companyName}};
    return lookUpAndMerge(steps, errmsgs);
}
