#include "DeskWindowHelpers.h"
#include "FakeDeskNavigator.h"
#include "common/LanguageSwitch.h"
#include "common/ui/modMainForm.h"
#include "controls/fuvCtlNumberBox.h"
#include "deal/qevClsDeal.h"
#include "payments/qevClsPaymentGroupList.h"
#include "payments/ui/qevFrmSearchReciepts.h"
#include "payments/ui/qevFrmTransferDeposit.h"
#include "platform/DbConnection.h"
#include "service/qevClsVoreClient.h"
#include "support/PaymentDeskRows.h"
#include "support/ScriptedMessageBox.h"
#include "support/TestDatabase.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

// The receipt search and the deposit transfer, driven through their
// controls with the pickers answered at once.

namespace {

class DeskSearchWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto connection = db.connect();
        PaymentDeskRows rows(*connection);
        rows.person(5, QStringLiteral("Ann"), QStringLiteral("O'Neil"));
        rows.vehicle(20, QStringLiteral("1FTXX0000123456"), QStringLiteral("S20"));
        rows.vehicle(21, QStringLiteral("2GCXX0000654321"), QStringLiteral("S21"));
        rows.group(1, 20, 5, 7, QDate(2026, 3, 1));
        rows.payment(1, 1, 1, 250);
        rows.group(2, 20, 5, 12, QDate(2026, 3, 2));
        rows.payment(2, 2, 3, 80);
    }

    QString lastBox() const
    {
        return boxes.shown().isEmpty()
                   ? QString()
                   : boxes.shown().last().title + QStringLiteral(": ") + boxes.shown().last().text;
    }

    TestDatabase db;
    ScriptedMessageBox boxes;
    qevClsVoreClient client;
    FakeDeskNavigator navigator;
};

} // namespace

TEST_F(DeskSearchWindowsTest, TheReceiptSearchShowsWhatItFindsOrSaysNothingWasFound)
{
    using DeskWindowHelpers::child;
    qevFrmSearchReciepts window(client, navigator, 1);
    DeskWindowHelpers::activate(window);
    // Each list opens when it gets the focus.
    for (const char* name : {"cboPaymentType", "cbpwayPaid"}) {
        auto* list = child<QComboBox>(window, name);
        list->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(QTest::qWaitFor([list] { return list->view()->isVisible(); })) << name;
        list->hidePopup();
    }
    // Typing the start of a way paid and leaving the list picks it.
    auto* way = child<QComboBox>(window, "cbpwayPaid");
    way->setFocus();
    way->lineEdit()->clear();
    QTest::keyClicks(way->lineEdit(), QStringLiteral("mo"));
    child<QLineEdit>(window, "txtLastName")->setFocus();
    EXPECT_EQ(way->currentText(), QStringLiteral("Money Order"));
    QTest::mouseClick(child<QPushButton>(window, "cmdSearch"), Qt::LeftButton);
    ASSERT_TRUE(navigator.reciepts);
    EXPECT_EQ(navigator.reciepts->Count(), 1);
    EXPECT_NEAR(navigator.reciepts->totalAmt(), 80.00, 0.005);

    // An amount typed ticks the amount range; nothing lies in it.
    child<fuvCtlNumberBox>(window, "numMinAmount")->setValue(500);
    child<fuvCtlNumberBox>(window, "numMaxAmount")->setValue(600);
    EXPECT_TRUE(child<QCheckBox>(window, "chkUseAmount")->isChecked());
    QTest::mouseClick(child<QPushButton>(window, "cmdSearch"), Qt::LeftButton);
    EXPECT_EQ(lastBox(), QStringLiteral("Error.: No reciepts found!"));
}

// Exit, Escape and the close box do nothing while the window is busy.
TEST_F(DeskSearchWindowsTest, TheReceiptSearchStaysOpenWhileBusy)
{
    qevFrmSearchReciepts window(client, navigator, 1);
    DeskWindowHelpers::activate(window);
    modMainForm::beginBusy(&window);
    QTest::mouseClick(DeskWindowHelpers::child<QPushButton>(window, "cmdExit"), Qt::LeftButton);
    window.reject();
    window.close();
    EXPECT_TRUE(window.isVisible());
    modMainForm::endBusy(&window);
    QTest::mouseClick(DeskWindowHelpers::child<QPushButton>(window, "cmdExit"), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
}

// With the Spanish switch every caption of the table is Spanish.
TEST_F(DeskSearchWindowsTest, TheTransferWindowTakesItsSpanishCaptions)
{
    using DeskWindowHelpers::child;
    LanguageSwitch::setSpanish(true);
    qevFrmTransferDeposit window(client, navigator, 1);
    LanguageSwitch::setSpanish(false);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Transferir Depósito"));
    EXPECT_EQ(child<QPushButton>(window, "cmdChooseDeposit")->text(),
              QStringLiteral("Elija el Vehiculo del Depósito"));
    EXPECT_EQ(child<QCheckBox>(window, "chkNODeal")->text(),
              QStringLiteral("No aplicar este Depósito a ningún vehiculo"));
    EXPECT_EQ(child<QGroupBox>(window, "fmeCar")->title(),
              QStringLiteral("Transferir Depósito al Vehiculo"));
    EXPECT_EQ(child<QLabel>(window, "lblNoCar")->text(), QStringLiteral("No Vehiculo Elegido"));
    EXPECT_EQ(child<QPushButton>(window, "cmdExit")->text(), QStringLiteral("Cancelar"));

    // Callers may switch a window opened in English over themselves.
    qevFrmTransferDeposit english(client, navigator, 1);
    english.SetSpanish();
    EXPECT_EQ(child<QLabel>(english, "lblNoDeposit")->text(), QStringLiteral("No Depósito Elegido"));
}

TEST_F(DeskSearchWindowsTest, ADepositIsMovedOnlyWhenDepositAndCarAreChosen)
{
    using DeskWindowHelpers::child;
    qevFrmTransferDeposit window(client, navigator, 1);
    DeskWindowHelpers::activate(window);
    // A grid under its notice passes the focus on to the next step.
    child<QTableWidget>(window, "grdDeposit")->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), child<QPushButton>(window, "cmdChooseCar"));
    child<QTableWidget>(window, "grdCar")->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), child<QPushButton>(window, "cmdTransferDeposit"));
    QTest::mouseClick(child<QPushButton>(window, "cmdTransferDeposit"), Qt::LeftButton);
    EXPECT_EQ(lastBox(), QStringLiteral("Error.: Please choose a car to transfer the deposit "
                                        "to.\r\nPlease choose a deposit to transfer."));

    auto deposit = std::make_shared<qevClsPaymentGroup>();
    deposit->id = 1;
    deposit->deal->setStocknum(20);
    navigator.deposit = deposit;
    // Choosing starts from a new empty list: a list handed in earlier is
    // left as it was.
    auto handedIn = std::make_shared<qevClsPaymentGroupList>();
    handedIn->addGroup(std::make_shared<qevClsPaymentGroup>());
    window.setDepositList(handedIn);
    QTest::mouseClick(child<QPushButton>(window, "cmdChooseDeposit"), Qt::LeftButton);
    EXPECT_FALSE(child<QWidget>(window, "fmeNoDeposit")->isVisible());
    EXPECT_EQ(handedIn->Count(), 1);
    EXPECT_NE(window.DepositList(), handedIn);
    // The chosen deposit is the first item of the window's deposit list.
    ASSERT_EQ(window.DepositList()->Count(), 1);
    const auto chosen = window.DepositList()->shared(1);
    EXPECT_EQ(chosen->id, 1);
    navigator.noteDeal = 21;
    QTest::mouseClick(child<QPushButton>(window, "cmdChooseCar"), Qt::LeftButton);
    EXPECT_FALSE(child<QWidget>(window, "fmeNoCar")->isVisible());
    // The car is shown as a deal list row.
    auto* cars = child<QTableWidget>(window, "grdCar");
    // Under its heading row, the grid's fixed row.
    ASSERT_EQ(cars->rowCount(), 1);
    ASSERT_NE(cars->horizontalHeaderItem(0), nullptr);
    EXPECT_EQ(cars->horizontalHeaderItem(0)->text(), QStringLiteral("Stock ID"));
    EXPECT_TRUE(cars->horizontalHeader()->isVisible());
    EXPECT_EQ(window.targetStock(), 21);
    boxes.clear();
    QTest::mouseClick(child<QPushButton>(window, "cmdTransferDeposit"), Qt::LeftButton);
    EXPECT_EQ(lastBox(), QStringLiteral("Success!: Deposit Transferred!"));
    // The deposit handed to the facade carries the chosen car's deal.
    EXPECT_EQ(chosen->deal->stocknum(), 21);
    EXPECT_EQ(window.DepositList()->Count(), 0);
    EXPECT_EQ(db.connect()
                  ->scalar(QStringLiteral("SELECT stocknum FROM tblPaymentGroup WHERE id = 1"))
                  .toInt(),
              21);
    EXPECT_EQ(child<QPushButton>(window, "cmdExit")->text(), QStringLiteral("Exit"));
    EXPECT_TRUE(child<QWidget>(window, "fmeNoDeposit")->isVisible());

    // A deposit held on no car cannot go to no car.
    deposit->deal->setStocknum(0);
    QTest::mouseClick(child<QPushButton>(window, "cmdChooseDeposit"), Qt::LeftButton);
    child<QCheckBox>(window, "chkNODeal")->setChecked(true);
    QTest::mouseClick(child<QPushButton>(window, "cmdTransferDeposit"), Qt::LeftButton);
    EXPECT_EQ(lastBox(),
              QStringLiteral("Error.: This deposit is already associated with this car."));
}

TEST_F(DeskSearchWindowsTest, EnterPressesTheFocusedButtonAndNeverTransfersFromACheckBox)
{
    using DeskWindowHelpers::child;
    qevFrmTransferDeposit window(client, navigator, 1);
    DeskWindowHelpers::activate(window);
    auto deposit = std::make_shared<qevClsPaymentGroup>();
    deposit->id = 1;
    deposit->deal->setStocknum(20);
    navigator.deposit = deposit;
    QTest::mouseClick(child<QPushButton>(window, "cmdChooseDeposit"), Qt::LeftButton);
    navigator.noteDeal = 21;
    // Enter on the focused Choose Car button chooses the car.
    auto* chooseCar = child<QPushButton>(window, "cmdChooseCar");
    chooseCar->setFocus();
    const qsizetype askedBefore = navigator.asked.size();
    QTest::keyClick(chooseCar, Qt::Key_Return);
    EXPECT_GT(navigator.asked.size(), askedBefore);
    EXPECT_EQ(window.targetStock(), 21);
    boxes.clear();
    for (const char* box : {"chkDepositNotonCar", "chkNODeal"}) {
        SCOPED_TRACE(box);
        auto* check = child<QCheckBox>(window, box);
        check->setFocus();
        QTest::keyClick(check, Qt::Key_Return);
        EXPECT_TRUE(boxes.shown().isEmpty()) << lastBox().toStdString();
        EXPECT_EQ(db.connect()
                      ->scalar(QStringLiteral("SELECT stocknum FROM tblPaymentGroup WHERE id = 1"))
                      .toInt(),
                  20);
    }
}
