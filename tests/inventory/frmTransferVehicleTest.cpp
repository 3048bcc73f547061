#include "inventory/ui/frmTransferVehicle.h"

#include "InventoryWindowsFixture.h"
#include "inventory/VehicleDeposits.h"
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
        window = std::make_unique<frmTransferVehicle>(*client, [this](QWidget*) { return chosen; });
        window->setNumUser(buyer);
        activate(*window);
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
    }

    template <typename Widget>
    Widget* box(const char* name) const
    {
        return child<Widget>(*window, name);
    }

    void take(qint64 stockNumber)
    {
        qevClsErrorMsgs errors;
        ASSERT_TRUE(window->chooseCar(stockNumber, errors)) << errors.Display().toStdString();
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
    qint64 chosen = -1;
    std::unique_ptr<frmTransferVehicle> window;
};

TEST_F(TransferWindowTest, ACarWithoutDepositsIsAskedOfTheFacadeWhichRefuses)
{
    take(stock);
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
    take(stock);
    EXPECT_FALSE(box<QGroupBox>("fmeNoDeposits")->isVisible());
    auto* grid = box<QTableWidget>("grdDeposits");
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->item(0, 2)->text(), QStringLiteral("Amount"));
    EXPECT_EQ(grid->item(2, 2)->text(), QStringLiteral("250.25"));
    EXPECT_EQ(window->deposits().Count(), 2);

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
    take(stock);
    chosen = -1;
    window->findChild<QAction*>(QStringLiteral("mnuFind"))->trigger();
    EXPECT_EQ(box<QLineEdit>("txtVehicleDescription")->text(), QStringLiteral("No Car Selected"));
    EXPECT_EQ(box<QLineEdit>("txtTransferFrom")->text(), QStringLiteral("01"));
    EXPECT_EQ(window->dealStock(), -1);
    clickTransfer();
    EXPECT_EQ(shownBoxes(),
              QStringList{QStringLiteral("Error.|Please choose a vehicle to transfer.\r\nPlease "
                                         "choose a location to transfer to")});

    // Choosing again through Find takes the chosen car.
    chosen = stock;
    window->findChild<QAction*>(QStringLiteral("mnuFind"))->trigger();
    EXPECT_EQ(window->dealStock(), stock);
    EXPECT_NE(box<QLineEdit>("txtVehicleDescription")->text(), QStringLiteral("No Car Selected"));
}
