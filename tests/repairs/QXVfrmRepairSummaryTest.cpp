#include "repairs/ui/QXVfrmRepairSummary.h"

#include "common/qevClsStringList.h"
#include "controls/fuvModControls.h"
#include "deal/qevClsTax.h"
#include "platform/DbConnection.h"
#include "printing/ui/fuvFrmPrintPreview.h"
#include "repairs/QXVclsRepairSummary.h"
#include "repairs/RepairFixture.h"
#include "repairs/qevClsRepair.h"
#include "repairs/qevClsRepairParts.h"
#include "service/qevClsVoreClient.h"

#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QDir>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <cmath>

// The repair summary window offscreen on a fresh database.

namespace {

class RepairSummaryWindowTest : public RepairFixture {
protected:
    static QString screenshotFolder()
    {
        const QString folder = qEnvironmentVariable("DXM_TEST_OUTPUT", QDir::tempPath());
        QDir().mkpath(folder);
        return folder;
    }
};

} // namespace

TEST_F(RepairSummaryWindowTest, CalculateFillsTheGridForAMonthFromTheStartWhateverTheEndBoxShows)
{
    addDeal(1, 1, QDate(2024, 2, 1));
    db.connect()->execute(QStringLiteral("INSERT INTO tblPerson (ID, Last_Name, First_Name) "
                                         "VALUES (5, 'Adams', 'Ann')"));
    for (const QDate& date : {QDate(2024, 3, 15), QDate(2024, 4, 14), QDate(2024, 4, 15)}) {
        qevClsRepair bill;
        bill.stocknum = 1;
        bill.repairDate = date;
        bill.charge = false;
        bill.laborCost = 1234.5;
        bill.tsalesTax()->setTaxID(kTaxId);
        bill.parts()->Add(QString(), QStringLiteral("part"), 100, 1);
        bill.services()->Add(QStringLiteral("Work of ") + date.toString(Qt::ISODate), 1);
        ASSERT_TRUE(bill.addToDB(errors)) << shown();
    }
    qevClsVoreClient client;
    QXVfrmRepairSummary window(client);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.DTPicker1()->date().day(), 1);
    const QDate lastMonth = QDate::currentDate().addMonths(-1);
    EXPECT_EQ(window.DTPicker2()->date(),
              QDate(lastMonth.year(), lastMonth.month(), lastMonth.daysInMonth()));

    // Only the start counts: the end box takes a change, and a new start
    // leaves it as it is.
    const QDate shownEnd = window.DTPicker2()->date();
    window.DTPicker1()->setDate(QDate(2024, 3, 15));
    EXPECT_EQ(window.DTPicker2()->date(), shownEnd);
    window.DTPicker2()->setFocus();
    QTest::keyClick(window.DTPicker2(), Qt::Key_Down);
    EXPECT_NE(window.DTPicker2()->date(), shownEnd);
    QTest::mouseClick(window.cmbCalculate(), Qt::LeftButton);
    QTableWidget* grid = window.MSFlexGrid1();
    ASSERT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(grid->item(0, 0)->text(), QStringLiteral("VIN"));
    EXPECT_EQ(grid->item(1, 1)->text(), QStringLiteral("Adams"));
    // The vehicle's two bills are one row with the later bill's amounts.
    EXPECT_EQ(grid->item(1, 3)->text(), QLocale().toString(100.0, 'f', 2));
    EXPECT_EQ(grid->item(1, 5)->text(), QLocale().toString(1234.5, 'f', 2));
    EXPECT_EQ(grid->item(1, 8)->text(), QStringLiteral("Work of 2024-03-15, Work of 2024-04-14"));
    window.grab().save(screenshotFolder() + QStringLiteral("/QXVfrmRepairSummary.png"));

    // Print opens one preview; a second click only brings it forward.
    window.move(137, 91);
    QTimer::singleShot(0, [&window] {
        fuvFrmPrintPreview* preview = window.frmPrintPreview();
        ASSERT_NE(preview, nullptr);
        // The preview opens at the window's own corner (give or take the
        // window frame).
        EXPECT_LE((preview->pos() - window.pos()).manhattanLength(), 8)
            << preview->pos().x() << ',' << preview->pos().y();
        window.Print();
        EXPECT_EQ(window.frmPrintPreview(), preview);
        preview->grab().save(screenshotFolder() +
                             QStringLiteral("/QXVfrmRepairSummary-preview.png"));
        preview->close();
    });
    QTest::mouseClick(window.cmbPrint(), Qt::LeftButton);
    EXPECT_EQ(window.frmPrintPreview(), nullptr);
}

// Ctrl+C on the grid copies from the cell where a mouse button, the right
// one too, last went down, with the heading row the grid keeps as its
// first row; Ctrl+A selects from that cell to the last one.
TEST_F(RepairSummaryWindowTest, TheGridCopiesFromThePressedCellWithItsHeadingRow)
{
    addDeal(1, 1, QDate(2024, 2, 1));
    db.connect()->execute(QStringLiteral("INSERT INTO tblPerson (ID, Last_Name, First_Name) "
                                         "VALUES (5, 'Adams', 'Ann')"));
    qevClsRepair bill;
    bill.stocknum = 1;
    bill.repairDate = QDate(2024, 3, 15);
    bill.charge = false;
    bill.laborCost = 10;
    bill.tsalesTax()->setTaxID(kTaxId);
    bill.services()->Add(QStringLiteral("Brakes"), 1);
    ASSERT_TRUE(bill.addToDB(errors)) << shown();
    qevClsVoreClient client;
    QXVfrmRepairSummary window(client);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.DTPicker1()->setDate(QDate(2024, 3, 1));
    QTest::mouseClick(window.cmbCalculate(), Qt::LeftButton);
    QTableWidget* grid = window.MSFlexGrid1();
    ASSERT_EQ(grid->rowCount(), 2);
    const auto press = [grid](int row, int column, Qt::MouseButton button = Qt::LeftButton,
                              Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(grid->viewport(), button, modifiers,
                          grid->visualItemRect(grid->item(row, column)).center());
    };
    const auto ctrlC = [grid] {
        QApplication::clipboard()->clear();
        QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
        return QApplication::clipboard()->text();
    };
    press(1, 2);
    press(1, 1, Qt::LeftButton, Qt::ShiftModifier);
    const QString names = QStringLiteral("Last Name\tFirst Name\r\nAdams\tAnn\r\n");
    EXPECT_EQ(ctrlC(), names);
    EXPECT_EQ(ctrlC(), names);

    press(1, 8, Qt::RightButton);
    EXPECT_EQ(ctrlC(), QStringLiteral("Repairs Made\r\nBrakes\r\n"));

    press(1, 7);
    QTest::keyClick(grid, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(ctrlC(), QStringLiteral("Towing Fees\tRepairs Made\r\n") + grid->item(1, 7)->text() +
                           QStringLiteral("\tBrakes\r\n"));
}

// Before any Calculate the grid holds its one fixed heading row of nine
// empty cells, shaded as a heading, and that is what Print prints; after a
// Calculate the heading row is still shaded.
TEST_F(RepairSummaryWindowTest, TheGridStartsWithItsFixedHeadingRowOfEmptyCells)
{
    qevClsVoreClient client;
    QXVfrmRepairSummary window(client);
    QTableWidget* grid = window.MSFlexGrid1();
    const QBrush shade = window.palette().button();
    ASSERT_EQ(grid->rowCount(), 1);
    ASSERT_EQ(grid->columnCount(), 9);
    for (int column = 0; column < 9; ++column) {
        const QTableWidgetItem* cell = grid->item(0, column);
        ASSERT_NE(cell, nullptr) << column;
        EXPECT_TRUE(cell->text().isEmpty()) << column;
        EXPECT_EQ(cell->background(), shade) << column;
    }
    window.DTPicker1()->setDate(QDate(2024, 3, 1));
    window.Calculate();
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->item(0, 0)->text(), QStringLiteral("VIN"));
    for (int column = 0; column < 9; ++column)
        EXPECT_EQ(grid->item(0, column)->background(), shade) << column;
}

// Resizing lays the window out from its width and height in twips, only
// when it is wider than 1965 and higher than 1680; the rest stays fixed.
TEST_F(RepairSummaryWindowTest, ResizingMovesTheControlsAsTheWindowsTableSays)
{
    qevClsVoreClient client;
    QXVfrmRepairSummary window(client);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const auto twipsX = [](int pixels) {
        return pixels * fuvModControls::twipsPerPixelX();
    };
    const auto twipsY = [](int pixels) {
        return pixels * fuvModControls::twipsPerPixelY();
    };
    auto* label1 = window.findChild<QWidget*>(QStringLiteral("Label1"));
    auto* label2 = window.findChild<QWidget*>(QStringLiteral("Label2"));
    auto* progress = window.findChild<QWidget*>(QStringLiteral("prgProgress"));
    ASSERT_NE(label1, nullptr);
    ASSERT_NE(label2, nullptr);
    ASSERT_NE(progress, nullptr);
    const QRect progressBefore = progress->geometry();
    const int gridLeft = window.MSFlexGrid1()->x();
    const int gridTop = window.MSFlexGrid1()->y();
    const int startLeft = window.DTPicker1()->x();
    for (const QSize size : {QSize(1000, 600), QSize(700, 400)}) {
        window.resize(size);
        QApplication::processEvents();
        const double w = twipsX(window.width());
        const double h = twipsY(window.height());
        // One pixel either way for the twips rounding.
        const auto near = [](double twips, double wanted, double perPixel) {
            return std::abs(twips - wanted) <= perPixel;
        };
        const double px = fuvModControls::twipsPerPixelX();
        const double py = fuvModControls::twipsPerPixelY();
        EXPECT_TRUE(near(twipsX(window.MSFlexGrid1()->width()), w - 630, px));
        EXPECT_TRUE(near(twipsY(window.MSFlexGrid1()->height()), h - 1680, py));
        EXPECT_TRUE(near(twipsY(window.cmbPrint()->y()), h - 1215, py));
        EXPECT_TRUE(near(twipsX(window.cmbPrint()->x()), w - 1965, px));
        EXPECT_TRUE(near(twipsY(window.cmbCalculate()->y()), h - 1215, py));
        EXPECT_TRUE(near(twipsX(window.cmbCalculate()->x()), w - 3645, px));
        EXPECT_TRUE(near(twipsY(progress->y()), h - 735, py));
        EXPECT_TRUE(near(twipsY(window.DTPicker1()->y()), h - 1215, py));
        EXPECT_TRUE(near(twipsY(window.DTPicker2()->y()), h - 1215, py));
        EXPECT_TRUE(near(twipsY(label1->y()), h - 1095, py));
        EXPECT_TRUE(near(twipsY(label2->y()), h - 1095, py));
        // Only those settings change.
        EXPECT_EQ(progress->x(), progressBefore.x());
        EXPECT_EQ(progress->size(), progressBefore.size());
        EXPECT_EQ(window.MSFlexGrid1()->x(), gridLeft);
        EXPECT_EQ(window.MSFlexGrid1()->y(), gridTop);
        EXPECT_EQ(window.DTPicker1()->x(), startLeft);
    }
    // A window too small for the table keeps the places it had.
    const QRect printBefore = window.cmbPrint()->geometry();
    window.resize(int(1900 / fuvModControls::twipsPerPixelX()), 400);
    QApplication::processEvents();
    EXPECT_EQ(window.cmbPrint()->geometry(), printBefore);
}
