#include "accounting/ui/qevCtrlAcctListCombo.h"

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountList.h"
#include "accounting/ui/AccountingWindowsFixture.h"
#include "support/WindowScreenshot.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGuiApplication>
#include <QWindow>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

// The account picker: the chart as a tree, and type-ahead by number or by
// the start of a name with the untyped rest selected.

namespace {

class AcctListComboTest : public AccountingWindowsTest {
protected:
    void SetUp() override
    {
        AccountingWindowsTest::SetUp();
        checking = addAccount(QStringLiteral("Checking"), 2, QStringLiteral("1010"));
        expense = addAccount(QStringLiteral("Repairs Expense"), 6, QStringLiteral("6100"));
        addAccount(QStringLiteral("Repairs Income"), 8, QStringLiteral("4100"));
        vehicles = addAccount(QStringLiteral("Vehicles"), 12);
        addAccount(QStringLiteral("Trucks"), 12, QStringLiteral("1510"), vehicles);
        addAccount(QStringLiteral("Loan Payable"), 9, QStringLiteral("2010"));
        picker = std::make_unique<qevCtrlAcctListCombo>();
        picker->resize(420, 30);
        picker->show();
        picker->fillCombo();
    }
    void type(const QString& text)
    {
        picker->textBox()->clear();
        QTest::keyClicks(picker->textBox(), text);
    }
    QString chosen() const
    {
        const auto account = picker->acct();
        return account ? account->acctName : QString();
    }

    qint32 checking = -1, vehicles = -1, expense = -1;
    std::unique_ptr<qevCtrlAcctListCombo> picker;
};

} // namespace

TEST_F(AcctListComboTest, TheChartIsShownAsAnIndentedTree)
{
    const auto trucks = picker->acct(QStringLiteral("Vehicles:Trucks"));
    ASSERT_TRUE(trucks);
    const QString line = picker->combo()->itemText(trucks->ListPosition);
    EXPECT_TRUE(line.startsWith(QStringLiteral("       1510-Trucks"))) << line.toStdString();
    EXPECT_EQ(picker->ListIndex(), -1);
    EXPECT_EQ(picker->combo()->font().pointSizeF(), 8.25);
}

TEST_F(AcctListComboTest, AUniqueNumberChoosesItsAccountWithTheRestSelected)
{
    QSignalSpy clicks(picker.get(), &qevCtrlAcctListCombo::Click);
    type(QStringLiteral("1010"));
    EXPECT_EQ(chosen(), QStringLiteral("Checking"));
    EXPECT_EQ(picker->textBox()->text(), QStringLiteral("1010 - Checking"));
    EXPECT_EQ(picker->textBox()->selectedText(), QStringLiteral(" - Checking"));
    EXPECT_GE(clicks.count(), 1);
}

TEST_F(AcctListComboTest, ASharedNumberChoosesNothing)
{
    setColumn(vehicles, QStringLiteral("Number"), QStringLiteral("1010"));
    picker->fillCombo();
    type(QStringLiteral("1010"));
    EXPECT_EQ(picker->ListIndex(), -1);
    EXPECT_EQ(picker->textBox()->text(), QStringLiteral("1010"));
}

TEST_F(AcctListComboTest, ASharedPrefixChoosesTheFirstInChartOrder)
{
    type(QStringLiteral("Rep"));
    // The look-up's order is type code, parent, name: expense (6) before
    // income (8).
    EXPECT_EQ(chosen(), QStringLiteral("Repairs Expense"));
    EXPECT_EQ(picker->textBox()->selectedText(), QStringLiteral("airs Expense"));
}

TEST_F(AcctListComboTest, ASubAccountShowsItsPath)
{
    type(QStringLiteral("Tr"));
    EXPECT_EQ(chosen(), QStringLiteral("Trucks"));
    EXPECT_EQ(picker->textBox()->text(), QStringLiteral("Vehicles:1510 - Trucks"));
    EXPECT_EQ(picker->textBox()->selectedText(), QStringLiteral("ucks"));
    EXPECT_EQ(picker->acctName(), QStringLiteral("Vehicles:Trucks"));
    saveWindowScreenshot(*picker, QStringLiteral("qevCtrlAcctListCombo.png"));
}

TEST_F(AcctListComboTest, BackspaceAndAChoiceInTheListResetTheTypedText)
{
    type(QStringLiteral("Loa"));
    EXPECT_EQ(picker->typedText(), QStringLiteral("Loa"));
    QTest::keyClick(picker->textBox(), Qt::Key_Backspace);
    EXPECT_EQ(picker->typedText(), QStringLiteral("Lo"));
    picker->setListIndex(0);
    EXPECT_TRUE(picker->typedText().isEmpty());
}

TEST_F(AcctListComboTest, AnIndexBeyondTheListKeepsTheChoice)
{
    const int last = picker->combo()->count() - 1;
    picker->setListIndex(last);
    EXPECT_EQ(picker->ListIndex(), last);
    QSignalSpy changes(picker.get(), &qevCtrlAcctListCombo::Change);
    QSignalSpy clicks(picker.get(), &qevCtrlAcctListCombo::Click);
    picker->setListIndex(last + 1);
    EXPECT_EQ(picker->ListIndex(), last);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(clicks.count(), 1);
}

// A refill that chooses the account already shown leaves the text box's
// text as it was: no Change, only the Click of the choice. Choosing another
// account changes the text.
TEST_F(AcctListComboTest, ARefillThatChoosesTheShownAccountRaisesNoChange)
{
    const auto account = picker->acct(QStringLiteral("Checking"));
    ASSERT_TRUE(account);
    picker->setListIndex(account->ListPosition);
    ASSERT_EQ(picker->textBox()->text(), QStringLiteral("1010 - Checking"));
    QSignalSpy changes(picker.get(), &qevCtrlAcctListCombo::Change);
    QSignalSpy clicks(picker.get(), &qevCtrlAcctListCombo::Click);
    picker->fillCombo(checking);
    EXPECT_EQ(picker->textBox()->text(), QStringLiteral("1010 - Checking"));
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(clicks.count(), 1);
    picker->fillCombo(vehicles);
    EXPECT_EQ(picker->textBox()->text(), QStringLiteral("Vehicles"));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(clicks.count(), 2);
}

// Scrolled to the expenses with nothing to select, the picker chooses the
// first expense account and hands its id back to the host; an account to
// select is kept, and the host's id with it.
TEST_F(AcctListComboTest, ScrollingToTheExpensesHandsTheChosenExpenseBack)
{
    picker->scrollToExpense = true;
    qint32 item = -1;
    picker->fillCombo(item);
    EXPECT_EQ(item, expense);
    EXPECT_EQ(chosen(), QStringLiteral("Repairs Expense"));
    item = checking;
    picker->selectItem(item);
    EXPECT_EQ(item, checking);
    EXPECT_EQ(chosen(), QStringLiteral("Checking"));
}

TEST_F(AcctListComboTest, TheRepairRoleAlsoOffersTheRepairTaxRole)
{
    const qint32 shop = addAccount(QStringLiteral("Shop"), 8);
    const qint32 tax = addAccount(QStringLiteral("Repair Tax"), 13);
    addAccount(QStringLiteral("Other"), 8);
    bindRole(shop, 12);
    bindRole(tax, 4);
    picker->bucketID = 12;
    picker->fillCombo();
    EXPECT_EQ(picker->combo()->count(), 2);
    EXPECT_TRUE(picker->acct(QStringLiteral("Shop")));
    EXPECT_TRUE(picker->acct(QStringLiteral("Repair Tax")));
}

TEST_F(AcctListComboTest, ClearedPickerFindsNothing)
{
    // Clear empties the list, not the text box.
    picker->setListIndex(picker->acct(QStringLiteral("Checking"))->ListPosition);
    ASSERT_EQ(picker->textBox()->text(), QStringLiteral("1010 - Checking"));
    picker->Clear();
    EXPECT_EQ(picker->textBox()->text(), QStringLiteral("1010 - Checking"));
    EXPECT_EQ(picker->ListIndex(), -1);
    type(QStringLiteral("Che"));
    EXPECT_EQ(picker->ListIndex(), -1);
    EXPECT_EQ(picker->combo()->count(), 0);
}

// Typing while the list is open goes to the text box as with the list
// closed: the account the type-ahead chooses is the one the list highlights,
// and Enter or Tab leaves the picker holding the account it shows, not a line
// the arrows highlighted before the typing.
TEST_F(AcctListComboTest, TypingInTheOpenListChoosesTheAccountShown)
{
    const struct {
        const char* typed;
        Qt::Key leaveBy;
        const char* account;
        const char* shown;
    } cases[] = {
        {"Loa", Qt::Key_Return, "Loan Payable", "2010 - Loan Payable"},
        {"Loa", Qt::Key_Tab, "Loan Payable", "2010 - Loan Payable"},
        {"1010", Qt::Key_Return, "Checking", "1010 - Checking"},
        {"tr", Qt::Key_Tab, "Trucks", "Vehicles:1510 - Trucks"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.leaveBy == Qt::Key_Tab ? " Tab" : " Return"));
        QWidget window;
        auto* box = new qevCtrlAcctListCombo(&window);
        auto* next = new QLineEdit(&window);
        box->setGeometry(10, 10, 420, 30);
        next->setGeometry(10, 60, 100, 24);
        window.resize(460, 120);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        box->fillCombo();
        box->setFocus();
        QComboBox* combo = box->combo();
        combo->showPopup();
        ASSERT_TRUE(QTest::qWaitFor([combo] {
            return QGuiApplication::focusWindow() == combo->view()->window()->windowHandle();
        }));
        QWindow* list = QGuiApplication::focusWindow();
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Down);
        for (const char letter : std::string(c.typed))
            QTest::keyClick(list, letter);
        EXPECT_TRUE(combo->view()->isVisible());
        const auto whileOpen = box->acct();
        EXPECT_EQ(whileOpen ? whileOpen->acctName : QString(), QString::fromLatin1(c.account));
        EXPECT_EQ(combo->view()->currentIndex().row(), box->ListIndex());
        QTest::keyClick(list, c.leaveBy);
        ASSERT_TRUE(QTest::qWaitFor([combo] { return !combo->view()->isVisible(); }));
        const auto held = box->acct();
        EXPECT_EQ(held ? held->acctName : QString(), QString::fromLatin1(c.account));
        EXPECT_EQ(box->textBox()->text(), QString::fromLatin1(c.shown));
        if (c.leaveBy == Qt::Key_Tab) {
            EXPECT_TRUE(QTest::qWaitFor([next] { return next->hasFocus(); }));
        }
    }
}
