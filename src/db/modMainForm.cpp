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

std::unique_ptr<Recordset> modMainForm::openVehicleSearch(const VehicleSearchFilter& filter)
{
    const auto connection = Module1::getDatabase();
    const VehicleSearchStatement statement(filter, readColumnsOfMain(*connection));
    if (!statement.isValid())
        throw DbException(DbException::MissingColumn, statement.error());
    return std::make_unique<Recordset>(connection, statement.text(), statement.values(),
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
