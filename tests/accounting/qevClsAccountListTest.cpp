#include "accounting/qevClsAccountList.h"

#include "accounting/AccountingFixture.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountQueue.h"
#include "accounting/qevClsAccountType.h"
#include "accounting/qevClsAccountTypeList.h"
#include "common/RaisedError.h"
#include "platform/DbConnection.h"
#include "platform/ProgressSink.h"
#include "support/FakeComboSink.h"
#include "support/FakeGridSink.h"

#include <QDomDocument>
#include <QDomElement>
#include <QSet>
#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

std::shared_ptr<qevClsAccount> make(qint32 id, const QString& name, qint32 type = 2,
                                    qint32 parent = -1, const QString& number = {})
{
    auto a = std::make_shared<qevClsAccount>();
    a->id = id;
    a->acctName = name;
    a->accountType()->accountType = type;
    a->parentID = parent;
    a->Number = number;
    return a;
}

QStringList names(const qevClsAccountList& list)
{
    QStringList result;
    for (const auto& account : list.NewEnum())
        result.append(account->acctName);
    return result;
}

QSet<qint32> ids(const qevClsAccountList& list)
{
    QSet<qint32> result;
    for (const auto& account : list.NewEnum())
        result.insert(account->id);
    return result;
}

// Assets > Bank > Checking, and Cash beside Assets.
void buildTree(qevClsAccountList& tree)
{
    for (const auto& a : {make(1, u"Assets"_s), make(2, u"Bank"_s, 2, 1),
                          make(3, u"Checking"_s, 2, 2), make(4, u"Cash"_s)})
        ASSERT_TRUE(tree.addaccount(*a, false, false, nullptr, false));
}

// A combo box that writes down each index it is given and how many lines it
// held at that moment.
class IndexSettingCombo final : public ComboSink {
public:
    void clear() override { m_texts.clear(); }
    int count() const override { return int(m_texts.size()); }
    void addItem(const QString& text, const QVariant&) override { m_texts.append(text); }
    QString itemText(int index) const override { return m_texts.value(index); }
    QVariant itemData(int) const override { return {}; }
    int currentIndex() const override { return m_current; }
    void setCurrentIndex(int index) override
    {
        m_current = index;
        settings.append({index, count()});
    }
    QList<QPair<int, int>> settings;

private:
    QStringList m_texts;
    int m_current = -1;
};

// A progress bar that keeps every maximum it is given and counts the steps
// up it takes while its maximum is the square of five accounts.
class SortProgress final : public ProgressSink {
public:
    void setMaximum(int maximum) override { maxima.append(maximum); }
    int value() const override { return m_value; }
    void setValue(int value) override
    {
        if (value == m_value + 1 && !maxima.isEmpty() && maxima.last() == 25)
            ++heapSteps;
        m_value = value;
    }
    void setVisible(bool visible) override { shown = visible; }
    QList<int> maxima;
    int heapSteps = 0;
    bool shown = false;

private:
    int m_value = 0;
};

} // namespace

TEST(qevClsAccountListContainerTest, PlacingAccounts)
{
    qevClsAccountList list;
    EXPECT_TRUE(list.addaccount(*make(1, u"Cash"_s), false, false, nullptr, false));
    EXPECT_TRUE(list.addaccount(*make(2, u"cash"_s), false, false, nullptr, false));
    EXPECT_EQ(list.Count(), 1);
    EXPECT_FALSE(list.Add(*make(3, u"CASH"_s), u"Cash"_s));

    const auto orphan = make(9, u"Orphan"_s, 2, 50);
    EXPECT_FALSE(list.addaccount(*orphan, false, false, nullptr, false));
    EXPECT_TRUE(list.addaccount(*orphan, false, false, nullptr, true));
    EXPECT_EQ(list.item(u"Orphan"_s)->id, 9);

    qevClsAccountList tree;
    buildTree(tree);
    const auto bank = tree.findItem(2, {});
    ASSERT_TRUE(bank);
    EXPECT_EQ(bank->Children()->item(u"Assets:Bank:Checking"_s, true)->id, 3);
    // The placed record is a new one that shares the source's objects.
    const auto source = make(5, u"Shared"_s);
    tree.addaccount(*source, false, false, nullptr, false);
    EXPECT_NE(tree.findItem(5, {}), source);
    EXPECT_EQ(tree.findItem(5, {})->accountType(), source->accountType());
}

TEST(qevClsAccountListContainerTest, LookingUp)
{
    qevClsAccountList empty;
    EXPECT_FALSE(empty.item(1));
    qevClsAccountList tree;
    buildTree(tree);
    tree.addaccount(*make(6, u"1000"_s, 6), false, false, nullptr, false);
    EXPECT_EQ(tree.item(1)->acctName, u"Assets"_s);
    EXPECT_FALSE(tree.item(u"1000"_s));
    EXPECT_EQ(tree.item(u"1000"_s, false, true, true)->id, 6);
    EXPECT_EQ(tree.item(u"checking"_s, false, true)->id, 3);
    const auto blank = tree.item(u"Assets:Nothing"_s);
    ASSERT_TRUE(blank);
    EXPECT_EQ(blank->id, -1);
    EXPECT_FALSE(tree.item(u"Nowhere:Checking"_s));

    tree.findItem(4, {})->qbid = u"Q4"_s;
    tree.findItem(1, {})->qbid = u"Q1"_s;
    EXPECT_EQ(tree.findItem(-1, QString())->id, 6);
    EXPECT_EQ(tree.findItem(-1, u"q4"_s)->id, 4);
    EXPECT_EQ(tree.findItem(4, u"Q1"_s)->id, 4);
    EXPECT_FALSE(tree.findItem(99, {}));
}

TEST(qevClsAccountListContainerTest, Removing)
{
    qevClsAccountList tree;
    buildTree(tree);
    tree.Remove(u"Assets:Bank:Checking"_s);
    EXPECT_FALSE(tree.findItem(3, {}));
    EXPECT_TRUE(tree.findItem(2, {}));
    tree.Remove(u"Nothing"_s);
    tree.Remove(u"Assets:Nothing"_s);
    EXPECT_EQ(tree.CountWithChildren(), 3);
    tree.Remove(u"Assets"_s);
    EXPECT_EQ(names(tree), QStringList(u"Cash"_s));

    qevClsAccountList byName;
    buildTree(byName);
    byName.Remove(u"checking"_s, false, true, true);
    EXPECT_FALSE(byName.findItem(3, {}));
    EXPECT_EQ(byName.CountWithChildren(), 3);
    byName.Clear();
    EXPECT_EQ(byName.Count(), 0);
}

TEST(qevClsAccountListContainerTest, ListSaveGivesTheLaterRecordTheLowerId)
{
    TestDatabase db;
    qevClsAccountList list;
    list.addaccount(*make(-1, u"First"_s, 6), false, false, nullptr, false);
    list.addaccount(*make(-1, u"Second"_s, 8), false, false, nullptr, false);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(list.addToDB(errors));
    EXPECT_EQ(list.item(2)->id, 1);
    EXPECT_EQ(list.item(1)->id, 2);
    qevClsAccount second;
    second.fromID(1);
    EXPECT_EQ(second.acctName, u"Second"_s);
    EXPECT_EQ(second.accountType()->accountType, 8);
}

// The list is saved record by record: a record the engine refuses ends the
// save with the engine's message, and the records stored before it stay.
TEST(qevClsAccountListContainerTest, ARefusedRecordEndsTheListSaveAndKeepsTheStoredOnes)
{
    TestDatabase db;
    qevClsAccountList list;
    list.addaccount(*make(-1, QString(40, u'x'), 6), false, false, nullptr, false);
    list.addaccount(*make(-1, u"Stored"_s, 8), false, false, nullptr, false);
    qevClsErrorMsgs errors;
    EXPECT_FALSE(list.addToDB(errors));
    EXPECT_EQ(errors.Count(), 1);
    EXPECT_EQ(list.item(2)->id, 1);
    EXPECT_EQ(list.item(1)->id, -1);
    qevClsAccount stored;
    stored.fromID(1);
    EXPECT_EQ(stored.acctName, u"Stored"_s);
    EXPECT_EQ(db.connect()->scalar(u"SELECT COUNT(*) FROM tblAccounts"_s).toInt(), 1);
}

TEST(qevClsAccountListOrderTest, TheSortCountsItsSiftsOnTheSquareOfTheAccounts)
{
    qevClsAccountList list;
    for (const auto& a :
         {make(1, u"Ten"_s, 2, -1, u"10"_s), make(2, u"Two"_s, 2, -1, u"2"_s),
          make(3, u"Plain"_s, 2), make(4, u"Income"_s, 8), make(5, u"Receivable"_s, 1)})
        list.addaccount(*a, false, false, nullptr, false);
    SortProgress progress;
    list.Sort(0, &progress);
    EXPECT_EQ(names(list),
              QStringList({u"Plain"_s, u"Two"_s, u"Ten"_s, u"Receivable"_s, u"Income"_s}));
    // The copy counts on the accounts, the heap sort on their square, the
    // refill on the accounts again; a sift step with two children counts one.
    EXPECT_EQ(progress.maxima, (QList<int>{5, 25, 5}));
    EXPECT_GT(progress.heapSteps, 0);
    EXPECT_EQ(progress.value(), 0);
    EXPECT_FALSE(progress.shown);
}

TEST(qevClsAccountListDisplayTest, TheSelectedLineIsMadeCurrentAtEveryLevel)
{
    qevClsAccountList tree;
    for (const auto& a : {make(1, u"Assets"_s), make(2, u"Bank"_s, 2, 1), make(3, u"Safe"_s, 2, 1),
                          make(4, u"Rent"_s, 6)})
        tree.addaccount(*a, false, false, nullptr, false);
    IndexSettingCombo combo;
    QStringList fullNames;
    QString parent;
    qint32 selected = -1;
    qint32 toSelect = 2;
    tree.fillCombo(combo, fullNames, parent, 0, selected, toSelect, nullptr, false, false);
    // Every fill of a level ends by making the line current once it is in
    // the box: the (empty) sub-lists of Bank, Safe and Rent, Assets' own
    // sub-list, and the top level, each with the lines so far.
    EXPECT_EQ(combo.settings, (QList<QPair<int, int>>{{1, 2}, {1, 3}, {1, 3}, {1, 4}, {1, 4}}));
}

TEST(qevClsAccountListOrderTest, SortCountAndCopy)
{
    qevClsAccountList list;
    list.Sort();
    EXPECT_EQ(list.Count(), 0);
    for (const auto& a :
         {make(1, u"Ten"_s, 2, -1, u"10"_s), make(2, u"Two"_s, 2, -1, u"2"_s),
          make(3, u"Plain"_s, 2), make(4, u"Income"_s, 8), make(5, u"Receivable"_s, 1)})
        list.addaccount(*a, false, false, nullptr, false);
    list.Sort();
    EXPECT_EQ(names(list),
              QStringList({u"Plain"_s, u"Two"_s, u"Ten"_s, u"Receivable"_s, u"Income"_s}));

    qevClsAccountList tree;
    for (const auto& a : {make(1, u"A"_s), make(2, u"B"_s), make(3, u"A1"_s, 2, 1),
                          make(4, u"A2"_s, 2, 1), make(5, u"A3"_s, 2, 1)})
        tree.addaccount(*a, false, false, nullptr, false);
    EXPECT_EQ(tree.CountWithChildren(), 5);
    const auto copy = tree.copy(nullptr, false);
    EXPECT_EQ(names(*copy), names(tree));
    EXPECT_NE(copy->item(1), tree.item(1));
    EXPECT_EQ(copy->item(1)->Children(), tree.item(1)->Children());
}

TEST(qevClsAccountListDisplayTest, ComboLinesMarkAndSelect)
{
    qevClsAccountList tree;
    for (const auto& a : {make(1, u"Assets"_s, 2, -1, u"100"_s), make(2, u"Bank"_s, 2, 1),
                          make(3, u"Safe"_s, 2, 1), make(4, u"Rent"_s, 6), make(5, u"Fuel"_s, 6)})
        tree.addaccount(*a, false, false, nullptr, false);
    FakeComboSink combo;
    QStringList fullNames;
    QString parent;
    qint32 selected = -1;
    qint32 toSelect = 2;
    tree.fillCombo(combo, fullNames, parent, 0, selected, toSelect, nullptr, true, false);
    ASSERT_EQ(combo.count(), 5);
    EXPECT_EQ(combo.itemText(0), u"  100-Assets"_s.leftJustified(40, u' ') + u" Bank"_s);
    EXPECT_EQ(combo.itemText(1), u"*      Bank"_s.leftJustified(40, u' ') + u" Bank"_s);
    EXPECT_EQ(combo.itemText(2), u"       Safe"_s.leftJustified(40, u' ') + u" Bank"_s);
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(combo.currentIndex(), 1);
    EXPECT_EQ(combo.itemData(1).toInt(), 2);
    EXPECT_EQ(tree.findItem(3, {})->ListPosition, 2);
    EXPECT_EQ(fullNames,
              QStringList({u"Assets"_s, u"Assets:Bank"_s, u"Assets:Safe"_s, u"Rent"_s, u"Fuel"_s}));

    qint32 none = -1;
    qint32 nothing = -1;
    tree.fillCombo(combo, fullNames, parent, 0, none, nothing, nullptr, false, true);
    EXPECT_EQ(combo.count(), 5);
    EXPECT_EQ(combo.currentIndex(), 3);
    EXPECT_EQ(nothing, 4);
}

TEST(qevClsAccountListDisplayTest, GridListsTheTreeIndented)
{
    qevClsAccountList tree;
    for (const auto& a : {make(1, u"Assets"_s, 12, -1, u"100"_s), make(2, u"Bank"_s, 2, 1)})
        tree.addaccount(*a, false, false, nullptr, false);
    FakeGridSink grid;
    grid.setWidthTwips(9000);
    qint32 row = 1;
    tree.addToGrid(grid, nullptr, false, row, 0);
    EXPECT_EQ(grid.rowCount(), 3);
    // The id column is hidden; name and type share the grid's width.
    EXPECT_EQ(grid.columnWidth(0), 0);
    EXPECT_EQ(grid.columnWidth(1), 4480);
    EXPECT_EQ(grid.columnWidth(2), 4480);
    EXPECT_EQ(grid.text(0, 1), u"Name"_s);
    EXPECT_EQ(grid.text(0, 2), u"Account Type"_s);
    EXPECT_EQ(grid.text(1, 0), u"1"_s);
    EXPECT_EQ(grid.text(1, 1), u"100 - Assets"_s);
    EXPECT_EQ(grid.text(1, 2), u"Other Current Assets"_s);
    EXPECT_EQ(grid.text(2, 1), u"     Bank"_s);
    EXPECT_EQ(row, 3);
}

TEST(qevClsAccountListFormsTest, XmlTextQueueAndTypeList)
{
    qevClsAccountList tree;
    buildTree(tree);
    qevClsAccountList back;
    back.FromString(tree.ToString());
    EXPECT_EQ(names(back), QStringList({u"Assets"_s, u"Cash"_s}));
    EXPECT_EQ(back.CountWithChildren(), 4);
    EXPECT_EQ(back.item(u"Assets:Bank"_s)->id, 2);

    QDomElement withNoise = tree.ExportElements(u"l"_s, u"a"_s);
    withNoise.appendChild(withNoise.ownerDocument().createTextNode(u"noise"_s));
    withNoise.appendChild(withNoise.ownerDocument().createComment(u"c"_s));
    qevClsAccountList fromNoise;
    fromNoise.ImportElements(withNoise);
    EXPECT_EQ(fromNoise.Count(), 2);

    qevClsAccountQueue queue;
    EXPECT_EQ(queue.ToString(), QString());
    queue.Add(make(1, u"One"_s));
    queue.Add(make(2, u"Two"_s));
    qevClsAccountQueue queueBack;
    queueBack.FromString(queue.ToString());
    ASSERT_EQ(queueBack.Count(), 2);
    EXPECT_EQ(queueBack.Remove()->acctName, u"One"_s);
    EXPECT_EQ(queueBack.Remove()->acctName, u"Two"_s);

    qevClsAccountTypeList types;
    EXPECT_EQ(types.ToString(), QString());
    types.Add(2, u"Q"_s, 1);
    types.Add(12, {}, 0);
    types.Add(2, {}, 0);
    qevClsAccountTypeList typesBack;
    typesBack.FromString(types.ToString());
    ASSERT_EQ(typesBack.Count(), 3);
    EXPECT_EQ(typesBack.item(1)->qbid, u"Q"_s);
    EXPECT_EQ(typesBack.item(2)->accountType, 12);
    EXPECT_EQ(typesBack.item(3)->accountType, 2);
    for (const qint32 outside : {0, 4}) {
        try {
            typesBack.item(outside);
            ADD_FAILURE() << "position " << outside << " was answered";
        } catch (const RaisedError& e) {
            EXPECT_EQ(e.number(), RaisedError::SubscriptOutOfRange);
        }
    }
    FakeComboSink combo;
    typesBack.fillCombo(combo);
    EXPECT_EQ(combo.texts(), QStringList({u"Bank"_s, u"Other Current Assets"_s, u"Bank"_s}));
}

// The queue answers a position it holds; a position outside it, and taking
// from an empty queue, raise the collection's error to the caller.
TEST(qevClsAccountListFormsTest, TheQueueRaisesForAPositionItDoesNotHold)
{
    qevClsAccountQueue queue;
    queue.Add(make(1, u"One"_s));
    queue.Add(make(2, u"Two"_s));
    EXPECT_EQ(queue.item(2)->acctName, u"Two"_s);
    const std::function<void()> outside[] = {
        [&queue] { queue.item(0); },
        [&queue] { queue.item(3); },
        [] { qevClsAccountQueue().Remove(); },
    };
    for (const auto& ask : outside) {
        try {
            ask();
            ADD_FAILURE() << "answered";
        } catch (const RaisedError& e) {
            EXPECT_EQ(e.number(), RaisedError::SubscriptOutOfRange);
        }
    }
    EXPECT_EQ(queue.Count(), 2);
}

using AccountListQueryTest = AccountingTest;

TEST_F(AccountListQueryTest, FilterSemantics)
{
    const qint32 checking = addAccount(u"Checking"_s, 2);
    const qint32 card = addAccount(u"Visa Card"_s, 4);
    const qint32 assets = addAccount(u"Assets"_s, 12);
    const qint32 inventory = addAccount(u"Inventory"_s, 12, {}, assets);
    const qint32 repair = addAccount(u"Repair Income"_s, 8);
    const qint32 repairTax = addAccount(u"Repair Tax"_s, 13);
    const qint32 sales = addAccount(u"Sales"_s, 8);
    bindRole(repair, 12);
    bindRole(repairTax, 4);
    bindRole(inventory, 1);
    setColumn(sales, u"qbid"_s, u"QS"_s);

    qevClsAccountList all;
    all.fillList();
    EXPECT_EQ(all.CountWithChildren(), 7);
    EXPECT_EQ(all.Count(), 6);
    EXPECT_EQ(all.item(u"Assets:Inventory"_s)->id, inventory);

    qevClsAccountList role12;
    role12.fillList(nullptr, false, false, false, false, false, {}, -1, 12);
    EXPECT_EQ(ids(role12), QSet<qint32>({repair, repairTax}));

    qevClsAccountList twoFlags;
    twoFlags.fillList(nullptr, true, false, false, true);
    EXPECT_EQ(ids(twoFlags), QSet<qint32>({checking, assets, card}));

    qevClsAccountList subAccount;
    subAccount.fillList(nullptr, false, false, false, false, false, {}, inventory);
    ASSERT_EQ(subAccount.Count(), 1);
    EXPECT_EQ(subAccount.item(1)->parentID, assets);
    EXPECT_EQ(subAccount.item(1)->parentName, u"Assets"_s);

    qevClsAccountList byQbid;
    byQbid.fillList(nullptr, false, false, false, false, false, {}, -1, -1, {}, u"QS"_s);
    EXPECT_EQ(ids(byQbid), QSet<qint32>({sales}));

    qevClsAccountList roleOfSub;
    roleOfSub.fillList(nullptr, false, false, false, false, false, {}, -1, 1);
    ASSERT_EQ(roleOfSub.Count(), 1);
    EXPECT_EQ(roleOfSub.item(1)->id, inventory);

    qevClsAccountTypeList types;
    types.Add(2, {}, 0);
    types.Add(12, {}, 0);
    qevClsAccountList byType;
    byType.fillList(&types);
    EXPECT_EQ(byType.CountWithChildren(), 3);
    EXPECT_EQ(ids(byType), QSet<qint32>({checking, assets}));

    qevClsAccountList byName;
    byName.fillList(nullptr, false, false, false, false, false, {}, -1, -1, u"visa card"_s);
    EXPECT_EQ(ids(byName), QSet<qint32>({card}));
}

TEST_F(AccountListQueryTest, BalancesAsOfADay)
{
    const qint32 bank = addAccount(u"Checking"_s, 2);
    const qint32 sales = addAccount(u"Sales"_s, 8);
    const qint32 idle = addAccount(u"Idle"_s, 6);
    addJournal(1, QDate(2024, 1, 10), bank, sales, 100.10);
    addJournal(2, QDate(2024, 2, 10), bank, sales, 50.05);
    qevClsAccountList list;
    list.fillList(nullptr, false, false, false, false, true, QDate(2024, 1, 31));
    EXPECT_DOUBLE_EQ(list.findItem(bank, {})->subBallance, 100.10);
    EXPECT_DOUBLE_EQ(list.findItem(sales, {})->subBallance, -100.10);
    EXPECT_DOUBLE_EQ(list.findItem(idle, {})->subBallance, 0.0);
}
