#include "common/fuvClsDataPair.h"
#include "contract/fuvClsContract.h"
#include "contract/ui/fuvFrmSalesperson.h"
#include "platform/DbConnection.h"
#include "support/EmployeeRows.h"
#include "support/ScriptedMessageBox.h"
#include "support/TestDatabase.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace SalespersonPageTest {

class SalespersonPage : public ::testing::Test {
protected:
    TestDatabase db;
    ScriptedMessageBox boxes;
    qint32 zoe = 0;
    qint32 amy = 0;
    qint32 former = 0;
    qint32 twin = 0;

    void SetUp() override
    {
        const auto c = db.connect();
        zoe = EmployeeRows::add(*c, QStringLiteral("ZOE"), QString(), {});
        amy = EmployeeRows::add(*c, QStringLiteral("AMY"), QString(), {});
        twin = EmployeeRows::add(*c, QStringLiteral("AMY"), QString(), {});
        former = EmployeeRows::add(*c, QStringLiteral("OLD"), QString(), {}, false);
    }
};

TEST_F(SalespersonPage, ChoosingAndClearingTheSalesperson)
{
    fuvFrmSalesperson page;
    auto contract = QSharedPointer<fuvClsContract>::create();
    page.setContract(contract);
    auto* list = page.findChild<QComboBox*>(QStringLiteral("cboSalespersonId"));
    auto* name = page.findChild<QLineEdit*>(QStringLiteral("txtSalespersonName"));
    // The empty entry, then the current employees by ID, both AMYs kept apart.
    QStringList shown;
    for (int i = 0; i < list->count(); ++i)
        shown << list->itemText(i);
    EXPECT_FALSE(shown.contains(QStringLiteral("OLD")));
    EXPECT_EQ(shown.count(QStringLiteral("AMY")), 2);
    const int amyAt = 1 + page.salespeople().indexOfKey(amy);
    const int twinAt = 1 + page.salespeople().indexOfKey(twin);
    EXPECT_NE(amyAt, twinAt);
    list->setCurrentIndex(twinAt);
    EXPECT_EQ(contract->SalesPerson()->key(), twin);
    EXPECT_EQ(contract->SalesPerson()->value().toString(), QStringLiteral("AMY"));
    EXPECT_TRUE(name->text().startsWith(QLatin1Char(' ')));
    // The two lists run with the box: the contract holds the list's own pair.
    ASSERT_EQ(page.SalespersonIdList().Count(), list->count() - 1);
    ASSERT_EQ(page.SalespersonNameList().Count(), list->count() - 1);
    EXPECT_EQ(page.SalespersonIdList().DataPair(qint16(twinAt)), contract->SalesPerson());
    EXPECT_EQ(page.SalesPerson(), contract->SalesPerson());
    EXPECT_EQ(page.SalespersonNameList().DataPair(qint16(twinAt))->key(), twin);
    EXPECT_EQ(QLatin1Char(' ') +
                  page.SalespersonNameList().DataPair(qint16(twinAt))->value().toString(),
              name->text());
    list->setCurrentIndex(0);
    EXPECT_EQ(contract->SalesPerson()->key(), -1);
    EXPECT_TRUE(name->text().isEmpty());
    QTest::mouseClick(page.findChild<QPushButton*>(QStringLiteral("cmdNext")), Qt::LeftButton);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().at(0).text,
              QStringLiteral("Please select your Salesperson ID   \r\nfrom the List."));
}

TEST_F(SalespersonPage, AContractsSalespersonIsShownOrKeptWhenNoLongerListed)
{
    fuvFrmSalesperson page;
    auto listed = QSharedPointer<fuvClsContract>::create();
    auto pair = QSharedPointer<fuvClsDataPair>::create();
    pair->setKey(zoe);
    pair->setValue(QStringLiteral("zoe-old"));
    listed->setSalesPerson(pair);
    page.setContract(listed);
    auto* list = page.findChild<QComboBox*>(QStringLiteral("cboSalespersonId"));
    EXPECT_EQ(list->currentText(), QStringLiteral("ZOE"));
    // The contract now holds the list's pair, with the current ID text.
    EXPECT_EQ(listed->SalesPerson()->value().toString(), QStringLiteral("ZOE"));

    fuvFrmSalesperson other;
    auto gone = QSharedPointer<fuvClsContract>::create();
    auto oldPair = QSharedPointer<fuvClsDataPair>::create();
    oldPair->setKey(former);
    oldPair->setValue(QStringLiteral("OLD"));
    gone->setSalesPerson(oldPair);
    other.setContract(gone);
    EXPECT_EQ(other.findChild<QComboBox*>(QStringLiteral("cboSalespersonId"))->currentIndex(), 0);
    EXPECT_EQ(gone->SalesPerson()->key(), former);
}

TEST_F(SalespersonPage, ReadOnlyDisablesTheListAndShowsEditContract)
{
    fuvFrmSalesperson page;
    page.setContract(QSharedPointer<fuvClsContract>::create());
    page.show();
    page.setReadOnly(true);
    EXPECT_FALSE(page.findChild<QComboBox*>(QStringLiteral("cboSalespersonId"))->isEnabled());
    EXPECT_TRUE(page.findChild<QPushButton*>(QStringLiteral("cmdEditContract"))->isVisible());
    EXPECT_TRUE(page.findChild<QPushButton*>(QStringLiteral("cmdNext"))->isEnabled());
}

TEST_F(SalespersonPage, AKeyOpensTheListAndTheFocusBringsBackTheArrow)
{
    fuvFrmSalesperson page;
    // Before the controller hands over its contract the page has one of its own.
    ASSERT_NE(page.SalesPerson(), nullptr);
    EXPECT_EQ(page.SalesPerson()->key(), -1);
    auto contract = QSharedPointer<fuvClsContract>::create();
    page.setContract(contract);
    page.show();
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    auto* list = page.findChild<QComboBox*>(QStringLiteral("cboSalespersonId"));
    page.findChild<QPushButton*>(QStringLiteral("cmdNext"))->setFocus();
    page.setCursor(Qt::WaitCursor);
    list->setFocus();
    EXPECT_NE(page.cursor().shape(), Qt::WaitCursor);
    EXPECT_FALSE(list->view()->isVisible());
    QTest::keyClick(list->lineEdit(), Qt::Key_Z);
    EXPECT_TRUE(list->view()->isVisible());
    EXPECT_EQ(list->currentText(), QStringLiteral("ZOE"));
    EXPECT_EQ(contract->SalesPerson()->key(), zoe);
    list->hidePopup();
}

TEST_F(SalespersonPage, TheHeaderAndTheInstructionUseTheirTahomaSizes)
{
    fuvFrmSalesperson page;
    const QFont header = page.findChild<QLabel*>(QStringLiteral("lblBuyer1"))->font();
    EXPECT_DOUBLE_EQ(header.pointSizeF(), 9.75);
    EXPECT_TRUE(header.bold());
    const QFont band = page.findChild<QLabel*>(QStringLiteral("lblBuyerDetails"))->font();
    EXPECT_DOUBLE_EQ(band.pointSizeF(), 8.25);
    EXPECT_TRUE(band.bold());
}

} // namespace SalespersonPageTest
