#include "repairs/qevClsLaborTrackingEntry.h"

#include "common/qevClsErrorMsgs.h"
#include "db/NextId.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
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
    try {
        TransactionScope tx;
        DbConnection& db = *tx.connection();
        if (!exists(db, QStringLiteral("SELECT ID FROM tblEmployee WHERE ID = ?"), employeeId)) {
            errmsgs.Add(QStringLiteral("Please choose the employee who did the work."));
            return false;
        }
        if (!exists(db, QStringLiteral("SELECT Stock_Number FROM tblDeal WHERE Stock_Number = ?"),
                    stocknum)) {
            errmsgs.Add(QStringLiteral("There is no car with stock number %1.").arg(stocknum));
            return false;
        }
        const QVariantList values{amount, stocknum, tDate, employeeId, description};
        qint32 storedId = id;
        if (storedId == -1) {
            storedId = qint32(NextId::of(db, QStringLiteral("tblLaborLog"), QStringLiteral("ID")));
            db.execute(QStringLiteral("INSERT INTO tblLaborLog (ID, Amount, Stock_Number, Date, "
                                      "Employeeid, Description) VALUES (?, ?, ?, ?, ?, ?)"),
                       QVariantList{storedId} + values);
        } else if (db.execute(QStringLiteral("UPDATE tblLaborLog SET Amount = ?, Stock_Number = "
                                             "?, Date = ?, Employeeid = ?, Description = ? WHERE "
                                             "ID = ?"),
                              values + QVariantList{storedId}) != 1) {
            errmsgs.Add(QStringLiteral("Cannot find the labor entry to edit."));
            return false;
        }
        tx.commit();
        id = storedId;
        return true;
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
        return false;
    }
}
