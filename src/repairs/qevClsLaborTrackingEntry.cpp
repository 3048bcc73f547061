#include "repairs/qevClsLaborTrackingEntry.h"

#include "common/qevClsErrorMsgs.h"
#include "db/IdRowStore.h"
#include "platform/DbConnection.h"
#include "platform/TransactionScope.h"

namespace qevClsLaborTrackingEntryRules {

constexpr int descriptionLength = 50;

bool exists(DbConnection& db, const QString& statement, qint32 key)
{
    return !db.scalar(statement, {key}).isNull();
}

} // namespace qevClsLaborTrackingEntryRules

bool qevClsLaborTrackingEntry::addToDB(qevClsErrorMsgs& errmsgs)
{
    using namespace qevClsLaborTrackingEntryRules;
    if (description.size() > descriptionLength) {
        errmsgs.Add(QStringLiteral("The labor description cannot be longer than %1 characters.")
                        .arg(descriptionLength));
        return false;
    }
    return IdRowStore::save(
        QStringLiteral("tblLaborLog"), id,
        {QStringLiteral("Amount"), QStringLiteral("Stock_Number"), QStringLiteral("Date"),
         QStringLiteral("Employeeid"), QStringLiteral("Description")},
        [this] {
            return QVariantList{amount, stocknum, tDate, employeeId, description};
        },
        QStringLiteral("Cannot find the labor entry to edit."), errmsgs,
        [this, &errmsgs] {
            DbConnection& db = *TransactionScope::ambientConnection();
            if (!exists(db, QStringLiteral("SELECT ID FROM tblEmployee WHERE ID = ?"),
                        employeeId)) {
                errmsgs.Add(QStringLiteral("Please choose the employee who did the work."));
                return false;
            }
            if (!exists(db,
                        QStringLiteral("SELECT Stock_Number FROM tblDeal WHERE Stock_Number = ?"),
                        stocknum)) {
                errmsgs.Add(QStringLiteral("There is no car with stock number %1.").arg(stocknum));
                return false;
            }
            return true;
        });
}
