#include "quickbooks/ui/qevfrmSynchronizedAccounts.h"

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountList.h"
#include "quickbooks/ui/FakeQuickBooksSync.h"
#include "quickbooks/ui/qevFrmCompareAccounts.h"
#include "support/ScriptedMessageBox.h"
#include "support/TestDatabase.h"
#include "support/WindowScreenshot.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QHeaderView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace {

// Adds an account to a tree (under its parent when it has one) and answers
// the tree's own record.
std::shared_ptr<qevClsAccount> windowAccount(qevClsAccountList& tree, const QString& name,
                                             qint32 id, qint32 parentId = -1,
                                             const QString& number = {})
{
    qevClsAccount account;
    account.acctName = name;
    account.id = id;
    account.parentID = parentId;
    account.Number = number;
    tree.addaccount(account, parentId == -1, false, nullptr, false);
    return tree.findItem(id, {});
}

class SynchronizedAccountsTest : public ::testing::Test {
protected:
    SynchronizedAccountsTest()
    {
        sync.accounts = [this](qevClsAccountList& qb, qevClsAccountList& mine,
                               qevClsAccountCompareList&, qevClsAccountCompareList& forced) {
            windowAccount(qb, u"Bank"_s, 1);
            windowAccount(qb, u"Income"_s, 2);
            windowAccount(qb, u"Sales"_s, 3, 2);
            windowAccount(qb, u"Y"_s, 4);
            windowAccount(qb, u"1234"_s, 5);
            windowAccount(mine, u"Checking"_s, 11, -1, u"1010"_s);
            windowAccount(mine, u"Revenue"_s, 12);
            windowAccount(mine, u"Car Sales"_s, 13, 12);
            windowAccount(mine, u"X"_s, 14);
            windowAccount(mine, u"Z"_s, 15);
            // Y of the package must go with X of the program.
            auto y = std::make_shared<qevClsAccount>();
            y->acctName = u"Y"_s;
            auto x = std::make_shared<qevClsAccount>();
            x->acctName = u"X"_s;
            forced.Add(y, x);
        };
    }

    void choose(bool packageSide, const QString& name)
    {
        auto* list = window->control<QListWidget>(packageSide ? u"lstQBAccounts"_s
                                                              : u"lstTrevalinAccounts"_s);
        // A row reads: indentation, the number and "-" when there is one, the
        // name padded to its column, the type.
        QListWidgetItem* item = nullptr;
        for (int row = 0; row < list->count() && !item; ++row) {
            QString text = list->item(row)->text().trimmed();
            const qsizetype dash = text.indexOf(u'-');
            if (dash > 0 && text.left(dash).toInt() > 0 && !text.startsWith(name))
                text = text.mid(dash + 1);
            if (text.startsWith(name + u' '))
                item = list->item(row);
        }
        ASSERT_TRUE(item) << name.toStdString();
        list->setCurrentItem(item);
        item->setSelected(true);
        QTest::mouseClick(
            window->control<QPushButton>(packageSide ? u"cmdAddQB"_s : u"cmdAddTrevalin"_s),
            Qt::LeftButton);
    }
    void associate()
    {
        QTest::mouseClick(window->control<QPushButton>(u"cmdAddToUpdateList"_s), Qt::LeftButton);
    }
    void open()
    {
        window = std::make_unique<qevfrmSynchronizedAccounts>(
            sync, nullptr,
            [this](QWidget*, const std::shared_ptr<qevClsAccount>& current,
                   const std::shared_ptr<qevClsAccount>& fresh) {
                conflicts.append(current->acctName);
                return pickNew ? fresh : current;
            });
        window->show();
    }

    TestDatabase db;
    ScriptedMessageBox boxes;
    FakeQuickBooksSync sync;
    std::unique_ptr<qevfrmSynchronizedAccounts> window;
    QStringList conflicts;
    bool pickNew = true;
};

TEST_F(SynchronizedAccountsTest, ARefusedLoadIsToldAndNotShown)
{
    sync.accounts = nullptr;
    open();
    EXPECT_FALSE(window->m_Loaded);
    EXPECT_EQ(boxes.take(), QStringList{u"Trevalin DXM|Quickbooks option is turned off."_s});
}

TEST_F(SynchronizedAccountsTest, LevelsAndForcedRelationsGuardTheAssociation)
{
    open();
    ASSERT_TRUE(window->m_Loaded);
    EXPECT_EQ(window->control<QListWidget>(u"lstQBAccounts"_s)->count(), 5);
    saveWindowScreenshot(*window, u"qevfrmSynchronizedAccounts.png"_s);

    associate();
    EXPECT_EQ(boxes.take(), QStringList{u"Trevalin DXM|Please choose account(s) to associate"_s});

    choose(true, u"Bank"_s);
    EXPECT_EQ(window->control<QLineEdit>(u"txtQB"_s)->text(), u"Bank"_s);
    choose(false, u"Revenue"_s);
    EXPECT_EQ(boxes.take(),
              QStringList{u"Trevalin DXM|This account has unassociated children, please "
                          u"associate child accounts first."_s});
    choose(false, u"Car Sales"_s);
    EXPECT_EQ(window->control<QLineEdit>(u"txtTrevalin"_s)->text(), u"Revenue:Car Sales"_s);
    associate();
    EXPECT_EQ(boxes.take(),
              QStringList{u"Trevalin DXM|Accounts must be on same level to be associated."_s});
    EXPECT_EQ(window->association().compareList.Count(), 0);

    choose(true, u"Y"_s);
    choose(false, u"Z"_s);
    associate();
    EXPECT_EQ(boxes.take(),
              QStringList{u"Trevalin DXM|Account: [Y] Must be associated with [X]"_s});
    choose(true, u"Bank"_s);
    choose(false, u"X"_s);
    associate();
    EXPECT_EQ(boxes.take(),
              QStringList{u"Trevalin DXM|Account: [X] Must be associated with Account [Y]"_s});
    EXPECT_EQ(window->association().compareList.Count(), 0);

    choose(true, u"Y"_s);
    choose(false, u"X"_s);
    associate();
    EXPECT_TRUE(boxes.take().isEmpty());
    EXPECT_EQ(window->association().compareList.Count(), 1);
    EXPECT_EQ(window->control<QListWidget>(u"lstQBAccounts"_s)->count(), 4);

    // A name of digits is a name, never a position.
    choose(true, u"1234"_s);
    associate();
    EXPECT_TRUE(boxes.take().isEmpty());
    EXPECT_FALSE(window->association().compareList.item(2)->hasDxmAccount());
    // The pairs' grid holds its heading as its fixed row: pair 2 is the
    // second row under it.
    EXPECT_EQ(window->control<QTableWidget>(u"grdAssociatedAccounts"_s)->item(1, 1)->text(),
              QString());
}

TEST_F(SynchronizedAccountsTest, PairsGoToTheUpdateListAndStayThereWhenSent)
{
    open();
    choose(true, u"Bank"_s);
    choose(false, u"Checking"_s);
    associate();
    choose(true, u"Sales"_s);
    choose(false, u"Car Sales"_s);
    associate();
    ASSERT_TRUE(boxes.take().isEmpty());
    auto& assoc = window->association();
    ASSERT_EQ(assoc.compareList.Count(), 2);
    EXPECT_EQ(assoc.forcedRelations.Count(), 2) << "the parents of the sub-accounts";

    window->tabs()->setCurrentIndex(1);
    auto* pairs = window->control<QTableWidget>(u"grdAssociatedAccounts"_s);
    // The heading is the fixed row: it stays in view and is never a row to
    // pick.
    ASSERT_FALSE(pairs->horizontalHeader()->isHidden());
    ASSERT_TRUE(pairs->horizontalHeaderItem(0));
    EXPECT_EQ(pairs->horizontalHeaderItem(0)->text(), u"Quickbooks Account"_s);
    EXPECT_EQ(pairs->horizontalHeaderItem(1)->text(), u"Trevalin Account"_s);
    ASSERT_EQ(pairs->rowCount(), 2);
    QTest::mouseClick(pairs->viewport(), Qt::LeftButton, {},
                      pairs->visualItemRect(pairs->item(0, 0)).center());
    auto* differences = window->control<QTableWidget>(u"grdDifferences"_s);
    EXPECT_EQ(differences->item(1, 0)->text(), u"Account Name"_s);
    EXPECT_EQ(differences->item(1, 1)->text(), u"Bank"_s);
    EXPECT_EQ(differences->item(1, 2)->text(), u"Checking"_s);
    saveWindowScreenshot(*window, u"qevfrmSynchronizedAccounts-associated.png"_s);
    QTest::mouseClick(window->control<QPushButton>(u"cmdUpdateList"_s), Qt::LeftButton);
    ASSERT_EQ(assoc.accountsToUpdate.Count(), 1);
    EXPECT_EQ(assoc.accountsToUpdate.item(1)->acctName, u"Checking"_s) << "the program's data";
    window->control<QCheckBox>(u"chkAddAll"_s)->setChecked(true);
    window->control<QRadioButton>(u"optQB"_s)->setChecked(true);
    QTest::mouseClick(window->control<QPushButton>(u"cmdUpdateList"_s), Qt::LeftButton);
    EXPECT_EQ(assoc.compareList.Count(), 0);
    ASSERT_EQ(assoc.accountsToUpdate.Count(), 2);
    EXPECT_EQ(assoc.accountsToUpdate.item(2)->acctName, u"Sales"_s);
    EXPECT_TRUE(assoc.accountsToUpdate.item(2)->ignoreQBUpdate);
    EXPECT_EQ(assoc.accountsToUpdate.item(2)->id, 13) << "the program's id";
    window->tabs()->setCurrentIndex(2);
    saveWindowScreenshot(*window, u"qevfrmSynchronizedAccounts-update.png"_s);

    auto* updateGrid = window->control<QTableWidget>(u"grdAccountsToUpdate"_s);
    const int rowsShown = updateGrid->rowCount();
    const QString firstShown = updateGrid->item(1, 1)->text();
    QTest::mouseClick(window->control<QPushButton>(u"cmdUpdate"_s), Qt::LeftButton);
    EXPECT_EQ(boxes.take(), QStringList{u"Success!|Updated"_s});
    EXPECT_EQ(sync.calls, (QStringList{u"synchronize 2"_s, u"update"_s}));
    EXPECT_EQ(assoc.accountsToUpdate.Count(), 2) << "the update list keeps its accounts";
    EXPECT_EQ(updateGrid->rowCount(), rowsShown);
    ASSERT_TRUE(updateGrid->item(1, 1));
    EXPECT_EQ(updateGrid->item(1, 1)->text(), firstShown);
    QTest::mouseClick(window->control<QPushButton>(u"cmdUpdate"_s), Qt::LeftButton);
    EXPECT_EQ(sync.calls.value(2), u"synchronize 2"_s) << "sent again as it stands";
    EXPECT_EQ(boxes.take(), QStringList{u"Success!|Updated"_s});
}

TEST_F(SynchronizedAccountsTest, ANameAlreadyInTheUpdateListIsSettledByTheUser)
{
    // The entry takes the new account's fields when the pick has the new
    // account's type, number and name: always for the new one, and for the
    // current one when the two agree on those.
    const struct {
        bool pickTheNew;
        QString newNumber;
        bool takesTheNew;
    } cases[] = {
        {true, QString(), true},
        {false, QString(), true},
        {true, u"1001"_s, true},
        {false, u"1001"_s, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pickTheNew);
        SCOPED_TRACE(c.newNumber.toStdString());
        pickNew = c.pickTheNew;
        open();
        auto& assoc = window->association();
        // Two pairs that end as accounts of one name.
        auto first = std::make_shared<qevClsAccount>();
        first->acctName = u"Cash"_s;
        first->description = u"old"_s;
        auto second = std::make_shared<qevClsAccount>();
        second->acctName = u"Cash"_s;
        second->Number = c.newNumber;
        second->description = u"new"_s;
        second->qbid = u"QB-9"_s;
        assoc.compareList.Add(nullptr, first);
        assoc.compareList.Add(nullptr, second);
        window->control<QCheckBox>(u"chkAddAll"_s)->setChecked(true);
        QTest::mouseClick(window->control<QPushButton>(u"cmdUpdateList"_s), Qt::LeftButton);
        ASSERT_EQ(assoc.accountsToUpdate.Count(), 1);
        const auto entry = assoc.accountsToUpdate.item(1);
        EXPECT_EQ(entry->description, c.takesTheNew ? u"new"_s : u"old"_s);
        EXPECT_EQ(entry->qbid, c.takesTheNew ? u"QB-9"_s : QString());
    }
    EXPECT_EQ(conflicts, QStringList(4, u"Cash"_s));
}

TEST_F(SynchronizedAccountsTest, TheCompareWindowHandsItsPickToTheOpener)
{
    // No chooser of the test's own: the conflict opens the real window.
    window = std::make_unique<qevfrmSynchronizedAccounts>(sync);
    window->show();
    auto& assoc = window->association();
    auto first = std::make_shared<qevClsAccount>();
    first->acctName = u"Cash"_s;
    first->Number = u"1000"_s;
    auto second = std::make_shared<qevClsAccount>();
    second->acctName = u"Cash"_s;
    second->Number = u"1001"_s;
    second->description = u"new"_s;
    assoc.compareList.Add(nullptr, first);
    assoc.compareList.Add(nullptr, second);
    std::shared_ptr<qevClsAccount> seenBefore = first;
    std::shared_ptr<qevClsAccount> seenAfter;
    QTimer::singleShot(0, window.get(), [&] {
        auto* compare = qobject_cast<qevFrmCompareAccounts*>(QApplication::activeModalWidget());
        ASSERT_TRUE(compare);
        seenBefore = window->retAccount;
        QTest::mouseClick(compare->findChild<QPushButton*>(u"cmdSelectQB(1)"_s), Qt::LeftButton);
        seenAfter = window->retAccount;
    });
    window->control<QCheckBox>(u"chkAddAll"_s)->setChecked(true);
    QTest::mouseClick(window->control<QPushButton>(u"cmdUpdateList"_s), Qt::LeftButton);
    EXPECT_FALSE(seenBefore) << "none between uses";
    ASSERT_TRUE(seenAfter);
    EXPECT_EQ(seenAfter->description, u"new"_s) << "the pick is written into the opener";
    EXPECT_FALSE(window->retAccount) << "reset after its use";
    ASSERT_EQ(assoc.accountsToUpdate.Count(), 1);
    EXPECT_EQ(assoc.accountsToUpdate.item(1)->description, u"new"_s);
}

TEST_F(SynchronizedAccountsTest, TheCompareWindowDemandsAPick)
{
    auto current = std::make_shared<qevClsAccount>();
    current->acctName = u"Cash"_s;
    current->Number = u"1000"_s;
    auto fresh = std::make_shared<qevClsAccount>();
    fresh->acctName = u"Cash"_s;
    fresh->description = u"Petty cash"_s;
    QPointer<qevFrmCompareAccounts> window = new qevFrmCompareAccounts;
    window->account1 = current;
    window->account2 = fresh;
    window->fillInfo();
    window->show();
    EXPECT_EQ(window->findChild<QLineEdit*>(u"txtNumber(0)"_s)->text(), u"1000"_s);
    EXPECT_EQ(window->findChild<QLineEdit*>(u"txtDescription(1)"_s)->text(), u"Petty cash"_s);
    EXPECT_EQ(window->findChild<QLineEdit*>(u"txtType(1)"_s)->text(), u"Not Chosen"_s);
    saveWindowScreenshot(*window, u"qevFrmCompareAccounts.png"_s);
    window->close();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(boxes.take(), QStringList{u"Trevalin DXM|Please choose an account"_s});
    QTest::mouseClick(window->findChild<QPushButton*>(u"cmdSelectQB(1)"_s), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->retAccount(), fresh);
    delete window;
}

} // namespace
