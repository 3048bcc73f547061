#include "common/EmptyDates.h"
#include "common/fuvClsDataPair.h"
#include "contract/fuvClsAmountFinanced.h"
#include "contract/fuvClsContract.h"
#include "contract/fuvClsDepositList.h"
#include "contract/fuvClsPerson.h"
#include "contract/fuvClsVehicle.h"
#include "contract/ui/fuvFrmSelectVehicle.h"
#include "controls/fuvModControls.h"
#include "support/ScriptedMessageBox.h"

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace SelectVehiclePageTest {

QString textOf(const QWidget& page, const char* box)
{
    return page.findChild<QLineEdit*>(QString::fromLatin1(box))->text();
}

TEST(SelectVehiclePage, TheChosenCarIsShownReadOnlyWithUnavailableDates)
{
    ScriptedMessageBox boxes;
    fuvFrmSelectVehicle page;
    auto contract = QSharedPointer<fuvClsContract>::create();
    page.setContract(contract);
    page.show();
    EXPECT_FALSE(page.findChild<QFrame*>(QStringLiteral("fraVehicleDetails"))->isVisible());
    EXPECT_TRUE(page.findChild<QLabel*>(QStringLiteral("lblNoVehicle"))->isVisible());

    const auto car = contract->vehicle();
    auto make = QSharedPointer<fuvClsDataPair>::create();
    make->setValue(QStringLiteral("FORD"));
    car->setMake(make);
    car->setYear(2018);
    car->setVin(QStringLiteral("1FTRX18W1XKA12345"));
    car->setRegistration(EmptyDates::noDate());
    car->setInspection(QDate(2025, 3, 15));
    EXPECT_TRUE(page.findChild<QFrame*>(QStringLiteral("fraVehicleDetails"))->isVisible());
    EXPECT_EQ(textOf(page, "numVehicleYear"), QStringLiteral("2018"));
    EXPECT_EQ(textOf(page, "txtVehicleRegistration"), QStringLiteral("Unavailable"));
    EXPECT_EQ(textOf(page, "txtVehicleInspection"), QStringLiteral("3/15/2025"));
    EXPECT_EQ(textOf(page, "txtVehicleTitleRemarks"), QStringLiteral("Unavailable"));
    EXPECT_FALSE(page.findChild<QLineEdit*>(QStringLiteral("txtVehicleStockId"))->isVisible());
    QString folder = qEnvironmentVariable("DXM_TEST_OUTPUT");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        EXPECT_TRUE(page.grab().save(
            QDir(folder).filePath(QStringLiteral("contract-wizard-vehicle-page.png"))));
    }

    page.setReadOnly(true);
    EXPECT_FALSE(page.findChild<QPushButton*>(QStringLiteral("cmdSearch"))->isEnabled());
    EXPECT_TRUE(page.findChild<QPushButton*>(QStringLiteral("cmdEditContract"))->isVisible());
}

TEST(SelectVehiclePage, DepositsAreListedAndTheCheckedOnesCredited)
{
    ScriptedMessageBox boxes;
    fuvFrmSelectVehicle page;
    auto contract = QSharedPointer<fuvClsContract>::create();
    contract->Buyer1()->setId(7);
    contract->Buyer1()->setSSN(QStringLiteral("123-45-6789"));
    page.setContract(contract);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    auto* none = page.findChild<QLabel*>(QStringLiteral("lblNoDeposits"));
    auto* frame = page.findChild<QFrame*>(QStringLiteral("fraDepositList"));
    // Without a car there is no deposit section to speak of.
    EXPECT_FALSE(none->isVisible());
    EXPECT_FALSE(frame->isVisible());

    page.depositsFromPayments({{100, QDate(2026, 11, 2), QStringLiteral("123-45-6789"),
                                QStringLiteral("Ann"), QStringLiteral("Lee"), 7},
                               {150, QDate(2026, 11, 9), QStringLiteral("555-11-2222"),
                                QStringLiteral("Joe"), QStringLiteral("Stranger"), 12}});
    EXPECT_FALSE(none->isVisible());
    EXPECT_TRUE(frame->isVisible());
    auto* grid = page.findChild<QTableWidget*>(QStringLiteral("flxDepositList"));
    ASSERT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(grid->item(0, 1)->text(), QStringLiteral("11/02/2026"));
    EXPECT_EQ(grid->item(0, 2)->text(), QStringLiteral("Customer 1"));
    EXPECT_EQ(grid->item(1, 3)->text(), QStringLiteral("150.00"));
    EXPECT_EQ(grid->item(0, 0)->checkState(), Qt::Checked);
    EXPECT_EQ(page.findChild<QLabel*>(QStringLiteral("numNetDeposits"))->text(),
              QStringLiteral("250.00"));
    auto* credited = page.findChild<QLabel*>(QStringLiteral("numSelectedDeposits"));
    EXPECT_EQ(credited->text(), QStringLiteral("100.00"));
    EXPECT_NEAR(contract->AmountFinanced()->CashDownpayment(), 100.00, 0.005);

    // Space on the second row checks it: the cash down payment rises to the
    // credited total; unchecking leaves it raised.
    grid->setFocus();
    grid->setCurrentCell(1, 0);
    QTest::keyClick(grid, Qt::Key_Space);
    EXPECT_EQ(grid->item(1, 0)->checkState(), Qt::Checked);
    EXPECT_EQ(credited->text(), QStringLiteral("250.00"));
    EXPECT_NEAR(contract->AmountFinanced()->CashDownpayment(), 250.00, 0.005);
    grid->item(1, 0)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(credited->text(), QStringLiteral("100.00"));
    EXPECT_EQ(contract->AmountFinanced()->DepositList()->Count(), 1);
    EXPECT_NEAR(contract->AmountFinanced()->CashDownpayment(), 250.00, 0.005);
    // Space toggles the current row's deposit whichever cell of it is
    // current, once a key.
    for (const int column : {3, 2, 1, 0}) {
        const Qt::CheckState before = grid->item(1, 0)->checkState();
        grid->setCurrentCell(1, column);
        QTest::keyClick(grid, Qt::Key_Space);
        EXPECT_NE(grid->item(1, 0)->checkState(), before) << column;
    }
    EXPECT_EQ(grid->item(1, 0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(credited->text(), QStringLiteral("100.00"));

    QString folder = qEnvironmentVariable("DXM_TEST_OUTPUT");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        EXPECT_TRUE(page.grab().save(
            QDir(folder).filePath(QStringLiteral("contract-wizard-vehicle-deposits.png"))));
    }

    // A contract handed over by the controller brings only its credited
    // deposits; read-only mode locks the list.
    page.setDepositList(contract->AmountFinanced()->DepositList()->copy());
    EXPECT_EQ(grid->rowCount(), 1);
    page.setReadOnly(true);
    EXPECT_FALSE(grid->isEnabled());
}

QSharedPointer<fuvClsVehicle> fordWithStockId()
{
    auto car = QSharedPointer<fuvClsVehicle>::create();
    auto make = QSharedPointer<fuvClsDataPair>::create();
    make->setValue(QStringLiteral("FORD"));
    car->setMake(make);
    car->setStockId(QStringLiteral("A17"));
    return car;
}

TEST(SelectVehiclePage, ASearchWorksUnderTheHourglassAndAnAbandonedOneLeavesNoCar)
{
    ScriptedMessageBox boxes;
    fuvFrmSelectVehicle page;
    auto contract = QSharedPointer<fuvClsContract>::create();
    contract->Buyer1()->setId(7);
    page.setContract(contract);
    page.show();
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    auto* search = page.findChild<QPushButton*>(QStringLiteral("cmdSearch"));
    auto* next = page.findChild<QPushButton*>(QStringLiteral("cmdNext"));
    auto* grid = page.findChild<QTableWidget*>(QStringLiteral("flxDepositList"));
    auto* none = page.findChild<QLabel*>(QStringLiteral("lblNoDeposits"));

    // A car with a deposit of buyer 1: the focus goes to the deposits.
    bool hourglass = false;
    bool navigationOff = false;
    int creditedWhileSearching = -1;
    QSharedPointer<fuvClsVehicle> offered = fordWithStockId();
    QList<fuvClsDepositSource::Payment> payments{
        {300, QDate(2026, 11, 2), QStringLiteral("123-45-6789"), QStringLiteral("Ann"),
         QStringLiteral("Lee"), 7}};
    page.setCarFinder([&](QList<fuvClsDepositSource::Payment>& deposits) {
        hourglass = page.cursor().shape() == Qt::WaitCursor;
        navigationOff = !next->isEnabled();
        creditedWhileSearching = contract->AmountFinanced()->DepositList()->Count();
        deposits = payments;
        return offered;
    });
    page.cmdSearch_Click();
    EXPECT_TRUE(hourglass);
    EXPECT_TRUE(navigationOff);
    EXPECT_NE(page.cursor().shape(), Qt::WaitCursor);
    EXPECT_EQ(contract->AmountFinanced()->DepositList()->Count(), 1);
    EXPECT_EQ(QApplication::focusWidget(), grid);

    // A car without deposits: on to Next, and the no-deposits text shows.
    payments.clear();
    offered = fordWithStockId();
    page.cmdSearch_Click();
    EXPECT_EQ(creditedWhileSearching, 0); // the earlier credit went before the search
    EXPECT_TRUE(none->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), next);

    // Abandoned: no car, nothing credited, the down payment keeps its amount.
    payments = {{300, QDate(2026, 11, 2), QStringLiteral("123-45-6789"), QStringLiteral("Ann"),
                 QStringLiteral("Lee"), 7}};
    offered = fordWithStockId();
    page.cmdSearch_Click();
    payments.clear();
    offered.reset();
    page.cmdSearch_Click();
    EXPECT_TRUE(contract->vehicle()->Make()->value().toString().isEmpty());
    EXPECT_EQ(contract->AmountFinanced()->DepositList()->Count(), 0);
    EXPECT_NEAR(contract->AmountFinanced()->CashDownpayment(), 300.00, 0.005);
    EXPECT_FALSE(page.findChild<QFrame*>(QStringLiteral("fraVehicleDetails"))->isVisible());
    EXPECT_TRUE(page.findChild<QLabel*>(QStringLiteral("lblNoVehicle"))->isVisible());
    EXPECT_TRUE(search->isVisible());
    EXPECT_FALSE(none->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), search);

    // Next puts the focus where the user goes on before it leaves.
    payments = {{300, QDate(2026, 11, 2), QStringLiteral("123-45-6789"), QStringLiteral("Ann"),
                 QStringLiteral("Lee"), 7}};
    offered = fordWithStockId();
    page.cmdSearch_Click();
    search->setFocus();
    QTest::mouseClick(next, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), grid);

    // Read-only leaves the link of the no-vehicle text usable, and a search
    // run from it ends with Search Inventory shown and usable.
    page.setReadOnly(true);
    EXPECT_TRUE(page.findChild<QLabel*>(QStringLiteral("lblSearch"))->isEnabled());
    EXPECT_FALSE(search->isEnabled());
    offered = fordWithStockId();
    page.cmdSearch_Click();
    EXPECT_TRUE(search->isVisible());
    EXPECT_TRUE(search->isEnabled());
}

TEST(SelectVehiclePage, TheDepositGridHasItsColumnWidths)
{
    fuvFrmSelectVehicle page;
    auto* grid = page.findChild<QTableWidget*>(QStringLiteral("flxDepositList"));
    const int widths[] = {255, 930, 5985, 960};
    for (int column = 0; column < 4; ++column)
        EXPECT_EQ(grid->columnWidth(column), fuvModControls::twipsToPixelsX(widths[column]))
            << column;
}

TEST(SelectVehiclePage, TheContractsPartsAreReadAndWrittenStraightThrough)
{
    fuvFrmSelectVehicle page;
    ASSERT_NE(page.Contract(), nullptr); // its own until the controller hands one over
    auto contract = QSharedPointer<fuvClsContract>::create();
    page.setContract(contract);
    EXPECT_EQ(page.Contract(), contract);
    const auto car = fordWithStockId();
    page.setVehicle(car);
    EXPECT_EQ(contract->vehicle(), car);
    EXPECT_EQ(page.vehicle(), car);
    auto buyer = QSharedPointer<fuvClsPerson>::create();
    page.setBuyer2(buyer);
    EXPECT_EQ(contract->Buyer2(), buyer);
    EXPECT_EQ(page.Buyer2(), buyer);
    page.setBuyer1(buyer);
    EXPECT_EQ(page.Buyer1(), contract->Buyer1());
    EXPECT_EQ(page.AmountFinanced(), contract->AmountFinanced());
}

} // namespace SelectVehiclePageTest
