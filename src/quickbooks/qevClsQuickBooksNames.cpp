// Other names and companies to the accounting package.
#include "parties/qevClsCompanyList.h"
#include "parties/qevClsOtherName.h"
#include "parties/qevClsOtherNameList.h"
#include "quickbooks/QbOtherNameSync.h"
#include "quickbooks/QbVendorSync.h"
#include "quickbooks/qevClsQuickBooks.h"

bool qevClsQuickBooks::addOtherNAme(qevClsOtherNameList& list, qevClsErrorMsgs& errmsgs)
{
    list.removeUnassigned();
    if (list.Count() == 0)
        return true;
    for (const auto& other : list.NewEnum()) {
        if (!other->qbid().isEmpty() || other->id() == -1)
            continue;
        qevClsOtherName stored;
        stored.fromID(other->id());
        other->setQbid(stored.qbid());
        other->setEditSequence(stored.EditSequence());
    }
    // Refusals reach the caller through the error list only.
    QbOtherNameSync sync(*this, list);
    sync.run(errmsgs);
    return !sync.stoppedUnexpectedly();
}

bool qevClsQuickBooks::addcompany(qevClsCompanyList& list, qevClsErrorMsgs& errmsgs)
{
    if (list.Count() == 0)
        return true;
    QbVendorSync sync(*this, list);
    sync.run(errmsgs);
    return !sync.stoppedUnexpectedly();
}
