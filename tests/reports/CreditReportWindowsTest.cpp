#include "../printing/PdfText.h"
#include "CreditBook.h"
#include "app/ui/qevFrmMainForm.h"
#include "common/qevClsErrorMsgs.h"
#include "common/ui/modMainForm.h"
#include "controls/fuvCtlNumberBox.h"
#include "controls/fuvModControls.h"
#include "platform/DataFolder.h"
#include "platform/DbConnection.h"
#include "platform/MessageBox.h"
#include "printing/ui/fuvClsProgramPrinter.h"
#include "printing/ui/fuvFrmPrintPreview.h"
#include "reports/CreditReport.h"
#include "reports/qevClsReportDefaults.h"
#include "reports/ui/QXVfrmBadCreditReport.h"
#include "reports/ui/QXVfrmCreditFilter.h"
#include "reports/ui/QXVfrmGoodCreditReport.h"
#include "reports/ui/qevFrmReports.h"
#include "service/LoginOutcome.h"
#include "service/qevClsVoreClient.h"
#include "support/ScriptedMessageBox.h"
#include "support/WindowScreenshot.h"
#include "support/WindowTesting.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTest>
#include <QUuid>

using namespace Qt::Literals::StringLiterals;

// The credit report windows and their criteria dialog offscreen on a fresh
// database, on a day the tests fix.

namespace {

const QDate kCreditWindowsToday(2005, 3, 15);

class CreditReportWindows : public CreditBook {
protected:
    void SetUp() override
    {
        CreditBook::SetUp();
        CreditReportWindow::setToday(kCreditWindowsToday);
        QFile::remove(exportFile());
    }
    void TearDown() override
    {
        CreditReportWindow::setToday(QDate());
        CreditBook::TearDown();
    }

    static QString exportFile() { return DataFolder::current().path() + u"CredRep"_s; }
    static int exportedRows()
    {
        int rows = -1;
        const QString name = QUuid::createUuid().toString();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
            db.setDatabaseName(exportFile());
            if (db.open()) {
                QSqlQuery query(u"SELECT COUNT(*) FROM \"Credit Report\""_s, db);
                if (query.next())
                    rows = query.value(0).toInt();
                query.finish();
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        return rows;
    }
    // The texts of one column of the bureau file, record after record.
    static QStringList exportedColumn(const QString& column)
    {
        QStringList values;
        const QString name = QUuid::createUuid().toString();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
            db.setDatabaseName(exportFile());
            if (db.open()) {
                QSqlQuery query(u"SELECT \"%1\" FROM \"Credit Report\""_s.arg(column), db);
                while (query.next())
                    values.append(query.value(0).toString());
                query.finish();
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        return values;
    }
    static QString cell(QTableWidget* grid, int row, int column)
    {
        const QTableWidgetItem* item = grid->item(row, column);
        return item ? item->text() : QString();
    }
    // An active account of February with one installment paid.
    void addActive(qint64 stock)
    {
        Account account;
        account.stock = stock;
        account.sold = QDate(2004, 12, 15);
        account.last = u"Adams%1"_s.arg(stock);
        addAccount(account);
        addSchedule(account, {QDate(2005, 1, 15), {}, {}});
    }

    ScriptedMessageBox boxes;
    qevClsVoreClient client;
};

} // namespace

TEST_F(CreditReportWindows, FromTheMainWindowThroughTheCriteriaToTheExport)
{
    addActive(1);
    LoginOutcome login;
    login.isAdmin = true;
    login.numUserID = 1;
    qevFrmMainForm form(client, login, MainFormFeatures());
    int rows = 0;
    QString ssn;
    QString caption;
    QDate proposedStart, proposedEnd;
    WindowTesting::whenModal("qevFrmReports", [&](QWidget* widget) {
        auto* menu = static_cast<qevFrmReports*>(widget);
        WindowTesting::whenModal("QXVfrmBadCreditReport", [&](QWidget* shown) {
            auto* window = static_cast<QXVfrmBadCreditReport*>(shown);
            caption = window->windowTitle();
            WindowTesting::whenModal("QXVfrmCreditFilter", [&](QWidget* dialogWidget) {
                auto* dialog = static_cast<QXVfrmCreditFilter*>(dialogWidget);
                proposedStart = dialog->dtpStarting()->date();
                proposedEnd = dialog->dtpEnding()->date();
                saveWindowScreenshot(*dialog, u"QXVfrmCreditFilter.png"_s);
                QTest::mouseClick(dialog->OptActive(), Qt::LeftButton);
                QTest::mouseClick(dialog->cmdOK(), Qt::LeftButton);
            });
            QTest::mouseClick(window->cmdEditFilter(), Qt::LeftButton);
            rows = window->MSFlexGrid1()->rowCount();
            ssn = cell(window->MSFlexGrid1(), 1, 6);
            saveWindowScreenshot(*window, u"QXVfrmBadCreditReport.png"_s);
            window->close();
        });
        QTest::mouseClick(menu->button(u"cmdBadCredit"_s), Qt::LeftButton);
        menu->close();
    });
    qevClsErrorMsgs errors;
    qevFrmReports::opener()(form, errors);
    EXPECT_EQ(caption, u"Bad Credit Report"_s);
    EXPECT_EQ(proposedStart, QDate(2005, 2, 1));
    EXPECT_EQ(proposedEnd, QDate(2005, 2, 28));
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(ssn, u"111-22-3333"_s);
    EXPECT_EQ(exportedRows(), 1);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

// The bureau matches an account by the buyers' Social Security numbers:
// the file gets them whole, and so do the grid and every copy of it.
TEST_F(CreditReportWindows, TheBureauFileHoldsTheWholeSocialSecurityNumbers)
{
    Account account;
    account.sold = QDate(2004, 12, 15);
    account.ssn = u"123-45-6789"_s;
    account.last2 = u"Baker"_s;
    account.first2 = u"Bea"_s;
    account.ssn2 = u"987-65-4321"_s;
    addAccount(account);
    addSchedule(account, {QDate(2005, 1, 15), {}, {}});
    QXVfrmBadCreditReport window(client, 1);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.cmbCalculate()->setFocus();
    QTest::keyClick(window.cmbCalculate(), Qt::Key_Space);
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(exportedColumn(u"SSN"_s), QStringList{u"123-45-6789"_s});
    EXPECT_EQ(exportedColumn(u"SSN 2"_s), QStringList{u"987-65-4321"_s});
    EXPECT_EQ(exportedColumn(u"ECOA Code"_s), QStringList{u"2"_s});

    QTableWidget* grid = window.MSFlexGrid1();
    ASSERT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(cell(grid, 1, 6), u"123-45-6789"_s);
    EXPECT_EQ(cell(grid, 1, 14), u"987-65-4321"_s);
    const auto click = [grid](int column) {
        grid->scrollToItem(grid->item(1, column));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualItemRect(grid->item(1, column)).center());
    };
    click(6);
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(QApplication::clipboard()->text().contains(u"123-45-6789"_s))
        << QApplication::clipboard()->text().toStdString();
    click(14);
    window.mnuCopy()->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), u"987-65-4321"_s);
}

TEST_F(CreditReportWindows, TwoCalculatesShowEachAccountOnceAndBusyRefusesClose)
{
    addActive(1);
    addActive(2);
    QXVfrmBadCreditReport window(client, 1);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::mouseClick(window.cmbCalculate(), Qt::LeftButton);
    QTest::mouseClick(window.cmbCalculate(), Qt::LeftButton);
    ASSERT_EQ(window.MSFlexGrid1()->rowCount(), 3);
    EXPECT_EQ(cell(window.MSFlexGrid1(), 1, 2), u"Adams1"_s);
    EXPECT_EQ(cell(window.MSFlexGrid1(), 2, 2), u"Adams2"_s);
    EXPECT_TRUE(window.MSFlexGrid1()->isColumnHidden(22));
    EXPECT_EQ(exportedRows(), 2);

    // Ctrl+C from the pressed cell to the selection's end.
    QTableWidget* grid = window.MSFlexGrid1();
    const QRect first = grid->visualItemRect(grid->item(1, 2));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, first.center());
    QTest::keyClick(grid, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(grid, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    const QString copied = QApplication::clipboard()->text();
    EXPECT_TRUE(copied.contains(u"Adams1\tAnn"_s)) << copied.toStdString();
    EXPECT_TRUE(copied.contains(u"Adams2\tAnn"_s)) << copied.toStdString();
    // The Copy entry copies the selection with tabs and carriage returns.
    window.mnuCopy()->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), u"Adams1\tAnn\rAdams2\tAnn"_s);

    // A right press outside the selection offers Copy and leaves the
    // selection and the anchor where they were.
    const QRect outside = grid->visualItemRect(grid->item(1, 4));
    QTest::mousePress(grid->viewport(), Qt::RightButton, {}, outside.center());
    QTest::mouseRelease(grid->viewport(), Qt::RightButton, {}, outside.center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.mnuEdit()->isVisible(); }));
    window.mnuEdit()->close();
    window.mnuCopy()->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), u"Adams1\tAnn\rAdams2\tAnn"_s);
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(QApplication::clipboard()->text().contains(u"Adams2\tAnn"_s));
    // The current cell moved by the keys: a right press anchors the copy
    // there, not at the cell pressed before.
    QTest::keyClick(grid, Qt::Key_Left);
    ASSERT_EQ(grid->currentRow(), 2);
    ASSERT_EQ(grid->currentColumn(), 2);
    QTest::mousePress(grid->viewport(), Qt::RightButton, {}, outside.center());
    QTest::mouseRelease(grid->viewport(), Qt::RightButton, {}, outside.center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.mnuEdit()->isVisible(); }));
    window.mnuEdit()->close();
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), u"Last Name\r\nAdams2\r\n"_s);

    modMainForm::beginBusy(&window);
    window.close();
    EXPECT_TRUE(window.isVisible());
    QTest::mouseClick(window.cmbCalculate(), Qt::LeftButton);
    EXPECT_EQ(window.MSFlexGrid1()->rowCount(), 3);
    modMainForm::endBusy(&window);
    window.close();
    EXPECT_FALSE(window.isVisible());
}

TEST_F(CreditReportWindows, TheGridShowsTheRowsAsExported)
{
    addActive(1);
    QXVfrmBadCreditReport window(client, 1);
    window.Calculate();
    QTableWidget* grid = window.MSFlexGrid1();
    ASSERT_EQ(grid->rowCount(), 2);
    EXPECT_TRUE(cell(grid, 1, 5).startsWith(u' ')) << cell(grid, 1, 5).toStdString();
    EXPECT_FALSE(cell(grid, 1, 5).startsWith(u"  "_s));
    EXPECT_EQ(grid->columnWidth(0), fuvModControls::twipsToPixelsX(22));

    struct Case {
        const char* pastDue;
        const char* shown;
    };
    const Case cases[] = {{"-12.50", "0"}, {"-1,234.50", "0"}, {"12.50", "12.50"}, {"", ""}};
    QTableWidget table(int(std::size(cases)) + 1, 25);
    for (int row = 1; row <= int(std::size(cases)); ++row) {
        table.setItem(row, 7, new QTableWidgetItem(QString::fromLatin1(cases[row - 1].pastDue)));
        table.setItem(row, 5, new QTableWidgetItem(u"Austin, TX 78701"_s));
    }
    QXVfrmBadCreditReport::markExported(table);
    for (int row = 1; row <= int(std::size(cases)); ++row) {
        EXPECT_EQ(cell(&table, row, 7), QString::fromLatin1(cases[row - 1].shown))
            << cases[row - 1].pastDue;
        EXPECT_EQ(cell(&table, row, 5), u" Austin, TX 78701"_s);
    }
}

TEST_F(CreditReportWindows, PeriodsOfACalculation)
{
    const QDate zero = CreditReport::zeroDate();
    for (const QDate& day : {QDate(2005, 3, 15), QDate(2005, 3, 31)}) {
        const auto [start, end] = QXVfrmBadCreditReport::period(day, zero, zero);
        EXPECT_EQ(start, QDate(2005, 2, 1));
        EXPECT_EQ(end, QDate(2005, 2, 28));
    }
    const auto [start, end] =
        QXVfrmBadCreditReport::period(kCreditWindowsToday, QDate(2005, 1, 15), QDate(2005, 1, 20));
    EXPECT_EQ(start, QDate(2005, 1, 15));
    EXPECT_EQ(end, QDate(2005, 1, 20));
}

TEST_F(CreditReportWindows, CriteriaDialogProposalsAndOk)
{
    qevClsReportDefaults thresholds;
    thresholds.setBadMaxMonths(24);
    thresholds.setBadMaxLateDays(15);
    thresholds.setBadMaxPayments(3);
    thresholds.setGoodMaxLateDays(4);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(thresholds.addToDB(errors));

    CreditReportWindow::setToday(QDate(2005, 1, 10));
    QXVfrmGoodCreditReport good(client, 1);
    QXVfrmCreditFilter dialog(good);
    dialog.setCallingForm(u"Good"_s);
    EXPECT_EQ(dialog.windowTitle(), u"Credit Report Criteria"_s);
    EXPECT_EQ(dialog.dtpStarting()->date(), QDate(2004, 12, 1));
    EXPECT_EQ(dialog.dtpEnding()->date(), QDate(2004, 12, 31));
    EXPECT_TRUE(dialog.optPaidOff()->isChecked());
    dialog.loadBadDefaults();
    EXPECT_EQ(dialog.nbxMinMonths()->value(), 12);
    EXPECT_EQ(dialog.nbxMaxDaysLate()->value(), 15);
    EXPECT_EQ(dialog.nbxMaxPmtsLate()->value(), 3);
    dialog.loadGoodDefaults();
    EXPECT_EQ(dialog.nbxMaxDaysLate()->value(), 4);
    dialog.show();
    QTest::mouseClick(dialog.OptActive(), Qt::LeftButton);
    EXPECT_FALSE(dialog.dtpStarting()->isEnabled());
    EXPECT_FALSE(dialog.dtpEnding()->isEnabled());
    dialog.nbxMaxDaysLate()->setValue(2.5);
    dialog.nbxMaxPmtsLate()->setValue(3.5);
    QTest::mouseClick(dialog.cmdOK(), Qt::LeftButton);
    EXPECT_TRUE(good.ActiveAccounts);
    EXPECT_EQ(good.StartDate, QDate(2004, 12, 1));
    EXPECT_EQ(good.EndDate, QDate(2004, 12, 31));
    EXPECT_EQ(good.MaxDaysLAte, 2);
    EXPECT_EQ(good.MaxPmtsLAte, 4);
}

// OK writes into the window its calling name names: exactly "Good" the good
// credit report window, any other name the bad one.
TEST_F(CreditReportWindows, TheCallingNameChoosesTheWindowOkWritesInto)
{
    QXVfrmGoodCreditReport good(client, 1);
    QXVfrmBadCreditReport bad(client, 1);
    const struct {
        QString name;
        bool intoGood;
    } cases[] = {{u"Good"_s, true}, {u"Bad"_s, false}, {u"good"_s, false}, {QString(), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        for (CreditReportWindow* window : {static_cast<CreditReportWindow*>(&good),
                                           static_cast<CreditReportWindow*>(&bad)}) {
            window->MaxPmtsLAte = 0;
            QXVfrmCreditFilter dialog(*window);
            dialog.setCallingForm(c.name);
            dialog.nbxMaxPmtsLate()->setValue(7);
            dialog.OK();
            EXPECT_EQ(good.MaxPmtsLAte, c.intoGood ? 7 : 0);
            EXPECT_EQ(bad.MaxPmtsLAte, c.intoGood ? 0 : 7);
            good.MaxPmtsLAte = 0;
            bad.MaxPmtsLAte = 0;
        }
    }
}

// Neither report window nor the criteria dialog has a cancel button: a
// plain Escape closes none of them.
TEST_F(CreditReportWindows, AStrayEscapeClosesNeitherTheReportsNorTheirCriteria)
{
    QXVfrmGoodCreditReport good(client, 1);
    QXVfrmBadCreditReport bad(client, 1);
    QXVfrmCreditFilter dialog(good);
    for (QDialog* window : std::initializer_list<QDialog*>{&good, &bad, &dialog}) {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window)) << window->objectName().toStdString();
        QTest::keyClick(window, Qt::Key_Escape);
        EXPECT_TRUE(window->isVisible()) << window->objectName().toStdString();
        window->close();
    }
}

TEST_F(CreditReportWindows, GoodReportWindowListsTheCleanAccount)
{
    Account account;
    account.sold = QDate(2004, 12, 15);
    addAccount(account);
    addSchedule(account, {QDate(2005, 1, 15), QDate(2005, 2, 15), {}});
    QXVfrmGoodCreditReport window(client, 1);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Before the criteria were ever confirmed: the zero-date period lists
    // nothing.
    QTest::mouseClick(window.cmbCalculate(), Qt::LeftButton);
    EXPECT_EQ(window.MSFlexGrid1()->rowCount(), 1);
    WindowTesting::whenModal("QXVfrmCreditFilter", [&](QWidget* shown) {
        auto* dialog = static_cast<QXVfrmCreditFilter*>(shown);
        QTest::mouseClick(dialog->OptActive(), Qt::LeftButton);
        QTest::mouseClick(dialog->cmdOK(), Qt::LeftButton);
    });
    QTest::mouseClick(window.cmdEditFilter(), Qt::LeftButton);
    ASSERT_EQ(window.MSFlexGrid1()->rowCount(), 2);
    EXPECT_EQ(window.MSFlexGrid1()->columnCount(), 21);
    EXPECT_EQ(cell(window.MSFlexGrid1(), 0, 18), u"Last Payment Date"_s);
    EXPECT_EQ(cell(window.MSFlexGrid1(), 1, 18), u"2/15/2005"_s);
    EXPECT_EQ(cell(window.MSFlexGrid1(), 1, 6), u"111-22-3333"_s);
    saveWindowScreenshot(window, u"QXVfrmGoodCreditReport.png"_s);
    // Closing the dialog without OK still recalculates with the criteria kept.
    WindowTesting::whenModal("QXVfrmCreditFilter", [&](QWidget* shown) { shown->close(); });
    QTest::mouseClick(window.cmdEditFilter(), Qt::LeftButton);
    // The second calculation's rows come below the first one's.
    ASSERT_EQ(window.MSFlexGrid1()->rowCount(), 3);
    EXPECT_EQ(cell(window.MSFlexGrid1(), 2, 2), cell(window.MSFlexGrid1(), 1, 2));
    EXPECT_EQ(cell(window.MSFlexGrid1(), 2, 18), u"2/15/2005"_s);
    EXPECT_TRUE(window.ActiveAccounts);
    // While busy only Calculate is turned away: the criteria still open.
    modMainForm::beginBusy(&window);
    bool offered = false;
    WindowTesting::whenModal("QXVfrmCreditFilter", [&](QWidget* shown) {
        offered = true;
        shown->close();
    });
    window.EditFilter();
    EXPECT_TRUE(offered);
    EXPECT_EQ(window.MSFlexGrid1()->rowCount(), 3);
    modMainForm::endBusy(&window);
}

TEST_F(CreditReportWindows, LandscapePreviewOfTwoPages)
{
    for (qint64 stock = 1; stock <= 70; ++stock)
        addActive(stock);
    QXVfrmBadCreditReport window(client, 1);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.Calculate();
    ASSERT_EQ(window.MSFlexGrid1()->rowCount(), 71);
    const QString path = PdfText::outputFolder() + u"/QXVfrmBadCreditReport.pdf"_s;
    QFile::remove(path);
    QString caption;
    int pages = 0;
    WindowTesting::whenModal("fuvFrmPrintPreview", [&](QWidget* shown) {
        auto* preview = static_cast<fuvFrmPrintPreview*>(shown);
        caption = preview->windowTitle();
        saveWindowScreenshot(*preview, u"QXVfrmBadCreditReport-preview.png"_s);
        QPrinter& printer = fuvClsProgramPrinter::instance().printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        qint16 last = 0;
        preview->PrintDocument(1, last);
        pages = last;
        printer.setOutputFileName(QString());
        preview->close();
    });
    QTest::mouseClick(window.cmbPrint(), Qt::LeftButton);
    EXPECT_EQ(caption, u"Print Preview - Bad Credit Report - 02/2005"_s);
    EXPECT_GT(pages, 1);
    if (!PdfText::available())
        GTEST_SKIP() << "pdftotext is not installed";
    const QString first = PdfText::text(path, 1);
    EXPECT_TRUE(first.contains(u"Bad Credit Report for 02/2005"_s)) << first.toStdString();
    EXPECT_TRUE(PdfText::text(path, 2).contains(u"Page 2"_s));
    EXPECT_TRUE(first.contains(u"111-22-3333"_s)) << first.toStdString();
}

// The bad report's preview opens at the window's own place and is titled
// with the hidden picker's month, not with the period just calculated.
TEST_F(CreditReportWindows, BadReportPreviewAtTheWindowTitledByThePicker)
{
    addActive(1);
    QXVfrmBadCreditReport window(client, 1);
    window.StartDate = QDate(2005, 1, 1);
    window.EndDate = QDate(2005, 1, 31);
    window.move(40, 60);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.Calculate();
    QString caption;
    QPoint at;
    WindowTesting::whenModal("fuvFrmPrintPreview", [&](QWidget* shown) {
        caption = shown->windowTitle();
        at = shown->pos();
        shown->close();
    });
    QTest::mouseClick(window.cmbPrint(), Qt::LeftButton);
    EXPECT_EQ(caption, u"Print Preview - Bad Credit Report - 02/2005"_s);
    // Within the few pixels of a window frame.
    EXPECT_LE((at - window.pos()).manhattanLength(), 6) << at.x() << "," << at.y();
}

// Before any calculation the bad report prints its heading row alone (its
// 25 columns may run over more than one page).
TEST_F(CreditReportWindows, BadReportPrintsTheHeadingRowBeforeAnyCalculation)
{
    QXVfrmBadCreditReport window(client, 1);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    qint16 pages = -1;
    WindowTesting::whenModal("fuvFrmPrintPreview", [&](QWidget* shown) {
        pages = static_cast<fuvFrmPrintPreview*>(shown)->PageCount();
        shown->close();
    });
    QTest::mouseClick(window.cmbPrint(), Qt::LeftButton);
    EXPECT_GE(pages, 1);
}

// A calculation makes the heading row three rows high, with or without
// accounts, and a second one keeps that height.
TEST_F(CreditReportWindows, HeadingRowThreeRowsHighAfterEveryCalculation)
{
    QXVfrmBadCreditReport window(client, 1);
    QTableWidget* grid = window.MSFlexGrid1();
    const int row = grid->verticalHeader()->defaultSectionSize();
    window.Calculate();
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->rowHeight(0), 3 * row);
    addActive(1);
    window.Calculate();
    window.Calculate();
    ASSERT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(grid->rowHeight(0), 3 * row);
}

// The printed title names the hidden picker's month (the month before the
// one the window opened in), whatever the criteria, confirmed or not.
TEST_F(CreditReportWindows, GoodReportPrintsThePickersMonth)
{
    Account account;
    account.sold = QDate(2004, 11, 15);
    addAccount(account);
    addSchedule(account, {QDate(2004, 12, 15), QDate(2005, 1, 15), QDate(2005, 2, 15)});
    for (const bool confirmed : {true, false}) {
        SCOPED_TRACE(confirmed ? "criteria confirmed" : "criteria never confirmed");
        QXVfrmGoodCreditReport window(client, 1);
        if (confirmed) {
            window.ActiveAccounts = true;
            window.StartDate = QDate(2005, 1, 1);
            window.EndDate = QDate(2005, 1, 31);
        }
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        window.cmbCalculate()->setFocus();
        QTest::keyClick(window.cmbCalculate(), Qt::Key_Space);
        ASSERT_EQ(window.MSFlexGrid1()->rowCount(), confirmed ? 2 : 1);
        const QString path =
            PdfText::outputFolder() + (confirmed ? u"/QXVfrmGoodCreditReport.pdf"_s
                                                 : u"/QXVfrmGoodCreditReport-unconfirmed.pdf"_s);
        QFile::remove(path);
        QPrinter& printer = fuvClsProgramPrinter::instance().printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        window.cmbPrint()->setFocus();
        QTest::keyClick(window.cmbPrint(), Qt::Key_Space);
        printer.setOutputFileName(QString());
        saveWindowScreenshot(window, confirmed ? u"QXVfrmGoodCreditReport.png"_s
                                               : u"QXVfrmGoodCreditReport-unconfirmed.png"_s);
        // The heading row is the grid's fixed row: a grid without body rows
        // prints no page.
        if (!confirmed) {
            EXPECT_FALSE(QFile::exists(path));
            continue;
        }
        ASSERT_TRUE(QFile::exists(path));
        if (!PdfText::available())
            GTEST_SKIP() << "pdftotext is not installed";
        const QString text = PdfText::text(path, 1);
        EXPECT_TRUE(text.contains(u"Good Credit Report for 02/2005"_s)) << text.toStdString();
        EXPECT_FALSE(text.contains(u"1899"_s)) << text.toStdString();
        EXPECT_TRUE(text.contains(u"111-22-3333"_s)) << text.toStdString();
    }
}

TEST_F(CreditReportWindows, ResizeMovesTheButtonsAndCtrlASelectsToTheEnd)
{
    addActive(1);
    QXVfrmBadCreditReport window(client, 1);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.Calculate();
    const QPoint print = window.cmbPrint()->pos();
    window.resize(window.width() + 120, window.height() + 60);
    EXPECT_EQ(window.cmbPrint()->pos(), print + QPoint(120, 60));
    EXPECT_EQ(window.cmdEditFilter()->y(), window.cmbPrint()->y());
    const QPoint kept = window.cmbPrint()->pos();
    // Too small a window keeps its last layout.
    window.resize(100, 50);
    EXPECT_EQ(window.cmbPrint()->pos(), kept);

    QTableWidget* grid = window.MSFlexGrid1();
    grid->setCurrentCell(1, 1);
    QTest::keyClick(grid, Qt::Key_A, Qt::ControlModifier);
    const QList<QTableWidgetSelectionRange> ranges = grid->selectedRanges();
    ASSERT_FALSE(ranges.isEmpty());
    EXPECT_EQ(ranges.last().bottomRow(), 1);
    EXPECT_EQ(ranges.last().rightColumn(), 24);
}

TEST_F(CreditReportWindows, AFailedCalculationIsShownAndKeepsRowsAndExport)
{
    addActive(1);
    QXVfrmBadCreditReport window(client, 1);
    window.Calculate();
    ASSERT_EQ(window.MSFlexGrid1()->rowCount(), 2);
    ASSERT_EQ(exportedRows(), 1);
    // A failed calculation still writes the export from the rows the grid
    // keeps.
    QFile::remove(exportFile());
    addActive(2);
    connection()->execute(TestDatabase::engineUnderTest() == SqlEngine::Sqlite
                              ? u"DROP TABLE tblStatusChange"_s
                              : u"DROP TABLE tblStatusChange CASCADE"_s);
    window.Calculate();
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().at(0).title, u"Error."_s);
    // The bad credit report puts the messages on the line below.
    EXPECT_TRUE(boxes.shown().at(0).text.startsWith(u"An Error Has Occured: \r\n"_s))
        << boxes.shown().at(0).text.toStdString();
    EXPECT_FALSE(boxes.shown().at(0).text.startsWith(u"An Error Has Occured: \r\n\r\n"_s));
    EXPECT_EQ(boxes.shown().at(0).buttons, MessageBox::Buttons::Ok);
    EXPECT_EQ(boxes.shown().at(0).icon, MessageBox::Icon::None);
    EXPECT_EQ(window.MSFlexGrid1()->rowCount(), 2);
    EXPECT_EQ(exportedRows(), 1);
    EXPECT_FALSE(window.disabled());

    // The good credit report's messages follow directly.
    QXVfrmGoodCreditReport good(client, 1);
    good.Calculate();
    ASSERT_EQ(boxes.shown().size(), 2);
    EXPECT_TRUE(boxes.shown().at(1).text.startsWith(u"An Error Has Occured: "_s));
    EXPECT_FALSE(boxes.shown().at(1).text.startsWith(u"An Error Has Occured: \r\n"_s));
    EXPECT_EQ(boxes.shown().at(1).title, u"Error."_s);
    EXPECT_EQ(boxes.shown().at(1).icon, MessageBox::Icon::None);
}

// The window opens at the grid's first column, headings in view, as it
// stands again after a calculation.
TEST_F(CreditReportWindows, TheGridOpensAtItsFirstColumn)
{
    addActive(1);
    QXVfrmBadCreditReport window(client, 1);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QApplication::processEvents();
    QTableWidget* grid = window.MSFlexGrid1();
    saveWindowScreenshot(window, u"QXVfrmBadCreditReport-opened.png"_s);
    EXPECT_EQ(grid->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(grid->columnAt(0), 0);
    window.Calculate();
    QApplication::processEvents();
    EXPECT_EQ(grid->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(grid->columnAt(0), 0);
}

// The two options set by code or moved onto with the arrow keys grey out or
// enable the dates as a click does.
TEST_F(CreditReportWindows, CriteriaOptionsSetByCodeOrKeysSwitchTheDates)
{
    QXVfrmGoodCreditReport good(client, 1);
    QXVfrmCreditFilter dialog(good);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    dialog.OptActive()->setChecked(true);
    EXPECT_FALSE(dialog.dtpStarting()->isEnabled());
    dialog.optPaidOff()->setChecked(true);
    EXPECT_TRUE(dialog.dtpStarting()->isEnabled());
    dialog.optPaidOff()->setFocus();
    QTest::keyClick(dialog.optPaidOff(), Qt::Key_Down);
    ASSERT_TRUE(dialog.OptActive()->isChecked());
    EXPECT_FALSE(dialog.dtpEnding()->isEnabled());
}

// Both windows fill the grid before they leave the busy state.
TEST_F(CreditReportWindows, TheGridIsFilledWhileTheWindowIsBusy)
{
    Account account;
    account.sold = QDate(2004, 12, 15);
    addAccount(account);
    addSchedule(account, {QDate(2005, 1, 15), QDate(2005, 2, 15), {}});
    QXVfrmBadCreditReport bad(client, 1);
    QXVfrmGoodCreditReport good(client, 1);
    good.ActiveAccounts = true;
    good.StartDate = QDate(2005, 2, 1);
    good.EndDate = QDate(2005, 2, 28);
    for (CreditReportWindow* window : {static_cast<CreditReportWindow*>(&bad),
                                       static_cast<CreditReportWindow*>(&good)}) {
        SCOPED_TRACE(window->callingForm().toStdString());
        QList<bool> busyWhenFilled;
        QObject::connect(window->MSFlexGrid1()->model(), &QAbstractItemModel::rowsInserted,
                         window, [&] { busyWhenFilled.append(window->disabled()); });
        window->Calculate();
        ASSERT_FALSE(busyWhenFilled.isEmpty());
        EXPECT_FALSE(busyWhenFilled.contains(false));
        EXPECT_FALSE(window->disabled());
    }
}
