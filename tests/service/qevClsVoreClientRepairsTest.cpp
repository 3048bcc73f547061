#include "common/fuvModXml.h"
#include "common/qevClsErrorMsg.h"
#include "deal/qevClsMiscRecords.h"
#include "deal/qevClsMiscTable.h"
#include "deal/qevClsTax.h"
#include "inventory/qevClsCar.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsEmployee.h"
#include "platform/DbConnection.h"
#include "repairs/qevClsLaborTrackingEntry.h"
#include "repairs/qevClsLaborTrackingList.h"
#include "repairs/qevClsRepair.h"
#include "repairs/qevClsRepairList.h"
#include "repairs/qevClsRepairParts.h"
#include "service/VoreClientFixture.h"
#include "support/TestDatabase.h"
#include "support/VehicleRows.h"

#include <QDomElement>
#include <QSqlQuery>
#include <tuple>

// Repair bills through the facade: the account checks before a bill is
// stored, the buyer rows given back, removal and the list of a vehicle.

namespace {

constexpr qint32 kRepairStock = 100;
const QDate kRepairSold(2024, 3, 1);
const QDate kRepairLastDue(2024, 12, 1);

class VoreClientRepairsTest : public VoreClientFixture {
protected:
    void SetUp() override
    {
        VoreClientFixture::SetUp();
        const auto connection = db.connect();
        for (const auto& [id, role] : {std::pair{11, 17}, std::pair{12, 12}, std::pair{13, 4}})
            connection->execute(QStringLiteral("INSERT INTO tblAccounts (ID, Name, "
                                               "accounttypeid, bucketid) VALUES (?, ?, 1, ?)"),
                                {id, QStringLiteral("Account %1").arg(id), role});
    }
    // A deal of the given type on the stock number, with an active status
    // and, for a note, instalments up to kRepairLastDue.
    void addDeal(qint32 saleType, qint32 status = 1)
    {
        const auto connection = db.connect();
        vehicles().add(kRepairStock, QStringLiteral("VIN-REPAIR"), saleType, kRepairSold, 5);
        connection->execute(QStringLiteral("INSERT INTO tblBuyerDeals (Stock_Number) VALUES (?)"),
                            {kRepairStock});
        addStatus(kRepairStock, status, kRepairSold);
        if (saleType == 3)
            connection->execute(QStringLiteral("INSERT INTO tblcustaccts (stocknum, Number, "
                                               "\"pmt date\") VALUES (?, 1, ?)"),
                                {kRepairStock, kRepairLastDue});
    }
    static std::unique_ptr<qevClsRepair> bill(const QDate& date, bool charge = true)
    {
        auto repair = std::make_unique<qevClsRepair>();
        repair->stocknum = kRepairStock;
        repair->repairDate = date;
        repair->PickUpDate = date;
        repair->laborCost = 40;
        repair->charge = charge;
        repair->parts()->Add(QStringLiteral("1"), QStringLiteral("Belt"), 10, 1);
        repair->tsalesTax()->setTaxID(0);
        return repair;
    }
    // Made on first use, once the database is there.
    VehicleRows& vehicles()
    {
        if (!m_vehicles)
            m_vehicles = std::make_unique<VehicleRows>();
        return *m_vehicles;
    }
    bool buyerRowsLocked() const
    {
        return !value(QStringLiteral("SELECT Locked_By FROM tblBuyerDeals WHERE Stock_Number = ?"),
                      {kRepairStock})
                    .isNull();
    }

private:
    std::unique_ptr<VehicleRows> m_vehicles;
};

} // namespace

TEST_F(VoreClientRepairsTest, AChargedBillOnAStockedVehicleIsRefusedAnUnchargedOneIsKept)
{
    vehicles().add(kRepairStock, QStringLiteral("VIN-STOCK"), 0);
    auto charged = bill(QDate(2024, 4, 1));
    EXPECT_FALSE(client.addRepair(admin, *charged, errors));
    EXPECT_EQ(errors.Display(),
              QStringLiteral("Repair bill must be due before last payment due date."));
    EXPECT_EQ(count(QStringLiteral("tblRepairs")), 0);

    errors.Clear();
    // Another desk holds the buyer rows meanwhile: a cost-only bill does
    // not touch them and reports nothing about them.
    db.connect()->execute(QStringLiteral("INSERT INTO tblBuyerDeals (Stock_Number, Locked_By) "
                                         "VALUES (?, '77')"),
                          {kRepairStock});
    auto cost = bill(QDate(2024, 4, 1), false);
    ASSERT_TRUE(client.addRepair(admin, *cost, errors)) << shownErrors();
    EXPECT_TRUE(errors.isEmpty()) << shownErrors();
    EXPECT_EQ(cost->id, 1);
    EXPECT_EQ(takeChanges(), (QList<Notice>{{Change::Repair, kRepairStock}}));
}

TEST_F(VoreClientRepairsTest, ANoteTakesBillsUpToItsLastDueDateAndGivesTheBuyerRowsBack)
{
    addDeal(3);
    auto onLastDue = bill(kRepairLastDue);
    ASSERT_TRUE(client.addRepair(admin, *onLastDue, errors)) << shownErrors();
    EXPECT_FALSE(buyerRowsLocked());
    EXPECT_EQ(client.getMiscAccount(kRepairStock, errors).Count(), 1);

    auto dayAfter = bill(kRepairLastDue.addDays(1));
    EXPECT_FALSE(client.addRepair(admin, *dayAfter, errors));
    EXPECT_EQ(errors.Display(),
              QStringLiteral("Repair bill must be due before last payment due date."));
    EXPECT_EQ(count(QStringLiteral("tblRepairs")), 1);
}

TEST_F(VoreClientRepairsTest, EveryFailingAccountCheckIsReportedAtOnce)
{
    addDeal(3, 7); // repossessed
    auto early = bill(kRepairSold.addDays(-1));
    EXPECT_FALSE(client.addRepair(admin, *early, errors));
    ASSERT_EQ(errors.Count(), 2);
    EXPECT_EQ(errors.item(1)->ErrorMsg(),
              QStringLiteral("Repair bills cannot be added to closed accounts, reopen this "
                             "account and try again."));
    EXPECT_EQ(errors.item(2)->ErrorMsg(),
              QStringLiteral("Repair bills must be due after the vehicle was sold: 3/1/2024"));
    EXPECT_EQ(count(QStringLiteral("tblRepairs")), 0);
    EXPECT_TRUE(takeChanges().isEmpty());
}

TEST_F(VoreClientRepairsTest, ATextHoldingTheSummarySeparatorIsRefusedWithTheOtherChecks)
{
    addDeal(1);
    auto repair = bill(kRepairSold.addDays(-1));
    repair->remark = QStringLiteral("see ^^ note");
    EXPECT_FALSE(client.addRepair(admin, *repair, errors));
    ASSERT_EQ(errors.Count(), 2);
    EXPECT_EQ(errors.item(1)->ErrorMsg(), QStringLiteral("Remarks cannot contain ^^."));
    EXPECT_EQ(count(QStringLiteral("tblRepairs")), 0);
}

TEST_F(VoreClientRepairsTest, OnlyACurrentEmployeeWithTheRepairPrivilegeMayAct)
{
    addDeal(1);
    protectWithAdminPassword();
    const qint32 clerk = addClerk(QStringLiteral("clerk"), {QStringLiteral("PrivMakePayment")});
    auto repair = bill(QDate(2024, 3, 5));
    EXPECT_FALSE(client.addRepair(clerk, *repair, errors));
    EXPECT_FALSE(client.addRepair(nobody, *repair, errors));
    EXPECT_EQ(errors.Count(), 2);
    EXPECT_EQ(count(QStringLiteral("tblRepairs")), 0);

    const qint32 mechanic = addClerk(QStringLiteral("shop"), {QStringLiteral("PrivAddRepair")});
    errors.Clear();
    ASSERT_TRUE(client.addRepair(mechanic, *repair, errors)) << shownErrors();
    const auto list = client.getRepairList(kRepairStock, errors);
    ASSERT_EQ(list->Count(), 1);
    EXPECT_FALSE(client.removeRepair(clerk, -1, *list->item(1), errors));
    EXPECT_EQ(count(QStringLiteral("tblRepairs")), 1);
}

TEST_F(VoreClientRepairsTest, ABillIsRemovedWithItsChargeThroughTheList)
{
    addDeal(1);
    auto repair = bill(QDate(2024, 3, 5));
    ASSERT_TRUE(client.addRepair(admin, *repair, errors)) << shownErrors();
    takeChanges();
    const qevClsMiscRecords rows = client.getMiscAccount(kRepairStock, errors);
    ASSERT_EQ(rows.Count(), 1);
    EXPECT_NEAR(rows.TotalDue(rows.item(1)->id), 50, 0.005);

    const auto list = client.getRepairList(kRepairStock, errors);
    ASSERT_EQ(list->Count(), 1);
    ASSERT_TRUE(client.removeRepair(admin, rows.item(1)->Number, *list->item(1), errors))
        << shownErrors();
    EXPECT_EQ(client.getMiscAccount(kRepairStock, errors).Count(), 0);
    EXPECT_EQ(count(QStringLiteral("tblMiscInvoices")), 0);
    EXPECT_EQ(count(QStringLiteral("tblMiscInvoiceLines")), 0);
    EXPECT_EQ(client.getRepairList(kRepairStock, errors)->Count(), 0);
    EXPECT_EQ(takeChanges(), (QList<Notice>{{Change::Repair, kRepairStock}}));

    EXPECT_FALSE(client.removeRepair(admin, -1, *list->item(1), errors));
    EXPECT_EQ(errors.Display(), QStringLiteral("Repair not found."));
}

TEST_F(VoreClientRepairsTest, LabourIsLoggedByAnEmployeeWithTheTrackLaborPrivilege)
{
    const qint64 stock = addCar(QStringLiteral("1HGCM82633A004352"));
    auto list =
        client.getLaborList(errors, QString(), QDate(1900, 1, 1), QDate(1900, 1, 1), -1, -1, -1);
    EXPECT_EQ(list->Count(), 0);
    qevClsLaborTrackingEntry entry;
    entry.employee()->setId(admin);
    entry.car()->setStocknum(stock);
    entry.amount = 77.4975;
    entry.LaborDate = QDateTime(QDate(2024, 3, 1), QTime(0, 0));
    ASSERT_TRUE(client.addLabor(entry, *list, admin, errors)) << shownErrors();
    // The list behind the window is refilled with its filters.
    ASSERT_EQ(list->Count(), 1);
    EXPECT_DOUBLE_EQ(list->item(1)->amount, 77.4975);
    EXPECT_EQ(takeChanges(), (QList<Notice>{{Change::Labor, stock}}));

    protectWithAdminPassword();
    const qint32 clerk = addClerk(QStringLiteral("clerk"), {QStringLiteral("PrivMakePayment")});
    entry.amount = 0;
    list->Clear();
    EXPECT_FALSE(client.addLabor(entry, *list, clerk, errors));
    EXPECT_EQ(list->Count(), 1); // refilled after a refusal too
    EXPECT_EQ(count(QStringLiteral("tblLaborLog")), 1);
}

namespace {

// What a queued check says, read back from its stored text.
struct QueuedRepairCheck {
    QString date;
    QString memo;
    QString toPrint;
    QString payeeCompany;
    QString lineAmount;
    QString lineAccount;
    QString lineStock;
};

QList<QueuedRepairCheck> queuedRepairChecks(TestDatabase& db)
{
    QList<QueuedRepairCheck> checks;
    const auto connection = db.connect();
    QSqlQuery rows =
        connection->run(QStringLiteral("SELECT \"check\" FROM tblPendingchecks ORDER BY id"));
    while (rows.next()) {
        const QDomElement check = fuvModXml::elementFromString(rows.value(0).toString());
        const QDomNode line = fuvModXml::childNode(
            fuvModXml::childNode(check, QStringLiteral("qevClsTransactionLineList")),
            QStringLiteral("qevClsTransactionLine"));
        checks.append(
            {fuvModXml::nodeText(check, QStringLiteral("date")),
             fuvModXml::nodeText(line, QStringLiteral("memo")),
             fuvModXml::nodeText(check, QStringLiteral("toPrint")),
             fuvModXml::nodeText(fuvModXml::childNode(check, QStringLiteral("qevClsCompany")),
                                 QStringLiteral("id")),
             fuvModXml::nodeText(line, QStringLiteral("amount")),
             fuvModXml::nodeText(fuvModXml::childNode(line, QStringLiteral("qevClsAccount")),
                                 QStringLiteral("ID")),
             fuvModXml::nodeText(fuvModXml::childNode(line, QStringLiteral("qevClsDeal")),
                                 QStringLiteral("stockNum"))});
    }
    return checks;
}

class VoreClientRepairChecksTest : public VoreClientRepairsTest {
protected:
    void SetUp() override
    {
        VoreClientRepairsTest::SetUp();
        const auto connection = db.connect();
        // Inventory Asset and Cost of Goods.
        for (const auto& [id, role] : {std::pair{21, 1}, std::pair{23, 13}})
            connection->execute(QStringLiteral("INSERT INTO tblAccounts (ID, Name, "
                                               "accounttypeid, bucketid) VALUES (?, ?, 1, ?)"),
                                {id, QStringLiteral("Account %1").arg(id), role});
    }
    // Parts 30.00 (two lines), outside work 50.00 by company 7, no towing.
    static std::unique_ptr<qevClsRepair> costlyBill(const QDate& date, bool charge)
    {
        auto repair = std::make_unique<qevClsRepair>();
        repair->stocknum = kRepairStock;
        repair->repairDate = date;
        repair->PickUpDate = date;
        repair->charge = charge;
        repair->parts()->Add(QStringLiteral("1"), QStringLiteral("Filter"), 12.5, 2);
        repair->parts()->Add(QStringLiteral("2"), QStringLiteral("Oil"), 5, 1);
        repair->outSideCost = 50;
        repair->outsideRepairMan()->companyid = 7;
        repair->outsideRepairMan()->companyName = QStringLiteral("Body Shop");
        repair->tsalesTax()->setTaxID(0);
        return repair;
    }
    // Every line names the car the money was spent on, as the register
    // shows it.
    static QString carDescription()
    {
        qevClsCar car;
        car.fromStock(kRepairStock);
        return car.carInfo();
    }
    static QList<QueuedRepairCheck> expected(const QString& date, const QString& account)
    {
        const QString stock = QString::number(kRepairStock);
        return {{date, carDescription(), QStringLiteral("True"), QStringLiteral("-1"),
                 QStringLiteral("30"), account, stock},
                {date, carDescription(), QStringLiteral("True"), QStringLiteral("7"),
                 QStringLiteral("50"), account, stock}};
    }
};

bool operator==(const QueuedRepairCheck& a, const QueuedRepairCheck& b)
{
    return std::tie(a.date, a.memo, a.toPrint, a.payeeCompany, a.lineAmount, a.lineAccount,
                    a.lineStock) == std::tie(b.date, b.memo, b.toPrint, b.payeeCompany,
                                             b.lineAmount, b.lineAccount, b.lineStock);
}

void PrintTo(const QueuedRepairCheck& c, std::ostream* out)
{
    *out << QStringList{c.date,       c.memo,        c.toPrint,  c.payeeCompany,
                        c.lineAmount, c.lineAccount, c.lineStock}
                .join(QStringLiteral(" | "))
                .toStdString();
}

} // namespace

TEST_F(VoreClientRepairChecksTest, ABillOnASoldVehicleQueuesItsCostsOnCostOfGoods)
{
    addDeal(3);
    auto repair = costlyBill(QDate(2024, 4, 2), true);
    ASSERT_TRUE(client.addRepair(admin, *repair, errors)) << shownErrors();
    EXPECT_EQ(queuedRepairChecks(db), expected(QStringLiteral("4/2/2024"), QStringLiteral("23")));
    EXPECT_TRUE(carDescription().endsWith(QStringLiteral("REPAIR")))
        << carDescription().toStdString();
}

TEST_F(VoreClientRepairChecksTest, ABillOnAVehicleInStockQueuesItsCostsOnInventory)
{
    vehicles().add(kRepairStock, QStringLiteral("VIN-STOCK"), 0);
    auto repair = costlyBill(QDate(2024, 4, 2), false);
    repair->towingCost = 20.255;
    ASSERT_TRUE(client.addRepair(admin, *repair, errors)) << shownErrors();
    auto checks = expected(QStringLiteral("4/2/2024"), QStringLiteral("21"));
    checks.append({QStringLiteral("4/2/2024"), carDescription(), QStringLiteral("True"),
                   QStringLiteral("-1"), QStringLiteral("20.26"), QStringLiteral("21"),
                   QString::number(kRepairStock)});
    EXPECT_EQ(queuedRepairChecks(db), checks);
}

TEST_F(VoreClientRepairChecksTest, ARefusedBillQueuesNothing)
{
    vehicles().add(kRepairStock, QStringLiteral("VIN-STOCK"), 0);
    auto charged = costlyBill(QDate(2024, 4, 2), true);
    EXPECT_FALSE(client.addRepair(admin, *charged, errors));
    EXPECT_EQ(count(QStringLiteral("tblPendingchecks")), 0);
}

TEST_F(VoreClientRepairChecksTest, ACheckThatCannotBeQueuedTakesTheBillBackWithIt)
{
    addDeal(3);
    db.connect()->execute(QStringLiteral("DROP TABLE tblPendingchecks"), {});
    auto repair = costlyBill(QDate(2024, 4, 2), true);
    EXPECT_FALSE(client.addRepair(admin, *repair, errors));
    EXPECT_FALSE(errors.isEmpty());
    EXPECT_EQ(count(QStringLiteral("tblRepairs")), 0);
    EXPECT_EQ(count(QStringLiteral("tblMiscInvoices")), 0);
    EXPECT_FALSE(buyerRowsLocked());
    EXPECT_TRUE(takeChanges().isEmpty());
}

TEST_F(VoreClientRepairChecksTest, WithoutTheRoleAccountTheCheckWaitsWithoutAnAccount)
{
    db.connect()->execute(QStringLiteral("DELETE FROM tblAccounts WHERE ID = 23"), {});
    addDeal(3);
    auto repair = costlyBill(QDate(2024, 4, 2), true);
    ASSERT_TRUE(client.addRepair(admin, *repair, errors)) << shownErrors();
    EXPECT_EQ(queuedRepairChecks(db), expected(QStringLiteral("4/2/2024"), QStringLiteral("-1")));
}
