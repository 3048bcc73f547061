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
