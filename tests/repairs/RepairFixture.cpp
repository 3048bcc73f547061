#include "repairs/RepairFixture.h"

#include "deal/qevClsTax.h"
#include "platform/DbConnection.h"
#include "platform/DbValue.h"
#include "repairs/qevClsRepair.h"
#include "repairs/qevClsRepairParts.h"
#include "support/VehicleRows.h"

RepairFixture::RepairFixture() = default;
RepairFixture::~RepairFixture() = default;

void RepairFixture::SetUp()
{
    const auto connection = db.connect();
    // Receivable (17), repair (12) and repair tax (4).
    for (const auto& [id, role] : {std::pair{11, 17}, std::pair{12, 12}, std::pair{13, 4}})
        connection->execute(QStringLiteral("INSERT INTO tblAccounts (ID, Name, accounttypeid, "
                                           "bucketid) VALUES (?, ?, 1, ?)"),
                            {id, QStringLiteral("Account %1").arg(id), role});
    connection->execute(
        QStringLiteral("INSERT INTO tblSalesTax (ID, Sales_Tax_Rate) VALUES (?, ?)"),
        {kTaxId, kRate});
    m_vehicles = std::make_unique<VehicleRows>();
}

void RepairFixture::addDeal(qint32 stockNumber, qint32 saleType, const QDate& sold, qint32 status,
                            const QDate& lastDue)
{
    const auto connection = db.connect();
    m_vehicles->add(stockNumber, QStringLiteral("VIN%1").arg(stockNumber), saleType, sold, 5);
    // Every stored deal names its title type, as Add Car stores it.
    connection->execute(QStringLiteral("UPDATE tblDeal SET Title_Type = ? WHERE Stock_Number = ?"),
                        {1, stockNumber});
    connection->execute(QStringLiteral("INSERT INTO tblBuyerDeals (Stock_Number) VALUES (?)"),
                        {stockNumber});
    const qint64 statusId = DbValue::toLong(connection->scalar(
                                QStringLiteral("SELECT COUNT(*) FROM tblStatusChange"))) +
                            1;
    connection->execute(QStringLiteral("INSERT INTO tblStatusChange (Status_ID, Stock_Number, "
                                       "Date_of_Status_Change, New_Status_Type) VALUES (?, ?, ?, "
                                       "?)"),
                        {statusId, stockNumber, sold, status});
    if (lastDue.isValid())
        for (int n = 0; n < 3; ++n)
            connection->execute(QStringLiteral("INSERT INTO tblcustaccts (stocknum, Number, "
                                               "\"pmt date\") VALUES (?, ?, ?)"),
                                {stockNumber, n + 1, lastDue.addMonths(n - 2)});
}

std::unique_ptr<qevClsRepair> RepairFixture::exampleBill(qint32 stockNumber, const QDate& date)
{
    auto bill = std::make_unique<qevClsRepair>();
    bill->stocknum = stockNumber;
    bill->repairDate = date;
    bill->PickUpDate = date;
    bill->laborCost = 100;
    bill->description = QStringLiteral("Brakes");
    bill->tsalesTax()->setTaxID(kTaxId);
    bill->tsalesTax()->setTaxRate(kRate);
    for (int i = 0; i < 3; ++i)
        bill->parts()->Add(QStringLiteral("P-%1").arg(i), QStringLiteral("Pad %1").arg(i), 3.335, 1,
                           QString::number(i));
    return bill;
}

qint64 RepairFixture::count(const QString& table, const QString& condition,
                            const QVariantList& values) const
{
    QString statement = QStringLiteral("SELECT COUNT(*) FROM ") + table;
    if (!condition.isEmpty())
        statement += QStringLiteral(" WHERE ") + condition;
    return DbValue::toLong(db.connect()->scalar(statement, values));
}

QVariant RepairFixture::value(const QString& statement, const QVariantList& values) const
{
    return db.connect()->scalar(statement, values);
}
