#include "accounting/qevClsInvoice.h"
#include "common/qevClsStringList.h"
#include "db/clsQevDBLocker.h"
#include "deal/qevClsMiscRecords.h"
#include "deal/qevClsMiscTable.h"
#include "deal/qevClsTax.h"
#include "parties/qevClsEmployee.h"
#include "platform/DbConnection.h"
#include "platform/DbValue.h"
#include "quickbooks/qevClsTxnItemList.h"
#include "repairs/RepairFixture.h"
#include "repairs/qevClsRepair.h"
#include "repairs/qevClsRepairParts.h"

// Storing a repair bill with its charge, and removing it again.

namespace {

constexpr qint32 kStoreRetail = 100;
constexpr qint32 kStoreNote = 200;
const QDate kStoreSold(2024, 3, 1);

class RepairStoreTest : public RepairFixture {
protected:
    qint32 miscNumberOfRepair(qint32 stockNumber)
    {
        qevClsMiscTable table;
        table.setStocknum(stockNumber);
        for (const auto& row : table.getMiscTable(errors, false).NewEnum())
            if (row->ForID == qevClsMiscTable::RepairForId)
                return row->Number;
        return -1;
    }
    // Every table a bill writes, so a refused save can be shown to change
    // nothing.
    QList<qint64> footprint() const
    {
        return {count(QStringLiteral("tblRepairs")),
                count(QStringLiteral("tblRepairParts")),
                count(QStringLiteral("tblRepairDescriptions")),
                count(QStringLiteral("tblMiscInvoices")),
                count(QStringLiteral("tblMiscInvoiceLines")),
                count(QStringLiteral("tblcustacctsmisc"))};
    }
};

} // namespace

TEST_F(RepairStoreTest, AChargedBillBecomesAMiscChargeWithItsRepairAndTaxLines)
{
    addDeal(kStoreRetail, 1, kStoreSold);
    db.connect()->execute(QStringLiteral("INSERT INTO tblPerson (ID, First_Name, Last_Name) "
                                         "VALUES (5, 'Bo', 'Buyer')"));
    auto bill = exampleBill(kStoreRetail, QDate(2024, 3, 10));
    bill->services()->Add(QStringLiteral("Replaced pads"), 1);
    bill->services()->Add(QStringLiteral("Road test"), 1);
    ASSERT_TRUE(bill->addToDB(errors)) << shown();

    EXPECT_EQ(bill->id, 1);
    EXPECT_EQ(bill->ourRepairMan()->id(), 0);
    EXPECT_EQ(count(QStringLiteral("tblRepairParts")), 3);
    EXPECT_EQ(DbValue::toLong(value(QStringLiteral("SELECT MIN(Part_ID) FROM tblRepairParts"))), 1);
    EXPECT_EQ(count(QStringLiteral("tblRepairDescriptions"), QStringLiteral("Repairid = 1")), 2);
    EXPECT_NEAR(DbValue::toDouble(value(QStringLiteral("SELECT Parts_Amount FROM tblRepairs"))),
                10.005, 0.0000001);

    const qint32 invoiceId = bill->invoice()->id;
    ASSERT_NE(invoiceId, -1);
    EXPECT_EQ(DbValue::toLong(value(QStringLiteral("SELECT invoiceID FROM tblRepairs"))),
              invoiceId);
    EXPECT_EQ(DbValue::toLong(value(QStringLiteral("SELECT groupID FROM tblRepairs"))), -1);
    EXPECT_NEAR(DbValue::toDouble(value(QStringLiteral("SELECT amount FROM tblMiscInvoiceLines "
                                                       "WHERE fromAccount = 12"))),
                110.01, 0.0000001);
    EXPECT_NEAR(DbValue::toDouble(value(QStringLiteral("SELECT amount FROM tblMiscInvoiceLines "
                                                       "WHERE fromAccount = 13"))),
                0.70, 0.0000001);
    EXPECT_EQ(DbValue::toLong(value(QStringLiteral("SELECT custID FROM tblMiscInvoices"))), 5);

    qevClsMiscTable table;
    table.setStocknum(kStoreRetail);
    const qevClsMiscRecords rows = table.getMiscTable(errors, false);
    ASSERT_EQ(rows.Count(), 1);
    EXPECT_NEAR(rows.TotalDue(rows.item(1)->id), 110.71, 0.0000001);
    EXPECT_EQ(rows.item(1)->DateDue, QDate(2024, 3, 10));
}

TEST_F(RepairStoreTest, ABillThatIsNotChargedOnlyRecordsTheCost)
{
    addDeal(kStoreNote, 3, kStoreSold, 7, QDate(2025, 3, 1)); // a repossessed note
    auto bill = exampleBill(kStoreNote, QDate(2024, 4, 1));
    bill->charge = false;
    bill->tsalesTax()->setTaxID(0);
    bill->parts()->Add(QString(), QString(60, QLatin1Char('x')), 1, 1, QStringLiteral("long"));
    ASSERT_TRUE(bill->addToDB(errors)) << shown();

    EXPECT_EQ(DbValue::toLong(value(QStringLiteral("SELECT invoiceID FROM tblRepairs"))), -1);
    EXPECT_EQ(DbValue::toLong(value(QStringLiteral("SELECT Sales_Tax_ID FROM tblRepairs"))), 0);
    EXPECT_FALSE(DbValue::toBool(value(QStringLiteral("SELECT Charged FROM tblRepairs"))));
    EXPECT_EQ(count(QStringLiteral("tblMiscInvoices")), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT Part_Description FROM tblRepairParts WHERE "
                                   "Part_number IS NULL"))
                  .toString(),
              QString(50, QLatin1Char('x')));
}

TEST_F(RepairStoreTest, AChargeOnAClosedNoteIsRefusedAndNothingIsStored)
{
    addDeal(kStoreNote, 3, kStoreSold, 7, QDate(2025, 3, 1));
    const QList<qint64> before = footprint();
    auto bill = exampleBill(kStoreNote, QDate(2024, 4, 1));
    EXPECT_FALSE(bill->addToDB(errors));
    EXPECT_EQ(errors.Display(), QStringLiteral("Repairs cannot be made to closed accounts."));
    EXPECT_EQ(footprint(), before);
    EXPECT_EQ(bill->id, -1);
}

TEST_F(RepairStoreTest, ARefusedPostingLeavesTheDatabaseAndTheBillAsTheyWere)
{
    addDeal(kStoreRetail, 1, kStoreSold);
    const QList<qint64> before = footprint();
    // Due more than 20 days after a cash sale.
    auto bill = exampleBill(kStoreRetail, QDate(2024, 5, 1));
    EXPECT_FALSE(bill->addToDB(errors));
    EXPECT_EQ(errors.Display(), QStringLiteral("No misc charges can be due after 3/21/2024"));
    EXPECT_EQ(footprint(), before);
    EXPECT_EQ(bill->id, -1);
    EXPECT_EQ(bill->invoice()->id, -1);
    EXPECT_EQ(bill->ourRepairMan()->id(), -1);

    // Without a repair account the invoice refuses the charge.
    db.connect()->execute(
        QStringLiteral("UPDATE tblAccounts SET bucketid = NULL WHERE ID IN (12, 13)"));
    errors.Clear();
    bill->repairDate = QDate(2024, 3, 5);
    EXPECT_FALSE(bill->addToDB(errors));
    EXPECT_EQ(errors.Display(), QStringLiteral("Repair account not setup."));
    EXPECT_EQ(footprint(), before);

    // The bill's own row is written under its lock: without a computer name
    // to lock it by, the bill is refused with the locker's message.
    clsQevDBLocker::setComputerNameSource([] { return QString(); });
    errors.Clear();
    bill->charge = false;
    const bool stored = bill->addToDB(errors);
    clsQevDBLocker::setComputerNameSource(nullptr);
    EXPECT_FALSE(stored);
    EXPECT_EQ(errors.Display(), QStringLiteral("Error retrieving computer name"));
    EXPECT_EQ(footprint(), before);
    EXPECT_EQ(bill->id, -1);
    EXPECT_EQ(bill->ourRepairMan()->id(), -1);
}

TEST_F(RepairStoreTest, RemovalTakesTheInvoiceItsLinesAndTheMiscChargeAlong)
{
    addDeal(kStoreRetail, 1, kStoreSold);
    auto bill = exampleBill(kStoreRetail, QDate(2024, 3, 10));
    bill->services()->Add(QStringLiteral("Replaced pads"), 1);
    ASSERT_TRUE(bill->addToDB(errors)) << shown();
    const qint32 number = miscNumberOfRepair(kStoreRetail);
    ASSERT_NE(number, -1);

    ASSERT_TRUE(bill->removeFromDB(number, qevClsTxnItemList(), errors)) << shown();
    for (const char* table : {"tblRepairs", "tblRepairParts", "tblRepairDescriptions",
                              "tblMiscInvoices", "tblMiscInvoiceLines", "tblcustacctsmisc"})
        EXPECT_EQ(count(QString::fromLatin1(table)), 0) << table;

    EXPECT_FALSE(bill->removeFromDB(-1, qevClsTxnItemList(), errors));
    EXPECT_EQ(errors.Display(), QStringLiteral("Repair not found."));

    // The number of a removed last bill is given again, without its rows.
    auto next = exampleBill(kStoreRetail, QDate(2024, 3, 11));
    next->charge = false;
    next->parts()->Clear();
    ASSERT_TRUE(next->addToDB(errors)) << shown();
    EXPECT_EQ(next->id, 1);
    EXPECT_EQ(count(QStringLiteral("tblRepairParts")), 0);
    EXPECT_EQ(count(QStringLiteral("tblRepairDescriptions")), 0);
}

TEST_F(RepairStoreTest, AWrongMiscChargeStopsTheRemovalWithNothingRemoved)
{
    addDeal(kStoreRetail, 1, kStoreSold);
    auto bill = exampleBill(kStoreRetail, QDate(2024, 3, 10));
    ASSERT_TRUE(bill->addToDB(errors)) << shown();
    const QList<qint64> before = footprint();
    EXPECT_FALSE(bill->removeFromDB(99, qevClsTxnItemList(), errors));
    EXPECT_EQ(errors.Display(), QStringLiteral("Invalid misc charge."));
    EXPECT_EQ(footprint(), before);
}
