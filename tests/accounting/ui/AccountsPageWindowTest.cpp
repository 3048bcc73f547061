#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountType.h"
#include "accounting/ui/VoreAccountingServices.h"
#include "accounting/ui/qevFrmAccounts.h"
#include "admin/qevClsCreditCardType.h"
#include "common/qevClsErrorMsgs.h"
#include "platform/DbConnection.h"
#include "platform/Recordset.h"
#include "service/qevClsVoreClient.h"
#include "support/ScriptedMessageBox.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

// The account page of the Accounts window driven by the keyboard, through
// the real facade on a fresh database.

namespace {

class AccountsPageWindowTest : public ::testing::Test {
protected:
    static int rowOf(const QTableWidget* grid, const QString& text, int column)
    {
        for (int row = 0; row < grid->rowCount(); ++row)
            if (grid->item(row, column) && grid->item(row, column)->text() == text)
                return row;
        return -1;
    }

    // The account options menu of the grid's current row, by the keyboard's
    // menu key, then the entry of the accelerator.
    static void chooseFromMenu(qevFrmAccounts& window, Qt::Key entry)
    {
        QTableWidget* grid = window.grdAccountList();
        grid->setFocus();
        // The menu key as the window system hands it on: a keyboard request
        // for the focused widget's context menu (the offscreen platform
        // does not turn the key into one itself).
        const QPoint at = grid->visualItemRect(grid->currentItem()).center();
        QContextMenuEvent request(QContextMenuEvent::Keyboard, at, grid->mapToGlobal(at));
        QApplication::sendEvent(grid, &request);
        auto* menu = window.findChild<QMenu*>(QStringLiteral("mnuAccountOptions"));
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
        QTest::keyClick(menu, entry);
        ASSERT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }));
    }

    static qint32 storeAccount(const QString& name, qint32 type, const QString& number,
                               qint32 parent = -1)
    {
        qevClsAccount account;
        account.acctName = name;
        account.accountType()->accountType = type;
        account.Number = number;
        account.parentID = parent;
        qevClsErrorMsgs errors;
        EXPECT_TRUE(account.addToDB(errors, false)) << errors.Display().toStdString();
        return account.id;
    }

    QVariant storedParentOf(qint32 account)
    {
        Recordset row(db.connect(),
                      QStringLiteral("SELECT ParentAccountID FROM tblAccounts WHERE ID = ?"),
                      {account}, Recordset::Access::ReadOnly);
        return row.eof() ? QVariant(QStringLiteral("missing")) : row.valueAt(0);
    }

    static void pressOk(qevFrmAccounts& window)
    {
        auto* ok = window.findChild<QWidget*>(QStringLiteral("cmdUpdate"));
        ok->setFocus();
        QTest::keyClick(ok, Qt::Key_Space);
    }

    TestDatabase db;
    ScriptedMessageBox boxes;
    qevClsVoreClient client;
};

} // namespace

// Edit, Cancel, New, OK: the new account is a record of its own, with none
// of the edited account's link to the accounting package, check number or
// card type.
TEST_F(AccountsPageWindowTest, ANewAccountAfterAnEditStartsAsANewRecord)
{
    qevClsAccount checking;
    checking.acctName = QStringLiteral("Checking");
    checking.accountType()->accountType = 2;
    checking.qbid = QStringLiteral("80000001-1234567890");
    checking.EditSequence = 7;
    checking.CurrentCheckNumber = QStringLiteral("1001");
    checking.CardType()->id = 2;
    qevClsErrorMsgs errors;
    ASSERT_TRUE(checking.addToDB(errors, false)) << errors.Display().toStdString();

    VoreAccountingServices services(client, 1);
    qevFrmAccounts window(services, nullptr);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTableWidget* grid = window.grdAccountList();
    const int row = rowOf(grid, QString::number(checking.id), 0);
    ASSERT_GT(row, 0);
    grid->setCurrentCell(row, 1);

    chooseFromMenu(window, Qt::Key_E);
    ASSERT_FALSE(window.fmeAddAccount()->isHidden());
    ASSERT_EQ(window.txtAcctName()->text(), QStringLiteral("Checking"));
    QTest::keyClick(window.txtAcctName(), Qt::Key_Escape);
    ASSERT_TRUE(window.fmeAddAccount()->isHidden());

    chooseFromMenu(window, Qt::Key_N);
    ASSERT_FALSE(window.fmeAddAccount()->isHidden());
    EXPECT_EQ(window.cboAccountType()->currentText(), QStringLiteral("Bank"));
    QLineEdit* name = window.txtAcctName();
    name->setFocus();
    QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(name, QStringLiteral("Savings"));
    auto* ok = window.findChild<QWidget*>(QStringLiteral("cmdUpdate"));
    ok->setFocus();
    QTest::keyClick(ok, Qt::Key_Space);
    EXPECT_TRUE(boxes.shown().isEmpty());
    ASSERT_TRUE(window.fmeAddAccount()->isHidden());

    const auto connection = db.connect();
    Recordset saved(connection,
                    QStringLiteral("SELECT ID, qbid, editSequence, currentCheckNumber, cardTypeID, "
                                   "accounttypeid FROM tblAccounts WHERE Name = ?"),
                    {QStringLiteral("Savings")}, Recordset::Access::ReadOnly);
    ASSERT_FALSE(saved.eof());
    EXPECT_NE(saved.toLong(QStringLiteral("ID")), checking.id);
    EXPECT_TRUE(saved.isNull(QStringLiteral("qbid")));
    EXPECT_TRUE(saved.isNull(QStringLiteral("editSequence")));
    EXPECT_TRUE(saved.isNull(QStringLiteral("currentCheckNumber")));
    EXPECT_TRUE(saved.isNull(QStringLiteral("cardTypeID")));
    EXPECT_EQ(saved.toLong(QStringLiteral("accounttypeid")), 2);

    // The edited account is as it was.
    Recordset edited(connection,
                     QStringLiteral("SELECT Name, qbid, editSequence, currentCheckNumber, "
                                    "cardTypeID FROM tblAccounts WHERE ID = ?"),
                     {checking.id}, Recordset::Access::ReadOnly);
    ASSERT_FALSE(edited.eof());
    EXPECT_EQ(edited.text(QStringLiteral("Name")), QStringLiteral("Checking"));
    EXPECT_EQ(edited.text(QStringLiteral("qbid")), checking.qbid);
    EXPECT_EQ(edited.toLong(QStringLiteral("editSequence")), 7);
    EXPECT_EQ(edited.text(QStringLiteral("currentCheckNumber")), QStringLiteral("1001"));
    EXPECT_EQ(edited.toLong(QStringLiteral("cardTypeID")), 2);
}

// Edit an account with a parent, leave the page, then edit another account
// of the same type: the second edit starts from its own type's accounts with
// no parent chosen, and OK keeps it at the top of the chart.
TEST_F(AccountsPageWindowTest, EditingAnotherAccountOfTheSameTypeDoesNotTakeTheFirstsParent)
{
    const qint32 fuel = storeAccount(QStringLiteral("Fuel"), 6, QStringLiteral("6200"));
    const qint32 diesel = storeAccount(QStringLiteral("Diesel"), 6, QStringLiteral("6210"), fuel);
    const qint32 tires = storeAccount(QStringLiteral("Tires"), 6, QStringLiteral("6300"));

    VoreAccountingServices services(client, 1);
    qevFrmAccounts window(services, nullptr);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTableWidget* grid = window.grdAccountList();
    QComboBox* parents = window.cboParentAccount();

    grid->setCurrentCell(rowOf(grid, QString::number(diesel), 0), 1);
    chooseFromMenu(window, Qt::Key_E);
    ASSERT_FALSE(window.fmeAddAccount()->isHidden());
    ASSERT_EQ(window.cboAccountType()->currentText(), QStringLiteral("Expense"));
    ASSERT_GE(parents->currentIndex(), 0);
    ASSERT_TRUE(parents->currentText().contains(QStringLiteral("Fuel")));
    QTest::keyClick(window.txtAcctName(), Qt::Key_Escape);
    ASSERT_TRUE(window.fmeAddAccount()->isHidden());

    grid->setCurrentCell(rowOf(grid, QString::number(tires), 0), 1);
    chooseFromMenu(window, Qt::Key_E);
    ASSERT_FALSE(window.fmeAddAccount()->isHidden());
    ASSERT_EQ(window.txtAcctName()->text(), QStringLiteral("Tires"));
    EXPECT_EQ(window.cboAccountType()->currentText(), QStringLiteral("Expense"));
    EXPECT_EQ(parents->currentIndex(), -1) << parents->currentText().toStdString();
    // The list is the type's accounts read afresh, none of them marked.
    QStringList listed;
    for (int i = 0; i < parents->count(); ++i)
        listed.append(parents->itemText(i));
    EXPECT_EQ(listed.size(), 3) << listed.join(u'|').toStdString();
    EXPECT_FALSE(listed.join(u'|').contains(QStringLiteral("* ")))
        << listed.join(u'|').toStdString();

    pressOk(window);
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_TRUE(window.fmeAddAccount()->isHidden());
    EXPECT_TRUE(storedParentOf(tires).isNull()) << storedParentOf(tires).toString().toStdString();
    EXPECT_EQ(storedParentOf(diesel).toInt(), fuel);
}
