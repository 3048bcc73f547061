#include "accounting/ui/qevFrmDepositMoney.h"

#include "accounting/DepositFixture.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountDeposit.h"
#include "accounting/qevClsAccountDepositItemList.h"
#include "accounting/ui/VoreDepositServices.h"
#include "accounting/ui/qevCtrlAcctListCombo.h"
#include "controls/fuvCtlNumberBox.h"
#include "printing/PdfText.h"
#include "service/qevClsVoreClient.h"
#include "support/FakeDirectPrintPort.h"
#include "support/ScriptedMessageBox.h"
#include "support/WindowTesting.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

class DepositMoneyWindowTest : public DepositTest {
protected:
    void SetUp() override
    {
        DepositTest::SetUp();
        client = std::make_unique<qevClsVoreClient>();
        services = std::make_unique<VoreDepositServices>(*client, 1);
    }

    void click(qevFrmDepositMoney& window, const QString& name)
    {
        QTest::mouseClick(window.findChild<QPushButton*>(name), Qt::LeftButton);
    }

    void load(qevFrmDepositMoney& window, const QString& location, bool cards = false)
    {
        auto* combo = window.findChild<QComboBox*>(u"cboLocation"_s);
        combo->setCurrentIndex(combo->findText(location));
        window.findChild<QRadioButton*>(cards ? u"optCreditCard"_s : u"optOther"_s)
            ->setChecked(true);
        click(window, u"cmdLoadUndepositedPayments"_s);
    }

    ScriptedMessageBox boxes;
    std::unique_ptr<qevClsVoreClient> client;
    std::unique_ptr<VoreDepositServices> services;
};

} // namespace

TEST_F(DepositMoneyWindowTest, LoadCountAndMarkAsDeposited)
{
    payment(1, 1234.5);
    payment(2, 200);
    qevFrmDepositMoney window(*services);
    window.show();
    click(window, u"cmdLoadUndepositedPayments"_s);
    EXPECT_EQ(boxes.take(),
              QStringList{u"Error.|To Load, choose 'Exisiting Deposit' \nOr the Location for the "
                          u"current undeposited payments."_s});

    load(window, u"01"_s);
    ASSERT_FALSE(window.grid()->isHidden());
    EXPECT_EQ(window.grid()->item(1, 6)->text(), u"1234.5"_s);
    EXPECT_DOUBLE_EQ(window.numberBox(u"numTotalCash"_s)->value(), 1234.5);
    EXPECT_DOUBLE_EQ(window.numberBox(u"numTotalCheck"_s)->value(), 200);

    // Twelve hundreds, a twenty, a ten, four ones and fifty cents.
    window.numberBox(u"num100"_s)->setValue(12);
    window.numberBox(u"num20"_s)->setValue(1);
    window.numberBox(u"num10"_s)->setValue(1);
    window.numberBox(u"num1"_s)->setValue(4);
    window.numberBox(u"numOtherMoney"_s)->setValue(0.5);
    EXPECT_DOUBLE_EQ(window.numberBox(u"numTotal100"_s)->value(), 1200);
    EXPECT_DOUBLE_EQ(window.numberBox(u"numTotalDepositedCash"_s)->value(), 1234.5);
    EXPECT_DOUBLE_EQ(window.numberBox(u"numTotal"_s)->value(), 1434.5);
    EXPECT_TRUE(window.findChild<QLabel*>(u"lblSurplus"_s)->isHidden());

    window.findChild<qevCtrlAcctListCombo*>(u"cboBankAccount"_s)->selectItem(bank, true, false);
    boxes.answerNext(ScriptedMessageBox::Answer::Yes);
    click(window, u"cmdUpdateDeposit"_s);
    EXPECT_EQ(boxes.take(), (QStringList{u"Confirmation Required.|NEW deposit to be made with \n"
                                         u"cash = 1234.5\nmoneyorders and checks = 200\n"
                                         u"credit card = 0. Correct?"_s,
                                         u"Success!|Deposit complete!"_s}));
    EXPECT_EQ(window.accountDeposit->DepositNumber, 1);
    EXPECT_EQ(count(u"tblPayment"_s, u"depositid = 1"_s), 2);
    auto* print = window.findChild<QPushButton*>(u"cmdPrintDeposit"_s);
    EXPECT_TRUE(print->isEnabled());
    WindowTesting::saveScreenshot(window, u"qevFrmDepositMoney.png"_s);

    // The record goes straight to the printer with the tally's bill counts.
    if (PdfText::available()) {
        FakeDirectPrintPort port(u"deposit-window-record"_s);
        print->setFocus();
        QTest::keyClick(print, Qt::Key_Space);
        EXPECT_TRUE(boxes.take().isEmpty());
        ASSERT_EQ(port.jobs().size(), 1);
        EXPECT_TRUE(port.jobs().first().ended);
        const QString text = PdfText::text(port.jobs().first().path).simplified();
        for (const QString& expected : {u"Deposit Record For Deposit 1"_s, u"12 100 1200"_s,
                                        u"1 20 20"_s, u"4 1 4"_s, u"Deposit = 1434.50"_s})
            EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
    }
}

TEST_F(DepositMoneyWindowTest, CardFeeNeedsItsAccountAndStoresTheDifference)
{
    payment(4, 1000);
    qevFrmDepositMoney window(*services);
    window.show();
    load(window, u"01"_s, true);
    EXPECT_DOUBLE_EQ(window.numberBox(u"numActualCredit"_s)->value(), 1000);
    window.numberBox(u"numActualCredit"_s)->setValue(970);
    EXPECT_FALSE(window.findChild<QLabel*>(u"lblSurplus"_s)->isHidden());
    EXPECT_EQ(window.findChild<QLabel*>(u"lblSurplus"_s)->text(),
              u"Credit Card Fee Expense Account"_s);
    window.findChild<qevCtrlAcctListCombo*>(u"cboBankAccount"_s)->selectItem(bank, true, false);
    window.findChild<QTabWidget*>(u"SSTab1"_s)->setCurrentIndex(1);
    WindowTesting::saveScreenshot(window, u"qevFrmDepositMoney-card.png"_s);
    click(window, u"cmdUpdateDeposit"_s);
    EXPECT_EQ(boxes.take(), QStringList{u"Error.|Please choose the surplus account."_s});
    window.findChild<qevCtrlAcctListCombo*>(u"cboSurplusAccount"_s)
        ->selectItem(cardFees, true, false);
    click(window, u"cmdUpdateDeposit"_s);
    ASSERT_EQ(boxes.take().size(), 2);
    EXPECT_DOUBLE_EQ(value(u"SELECT amount FROM tblSurplusDeposit"_s).toDouble(), -30);
    EXPECT_EQ(value(u"SELECT fromAccount FROM tblSurplusDeposit"_s).toInt(), cardFees);
}

TEST_F(DepositMoneyWindowTest, RemovingEntriesTrimsTheDeposit)
{
    payment(1, 100, u"01"_s, QDate(2024, 3, 1));
    payment(1, 50, u"01"_s, QDate(2024, 3, 2));
    payment(1, 25, u"01"_s, QDate(2024, 3, 3));
    qevFrmDepositMoney window(*services);
    window.show();
    click(window, u"cmdRemoveRecieptNumber"_s);
    EXPECT_TRUE(boxes.take().isEmpty());
    load(window, u"01"_s);
    window.grid()->setCurrentCell(2, 0);
    click(window, u"cmdRemoveRecieptNumber"_s);
    EXPECT_EQ(window.accountDeposit->reciepts().Count(), 2);
    EXPECT_DOUBLE_EQ(window.numberBox(u"numTotalCash"_s)->value(), 125);
    window.grid()->setCurrentCell(1, 0);
    click(window, u"cmdRemove"_s);
    EXPECT_EQ(window.accountDeposit->reciepts().Count(), 1);
    EXPECT_DOUBLE_EQ(window.numberBox(u"numTotalCash"_s)->value(), 100);
}
