#include "accounting/ui/qevFrmBankDeposit.h"

#include "accounting/DepositFixture.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsBankDeposit.h"
#include "accounting/qevClsBankDepositLineList.h"
#include "accounting/qevClsBankDepositList.h"
#include "accounting/ui/VoreDepositServices.h"
#include "accounting/ui/qevCtrlAcctListCombo.h"
#include "service/qevClsVoreClient.h"
#include "support/ScriptedMessageBox.h"
#include "support/WindowTesting.h"

#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

class BankDepositWindowTest : public DepositTest {
protected:
    void SetUp() override
    {
        DepositTest::SetUp();
        client = std::make_unique<qevClsVoreClient>();
        services = std::make_unique<VoreDepositServices>(*client, 1);
    }

    static void click(qevFrmBankDeposit& window, const QString& name)
    {
        QTest::mouseClick(window.findChild<QPushButton*>(name), Qt::LeftButton);
    }

    static void line(qevFrmBankDeposit& window, int row, qint32 account, const QString& amount)
    {
        window.lineAccount(row)->selectItem(account, true, false);
        window.grid()->item(row, 1)->setText(amount);
    }

    ScriptedMessageBox boxes;
    std::unique_ptr<qevClsVoreClient> client;
    std::unique_ptr<VoreDepositServices> services;
};

} // namespace

TEST_F(BankDepositWindowTest, SavesTheLinesWithAnAmountAndFindsThemAgain)
{
    qevFrmBankDeposit window(*services);
    window.show();
    line(window, 0, cashSurplus, u"100"_s);
    line(window, 1, clearing, u"0"_s);
    line(window, 2, clearing, u"25.5"_s);
    click(window, u"cmdSaveAndNEw"_s);
    EXPECT_EQ(boxes.take(), QStringList{u"Error.|Please choose an account to deposit to."_s});
    EXPECT_EQ(count(u"tblBankDepositLines"_s), 0);

    window.depositTo()->selectItem(bank, true, false);
    line(window, 0, cashSurplus, u"100"_s);
    line(window, 1, clearing, u"0"_s);
    line(window, 2, clearing, u"25.5"_s);
    WindowTesting::saveScreenshot(window, u"qevFrmBankDeposit.png"_s);
    click(window, u"cmdSaveAndNEw"_s);
    EXPECT_TRUE(boxes.take().isEmpty());
    EXPECT_EQ(count(u"tblBankDepositLines"_s), 2);

    qevClsErrorMsgs errors;
    const auto found = client->getBankDepositList(
        errors, -1, -1, -1, 125.5, 125.5, QDate(1900, 1, 1), QDate(1900, 1, 1), bank, -1, nullptr);
    ASSERT_EQ(found->Count(), 1);
    EXPECT_EQ(found->item(1)->list->Count(), 2);

    window.Deposit = found->item(1);
    window.fromDeposit();
    EXPECT_FALSE(window.findChild<QPushButton*>(u"cmdSaveAndClose"_s)->isEnabled());
    EXPECT_EQ(window.grid()->item(1, 1)->text(), u"25.5"_s);
    boxes.answerNext(ScriptedMessageBox::Answer::No);
    click(window, u"cmdDelete"_s);
    EXPECT_EQ(count(u"tblBankDepositLines"_s), 2);
    boxes.answerNext(ScriptedMessageBox::Answer::Yes);
    click(window, u"cmdDelete"_s);
    EXPECT_EQ(count(u"tblBankDepositLines"_s), 0);
}

TEST_F(BankDepositWindowTest, LinesOfZeroAloneAreRefused)
{
    qevFrmBankDeposit window(*services);
    window.show();
    window.depositTo()->selectItem(bank, true, false);
    line(window, 0, cashSurplus, u"0"_s);
    click(window, u"cmdSaveAndClose"_s);
    EXPECT_EQ(boxes.take(),
              QStringList{u"Error.|There is nothing to deposit: enter a line with an amount."_s});
    line(window, 0, bank, u"10"_s);
    click(window, u"cmdSaveAndClose"_s);
    EXPECT_EQ(boxes.take(),
              QStringList{u"Error.|Line 1: you cannot use the same account you are depositing to "
                          u"in the list of where the money is coming from"_s});
    EXPECT_EQ(count(u"tblBankDepositLines"_s), 0);
    EXPECT_TRUE(window.isVisible());
}
