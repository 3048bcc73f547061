#include "service/qevClsServerRecordIds.h"

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountDeposit.h"
#include "accounting/qevClsBuisnessInvestment.h"
#include "accounting/qevClsCashedCheck.h"
#include "accounting/qevClsFee.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsTransaction.h"
#include "admin/qevClsCounty.h"
#include "admin/qevClsHoliday.h"
#include "admin/qevClsTaxJurisdiction.h"
#include "common/RaisedError.h"
#include "db/Module1.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsEmployee.h"
#include "parties/qevClsOtherName.h"
#include "parties/qevClsPerson.h"
#include "payments/qevClsRefund.h"
#include "platform/DbConnection.h"
#include "records/qevClsAlert.h"
#include "records/qevClsComment.h"
#include "repairs/qevClsLaborTrackingEntry.h"
#include "repairs/qevClsRepair.h"
#include "service/qevClsInternetMsg.h"
#include "service/qevClsRequestTable.h"

#include <QHash>
#include <functional>

namespace {

struct Stored {
    qint32 argument; // 1-based
    std::function<qint64(const QString&)> idOf;
    QString table;
    QString idColumn;
};

template <typename Record>
std::function<qint64(const QString&)> idBy(qint64 (*id)(const Record&))
{
    return [id](const QString& text) {
        Record record;
        record.FromString(text);
        return id(record);
    };
}

// The records stored by id, by operation.
const QHash<QString, Stored>& storedRecords()
{
    const auto transaction = idBy<qevClsTransaction>([](const auto& r) { return qint64(r.id); });
    const auto comment = idBy<qevClsComment>([](const auto& r) { return qint64(r.commentID()); });
    const auto deposit =
        idBy<qevClsAccountDeposit>([](const auto& r) { return qint64(r.DepositNumber); });
    const auto refund = idBy<qevClsRefund>([](const auto& r) { return qint64(r.id); });
    static const QHash<QString, Stored> table{
        {QStringLiteral("addTransaction"),
         {1, transaction, QStringLiteral("tblTransactionRegister"), QStringLiteral("ID")}},
        {QStringLiteral("voidTransaction"),
         {1, transaction, QStringLiteral("tblTransactionRegister"), QStringLiteral("ID")}},
        {QStringLiteral("deleteTransaction"),
         {1, transaction, QStringLiteral("tblTransactionRegister"), QStringLiteral("ID")}},
        {QStringLiteral("addJournalEntry"),
         {1, idBy<qevClsJournalEntry>([](const auto& r) { return qint64(r.id); }),
          QStringLiteral("tblJournalEntry"), QStringLiteral("id")}},
        {QStringLiteral("addRefund"),
         {1, refund, QStringLiteral("tblRefund"), QStringLiteral("id")}},
        {QStringLiteral("deleteRefund"),
         {1, refund, QStringLiteral("tblRefund"), QStringLiteral("id")}},
        {QStringLiteral("addaccountDeposit"),
         {1, deposit, QStringLiteral("tblDeposit"), QStringLiteral("Deposit_Number")}},
        {QStringLiteral("removeAccountDeposit"),
         {1, deposit, QStringLiteral("tblDeposit"), QStringLiteral("Deposit_Number")}},
        {QStringLiteral("addRepair"),
         {1, idBy<qevClsRepair>([](const auto& r) { return qint64(r.id); }),
          QStringLiteral("tblRepairs"), QStringLiteral("Transaction_Number")}},
        {QStringLiteral("addComment"),
         {2, comment, QStringLiteral("tblComments"), QStringLiteral("ID")}},
        {QStringLiteral("addComments"),
         {2, comment, QStringLiteral("tblComments"), QStringLiteral("ID")}},
        {QStringLiteral("addAlert"),
         {2, idBy<qevClsAlert>([](const auto& r) { return qint64(r.AlertID()); }),
          QStringLiteral("tblAlerts"), QStringLiteral("ID")}},
        {QStringLiteral("addLabor"),
         {1, idBy<qevClsLaborTrackingEntry>([](const auto& r) { return qint64(r.id); }),
          QStringLiteral("tblLaborLog"), QStringLiteral("ID")}},
        {QStringLiteral("addCashedCheck"),
         {1, idBy<qevClsCashedCheck>([](const auto& r) { return qint64(r.id); }),
          QStringLiteral("tblCashedChecks"), QStringLiteral("id")}},
        {QStringLiteral("addInvestment"),
         {1, idBy<qevClsBuisnessInvestment>([](const auto& r) { return qint64(r.id); }),
          QStringLiteral("tblInvestments"), QStringLiteral("ID")}},
        {QStringLiteral("addFee"),
         {1, idBy<qevClsFee>([](const auto& r) { return qint64(r.id); }), QStringLiteral("tblFees"),
          QStringLiteral("ID")}},
        {QStringLiteral("addaccount"),
         {1, idBy<qevClsAccount>([](const auto& r) { return qint64(r.id); }),
          QStringLiteral("tblAccounts"), QStringLiteral("ID")}},
        {QStringLiteral("addCounty"),
         {1, idBy<qevClsCounty>([](const auto& r) { return qint64(r.id()); }),
          QStringLiteral("tblCounties"), QStringLiteral("ID")}},
        {QStringLiteral("addTaxJurisdiction"),
         {1, idBy<qevClsTaxJurisdiction>([](const auto& r) { return qint64(r.id()); }),
          QStringLiteral("tblTaxJurisdictions"), QStringLiteral("ID")}},
        {QStringLiteral("addHoliday"),
         {1, idBy<qevClsHoliday>([](const auto& r) { return qint64(r.id); }),
          QStringLiteral("tblHolidays"), QStringLiteral("ID")}},
        {QStringLiteral("addPerson"),
         {1, idBy<qevClsPerson>([](const auto& r) { return qint64(r.id()); }),
          QStringLiteral("tblPerson"), QStringLiteral("ID")}},
        {QStringLiteral("addOtherNAme"),
         {1, idBy<qevClsOtherName>([](const auto& r) { return qint64(r.id()); }),
          QStringLiteral("tblOtherName"), QStringLiteral("ID")}},
        {QStringLiteral("addcompany"),
         {1, idBy<qevClsCompany>([](const auto& r) { return qint64(r.companyid); }),
          QStringLiteral("tblCompanies"), QStringLiteral("ID")}},
        {QStringLiteral("addEmployee"),
         {1, idBy<qevClsEmployee>([](const auto& r) { return qint64(r.id()); }),
          QStringLiteral("tblEmployee"), QStringLiteral("ID")}},
    };
    return table;
}

} // namespace

std::optional<qevClsServerRecordIds::Unstored>
qevClsServerRecordIds::unstoredIn(const qevClsInternetMsg& request)
{
    const qevClsRequestTable::Row* row = qevClsRequestTable::byCommand(request.Command());
    if (!row)
        return std::nullopt;
    const auto found = storedRecords().constFind(row->operation);
    if (found == storedRecords().cend() || found->argument > request.args.Count())
        return std::nullopt;
    qint64 id = -1;
    try {
        id = found->idOf(request.args.item(found->argument).arg());
    } catch (const RaisedError&) {
        // Not that record's form: the request's own reading says so.
        return std::nullopt;
    }
    if (id == -1)
        return std::nullopt;
    const QVariant stored = Module1::getDatabase()->scalar(
        QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(found->table, found->idColumn),
        {id});
    if (stored.toLongLong() > 0)
        return std::nullopt;
    return Unstored{found->argument, id};
}
