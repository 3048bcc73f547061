#include "controls/fuvCtlTable.h"

#include "ControlTestWindow.h"
#include "FakeTableSource.h"
#include "common/RaisedError.h"
#include "common/fuvModConstructors.h"
#include "controls/fuvFrmChooseColumns.h"
#include "support/FakePreviewPort.h"
#include "support/ScriptedMessageBox.h"
#include "support/WindowScreenshot.h"

#include <QAction>
#include <QClipboard>
#include <QHeaderView>
#include <QListWidget>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

QList<fuvClsColumn> columnsOf(const QStringList& headings, int width = 1440)
{
    QList<fuvClsColumn> columns;
    for (int i = 0; i < headings.size(); ++i)
        columns.append(fuvModConstructors::newColumn(qint16(i), headings.at(i), qint16(width), 0));
    return columns;
}

std::shared_ptr<FakeTableSource> threeRows()
{
    auto source = std::make_shared<FakeTableSource>(columnsOf({u"Stock"_s, u"Sold"_s, u"Price"_s}));
    source->fill({u"A"_s, u"12/1/2019"_s, u"9"_s});
    source->fill({u"B"_s, u"3/5/2020"_s, u"10"_s});
    source->fill({u"C"_s, u"01/15/2020"_s, u"100"_s});
    return source;
}

QStringList keys(const fuvCtlTable& table)
{
    QStringList result;
    for (int row = 1; row <= table.MaxRowIndex(); ++row)
        result.append(table.rowKeyAt(row));
    return result;
}

QStringList column(const fuvCtlTable& table, int col)
{
    QStringList result;
    for (int row = 1; row <= table.MaxRowIndex(); ++row)
        result.append(table.CellText(row, col));
    return result;
}

TEST(fuvCtlTableTest, BindingShowsColumnsAndRowsKeyedByPosition)
{
    fuvCtlTable table;
    auto source = threeRows();
    table.setCollection(source);
    EXPECT_EQ(source->CollectionView().Count(), 1);
    EXPECT_EQ(table.MaxColIndex(), 3);
    EXPECT_EQ(keys(table), (QStringList{u"row1"_s, u"row2"_s, u"row3"_s}));
    EXPECT_EQ(table.CellText(2, 1), u"B"_s);
    EXPECT_EQ(fuvCtlTable::RowKey(12), u"row12"_s);
    table.setCollection(source); // the same collection: nothing happens
    EXPECT_EQ(source->CollectionView().Count(), 1);
    table.setCollection(nullptr);
    EXPECT_EQ(source->CollectionView().Count(), 0);
    EXPECT_EQ(table.MaxRowIndex(), 0);
    EXPECT_EQ(table.MaxColIndex(), 3);
    EXPECT_EQ(table.SelectedItem(), nullptr);
}

TEST(fuvCtlTableTest, ItsParentIsTheFormThatHoldsIt)
{
    QWidget form;
    const auto* table = new fuvCtlTable(&form);
    EXPECT_EQ(table->Parent(), &form);
    EXPECT_EQ(fuvCtlTable().Parent(), nullptr);
}

TEST(fuvCtlTableTest, InsertAndRemoveKeepKeysDenseAndNameTheItemUnderTheRow)
{
    fuvCtlTable table;
    auto source = threeRows();
    table.setCollection(source);
    source->insert(2, {u"N"_s});
    EXPECT_EQ(keys(table), (QStringList{u"row1"_s, u"row2"_s, u"row3"_s, u"row4"_s}));
    EXPECT_EQ(column(table, 1), (QStringList{u"A"_s, u"N"_s, u"B"_s, u"C"_s}));
    EXPECT_EQ(table.SelectedItem(), &source->item(2));
    source->remove(2);
    EXPECT_EQ(keys(table), (QStringList{u"row1"_s, u"row2"_s, u"row3"_s}));
    EXPECT_EQ(column(table, 1), (QStringList{u"A"_s, u"B"_s, u"C"_s}));
    source->append({u"D"_s});
    EXPECT_EQ(table.CellText(4, 1), u"D"_s);
    EXPECT_EQ(table.SelectedItem(), &source->item(4));
}

TEST(fuvCtlTableTest, AChangedItemRewritesItsOneRowEvenAfterASort)
{
    fuvCtlTable table;
    auto source = threeRows();
    table.setCollection(source);
    table.setSortedColumn(3); // 10, 100, 9: B, C, A
    EXPECT_EQ(column(table, 1), (QStringList{u"B"_s, u"C"_s, u"A"_s}));
    FakeTableItem& a = source->item(1);
    a.cells[0] = u"Z"_s;
    a.CollectionList().BroadcastEvent_Change(a);
    EXPECT_EQ(column(table, 1), (QStringList{u"B"_s, u"C"_s, u"Z"_s}));
    EXPECT_EQ(table.SelectedItem(), &a);
}

// A broadcast for a position the table shows no row for is the
// broadcaster's failure: the table raises it and keeps its rows.
TEST(fuvCtlTableTest, ABroadcastForARowTheTableDoesNotHoldRaises)
{
    fuvCtlTable table;
    auto source = threeRows();
    table.setCollection(source);
    EXPECT_THROW(table.RemoveItem(9), RaisedError);
    EXPECT_THROW(table.ChangeItem(9), std::out_of_range); // the collection's own failure
    source->fill({u"Q"_s});
    EXPECT_THROW(table.ChangeItem(4), RaisedError);
    EXPECT_THROW(table.SetRow(4, source->item(4)), RaisedError);
    EXPECT_THROW(table.AppendItem(3), RaisedError) << "row3 is keyed already";
    EXPECT_EQ(keys(table), (QStringList{u"row1"_s, u"row2"_s, u"row3"_s}));
    // Grown by two before the broadcast: the list has no row4 to move on.
    source->fill({u"R"_s});
    EXPECT_THROW(table.InsertItem(4), RaisedError);
    EXPECT_EQ(table.MaxRowIndex(), 3);
    // A column the table does not have is the caller's error too.
    EXPECT_THROW(table.ShowColumn(9, true), RaisedError);
    EXPECT_THROW(table.ShowColumn(0, false), RaisedError);
}

TEST(fuvCtlTableTest, ATableDestroyedWhileBoundHearsNothingMore)
{
    auto source = threeRows();
    {
        fuvCtlTable table;
        table.setCollection(source);
    }
    EXPECT_EQ(source->CollectionView().Count(), 0);
    source->append({u"D"_s});
    source->remove(1);
}

TEST(fuvCtlTableTest, ColumnsHideKeepTheirWidthAndTenShowMore)
{
    fuvCtlTable table;
    QStringList headings;
    for (int i = 1; i <= 10; ++i)
        headings.append(u"Column "_s + QString::number(i));
    QList<fuvClsColumn> columns = columnsOf(headings);
    columns[9].Width = 0;
    auto source = std::make_shared<FakeTableSource>(columns);
    source->fill({u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"f"_s, u"g"_s, u"h"_s, u"i"_s,
                  u"a rather longer cell text"_s});
    table.setCollection(source);
    const QList<QAction*> entries = table.ColumnMenu()->actions();
    QStringList shown;
    for (const QAction* action : entries)
        if (action->isVisible() && !action->isSeparator())
            shown.append(action->text());
    EXPECT_EQ(shown.size(), 10); // columns 1 to 9 and "More..."
    EXPECT_EQ(shown.last(), u"More..."_s);

    EXPECT_EQ(table.columnWidth(1), 1440);
    table.HideColumn(1);
    EXPECT_EQ(table.columnWidth(1), 0);
    EXPECT_EQ(table.CellText(1, 1), u"a"_s);
    table.ShowColumn(1);
    EXPECT_EQ(table.columnWidth(1), 1440);
    EXPECT_EQ(table.VisibleColumnCount(), 9);

    // Never shown: it gets the fitted width of its longest text.
    EXPECT_EQ(table.columnWidth(10), 0);
    table.ShowColumn(10);
    EXPECT_EQ(table.columnWidth(10), table.AutoColumnWidth(10));
    EXPECT_EQ(table.AutoColumnWidth(10),
              QFontMetrics(table.Font()).horizontalAdvance(u"a rather longer cell text"_s) * 15 +
                  180);
}

// A fitted width is measured in the font of the window the table sits on.
TEST(fuvCtlTableTest, AFittedColumnIsMeasuredInItsWindowsFont)
{
    ControlTestWindow win;
    QFont large = win.window->font();
    large.setPointSize(large.pointSize() * 2);
    win.window->setFont(large);
    auto* table = new fuvCtlTable(win.window.get());
    QFont small = large;
    small.setPointSize(large.pointSize() / 3);
    table->setFontProperty(small);
    table->setCollection(threeRows());
    const QFontMetrics metrics(win.window->font());
    int widest = metrics.horizontalAdvance(table->list()->headerItem()->text(0));
    for (int row = 0; row < table->list()->topLevelItemCount(); ++row)
        widest = std::max(widest, metrics.horizontalAdvance(table->list()->topLevelItem(row)->text(0)));
    EXPECT_EQ(table->AutoColumnWidth(1), widest * 15 + 180);
}

TEST(fuvCtlTableTest, TheHeadersMenuTicksTheVisibleColumnsAndItsEntriesHideAndShow)
{
    ControlTestWindow win;
    auto* table = new fuvCtlTable(win.window.get());
    table->setGeometry(0, 0, 460, 200);
    table->setCollection(threeRows());
    win.show();
    table->list()->setColumnHidden(1, true); // narrowed away behind the menu's back
    QHeaderView* header = table->list()->header();
    emit header->customContextMenuRequested(QPoint(10, 5));
    QMenu* menu = table->ColumnMenu();
    ASSERT_TRUE(menu->isVisible());
    QAction* sold = menu->actions().at(1);
    EXPECT_EQ(sold->text(), u"Sold"_s);
    EXPECT_FALSE(sold->isChecked());
    EXPECT_TRUE(menu->actions().at(0)->isChecked());
    menu->close();
    QAction* stock = menu->actions().at(0);
    stock->trigger(); // checked before: hides the column
    EXPECT_EQ(table->columnWidth(1), 0);
    stock->trigger();
    EXPECT_EQ(table->columnWidth(1), 1440);
}

TEST(fuvCtlTableTest, TheChooserListsEveryColumnAndHidesAtOnce)
{
    ControlTestWindow win;
    auto* table = new fuvCtlTable(win.window.get());
    table->setGeometry(0, 0, 460, 200);
    QStringList headings;
    for (int i = 1; i <= 12; ++i)
        headings.append(u"C"_s + QString::number(i));
    auto source = std::make_shared<FakeTableSource>(columnsOf(headings, 600));
    table->setCollection(source);
    win.show();
    int listed = 0;
    QTimer::singleShot(0, [&listed] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* chooser = qobject_cast<fuvFrmChooseColumns*>(top);
            if (!chooser || !chooser->isVisible())
                continue;
            listed = chooser->list()->count();
            saveWindowScreenshot(*chooser, u"fuvFrmChooseColumns.png"_s);
            chooser->list()->item(10)->setCheckState(Qt::Unchecked);
            chooser->accept();
        }
    });
    table->chooseColumns();
    EXPECT_EQ(listed, 12);
    EXPECT_EQ(table->columnWidth(11), 0);
    EXPECT_EQ(table->columnWidth(12), 600);
}

// Which way the sort arrow painted in a heading points: the dark pixels of
// the right end of the section, wider at the bottom for an arrow pointing up.
enum class Arrow { None, Up, Down };
Arrow paintedArrow(QHeaderView& header, int section)
{
    const QImage painted = header.grab().toImage();
    const int right = header.sectionViewportPosition(section) + header.sectionSize(section);
    const int from = std::max(0, right - 24);
    int top = -1;
    int bottom = -1;
    QList<int> widths(painted.height(), 0);
    for (int y = 0; y < painted.height(); ++y)
        for (int x = from; x < right - 1; ++x)
            if (painted.pixelColor(x, y).lightness() < 140) {
                ++widths[y];
                top = top < 0 ? y : top;
                bottom = y;
            }
    if (top < 0 || bottom - top < 2)
        return Arrow::None;
    return widths.at(bottom) > widths.at(top) ? Arrow::Up : Arrow::Down;
}

TEST(fuvCtlTableTest, HeaderClicksSortDatesAsDatesAndNumbersAsText)
{
    ControlTestWindow win;
    auto* table = new fuvCtlTable(win.window.get());
    table->setGeometry(0, 0, 460, 200);
    table->setCollection(threeRows());
    win.show();
    QHeaderView* header = table->list()->header();
    const QPoint sold(header->sectionViewportPosition(1) + 10, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, sold);
    EXPECT_EQ(column(*table, 2), (QStringList{u"12/1/2019"_s, u"1/15/2020"_s, u"3/5/2020"_s}));
    EXPECT_EQ(paintedArrow(*header, 1), Arrow::Up) << "ascending: the up arrow";
    EXPECT_EQ(paintedArrow(*header, 0), Arrow::None);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, sold);
    EXPECT_EQ(column(*table, 2), (QStringList{u"3/5/2020"_s, u"1/15/2020"_s, u"12/1/2019"_s}));
    EXPECT_EQ(paintedArrow(*header, 1), Arrow::Down) << "descending: the down arrow";
    saveWindowScreenshot(*win.window, u"fuvCtlTable.png"_s);
    table->setSortedColumn(3);
    EXPECT_EQ(column(*table, 3), (QStringList{u"10"_s, u"100"_s, u"9"_s}));
    EXPECT_EQ(header->sortIndicatorSection(), 2);
}

TEST(fuvCtlTableTest, CopyLeavesHiddenColumnsOutAndEndsEveryLine)
{
    ControlTestWindow win;
    auto* table = new fuvCtlTable(win.window.get());
    table->setGeometry(0, 0, 460, 200);
    table->setCollection(threeRows());
    win.show();
    table->HideColumn(2);
    table->CopyToClipboard();
    EXPECT_EQ(QApplication::clipboard()->text(), u"Stock\tPrice\r\nA\t9\r\nB\t10\r\nC\t100\r\n"_s);
    table->CopyToClipboard(true);
    EXPECT_EQ(QApplication::clipboard()->text(), u"Stock\tPrice\r\n"_s);

    // Keyboard: select the second row and press Ctrl+Shift+C.
    QTreeWidget* list = table->list();
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Home);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), u"Stock\tPrice\r\nB\t10\r\n"_s);
}

TEST(fuvCtlTableTest, ARightClickSelectsTheRowAloneThenRaisesRightClick)
{
    ControlTestWindow win;
    auto* table = new fuvCtlTable(win.window.get());
    table->setGeometry(0, 0, 460, 200);
    auto source = threeRows();
    table->setCollection(source);
    win.show();
    QTreeWidget* list = table->list();
    list->selectAll();
    QSignalSpy selected(table, &fuvCtlTable::ItemSelected);
    QSignalSpy rightClicks(table, &fuvCtlTable::RightClick);
    // The whole list is selected: a right click on a selected row only asks for a menu.
    const QRect second = list->visualItemRect(list->topLevelItem(1));
    QTest::mousePress(list->viewport(), Qt::RightButton, {}, second.center());
    EXPECT_EQ(selected.count(), 0);
    EXPECT_EQ(rightClicks.count(), 1);
    list->clearSelection();
    list->topLevelItem(0)->setSelected(true);
    QTest::mousePress(list->viewport(), Qt::RightButton, {}, second.center());
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.at(0).at(0).value<TableItem*>(), &source->item(2));
    EXPECT_EQ(rightClicks.count(), 2);
    EXPECT_EQ(list->selectedItems().size(), 1);
    // Below the rows: no event on the press, ItemSelected on the release.
    const QPoint below(20, list->viewport()->height() - 5);
    QTest::mousePress(list->viewport(), Qt::RightButton, {}, below);
    EXPECT_EQ(rightClicks.count(), 2);
    QTest::mouseRelease(list->viewport(), Qt::RightButton, {}, below);
    EXPECT_EQ(selected.count(), 2);
}

TEST(fuvCtlTableTest, MovingTheCurrentRowByKeyboardSelectsItsItem)
{
    ControlTestWindow win;
    auto* table = new fuvCtlTable(win.window.get());
    table->setGeometry(0, 0, 460, 200);
    auto source = threeRows();
    table->setCollection(source);
    win.show();
    QTreeWidget* list = table->list();
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Home);
    QSignalSpy selected(table, &fuvCtlTable::ItemSelected);
    QTest::keyClick(list, Qt::Key_Down);
    ASSERT_GE(selected.count(), 1);
    EXPECT_EQ(selected.last().at(0).value<TableItem*>(), &source->item(2));
    QTest::keyClick(list, Qt::Key_End);
    EXPECT_EQ(selected.last().at(0).value<TableItem*>(), &source->item(3));
    // A row the program makes current tells the owner nothing.
    const int before = int(selected.count());
    source->append({u"D"_s, u""_s, u""_s});
    EXPECT_EQ(selected.count(), before);
}

// The border comes from both properties: none without a border style, a
// flat line of the text colour for the flat appearance, the sunken border
// otherwise.
TEST(fuvCtlTableTest, TheBorderFollowsTheBorderStyleAndTheAppearance)
{
    enum class Edge { None, FlatLine, Sunken };
    const struct {
        int borderStyle;
        int appearance;
        Edge edge;
    } cases[] = {
        {0, 0, Edge::None}, {0, 1, Edge::None}, {1, 0, Edge::FlatLine}, {1, 1, Edge::Sunken}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.borderStyle << "/" << c.appearance);
        ControlTestWindow win;
        auto* table = new fuvCtlTable(win.window.get());
        table->setGeometry(0, 0, 300, 150);
        table->setBorderStyle(c.borderStyle);
        table->setAppearance(c.appearance);
        win.show();
        const QImage painted = table->grab().toImage();
        const int y = painted.height() / 2;
        const QColor edge = painted.pixelColor(0, y);
        const QColor inside = painted.pixelColor(10, y);
        switch (c.edge) {
        case Edge::None:
            EXPECT_EQ(edge, inside);
            break;
        case Edge::FlatLine:
            EXPECT_EQ(edge, table->list()->palette().color(QPalette::WindowText));
            break;
        case Edge::Sunken:
            EXPECT_NE(edge, inside);
            EXPECT_NE(edge, table->list()->palette().color(QPalette::WindowText));
            break;
        }
    }
}

TEST(fuvCtlTableTest, PropertiesEqualToTheirDefaultsAreNotStored)
{
    fuvCtlTable table;
    PropertyBag bag;
    table.WriteProperties(bag);
    EXPECT_TRUE(bag.names().isEmpty());
    table.setBackColorLedger(0xE0FFFF);
    table.setSortable(false);
    table.WriteProperties(bag);
    EXPECT_EQ(bag.names(), (QStringList{u"BackColorLedger"_s, u"Sortable"_s}));
    fuvCtlTable loaded;
    QSignalSpy changed(&loaded, &fuvCtlTable::PropertyChanged);
    loaded.ReadProperties(bag);
    EXPECT_EQ(loaded.BackColorLedger(), 0xE0FFFFu);
    EXPECT_FALSE(loaded.Sortable());
    EXPECT_TRUE(loaded.MultiSelect());
    EXPECT_GE(changed.count(), 9);
}

TEST(fuvCtlTableTest, RowsAreSeventeenPixelsHighInTwoBands)
{
    ControlTestWindow win;
    auto* table = new fuvCtlTable(win.window.get());
    table->setGeometry(0, 0, 460, 200);
    table->setBackColorLedger(0xC0FFC0);
    table->setCollection(threeRows());
    win.show();
    QTreeWidget* list = table->list();
    EXPECT_EQ(list->visualItemRect(list->topLevelItem(0)).height(), 17);
    const QImage image = list->viewport()->grab().toImage();
    const QRect second = list->visualItemRect(list->topLevelItem(1));
    const QRect first = list->visualItemRect(list->topLevelItem(0));
    EXPECT_EQ(image.pixelColor(first.right() - 2, first.center().y()),
              QApplication::palette().color(QPalette::Base));
    EXPECT_EQ(image.pixelColor(second.right() - 2, second.center().y()), QColor(0xC0, 0xFF, 0xC0));
    // The bands go on below the last row, one row high each.
    const QRect third = list->visualItemRect(list->topLevelItem(2));
    EXPECT_EQ(image.pixelColor(10, third.bottom() + 9), QColor(0xC0, 0xFF, 0xC0));
    EXPECT_EQ(image.pixelColor(10, third.bottom() + 26),
              QApplication::palette().color(QPalette::Base));
    saveWindowScreenshot(*win.window, u"fuvCtlTableBands.png"_s);
    // The bands are made once, when the table is first shown.
    table->setBackColorLedger(0xFFC0C0);
    table->setBackColor(0x0000FF);
    const QImage later = list->viewport()->grab().toImage();
    EXPECT_EQ(later.pixelColor(second.right() - 2, second.center().y()), QColor(0xC0, 0xFF, 0xC0));
    EXPECT_EQ(later.pixelColor(first.right() - 2, first.center().y()),
              QApplication::palette().color(QPalette::Base));

    // An empty table shows them as well.
    auto* empty = new fuvCtlTable(win.window.get());
    empty->setGeometry(0, 210, 460, 100);
    empty->setBackColorLedger(0xC0FFC0);
    empty->show();
    QApplication::processEvents();
    const QImage bare = empty->list()->viewport()->grab().toImage();
    EXPECT_EQ(bare.pixelColor(10, 8), QApplication::palette().color(QPalette::Base));
    EXPECT_EQ(bare.pixelColor(10, 25), QColor(0xC0, 0xFF, 0xC0));
}

TEST(fuvCtlTableTest, DisplayDimensionsTellsTheFirstRow)
{
    ScriptedMessageBox boxes;
    fuvCtlTable table;
    table.setCollection(threeRows());
    table.DisplayDimensions();
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().at(0).text,
              u"lvw.ListItems.Count = 3\r\nlvw.ListItems(1).ListSubItems.Count = 2\r\n"
              u"lvw.ListItems(1) = A\r\nlvw.ListItems(1).ListSubItems(1) = 12/1/2019"_s);
}

TEST(fuvCtlTableTest, ThePrintoutHasTheVisibleColumnsInTheCollectionsOrder)
{
    FakePreviewPort previews;
    fuvCtlTable table;
    table.setCollection(threeRows());
    table.HideColumn(2);
    table.setSortedColumn(3); // the screen order is B, C, A
    table.ShowPreview(u"Deal List"_s);
    ASSERT_EQ(previews.windows().size(), 1);
    const auto& window = *previews.windows().first();
    EXPECT_EQ(window.document.caption, u"Print Preview - Deal List"_s);
    EXPECT_TRUE(window.modal);
    const QString text = FakePreviewPort::pageText(window.document, u"fuvCtlTable.pdf"_s);
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_TRUE(text.contains(u"Deal List"_s));
    EXPECT_FALSE(text.contains(u"Page"_s));
    EXPECT_FALSE(text.contains(u"Sold"_s));
    EXPECT_FALSE(text.contains(u"12/1/2019"_s));
    const qsizetype a = text.indexOf(u"A "_s), b = text.indexOf(u"B "_s), c = text.indexOf(u"C "_s);
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);

    // Open already: the same window comes forward; printing prints it and closes it.
    table.LoadPreview(u"Deal List"_s);
    EXPECT_EQ(previews.windows().size(), 1);
    EXPECT_TRUE(table.PrintDocument(u"Deal List"_s));
    EXPECT_EQ(previews.windows().first()->prints, 1);
}

} // namespace
