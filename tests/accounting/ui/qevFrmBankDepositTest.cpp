#include "accounting/ui/qevFrmBankDeposit.h"

#include "accounting/DepositFixture.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsBankDeposit.h"
#include "accounting/qevClsBankDepositLineList.h"
#include "accounting/qevClsBankDepositList.h"
#include "accounting/ui/AccountingFeature.h"
#include "accounting/ui/VoreDepositServices.h"
#include "accounting/ui/VoreFindChecksServices.h"
#include "accounting/ui/qevCtrlAcctListCombo.h"
#include "accounting/ui/qevCtrlDeposit.h"
#include "accounting/ui/qevFrmFindChecks.h"
#include "common/qevClsErrorMsgs.h"
#include "common/ui/modMainForm.h"
#include "controls/fuvCtlNumberBox.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsOtherName.h"
#include "parties/qevClsPerson.h"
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

    // Row from 1, as the lines control counts them.
    static void line(qevFrmBankDeposit& window, int row, qint32 account, double amount)
    {
        qevCtrlDeposit* lines = window.lines();
        lines->setRow(row);
        qevCtrlAcctListCombo* combo = lines->accountEditor();
        combo->selectItem(account, true, false);
        // Picked as the user picks it, so the row's Account cell takes it.
        combo->setListIndex(combo->ListIndex());
        lines->amountEditor()->setValue(amount);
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
    line(window, 1, cashSurplus, 100);
    line(window, 2, clearing, 0);
    line(window, 3, clearing, 25.5);
    click(window, u"cmdSaveAndNEw"_s);
    EXPECT_EQ(boxes.take(), QStringList{u"Error.|Please choose an account to deposit to."_s});
    EXPECT_EQ(count(u"tblBankDepositLines"_s), 0);

    window.depositTo()->selectItem(bank, true, false);
    line(window, 1, cashSurplus, 100);
    line(window, 2, clearing, 0);
    line(window, 3, clearing, 25.5);
    // The row of amount 0 shows none.
    const QTableWidgetItem* second = window.lines()->grid()->item(1, 1);
    EXPECT_TRUE(!second || second->text().isEmpty());
    WindowTesting::saveScreenshot(window, u"qevFrmBankDeposit.png"_s);
    click(window, u"cmdSaveAndNEw"_s);
    EXPECT_TRUE(boxes.take().isEmpty());
    EXPECT_EQ(count(u"tblBankDepositLines"_s), 2);

    qevClsErrorMsgs errors;
    const auto found = client->getBankDepositList(
        errors, bank, -1, 125.5, 125.5, QDate(1900, 1, 1), QDate(1900, 1, 1), -1, -1, -1, nullptr);
    ASSERT_EQ(found->Count(), 1);
    EXPECT_EQ(found->item(1)->list->Count(), 2);

    window.Deposit = found->item(1);
    window.fromDeposit();
    EXPECT_FALSE(window.findChild<QPushButton*>(u"cmdSaveAndClose"_s)->isEnabled());
    EXPECT_EQ(window.lines()->grid()->item(1, 1)->text(), u"25.5"_s);
    // Delete asks nothing and does not wait on the busy mark.
    modMainForm::beginBusy(&window);
    auto* remove = window.findChild<QPushButton*>(u"cmdDelete"_s);
    remove->setFocus();
    QTest::keyClick(remove, Qt::Key_Space);
    modMainForm::endBusy(&window);
    EXPECT_TRUE(boxes.take().isEmpty());
    EXPECT_EQ(count(u"tblBankDepositLines"_s), 0);
    EXPECT_EQ(window.Deposit->id, -1);
    EXPECT_TRUE(window.findChild<QPushButton*>(u"cmdSaveAndNEw"_s)->isEnabled());
    EXPECT_FALSE(window.findChild<QPushButton*>(u"cmdDelete"_s)->isEnabled());
}

TEST_F(BankDepositWindowTest, RowsOfZeroAloneSaveNothingAndCountAsSaved)
{
    qevFrmBankDeposit window(*services);
    window.show();
    window.depositTo()->selectItem(bank, true, false);
    line(window, 1, bank, 10);
    click(window, u"cmdSaveAndClose"_s);
    EXPECT_EQ(boxes.take(),
              QStringList{u"Error.|Line 1: you cannot use the same account you are depositing to "
                          u"in the list of where the money is coming from"_s});
    EXPECT_TRUE(window.isVisible());

    // Save + New on rows of amount 0 stores no line and starts afresh.
    line(window, 1, cashSurplus, 0);
    click(window, u"cmdSaveAndNEw"_s);
    EXPECT_TRUE(boxes.take().isEmpty());
    EXPECT_EQ(window.lines()->Deposit->list->Count(), 0);
    line(window, 1, cashSurplus, 0);
    click(window, u"cmdSaveAndClose"_s);
    EXPECT_TRUE(boxes.take().isEmpty());
    EXPECT_EQ(count(u"tblBankDepositLines"_s), 0);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(BankDepositWindowTest, FindListsDepositsAndPutsTheLastSearchBack)
{
    for (const double amount : {100.0, 250.0}) {
        qevClsBankDeposit deposit;
        deposit.account->id = bank;
        deposit.tDate = QDate(2024, 3, 4);
        auto from = std::make_shared<qevClsAccount>();
        from->id = cashSurplus;
        deposit.list->Add(amount, from, std::make_shared<qevClsOtherName>(),
                          std::make_shared<qevClsCompany>(), std::make_shared<qevClsPerson>());
        qevClsErrorMsgs errors;
        ASSERT_TRUE(deposit.addToDB(errors)) << errors.Display().toStdString();
    }
    VoreFindChecksServices search(*client);
    AccountingFeature::Finding finding;
    finding.services = &search;
    qevFrmBankDeposit window(*services);
    window.setFindOpener([&finding](qevFrmBankDeposit& opener) {
        AccountingFeature::findBankDeposit(finding, opener);
    });
    window.show();
    auto* find = window.findChild<QPushButton*>(u"cmdFind"_s);
    ASSERT_TRUE(find->isEnabled());
    int rowsShown = -1;
    WindowTesting::whenModal("qevFrmFindChecks", [&rowsShown](QWidget* opened) {
        auto* finder = qobject_cast<qevFrmFindChecks*>(opened);
        ASSERT_NE(finder, nullptr);
        EXPECT_EQ(finder->windowTitle(), u"Find Bank Deposit"_s);
        EXPECT_TRUE(finder->checkNoBox()->isHidden());
        EXPECT_TRUE(finder->vehicleBox()->isHidden());
        finder->amountBox()->setShowText(true);
        finder->amountBox()->setValue(200);
        finder->button(u"cmdFind"_s)->click();
        rowsShown = finder->grid()->rowCount() - 1;
        WindowTesting::saveScreenshot(*finder, u"qevFrmFindChecks-bank-deposit.png"_s);
        finder->grid()->setCurrentCell(1, 0);
        finder->goTo();
    });
    find->click();
    EXPECT_EQ(rowsShown, 1);
    EXPECT_DOUBLE_EQ(window.Deposit->total(), 250);
    EXPECT_FALSE(window.findChild<QPushButton*>(u"cmdSaveAndNEw"_s)->isEnabled());
    EXPECT_DOUBLE_EQ(window.minAmt, 200);
    ASSERT_EQ(window.list->Count(), 1);

    // The next Find shows the last results and the amount at once.
    WindowTesting::whenModal("qevFrmFindChecks", [&rowsShown](QWidget* opened) {
        auto* finder = qobject_cast<qevFrmFindChecks*>(opened);
        rowsShown = finder->grid()->rowCount() - 1;
        EXPECT_TRUE(finder->amountBox()->ShowText());
        EXPECT_DOUBLE_EQ(finder->amountBox()->value(), 200);
        finder->close();
    });
    rowsShown = -1;
    find->click();
    EXPECT_EQ(rowsShown, 1);
}
