#include "controls/fuvFrmTableDemo.h"

#include "DealFixture.h"
#include "common/fuvClsCollectionList.h"
#include "common/fuvClsCollectionView.h"
#include "controls/fuvCtlTable.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealList.h"
#include "inventory/qevClsCar.h"
#include "support/FakePreviewPort.h"
#include "support/WindowScreenshot.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

// Counts what a deal list tells the tables bound to it.
class CountingView : public TableView {
public:
    void Clear() override { calls.append(QStringLiteral("Clear")); }
    void AppendItem(int i) override { calls.append(QStringLiteral("Append %1").arg(i)); }
    void InsertItem(int i) override { calls.append(QStringLiteral("Insert %1").arg(i)); }
    void ChangeItem(int i) override { calls.append(QStringLiteral("Change %1").arg(i)); }
    void RemoveItem(int i) override { calls.append(QStringLiteral("Remove %1").arg(i)); }
    QStringList calls;
};

class TableDemoTest : public DealTest {};

} // namespace

TEST_F(TableDemoTest, TheDealListIsACollectionThatOnlyTellsChanges)
{
    stockCar(QStringLiteral("1FTEX1111AAA11111"));
    stockCar(QStringLiteral("1FTEX2222AAA22222"));
    qevClsDealList list;
    CountingView view;
    EXPECT_EQ(&list.CollectionView(), &list.CollectionView());
    list.CollectionView().Add(&view);
    list.fillDealList();
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Columns().size(), 14);
    const qint32 secondStock = list.item(2).stocknum();
    EXPECT_EQ(&list.item(2).CollectionList(), &list.item(2).CollectionList());
    EXPECT_EQ(list.item(2).CollectionList().Count(), 1);
    // Sorting lists new deal objects, so the deal is looked up again.
    list.Sort(1);
    const qint32 place = list.item(1).stocknum() == secondStock ? 1 : 2;
    qevClsDeal& second = list.item(place);
    second.CollectionList().BroadcastEvent_Change(second);
    EXPECT_EQ(view.calls.size(), 1);
    EXPECT_EQ(view.calls.value(0), QStringLiteral("Change %1").arg(place));
    // A deal of a stock number the list does not hold is told as Count + 1.
    qevClsDeal stranger;
    list.RaiseEvent_ChangeItem(stranger);
    EXPECT_EQ(view.calls.value(1), QStringLiteral("Change 3"));
    list.Remove(1);
    list.Clear();
    EXPECT_EQ(view.calls.size(), 2);
}

TEST_F(TableDemoTest, TheDemoFillsTheTablePrintsItAndRepaintsAChangedDeal)
{
    stockCar(QStringLiteral("1FTEX1111AAA11111"));
    stockCar(QStringLiteral("1FTEX2222AAA22222"));
    FakePreviewPort previews;
    fuvFrmTableDemo demo;
    demo.show();
    QApplication::setActiveWindow(&demo);
    auto* cmd = demo.findChild<QPushButton*>(QStringLiteral("cmd"));
    ASSERT_TRUE(cmd->isVisible());
    saveWindowScreenshot(demo, QStringLiteral("fuvFrmTableDemoEmpty.png"));
    cmd->setFocus();
    QTest::keyClick(cmd, Qt::Key_Space);
    EXPECT_FALSE(cmd->isVisible());
    fuvCtlTable* table = demo.table();
    ASSERT_EQ(table->MaxRowIndex(), 2);
    EXPECT_EQ(table->MaxColIndex(), 14);
    saveWindowScreenshot(demo, QStringLiteral("fuvFrmTableDemo.png"));

    auto* list = dynamic_cast<qevClsDealList*>(table->Collection());
    ASSERT_NE(list, nullptr);
    qevClsDeal& first = list->item(1);
    const QString otherRow = table->CellText(2, 3);
    first.car().setVin(QStringLiteral("1FTEX9999AAA99999"));
    first.CollectionList().BroadcastEvent_Change(first);
    EXPECT_TRUE(table->CellText(1, 3).endsWith(QStringLiteral("1FTEX9999AAA99999")));
    EXPECT_EQ(table->CellText(2, 3), otherRow);
    EXPECT_EQ(table->SelectedItem(), &first);

    demo.contextMenu()->actions().first()->trigger(); // "Print"
    ASSERT_EQ(previews.windows().size(), 1);
    const auto& window = *previews.windows().first();
    EXPECT_EQ(window.document.caption, QStringLiteral("Print Preview - Deal List"));
    const QString text = FakePreviewPort::pageText(window.document, QStringLiteral("demo.pdf"));
    if (!text.isEmpty()) {
        EXPECT_TRUE(text.contains(QStringLiteral("Deal List")));
    }
}

// The context menu's items, in order, under their own names: "Print" (the
// default item), a separator, "Copy Table" and "Copy Selection".
TEST_F(TableDemoTest, TheContextMenuItemsCarryTheirNames)
{
    fuvFrmTableDemo demo;
    const QList<QAction*> items = demo.contextMenu()->actions();
    const struct {
        const char* name;
        const char* caption;
        bool separator;
    } expected[] = {{"mnuContextMenuDefault", "Print", false},
                    {"mnuContextMenuSeparator0", "", true},
                    {"mnuContextMenuCopyTable", "Copy Table", false},
                    {"mnuContextMenuCopySelection", "Copy Selection", false}};
    ASSERT_EQ(items.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(items[qsizetype(i)]->objectName(), QString::fromLatin1(expected[i].name));
        EXPECT_EQ(items[qsizetype(i)]->text(), QString::fromLatin1(expected[i].caption));
        EXPECT_EQ(items[qsizetype(i)]->isSeparator(), expected[i].separator);
        EXPECT_EQ(demo.findChild<QAction*>(QString::fromLatin1(expected[i].name)),
                  items[qsizetype(i)]);
    }
    EXPECT_EQ(demo.contextMenu()->defaultAction(), items.first());
}
