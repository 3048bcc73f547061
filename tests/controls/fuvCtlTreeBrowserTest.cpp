#include "controls/fuvCtlTreeBrowser.h"

#include "ControlTestWindow.h"
#include "common/fuvClsDataPairList.h"
#include "support/ScriptedMessageBox.h"
#include "support/WindowScreenshot.h"

#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using Node = fuvClsTree::Node;

Node browserNode(const QString& label, const QString& listLabel = {}, bool leaf = false)
{
    auto node = Node::create();
    node->setLabel(label);
    node->setListLabel(listLabel);
    node->setIsLeaf(leaf);
    node->setIcon(leaf ? u"Color"_s : u"Folder"_s);
    return node;
}

// Makes and Models (Kia, Ford with models) and Colors (leaves).
Node classification()
{
    Node root = browserNode(u"Vehicles"_s, u"Vehicle Classification"_s);
    Node makes = browserNode(u"Makes and Models"_s, u"Makes"_s);
    root->Append(makes);
    fuvClsDataPairList pairs;
    pairs.Add(u"Kia"_s, 1);
    pairs.Add(u"Ford"_s, 2);
    makes->AppendDataPairs(pairs, u"Car"_s, u" Models"_s, 5, false);
    makes->Child(2)->Append(browserNode(u"Ranger"_s, {}, true));
    Node colors = browserNode(u"Colors"_s, u"Colors"_s);
    root->Append(colors);
    fuvClsDataPairList colorPairs;
    colorPairs.Add(u"Red"_s, 1);
    colorPairs.Add(u"Blue"_s, 2);
    colors->AppendDataPairs(colorPairs, u"Color"_s, {}, 9, true);
    return root;
}

QStringList listTexts(const fuvCtlTreeBrowser& browser)
{
    QStringList texts;
    for (int row = 0; row < browser.list()->count(); ++row)
        texts.append(browser.list()->item(row)->text());
    return texts;
}

class TreeBrowserTest : public ::testing::Test {
protected:
    TreeBrowserTest()
    {
        browser = new fuvCtlTreeBrowser(win.window.get());
        browser->setGeometry(0, 0, 470, 300);
    }
    // Selects the list item of the label.
    void pick(const QString& label)
    {
        const auto found = browser->list()->findItems(label, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        browser->list()->setCurrentItem(found.first());
    }
    ControlTestWindow win;
    fuvCtlTreeBrowser* browser = nullptr;
    ScriptedMessageBox boxes;
};

TEST_F(TreeBrowserTest, SettingTheRootShowsItSelectedWithItsChildrenListed)
{
    QSignalSpy selects(browser, &fuvCtlTreeBrowser::ListSelect);
    const Node root = classification();
    browser->setRoot(root);
    ASSERT_EQ(browser->tree()->topLevelItemCount(), 1);
    EXPECT_EQ(browser->tree()->topLevelItem(0)->text(0), u"Vehicles"_s);
    EXPECT_EQ(browser->ListCaption(), u"Vehicle Classification"_s);
    EXPECT_EQ(listTexts(*browser), (QStringList{u"Colors"_s, u"Makes and Models"_s}));
    ASSERT_EQ(selects.count(), 1);
    EXPECT_EQ(selects.at(0).at(0).value<fuvClsTree*>(), root->Child(1).get());
    // Leaves have no tree entry: Makes and Models, Kia, Ford, Colors.
    int entries = 0;
    for (QTreeWidgetItemIterator it(browser->tree()); *it; ++it)
        ++entries;
    EXPECT_EQ(entries, 5);
}

TEST_F(TreeBrowserTest, KeysFollowStoredPositionsAndEnterOpensAChild)
{
    browser->setRoot(classification());
    win.show();
    pick(u"Makes and Models"_s);
    browser->list()->setFocus();
    QSignalSpy selects(browser, &fuvCtlTreeBrowser::ListSelect);
    QTest::keyClick(browser->list(), Qt::Key_Return);
    EXPECT_EQ(browser->ListCaption(), u"Makes"_s);
    EXPECT_EQ(listTexts(*browser), (QStringList{u"Ford"_s, u"Kia"_s})); // sorted by label
    ASSERT_EQ(selects.count(), 1) << "the fill reports its first child once";
    EXPECT_EQ(selects.at(0).at(0).value<fuvClsTree*>()->Label(), u"Kia"_s) << "first as stored";
    EXPECT_EQ(browser->list()->item(0)->data(Qt::UserRole + 1).toString(), u"Root:1:2"_s);
    pick(u"Ford"_s);
    QTest::keyClick(browser->list(), Qt::Key_Return);
    EXPECT_EQ(browser->ListCaption(), u"Ford Models"_s);
    pick(u"Ranger"_s);
    QTest::keyClick(browser->list(), Qt::Key_Return); // a leaf: nothing
    EXPECT_EQ(browser->ListCaption(), u"Ford Models"_s);
    EXPECT_EQ(browser->ListSelection()->Label(), u"Ranger"_s);
    QTest::keyClick(browser->list(), Qt::Key_Backspace);
    EXPECT_EQ(browser->ListCaption(), u"Makes"_s);
    EXPECT_EQ(browser->Category(), 0);
    saveWindowScreenshot(*win.window, u"fuvCtlTreeBrowser.png"_s);
}

TEST_F(TreeBrowserTest, WithoutTheRootEntryAndWithLeavesShownALeafOpensToAnEmptyList)
{
    browser->setTreeShowRoot(false);
    browser->setTreeShowLeaves(true);
    browser->setRoot(classification());
    win.show();
    EXPECT_EQ(browser->tree()->topLevelItemCount(), 2); // Makes and Models, Colors
    EXPECT_EQ(browser->ListCaption(), u"Makes"_s);
    QSignalSpy selects(browser, &fuvCtlTreeBrowser::ListSelect);
    QSignalSpy mouseUps(browser, &fuvCtlTreeBrowser::ListMouseUp);
    pick(u"Ford"_s);
    QTest::keyClick(browser->list(), Qt::Key_Return);
    pick(u"Ranger"_s);
    const QRect ranger = browser->list()->visualItemRect(browser->list()->currentItem());
    QTest::mouseClick(browser->list()->viewport(), Qt::RightButton, {}, ranger.center());
    ASSERT_EQ(mouseUps.count(), 1);
    EXPECT_EQ(mouseUps.at(0).at(0).toInt(), 2);
    EXPECT_EQ(mouseUps.at(0).at(1).value<fuvClsTree*>()->Label(), u"Ranger"_s);
    selects.clear();
    QTest::mouseDClick(browser->list()->viewport(), Qt::LeftButton, {}, ranger.center());
    EXPECT_EQ(browser->list()->count(), 0);
    EXPECT_EQ(browser->TreeSelection()->Label(), u"Ranger"_s);
    ASSERT_FALSE(selects.isEmpty());
    EXPECT_EQ(selects.last().at(0).value<fuvClsTree*>(), nullptr);

    // Backspace climbs to the top-level entry, then folds it and gives the tree the focus.
    browser->list()->setFocus();
    QTest::keyClick(browser->list(), Qt::Key_Backspace);
    QTest::keyClick(browser->list(), Qt::Key_Backspace);
    EXPECT_EQ(browser->TreeSelection()->Label(), u"Makes and Models"_s);
    QTest::keyClick(browser->list(), Qt::Key_Backspace);
    EXPECT_FALSE(browser->tree()->currentItem()->isExpanded());
    EXPECT_TRUE(browser->tree()->hasFocus());
}

// The list's selection moved by the arrow keys or by a right click raises
// ListSelect for the item moved to, as a left click does, once each.
TEST_F(TreeBrowserTest, EveryMoveOfTheListSelectionRaisesListSelect)
{
    browser->setRoot(classification());
    win.show();
    pick(u"Makes and Models"_s);
    browser->list()->setFocus();
    QTest::keyClick(browser->list(), Qt::Key_Return);
    ASSERT_EQ(listTexts(*browser), (QStringList{u"Ford"_s, u"Kia"_s}));
    pick(u"Ford"_s);
    browser->list()->setFocus();
    QSignalSpy selects(browser, &fuvCtlTreeBrowser::ListSelect);
    QTest::keyClick(browser->list(), Qt::Key_Down);
    ASSERT_EQ(selects.count(), 1);
    EXPECT_EQ(selects.last().at(0).value<fuvClsTree*>()->Label(), u"Kia"_s);
    const QRect ford = browser->list()->visualItemRect(browser->list()->item(0));
    QTest::mouseClick(browser->list()->viewport(), Qt::RightButton, {}, ford.center());
    ASSERT_EQ(selects.count(), 2);
    EXPECT_EQ(selects.last().at(0).value<fuvClsTree*>()->Label(), u"Ford"_s);
    const QRect kia = browser->list()->visualItemRect(browser->list()->item(1));
    QTest::mouseClick(browser->list()->viewport(), Qt::LeftButton, {}, kia.center());
    ASSERT_EQ(selects.count(), 3);
    EXPECT_EQ(selects.last().at(0).value<fuvClsTree*>()->Label(), u"Kia"_s);
    QTest::mouseClick(browser->list()->viewport(), Qt::LeftButton, {}, kia.center());
    EXPECT_EQ(selects.count(), 4) << "a click on the selected item raises it again";
}

TEST_F(TreeBrowserTest, TheControlIsNeverLowerThan990AndTheSeparatorStopsAt1440)
{
    win.show();
    browser->resize(470, 20);
    EXPECT_EQ(browser->height(), 990 / 15);
    QFrame* separator = browser->separator();
    const int edge = browser->TreeWidth() / 15;
    QTest::mousePress(separator, Qt::LeftButton, {}, QPoint(edge + 1, 10));
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 10), separator->mapToGlobal(QPointF(5, 10)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(separator, &move);
    EXPECT_EQ(browser->TreeWidth(), 1440);
    QMouseEvent far(QEvent::MouseMove, QPointF(900, 10), separator->mapToGlobal(QPointF(900, 10)),
                    Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(separator, &far);
    EXPECT_EQ(browser->ListWidth(), 0);
    browser->setMaxLabelLength(0);
    EXPECT_EQ(browser->MaxLabelLength(), 1);
}

TEST_F(TreeBrowserTest, RenamingCleansRefusesSiblingsAndHonoursAVeto)
{
    browser->setRoot(classification());
    win.show();
    pick(u"Makes and Models"_s);
    QTest::keyClick(browser->list(), Qt::Key_Return);
    pick(u"Kia"_s);
    const Node kia = browser->ListSelection();

    browser->RenameSelection(u"  !!  "_s); // cleans to nothing: the old label stays
    EXPECT_EQ(kia->Label(), u"Kia"_s);
    EXPECT_EQ(browser->editor(), nullptr);

    browser->RenameSelection(u"FORD"_s);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().at(0).title, u"Error Renaming Item"_s);
    EXPECT_TRUE(boxes.shown().at(0).text.contains(u"An item named \"Ford\" already exists."_s));
    EXPECT_EQ(kia->Label(), u"Kia"_s);
    ASSERT_NE(browser->editor(), nullptr); // the edit starts again
    EXPECT_EQ(browser->editor()->maxLength(), 255);

    // Typed with the keyboard: punctuation goes, the owner's change is applied.
    QObject::connect(browser, &fuvCtlTreeBrowser::AfterRename, browser,
                     [](fuvClsTree*, QString& name, qint16&) { name += u" Motors"_s; });
    QLineEdit* editor = browser->editor();
    editor->selectAll();
    QTest::keyClicks(editor, u"Kia-Soul"_s);
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(kia->Label(), u"KiaSoul Motors"_s);
    EXPECT_EQ(kia->Content()->value().toString(), u"KiaSoul Motors"_s);
    EXPECT_TRUE(listTexts(*browser).contains(u"KiaSoul Motors"_s));
    EXPECT_EQ(kia->PrevLabel(), u"Kia"_s);

    // A veto keeps the old label and opens a new edit.
    QObject::connect(browser, &fuvCtlTreeBrowser::AfterRename, browser,
                     [](fuvClsTree*, QString&, qint16& cancel) { cancel = 1; });
    browser->RenameSelection(u"Hyundai"_s);
    EXPECT_EQ(kia->Label(), u"KiaSoul Motors"_s);
    EXPECT_NE(browser->editor(), nullptr);
}

TEST_F(TreeBrowserTest, AppendAddsNumberedNamesakesAndRenameNodeTouchesOneEntry)
{
    browser->setRoot(classification());
    win.show();
    pick(u"Makes and Models"_s);
    QTest::keyClick(browser->list(), Qt::Key_Return);
    QSignalSpy selects(browser, &fuvCtlTreeBrowser::ListSelect);
    EXPECT_EQ(browser->Append(browserNode(u"Kia"_s), false), u"Kia (2)"_s);
    EXPECT_EQ(selects.count(), 1);
    EXPECT_EQ(browser->ListSelection()->Label(), u"Kia (2)"_s);
    EXPECT_EQ(browser->Append(browserNode(u"Kia"_s), false), u"Kia (3)"_s);
    EXPECT_EQ(browser->editor(), nullptr);
    EXPECT_EQ(browser->Append(browserNode(u"Lada"_s)), u"Lada"_s);
    EXPECT_NE(browser->editor(), nullptr);
    browser->RenameNode(u"Root:1:1"_s, u"Shown Only"_s);
    EXPECT_EQ(browser->Root()->Child(1)->Child(1)->Label(), u"Kia"_s);
    EXPECT_TRUE(listTexts(*browser).contains(u"Kia"_s));
    browser->setEnabledProperty(false);
    browser->RenameSelection(u"Other"_s);
    EXPECT_EQ(browser->ListSelection()->Label(), u"Lada"_s);
}

TEST_F(TreeBrowserTest, PropertiesEqualToTheirDefaultsAreNotStored)
{
    PropertyBag bag;
    browser->WriteProperties(bag);
    EXPECT_TRUE(bag.names().isEmpty());
    browser->setTreeWidth(2000);
    browser->setTreeShowLeaves(true);
    browser->WriteProperties(bag);
    EXPECT_EQ(bag.names(), (QStringList{u"TreeShowLeaves"_s, u"TreeWidth"_s}));
    fuvCtlTreeBrowser loaded;
    loaded.ReadProperties(bag);
    EXPECT_EQ(loaded.TreeWidth(), 2000);
    EXPECT_TRUE(loaded.TreeShowLeaves());
}

} // namespace

namespace {

TEST_F(TreeBrowserTest, AnOpenRenameEndsOnItsOwnItemWhenTheUserMovesOn)
{
    const Node root = classification();
    browser->setRoot(root);
    win.show();
    pick(u"Makes and Models"_s);
    browser->list()->setFocus();
    QTest::keyClick(browser->list(), Qt::Key_Return);
    const Node kia = root->Child(1)->Child(1);
    const Node ford = root->Child(1)->Child(2);

    // Another item becomes current while the box is open on Kia: the edit
    // ends on Kia, and Ford stays as it was.
    pick(u"Kia"_s);
    QTest::keyClick(browser->list(), Qt::Key_F2);
    ASSERT_NE(browser->editor(), nullptr);
    QTest::keyClicks(browser->editor(), u"Soul"_s);
    pick(u"Ford"_s);
    EXPECT_EQ(browser->editor(), nullptr);
    EXPECT_EQ(kia->Label(), u"Soul"_s);
    EXPECT_EQ(ford->Label(), u"Ford"_s);
    EXPECT_EQ(browser->ListSelection(), ford);
    QTest::keyClick(browser->list(), Qt::Key_Return); // opens Ford: nothing left to rename
    EXPECT_EQ(browser->ListCaption(), u"Ford Models"_s);
    EXPECT_EQ(ford->Label(), u"Ford"_s);

    // The focus leaves the box for another control: the edit ends there.
    browser->list()->setFocus();
    QTest::keyClick(browser->list(), Qt::Key_Backspace);
    pick(u"Soul"_s);
    QTest::keyClick(browser->list(), Qt::Key_F2);
    ASSERT_NE(browser->editor(), nullptr);
    QTest::keyClicks(browser->editor(), u"Rio"_s);
    win.other->setFocus();
    EXPECT_EQ(browser->editor(), nullptr);
    EXPECT_EQ(kia->Label(), u"Rio"_s);
    QTest::keyClicks(win.other, u"x"_s);
    QTest::keyClick(win.other, Qt::Key_Return);
    EXPECT_EQ(kia->Label(), u"Rio"_s);
    EXPECT_EQ(ford->Label(), u"Ford"_s);

    // A new root drops an open edit: its nodes are gone.
    pick(u"Ford"_s);
    QTest::keyClick(browser->list(), Qt::Key_F2);
    QTest::keyClicks(browser->editor(), u"Gone"_s);
    browser->setRoot(classification());
    EXPECT_EQ(browser->editor(), nullptr);
    EXPECT_EQ(ford->Label(), u"Ford"_s);
}

TEST_F(TreeBrowserTest, TheListFollowsTheTreeEntryChosenWithTheArrowKeys)
{
    const Node root = classification();
    browser->setRoot(root);
    win.show();
    QTreeWidget* tree = browser->tree();
    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_Right); // opens Vehicles
    QTest::keyClick(tree, Qt::Key_Down);
    EXPECT_EQ(browser->TreeSelection()->Label(), u"Makes and Models"_s);
    EXPECT_EQ(browser->ListCaption(), u"Makes"_s);
    EXPECT_EQ(listTexts(*browser), (QStringList{u"Ford"_s, u"Kia"_s}));
    QTest::keyClick(tree, Qt::Key_Right); // opens Makes and Models
    QTest::keyClick(tree, Qt::Key_Down);
    const Node kia = root->Child(1)->Child(1);
    ASSERT_EQ(browser->TreeSelection(), kia);
    EXPECT_TRUE(listTexts(*browser).isEmpty());

    // New under Kia takes Kia's first position; naming it names it alone.
    EXPECT_EQ(browser->Append(browserNode(u"New Kia Model"_s, {}, true)), u"New Kia Model"_s);
    ASSERT_EQ(browser->list()->count(), 1);
    EXPECT_EQ(browser->list()->item(0)->data(Qt::UserRole + 1).toString(), u"Root:1:1:1"_s);
    ASSERT_NE(browser->editor(), nullptr);
    browser->editor()->selectAll();
    QTest::keyClicks(browser->editor(), u"Sportage"_s);
    QTest::keyClick(browser->editor(), Qt::Key_Return);
    ASSERT_EQ(kia->Children(), 1);
    EXPECT_EQ(kia->Child(1)->Label(), u"Sportage"_s);
    EXPECT_EQ(kia->Label(), u"Kia"_s);
    EXPECT_EQ(root->Child(1)->Child(2)->Label(), u"Ford"_s);
    EXPECT_EQ(root->Child(1)->Child(2)->Child(1)->Label(), u"Ranger"_s);

    // Up again: the list shows the makes once more.
    QTest::keyClick(tree, Qt::Key_Up);
    EXPECT_EQ(listTexts(*browser), (QStringList{u"Ford"_s, u"Kia"_s}));
    saveWindowScreenshot(*win.window, u"fuvCtlTreeBrowserKeys.png"_s);
}

} // namespace
