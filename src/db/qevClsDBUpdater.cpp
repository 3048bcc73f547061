#include "db/qevClsDBUpdater.h"

#include "common/fuvClsDataPairList.h"
#include "common/fuvModConstructors.h"
#include "common/qevClsErrorMsgs.h"
#include "db/NextId.h"
#include "db/clsQevDBLocker.h"
#include "platform/DbConnection.h"
#include "platform/Recordset.h"
#include "platform/TransactionScope.h"

#include <QScopeGuard>

namespace {

bool nameTakenByAnother(DbConnection& connection, const QString& name, qint32 id)
{
    return !connection
                .scalar(QStringLiteral("SELECT Make_ID FROM tblMakes WHERE lower(Make_Type) = "
                                       "lower(?) AND Make_ID <> ?"),
                        {name, id})
                .isNull();
}

} // namespace

bool qevClsDBUpdater::addMakes(fuvClsDataPairList& makes, qevClsErrorMsgs& errors,
                               fuvClsDataPairList& stored) const
{
    // The makes are stored as one unit: ids are claimed under the write lock
    // and a failure part-way keeps none of the list's changes.
    TransactionScope transaction;
    DbConnection& connection = *transaction.connection();
    qint64 nextId = NextId::of(connection, QStringLiteral("tblMakes"), QStringLiteral("Make_ID"));
    bool storedAny = false;
    QList<QSharedPointer<fuvClsDataPair>> added;
    // A database error rolls the whole list back and reaches the caller; the
    // new makes then give back the ids they were handed, which no row holds.
    QList<QSharedPointer<fuvClsDataPair>> numbered;
    auto giveIdsBack = qScopeGuard([&numbered] {
        for (const auto& make : numbered)
            make->setKey(-1);
    });

    for (const auto& make : makes.NewEnum()) {
        const QString name = make->value().toString();
        if (nameTakenByAnother(connection, name, make->key())) {
            errors.Add(QStringLiteral("The make ") + name +
                       QStringLiteral(" already exists, please choose a unique name"));
            continue;
        }
        if (make->key() == -1) {
            make->setKey(qint32(nextId++));
            numbered.append(make);
        }
        Recordset row(transaction.connection(),
                      QStringLiteral("SELECT * FROM tblMakes WHERE Make_ID = ?"), {make->key()});
        if (row.isEmpty()) {
            row.addNew();
            row.setValue(QStringLiteral("Make_ID"), make->key());
            row.setValue(QStringLiteral("Make_Type"), name);
            row.update();
        }
        if (!clsQevDBLocker::instance().lockCurrentRecord(row, errors))
            break;
        row.edit();
        row.setValue(QStringLiteral("Make_Type"), name);
        row.update();
        clsQevDBLocker::instance().unLockCurrentRecord(row, errors, true);
        added.append(fuvModConstructors::newDataPair(make->key(), name));
        storedAny = true;
    }
    transaction.commit();
    giveIdsBack.dismiss();
    for (const auto& make : added)
        stored.Append(make);
    return storedAny;
}
