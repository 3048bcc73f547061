#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountList.h"
#include "accounting/qevClsBucket.h"
#include "accounting/qevClsInvoice.h"
#include "accounting/qevClsInvoiceLineList.h"
#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "platform/DbConnection.h"

using namespace Qt::Literals::StringLiterals;

namespace qevClsInvoiceBuilderRoles {

constexpr qint32 accountsRecievable = 17;
constexpr qint32 notesRecievable = 22;

constexpr qint32 repairRole = 12;

qevClsAccountList::Item accountOfRole(qint32 role)
{
    qevClsAccountList list;
    list.fillList(nullptr, false, false, false, false, false, {}, -1, qint16(role));
    if (role != repairRole)
        return list.item(1);
    // The repair role's list also holds the repair tax account, first when
    // the repair account is a sub-account; repairs are owed only on the
    // account that carries the repair role itself.
    const QVariant bound = Module1::getDatabase()->scalar(
        u"SELECT ID FROM tblAccounts WHERE bucketid = ?"_s, {repairRole});
    return bound.isNull() ? qevClsAccountList::Item() : list.findItem(bound.toInt(), {});
}

QString arMissing()
{
    return u"Accounts Recievable not setup."_s;
}

} // namespace qevClsInvoiceBuilderRoles

bool qevClsInvoice::addBuiltLine(qint32 receivableRole, const QString& receivableMessage,
                                 qint32 lineRole, const QString& lineMessage, qint16 forID,
                                 const QString& description, double amount,
                                 qevClsErrorMsgs& errmsgs)
{
    using qevClsInvoiceBuilderRoles::accountOfRole;
    const auto receivable = accountOfRole(receivableRole);
    if (!receivable) {
        errmsgs.Add(receivableMessage);
        return false;
    }
    setAccountTo(receivable);
    const auto account = accountOfRole(lineRole);
    if (!account) {
        errmsgs.Add(lineMessage);
        return false;
    }
    auto bucket = std::make_shared<qevClsBucket>();
    bucket->bucket = lineRole;
    invoiceLineList()->Add(amount, account, bucket, -1, forID, description);
    return true;
}

bool qevClsInvoice::addLateFee(double amount, qevClsErrorMsgs& errmsgs)
{
    using namespace qevClsInvoiceBuilderRoles;
    return addBuiltLine(accountsRecievable, arMissing(), 9, u"Late Fee account not setup."_s, 21,
                        u"late fee"_s, amount, errmsgs);
}

bool qevClsInvoice::addInterest(double amount, qevClsErrorMsgs& errmsgs)
{
    using namespace qevClsInvoiceBuilderRoles;
    return addBuiltLine(notesRecievable, u"Notes Recievable not setup."_s, 11,
                        u"Interest account not setup."_s, -1, QString(), amount, errmsgs);
}

bool qevClsInvoice::addTax(double amount, qevClsErrorMsgs& errmsgs)
{
    using namespace qevClsInvoiceBuilderRoles;
    return addBuiltLine(notesRecievable, u"Notes Recievable not setup."_s, 2,
                        u"Car Sales Tax account not setup."_s, -1, QString(), amount, errmsgs);
}

bool qevClsInvoice::addMiscFee(double amount, const QString& description, qevClsErrorMsgs& errmsgs)
{
    using namespace qevClsInvoiceBuilderRoles;
    return addBuiltLine(accountsRecievable, arMissing(), 5, u"Misc Fee account not setup."_s, 23,
                        description, amount, errmsgs);
}

bool qevClsInvoice::addDeposit(double amount, const QString& description, qevClsErrorMsgs& errmsgs)
{
    using namespace qevClsInvoiceBuilderRoles;
    return addBuiltLine(accountsRecievable, arMissing(), 6, u"Deposit account not setup."_s, -1,
                        description, amount, errmsgs);
}

bool qevClsInvoice::addRepoFee(double amount, qevClsErrorMsgs& errmsgs)
{
    using namespace qevClsInvoiceBuilderRoles;
    return addBuiltLine(accountsRecievable, arMissing(), 10, u"Repo Fee account not setup."_s, 24,
                        u"repo fee"_s, amount, errmsgs);
}

bool qevClsInvoice::addRepair(double amount, qevClsErrorMsgs& errmsgs, const QString& description)
{
    using namespace qevClsInvoiceBuilderRoles;
    return addBuiltLine(accountsRecievable, arMissing(), 12, u"Repair account not setup."_s, 25,
                        description, amount, errmsgs);
}

bool qevClsInvoice::addRepairTax(double amount, qevClsErrorMsgs& errmsgs)
{
    using namespace qevClsInvoiceBuilderRoles;
    return addBuiltLine(accountsRecievable, arMissing(), 4, u"Repair Tax account not setup."_s, 25,
                        u"repair Tax"_s, amount, errmsgs);
}
