// Removal of customers and bills from the accounting package.
#include "common/RaisedError.h"
#include "common/qevClsErrorMsgs.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPersonList.h"
#include "platform/MessageBox.h"
#include "quickbooks/QbField.h"
#include "quickbooks/QbPartySync.h"
#include "quickbooks/QbRequestSet.h"
#include "quickbooks/QbSyncSteps.h"
#include "quickbooks/QbText.h"
#include "quickbooks/qevClsQuickBooks.h"

using namespace Qt::StringLiterals;

namespace qevClsQuickBooksRemoval {

// The package's number for a bill among the kinds of transactions it deletes.
const QString kBillTransactionType = u"1"_s;
// The package's number for its customer list.
const QString kCustomerListType = u"4"_s;

QString nameOf(const qevClsPerson& person)
{
    return QbText::qbName(person.LastName(), person.FirstName(), person.companyName(), person.id(),
                          QbText::Kept::Whole);
}

void keepOnly(qevClsPersonList& list, const QList<qint32>& retry)
{
    for (qint32 position = list.Count(); position >= 1; --position)
        if (!retry.contains(position))
            list.Remove(position);
}

} // namespace qevClsQuickBooksRemoval

using namespace qevClsQuickBooksRemoval;

void qevClsQuickBooks::removeBills()
{
    QbRequestSet& set = requestSet();
    set.clear();
    set.setOnError(1);
    set.append(QbRequest::Kind::BillQuery);
    const QbResponse bills = sendRequests().value(0);
    if (bills.statusCode == 1)
        return;
    if (bills.statusCode != 0) {
        MessageBox::show(statusText(bills), u"Message from QuickBooks"_s, MessageBox::Buttons::Ok,
                         MessageBox::Icon::Warning);
        return;
    }
    set.clear();
    for (const QbRecord& bill : bills.records) {
        QbRequest& remove = set.append(QbRequest::Kind::TxnDel);
        remove.set(QbField::txnType, kBillTransactionType);
        remove.set(QbField::txnId, bill.value(QbField::txnId));
    }
    set.setOnError(1);
    // The answers to the deletions are not read.
    sendRequests();
}

void qevClsQuickBooks::removeAllQBCust()
{
    qevClsErrorMsgs own;
    const auto customers = getPersonList(own, {}, {}, 0, {});
    qevClsPersonList none;
    removeCustomer(customers ? *customers : none, own);
}

bool qevClsQuickBooks::removeCustomer(qevClsPersonList& customerList, qevClsErrorMsgs& errmsgs)
{
    if (customerList.Count() == 0)
        return true;
    bool fetched = false;
    std::shared_ptr<qevClsPersonList> packageCustomers;
    QList<qint32> retry;
    try {
        for (int pass = 1;; ++pass) {
            if (pass > 1) {
                if (retry.isEmpty())
                    break;
                keepOnly(customerList, retry);
            }
            if (pass > QbPartySync::kMaxPasses) {
                errmsgs.Add(u"QuickBooks kept refusing to delete these customers."_s);
                return false;
            }
            retry.clear();
            QbRequestSet& set = requestSet();
            set.clear();
            set.setOnError(1);
            // A person without a list id is not in the package: passed over.
            QList<qint32> sent;
            for (qint32 position = 1; position <= customerList.Count(); ++position) {
                const auto person = customerList.item(position);
                if (person->qbid().isEmpty())
                    continue;
                QbRequest& remove = set.append(QbRequest::Kind::ListDel);
                remove.set(QbField::listId, person->qbid());
                remove.set(QbField::listType, kCustomerListType);
                sent.append(position);
            }
            if (sent.isEmpty())
                break;
            set.setOnError(1);
            const QList<QbResponse> responses = sendRequests();
            for (qsizetype i = 0; i < sent.size() && i < responses.size(); ++i) {
                const qint32 position = sent.at(i);
                const QbResponse& response = responses.at(i);
                qevClsPerson& person = *customerList.item(position);
                switch (response.statusCode) {
                case 0:
                    break;
                case 3162:
                    errmsgs.Clear();
                    errmsgs.Add(u"Please close quickbooks"_s);
                    break;
                case 3120:
                    person.setQbid(QString());
                    retry.append(position);
                    break;
                case 3100: {
                    if (!fetched) {
                        packageCustomers = getPersonList(errmsgs, {}, {}, 0, {});
                        fetched = true;
                    }
                    const auto found = QbSyncSteps::byKey(packageCustomers.get(),
                                                          qevClsQuickBooksRemoval::nameOf(person));
                    person.setEditSequence(found->EditSequence());
                    person.setQbid(found->qbid());
                    retry.append(position);
                    break;
                }
                default:
                    errmsgs.Clear();
                    errmsgs.Add(u"Error Adding Person, Message = "_s);
                    errmsgs.Add(response.statusMessage);
                }
            }
        }
    } catch (const RaisedError& error) {
        errmsgs.Clear();
        QbSyncSteps::reportUnexpected(errmsgs, error.description());
        return false;
    }
    // Refusals are in the error list; the passes themselves ended well.
    return true;
}
