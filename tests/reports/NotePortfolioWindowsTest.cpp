#include "../printing/PdfText.h"
#include "FiguresFixture.h"
#include "app/ui/qevFrmMainForm.h"
#include "common/LanguageSwitch.h"
#include "common/qevClsErrorMsgs.h"
#include "common/ui/modMainForm.h"
#include "controls/fuvModControls.h"
#include "platform/DbConnection.h"
#include "platform/MessageBox.h"
#include "printing/ui/fuvClsProgramPrinter.h"
#include "printing/ui/fuvFrmPrintPreview.h"
#include "reports/ui/QXVfrmBigReportSN.h"
#include "reports/ui/frmMonthlyReport.h"
#include "reports/ui/qevFrmReports.h"
#include "service/LoginOutcome.h"
#include "service/qevClsVoreClient.h"
#include "support/ScriptedMessageBox.h"
#include "support/WindowScreenshot.h"
#include "support/WindowTesting.h"

#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// The two note-portfolio windows offscreen on a fresh database, reached
// from the main window's Reports menu as a user reaches them.

namespace {

class NotePortfolioWindows : public FiguresTest {
protected:
    void SetUp() override
    {
        FiguresTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override
    {
        LanguageSwitch::setSpanish(false);
        QLocale::setDefault(m_locale);
    }

    static QDate lastMonth() { return MonthReportWindow::previousMonth(QDate::currentDate()); }

    // A note sold early last month and a payment of 300 in it.
    void addNoteSaleWithPayment(qint64 stock = 1, const QString& location = u"01"_s)
    {
        Deal deal;
        deal.stock = stock;
        deal.vin = u"VIN%1"_s.arg(stock);
        deal.sold = lastMonth().addDays(1);
        deal.location = location;
        addDeal(deal);
        connection()->execute(u"INSERT INTO tblPerson (ID, Last_Name, First_Name, "
                              "Social_Security_Number) VALUES (?, 'Rivera', 'Dana', "
                              "'123-45-6789')"_s,
                              {100 + stock});
        connection()->execute(u"UPDATE tblDeal SET Buyer_1 = ? WHERE Stock_Number = ?"_s,
                              {100 + stock, stock});
        addNoteRow(stock, {.number = 0,
                           .paid = lastMonth().addDays(1),
                           .principal = 5000,
                           .totalTax = 300,
                           .fcr = 1000,
                           .intTaxCar = 6300});
        addNoteRow(stock, {.number = 1,
                           .paid = lastMonth().addDays(14),
                           .pmtAmt = 300,
                           .intPmt = 80,
                           .princPmt = 200,
                           .taxPmt = 20,
                           .principal = 4800,
                           .totalTax = 280,
                           .fcr = 920,
                           .intTaxCar = 6000});
    }
    void addLocation(const QString& id)
    {
        connection()->execute(u"INSERT INTO tblLocation (Location_ID, Location_Name) "
                              "VALUES (?, ?)"_s,
                              {id, QString(u"Lot "_s + id)});
    }
    static QString cell(QTableWidget* grid, int row, int column)
    {
        const QTableWidgetItem* item = grid->item(row, column);
        return item ? item->text() : QString();
    }

    ScriptedMessageBox boxes;
    qevClsVoreClient client;
    QLocale m_locale;
};

} // namespace

TEST_F(NotePortfolioWindows, BothReportsFromTheMainWindowShowThePayment)
{
    addNoteSaleWithPayment();
    LoginOutcome login;
    login.isAdmin = true;
    login.numUserID = 1;
    qevFrmMainForm form(client, login, MainFormFeatures());
    QString monthlyPayment, allLocationsPayment, accountPayment, accountLabel, pickerMonth;
    int monthlyRows = 0, summaryRows = 0;
    WindowTesting::whenModal("qevFrmReports", [&](QWidget* widget) {
        auto* menu = static_cast<qevFrmReports*>(widget);
        EXPECT_TRUE(menu->button(u"cmdLocationReport"_s)->isEnabled());
        EXPECT_TRUE(menu->button(u"cmdDetailedSummaryByStock"_s)->isEnabled());
        WindowTesting::whenModal("frmMonthlyReport", [&](QWidget* shown) {
            auto* window = static_cast<frmMonthlyReport*>(shown);
            pickerMonth = window->dtpReportStart()->date().toString(Qt::ISODate);
            QTest::mouseClick(window->cmbCalculate(), Qt::LeftButton);
            monthlyRows = window->MSFlexGrid1()->rowCount();
            monthlyPayment = cell(window->MSFlexGrid1(), 5, 7);
            allLocationsPayment = cell(window->MSFlexGrid1(), 11, 7);
            saveWindowScreenshot(*window, u"frmMonthlyReport.png"_s);
            window->close();
        });
        QTest::mouseClick(menu->button(u"cmdLocationReport"_s), Qt::LeftButton);
        WindowTesting::whenModal("QXVfrmBigReportSN", [&](QWidget* shown) {
            auto* window = static_cast<QXVfrmBigReportSN*>(shown);
            // The keyboard reaches Calculate too.
            window->cmbCalculate()->setFocus();
            QTest::keyClick(window->cmbCalculate(), Qt::Key_Space);
            summaryRows = window->MSFlexGrid1()->rowCount();
            accountLabel = cell(window->MSFlexGrid1(), 5, 0);
            accountPayment = cell(window->MSFlexGrid1(), 5, 7);
            saveWindowScreenshot(*window, u"QXVfrmBigReportSN.png"_s);
            window->close();
        });
        QTest::mouseClick(menu->button(u"cmdDetailedSummaryByStock"_s), Qt::LeftButton);
        menu->close();
    });
    qevClsErrorMsgs errors;
    qevFrmReports::opener()(form, errors);

    EXPECT_EQ(pickerMonth, lastMonth().toString(Qt::ISODate));
    EXPECT_EQ(monthlyRows, 12);
    EXPECT_EQ(monthlyPayment, u"$300.00"_s);
    EXPECT_EQ(allLocationsPayment, u"$300.00"_s);
    EXPECT_EQ(summaryRows, 6);
    EXPECT_EQ(accountLabel, u"Rivera, Dana -- Payments Received this Month"_s);
    EXPECT_EQ(accountPayment, u"$300.00"_s);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(NotePortfolioWindows, JanuaryProposesDecember)
{
    EXPECT_EQ(MonthReportWindow::previousMonth(QDate(2025, 1, 20)), QDate(2024, 12, 1));
    EXPECT_EQ(MonthReportWindow::previousMonth(QDate(2024, 3, 31)), QDate(2024, 2, 1));
}

TEST_F(NotePortfolioWindows, CopyKeysBeforeAnyClickStartAtTheFirstCell)
{
    addNoteSaleWithPayment();
    frmMonthlyReport window(client, 1);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.Calculate();
    QTableWidget* grid = window.MSFlexGrid1();
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    const QStringList lines = QApplication::clipboard()->text().split(u"\r\n"_s);
    ASSERT_EQ(lines.size(), 13); // twelve rows and the end of the last
    EXPECT_TRUE(lines.at(0).startsWith(u"Summary Transaction Date\tMisc\t"_s));
    EXPECT_TRUE(lines.at(5).endsWith(u"\t$300.00"_s));

    // Pressed on a cell, the copy starts there, with the headings and labels.
    const QRect pressed = grid->visualItemRect(grid->item(3, 2));
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, pressed.center());
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, pressed.center());
    QTest::keyClick(grid, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    const QStringList part = QApplication::clipboard()->text().split(u"\r\n"_s);
    ASSERT_EQ(part.size(), 11); // the headings, rows 3 to 11 and the end
    EXPECT_TRUE(part.at(0).startsWith(u"Late Fees\tNote Interest\t"_s)) << part.at(0).toStdString();
    EXPECT_TRUE(part.at(1).startsWith(u"01 -- Balance Closed this Month\t$0.00"_s));
    EXPECT_EQ(part.at(1).count(u'\t'), 6);
}

TEST_F(NotePortfolioWindows, EmptyListAndDatabaseFailureKeepTheGrid)
{
    addNoteSaleWithPayment();
    frmMonthlyReport window(client, 1);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.Calculate();
    ASSERT_EQ(window.MSFlexGrid1()->rowCount(), 12);

    connection()->execute(u"DELETE FROM tblLocation WHERE Location_ID = '01'"_s);
    window.Calculate();
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().at(0).title, u"Error."_s);
    EXPECT_EQ(boxes.shown().at(0).text, u"Report generation failed!\r\n"_s);
    EXPECT_EQ(boxes.shown().at(0).buttons, MessageBox::Buttons::Ok);
    EXPECT_EQ(boxes.shown().at(0).icon, MessageBox::Icon::None);
    EXPECT_EQ(window.MSFlexGrid1()->rowCount(), 12);
    EXPECT_TRUE(window.cmbCalculate()->isEnabled());
    boxes.clear();

    addLocation(u"01"_s);
    connection()->execute(TestDatabase::engineUnderTest() == SqlEngine::Sqlite
                              ? u"DROP TABLE tblcustacctsmisc"_s
                              : u"DROP TABLE tblcustacctsmisc CASCADE"_s);
    window.Calculate();
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown().at(0).text.startsWith(u"Report generation failed!\r\n"_s))
        << boxes.shown().at(0).text.toStdString();
    EXPECT_GT(boxes.shown().at(0).text.size(), 27);
    EXPECT_EQ(cell(window.MSFlexGrid1(), 5, 7), u"$300.00"_s);
    boxes.clear();

    QXVfrmBigReportSN summary(client, 1);
    summary.Calculate();
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown().at(0).text.startsWith(u"An Error Has Occured: "_s));
    EXPECT_EQ(boxes.shown().at(0).title, u"Error."_s);
    EXPECT_EQ(boxes.shown().at(0).icon, MessageBox::Icon::None);
}

// The monthly report goes by the list it got back: an employee the facade
// refuses gets an empty list and the report's own failure message.
TEST_F(NotePortfolioWindows, ARefusedEmployeeGetsTheReportsFailureMessage)
{
    addNoteSaleWithPayment();
    frmMonthlyReport window(client, 999);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.Calculate();
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().at(0).title, u"Error."_s);
    EXPECT_TRUE(boxes.shown().at(0).text.startsWith(u"Report generation failed!\r\n"_s))
        << boxes.shown().at(0).text.toStdString();
    EXPECT_TRUE(boxes.shown().at(0).text.contains(u"999"_s));
    EXPECT_EQ(boxes.shown().at(0).icon, MessageBox::Icon::None);
}

TEST_F(NotePortfolioWindows, PreviewOfALongReportNamesThePickersMonthAndNumbersPages)
{
    for (int n = 2; n <= 12; ++n)
        addLocation(u"%1"_s.arg(n, 2, 10, QLatin1Char('0')));
    addNoteSaleWithPayment();
    frmMonthlyReport window(client, 1);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const QDate calculated = window.dtpReportStart()->date().addMonths(-2);
    window.dtpReportStart()->setDate(calculated);
    window.Calculate();
    ASSERT_EQ(window.MSFlexGrid1()->rowCount(), 78);
    saveWindowScreenshot(window, u"frmMonthlyReport-long.png"_s);
    // Coming back to the window proposes last month again; the preview takes
    // its caption and page titles from the picker, not from the grid.
    // The picker's date is taken as it stands, day included.
    window.dtpReportStart()->setDate(lastMonth().addDays(16));
    window.move(137, 91);

    const QString path = PdfText::outputFolder() + u"/frmMonthlyReport.pdf"_s;
    QFile::remove(path);
    QString caption;
    int pages = 0;
    WindowTesting::whenModal("fuvFrmPrintPreview", [&](QWidget* shown) {
        auto* preview = static_cast<fuvFrmPrintPreview*>(shown);
        caption = preview->windowTitle();
        // The preview opens at the window's own corner (give or take the
        // window frame).
        EXPECT_LE((preview->pos() - window.pos()).manhattanLength(), 8)
            << preview->pos().x() << ',' << preview->pos().y();
        saveWindowScreenshot(*preview, u"frmMonthlyReport-preview.png"_s);
        QPrinter& printer = fuvClsProgramPrinter::instance().printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        qint16 last = 0;
        preview->PrintDocument(1, last);
        pages = last;
        printer.setOutputFileName(QString());
        preview->close();
    });
    window.cmbPrint()->setFocus();
    QTest::keyClick(window.cmbPrint(), Qt::Key_Space);
    EXPECT_EQ(window.frmPrintPreview(), nullptr);
    const QDate picked = lastMonth();
    const QString month = u"%1/17/%2"_s.arg(picked.month()).arg(picked.year());
    EXPECT_EQ(caption, u"Print Preview - Monthly Report - "_s + month);
    EXPECT_GT(pages, 1);
    if (!PdfText::available())
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_EQ(PdfText::pageCount(path), pages);
    const QString first = PdfText::text(path, 1);
    EXPECT_TRUE(first.contains(u"Monthly Report - "_s + month)) << first.toStdString();
    EXPECT_FALSE(first.contains(
        u"Monthly Report - %1/1/%2"_s.arg(calculated.month()).arg(calculated.year())));
    EXPECT_TRUE(first.contains(u"Page 1"_s));
    EXPECT_TRUE(PdfText::text(path, 2).contains(u"Page 2"_s));
    EXPECT_TRUE(first.contains(u"Summary Transaction Date"_s));
}

TEST_F(NotePortfolioWindows, SpanishMonthlyReportAndEnglishSummary)
{
    LanguageSwitch::setSpanish(true);
    addNoteSaleWithPayment();
    frmMonthlyReport window(client, 1);
    EXPECT_EQ(window.windowTitle(), u"Reporte Mensual"_s);
    EXPECT_EQ(window.cmbCalculate()->text(), u"Calcular"_s);
    EXPECT_EQ(window.cmbPrint()->text(), u"Imprimir"_s);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.Calculate();
    EXPECT_EQ(cell(window.MSFlexGrid1(), 11, 0), u"All Locations -- Pagos Recibidos este Mes"_s);
    QString caption;
    WindowTesting::whenModal("fuvFrmPrintPreview", [&](QWidget* shown) {
        caption = shown->windowTitle();
        shown->close();
    });
    window.Print();
    EXPECT_TRUE(caption.startsWith(u"Imprimir Ejemplo - Reporte Mensual - "_s));
    saveWindowScreenshot(window, u"frmMonthlyReport-es.png"_s);

    QXVfrmBigReportSN summary(client, 1);
    EXPECT_EQ(summary.windowTitle(), u"Detailed Monthly Summary"_s);
    EXPECT_EQ(summary.cmbCalculate()->text(), u"Calculate"_s);
    summary.Calculate();
    EXPECT_EQ(cell(summary.MSFlexGrid1(), 0, 3), u"Contract Interest"_s);
}

TEST_F(NotePortfolioWindows, ResizingFollowsTheWindowAboveItsSmallestSize)
{
    using fuvModControls::twipsToPixelsX;
    frmMonthlyReport monthly(client, 1);
    monthly.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&monthly));
    monthly.resize(twipsToPixelsX(12000), fuvModControls::twipsToPixelsY(9000));
    QCoreApplication::processEvents();
    const int gridWidth = monthly.MSFlexGrid1()->width();
    const int printLeft = monthly.cmbPrint()->x();
    EXPECT_NEAR(gridWidth, twipsToPixelsX(12000 + 165 - 600), 2);
    EXPECT_NEAR(printLeft, twipsToPixelsX(12000 + 165 - 1770), 2);
    EXPECT_LT(monthly.MSFlexGrid1()->geometry().bottom(), monthly.cmbPrint()->y());
    // Too narrow for the width rule: widths and left edges stay.
    monthly.setMinimumSize(0, 0);
    monthly.resize(twipsToPixelsX(3000), fuvModControls::twipsToPixelsY(9000));
    QCoreApplication::processEvents();
    EXPECT_EQ(monthly.MSFlexGrid1()->width(), gridWidth);
    EXPECT_EQ(monthly.cmbPrint()->x(), printLeft);

    QXVfrmBigReportSN summary(client, 1);
    summary.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&summary));
    summary.resize(twipsToPixelsX(14000), fuvModControls::twipsToPixelsY(9000));
    QCoreApplication::processEvents();
    EXPECT_NEAR(summary.cmbCalculate()->x(), twipsToPixelsX(14000 + 90 - 1800), 2);
    const QRect grid = summary.MSFlexGrid1()->geometry();
    summary.resize(twipsToPixelsX(1500), fuvModControls::twipsToPixelsY(9000));
    QCoreApplication::processEvents();
    EXPECT_EQ(summary.MSFlexGrid1()->geometry(), grid);
}

TEST_F(NotePortfolioWindows, ABusyWindowNeitherClosesNorCalculatesAgain)
{
    addNoteSaleWithPayment();
    QXVfrmBigReportSN summary(client, 1);
    summary.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&summary));
    modMainForm::beginBusy(&summary);
    EXPECT_TRUE(summary.disabled());
    summary.close();
    EXPECT_TRUE(summary.isVisible());
    summary.Calculate();
    EXPECT_EQ(summary.MSFlexGrid1()->rowCount(), 2);
    modMainForm::endBusy(&summary);
    summary.Calculate();
    EXPECT_EQ(summary.MSFlexGrid1()->rowCount(), 6);
    summary.close();
    EXPECT_FALSE(summary.isVisible());
}

TEST_F(NotePortfolioWindows, TheSummaryIsLaidOutWhileBusyTheMonthlyReportAfter)
{
    addNoteSaleWithPayment();
    QXVfrmBigReportSN summary(client, 1);
    frmMonthlyReport monthly(client, 1);
    const std::pair<MonthReportWindow*, bool> cases[] = {{&summary, true}, {&monthly, false}};
    for (const auto& [window, whileBusy] : cases) {
        SCOPED_TRACE(window->objectName().toStdString());
        window->show();
        window->monthPicker()->setDate(lastMonth());
        QList<bool> busyWhileFilled;
        const auto record = [&busyWhileFilled, window] {
            busyWhileFilled.append(modMainForm::isBusy(window));
        };
        QAbstractItemModel* model = window->MSFlexGrid1()->model();
        const auto inserted = QObject::connect(model, &QAbstractItemModel::rowsInserted, record);
        const auto changed = QObject::connect(model, &QAbstractItemModel::dataChanged, record);
        window->Calculate();
        QObject::disconnect(inserted);
        QObject::disconnect(changed);
        ASSERT_FALSE(busyWhileFilled.isEmpty());
        EXPECT_FALSE(busyWhileFilled.contains(!whileBusy));
        EXPECT_FALSE(modMainForm::isBusy(window));
        window->close();
    }
}

// The summary's Calculate stays enabled while it works (the busy flag alone
// turns further clicks away), so the focus stays on it.
TEST_F(NotePortfolioWindows, SummaryCalculateKeepsTheFocus)
{
    addNoteSaleWithPayment();
    QXVfrmBigReportSN summary(client, 1);
    summary.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&summary));
    summary.cmbCalculate()->setFocus();
    QTest::keyClick(summary.cmbCalculate(), Qt::Key_Space);
    EXPECT_EQ(summary.MSFlexGrid1()->rowCount(), 6);
    EXPECT_EQ(QApplication::focusWidget(), summary.cmbCalculate());
}

TEST_F(NotePortfolioWindows, PrintBeforeAnyCalculationShowsTheEmptyGridOnOnePage)
{
    frmMonthlyReport window(client, 1);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(window.MSFlexGrid1()->rowCount(), 2);
    EXPECT_EQ(window.MSFlexGrid1()->columnCount(), 2);
    const QString path = PdfText::outputFolder() + u"/frmMonthlyReport-empty.pdf"_s;
    QFile::remove(path);
    QString caption;
    qint16 pages = 0;
    WindowTesting::whenModal("fuvFrmPrintPreview", [&](QWidget* shown) {
        auto* preview = static_cast<fuvFrmPrintPreview*>(shown);
        caption = preview->windowTitle();
        QPrinter& printer = fuvClsProgramPrinter::instance().printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        preview->PrintDocument(1, pages);
        printer.setOutputFileName(QString());
        preview->close();
    });
    window.Print();
    const QDate month = lastMonth();
    EXPECT_EQ(caption,
              u"Print Preview - Monthly Report - %1/1/%2"_s.arg(month.month()).arg(month.year()));
    EXPECT_EQ(pages, 1);
    if (!PdfText::available())
        GTEST_SKIP() << "pdftotext is not installed";
    const QString text = PdfText::text(path);
    EXPECT_TRUE(text.contains(u"Monthly Report - "_s));
    EXPECT_FALSE(text.contains(u"Page "_s));
}
