#include "repairs/ui/qevFrmRepairBill.h"

#include "common/qevClsStringList.h"
#include "controls/fuvCtlNumberBox.h"
#include "deal/qevClsDeal.h"
#include "parties/qevClsEmployee.h"
#include "platform/DbConnection.h"
#include "platform/MessageBox.h"
#include "repairs/RepairFixture.h"
#include "repairs/qevClsRepair.h"
#include "repairs/qevClsRepairParts.h"
#include "service/qevClsVoreClient.h"
#include "support/EmployeeRows.h"
#include "support/ScriptedMessageBox.h"
#include "support/WindowScreenshot.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

// The repair bill window offscreen on a fresh database.

namespace {

constexpr qint32 kBillAdmin = 1;
constexpr qint32 kSoldStock = 500;
constexpr qint32 kStockedStock = 501;

class RepairBillTest : public RepairFixture {
protected:
    void SetUp() override
    {
        RepairFixture::SetUp();
        addDeal(kSoldStock, 1, QDate::currentDate());
        addDeal(kStockedStock, 0, QDate());
        db.connect()->execute(QStringLiteral("INSERT INTO tblPerson (ID, First_Name, Last_Name) "
                                             "VALUES (5, 'Bo', 'Buyer')"));
        db.connect()->execute(
            QStringLiteral("UPDATE tblLocation SET Current_Sales_Tax_ID = ? WHERE Location_ID = ?"),
            {kTaxId, QStringLiteral("01")});
    }
    std::unique_ptr<qevFrmRepairBill> open(qint32 stock)
    {
        auto deal = std::make_shared<qevClsDeal>();
        deal->fromStock(stock, errors, false);
        EXPECT_EQ(errors.Count(), 0) << shown();
        auto window = std::make_unique<qevFrmRepairBill>(client);
        window->setUp(deal, kBillAdmin, QStringLiteral("01"));
        window->show();
        QApplication::setActiveWindow(window.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return window;
    }
    static void addPart(qevFrmRepairBill& window, const QString& description, double price,
                        double quantity)
    {
        window.txtPartDescription()->setText(description);
        window.numPartPrice()->setValue(price);
        window.numPartQuantity()->setValue(quantity);
        QTest::mouseClick(window.cmdAddPart(), Qt::LeftButton);
    }
    static QStringList lines(const QListWidget* list)
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts.append(list->item(i)->text());
        return texts;
    }

    qevClsVoreClient client;
    ScriptedMessageBox boxes;
};

} // namespace

TEST_F(RepairBillTest, AStockedVehicleIsNotChargedAndCannotBe)
{
    auto window = open(kStockedStock);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Repair Bill"));
    EXPECT_TRUE(window->chkDontChargeCustomer()->isChecked());
    window->numLabor()->setValue(40);
    addPart(*window, QStringLiteral("Filter"), 10, 1);
    EXPECT_NEAR(window->numTax()->value(), 0, 0.001);
    EXPECT_NEAR(window->numTotal()->value(), 50, 0.001);
    window->chkDontChargeCustomer()->setChecked(false);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().first().text,
              QStringLiteral("This vehcle is not sold, you cannot charge the customer."));
    EXPECT_TRUE(window->chkDontChargeCustomer()->isChecked());
}

TEST_F(RepairBillTest, PartsTakeALinePerTwelveCharactersAndGoWithOneDoubleClick)
{
    auto window = open(kSoldStock);
    EXPECT_FALSE(window->cmdAddPart()->isEnabled());
    addPart(*window, QStringLiteral("Front brake pad set, ceramic"), 3.335, 3); // 28 characters
    addPart(*window, QString(30, QLatin1Char('x')), 1, 1);
    EXPECT_EQ(lines(window->lstPartDescription()).size(), 6);
    // A part's key is the number of lines the table held when it was added.
    EXPECT_EQ(lines(window->lstID()),
              (QStringList{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                           QStringLiteral("3"), QStringLiteral("3"), QStringLiteral("3")}));
    EXPECT_EQ(lines(window->lstPartQuantity()),
              (QStringList{QStringLiteral("3"), QString(), QString(), QStringLiteral("1"),
                           QString(), QString()}));
    EXPECT_EQ(lines(window->lstPartsTotal()).first(), QStringLiteral("10.005"));
    EXPECT_TRUE(window->cmdUp()->isEnabled());
    EXPECT_NEAR(window->numParts()->value(), 11.01, 0.001);
    EXPECT_EQ(window->repair().parts()->Count(), 2);

    // A double-click on the third line of the first part takes all of it.
    QListWidget* totals = window->lstPartsTotal();
    emit totals->itemDoubleClicked(totals->item(2));
    EXPECT_EQ(lines(window->lstID()).size(), 3);
    EXPECT_EQ(window->repair().parts()->Count(), 1);
    EXPECT_NEAR(window->numParts()->value(), 1, 0.001);
    // The line count (3) is now the key of the part left: the new part
    // takes the next free key.
    addPart(*window, QStringLiteral("Wiper"), 5, 2);
    EXPECT_EQ(lines(window->lstID()).last(), QStringLiteral("4"));
    EXPECT_EQ(window->repair().parts()->Count(), 2);

    // Too much for one line's total: the box typed in goes back to 0.
    window->txtPartDescription()->setText(QStringLiteral("Engine"));
    window->numPartPrice()->setValue(1000);
    window->numPartQuantity()->setValue(1000);
    EXPECT_EQ(boxes.shown().last().text,
              QStringLiteral("The maximum allowed for total is 999999.99"));
    EXPECT_NEAR(window->numPartQuantity()->value(), 0, 0.001);
}

TEST_F(RepairBillTest, ALongServiceIsKeptInLinesOfForty)
{
    auto window = open(kSoldStock);
    window->txtService()->setFocus();
    QTest::keyClicks(window->txtService(), QString(100, QLatin1Char('s')));
    EXPECT_EQ(window->SSTab1()->currentIndex(), 1);
    QTest::mouseClick(window->cmdAddService(), Qt::LeftButton);
    const QStringList texts = lines(window->lstServices());
    ASSERT_EQ(texts.size(), 3);
    EXPECT_EQ(texts.at(0).size(), 40);
    EXPECT_EQ(texts.at(2).size(), 20);
    EXPECT_EQ(window->repair().services()->Count(), 3);
    EXPECT_TRUE(window->txtService()->text().isEmpty());
}

TEST_F(RepairBillTest, OkValidatesConfirmsAndStoresTheBillOnce)
{
    auto window = open(kSoldStock);
    window->numLabor()->setValue(50);
    window->cmdOK_Click();
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().first().text,
              QStringLiteral("Please choose a repairman.\r\nIf you assign a value to labor, you "
                             "must choose a repairman from the Company"));
    EXPECT_EQ(window->mskRepairMade()->text(), QStringLiteral("Repair"));

    window->mskRepairMade()->setText(QStringLiteral("5 brakes"));
    EXPECT_TRUE(window->mskRepairMade()->text().isEmpty());
    window->mskRepairMade()->setText(QStringLiteral("Brakes"));
    window->checkOurRepairMan()->setChecked(true);
    addPart(*window, QStringLiteral("Pad"), 3.335, 3);
    EXPECT_NEAR(window->numTax()->value(), 0.70, 0.001);
    EXPECT_NEAR(window->numTotal()->value(), 60.71, 0.001);
    boxes.clear();
    boxes.answerNext(MessageBox::Answer::No);
    window->cmdOK_Click();
    EXPECT_EQ(boxes.shown().last().text,
              QStringLiteral("You wish to add a repair in the amount of 60.71, Correct?"));
    EXPECT_EQ(count(QStringLiteral("tblRepairs")), 0);

    window->cmdOK_Click();
    EXPECT_EQ(boxes.shown().last().text, QStringLiteral("Repair Bill Entered"))
        << boxes.shown().last().text.toStdString();
    EXPECT_EQ(count(QStringLiteral("tblRepairs")), 1);
    EXPECT_EQ(window->cmdExit()->text(), QStringLiteral("Exit"));
    EXPECT_FALSE(window->cmdOK()->isEnabled());
    saveWindowScreenshot(*window, QStringLiteral("qevFrmRepairBill.png"));
    window->cmdOK_Click();
    EXPECT_EQ(count(QStringLiteral("tblRepairs")), 1);
}

TEST_F(RepairBillTest, ReadOnlyBoxesAreGreyAndTheRepairmenAreCoveredUntilTicked)
{
    auto window = open(kSoldStock);
    for (QWidget* box :
         {static_cast<QWidget*>(window->txtPayer()), static_cast<QWidget*>(window->txtVin()),
          static_cast<QWidget*>(window->txtCompanyName())})
        EXPECT_FALSE(box->isEnabled()) << box->objectName().toStdString();
    // The repairman list and the company name are hidden under their covers.
    EXPECT_FALSE(window->cboRepairMan()->isVisible());
    EXPECT_FALSE(window->txtCompanyName()->isVisible());
    EXPECT_FALSE(window->cmdLookUpCompany()->isVisible());
    QTest::mouseClick(window->checkOurRepairMan(), Qt::LeftButton);
    EXPECT_TRUE(window->cboRepairMan()->isVisible());
    QTest::mouseClick(window->chkOutsideRepairman(), Qt::LeftButton);
    EXPECT_TRUE(window->txtCompanyName()->isVisible());
    EXPECT_EQ(window->txtCompanyName()->text(), QStringLiteral("No Company"));
    EXPECT_TRUE(window->cmdLookUpCompany()->isVisible());
    QTest::mouseClick(window->checkOurRepairMan(), Qt::LeftButton);
    QTest::mouseClick(window->chkOutsideRepairman(), Qt::LeftButton);
    EXPECT_FALSE(window->cboRepairMan()->isVisible());
    EXPECT_FALSE(window->txtCompanyName()->isVisible());
    EXPECT_FALSE(window->cmdLookUpCompany()->isVisible());
}

TEST_F(RepairBillTest, FocusInACostBoxBringsTheBillingPageForward)
{
    auto window = open(kSoldStock);
    window->SSTab1()->setCurrentIndex(1);
    window->numTowing()->setFocus();
    EXPECT_EQ(window->SSTab1()->currentIndex(), 0);
    window->txtService()->setFocus();
    EXPECT_EQ(window->SSTab1()->currentIndex(), 1);
    window->dtpPickUpDate()->setFocus();
    EXPECT_EQ(window->SSTab1()->currentIndex(), 0);
}

TEST_F(RepairBillTest, ARepairmanTypedInPartIsCompletedWhenTheListIsLeft)
{
    const qint32 mechanic =
        EmployeeRows::add(*db.connect(), QStringLiteral("Mechanic Mo"), QString(), {});
    auto window = open(kSoldStock);
    window->checkOurRepairMan()->setFocus();
    QTest::keyClick(window->checkOurRepairMan(), Qt::Key_Space);
    ASSERT_TRUE(window->checkOurRepairMan()->isChecked());
    EXPECT_EQ(window->repair().ourRepairMan()->id(), 0);
    window->cboRepairMan()->setFocus();
    QTest::keyClicks(window->cboRepairMan(), QStringLiteral("mech"));
    window->numLabor()->setFocus();
    EXPECT_EQ(window->cboRepairMan()->currentText(), QStringLiteral("Mechanic Mo"));
    EXPECT_EQ(window->repair().ourRepairMan()->id(), mechanic);
    EXPECT_EQ(window->repair().ourRepairMan()->Display_ID(), QStringLiteral("Mechanic Mo"));
}
