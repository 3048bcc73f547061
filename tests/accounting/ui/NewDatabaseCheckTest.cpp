#include "accounting/qevClsAccount.h"
#include "accounting/ui/AccountingWindowsFixture.h"
#include "accounting/ui/VoreCheckServices.h"
#include "accounting/ui/qevCtrlAcctListCombo.h"
#include "accounting/ui/qevCtrlCheckGrid.h"
#include "accounting/ui/qevFrmTransaction.h"
#include "app/DatabaseBootstrap.h"
#include "app/qevClsPreferences.h"
#include "controls/fuvCtlNumberBox.h"
#include "platform/DbConnection.h"
#include "service/qevClsVoreClient.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Write Check on a database the program has just created, its bank account
// chosen from the keyboard as a dealer does.

namespace {

const TestDatabase::Builder blankForTheProgram = [](DbConnection&) {
};

class NewDatabaseCheckTest : public AccountingWindowsTest {
protected:
    void SetUp() override
    {
        AccountingWindowsTest::SetUp();
        db = std::make_unique<TestDatabase>(blankForTheProgram);
        DatabaseBootstrap bootstrap;
        ASSERT_EQ(bootstrap.prepare(db->config()), DatabaseBootstrap::Outcome::Ready)
            << bootstrap.message().toStdString();
        checks = std::make_unique<VoreCheckServices>(client, 1);
    }

    qint32 accountNamed(const QString& name) const
    {
        return value(u"SELECT ID FROM tblAccounts WHERE Name = ?"_s, {name}).toInt();
    }

    // Keys as the keyboard gives them: to whatever has the focus.
    static void keys(QWidget& window, const QString& text)
    {
        for (const QChar letter : text)
            QTest::keyClick(window.windowHandle(), letter.toLatin1());
    }

    qevClsVoreClient client;
    std::unique_ptr<VoreCheckServices> checks;
    qevClsPreferences prefs;
};

} // namespace

// The bank account's name typed into the bank box and Tab: the box holds
// that account, and the check is stored drawn on it without a word.
TEST_F(NewDatabaseCheckTest, ABankAccountTypedByNameIsTheOneTheCheckIsDrawnOn)
{
    const qint32 supplies = addAccount(u"Office Supplies"_s, 6);
    for (const QString& typed : {u"Checking"_s, u"Petty Cash"_s, u"pet"_s}) {
        SCOPED_TRACE(typed.toStdString());
        db->connect()->execute(u"DELETE FROM tblTransactionLines"_s);
        db->connect()->execute(u"DELETE FROM tblTransactionRegister"_s);
        const qint32 bank = accountNamed(typed == u"Checking"_s ? u"Checking"_s : u"Petty Cash"_s);
        qevFrmTransaction window(*checks, &services, &chooser, &prefs);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.accountBox()->setFocus();
        keys(window, typed);
        QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
        const auto chosen = window.accountBox()->acct();
        EXPECT_EQ(chosen ? chosen->id : -1, bank);
        EXPECT_EQ(window.accountBox()->textBox()->text(), typed == u"Checking"_s
                                                              ? u"Checking"_s
                                                              : u"Petty Cash"_s);
        chooser.nextVendor = u"Acme Parts"_s;
        window.choosePayee();
        qevCtrlCheckGrid& grid = *window.grid();
        grid.setRow(1);
        grid.accountEditor()->selectItem(supplies, true, false);
        grid.amountEditor()->setValue(42.17);
        grid.setRow(2);
        window.button(u"cmdSaveNew"_s)->click();
        EXPECT_TRUE(boxes.shown().isEmpty()) << shownTexts().join(u'\n').toStdString();
        clearBoxes();
        EXPECT_EQ(count(u"tblTransactionRegister"_s, u"AccountID = ?"_s, {bank}), 1);
        EXPECT_EQ(count(u"tblTransactionRegister"_s), 1);
        EXPECT_NEAR(value(u"SELECT SUM(amount) FROM tblTransactionLines"_s).toDouble(), 42.17,
                    0.005);
    }
}
