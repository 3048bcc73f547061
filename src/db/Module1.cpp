#include "db/Module1.h"

#include "platform/Database.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/MessageBox.h"
#include "platform/Recordset.h"

namespace {

// The settings row is required: every installation has exactly one.
void requireRow(const Recordset& row)
{
    if (row.isEmpty())
        throw DbException(DbException::NoCurrentRecord, QStringLiteral("No current record."),
                          row.statement());
}

bool readsAsNumber(const QString& text)
{
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok;
}

} // namespace

std::shared_ptr<DbConnection> Module1::getDatabase()
{
    return Database::connect();
}

QString Module1::getAdminPassword()
{
    const Recordset row(getDatabase(), QStringLiteral("SELECT adminpwd FROM tblInitialValues"));
    requireRow(row);
    return row.text(QStringLiteral("adminpwd"));
}

int Module1::getShowPriceSetting()
{
    const Recordset row(getDatabase(), QStringLiteral("SELECT showPrice FROM tblInitialValues"));
    requireRow(row);
    return row.toBool(QStringLiteral("showPrice")) ? 2 : 1;
}

QString Module1::formatPhoneNumber(const QString& stored)
{
    if (!readsAsNumber(stored))
        return stored;
    return QLatin1Char('(') + stored.left(3) + QStringLiteral(") ") + stored.mid(3, 3) +
           QLatin1Char('-') + stored.right(4);
}

QString Module1::getCurrentLocationId()
{
    Recordset location(getDatabase(),
                       QStringLiteral("SELECT * FROM tblLocation WHERE isCurrentLocation = ?"),
                       {true});
    if (location.isEmpty()) {
        MessageBox::show(QStringLiteral("Error with Location, contact administrator"),
                         QStringLiteral("Error."));
        return {};
    }
    for (const QString& column :
         {QStringLiteral("Phone_1"), QStringLiteral("Phone_2"), QStringLiteral("Fax")}) {
        const QString stored = location.text(column);
        if (!readsAsNumber(stored))
            continue;
        location.edit();
        location.setValue(column, formatPhoneNumber(stored));
        location.update();
    }
    return location.text(QStringLiteral("Location_ID"));
}
