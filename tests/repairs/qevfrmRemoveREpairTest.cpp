#include "repairs/ui/qevfrmRemoveREpair.h"

#include "deal/qevClsDeal.h"
#include "deal/qevClsMiscRecord.h"
#include "deal/qevClsMiscRecords.h"
#include "parties/qevClsEmployee.h"
#include "platform/DbConnection.h"
#include "platform/MessageBox.h"
#include "repairs/RepairFixture.h"
#include "repairs/qevClsRepair.h"
#include "repairs/qevClsRepairList.h"
#include "repairs/ui/qevFrmRepair.h"
#include "repairs/ui/qevFrmRepairBill.h"
#include "service/qevClsVoreClient.h"
#include "support/ScriptedMessageBox.h"
#include "support/WindowScreenshot.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// The repair menu and the removal window offscreen on a fresh database.

namespace {

constexpr qint32 kMenuUser = 1;
constexpr qint32 kChargedStock = 600;
constexpr qint32 kInStock = 601;

class RepairRemovalTest : public RepairFixture {
protected:
    void SetUp() override
    {
        RepairFixture::SetUp();
        addDeal(kChargedStock, 1, QDate::currentDate());
        addDeal(kInStock, 0, QDate());
        db.connect()->execute(QStringLiteral("INSERT INTO tblPerson (ID, First_Name, Last_Name) "
                                             "VALUES (5, 'Bo', 'Buyer')"));
        auto bill = exampleBill(kChargedStock, QDate::currentDate());
        bill->ourRepairMan()->setId(0);
        ASSERT_TRUE(client.addRepair(kMenuUser, *bill, errors)) << shown();
    }
    std::shared_ptr<qevClsDeal> dealOf(qint32 stock)
    {
        auto deal = std::make_shared<qevClsDeal>();
        deal->fromStock(stock, errors, false);
        return deal;
    }
    // The removal window with pickers that choose the account, its first
    // bill and the given misc row (the first when -1).
    std::unique_ptr<qevfrmRemoveREpair> removal(qint32 miscId = -1)
    {
        auto window = std::make_unique<qevfrmRemoveREpair>(client);
        window->setNumUser(kMenuUser);
        window->setFindVehicle([this, raw = window.get()](qint32 action) {
            EXPECT_EQ(action, qevfrmRemoveREpair::kFindAccount);
            raw->receiveDeal(qevfrmRemoveREpair::kDealAction, dealOf(kChargedStock));
        });
        window->setListRepairs([raw = window.get()](std::shared_ptr<qevClsRepairList> bills) {
            auto chosen = std::make_shared<qevClsRepair>();
            chosen->FromString(bills->item(1)->ToString());
            raw->receiveRepair(chosen);
        });
        window->setListMiscRows(
            [miscId, raw = window.get()](std::shared_ptr<qevClsMiscRecords> rows) {
                auto chosen = std::make_shared<qevClsMiscRecord>(*rows->item(1));
                if (miscId != -1)
                    chosen->id = miscId;
                raw->receiveMiscCharge(chosen);
            });
        window->show();
        return window;
    }

    qevClsVoreClient client;
    ScriptedMessageBox boxes;
};

} // namespace

TEST_F(RepairRemovalTest, NothingChosenNamesWhatIsMissing)
{
    auto window = removal();
    window->cmdRemoveRepair_Click();
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().first().text,
              QStringLiteral("No deal chosen.\r\nNo repair bill chosen."));
    window->cmdGetRepair_Click();
    EXPECT_EQ(boxes.shown().last().text, QStringLiteral("please choose a deal"));
    window->cmdGetMiscCharge_Click();
    EXPECT_EQ(boxes.shown().last().text, QStringLiteral("Please choose a deal."));
}

TEST_F(RepairRemovalTest, AChargedBillGoesWithItsMiscChargeWithoutAQuestion)
{
    auto window = removal();
    window->cmdGetAccount_Click();
    EXPECT_TRUE(window->txtDealInfo()->text().contains(QStringLiteral("Buyer")));
    window->cmdGetRepair_Click();
    EXPECT_EQ(window->txtRepairInfo()->text().right(8), QStringLiteral(" $110.71"));
    EXPECT_TRUE(window->cmdGetMiscCharge()->isEnabled());
    window->cmdGetMiscCharge_Click();
    EXPECT_TRUE(window->accountLocked());
    EXPECT_TRUE(window->txtMiscCharge()->text().endsWith(QStringLiteral(" $110.71")));
    saveWindowScreenshot(*window, QStringLiteral("qevfrmRemoveREpair.png"));
    window->cmdRemoveRepair_Click();
    ASSERT_FALSE(boxes.shown().isEmpty());
    EXPECT_EQ(boxes.shown().last().text, QStringLiteral("Repair removed!"))
        << boxes.shown().last().text.toStdString();
    EXPECT_EQ(count(QStringLiteral("tblRepairs")), 0);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->accountLocked());
}

TEST_F(RepairRemovalTest, AChargeOfAnotherAmountAsksFirst)
{
    auto window = removal(999);
    window->cmdGetAccount_Click();
    window->cmdGetRepair_Click();
    window->cmdGetMiscCharge_Click();
    boxes.answerNext(MessageBox::Answer::No);
    window->cmdRemoveRepair_Click();
    EXPECT_EQ(boxes.shown().last().text,
              QStringLiteral("The repair and the misc charge are not the same amount, are you "
                             "sure you wish to continue?"));
    EXPECT_EQ(count(QStringLiteral("tblRepairs")), 1);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(RepairRemovalTest, AddRepairOpensTheBillOnlyForAChosenVehicle)
{
    qevFrmRepair menu(client, QStringLiteral("01"));
    menu.setNumUserID(kMenuUser);
    qint32 chosen = -1;
    qevFrmRepair::Pickers pickers;
    pickers.findVehicle = [this, &chosen](qevFrmRepairBill& bill) {
        if (chosen != -1)
            bill.setUp(dealOf(chosen), kMenuUser, QStringLiteral("01"));
    };
    menu.setPickers(pickers);
    menu.show();
    EXPECT_EQ(menu.windowTitle(), QStringLiteral("Repair"));
    saveWindowScreenshot(menu, QStringLiteral("qevFrmRepair.png"));
    menu.cmdAddRepair_Click(); // nothing chosen: no bill window
    EXPECT_EQ(menu.openBill(), nullptr);

    chosen = kInStock;
    bool ticked = false;
    // The bill window is modal: look at it once it is open, then close it.
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!menu.openBill() || !menu.openBill()->isVisible())
            return;
        ticked = menu.openBill()->chkDontChargeCustomer()->isChecked();
        menu.openBill()->close();
        poll.stop();
    });
    poll.start();
    menu.cmdAddRepair_Click();
    EXPECT_TRUE(ticked);
}

TEST_F(RepairRemovalTest, EscapeAfterTheMiscRowsWereLoadedReleasesTheAccountAsClosingDoes)
{
    auto window = removal();
    window->cmdGetAccount_Click();
    window->cmdGetMiscCharge_Click();
    ASSERT_TRUE(window->accountLocked());
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->accountLocked());
}

TEST_F(RepairRemovalTest, TheMenuAndTheRemovalHoldAnyEmployeeIdTheyAreGiven)
{
    for (const qint32 user : {-1, 1, 1500, 123456}) {
        qevFrmRepair menu(client, QStringLiteral("01"));
        menu.setNumUserID(user);
        EXPECT_EQ(menu.numUserID(), user);
        qevfrmRemoveREpair removal(client);
        removal.setNumUser(user);
        EXPECT_EQ(removal.numUser(), user);
    }
}
