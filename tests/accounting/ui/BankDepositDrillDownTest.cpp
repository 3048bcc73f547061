#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountDeposit.h"
#include "accounting/qevClsAccountDetail.h"
#include "accounting/qevClsBankDeposit.h"
#include "accounting/qevClsBankDepositLineList.h"
#include "accounting/qevclsAccountDetailList.h"
#include "accounting/ui/AccountingFeature.h"
#include "accounting/ui/AccountingWindowsFixture.h"
#include "accounting/ui/VoreDepositServices.h"
#include "accounting/ui/qevFrmAccounting.h"
#include "accounting/ui/qevFrmAccounts.h"
#include "accounting/ui/qevFrmBankDeposit.h"
#include "accounting/ui/qevFrmDepositMoney.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsOtherName.h"
#include "parties/qevClsPerson.h"
#include "platform/DbConnection.h"
#include "platform/MessageBox.h"
#include "service/qevClsVoreClient.h"

#include <QPushButton>
#include <QTableWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

class BankDepositDrillDownTest : public AccountingWindowsTest {
protected:
    void SetUp() override
    {
        AccountingWindowsTest::SetUp();
        bank = addAccount(u"Checking"_s, 2, u"1010"_s);
        other = addAccount(u"Owner Loan"_s, 13);
        deposits = std::make_unique<VoreDepositServices>(client, 1);
    }

    qint32 storeDeposit(double amount)
    {
        qevClsBankDeposit deposit;
        deposit.account->id = bank;
        deposit.tDate = QDate(2024, 3, 4);
        auto from = std::make_shared<qevClsAccount>();
        from->id = other;
        deposit.list->Add(amount, from, std::make_shared<qevClsOtherName>(),
                          std::make_shared<qevClsCompany>(), std::make_shared<qevClsPerson>());
        qevClsErrorMsgs errors;
        EXPECT_TRUE(deposit.addToDB(errors));
        return deposit.id;
    }

    // Shows the bank's register and double-clicks its first line.
    qint32 drillIntoFirstLine(const std::function<void(QWidget*)>& inDeposit)
    {
        qevFrmAccounting hub(AccountingFeature::openers(services, &chooser, nullptr, nullptr, {},
                                                        {.deposits = deposits.get()}));
        qint32 linesLeft = -1;
        whenModal([&](QWidget* modal) {
            auto* accounts = qobject_cast<qevFrmAccounts*>(modal);
            ASSERT_NE(accounts, nullptr);
            QTableWidget* list = accounts->grdAccountList();
            for (int row = 0; row < list->rowCount(); ++row) {
                if (list->item(row, 0) && list->item(row, 0)->text() == QString::number(bank))
                    list->setCurrentCell(row, 1);
            }
            accounts->gridDoubleClicked();
            accounts->grdAccountList()->setCurrentCell(1, 1);
            if (inDeposit)
                whenModal(inDeposit);
            accounts->gridDoubleClicked();
            linesLeft = accounts->accountDetails()->Count();
            accounts->close();
        });
        hub.open(u"cmdEditAccounts"_s);
        return linesLeft;
    }

    qint32 bank = -1;
    qint32 other = -1;
    qevClsVoreClient client;
    std::unique_ptr<VoreDepositServices> deposits;
};

} // namespace

TEST_F(BankDepositDrillDownTest, ADepositDeletedFromTheRegisterLeavesIt)
{
    const qint32 id = storeDeposit(75);
    services.lines.insert(bank, {{qevClsAccountDetail::BankDeposit, id, 0, 75}});
    const qint32 linesLeft = drillIntoFirstLine([this](QWidget* modal) {
        auto* window = qobject_cast<qevFrmBankDeposit*>(modal);
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(window->findChild<QPushButton*>(u"cmdFind"_s)->isEnabled());
        EXPECT_FALSE(window->findChild<QPushButton*>(u"cmdSaveAndClose"_s)->isEnabled());
        boxes.answerNext(MessageBox::Answer::Yes);
        window->findChild<QPushButton*>(u"cmdDelete"_s)->click();
    });
    EXPECT_EQ(linesLeft, 0);
    EXPECT_EQ(count(u"tblBankDepositLines"_s), 0);
}

TEST_F(BankDepositDrillDownTest, AnInvoiceLineOfTheSameKindOpensNothing)
{
    const qint32 id = storeDeposit(75);
    services.lines.insert(bank, {{qevClsAccountDetail::BankDeposit, id, 0, 75, true}});
    EXPECT_EQ(drillIntoFirstLine({}), 1);
    EXPECT_EQ(count(u"tblBankDepositLines"_s), 1);
}

TEST_F(BankDepositDrillDownTest, ADepositOfReceivedPaymentsRemovedFromTheRegisterLeavesIt)
{
    db->connect()->execute(u"INSERT INTO tblDeposit (Deposit_Number, Actual_Cash, "
                           u"Actual_Credit_Card, Date, Location_ID, Account, fromAccount) "
                           u"VALUES (1, 500, 0, ?, '01', ?, ?)"_s,
                           {QDate(2024, 3, 4), bank, other});
    services.lines.insert(bank, {{qevClsAccountDetail::AccountDeposit, 1, 0, 500}});
    const qint32 linesLeft = drillIntoFirstLine([this](QWidget* modal) {
        auto* window = qobject_cast<qevFrmDepositMoney*>(modal);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->accountDeposit->DepositNumber, 1);
        EXPECT_FALSE(window->findChild<QPushButton*>(u"cmdLoadUndepositedPayments"_s)->isEnabled());
        boxes.answerNext(MessageBox::Answer::Yes);
        window->findChild<QPushButton*>(u"cmdRemoveDeposit"_s)->click();
    });
    EXPECT_EQ(linesLeft, 0);
    EXPECT_EQ(count(u"tblDeposit"_s), 0);
}

TEST_F(BankDepositDrillDownTest, ADepositMovedToAnotherBankAccountLeavesTheRegister)
{
    const qint32 savings = addAccount(u"Savings"_s, 2, u"1020"_s);
    db->connect()->execute(u"INSERT INTO tblDeposit (Deposit_Number, Actual_Cash, "
                           u"Actual_Credit_Card, Date, Location_ID, Account, fromAccount) "
                           u"VALUES (1, 500, 0, ?, '01', ?, ?)"_s,
                           {QDate(2024, 3, 4), bank, other});
    services.lines.insert(bank, {{qevClsAccountDetail::AccountDeposit, 1, 0, 500}});
    const qint32 linesLeft = drillIntoFirstLine([this, savings](QWidget* modal) {
        db->connect()->execute(u"UPDATE tblDeposit SET Account = ? WHERE Deposit_Number = 1"_s,
                               {savings});
        modal->close();
    });
    EXPECT_EQ(linesLeft, 0);
}

// A line whose record cannot be loaded says why and opens nothing.
TEST_F(BankDepositDrillDownTest, ARecordThatCannotBeLoadedSaysSoAndKeepsItsLine)
{
    for (const qint32 kind :
         {qevClsAccountDetail::AccountDeposit, qevClsAccountDetail::BankDeposit}) {
        SCOPED_TRACE(kind);
        services.lines.insert(bank, {{kind, 999, 0, 75}});
        clearBoxes();
        EXPECT_EQ(drillIntoFirstLine({}), 1);
        ASSERT_EQ(boxes.shown().size(), 1);
        EXPECT_EQ(boxes.take().first().section(u'|', 0, 0), u"Error."_s);
    }
}
