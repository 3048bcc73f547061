#include "../printing/PdfText.h"
#include "SalesRows.h"
#include "app/ui/qevFrmMainForm.h"
#include "common/LanguageSwitch.h"
#include "common/qevClsErrorMsgs.h"
#include "common/ui/modMainForm.h"
#include "platform/DbConnection.h"
#include "platform/MessageBox.h"
#include "printing/ui/fuvClsProgramPrinter.h"
#include "printing/ui/fuvFrmPrintPreview.h"
#include "reports/ui/MonthReportWindow.h"
#include "reports/ui/QXVfrmCashSalesDate.h"
#include "reports/ui/QXVfrmCashSalesReport.h"
#include "reports/ui/QXVfrmInsuranceSummary.h"
#include "reports/ui/QXVfrmMonthlyRecieptByLocAndType.h"
#include "reports/ui/QXVfrmMonthlyRecieptByLocAndTypeMain.h"
#include "reports/ui/QXVfrmNotePrincipalReport.h"
#include "reports/ui/QXVfrmSalesCommissionReport.h"
#include "reports/ui/QXVfrmSalesCommissionReportDialog.h"
#include "reports/ui/QXVfrmVehiclesSold.h"
#include "reports/ui/QXVfrmVehiclesSoldResults.h"
#include "reports/ui/qevFrmReports.h"
#include "service/LoginOutcome.h"
#include "service/qevClsVoreClient.h"
#include "support/ScriptedMessageBox.h"
#include "support/WindowScreenshot.h"
#include "support/WindowTesting.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <array>
#include <memory>

using namespace Qt::Literals::StringLiterals;

// The sales and receipt report windows offscreen on a fresh database,
// reached from the main window's Reports menu as a user reaches them.

namespace {

class SalesReportWindows : public SalesRows {
protected:
    static QDate lastMonth() { return MonthReportWindow::previousMonth(QDate::currentDate()); }

    // A retail sale of last month whose sales tax comes out at 937.4999.
    void addCashSale()
    {
        addPerson(50, u"Rivera"_s, u"Dana"_s, u"123-45-6789"_s);
        addSalesman(7, u"Smith"_s);
        addSale({.stock = 1,
                 .sold = lastMonth().addDays(3),
                 .price = 12500,
                 .carTaxRate = 0.07499999200,
                 .invTaxRate = 0.002,
                 .vin = u"1FTEX1"_s,
                 .buyer = 50,
                 .salesman = 7});
        addGroup(1, 1, lastMonth().addDays(3), {{.lines = {1250.5}}});
        addSale(
            {.stock = 2, .saleType = 2, .sold = lastMonth().addDays(4), .price = 900, .buyer = 50});
    }
    std::unique_ptr<qevFrmMainForm> mainForm()
    {
        LoginOutcome login;
        login.isAdmin = true;
        login.numUserID = 1;
        return std::make_unique<qevFrmMainForm>(client, login, MainFormFeatures());
    }
    // Opens the menu from the main window and clicks the button; the action
    // runs on the first window it opens.
    void fromMenu(const QString& button, const char* window,
                  const std::function<void(QWidget*)>& action)
    {
        const auto form = mainForm();
        WindowTesting::whenModal("qevFrmReports", [&](QWidget* widget) {
            auto* menu = static_cast<qevFrmReports*>(widget);
            EXPECT_TRUE(menu->button(button)->isEnabled());
            WindowTesting::whenModal(window, [&](QWidget* shown) {
                action(shown);
                shown->close();
            });
            QTest::mouseClick(menu->button(button), Qt::LeftButton);
            menu->close();
        });
        qevClsErrorMsgs errors;
        qevFrmReports::opener()(*form, errors);
    }
    static QString cell(QTableWidget* grid, int row, int column)
    {
        const QTableWidgetItem* item = grid->item(row, column);
        return item ? item->text() : QString();
    }
    static QStringList row(QTableWidget* grid, int row)
    {
        QStringList cells;
        for (int column = 0; column < grid->columnCount(); ++column)
            cells.append(cell(grid, row, column));
        return cells;
    }
    // Activates the window (the offscreen platform does not activate a
    // window opened over another modal one) and runs the action once the
    // grid holds the rows and the window is idle. It polls instead of
    // waiting: the window's computation lets events run, and a wait begun
    // inside it would hold it up.
    static void whenFilled(ReportWindow* window, int rows, const std::function<void()>& action)
    {
        auto* poll = new QTimer(window);
        poll->setInterval(10);
        auto tries = std::make_shared<int>(0);
        QObject::connect(poll, &QTimer::timeout, poll, [=] {
            // A window that never fills still gets its action (and fails).
            if ((window->disabled() || window->MSFlexGrid1()->rowCount() < rows) && ++*tries < 3000)
                return;
            poll->stop();
            poll->deleteLater();
            action();
        });
        window->activateWindow();
        poll->start();
    }

    ScriptedMessageBox boxes;
    qevClsVoreClient client;
};

} // namespace

TEST_F(SalesReportWindows, CashSalesFromTheMenuShowLastMonthsSales)
{
    addCashSale();
    QString proposed;
    QStringList headings, first, second;
    fromMenu(u"cmdCashSalesReport"_s, "QXVfrmCashSalesDate", [&](QWidget* shown) {
        auto* dialog = static_cast<QXVfrmCashSalesDate*>(shown);
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialog->isActiveWindow(); }));
        proposed = dialog->dtpReport()->date().toString(Qt::ISODate);
        saveWindowScreenshot(*dialog, u"QXVfrmCashSalesDate.png"_s);
        WindowTesting::whenModal("QXVfrmCashSalesReport", [&](QWidget* report) {
            auto* window = static_cast<QXVfrmCashSalesReport*>(report);
            whenFilled(window, 3, [&headings, &first, &second, window] {
                headings = row(window->MSFlexGrid1(), 0);
                first = row(window->MSFlexGrid1(), 1);
                second = row(window->MSFlexGrid1(), 2);
                saveWindowScreenshot(*window, u"QXVfrmCashSalesReport.png"_s);
                window->close();
            });
        });
        QTest::mouseClick(dialog->cmdOk(), Qt::LeftButton);
    });
    EXPECT_EQ(proposed, lastMonth().toString(Qt::ISODate));
    EXPECT_EQ(headings.mid(0, 8),
              (QStringList{u"Year"_s, u"Make"_s, u"Model"_s, u"Vin"_s, u"Sell Day"_s, u"Name"_s,
                           u"Deal Type"_s, u"Price"_s}));
    EXPECT_EQ(first.mid(3, 13),
              (QStringList{u"1FTEX1"_s, lastMonth().addDays(3).toString(u"M/d/yyyy"_s),
                           u"Rivera, Dana"_s, u"Retail"_s, u"12,500.00"_s, u"0.00"_s, u"937.50"_s,
                           u"0.00"_s, u"25.00"_s, u"0.00"_s, u"1,250.50"_s, u"Smith"_s, u""_s}));
    EXPECT_EQ(second.at(6), u"Wholesale"_s);
    EXPECT_TRUE(boxes.take().isEmpty());
}

TEST_F(SalesReportWindows, CashSalesCopyFromTheCornerAndEitherWay)
{
    addCashSale();
    QXVfrmCashSalesReport window(client, 1);
    window.setReportdate(lastMonth());
    window.show();
    window.activateWindow();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.MSFlexGrid1()->rowCount() >= 3; }));
    QTableWidget* grid = window.MSFlexGrid1();
    // No press on the grid yet: the copy starts at (0, 0), headings first.
    EXPECT_EQ(window.selStartRow(), 0);
    EXPECT_EQ(window.selStartCol(), 0);
    grid->setCurrentCell(1, 1);
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), u"Year\tMake\r\n\t\r\n"_s);
    // Pressed at (2, 3), selected up to (1, 0); and the other way round.
    const auto pressAt = [grid](int r, int c) {
        QTest::mousePress(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->model()->index(r, c)).center());
        QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {},
                            grid->visualRect(grid->model()->index(r, c)).center());
    };
    pressAt(2, 3);
    EXPECT_EQ(window.selStartRow(), 2);
    EXPECT_EQ(window.selStartCol(), 3);
    grid->setCurrentCell(1, 0);
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    const QString reversed = QApplication::clipboard()->text();
    pressAt(1, 0);
    grid->setCurrentCell(2, 3);
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), reversed);
    EXPECT_TRUE(reversed.startsWith(u"Year\tMake\tModel\tVin\r\n"_s)) << reversed.toStdString();
    EXPECT_TRUE(reversed.endsWith(u"\tVIN2\r\n"_s)) << reversed.toStdString();
}

TEST_F(SalesReportWindows, CashSalesRefusesToCloseWhileBusy)
{
    QXVfrmCashSalesReport window(client, 1);
    window.setReportdate(lastMonth());
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    modMainForm::beginBusy(&window);
    window.close();
    EXPECT_TRUE(window.isVisible());
    modMainForm::endBusy(&window);
    window.close();
    EXPECT_FALSE(window.isVisible());
}

TEST_F(SalesReportWindows, CashSalesWithoutTheReportsPrivilegeShowsTheError)
{
    addCashSale();
    QXVfrmCashSalesReport window(client, 404);
    window.setReportdate(lastMonth());
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !boxes.shown().isEmpty(); }));
    const QStringList shown = boxes.take();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.at(0).startsWith(u"Error.|An Error Has Occured: "_s))
        << shown.at(0).toStdString();
    EXPECT_EQ(window.MSFlexGrid1()->rowCount(), 1);
    // Coming back from the message is no new showing; showing it again is.
    QEvent activation(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&window, &activation);
    EXPECT_TRUE(boxes.take().isEmpty());
    window.hide();
    window.show();
    QCoreApplication::sendEvent(&window, &activation);
    EXPECT_EQ(boxes.take().size(), 1);
}

TEST_F(SalesReportWindows, ReceiptSummaryFromTheMenuShowsLastMonthsMoney)
{
    addCashSale();
    QString proposed, title, total, heading;
    int rows = 0;
    fromMenu(
        u"cmdMonthlyRecieptSummary"_s, "QXVfrmMonthlyRecieptByLocAndType", [&](QWidget* shown) {
            auto* dialog = static_cast<QXVfrmMonthlyRecieptByLocAndType*>(shown);
            EXPECT_TRUE(QTest::qWaitFor([&] { return dialog->isActiveWindow(); }));
            proposed = dialog->dtpReceiptByLocAndType()->date().toString(Qt::ISODate);
            saveWindowScreenshot(*dialog, u"QXVfrmMonthlyRecieptByLocAndType.png"_s);
            WindowTesting::whenModal("QXVfrmMonthlyRecieptByLocAndTypeMain", [&](QWidget* report) {
                auto* window = static_cast<QXVfrmMonthlyRecieptByLocAndTypeMain*>(report);
                whenFilled(window, 17, [&, window] {
                    QTableWidget* grid = window->flxReportLocationPurpose();
                    rows = grid->rowCount();
                    heading = cell(grid, 0, 3);
                    total = cell(grid, rows - 1, 3);
                    title = window->printTitle();
                    saveWindowScreenshot(*window, u"QXVfrmMonthlyRecieptByLocAndTypeMain.png"_s);
                    QTest::mouseClick(window->cmbClose(), Qt::LeftButton);
                });
            });
            QTest::mouseClick(dialog->cmdOk(), Qt::LeftButton);
        });
    EXPECT_EQ(proposed, lastMonth().toString(Qt::ISODate));
    EXPECT_EQ(rows, 17);
    EXPECT_EQ(heading, u"Cash"_s);
    EXPECT_EQ(total, u"1,250.50"_s);
    EXPECT_EQ(title, u"Report by Location and Purpose for "_s + lastMonth().toString(u"MM/yyyy"_s));
    EXPECT_TRUE(boxes.take().isEmpty());
}

TEST_F(SalesReportWindows, TheSalesDialogEnablesOkForALocationAndAPeriod)
{
    QXVfrmSalesCommissionReportDialog dialog(client, 1);
    EXPECT_FALSE(dialog.cmdOk()->isEnabled());
    EXPECT_FALSE(dialog.cmbWeekly()->isEnabled());
    EXPECT_TRUE(dialog.optAll()->isChecked());
    EXPECT_EQ(dialog.dtpStarting()->date(), QDate::currentDate());
    QStringList entries;
    for (int i = 0; i < dialog.cboLocation()->count(); ++i)
        entries.append(dialog.cboLocation()->itemText(i));
    EXPECT_EQ(entries.first(), u"All -- All Locations"_s);
    EXPECT_FALSE(entries.join(u"|"_s).contains(u"NA -- "_s));
    dialog.cboLocation()->setCurrentIndex(1);
    EXPECT_FALSE(dialog.cmdOk()->isEnabled());
    dialog.dtpEnding()->setDate(dialog.dtpStarting()->date().addDays(1));
    EXPECT_TRUE(dialog.cmdOk()->isEnabled());
    dialog.Monthly();
    EXPECT_EQ(dialog.dtpStarting()->date(), lastMonth());
    EXPECT_EQ(dialog.dtpEnding()->date(), lastMonth().addMonths(1).addDays(-1));
    dialog.optNote()->setChecked(true);
    const SalesPeriodDialog::Choice choice = dialog.choice();
    EXPECT_EQ(choice.location, u"01"_s);
    EXPECT_EQ(choice.type, u"Note"_s);
    saveWindowScreenshot(dialog, u"QXVfrmSalesCommissionReportDialog.png"_s);
    QXVfrmVehiclesSold sold(client, 1);
    EXPECT_TRUE(sold.cboLocation()->findText(u"NA -- "_s, Qt::MatchStartsWith) >= 0);
}

TEST_F(SalesReportWindows, SalesCommissionFromTheMenuGroupsBySalesperson)
{
    addCashSale();
    addSalesman(8, u"Jones"_s);
    addSale({.stock = 3, .sold = lastMonth().addDays(5), .price = 700, .salesman = 8});
    QStringList salespeople;
    QString firstTotal;
    fromMenu(u"cmdSalesCommisionReport"_s, "QXVfrmSalesCommissionReportDialog",
             [&](QWidget* shown) {
                 auto* dialog = static_cast<QXVfrmSalesCommissionReportDialog*>(shown);
                 dialog->cboLocation()->setCurrentIndex(0);
                 QTest::mouseClick(dialog->cmbMonthly(), Qt::LeftButton);
                 WindowTesting::whenModal("QXVfrmSalesCommissionReport", [&](QWidget* report) {
                     auto* window = static_cast<QXVfrmSalesCommissionReport*>(report);
                     whenFilled(window, 7, [&, window] {
                         QTableWidget* grid = window->MSFlexGrid1();
                         for (int r = 1; r < grid->rowCount(); ++r)
                             salespeople.append(cell(grid, r, 12));
                         firstTotal = cell(grid, 2, 8);
                         saveWindowScreenshot(*window, u"QXVfrmSalesCommissionReport.png"_s);
                         window->close();
                     });
                 });
                 QTest::mouseClick(dialog->cmdOk(), Qt::LeftButton);
             });
    EXPECT_EQ(salespeople, (QStringList{u""_s, u" Total"_s, u"Jones"_s, u"Jones Total"_s,
                                        u"Smith"_s, u"Smith Total"_s}));
    EXPECT_EQ(firstTotal, u"900"_s);
}

TEST_F(SalesReportWindows, VehiclesSoldFromTheMenuAndItsPreviewPagesToPdf)
{
    for (int stock = 1; stock <= 60; ++stock)
        addSale({.stock = stock, .sold = lastMonth().addDays(stock % 27), .price = 1000.0 + stock});
    int rows = 0;
    QString caption;
    int pages = 0;
    const QString path = PdfText::outputFolder() + u"/QXVfrmVehiclesSoldResults.pdf"_s;
    QFile::remove(path);
    fromMenu(u"cmdVehiclesSoldReport"_s, "QXVfrmVehiclesSold", [&](QWidget* shown) {
        auto* dialog = static_cast<QXVfrmVehiclesSold*>(shown);
        dialog->cboLocation()->setCurrentIndex(0);
        dialog->Monthly();
        WindowTesting::whenModal("QXVfrmVehiclesSoldResults", [&](QWidget* report) {
            auto* window = static_cast<QXVfrmVehiclesSoldResults*>(report);
            whenFilled(window, 61, [&, window] {
                rows = window->MSFlexGrid1()->rowCount();
                saveWindowScreenshot(*window, u"QXVfrmVehiclesSoldResults.png"_s);
                WindowTesting::whenModal("fuvFrmPrintPreview", [&](QWidget* previewWidget) {
                    auto* preview = static_cast<fuvFrmPrintPreview*>(previewWidget);
                    caption = preview->windowTitle();
                    saveWindowScreenshot(*preview, u"QXVfrmVehiclesSoldResults-preview.png"_s);
                    QPrinter& printer = fuvClsProgramPrinter::instance().printer();
                    printer.setOutputFormat(QPrinter::PdfFormat);
                    printer.setOutputFileName(path);
                    qint16 last = 0;
                    preview->PrintDocument(1, last);
                    pages = last;
                    printer.setOutputFileName(QString());
                    preview->close();
                });
                QTest::mouseClick(window->cmdPrint(), Qt::LeftButton);
                window->close();
            });
        });
        QTest::mouseClick(dialog->cmdOk(), Qt::LeftButton);
    });
    EXPECT_EQ(rows, 61);
    EXPECT_EQ(caption, u"Print Preview - Vehicles Sold - "_s + lastMonth().toString(u"MM/yyyy"_s));
    EXPECT_GT(pages, 1);
    if (!PdfText::available())
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_TRUE(PdfText::text(path, 2).contains(u"Page 2"_s));
    EXPECT_TRUE(PdfText::text(path, 2).contains(u"Sales Person"_s));
}

TEST_F(SalesReportWindows, InsuranceSummaryFromTheMenuOpensWithAllChosen)
{
    addPerson(60, u"Ortiz"_s, u"Luz"_s, u"222-33-4444"_s);
    addSale({.stock = 9, .saleType = 3, .sold = lastMonth(), .buyer = 60});
    connection()->execute(u"UPDATE tblDeal SET Note_Status = 1 WHERE Stock_Number = 9"_s);
    connection()->execute(u"INSERT INTO tblInsurance (Stock_Number, status, Expiration_Date) "
                          "VALUES (9, 2, ?)"_s,
                          {QDate::currentDate().addDays(-3)});
    int rows = 0;
    QString lastName, allChecked, caption;
    fromMenu(u"cmdGetInsuranceSummary"_s, "QXVfrmInsuranceSummary", [&](QWidget* shown) {
        auto* window = static_cast<QXVfrmInsuranceSummary*>(shown);
        allChecked = window->optAll()->isChecked() ? u"all"_s : u"none"_s;
        EXPECT_EQ(window->cboLocation()->currentText(), u"all"_s);
        QTest::mouseClick(window->cmbCalculate(), Qt::LeftButton);
        rows = window->DBGrid1()->rowCount();
        lastName = cell(window->DBGrid1(), 1, 1);
        // Row 1 is made current in the column the sizing left current.
        EXPECT_EQ(window->DBGrid1()->currentRow(), 1);
        EXPECT_EQ(window->DBGrid1()->currentColumn(), window->DBGrid1()->columnCount() - 1);
        window->optExpired()->setChecked(true);
        QTest::mouseClick(window->cmbCalculate(), Qt::LeftButton);
        EXPECT_EQ(window->DBGrid1()->rowCount(), 2);
        saveWindowScreenshot(*window, u"QXVfrmInsuranceSummary.png"_s);
        WindowTesting::whenModal("fuvFrmPrintPreview", [&](QWidget* preview) {
            caption = preview->windowTitle();
            preview->close();
        });
        QTest::mouseClick(window->cmbPrint(), Qt::LeftButton);
    });
    EXPECT_EQ(allChecked, u"all"_s);
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(lastName, u"Ortiz"_s);
    EXPECT_EQ(caption, u"Print Preview - Insurance Summary"_s);
    EXPECT_TRUE(boxes.take().isEmpty());
}

TEST_F(SalesReportWindows, NotePrincipalFromTheMenuCountsAndTotalsTheAccounts)
{
    for (int stock = 1; stock <= 3; ++stock) {
        addPerson(800 + stock, u"Last%1"_s.arg(stock), u"First"_s, u"444-55-6666"_s);
        addSale({.stock = stock,
                 .saleType = 3,
                 .sold = lastMonth(),
                 .price = 5000,
                 .buyer = 800 + stock});
        connection()->execute(u"UPDATE tblDeal SET Note_Status = 1 WHERE Stock_Number = ?"_s,
                              {stock});
        addNoteRow(stock, {.number = 0,
                           .paid = lastMonth(),
                           .principal = 1000.25 * stock,
                           .intTaxCar = 1000.25 * stock});
    }
    QString count, total, balance, heading, title, copiedWithoutSelection;
    fromMenu(u"cmdGetNotePrincipalBallanceReport"_s, "QXVfrmNotePrincipalReport",
             [&](QWidget* shown) {
                 auto* window = static_cast<QXVfrmNotePrincipalReport*>(shown);
                 QTest::mouseClick(window->cmbCalculate(), Qt::LeftButton);
                 count = window->lblAccCount()->text();
                 total = window->lblTotalValue()->text();
                 balance = cell(window->MSFlexGrid1(), 3, 3);
                 heading = cell(window->MSFlexGrid1(), 0, 3);
                 title = window->printTitle();
                 // Copy empties the clipboard whatever the grid has selected.
                 QApplication::clipboard()->setText(u"earlier"_s);
                 window->MSFlexGrid1()->clearSelection();
                 window->Copy();
                 copiedWithoutSelection = QApplication::clipboard()->text();
                 window->MSFlexGrid1()->setCurrentCell(1, 1);
                 window->Copy();
                 saveWindowScreenshot(*window, u"QXVfrmNotePrincipalReport.png"_s);
             });
    EXPECT_EQ(copiedWithoutSelection, QString());
    EXPECT_EQ(count, u"3"_s);
    EXPECT_EQ(total, u"6,001.50"_s);
    EXPECT_EQ(balance, u"3,000.75"_s);
    EXPECT_EQ(heading, u"Principal Balance"_s);
    EXPECT_EQ(QApplication::clipboard()->text(), u"Last1"_s);
    EXPECT_TRUE(title.startsWith(u"Note Principal Balance Report for "_s));
    EXPECT_TRUE(boxes.take().isEmpty());
}

TEST_F(SalesReportWindows, NotePrincipalTotalIsTheSumOfTheBalancesShown)
{
    // Each balance shows as 1,000.00; their unrounded sum, 3,000.012, would
    // show a cent the column does not hold.
    for (int stock = 1; stock <= 3; ++stock) {
        addPerson(800 + stock, u"Last%1"_s.arg(stock), u"First"_s, u"444-55-6666"_s);
        addSale({.stock = stock,
                 .saleType = 3,
                 .sold = lastMonth(),
                 .price = 5000,
                 .buyer = 800 + stock});
        connection()->execute(u"UPDATE tblDeal SET Note_Status = 1 WHERE Stock_Number = ?"_s,
                              {stock});
        addNoteRow(stock, {.number = 0,
                           .paid = lastMonth(),
                           .principal = 1000.004,
                           .intTaxCar = 1000.004});
    }
    QXVfrmNotePrincipalReport window(client, 1);
    window.show();
    QTest::mouseClick(window.cmbCalculate(), Qt::LeftButton);
    ASSERT_EQ(window.MSFlexGrid1()->rowCount(), 4);
    for (int row = 1; row <= 3; ++row)
        EXPECT_EQ(cell(window.MSFlexGrid1(), row, 3), u"1,000.00"_s);
    EXPECT_EQ(window.lblTotalValue()->text(), u"3,000.00"_s);
    EXPECT_TRUE(boxes.take().isEmpty());
}

TEST_F(SalesReportWindows, ComingBackToAReportWindowKeepsWhatItShows)
{
    addCashSale();
    // Coming back from a message box, a preview or another program raises
    // the activation again; only a new showing starts afresh.
    QEvent activation(QEvent::WindowActivate);
    QXVfrmNotePrincipalReport principal(client, 1);
    principal.show();
    QCoreApplication::sendEvent(&principal, &activation);
    EXPECT_EQ(principal.DTPicker1()->date(), QDate::currentDate());
    principal.DTPicker1()->setDate(QDate(2020, 5, 10));
    QCoreApplication::sendEvent(&principal, &activation);
    EXPECT_EQ(principal.DTPicker1()->date(), QDate(2020, 5, 10));
    principal.hide();
    principal.show();
    QCoreApplication::sendEvent(&principal, &activation);
    EXPECT_EQ(principal.DTPicker1()->date(), QDate::currentDate());
    principal.close();

    QXVfrmMonthlyRecieptByLocAndTypeMain receipts(client, 1);
    receipts.setReportMonth(lastMonth());
    receipts.show();
    QCoreApplication::sendEvent(&receipts, &activation);
    QTableWidget* grid = receipts.flxReportLocationPurpose();
    ASSERT_EQ(grid->rowCount(), 17);
    grid->setRowCount(3);
    QCoreApplication::sendEvent(&receipts, &activation);
    EXPECT_EQ(grid->rowCount(), 3);
    receipts.hide();
    receipts.show();
    QCoreApplication::sendEvent(&receipts, &activation);
    EXPECT_EQ(grid->rowCount(), 17);
    receipts.close();

    QXVfrmCashSalesReport cash(client, 1);
    cash.setReportdate(lastMonth());
    cash.show();
    QCoreApplication::sendEvent(&cash, &activation);
    QTableWidget* sales = cash.MSFlexGrid1();
    ASSERT_EQ(sales->rowCount(), 3);
    sales->setRowCount(2);
    QCoreApplication::sendEvent(&cash, &activation);
    EXPECT_EQ(sales->rowCount(), 2);
    cash.hide();
    cash.show();
    QCoreApplication::sendEvent(&cash, &activation);
    EXPECT_EQ(sales->rowCount(), 3);
    cash.close();
    EXPECT_TRUE(boxes.take().isEmpty());
}

TEST_F(SalesReportWindows, CashSalesInSpanishKeepOk)
{
    LanguageSwitch::setSpanish(true);
    addCashSale();
    QXVfrmCashSalesDate dialog(client, 1);
    dialog.show();
    dialog.activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.isActiveWindow(); }));
    EXPECT_EQ(dialog.windowTitle(), u"Reporte de Venta en Efectivo"_s);
    EXPECT_EQ(dialog.cmdCancel()->text(), u"Cancelar"_s);
    EXPECT_EQ(dialog.cmdOk()->text(), u"OK"_s);
    QXVfrmCashSalesReport window(client, 1);
    window.setReportdate(lastMonth().addDays(27));
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.MSFlexGrid1()->rowCount() >= 3; }));
    EXPECT_EQ(cell(window.MSFlexGrid1(), 0, 5), u"Nobmre"_s);
    EXPECT_EQ(window.windowTitle(), u"Reporte de Venta en Efectivo"_s);
    EXPECT_EQ(window.cmbPrint()->text(), u"Imprimir"_s);
    saveWindowScreenshot(window, u"QXVfrmCashSalesReport-es.png"_s);
}

TEST_F(SalesReportWindows, SalesCommissionPreviewNumbersItsPages)
{
    addSalesman(7, u"Smith"_s);
    for (int stock = 1; stock <= 60; ++stock)
        addSale({.stock = stock,
                 .sold = lastMonth().addDays(stock % 27),
                 .price = 1000,
                 .salesman = 7});
    QXVfrmSalesCommissionReport window(client, 1);
    window.StartDate = lastMonth();
    window.EndDate = lastMonth().addMonths(1).addDays(-1);
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.MSFlexGrid1()->rowCount() >= 62; }));
    EXPECT_EQ(cell(window.MSFlexGrid1(), 61, 12), u"Smith Total"_s);
    EXPECT_EQ(cell(window.MSFlexGrid1(), 61, 8), u"60000"_s);
    const QString path = PdfText::outputFolder() + u"/QXVfrmSalesCommissionReport.pdf"_s;
    QFile::remove(path);
    QString caption;
    int pages = 0;
    WindowTesting::whenModal("fuvFrmPrintPreview", [&](QWidget* shown) {
        auto* preview = static_cast<fuvFrmPrintPreview*>(shown);
        caption = preview->windowTitle();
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
    EXPECT_EQ(window.frmPrintPreview(), nullptr);
    EXPECT_EQ(caption, u"Print Preview - Sales Commission Report"_s);
    EXPECT_GT(pages, 1);
    if (!PdfText::available())
        GTEST_SKIP() << "pdftotext is not installed";
    const QString first = PdfText::text(path, 1);
    EXPECT_TRUE(first.contains(u"Sales Commission Report"_s)) << first.toStdString();
    EXPECT_TRUE(first.contains(u"Page 1"_s));
    EXPECT_TRUE(PdfText::text(path, 2).contains(u"Page 2"_s));
}

TEST_F(SalesReportWindows, CashSalesPrintInLandscapeAndLeaveThePrinterSo)
{
    addCashSale();
    QXVfrmCashSalesReport window(client, 1);
    window.setReportdate(lastMonth());
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.MSFlexGrid1()->rowCount() >= 3; }));
    const QString path = PdfText::outputFolder() + u"/QXVfrmCashSalesReport.pdf"_s;
    QFile::remove(path);
    QPrinter& printer = fuvClsProgramPrinter::instance().printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    QTest::mouseClick(window.cmbPrint(), Qt::LeftButton);
    EXPECT_TRUE(QFile::exists(path));
    // Nothing is put back: the next printout finds the printer in landscape.
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    fuvClsProgramPrinter::instance().resetPaper();
    EXPECT_TRUE(boxes.take().isEmpty());
    if (!PdfText::available())
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_TRUE(PdfText::text(path, 1).contains(u"Cash Sales Report"_s));
}

namespace {

// Remembers whether the window was still busy when each box was shown.
class BusyAtMessage final : public MessageBoxPort {
public:
    explicit BusyAtMessage(const QWidget& window) : m_window(window), m_before(MessageBox::port())
    {
        MessageBox::setPort(this);
    }
    ~BusyAtMessage() override { MessageBox::setPort(m_before); }
    BusyAtMessage(const BusyAtMessage&) = delete;
    BusyAtMessage& operator=(const BusyAtMessage&) = delete;
    Answer ask(const Request& request) override
    {
        texts.append(request.text);
        busy.append(modMainForm::isBusy(&m_window));
        return Answer::Ok;
    }
    QStringList texts;
    QList<bool> busy;

private:
    const QWidget& m_window;
    MessageBoxPort* m_before;
};

} // namespace

TEST_F(SalesReportWindows, TheGridIsFilledAndAFailureToldWhileTheWindowIsBusy)
{
    addCashSale();
    for (const qint32 user : {1, 999}) {
        SCOPED_TRACE(user);
        QXVfrmCashSalesReport window(client, user);
        window.setReportdate(lastMonth());
        QList<bool> busyWhileFilled;
        // The data rows, below the heading row the window writes first.
        QObject::connect(window.MSFlexGrid1()->model(), &QAbstractItemModel::rowsInserted,
                         [&](const QModelIndex&, int first, int) {
                             if (first > 0)
                                 busyWhileFilled.append(modMainForm::isBusy(&window));
                         });
        BusyAtMessage witness(window);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return !busyWhileFilled.isEmpty() || !witness.texts.isEmpty(); }));
        if (user == 1) {
            EXPECT_TRUE(witness.texts.isEmpty());
            EXPECT_FALSE(busyWhileFilled.contains(false));
        } else {
            ASSERT_EQ(witness.texts.size(), 1);
            EXPECT_TRUE(witness.texts.first().startsWith(u"An Error Has Occured: "_s));
            EXPECT_TRUE(witness.busy.first());
        }
        EXPECT_FALSE(modMainForm::isBusy(&window));
    }
}

TEST_F(SalesReportWindows, OnlyTheSalesCommissionWindowOpensWithItsProgressBarShown)
{
    QXVfrmCashSalesReport cash(client, 1);
    QXVfrmSalesCommissionReport commission(client, 1);
    QXVfrmVehiclesSoldResults sold(client, 1);
    QXVfrmMonthlyRecieptByLocAndTypeMain receipts(client, 1);
    QXVfrmInsuranceSummary insurance(client, 1);
    QXVfrmNotePrincipalReport principal(client, 1);
    const std::pair<ReportWindow*, bool> cases[] = {
        {&cash, false},     {&commission, true}, {&sold, false},
        {&receipts, false}, {&insurance, false}, {&principal, false},
    };
    for (const auto& [window, shown] : cases) {
        window->show();
        EXPECT_EQ(window->prgProgress()->isVisible(), shown) << window->objectName().toStdString();
        window->close();
    }
}

TEST_F(SalesReportWindows, SalesDialogsCloseOnlyThroughCancel)
{
    QXVfrmSalesCommissionReportDialog commission(client, 1);
    QXVfrmVehiclesSold sold(client, 1);
    for (SalesPeriodDialog* dialog : {static_cast<SalesPeriodDialog*>(&commission),
                                      static_cast<SalesPeriodDialog*>(&sold)}) {
        dialog->show();
        QTest::keyClick(dialog, Qt::Key_Escape);
        EXPECT_TRUE(dialog->isVisible()) << dialog->objectName().toStdString();
        QTest::mouseClick(dialog->cmdCancel(), Qt::LeftButton);
        EXPECT_FALSE(dialog->isVisible());
    }
}

TEST_F(SalesReportWindows, PreviewsOpenAtTheirWindowsCorner)
{
    addSale({.stock = 1, .sold = lastMonth().addDays(2), .price = 1000});
    QXVfrmSalesCommissionReport commission(client, 1);
    QXVfrmVehiclesSoldResults sold(client, 1);
    for (SalesListWindow* window : {static_cast<SalesListWindow*>(&commission),
                                    static_cast<SalesListWindow*>(&sold)}) {
        window->StartDate = lastMonth();
        window->EndDate = lastMonth().addMonths(1).addDays(-1);
    }
    QXVfrmInsuranceSummary insurance(client, 1);
    QTest::mouseClick(insurance.cmbCalculate(), Qt::LeftButton);
    const std::array<std::pair<ReportWindow*, QPushButton*>, 3> windows = {{
        {&commission, commission.printButton()},
        {&sold, sold.printButton()},
        {&insurance, insurance.cmbPrint()},
    }};
    for (const auto& [window, print] : windows) {
        window->show();
        window->move(137, 91);
        QPoint shownAt(-1, -1);
        WindowTesting::whenModal("fuvFrmPrintPreview", [&](QWidget* preview) {
            shownAt = preview->pos();
            preview->close();
        });
        QTest::mouseClick(print, Qt::LeftButton);
        // Give or take the window frame.
        EXPECT_LE((shownAt - window->pos()).manhattanLength(), 8)
            << window->objectName().toStdString() << ' ' << shownAt.x() << ',' << shownAt.y();
        window->close();
    }
}

TEST_F(SalesReportWindows, InsuranceSummaryPreviewsBeforeAnyReport)
{
    QXVfrmInsuranceSummary window(client, 1);
    window.show();
    bool shown = false;
    WindowTesting::whenModal("fuvFrmPrintPreview", [&](QWidget* preview) {
        shown = true;
        preview->close();
    });
    QTest::mouseClick(window.cmbPrint(), Qt::LeftButton);
    EXPECT_TRUE(shown);
    EXPECT_EQ(window.frmPrintPreview(), nullptr);
}
