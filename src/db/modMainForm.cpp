#include "db/modMainForm.h"

#include "db/Module1.h"
#include "db/VehicleSearchStatement.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/Recordset.h"

#include <QHash>
#include <QMutex>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

QMutex columnsMutex;
QHash<QString, QStringList>& columnsByDatabase()
{
    static QHash<QString, QStringList> cache;
    return cache;
}

QStringList readColumnsOfMain(DbConnection& connection)
{
    const QString key = connection.config().key();
    {
        const QMutexLocker lock(&columnsMutex);
        const auto found = columnsByDatabase().constFind(key);
        if (found != columnsByDatabase().constEnd())
            return *found;
    }
    const QSqlQuery query = connection.run(QStringLiteral("SELECT * FROM Main WHERE 1 = 0"));
    const QSqlRecord record = query.record();
    QStringList columns;
    for (int i = 0; i < record.count(); ++i)
        columns.append(record.fieldName(i));
    const QMutexLocker lock(&columnsMutex);
    columnsByDatabase().insert(key, columns);
    return columns;
}

} // namespace

QStringList modMainForm::columnsOfMain()
{
    const auto connection = Module1::getDatabase();
    return readColumnsOfMain(*connection);
}

void modMainForm::openVehicleSearch(
    std::unique_ptr<Recordset>& rows, int modelYear, const QString& body, const QString& make,
    const QString& model, const QString& licensePlate, const QString& vin, qint64 stockNumber,
    const QString& location, bool soldOnly, bool unsoldOnly, const QString& buyerFirstName,
    const QString& buyerLastName, bool repossessedOnly, bool inactiveOnly, bool withoutTitleOnly,
    const QString& sortColumn, bool sortDescending, const QString& insuranceStatus,
    const QString& columnList, const QString& dealType, const QString& noteStatus)
{
    const VehicleSearchFilter filter{modelYear,       body,           make,
                                     model,           licensePlate,   vin,
                                     stockNumber,     location,       soldOnly,
                                     unsoldOnly,      buyerFirstName, buyerLastName,
                                     repossessedOnly, inactiveOnly,   withoutTitleOnly,
                                     sortColumn,      sortDescending, insuranceStatus,
                                     columnList,      dealType,       noteStatus};
    const auto connection = Module1::getDatabase();
    const VehicleSearchStatement statement(filter, readColumnsOfMain(*connection));
    if (!statement.isValid())
        throw DbException(DbException::MissingColumn, statement.error());
    rows = std::make_unique<Recordset>(connection, statement.text(), statement.values(),
                                       Recordset::Access::ReadOnly);
}

QVariant modMainForm::getOverrideHolidaysSetting()
{
    const Recordset row(Module1::getDatabase(),
                        QStringLiteral("SELECT overrideholidaysandtimes FROM tblInitialValues"));
    if (row.isEmpty())
        throw DbException(DbException::NoCurrentRecord, QStringLiteral("No current record."),
                          row.statement());
    return row.value(QStringLiteral("overrideholidaysandtimes"));
}
