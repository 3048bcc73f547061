#include "repairs/ui/QXVfrmRepairSummary.h"

#include "common/qevClsStringList.h"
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
