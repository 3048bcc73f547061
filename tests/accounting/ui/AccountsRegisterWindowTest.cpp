#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountDetail.h"
#include "accounting/qevClsAccountType.h"
#include "accounting/qevclsAccountDetailList.h"
#include "accounting/ui/VoreAccountingServices.h"
#include "accounting/ui/qevFrmAccounts.h"
#include "common/qevClsErrorMsgs.h"
#include "platform/DbConnection.h"
#include "service/qevClsVoreClient.h"
#include "support/TestDatabase.h"
#include "support/WindowScreenshot.h"

#include <QApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

// Show Details in the Accounts window through the real facade: the register
// of a bank account holds every kind of movement, not only its checks.

namespace {

class AccountsRegisterWindowTest : public ::testing::Test {
protected:
    qint32 addAccount(const QString& name, qint32 type)
    {
        qevClsAccount account;
        account.acctName = name;
        account.accountType()->accountType = type;
        qevClsErrorMsgs errors;
        EXPECT_TRUE(account.addToDB(errors, false)) << errors.Display().toStdString();
        return account.id;
    }

    void exec(const QString& statement, const QVariantList& values = {})
    {
        db.connect()->execute(statement, values);
    }

    static int rowOf(const QTableWidget* grid, const QString& text, int column)
    {
        for (int row = 0; row < grid->rowCount(); ++row)
            if (grid->item(row, column) && grid->item(row, column)->text() == text)
                return row;
        return -1;
    }

    TestDatabase db;
    qevClsVoreClient client;
};

} // namespace

TEST_F(AccountsRegisterWindowTest, ShowDetailsListsACheckADepositAndAJournalEntry)
{
    const qint32 bank = addAccount(QStringLiteral("Checking"), 2);
    const qint32 rent = addAccount(QStringLiteral("Rent"), 6);
    const qint32 undeposited = addAccount(QStringLiteral("Undeposited"), 1);
    exec(QStringLiteral("INSERT INTO tblPerson (ID, First_Name, Last_Name, CompanyName) "
                        "VALUES (5, 'Ann', 'Lee', '')"));
    exec(QStringLiteral("INSERT INTO tblTransactionRegister (ID, AccountID, Check_Number, "
                        "Payment_To, payment_to_person, payment_to_other, transaction_Date, void, "
                        "noQB, toprint) VALUES (1, ?, '1001', 0, 5, 0, ?, ?, ?, ?)"),
         {bank, QDate(2024, 3, 1), false, false, false});
    exec(QStringLiteral("INSERT INTO tblTransactionLines (transactionID, amount, accountid) "
                        "VALUES (1, 60, ?)"),
         {rent});
    exec(QStringLiteral("INSERT INTO tblDeposit (Deposit_Number, Account, fromAccount, Date) "
                        "VALUES (9, ?, ?, ?)"),
         {bank, undeposited, QDate(2024, 3, 2)});
    exec(QStringLiteral("INSERT INTO tblCashedChecks (id, amount, toAccountID, fromAccountID, "
                        "depositID, custid, qdate) VALUES (3, 200, ?, ?, 9, 5, ?)"),
         {undeposited, rent, QDate(2024, 3, 2)});
    exec(QStringLiteral("INSERT INTO tblJournalEntry (id, date, internal) VALUES (4, ?, ?)"),
         {QDate(2024, 3, 3), false});
    exec(QStringLiteral("INSERT INTO tblJournalEntryLines (id, journalid, Accountid, amount, "
                        "subtracted) VALUES (1, 4, ?, 15.25, ?), (2, 4, ?, 15.25, ?)"),
         {bank, true, rent, false});

    VoreAccountingServices services(client, 1);
    qevFrmAccounts window(services, nullptr);
    window.show();
    QTableWidget* grid = window.grdAccountList();
    const int accountRow = rowOf(grid, QString::number(bank), 0);
    ASSERT_GT(accountRow, 0);
    grid->setCurrentCell(accountRow, 1);
    QTest::mouseClick(window.cmdShowDetails(), Qt::LeftButton);
    ASSERT_EQ(window.viewMode(), 1);

    const auto& lines = *window.accountDetails();
    ASSERT_EQ(lines.Count(), 3);
    EXPECT_EQ(lines.item(1)->tType, qevClsAccountDetail::Transaction);
    EXPECT_EQ(lines.item(2)->tType, qevClsAccountDetail::AccountDeposit);
    EXPECT_EQ(lines.item(3)->tType, qevClsAccountDetail::JournalEntry);
    ASSERT_EQ(grid->rowCount(), 4);
    const QStringList balances{grid->item(1, 6)->text(), grid->item(2, 6)->text(),
                               grid->item(3, 6)->text()};
    EXPECT_EQ(balances, (QStringList{QStringLiteral("-60.00"), QStringLiteral("140.00"),
                                     QStringLiteral("124.75")}));
    EXPECT_EQ(grid->item(1, 1)->text(), QStringLiteral("1001"));
    EXPECT_EQ(grid->item(1, 2)->text(), QStringLiteral("Ann Lee "));
    saveWindowScreenshot(window, QStringLiteral("qevFrmAccounts-register.png"));
}

// Going to an account's lines and back to the chart by the keyboard moves
// nothing at the foot of the window: Reset keeps its place and its size
// whether the progress bar beside it shows or not.
TEST_F(AccountsRegisterWindowTest, ShowDetailsAndShowAccountsLeaveTheFootOfTheWindowInPlace)
{
    const qint32 bank = addAccount(QStringLiteral("Checking"), 2);
    VoreAccountingServices services(client, 1);
    qevFrmAccounts window(services, nullptr);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTableWidget* grid = window.grdAccountList();
    grid->setCurrentCell(rowOf(grid, QString::number(bank), 0), 1);
    auto* reset = window.findChild<QPushButton*>(QStringLiteral("cmdReset"));
    auto* bar = window.findChild<QProgressBar*>(QStringLiteral("prgProgress"));
    ASSERT_TRUE(reset && bar);
    const auto placeOf = [&window](const QWidget* widget) {
        const QPoint at = widget->mapTo(&window, QPoint(0, 0));
        return QStringLiteral("%1,%2 %3x%4")
            .arg(at.x())
            .arg(at.y())
            .arg(widget->width())
            .arg(widget->height())
            .toStdString();
    };
    const std::string resetAtOpening = placeOf(reset);
    const std::string barAtOpening = placeOf(bar);
    const std::string tabsAtOpening = placeOf(window.tabs());
    EXPECT_LE(reset->width(), reset->sizeHint().width() + 1);
    EXPECT_GT(bar->width(), reset->width());

    QPushButton* toggle = window.cmdShowDetails();
    for (const qint32 mode : {1, 0}) {
        SCOPED_TRACE(mode);
        toggle->setFocus();
        QTest::keyClick(toggle, Qt::Key_Space);
        ASSERT_EQ(window.viewMode(), mode);
        QApplication::processEvents();
        saveWindowScreenshot(window, QStringLiteral("qevFrmAccounts-foot-%1.png").arg(mode));
        EXPECT_EQ(placeOf(reset), resetAtOpening);
        EXPECT_EQ(placeOf(window.tabs()), tabsAtOpening);
        if (bar->isVisible()) {
            EXPECT_EQ(placeOf(bar), barAtOpening);
        }
    }
}
