#include "service/VoreClientFixture.h"

#include "inventory/qevClsCar.h"
#include "inventory/qevClsTitle.h"
#include "parties/PasswordHash.h"
#include "platform/DbConnection.h"
#include "platform/DbValue.h"
#include "support/EmployeeRows.h"
#include "support/StoredSale.h"

void VoreClientFixture::SetUp()
{
    spy = std::make_unique<QSignalSpy>(&client, &qevClsVoreClient::changed);
}

void VoreClientFixture::protectWithAdminPassword()
{
    db.connect()->execute(QStringLiteral("UPDATE tblInitialValues SET adminpwd = ?"),
                          {PasswordHash::hash(QStringLiteral("Admin#2024"))});
}

qint32 VoreClientFixture::addClerk(const QString& displayId, const QStringList& privileges)
{
    const auto connection = db.connect();
    return EmployeeRows::add(*connection, displayId, QStringLiteral("pw-") + displayId, privileges);
}

qint32 VoreClientFixture::addFormerEmployee()
{
    const auto connection = db.connect();
    return EmployeeRows::add(*connection, QStringLiteral("former"), QString(),
                             EmployeeRows::allPrivileges(), false);
}

QList<VoreClientFixture::Notice> VoreClientFixture::takeChanges()
{
    QList<Notice> notices;
    for (const QList<QVariant>& signal : std::as_const(*spy))
        notices.append({signal.at(0).value<Change>(), signal.at(1).toLongLong()});
    spy->clear();
    return notices;
}

qint64 VoreClientFixture::count(const QString& table, const QString& condition,
                                const QVariantList& values) const
{
    QString statement = QStringLiteral("SELECT COUNT(*) FROM ") + table;
    if (!condition.isEmpty())
        statement += QStringLiteral(" WHERE ") + condition;
    return DbValue::toLong(db.connect()->scalar(statement, values));
}

QVariant VoreClientFixture::value(const QString& statement, const QVariantList& values) const
{
    return db.connect()->scalar(statement, values);
}

qint64 VoreClientFixture::addCar(const QString& vin, qint64 titleType)
{
    return storedSale().addCar(vin, titleType);
}

StoredSale& VoreClientFixture::storedSale()
{
    if (!m_storedSale) {
        m_connection = db.connect();
        m_storedSale = std::make_unique<StoredSale>(*m_connection);
    }
    return *m_storedSale;
}

void VoreClientFixture::addStatus(qint64 stockNumber, int statusId, const QDate& date)
{
    const qint64 id = count(QStringLiteral("tblStatusChange")) + 1;
    db.connect()->execute(QStringLiteral("INSERT INTO tblStatusChange (Status_ID, Stock_Number, "
                                         "Date_of_Status_Change, New_Status_Type) VALUES (?, ?, "
                                         "?, ?)"),
                          {id, stockNumber, date, statusId});
}

void VoreClientFixture::markSold(qint64 stockNumber, int dealType, const QDate& sellDay)
{
    db.connect()->execute(QStringLiteral("UPDATE tblDeal SET Sale_Type = ?, Our_Sell_Day = ? "
                                         "WHERE Stock_Number = ?"),
                          {dealType, sellDay, stockNumber});
}

void VoreClientFixture::bindEveryPostingRole()
{
    storedSale().bindEveryPostingRole();
}
