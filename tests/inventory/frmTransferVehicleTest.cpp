#include "inventory/ui/frmTransferVehicle.h"

#include "InventoryWindowsFixture.h"
#include "deal/qevClsDeal.h"
#include "inventory/RecordPickerTargets.h"
#include "inventory/VehicleDeposits.h"
#include "payments/qevClsPaymentGroupList.h"
#include "platform/DbConnection.h"
#include "platform/MessageBox.h"
#include "support/WindowTesting.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

class TransferWindowTest : public InventoryWindowsTest {
protected:
    void SetUp() override
    {
        InventoryWindowsTest::SetUp();
        stock = addCar(QStringLiteral("1HGCM82633A004352"));
        window = std::make_unique<frmTransferVehicle>(*client);
        window->setNumUser(buyer);
        activate(*window);
    }
    void TearDown() override
    {
        window.reset();
        InventoryWindowsTest::TearDown();
    }

    void addDeposit(qint64 group, double amount)
    {
        const auto connection = db->connect();
        connection->execute(
            QStringLiteral("INSERT INTO tblPaymentGroup (id, paymentDate, stocknum, payType, cust, "
                           "removed) VALUES (?, ?, ?, ?, ?, ?)"),
            {group, QDate(2026, 3, 12), stock, VehicleDeposits::depositPayType, 0, false});
        connection->execute(QStringLiteral("INSERT INTO tblPayment (id, paymentGroupID, "
                                           "totalPayment) VALUES (?, ?, ?)"),
                            {group, group, amount});
        // A payment's amount is the sum of its lines.
        connection->execute(QStringLiteral("INSERT INTO tblPaymentLines (id, invoiceID, amount, "
                                           "paymentID) VALUES (?, ?, ?, ?)"),
                            {group, 0, amount, group});
    }

    template <typename Widget>
    Widget* box(const char* name) const
    {
        return child<Widget>(*window, name);
    }

    // Answers the find-vehicle window the next Find opens: searches and takes
    // the first car listed, or cancels it. The find window's caption is kept.
    void answerFinder(bool takeCar)
    {
        WindowTesting::whenModal("qevFrmQueriesFindVehicle", [this, takeCar](QWidget* find) {
            finderCaption = find->windowTitle();
            if (!takeCar) {
                QTest::keyClick(find, Qt::Key_Escape);
                return;
            }
            WindowTesting::whenModal("qevFrmQueryResults", [](QWidget* results) {
                QTest::mouseClick(child<QPushButton>(*results, "cmdOK"), Qt::LeftButton);
            });
            QTest::mouseClick(child<QPushButton>(*find, "cmdSearch"), Qt::LeftButton);
        });
    }

    // Chooses the car through Find, as the user does.
    void take()
    {
        answerFinder(true);
        window->findChild<QAction*>(QStringLiteral("mnuFind"))->trigger();
        ASSERT_EQ(window->dealStock(), stock);
    }

    // Picks the target lot with the keyboard.
    void pickTarget(const QString& location)
    {
        auto* target = box<QComboBox>("cboTransferTo");
        target->setFocus();
        if (target->currentIndex() < 0)
            QTest::keyClick(target, Qt::Key_Down);
        while (target->currentText() != location && target->currentIndex() + 1 < target->count())
            QTest::keyClick(target, Qt::Key_Down);
        ASSERT_EQ(target->currentText(), location);
    }

    void clickTransfer() { QTest::mouseClick(box<QPushButton>("cmdTransfer"), Qt::LeftButton); }

    QStringList shownBoxes() const { return InventoryWindowsTest::shownBoxes(); }

    qint64 stock = -1;
    QString finderCaption;
    std::unique_ptr<frmTransferVehicle> window;
};

TEST_F(TransferWindowTest, ACarWithoutDepositsIsAskedOfTheFacadeWhichRefuses)
{
    take();
    EXPECT_TRUE(box<QGroupBox>("fmeNoDeposits")->isVisible());
    EXPECT_FALSE(box<QTableWidget>("grdDeposits")->isVisible());
    EXPECT_EQ(box<QLineEdit>("txtTransferFrom")->text(), QStringLiteral("01"));
    EXPECT_TRUE(box<QLineEdit>("txtVehicleDescription")->text().contains(QStringLiteral("Alpha")));

    pickTarget(QStringLiteral("01"));
    EXPECT_EQ(box<QLabel>("lblMsg")->text(),
              QStringLiteral("Transfers are not allowed between 01 and 01"));
    clickTransfer();
    EXPECT_EQ(shownBoxes(), QStringList{QStringLiteral(
                                "Error.|Please choose two unique locations to transfer between")});

    boxes.clear();
    pickTarget(QStringLiteral("02"));
    EXPECT_EQ(box<QLabel>("lblMsg")->text(), QStringLiteral("OK to transfer"));
    WindowTesting::saveScreenshot(*window, QStringLiteral("transfer-vehicle.png"));
    clickTransfer();
    ASSERT_EQ(boxes.shown().size(), 2);
    EXPECT_EQ(boxes.shown()[0].title, QStringLiteral("Transfer Vehicle"));
    EXPECT_TRUE(boxes.shown()[0].text.contains(QStringLiteral("1HGCM82633A004352")));
    EXPECT_EQ(shownBoxes()[1], QStringLiteral("Error.|An Error Has Occured: This feature is not "
                                              "availble in the lite version."));
    EXPECT_EQ(box<QLineEdit>("txtTransferFrom")->text(), QStringLiteral("01"));
    EXPECT_EQ(box<QPushButton>("cmdExit")->text(), QStringLiteral("Cancel"));
}

TEST_F(TransferWindowTest, DepositsAreListedAndDecliningTheirMoveStopsBeforeTheQuestion)
{
    addDeposit(1, 500);
    addDeposit(2, 250.25);
    take();
    EXPECT_FALSE(box<QGroupBox>("fmeNoDeposits")->isVisible());
    auto* grid = box<QTableWidget>("grdDeposits");
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->item(0, 2)->text(), QStringLiteral("Amount"));
    EXPECT_EQ(grid->item(2, 2)->text(), QStringLiteral("250.25"));
    EXPECT_EQ(window->deposits->Count(), 2);

    pickTarget(QStringLiteral("02"));
    boxes.answerNext(MessageBox::Answer::No);
    clickTransfer();
    EXPECT_EQ(shownBoxes(),
              (QStringList{QStringLiteral("Confirmation Required.|All of the deposits that are "
                                          "currently on this car will be transferred to 02 Is "
                                          "this OK?"),
                           QStringLiteral("|Please move the deposits to another vehicle and try "
                                          "again.")}));
}

TEST_F(TransferWindowTest, NoCarChosenIsRefusedTogetherWithNoTarget)
{
    take();
    answerFinder(false);
    window->findChild<QAction*>(QStringLiteral("mnuFind"))->trigger();
    EXPECT_EQ(box<QLineEdit>("txtVehicleDescription")->text(), QStringLiteral("No Car Selected"));
    EXPECT_EQ(box<QLineEdit>("txtTransferFrom")->text(), QStringLiteral("01"));
    EXPECT_EQ(window->dealStock(), -1);
    clickTransfer();
    EXPECT_EQ(shownBoxes(),
              QStringList{QStringLiteral("Error.|Please choose a vehicle to transfer.\r\nPlease "
                                         "choose a location to transfer to")});

    // Choosing again through Find takes the chosen car.
    take();
    EXPECT_NE(box<QLineEdit>("txtVehicleDescription")->text(), QStringLiteral("No Car Selected"));
}

TEST_F(TransferWindowTest, ACarWithADepositChosenInTheFinderIsConfirmedAndAskedOfTheFacade)
{
    addDeposit(1, 725.5);
    take();
    // Find from the window leaves the find-vehicle window its own caption.
    EXPECT_FALSE(finderCaption.contains(QStringLiteral("Transfer Car to Location")));
    auto* grid = box<QTableWidget>("grdDeposits");
    ASSERT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(grid->item(1, 2)->text(), QStringLiteral("725.5"));
    EXPECT_EQ(window->deposits->Count(), 1);
    EXPECT_EQ(window->deal->car().Vin(), QStringLiteral("1HGCM82633A004352"));

    pickTarget(QStringLiteral("02"));
    WindowTesting::saveScreenshot(*window, QStringLiteral("transfer-vehicle-deposit.png"));
    clickTransfer();
    const QStringList shown = shownBoxes();
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[0], QStringLiteral("Confirmation Required.|All of the deposits that are "
                                       "currently on this car will be transferred to 02 Is "
                                       "this OK?"));
    EXPECT_EQ(shown[1], QStringLiteral("Transfer Vehicle|You wish to transfer vehicle "
                                       "[1HGCM82633A004352], Correct?"));
    // The stand-alone facade does not move cars: the window keeps the car where it is.
    EXPECT_TRUE(shown[2].startsWith(QStringLiteral("Error.|An Error Has Occured: ")));
    EXPECT_EQ(box<QLineEdit>("txtTransferFrom")->text(), QStringLiteral("01"));
}

TEST_F(TransferWindowTest, TheResultsHandTheirDealToTheWindowOnlyWhileItIsOpen)
{
    EXPECT_EQ(RecordPickerTargets::program().dealReceiver(frmTransferVehicle::resultsAction),
              window.get());
    window.reset();
    EXPECT_EQ(RecordPickerTargets::program().dealReceiver(frmTransferVehicle::resultsAction),
              nullptr);
}

// Entering the target box opens its list and puts the pointer back.
TEST_F(TransferWindowTest, EnteringTheTargetBoxOpensItsList)
{
    auto* target = box<QComboBox>("cboTransferTo");
    auto* transfer = box<QPushButton>("cmdTransfer");
    transfer->setFocus(Qt::TabFocusReason);
    QTest::keyClick(target->view(), Qt::Key_Escape); // should the window have opened in it
    ASSERT_TRUE(QTest::qWaitFor([&] { return transfer->hasFocus() && !target->view()->isVisible(); }));
    window->setCursor(Qt::WaitCursor);
    target->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return target->view()->isVisible(); }));
    EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor);
    QTest::keyClick(target->view(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !target->view()->isVisible(); }));
}
