// Customers to the accounting package, the repair of their bill addresses
// and the look-up that settles a customer changed on both sides.
#include "common/RaisedError.h"
#include "common/qevClsErrorMsgs.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPersonList.h"
#include "platform/MessageBox.h"
#include "quickbooks/QbCustomerSync.h"
#include "quickbooks/QbField.h"
#include "quickbooks/QbPartyFields.h"
#include "quickbooks/QbRequestSet.h"
#include "quickbooks/QbSyncSteps.h"
#include "quickbooks/qevClsQuickBooks.h"

using namespace Qt::StringLiterals;

bool qevClsQuickBooks::addCustomer(qevClsPersonList& list, qevClsErrorMsgs& errmsgs)
{
    list.removeUnassigned();
    if (list.Count() == 0)
        return true;
    // A list id stored since the list was built is used, not a second add.
    for (const auto& person : list.NewEnum()) {
        if (!person->qbid().isEmpty() || person->id() == -1)
            continue;
        qevClsPerson stored;
        stored.fromID(person->id());
        person->setQbid(stored.qbid());
        person->setEditSequence(stored.EditSequence());
    }
    QbCustomerSync sync(*this, list);
    const bool ok = sync.run(errmsgs);
    return ok && errmsgs.Count() == 0;
}

void qevClsQuickBooks::fixCusts()
{
    QbRequestSet& set = requestSet();
    set.clear();
    set.setOnError(1);
    set.append(QbRequest::Kind::CustomerQuery);
    const QbResponse found = sendRequests().value(0);
    if (found.statusCode != 0)
        return;
    for (const QbRecord& customer : found.records) {
        set.clear();
        set.setOnError(1);
        QbRequest& modify = set.append(QbRequest::Kind::CustomerMod);
        // The street moves up into the first line; the second is emptied.
        modify.set(QbField::addr1, customer.value(QbField::addr2));
        modify.set(QbField::addr2, QString());
        for (const QString& field :
             {QbField::state, QbField::postalCode, QbField::city, QbField::lastName,
              QbField::firstName, QbField::altPhone, QbField::phone, QbField::altContact,
              QbField::listId, QbField::editSequence, QbField::companyName})
            if (customer.has(field))
                modify.set(field, customer.value(field));
        if (modify.fields.value(QbField::firstName).isEmpty() &&
            modify.fields.value(QbField::lastName).isEmpty() &&
            modify.fields.value(QbField::companyName).isEmpty())
            modify.set(QbField::companyName, customer.value(QbField::fullName));
        const QbResponse response = sendRequests().value(0);
        if (response.statusCode != 0)
            MessageBox::show(response.statusMessage, MessageBox::programTitle());
    }
}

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

std::shared_ptr<qevClsPerson> qevClsQuickBooks::findCustomerBySSN(const QString& ssn,
                                                                  qevClsErrorMsgs& errmsgs)
{
    if (syncOptionRefused(errmsgs))
        return nullptr;
    auto person = std::make_shared<qevClsPerson>();
    try {
        person->fromSSN(ssn);
        const QbResponse response = lookUp(qint32(QbRequest::Kind::CustomerQuery), person->qbid());
        if (response.statusCode == 1)
            return nullptr;
        if (response.statusCode != 0) {
            errmsgs.Add(statusText(response));
            return nullptr;
        }
        const QbRecord& record = response.records.first();
        if (m_syncOption == 0) {
            person->setId(-1);
            return person;
        }
        person->setEditSequence(QbSyncSteps::editSequenceOf(record));
        if (m_syncOption == 2)
            QbPartyFields::take(*person, record,
                                {QbField::city, QbField::state, QbField::postalCode, QbField::addr2,
                                 QbField::firstName, QbField::lastName, QbField::fax,
                                 QbField::contact, QbField::phone, QbField::altPhone,
                                 QbField::altContact, QbField::companyName});
    } catch (const RaisedError&) {
        // Seen by the caller as "keep the stored values", as in mode 0.
        person->setId(-1);
    }
    return person;
}
