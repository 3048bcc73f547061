#include "../printing/PdfText.h"
#include "NoteBook.h"
#include "app/ui/qevFrmMainForm.h"
#include "common/qevClsErrorMsgs.h"
#include "platform/DbConnection.h"
#include "printing/ui/fuvClsProgramPrinter.h"
#include "printing/ui/fuvModPrintingUi.h"
#include "reports/ui/MonthReportWindow.h"
#include "reports/ui/QXVfrmSFTR.h"
#include "reports/ui/QXVfrmSFTRDialog.h"
#include "reports/ui/qevFrmReports.h"
#include "service/LoginOutcome.h"
#include "service/qevClsVoreClient.h"
#include "support/ScriptedMessageBox.h"
#include "support/WindowScreenshot.h"
#include "support/WindowTesting.h"

#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;

// The seller-financed sales tax report windows offscreen over the note book
// of March 2024, both locations in the county "Dallas".

namespace {

class SellerFinancedWindows : public NoteBook {
protected:
    void SetUp() override
    {
        NoteBook::SetUp();
        addBook();
        const auto c = connection();
        c->execute(u"INSERT INTO tblCounties (ID, County) VALUES (7, 'Dallas')"_s);
        c->execute(u"INSERT INTO tblCarSalesTax (ID, Tax_Rate) VALUES (90, 0.0625)"_s);
        c->execute(u"UPDATE tblLocation SET County = 7, Street = '1 Main St', City = 'Plano', "
                   "State = 'TX', Zip = '75023', Phone_1 = '555-0101', Tax_Number = 'T-77' "
                   "WHERE Location_ID IN ('01', '02')"_s);
        c->execute(u"UPDATE tblLocation SET Current_Car_Sales_Tax_ID = 90 "
                   "WHERE Location_ID = '01'"_s);
        c->execute(u"UPDATE tblInitialValues SET Company_Owner = 'Pat Owner'"_s);
    }
    void TearDown() override
    {
        fuvModPrinting::setPrintDialogHook({});
        fuvClsProgramPrinter::instance().printer().setOutputFileName(QString());
        fuvClsProgramPrinter::instance().resetPaper();
        NoteBook::TearDown();
    }
    std::unique_ptr<qevFrmMainForm> mainForm()
    {
        LoginOutcome login;
        login.isAdmin = true;
        login.numUserID = 1;
        return std::make_unique<qevFrmMainForm>(client, login, MainFormFeatures());
    }
    static QString cell(QTableWidget* grid, int row, int column)
    {
        const QTableWidgetItem* item = grid->item(row, column);
        return item ? item->text() : QString();
    }
    static QStringList row(QTableWidget* grid, int r)
    {
        QStringList cells;
        for (int column = 0; column < grid->columnCount(); ++column)
            cells.append(cell(grid, r, column));
        return cells;
    }
    static QStringList lines(const QXVfrmSFTR& window)
    {
        QStringList values;
        for (int line = 2; line <= 10; ++line)
            values.append(window.lineValue(line)->text());
        return values;
    }
    // Shows the window built for March 2024, judged on the given day.
    void showBuilt(QXVfrmSFTR& window, const QDate& today)
    {
        window.setStartDate(QDate(2024, 3, 1));
        window.setToday(today);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.flxSFTR()->rowCount() == 3; }, 60000));
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.cmbPrint()->isEnabled(); }, 60000));
    }
    // Activates the window (the offscreen platform does not activate a
    // window opened over another modal one) and runs the action once the
    // return lines are written and the window is idle. It polls instead of
    // waiting: the window's computation lets events run, and a wait begun
    // inside it would hold it up.
    static void whenBuilt(QPointer<QXVfrmSFTR> window, const std::function<void()>& action)
    {
        auto* poll = new QTimer(window);
        poll->setInterval(10);
        auto tries = std::make_shared<int>(0);
        QObject::connect(poll, &QTimer::timeout, poll, [=] {
            // A window that never fills still gets its action (and fails).
            if ((window->disabled() || window->lineValue(10)->text().isEmpty()) && ++*tries < 6000)
                return;
            poll->stop();
            poll->deleteLater();
            action();
        });
        window->activateWindow();
        poll->start();
    }
    QString printNextToPdf(const QString& fileName)
    {
        const QString path = PdfText::outputFolder() + u"/"_s + fileName;
        QFile::remove(path);
        fuvModPrinting::setPrintDialogHook([path](QPrintDialog& dialog) {
            dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
            dialog.printer()->setOutputFileName(path);
            return true;
        });
        return path;
    }

    ScriptedMessageBox boxes;
    qevClsVoreClient client;
};

const QStringList kDallas = {u"Dallas"_s, u"804.00"_s, u"941.18"_s,  u"300.00"_s, u"2,045.18"_s,
                             u"216.00"_s, u"0.00"_s,   u"0.00"_s,    u"0.00"_s,   u"30.00"_s,
                             u"58.82"_s,  u"0.00"_s,   u"2,365.00"_s};

} // namespace

TEST_F(SellerFinancedWindows, EveryActivationOfTheMonthDialogProposesLastMonthAgain)
{
    QXVfrmSFTRDialog dialog(client, 1);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Today less one month, the day kept (the month's last day when it has
    // fewer days).
    const QDate proposed = QDate::currentDate().addMonths(-1);
    QEvent activated(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&dialog, &activated);
    EXPECT_EQ(dialog.dtpSFTR()->date(), proposed);
    dialog.dtpSFTR()->setDate(QDate(2024, 3, 23));
    QCoreApplication::sendEvent(&dialog, &activated);
    EXPECT_EQ(dialog.dtpSFTR()->date(), proposed);
}

namespace {

// Gives every report window that shows meanwhile the day it takes for today.
class DayOnShow final : public QObject {
public:
    explicit DayOnShow(const QDate& day) : m_day(day)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~DayOnShow() override { QCoreApplication::instance()->removeEventFilter(this); }
    DayOnShow(const DayOnShow&) = delete;
    DayOnShow& operator=(const DayOnShow&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* report = dynamic_cast<QXVfrmSFTR*>(watched))
                report->setToday(m_day);
        return false;
    }

private:
    QDate m_day;
};

} // namespace

TEST_F(SellerFinancedWindows, FromTheMenuTheCountyRowAndTheReturnLines)
{
    const auto form = mainForm();
    QStringList headings, county, total, values;
    QString proposedTitle;
    bool progressShown = false;
    WindowTesting::whenModal("qevFrmReports", [&](QWidget* widget) {
        auto* menu = static_cast<qevFrmReports*>(widget);
        WindowTesting::whenModal("QXVfrmSFTRDialog", [&](QWidget* shown) {
            QPointer<QXVfrmSFTRDialog> dialog = static_cast<QXVfrmSFTRDialog*>(shown);
            EXPECT_TRUE(QTest::qWaitFor([&] { return dialog->isActiveWindow(); }, 60000));
            proposedTitle = dialog->lblTitle()->text();
            saveWindowScreenshot(*dialog, u"QXVfrmSFTRDialog.png"_s);
            dialog->dtpSFTR()->setDate(QDate(2024, 3, 23));
            WindowTesting::whenModal("QXVfrmSFTR", [&](QWidget* report) {
                QPointer<QXVfrmSFTR> window = static_cast<QXVfrmSFTR*>(report);
                whenBuilt(window, [&, window] {
                    headings = row(window->flxSFTR(), 0);
                    county = row(window->flxSFTR(), 1);
                    total = row(window->flxSFTR(), 2);
                    values = lines(*window);
                    progressShown = window->prgProgress()->isVisible();
                    saveWindowScreenshot(*window, u"QXVfrmSFTR.png"_s);
                    window->close();
                });
            });
            QTest::keyClick(dialog->cmdOk(), Qt::Key_Space);
        });
        QTest::mouseClick(menu->button(u"cmdSellerFinancedTaxReport"_s), Qt::LeftButton);
        menu->close();
    });
    // The report computes when it is first activated, which may come before
    // the polling above sees the window: its day is fixed as it shows.
    const DayOnShow day(QDate(2024, 4, 19));
    qevClsErrorMsgs errors;
    qevFrmReports::opener()(*form, errors);
    EXPECT_EQ(proposedTitle, u"Seller Finance Tax Report for :"_s);
    EXPECT_TRUE(progressShown);
    ASSERT_EQ(headings.size(), 13);
    EXPECT_EQ(headings.at(4), u"Taxable Total"_s);
    EXPECT_EQ(headings.at(12), u"Gross Payment"_s);
    EXPECT_EQ(county, kDallas);
    QStringList expectedTotal = kDallas;
    expectedTotal[0] = u"Total"_s;
    EXPECT_EQ(total, expectedTotal);
    EXPECT_EQ(values, (QStringList{u"2,045.18"_s, u"0.0625"_s, u"127.82"_s, u"0.00"_s, u"127.82"_s,
                                   u"0.64"_s, u"127.18"_s, u"0.00"_s, u"127.18"_s}));
    EXPECT_TRUE(boxes.take().isEmpty());
}

TEST_F(SellerFinancedWindows, OnTheTwentiethThereIsNoDiscount)
{
    QXVfrmSFTR window(client, 1);
    showBuilt(window, QDate(2024, 4, 20));
    EXPECT_EQ(lines(window),
              (QStringList{u"2,045.18"_s, u"0.0625"_s, u"127.82"_s, u"0.00"_s, u"127.82"_s,
                           u"0.00"_s, u"127.82"_s, u"0.00"_s, u"127.82"_s}));
}

TEST_F(SellerFinancedWindows, NoActiveLocationIsToldAndNothingComputed)
{
    connection()->execute(u"UPDATE tblLocation SET isActiveLocation = ?"_s, {false});
    QXVfrmSFTR window(client, 1);
    window.setStartDate(QDate(2024, 3, 1));
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.shown().isEmpty(); }, 60000));
    EXPECT_EQ(boxes.take(), QStringList{u"Error.|There is no active location to report on."_s});
    EXPECT_TRUE(window.lineValue(2)->text().isEmpty());
    EXPECT_FALSE(window.cmbPrint()->isEnabled());
    EXPECT_FALSE(window.Print());
    EXPECT_TRUE(boxes.take().isEmpty());
}

TEST_F(SellerFinancedWindows, AnEmployeeWithoutTheReportsPrivilegeSeesTheError)
{
    QXVfrmSFTR window(client, 404);
    window.setStartDate(QDate(2024, 3, 1));
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.shown().isEmpty(); }, 60000));
    const QStringList shown = boxes.take();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().startsWith(u"Error.|An Error Has Occured: "_s))
        << shown.first().toStdString();
    EXPECT_TRUE(window.lineValue(2)->text().isEmpty());
}

TEST_F(SellerFinancedWindows, TheReturnPrintsOnOnePageWithTheReportedMonth)
{
    QXVfrmSFTR window(client, 1);
    showBuilt(window, QDate(2024, 4, 19));
    const QString path = printNextToPdf(u"QXVfrmSFTR.pdf"_s);
    ASSERT_TRUE(window.Print());
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_TRUE(boxes.take().isEmpty());
    if (!PdfText::available())
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_EQ(PdfText::pageCount(path), 1);
    const QString text = PdfText::text(path);
    for (const QString& expected :
         {u"T-77"_s, u"03/2024"_s, u"Pat Owner"_s, u"1 Main St"_s, u"Plano, TX 75023"_s,
          u"Dallas"_s, u"2,365.00"_s, u"2,045.18"_s, u"127.18"_s, u"555-0101"_s})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n"
                                             << text.toStdString();
}

// The print dialog offers the one page; the paper chosen in it stays with
// the program's printer for later printouts.
TEST_F(SellerFinancedWindows, ShowPrinterPrintsThePageAndKeepsThePaperChosen)
{
    QXVfrmSFTR window(client, 1);
    showBuilt(window, QDate(2024, 4, 19));
    const QString path = PdfText::outputFolder() + u"/QXVfrmSFTR-legal.pdf"_s;
    QFile::remove(path);
    int offeredTo = 0;
    fuvModPrinting::setPrintDialogHook([&](QPrintDialog& dialog) {
        offeredTo = dialog.maxPage();
        dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog.printer()->setOutputFileName(path);
        dialog.printer()->setPageSize(QPageSize(QPageSize::Legal));
        dialog.printer()->setPageOrientation(QPageLayout::Landscape);
        return true;
    });
    window.ShowPrinter(&window, 260, 1);
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(offeredTo, 1);
    EXPECT_TRUE(boxes.take().isEmpty());
    const QPrinter& printer = fuvClsProgramPrinter::instance().printer();
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::Legal);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
}

TEST_F(SellerFinancedWindows, ACancelledDialogPrintsNothingAndTenCountiesAreRefused)
{
    QXVfrmSFTR window(client, 1);
    showBuilt(window, QDate(2024, 4, 19));
    fuvModPrinting::setPrintDialogHook([](QPrintDialog&) { return false; });
    EXPECT_FALSE(window.Print());
    EXPECT_TRUE(boxes.take().isEmpty());

    const auto c = connection();
    for (int county = 10; county < 20; ++county) {
        const QString id = u"L"_s + QString::number(county - 10);
        addLocation(id);
        c->execute(u"UPDATE tblLocation SET County = ? WHERE Location_ID = ?"_s, {county, id});
    }
    QXVfrmSFTR many(client, 1);
    many.setStartDate(QDate(2024, 3, 1));
    many.show();
    many.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return many.flxSFTR()->rowCount() == 13; }, 60000));
    printNextToPdf(u"QXVfrmSFTR-many.pdf"_s);
    EXPECT_FALSE(many.Print());
    EXPECT_EQ(boxes.take(),
              QStringList{u"Error.|The return has room for 9 counties and this report has 11: "
                          "it cannot be printed on the return."_s});
}
