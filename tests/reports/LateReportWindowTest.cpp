#include "../printing/PdfText.h"
#include "CreditBook.h"
#include "app/ui/qevFrmMainForm.h"
#include "common/LanguageSwitch.h"
#include "common/qevClsErrorMsgs.h"
#include "common/ui/modMainForm.h"
#include "controls/fuvCtlNumberBox.h"
#include "controls/fuvModControls.h"
#include "printing/ui/fuvClsProgramPrinter.h"
#include "printing/ui/fuvModPrintGrid.h"
#include "reports/ui/QXVfrmLateReport.h"
#include "reports/ui/WrappedCaptionButton.h"
#include "reports/ui/qevFrmReports.h"
#include "service/LoginOutcome.h"
#include "service/qevClsVoreClient.h"
#include "support/ScriptedMessageBox.h"
#include "support/WindowScreenshot.h"
#include "support/WindowTesting.h"

#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <cmath>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

// The late report window offscreen on a fresh database, reached from the
// main window's Reports menu as a user reaches it.

namespace {

class LateReportWindow : public CreditBook {
protected:
    void TearDown() override
    {
        LanguageSwitch::setSpanish(false);
        CreditBook::TearDown();
    }

    // A note account whose first installment of 100 fell due the given
    // number of days ago, unpaid; the second falls due in a month.
    void addLateAccount(qint64 stock, int daysBehind, const QString& last)
    {
        const QDate today = QDate::currentDate();
        Account account;
        account.stock = stock;
        account.last = last;
        account.sold = today.addDays(-daysBehind - 30);
        addAccount(account);
        addNoteRow(stock, {.number = 0,
                           .due = account.sold,
                           .paid = account.sold,
                           .pmtAmt = 100,
                           .intTaxCar = 200});
        addNoteRow(stock, {.number = 1, .due = today.addDays(-daysBehind)});
        addNoteRow(stock, {.number = 2, .due = today.addDays(30)});
    }

    static QString cell(QTableWidget* grid, int row, int column)
    {
        const QTableWidgetItem* item = grid->item(row, column);
        return item ? item->text() : QString();
    }

    ScriptedMessageBox boxes;
    qevClsVoreClient client;
};

} // namespace

TEST_F(LateReportWindow, FromTheReportsMenuTheRowsComeByDaysBehind)
{
    addLateAccount(1, 40, u"Forty"_s);
    addLateAccount(2, 3, u"Three"_s);
    addLateAccount(3, 12, u"Twelve"_s);
    LoginOutcome login;
    login.isAdmin = true;
    login.numUserID = 1;
    qevFrmMainForm form(client, login, MainFormFeatures());
    QStringList days, names, headings;
    bool printBefore = true, printAfter = false;
    QDate picked;
    QString title;
    WindowTesting::whenModal("qevFrmReports", [&](QWidget* widget) {
        auto* menu = static_cast<qevFrmReports*>(widget);
        WindowTesting::whenModal("QXVfrmLateReport", [&](QWidget* shown) {
            QPointer<QXVfrmLateReport> window = static_cast<QXVfrmLateReport*>(shown);
            title = window->windowTitle();
            picked = window->DTPicker1()->date();
            printBefore = window->cmdPrint()->isEnabled();
            // The keyboard reaches Create Report.
            window->Command1()->setFocus();
            QTest::keyClick(window->Command1(), Qt::Key_Space);
            QTableWidget* grid = window->MSFlexGrid1();
            for (int column : {0, 3, 5, 14, 15})
                headings.append(cell(grid, 0, column));
            for (int row = 1; row < grid->rowCount(); ++row) {
                days.append(cell(grid, row, 3));
                names.append(cell(grid, row, 0));
            }
            printAfter = window->cmdPrint()->isEnabled();
            saveWindowScreenshot(*window, u"QXVfrmLateReport.png"_s);
            window->close();
        });
        QTest::mouseClick(menu->button(u"cmdLateREport"_s), Qt::LeftButton);
        menu->close();
    });
    qevClsErrorMsgs errors;
    qevFrmReports::opener()(form, errors);

    EXPECT_EQ(title, u"Late Report"_s);
    EXPECT_EQ(picked, QXVfrmLateReport::firstOfPreviousMonth(QDate::currentDate()));
    EXPECT_EQ(headings, (QStringList{u"Customer Name"_s, u"Days Behind"_s, u"Amount Behind"_s,
                                     u"Payoff Today"_s, u"Total Balance"_s}));
    EXPECT_EQ(days, (QStringList{u"3"_s, u"12"_s, u"40"_s}));
    EXPECT_EQ(names, (QStringList{u"Three, Ann"_s, u"Twelve, Ann"_s, u"Forty, Ann"_s}));
    EXPECT_FALSE(printBefore);
    EXPECT_TRUE(printAfter);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(LateReportWindow, OpenedInMarchItProposesTheFirstOfFebruary)
{
    EXPECT_EQ(QXVfrmLateReport::firstOfPreviousMonth(QDate(2026, 3, 15)), QDate(2026, 2, 1));
    EXPECT_EQ(QXVfrmLateReport::firstOfPreviousMonth(QDate(2026, 1, 31)), QDate(2025, 12, 1));
    QXVfrmLateReport window(client, 1);
    window.DTPicker1()->setDate(QDate(2026, 2, 1));
    EXPECT_EQ(window.printTitle(), u"Late Report for 02/2026"_s);
}

TEST_F(LateReportWindow, OpeningLeavesTheLastHeadingCurrent)
{
    QXVfrmLateReport window(client, 1);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.MSFlexGrid1()->currentRow(), 0);
    EXPECT_EQ(window.MSFlexGrid1()->currentColumn(), 15);
    window.CreateReport();
    EXPECT_EQ(window.MSFlexGrid1()->currentRow(), 0);
    EXPECT_EQ(window.MSFlexGrid1()->currentColumn(), 0);
}

TEST_F(LateReportWindow, AFractionalThresholdGoesToTheEvenNeighbour)
{
    addLateAccount(1, 3, u"Three"_s);
    struct Case {
        double typed;
        int rows;
    };
    // 2.5 days is 2 (3 behind is over it), 3.5 is 4.
    for (const Case c : {Case{2.5, 2}, Case{3.5, 1}}) {
        SCOPED_TRACE(c.typed);
        QXVfrmLateReport window(client, 1);
        window.nbxMinDaysLAte()->setValue(c.typed);
        window.CreateReport();
        EXPECT_EQ(window.MSFlexGrid1()->rowCount(), c.rows);
        // A first report without rows leaves the print button disabled.
        EXPECT_EQ(window.cmdPrint()->isEnabled(), c.rows > 1);
    }
}

// Nothing shown lies over the grid or its headings: the letters' painting
// surface is not a place to look at, at any size of the window.
TEST_F(LateReportWindow, NoControlShowsOverTheGrid)
{
    QXVfrmLateReport window(client, 1);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The letters' page-preview control stands on the window, 375 by 255
    // twips, among the other controls.
    const QWidget* preview = window.findChild<QWidget*>(u"fuvCtlPrintPreview1"_s);
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(preview->size(),
              QSize(fuvModControls::twipsToPixelsX(375), fuvModControls::twipsToPixelsY(255)));
    for (const QSize& size : {window.size(), window.size() + QSize(300, 200)}) {
        window.resize(size);
        QApplication::processEvents();
        EXPECT_TRUE(window.rect().contains(preview->geometry()));
        const QRect grid = window.MSFlexGrid1()->geometry();
        for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child == window.MSFlexGrid1() || !child->isVisible())
                continue;
            EXPECT_FALSE(child->geometry().intersects(grid))
                << child->objectName().toStdString() << " at " << child->x() << ","
                << child->y();
        }
    }
    saveWindowScreenshot(window, u"QXVfrmLateReport-opened.png"_s);
}

TEST_F(LateReportWindow, ABusyWindowNeitherClosesNorCalculates)
{
    addLateAccount(1, 12, u"Twelve"_s);
    QXVfrmLateReport window(client, 1);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    modMainForm::beginBusy(&window);
    window.close();
    EXPECT_TRUE(window.isVisible());
    window.CreateReport();
    EXPECT_EQ(window.MSFlexGrid1()->rowCount(), 1);
    modMainForm::endBusy(&window);
    window.CreateReport();
    EXPECT_EQ(window.MSFlexGrid1()->rowCount(), 2);
    window.close();
    EXPECT_FALSE(window.isVisible());
}

TEST_F(LateReportWindow, TheWindowKeepsItsSmallestSizeAndSpanishCaptions)
{
    LanguageSwitch::setSpanish(true);
    QXVfrmLateReport window(client, 1);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.resize(100, 100);
    QApplication::processEvents();
    // Raised to 7695 by 8580 twips, frame (165 by 405) included.
    EXPECT_EQ(window.width(), fuvModControls::twipsToPixelsX(7695 - 165));
    EXPECT_EQ(window.height(), fuvModControls::twipsToPixelsY(8580 - 405));
    EXPECT_EQ(window.windowTitle(), u"Reporte de Restraso"_s);
    EXPECT_EQ(window.Command1()->text(), u"Crear Reporte"_s);
    EXPECT_EQ(window.cmdPrint()->text(), u"Imprimir Reporte"_s);
    EXPECT_EQ(window.cmdPrintLetters()->text(), u"Imprimir Carta de Refraso"_s);
    EXPECT_EQ(window.MSFlexGrid1()->item(0, 3)->text(), u"Dias Atrasados"_s);
    saveWindowScreenshot(window, u"QXVfrmLateReport-es.png"_s);
}

TEST_F(LateReportWindow, PrintListNamesTheChosenMonth)
{
    addLateAccount(1, 12, u"Twelve"_s);
    QXVfrmLateReport window(client, 1);
    window.CreateReport();
    ASSERT_EQ(window.MSFlexGrid1()->rowCount(), 2);
    window.DTPicker1()->setDate(QDate(2026, 2, 1));
    const QString path = PdfText::outputFolder() + u"/QXVfrmLateReport.pdf"_s;
    QFile::remove(path);
    QPrinter& printer = fuvClsProgramPrinter::instance().printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    window.PrintList();
    printer.setOutputFileName(QString());
    ASSERT_TRUE(QFile::exists(path));
    if (!PdfText::available())
        GTEST_SKIP() << "pdftotext is not installed";
    const QString text = PdfText::text(path, 1);
    EXPECT_TRUE(text.contains(u"Late Report for 02/2026"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Twelve, Ann"_s)) << text.toStdString();
}

TEST_F(LateReportWindow, CtrlCCopiesTheNarrowAddressAndDueColumns)
{
    addLateAccount(1, 40, u"Forty"_s);
    QXVfrmLateReport window(client, 1);
    window.show();
    window.CreateReport();
    QTableWidget* grid = window.MSFlexGrid1();
    ASSERT_EQ(grid->rowCount(), 2);
    const QString street = cell(grid, 1, 7);
    ASSERT_FALSE(street.isEmpty());
    // The letter's columns are out of sight, yet they are there.
    EXPECT_EQ(grid->columnCount(), 16);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualItemRect(grid->item(1, 0)).center());
    QTest::keyClick(grid, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    const QStringList lines = QApplication::clipboard()->text().split(u"\r\n"_s);
    ASSERT_GE(lines.size(), 2) << QApplication::clipboard()->text().toStdString();
    const QStringList copied = lines.at(1).split(u'\t');
    EXPECT_EQ(copied.size(), 16) << lines.at(1).toStdString();
    EXPECT_TRUE(copied.contains(street));
    EXPECT_EQ(copied.value(7), street);
}

// The shown columns share the grid's width: with W the window's outer width
// in twips (its frame 165 wide), columns 0 to 5, 14 and 15 are each
// (W - 600) / 8 - 60 twips wide, whatever texts they hold, on the screen and
// on the printed list; the columns only the letters read stay off both.
TEST_F(LateReportWindow, TheShownColumnsShareTheGridWidthOnScreenAndOnPaper)
{
    const QDate today = QDate::currentDate();
    Account account;
    account.stock = 7;
    account.last = u"Brooks"_s;
    account.first = u"Dana"_s;
    account.sold = today.addDays(-70);
    addAccount(account);
    addNoteRow(7, {.number = 0,
                   .due = account.sold,
                   .paid = account.sold,
                   .pmtAmt = 7865.47,
                   .intTaxCar = 3 * 7865.47});
    addNoteRow(7, {.number = 1, .due = today.addDays(-40)});
    addNoteRow(7, {.number = 2, .due = today.addDays(-10)});
    addNoteRow(7, {.number = 3, .due = today.addDays(20)});

    QXVfrmLateReport window(client, 1);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTableWidget* grid = window.MSFlexGrid1();
    const auto expectPartsWidths = [&window, grid] {
        const int outer = int(window.width() * fuvModControls::twipsPerPixelX()) + 165;
        const int share = int(std::lround((outer - 600) / 8.0)) - 60;
        for (int column : {0, 1, 2, 3, 4, 5, 14, 15})
            EXPECT_EQ(grid->columnWidth(column), fuvModControls::twipsToPixelsX(share))
                << "column " << column << " at " << outer << " twips";
    };
    expectPartsWidths();
    window.Command1()->setFocus();
    QTest::keyClick(window.Command1(), Qt::Key_Space);
    ASSERT_EQ(grid->rowCount(), 2);
    ASSERT_EQ(cell(grid, 1, 0), u"Brooks, Dana"_s);
    ASSERT_EQ(cell(grid, 1, 5), u"15,730.94"_s);
    saveWindowScreenshot(window, u"QXVfrmLateReport-columns.png"_s);
    EXPECT_FALSE(grid->wordWrap());
    expectPartsWidths();
    window.resize(window.width() + 300, window.height());
    expectPartsWidths();
    // The window's own controls show their texts whole, inside the window.
    EXPECT_GE(window.DTPicker1()->width(), window.DTPicker1()->sizeHint().width());
    for (WrappedCaptionButton* button :
         {window.Command1(), window.cmdPrint(), window.cmdPrintLetters()})
        EXPECT_TRUE(button->captionFits()) << button->objectName().toStdString();
    for (QWidget* control : std::initializer_list<QWidget*>{
             window.DTPicker1(), window.Command1(), window.cmdPrint(), window.cmdPrintLetters()})
        EXPECT_LE(control->geometry().right(), window.width())
            << control->objectName().toStdString();
    // The printed list takes the grid's widths.
    const QList<fuvModPrintGrid::PrintedColumn> printed = fuvModPrintGrid::printedColumns(*grid);
    ASSERT_EQ(printed.size(), 16);
    for (int column : {0, 1, 2, 3, 4, 5, 14, 15})
        EXPECT_NEAR(printed.at(column).width,
                    grid->columnWidth(column) * fuvModControls::twipsPerPixelX(), 1)
            << "column " << column;

    window.DTPicker1()->setDate(QDate(2026, 2, 1));
    const QString path = PdfText::outputFolder() + u"/QXVfrmLateReport-columns.pdf"_s;
    QFile::remove(path);
    QPrinter& printer = fuvClsProgramPrinter::instance().printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    window.cmdPrint()->setFocus();
    QTest::keyClick(window.cmdPrint(), Qt::Key_Space);
    printer.setOutputFileName(QString());
    ASSERT_TRUE(QFile::exists(path));
    if (!PdfText::available())
        GTEST_SKIP() << "pdftotext is not installed";
    const QString text = PdfText::text(path);
    // The address the letters read is not on the paper.
    EXPECT_FALSE(text.contains(cell(grid, 1, 7))) << text.toStdString();
}

// The heading row is the grid's fixed row: a list that runs over several
// pages shows the headings at the top of every page.
TEST_F(LateReportWindow, APrintedListOfSeveralPagesHasTheHeadingsOnEachPage)
{
    for (int stock = 1; stock <= 45; ++stock)
        addLateAccount(stock, 10 + stock, u"Late"_s + QString::number(stock));
    QXVfrmLateReport window(client, 1);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.CreateReport();
    ASSERT_EQ(window.MSFlexGrid1()->rowCount(), 46);
    const QString path = PdfText::outputFolder() + u"/QXVfrmLateReport-pages.pdf"_s;
    QFile::remove(path);
    QPrinter& printer = fuvClsProgramPrinter::instance().printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    window.PrintList();
    printer.setOutputFileName(QString());
    ASSERT_TRUE(QFile::exists(path));
    if (!PdfText::available())
        GTEST_SKIP() << "pdftotext is not installed";
    const int pages = PdfText::pageCount(path);
    ASSERT_GE(pages, 2);
    // The headings are as wide as their columns share of the grid: the
    // first page's heading line, whatever of it shows, heads every page.
    const auto lines = [&path](int page) {
        QStringList found = PdfText::text(path, page).split(u'\n');
        found.removeIf([](const QString& line) { return line.trimmed().isEmpty(); });
        return found;
    };
    ASSERT_GE(lines(1).size(), 2);
    const QString headings = lines(1).at(1).simplified();
    QStringList days;
    for (int page = 1; page <= pages; ++page) {
        int headed = 0;
        for (const QString& line : lines(page)) {
            headed += line.simplified() == headings ? 1 : 0;
            // Each account's days behind (11 to 55) tell it apart.
            if (line.trimmed().startsWith(u"Late"_s) &&
                !line.trimmed().startsWith(u"Late Report for"_s))
                days.append(line.simplified().section(u' ', 1, 1));
        }
        EXPECT_EQ(headed, 1) << "page " << page;
    }
    // Every account once, none lost at a page break.
    EXPECT_EQ(days.size(), 45);
    EXPECT_EQ(days.removeDuplicates(), 0);
}

// The columns only the letters read take no room on the screen: "Payoff
// Today" stands right after "Amount Behind", with no strip between them,
// while the letters' cells keep their texts.
TEST_F(LateReportWindow, NoStripStandsBetweenAmountBehindAndPayoffToday)
{
    addLateAccount(1, 40, u"Forty"_s);
    QXVfrmLateReport window(client, 1);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.Command1()->setFocus();
    QTest::keyClick(window.Command1(), Qt::Key_Space);
    QTableWidget* grid = window.MSFlexGrid1();
    ASSERT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(grid->columnViewportPosition(14),
              grid->columnViewportPosition(5) + grid->columnWidth(5));
    EXPECT_FALSE(cell(grid, 1, 7).isEmpty());
    EXPECT_FALSE(cell(grid, 1, 11).isEmpty());
    // The keyboard steps from "Amount Behind" straight to "Payoff Today".
    grid->setFocus();
    grid->setCurrentCell(1, 5);
    QTest::keyClick(grid, Qt::Key_Right);
    EXPECT_EQ(grid->currentColumn(), 14);
    saveWindowScreenshot(window, u"QXVfrmLateReport-no-strip.png"_s);
}

// With W and H the window's outer size in twips (its frame 165 wide and
// 405 high), at its smallest size, its opening size and larger, in English
// and in Spanish: the grid H - 2205 high, the buttons at left W - 1695 and
// whole inside the window, their tops H - 1860, H - 1505 and H - 1140, the
// progress bar's top H - 645 and the bar whole above the lower edge. In
// Spanish the letters' button is 450 twips high, its caption on two lines.
TEST_F(LateReportWindow, TheLowerEdgeControlsStandAtTheirPlaces)
{
    using fuvModControls::twipsToPixelsX;
    using fuvModControls::twipsToPixelsY;
    for (const bool spanish : {false, true}) {
        SCOPED_TRACE(spanish ? "Spanish" : "English");
        LanguageSwitch::setSpanish(spanish);
        QXVfrmLateReport window(client, 1);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const QSize opening = window.size();
        for (const QSize& size : {QSize(1, 1), opening, opening + QSize(300, 200)}) {
            window.resize(size);
            QApplication::processEvents();
            SCOPED_TRACE(window.width());
            const int w = int(window.width() * fuvModControls::twipsPerPixelX()) + 165;
            const int h = int(window.height() * fuvModControls::twipsPerPixelY()) + 405;
            EXPECT_EQ(window.MSFlexGrid1()->height(), twipsToPixelsY(h - 2205));
            const struct {
                WrappedCaptionButton* button;
                int top;
            } buttons[] = {{window.Command1(), h - 1860},
                           {window.cmdPrint(), h - 1505},
                           {window.cmdPrintLetters(), h - 1140}};
            for (const auto& placed : buttons) {
                const std::string name = placed.button->objectName().toStdString();
                EXPECT_EQ(placed.button->x(), twipsToPixelsX(w - 1695)) << name;
                EXPECT_EQ(placed.button->y(), twipsToPixelsY(placed.top)) << name;
                EXPECT_LE(placed.button->geometry().right() + 1, window.width()) << name;
                EXPECT_TRUE(placed.button->captionFits()) << name;
                for (QWidget* other : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                    if (!other->isVisible() || other == placed.button)
                        continue;
                    EXPECT_FALSE(placed.button->geometry().intersects(other->geometry()))
                        << name << " over " << other->objectName().toStdString();
                }
            }
            // The date box beside them shows its whole date at every size.
            EXPECT_GE(window.DTPicker1()->width(), window.DTPicker1()->sizeHint().width());
            const QRect bar = window.prgProgress()->geometry();
            EXPECT_EQ(bar.top(), twipsToPixelsY(h - 645));
            EXPECT_GT(bar.height(), 0);
            EXPECT_LE(bar.bottom() + 1, window.height());
            // Every English caption of the lower edge ends above the progress
            // bar (the Spanish date caption is longer than the room its fixed
            // neighbours leave, and takes a third line).
            for (const QLabel* label : window.findChildren<QLabel*>()) {
                if (spanish || !label->isVisible() ||
                    label->y() < window.MSFlexGrid1()->geometry().bottom())
                    continue;
                EXPECT_LE(label->y() + label->heightForWidth(label->width()), bar.top())
                    << label->objectName().toStdString() << " "
                    << label->text().toStdString();
            }
        }
        if (spanish) {
            EXPECT_EQ(window.cmdPrintLetters()->height(), twipsToPixelsY(450));
            EXPECT_EQ(window.cmdPrintLetters()->captionLines(), 2);
        }
        window.resize(1, 1);
        QApplication::processEvents();
        saveWindowScreenshot(window, spanish ? u"QXVfrmLateReport-edges-es.png"_s
                                             : u"QXVfrmLateReport-edges.png"_s);
    }
}

// Printed, the letters' columns are part of the grid, 2 twips wide each
// (too narrow to hold a letter of their texts), between "Amount Behind"
// and "Payoff Today".
TEST_F(LateReportWindow, ThePrintedListKeepsTheLettersColumnsTwoTwipsWide)
{
    addLateAccount(1, 40, u"Forty"_s);
    QXVfrmLateReport window(client, 1);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.CreateReport();
    const QList<fuvModPrintGrid::PrintedColumn> printed =
        fuvModPrintGrid::printedColumns(*window.MSFlexGrid1());
    ASSERT_EQ(printed.size(), 16);
    for (int column = 0; column < 16; ++column) {
        SCOPED_TRACE(column);
        EXPECT_EQ(printed.at(column).column, column);
        if (column >= 6 && column <= 13)
            EXPECT_EQ(printed.at(column).width, 2);
        else
            EXPECT_GT(printed.at(column).width, 2);
    }
    // On the screen they stay out of sight.
    EXPECT_TRUE(window.MSFlexGrid1()->isColumnHidden(7));
}
