// Customers to the accounting package and the repair of their bill
// addresses.
#include "common/RaisedError.h"
#include "common/qevClsErrorMsgs.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPersonList.h"
#include "platform/MessageBox.h"
#include "quickbooks/QbCustomerSync.h"
#include "quickbooks/QbField.h"
#include "quickbooks/QbRequestSet.h"
#include "quickbooks/qevClsQuickBooks.h"

using namespace Qt::StringLiterals;

bool qevClsQuickBooks::addCustomer(qevClsPersonList& list, qevClsErrorMsgs& errmsgs)
{
    list.removeUnassigned();
    if (list.Count() == 0)
        return true;
    // A list id stored since the list was built is used, not a second add.
    for (const auto& person : list.NewEnum()) {
        if (!person->qbid().isEmpty())
            continue;
        qevClsPerson fresh;
        fresh.fromID(person->id());
        person->setQbid(fresh.qbid());
        person->setEditSequence(fresh.EditSequence());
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
        // A repair is made customer by customer: one that fails is passed
        // over and the next one is sent.
        QbResponse response;
        try {
            response = sendRequests().value(0);
        } catch (const RaisedError&) {
            continue;
        }
        if (response.statusCode != 0)
            MessageBox::show(response.statusMessage, MessageBox::programTitle());
    }
}
