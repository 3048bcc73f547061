#include "repairs/qevClsRepairList.h"

#include "accounting/qevClsInvoice.h"
#include "common/RaisedError.h"
#include "common/qevClsStringList.h"
#include "deal/qevClsTax.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsEmployee.h"
#include "platform/DbConnection.h"
#include "repairs/RepairFixture.h"
#include "repairs/qevClsRepair.h"
#include "repairs/qevClsRepairParts.h"
#include "support/FakeGridSink.h"

// The repair bills of a stock number, loaded, shown and carried as text.

namespace {

constexpr qint32 kListStock = 300;

class RepairListTest : public RepairFixture {
protected:
    void SetUp() override
    {
        RepairFixture::SetUp();
        addDeal(kListStock, 1, QDate(2024, 3, 1));
        addDeal(kListStock + 1, 1, QDate(2024, 3, 1));
    }
    // A bill that is not charged (tax id 0), so no charge rules apply.
    qint32 store(qint32 stockNumber, const QString& description, double labour)
    {
        auto bill = exampleBill(stockNumber, QDate(2024, 3, 5));
        bill->charge = false;
        bill->tsalesTax()->setTaxID(0);
        bill->description = description;
        bill->laborCost = labour;
        bill->services()->Add(description + QStringLiteral(" done"), 1);
        EXPECT_TRUE(bill->addToDB(errors)) << shown();
        return bill->id;
    }
};

} // namespace

TEST_F(RepairListTest, BillsAreLoadedWithPartsServicesAndRepairmen)
{
    qevClsRepairList empty;
    empty.stocknum = kListStock;
    empty.fillRepairList(-1);
    EXPECT_EQ(empty.Count(), 0);

    db.connect()->execute(
        QStringLiteral("INSERT INTO tblCompanies (ID, Company_Name) VALUES (?, ?)"),
        {20, QStringLiteral("Body Shop")});
    auto charged = exampleBill(kListStock, QDate(2024, 3, 5));
    charged->outsideRepairMan()->companyid = 20;
    ASSERT_TRUE(charged->addToDB(errors)) << shown();
    const qint32 other = store(kListStock + 1, QStringLiteral("Other car"), 5);
    const qint32 plain = store(kListStock, QStringLiteral("Oil"), 20);

    // A tax row of id 0 is not needed: the uncharged bill is listed, rate 0.
    db.connect()->execute(QStringLiteral("DELETE FROM tblSalesTax WHERE ID = 0"));
    qevClsRepairList list;
    list.stocknum = kListStock;
    list.fillRepairList(-1);
    list.fillRepairList(-1);
    ASSERT_EQ(list.Count(), 2);
    const auto first = list.item(QString::number(charged->id));
    EXPECT_NEAR(first->total(), 110.71, 0.005);
    EXPECT_EQ(first->parts()->Count(), 3);
    EXPECT_EQ(first->outsideRepairMan()->companyName, QStringLiteral("Body Shop"));
    EXPECT_EQ(first->ourRepairMan()->id(), 0);
    EXPECT_NE(first->invoice()->id, -1);
    const auto second = list.item(2);
    EXPECT_EQ(second->id, plain);
    EXPECT_EQ(second->tsalesTax()->TaxID(), 0);
    EXPECT_DOUBLE_EQ(second->tsalesTax()->TaxRate(), 0);
    ASSERT_EQ(second->services()->Count(), 1);
    EXPECT_EQ(second->services()->item(1)->value(), QStringLiteral("Oil done"));

    list.fillRepairList(other);
    EXPECT_EQ(list.Count(), 0);
    list.fillRepairList(plain);
    EXPECT_EQ(list.Count(), 1);
}

TEST_F(RepairListTest, TheGridShowsHeadingsAndCosts)
{
    qevClsRepairList list;
    list.stocknum = kListStock;
    FakeGridSink grid;
    list.addToGrid(grid);
    EXPECT_EQ(grid.rowCount(), 1);
    EXPECT_EQ(grid.columnCount(), 10);
    EXPECT_EQ(grid.text(0, 9), QStringLiteral("Parts Cost"));
    EXPECT_EQ(grid.columnWidth(0), 1000);
    EXPECT_EQ(grid.columnWidth(9), 1500);

    store(kListStock, QStringLiteral("Oil"), 1234.5);
    list.fillRepairList(-1);
    list.addToGrid(grid);
    ASSERT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.text(1, 0), QStringLiteral("3/5/2024"));
    EXPECT_EQ(grid.text(1, 3), QStringLiteral("Oil"));
    EXPECT_EQ(grid.text(1, 6), QStringLiteral("$1234.50"));
    EXPECT_EQ(grid.text(1, 9), QStringLiteral("$10.01"));
    EXPECT_EQ(grid.columnWidth(3), 1500);
}

TEST_F(RepairListTest, TheTextFormCarriesTheBillsInOrder)
{
    qevClsRepairList empty;
    EXPECT_TRUE(empty.ToString().isEmpty());
    empty.FromString(QString());
    EXPECT_EQ(empty.Count(), 0);

    for (const char* what : {"One", "Two", "Three"})
        store(kListStock, QString::fromLatin1(what), 10);
    qevClsRepairList list;
    list.stocknum = kListStock;
    list.fillRepairList(-1);
    qevClsRepairList back;
    back.FromString(list.ToString());
    ASSERT_EQ(back.Count(), 3);
    for (qint32 i = 1; i <= 3; ++i) {
        EXPECT_EQ(back.item(i)->description, list.item(i)->description);
        EXPECT_EQ(back.item(i)->id, list.item(i)->id);
        EXPECT_EQ(back.item(i)->parts()->Count(), 3);
    }
    EXPECT_THROW(back.addRepair(*list.item(1)), RaisedError);
    EXPECT_THROW(back.Remove(9), RaisedError);
}
