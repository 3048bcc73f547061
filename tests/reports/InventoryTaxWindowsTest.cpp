#include "../printing/PdfText.h"
#include "FiguresFixture.h"
#include "app/ui/qevFrmMainForm.h"
#include "common/RaisedError.h"
#include "common/qevClsErrorMsgs.h"
#include "common/ui/modMainForm.h"
#include "forms/ui/ScannedFormWindow.h"
#include "platform/DbConnection.h"
#include "platform/MessageBox.h"
#include "printing/ui/fuvClsProgramPrinter.h"
#include "printing/ui/fuvModPrintingUi.h"
#include "reports/ui/QXVfrmVehicleInventoryTax.h"
#include "reports/ui/qevFrmReports.h"
#include "service/LoginOutcome.h"
#include "service/qevClsVoreClient.h"
#include "support/ScriptedMessageBox.h"
#include "support/WindowScreenshot.h"
#include "support/WindowTesting.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// The inventory tax statement window offscreen over sales of March 2024 at
// location 01.

namespace {

class InventoryTaxWindows : public FiguresTest {
protected:
    void SetUp() override
    {
        FiguresTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        connection()->execute(u"UPDATE tblLocation SET Name_of_Company = 'Best Cars' "
                              "WHERE Location_ID = '01'"_s);
    }
    void TearDown() override
    {
        fuvModPrinting::setPrintDialogHook({});
        fuvClsProgramPrinter::instance().printer().setOutputFileName(QString());
        fuvClsProgramPrinter::instance().resetPaper();
        QLocale::setDefault(m_locale);
    }
    void addSales(int count)
    {
        for (int i = 0; i < count; ++i) {
            Deal deal;
            deal.stock = 100 + i;
            deal.vin = u"VIN%1"_s.arg(i);
            deal.sold = QDate(2024, 3, 1 + i % 28);
            deal.invTaxRate = 0.002;
            addDeal(deal);
        }
    }
    std::unique_ptr<qevFrmMainForm> mainForm()
    {
        LoginOutcome login;
        login.isAdmin = true;
        login.numUserID = 1;
        return std::make_unique<qevFrmMainForm>(client, login, MainFormFeatures());
    }
    static void calculateMarch(QXVfrmVehicleInventoryTax& window)
    {
        window.dtpReportDate()->setDate(QDate(2024, 3, 14));
        QTest::mouseClick(window.cmbCalculate(), Qt::LeftButton);
    }

    ScriptedMessageBox boxes;
    qevClsVoreClient client;

private:
    QLocale m_locale;
};

} // namespace

TEST_F(InventoryTaxWindows, FromTheMenuCalculateDrawsPageOneAndEnablesNext)
{
    addSales(1);
    const auto form = mainForm();
    bool drawn = false, nextEnabled = false, previousEnabled = true;
    QString location;
    WindowTesting::whenModal("qevFrmReports", [&](QWidget* widget) {
        auto* menu = static_cast<qevFrmReports*>(widget);
        WindowTesting::whenModal("QXVfrmVehicleInventoryTax", [&](QWidget* shown) {
            QPointer<QXVfrmVehicleInventoryTax> window =
                static_cast<QXVfrmVehicleInventoryTax*>(shown);
            location = window->cboLocation()->currentText();
            EXPECT_FALSE(window->cmbPrint()->isEnabled());
            EXPECT_FALSE(window->cmbNextPage()->isEnabled());
            calculateMarch(*window);
            drawn = !window->Picture1()->pixmap().isNull();
            nextEnabled = window->cmbNextPage()->isEnabled();
            previousEnabled = window->cmbPreviousPAge()->isEnabled();
            saveWindowScreenshot(*window, u"QXVfrmVehicleInventoryTax.png"_s);
            window->close();
        });
        QTest::mouseClick(menu->button(u"cmdInventoryTaxReport"_s), Qt::LeftButton);
        menu->close();
    });
    qevClsErrorMsgs errors;
    qevFrmReports::opener()(*form, errors);
    EXPECT_EQ(location, u"01 -- Main Lot"_s);
    EXPECT_TRUE(drawn);
    EXPECT_TRUE(nextEnabled);
    EXPECT_FALSE(previousEnabled);
    EXPECT_TRUE(boxes.take().isEmpty());
}

TEST_F(InventoryTaxWindows, ZoomStepsAndItsBounds)
{
    QXVfrmVehicleInventoryTax window(client, 1);
    window.show();
    EXPECT_DOUBLE_EQ(window.zoom(), 1.4);
    calculateMarch(window);
    EXPECT_DOUBLE_EQ(window.zoom(), 1.3);
    calculateMarch(window);
    EXPECT_DOUBLE_EQ(window.zoom(), 1.2);
    QTest::mouseClick(window.cmbZoomin(), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(window.zoom(), 1.3);
    // Each step adds or takes 0.1 from the factor as it stands, unrounded.
    EXPECT_EQ(window.zoom(), 1.4 - 0.1 - 0.1 + 0.1);
    for (int i = 0; i < 40; ++i)
        window.zoomOut();
    EXPECT_DOUBLE_EQ(window.zoom(), 0.3);
    for (int i = 0; i < 40; ++i)
        window.zoomIn();
    EXPECT_DOUBLE_EQ(window.zoom(), 3.0);
    EXPECT_EQ(window.Picture1()->size(),
              QXVfrmVehicleInventoryTax::pageSize(ScannedFormWindow::screenHeight(), 3.0));
}

namespace {

// Writes down the pointer shape of a widget each time it changes.
class CursorShapes final : public QObject {
public:
    explicit CursorShapes(QWidget* watched) : m_watched(watched) { watched->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_watched && event->type() == QEvent::CursorChange)
            shapes.append(m_watched->cursor().shape());
        return false;
    }
    QList<Qt::CursorShape> shapes;

private:
    QWidget* m_watched;
};

} // namespace

// While Calculate works the page shows the hourglass, then the four-way
// arrow again, whether the calculation succeeds or not.
TEST_F(InventoryTaxWindows, ThePageShowsTheHourglassWhileCalculateWorks)
{
    addSales(1);
    QXVfrmVehicleInventoryTax window(client, 1);
    window.show();
    CursorShapes page(window.Picture1());
    calculateMarch(window);
    EXPECT_EQ(page.shapes, (QList<Qt::CursorShape>{Qt::WaitCursor, Qt::SizeAllCursor}));
    EXPECT_EQ(window.Picture1()->cursor().shape(), Qt::SizeAllCursor);

    // SetSpanish is the window's own member.
    window.SetSpanish();
    EXPECT_EQ(window.cmbCalculate()->text(), u"Calcular"_s);
}

// Made smaller than 10845 by 6570 twips the window keeps that size, so
// every control stays inside it.
TEST_F(InventoryTaxWindows, TheWindowKeepsItsSmallestSizeAndEveryControlInside)
{
    QXVfrmVehicleInventoryTax window(client, 1);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.resize(300, 200);
    QCoreApplication::processEvents();
    // The outer size, frame and title bar included, stops at the smallest.
    EXPECT_GE(window.frameGeometry().width(), 10845 / 15);
    EXPECT_GE(window.frameGeometry().height(), 6570 / 15);
    const QRect inside = window.rect();
    for (QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!control->isVisible())
            continue;
        EXPECT_TRUE(inside.contains(control->geometry()))
            << control->objectName().toStdString() << " at " << control->x() << "," << control->y()
            << " " << control->width() << "x" << control->height() << " in " << window.width()
            << "x" << window.height();
    }
    saveWindowScreenshot(window, u"QXVfrmVehicleInventoryTax-smallest.png"_s);
}

TEST_F(InventoryTaxWindows, TheDateIsProposedOnceAShowing)
{
    QXVfrmVehicleInventoryTax window(client, 1);
    window.setToday(QDate(2024, 4, 20));
    QEvent activation(QEvent::WindowActivate);
    window.show();
    QCoreApplication::sendEvent(&window, &activation);
    EXPECT_EQ(window.dtpReportDate()->date(), QDate(2024, 3, 20));
    // Back from a message box or another program: the date picked stays.
    window.dtpReportDate()->setDate(QDate(2022, 7, 1));
    QCoreApplication::sendEvent(&window, &activation);
    EXPECT_EQ(window.dtpReportDate()->date(), QDate(2022, 7, 1));
    window.hide();
    window.show();
    QCoreApplication::sendEvent(&window, &activation);
    EXPECT_EQ(window.dtpReportDate()->date(), QDate(2024, 3, 20));
}

TEST_F(InventoryTaxWindows, PagesStepAndTheirButtonsFollow)
{
    addSales(20);
    QXVfrmVehicleInventoryTax window(client, 1);
    window.show();
    calculateMarch(window);
    ASSERT_NE(window.statement(), nullptr);
    ASSERT_EQ(window.statement()->NumPages(), 4);
    const auto buttons = [&]() -> QString {
        return QString::number(window.currentPage()) +
               (window.cmbPreviousPAge()->isEnabled() ? u"P"_s : u"-"_s) +
               (window.cmbNextPage()->isEnabled() ? u"N"_s : u"-"_s);
    };
    EXPECT_EQ(buttons(), u"1-N"_s);
    QStringList seen;
    for (int i = 0; i < 4; ++i) {
        QTest::mouseClick(window.cmbNextPage(), Qt::LeftButton);
        seen << buttons();
    }
    EXPECT_EQ(seen, (QStringList{u"2PN"_s, u"3PN"_s, u"4P-"_s, u"4P-"_s}));
    window.previousPage();
    EXPECT_EQ(buttons(), u"3PN"_s);
    // A name typed and entered shows at once: the page is drawn again.
    window.Text1()->setText(u"Pat"_s);
    QSignalSpy drawn(&window, &QXVfrmVehicleInventoryTax::previewDrawn);
    QTest::keyClick(window.Text1(), Qt::Key_Return);
    ASSERT_EQ(drawn.count(), 1);
    EXPECT_EQ(drawn.first().first().toInt(), 3);
}

// A calculation the facade refuses is told while the window is still busy;
// the new statement stays the current one and the buttons stay as they were.
TEST_F(InventoryTaxWindows, ARefusedCalculationIsToldAndKeepsTheNewStatement)
{
    QXVfrmVehicleInventoryTax window(client, 404);
    window.show();
    bool busyWhileTold = false;
    boxes.onShow([&] { busyWhileTold = modMainForm::isBusy(&window); });
    calculateMarch(window);
    const QStringList shown = boxes.take();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().startsWith(u"Error.|An Error Has Occured: "_s))
        << shown.first().toStdString();
    EXPECT_TRUE(busyWhileTold);
    EXPECT_FALSE(modMainForm::isBusy(&window));
    ASSERT_NE(window.statement(), nullptr);
    EXPECT_EQ(window.statement()->LocID(), u"01"_s);
    EXPECT_EQ(window.statement()->Reportdate(), QDate(2024, 3, 14));
    for (QPushButton* button : {window.cmbZoomin(), window.cmbZoomout(), window.cmbPrint(),
                                window.cmbNextPage(), window.cmbPreviousPAge()})
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    EXPECT_DOUBLE_EQ(window.zoom(), 1.4);
    EXPECT_EQ(window.Picture1()->cursor().shape(), Qt::SizeAllCursor);
}

// The page follows the pointer: each position is rounded to the nearest
// pixel, halves to the even neighbour.
TEST_F(InventoryTaxWindows, DraggingRoundsHalvesToTheEvenPixel)
{
    QXVfrmVehicleInventoryTax window(client, 1);
    window.show();
    QWidget* page = window.Picture1();
    const auto send = [page](QEvent::Type type, QPointF at, Qt::MouseButtons held) {
        QMouseEvent event(type, at, page->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QCoreApplication::sendEvent(page, &event);
    };
    send(QEvent::MouseButtonPress, {10.5, 10.5}, Qt::LeftButton);
    send(QEvent::MouseMove, {20.0, 20.0}, Qt::LeftButton);
    EXPECT_EQ(page->pos(), QPoint(10, 10));
    send(QEvent::MouseMove, {30.0, 30.0}, Qt::NoButton);
    EXPECT_EQ(page->pos(), QPoint(10, 10));
    send(QEvent::MouseButtonRelease, {25.5, 24.5}, Qt::NoButton);
    EXPECT_EQ(page->pos(), QPoint(26, 24));
}

// The paper chosen in the print dialog stays with the program's printer.
TEST_F(InventoryTaxWindows, ThePaperChosenForTheStatementStays)
{
    addSales(1);
    QXVfrmVehicleInventoryTax window(client, 1);
    window.show();
    calculateMarch(window);
    const QString path = PdfText::outputFolder() + u"/QXVfrmVehicleInventoryTax-legal.pdf"_s;
    QFile::remove(path);
    fuvModPrinting::setPrintDialogHook([&](QPrintDialog& dialog) {
        dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog.printer()->setOutputFileName(path);
        dialog.printer()->setPageSize(QPageSize(QPageSize::Legal));
        dialog.printer()->setPageOrientation(QPageLayout::Landscape);
        return true;
    });
    ASSERT_TRUE(window.ShowPrinter(&window, 260, 3));
    EXPECT_TRUE(QFile::exists(path));
    const QPrinter& printer = fuvClsProgramPrinter::instance().printer();
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::Legal);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);

    // The Print button asks for portrait before the dialog opens.
    QPageLayout::Orientation offered = QPageLayout::Landscape;
    fuvModPrinting::setPrintDialogHook([&](QPrintDialog& dialog) {
        offered = dialog.printer()->pageLayout().orientation();
        return false;
    });
    QTest::mouseClick(window.cmbPrint(), Qt::LeftButton);
    EXPECT_EQ(offered, QPageLayout::Portrait);
}

// A failure while printing ends the Print button's work with its own
// description, under the program's title.
TEST_F(InventoryTaxWindows, AFailureWhilePrintingIsToldUnderTheProgramsTitle)
{
    addSales(1);
    QXVfrmVehicleInventoryTax window(client, 1);
    window.show();
    calculateMarch(window);
    boxes.clear();
    fuvModPrinting::setPrintDialogHook([](QPrintDialog&) -> bool {
        throw RaisedError(482, u"Printer error"_s);
    });
    QTest::mouseClick(window.cmbPrint(), Qt::LeftButton);
    EXPECT_EQ(boxes.take(), QStringList{MessageBox::programTitle() + u"|Printer error"_s});
}

TEST_F(InventoryTaxWindows, PagesTwoAndThreeOfFourPrintAsTwoPages)
{
    addSales(20);
    QXVfrmVehicleInventoryTax window(client, 1);
    window.show();
    EXPECT_FALSE(window.ShowPrinter(&window, 260, 4));
    calculateMarch(window);
    const QString path = PdfText::outputFolder() + u"/QXVfrmVehicleInventoryTax.pdf"_s;
    QFile::remove(path);
    int offeredFrom = 0, offeredTo = 0;
    fuvModPrinting::setPrintDialogHook([&](QPrintDialog& dialog) {
        offeredFrom = dialog.minPage();
        offeredTo = dialog.maxPage();
        dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog.printer()->setOutputFileName(path);
        dialog.printer()->setPrintRange(QPrinter::PageRange);
        dialog.printer()->setFromTo(2, 3);
        return true;
    });
    ASSERT_TRUE(window.ShowPrinter(&window, 260, 4));
    EXPECT_EQ(offeredFrom, 1);
    EXPECT_EQ(offeredTo, 4);
    EXPECT_TRUE(boxes.take().isEmpty());
    if (!PdfText::available())
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_EQ(PdfText::pageCount(path), 2);
    EXPECT_TRUE(PdfText::text(path, 1).contains(u"VIN0"_s));
    const QString second = PdfText::text(path, 2);
    EXPECT_TRUE(second.contains(u"Total"_s) && second.contains(u"400.00"_s))
        << second.toStdString();

    fuvModPrinting::setPrintDialogHook([](QPrintDialog&) { return false; });
    EXPECT_FALSE(window.ShowPrinter(&window, 260, 4));
}
