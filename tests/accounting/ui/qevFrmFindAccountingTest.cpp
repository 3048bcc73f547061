#include "accounting/ui/qevFrmFindAccounting.h"

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsBuisnessInvestment.h"
#include "accounting/qevClsFee.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsJournalEntryLineList.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionLineList.h"
#include "accounting/ui/AccountingFeature.h"
#include "accounting/ui/FundsWindowsFixture.h"
#include "accounting/ui/qevCtrlAcctListCombo.h"
#include "accounting/ui/qevFrmAccounting.h"
#include "accounting/ui/qevFrmTransferFunds.h"
#include "controls/fuvCtlNumberBox.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsPerson.h"
#include "payments/ui/PaymentDeskWindows.h"
#include "platform/DbConnection.h"
#include "support/WindowScreenshot.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// The Find Accounting window, its openers and its hand-offs, through the
// real facade on a fresh database.

using namespace Qt::Literals::StringLiterals;

namespace {

class FindAccountingWindowTest : public FundsWindowsTest {
protected:
    std::unique_ptr<qevFrmFindAccounting> openWindow(int action)
    {
        auto window = std::make_unique<qevFrmFindAccounting>(*funds, choosers);
        window->setAction(action);
        window->show();
        return window;
    }
    QString takeBoxes() { return boxes.take().join(u"\n---\n"_s).replace(u"\r\n"_s, u"\n"_s); }
    void storeFee(double amount, const QString& description, const QDate& date)
    {
        qevClsFee fee;
        for (const auto& [accountId, credit] :
             {std::pair{checking, true}, std::pair{charges, false}}) {
            auto account = std::make_shared<qevClsAccount>();
            account->id = accountId;
            fee.journalEntry()->list()->Add(-1, amount, credit, account,
                                            std::make_shared<qevClsPerson>(),
                                            std::make_shared<qevClsCompany>(), {});
        }
        fee.description = description;
        fee.journalEntry()->tDate = date;
        qevClsErrorMsgs errors;
        ASSERT_TRUE(funds->addFee(fee, errors, false)) << errors.Display().toStdString();
    }
    qint32 storeCheck(double amount, const QString& number)
    {
        qevClsTransaction check;
        check.account().id = checking;
        check.transactiondate = QDate(2024, 5, 3);
        check.CheckNumber = number;
        auto supplies = std::make_shared<qevClsAccount>();
        supplies->id = expense;
        check.list().Add(amount, u"paper"_s, supplies, -1);
        qevClsErrorMsgs errors;
        EXPECT_TRUE(funds->addTransaction(check, errors)) << errors.Display().toStdString();
        return check.id;
    }
};

} // namespace

TEST_F(FindAccountingWindowTest, NothingFoundSaysSoForEachKind)
{
    const struct {
        int action;
        const char* caption;
        QString text;
    } cases[] = {
        {1, "Find Fund Transfer", u"Error.|No fund transfers found."_s},
        {2, "Find Fee", u"Error.|No fee found."_s},
        {3, "Find Investment", u"Error.|No investment found."_s},
        {5, "Find Transaction", u"Error.|No payments found."_s},
    };
    for (const auto& c : cases) {
        auto window = openWindow(c.action);
        EXPECT_EQ(window->windowTitle(), QString::fromUtf8(c.caption));
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(window->cmdSearch(i)->isHidden(), i != c.action - 1) << c.action;
        EXPECT_EQ(window->txtDescription()->isHidden(), c.action != 2);
        EXPECT_EQ(window->fmePayeeType()->isHidden(), c.action < 3);
        EXPECT_EQ(window->fmeTransaction()->isHidden(), c.action < 4);
        QTest::mouseClick(window->cmdSearch(c.action - 1), Qt::LeftButton);
        EXPECT_EQ(takeBoxes(), c.text) << c.action;
        EXPECT_TRUE(window->isVisible());
        if (c.action == 5)
            saveWindowScreenshot(*window, u"qevFrmFindAccounting-transaction.png"_s);
    }
}

TEST_F(FindAccountingWindowTest, FiltersTickThemselvesAndAmountsReachTheEntryRange)
{
    auto window = openWindow(2);
    EXPECT_FALSE(window->chkUseAmount()->isChecked());
    window->numAmtLT()->setValue(5000);
    EXPECT_DOUBLE_EQ(window->numAmtLT()->value(), 5000);
    EXPECT_TRUE(window->chkUseAmount()->isChecked());
    window->numAmtLT()->setValue(0);
    EXPECT_TRUE(window->chkUseAmount()->isChecked());
    window->numAmtLT()->setValue(99999999.99);
    EXPECT_DOUBLE_EQ(window->numAmtLT()->value(), 99999999.99);
    window->dtpDateGT()->setDate(QDate(2024, 1, 1));
    EXPECT_TRUE(window->chkUseDate()->isChecked());

    auto transactions = openWindow(4);
    QTest::keyClicks(transactions->numMinCheck(), u"1000"_s);
    EXPECT_TRUE(transactions->chkuseCheckNumber()->isChecked());
    transactions->cboAccount()->selectItem(checking, true, false);
    EXPECT_TRUE(transactions->checkNumbersShown());
    // Switching the payee kind drops the payee chosen before.
    choosers.companyId = 9;
    choosers.companyName = u"Lee Holdings"_s;
    QTest::mouseClick(transactions->findChild<QPushButton*>(u"cmdGetPayee"_s), Qt::LeftButton);
    EXPECT_EQ(transactions->txtPayee()->text(), u"Lee Holdings"_s);
    QTest::mouseClick(transactions->optCust(), Qt::LeftButton);
    EXPECT_TRUE(transactions->txtPayee()->text().isEmpty());
    EXPECT_EQ(transactions->vendor->companyid, -1);
    choosers.stock = 12;
    QTest::mouseClick(transactions->findChild<QPushButton*>(u"cmdSelectVehicle"_s), Qt::LeftButton);
    EXPECT_EQ(transactions->vehicle, 12);
    EXPECT_EQ(transactions->txtVehicle()->text(), u"2019 Ford F-150"_s);
    EXPECT_EQ(choosers.asked, (QStringList{u"payee"_s, u"vehicle"_s}));
}

TEST_F(FindAccountingWindowTest, OneMatchOpensAtOnceSeveralAreListed)
{
    storeFee(25, u"Service charge"_s, QDate(2024, 5, 2));
    storeFee(5000, u"Wire fee"_s, QDate(2024, 5, 3));
    auto window = openWindow(2);
    window->txtDescription()->setFocus();
    QTest::keyClicks(window->txtDescription(), u"ser"_s);
    QStringList seen;
    whenModal([&](QWidget* modal) {
        auto* shown = qobject_cast<qevFrmTransferFunds*>(modal);
        ASSERT_TRUE(shown);
        seen << shown->windowTitle() << shown->txtDescription()->text();
        shown->reject();
    });
    QTest::mouseClick(window->cmdSearch(1), Qt::LeftButton);
    EXPECT_EQ(seen, (QStringList{u"Edit Fee"_s, u"Service charge"_s}));
    EXPECT_TRUE(choosers.asked.isEmpty());

    // 5,000 is searched as 5,000.
    window->txtDescription()->clear();
    window->numAmtGT()->setValue(5000);
    window->numAmtLT()->setValue(5000);
    seen.clear();
    whenModal([&](QWidget* modal) {
        auto* shown = qobject_cast<qevFrmTransferFunds*>(modal);
        ASSERT_TRUE(shown);
        seen << shown->txtDescription()->text();
        shown->reject();
    });
    QTest::mouseClick(window->cmdSearch(1), Qt::LeftButton);
    EXPECT_EQ(seen, QStringList{u"Wire fee"_s});

    // Two matches go through the results list; closing it opens nothing.
    window->chkUseAmount()->setChecked(false);
    choosers.rowToChoose = 0;
    QTest::mouseClick(window->cmdSearch(1), Qt::LeftButton);
    EXPECT_EQ(choosers.asked, QStringList{u"Find Fee"_s});
    EXPECT_EQ(choosers.rowsOffered, 2);
    EXPECT_EQ(window->Fee->id, -1);
    choosers.rowToChoose = 2;
    seen.clear();
    whenModal([&](QWidget* modal) {
        auto* shown = qobject_cast<qevFrmTransferFunds*>(modal);
        ASSERT_TRUE(shown);
        seen << shown->txtDescription()->text();
        shown->reject();
    });
    QTest::mouseClick(window->cmdSearch(1), Qt::LeftButton);
    EXPECT_EQ(seen, QStringList{u"Wire fee"_s});
    saveWindowScreenshot(*window, u"qevFrmFindAccounting-fee.png"_s);
}

TEST_F(FindAccountingWindowTest, TheRefundWindowGetsItsMadePaymentThroughAction5)
{
    const qint32 id = storeCheck(75, u"1001"_s);
    qint32 found = -2;
    whenModal([&](QWidget* modal) {
        auto* find = qobject_cast<qevFrmFindAccounting*>(modal);
        ASSERT_TRUE(find);
        EXPECT_EQ(find->windowTitle(), u"Find Transaction"_s);
        QTest::mouseClick(find->cmdSearch(4), Qt::LeftButton);
    });
    PaymentDeskWindows windows(client);
    found = windows.findMadePayment(nullptr, 1);
    EXPECT_EQ(found, id);

    whenModal([&](QWidget* modal) { modal->close(); });
    EXPECT_EQ(windows.findMadePayment(nullptr, 1), -1);
}

TEST_F(FindAccountingWindowTest, AccountingButtonsOpenTheFundsWindows)
{
    addDealership();
    storeFee(30, u"Service charge"_s, QDate(2024, 5, 2));
    FundsFeature::Windows windowsOfFunds{funds.get(), &choosers};
    qevFrmAccounting hub(AccountingFeature::openers(services, &chooser, nullptr, nullptr, {},
                                                    {.funds = windowsOfFunds}));
    hub.show();
    const struct {
        const char* button;
        const char* title;
    } cases[] = {
        {"cmdTransferFunds", "Transfer Funds"},
        {"cmdAddFee", "Add Fee"},
        {"cmdAddInvestment", "Add Investment"},
        {"cmdEdit(1)", "Find Fund Transfer"},
        {"cmdEdit(2)", "Find Fee"},
        {"cmdEdit(3)", "Find Investment"},
    };
    for (const auto& c : cases) {
        QPushButton* button = hub.button(QString::fromUtf8(c.button));
        ASSERT_TRUE(button) << c.button;
        EXPECT_TRUE(button->isEnabled()) << c.button;
        QString title;
        whenModal([&](QWidget* modal) {
            title = modal->windowTitle();
            modal->close();
        });
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(title, QString::fromUtf8(c.title)) << c.button;
    }

    // Transfer Funds stores a transfer whose credit equals its one line.
    whenModal([&](QWidget* modal) {
        auto* window = qobject_cast<qevFrmTransferFunds*>(modal);
        ASSERT_TRUE(window);
        window->cboAccount(0)->selectItem(checking, true, false);
        window->cboTransferTo()->selectItem(savings, true, false);
        window->amountBox(0)->setValue(640.10);
        window->actionButton(0)->click();
        window->close();
    });
    QTest::mouseClick(hub.button(u"cmdTransferFunds"_s), Qt::LeftButton);
    EXPECT_EQ(takeBoxes(), u"Success!|Funds Transferred"_s);
    EXPECT_EQ(count(u"tblTransactionLines"_s, u"amount = 640.1 AND accountid = ?"_s, {savings}), 1);
    EXPECT_EQ(count(u"tblTransactionRegister"_s, u"AccountID = ? AND Payment_To = 5"_s, {checking}),
              1);

    // Edit Fee finds the one fee and deletes it.
    whenModal([&](QWidget* modal) {
        auto* find = qobject_cast<qevFrmFindAccounting*>(modal);
        ASSERT_TRUE(find);
        whenModal([&, find](QWidget* inner) {
            auto* window = qobject_cast<qevFrmTransferFunds*>(inner);
            ASSERT_TRUE(window);
            window->chkDelete(1)->setChecked(true);
            window->actionButton(1)->click();
            window->close();
        });
        QTest::mouseClick(find->cmdSearch(1), Qt::LeftButton);
        find->close();
    });
    QTest::mouseClick(hub.button(u"cmdEdit(2)"_s), Qt::LeftButton);
    EXPECT_EQ(takeBoxes(), u"Success!|Fee Deleted!"_s);
    EXPECT_EQ(count(u"tblFees"_s), 0);
}
