// The Accounting window's deposit buttons from the main window of an
// administrator on a fresh database: Bank Deposits marks a cash payment as
// deposited, Misc Bank Deposit saves a deposit of two lines.
#include "AppWindowsFixture.h"
#include "accounting/qevClsAccountDeposit.h"
#include "accounting/qevClsBankDeposit.h"
#include "accounting/qevClsBankDepositList.h"
#include "accounting/ui/qevCtrlAcctListCombo.h"
#include "accounting/ui/qevCtrlDeposit.h"
#include "accounting/ui/qevFrmBankDeposit.h"
#include "accounting/ui/qevFrmDepositMoney.h"
#include "app/ui/ProgramFeatures.h"
#include "app/ui/qevFrmMainForm.h"
#include "common/qevClsErrorMsgs.h"
#include "controls/fuvCtlNumberBox.h"
#include "platform/DbConnection.h"
#include "support/PaymentDeskRows.h"

#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <tuple>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qint32 checking = 900;

class AccountingDepositsTest : public AppWindowsFixture {
protected:
    void SetUp() override
    {
        bindAllPostingRoles();
        const auto connection = db.connect();
        PaymentDeskRows rows(*connection);
        rows.account(checking, u"Checking"_s, 2);
        rows.person(5, u"Ann"_s, u"Lee"_s);
        rows.vehicle(100, u"1FTEST0000000001"_s, u"A100"_s, 2004, 1);
        rows.group(1, 100, 5, 1, QDate(2024, 3, 1));
        connection->execute(u"UPDATE tblPaymentGroup SET cashier = 1, placePaid = '01'"_s);
        rows.payment(1, 1, 1, 300);
    }

    // Opens the hub from the main window and clicks one of its buttons.
    void fromHub(const char* button, const char* window, std::function<void(QWidget*)> action)
    {
        qevFrmMainForm form(client, logIn(1, QString()), program.features());
        shownForm = &form;
        form.show();
        whenModal("qevFrmAccounting", [&](QWidget* hub) {
            whenModal(window, [&](QWidget* opened) {
                action(opened);
                qobject_cast<QDialog*>(opened)->reject();
            });
            QTest::mouseClick(hub->findChild<QPushButton*>(QString::fromUtf8(button)),
                              Qt::LeftButton);
            qobject_cast<QDialog*>(hub)->reject();
        });
        QTest::mouseClick(form.button(u"cmdAccounting"_s), Qt::LeftButton);
        shownForm = nullptr;
    }

    qevFrmMainForm* shownForm = nullptr;
    const ProgramFeatures program{client, [] { return 1; },
                                  [this] {
                                      return shownForm;
                                  }};
};

} // namespace

TEST_F(AccountingDepositsTest, BankDepositsMarksACashPaymentAsDeposited)
{
    bool ran = false;
    fromHub("cmdDepositMoney", "qevFrmDepositMoney", [&](QWidget* opened) {
        auto* window = qobject_cast<qevFrmDepositMoney*>(opened);
        ASSERT_NE(window, nullptr);
        auto* location = window->findChild<QComboBox*>(u"cboLocation"_s);
        location->setCurrentIndex(location->findText(u"01"_s));
        QTest::mouseClick(window->findChild<QPushButton*>(u"cmdLoadUndepositedPayments"_s),
                          Qt::LeftButton);
        window->numberBox(u"num100"_s)->setValue(3);
        window->findChild<qevCtrlAcctListCombo*>(u"cboBankAccount"_s)
            ->selectItem(checking, true, false);
        boxes.answerNext(ScriptedMessageBox::Answer::Yes);
        QTest::mouseClick(window->findChild<QPushButton*>(u"cmdUpdateDeposit"_s), Qt::LeftButton);
        EXPECT_EQ(window->accountDeposit->DepositNumber, 1);
        saveScreenshot(*window, u"main-accounting-bank-deposits.png"_s);
        ran = true;
    });
    EXPECT_TRUE(ran);
    EXPECT_EQ(db.connect()->scalar(u"SELECT depositid FROM tblPayment WHERE id = 1"_s).toInt(), 1);
    EXPECT_TRUE(shownBoxes().contains(u"Success!|Deposit complete!"_s));
}

TEST_F(AccountingDepositsTest, MiscBankDepositSavesTwoLinesAndFindsThemAgain)
{
    bool ran = false;
    fromHub("cmdMiscBankDeposit", "qevFrmBankDeposit", [&](QWidget* opened) {
        auto* window = qobject_cast<qevFrmBankDeposit*>(opened);
        ASSERT_NE(window, nullptr);
        window->depositTo()->selectItem(checking, true, false);
        qevCtrlDeposit* lines = window->lines();
        for (const auto& [row, account, amount] : {std::tuple{1, 15, 40.0}, {2, 18, 60.0}}) {
            lines->setRow(row);
            lines->accountEditor()->selectItem(account, true, false);
            lines->accountEditor()->setListIndex(lines->accountEditor()->ListIndex());
            lines->amountEditor()->setValue(amount);
        }
        QTest::mouseClick(window->findChild<QPushButton*>(u"cmdSaveAndNEw"_s), Qt::LeftButton);
        ran = true;
    });
    EXPECT_TRUE(ran);
    qevClsErrorMsgs errors;
    const auto found = client.getBankDepositList(errors, checking, -1, 100, 100, QDate(1900, 1, 1),
                                                 QDate(1900, 1, 1), -1, -1, -1, nullptr);
    ASSERT_EQ(found->Count(), 1);
    EXPECT_EQ(found->item(1)->id, 1);
}
