#include "FiguresFixture.h"
#include "app/ui/qevFrmMainForm.h"
#include "common/TextForm.h"
#include "common/qevClsErrorMsgs.h"
#include "common/ui/modMainForm.h"
#include "forms/ui/ScannedFormWindow.h"
#include "platform/DbConnection.h"
#include "platform/MessageBox.h"
#include "printing/ui/fuvClsProgramPrinter.h"
#include "printing/ui/fuvModPrintingUi.h"
#include "reports/InventoryDeclarationForm.h"
#include "reports/QXVclsInventoryTaxReport.h"
#include "reports/ui/QXVfrmVehicleInventoryDec.h"
#include "reports/ui/qevFrmReports.h"
#include "service/LoginOutcome.h"
#include "service/qevClsVoreClient.h"
#include "support/ScriptedMessageBox.h"
#include "support/WindowScreenshot.h"
#include "support/WindowTesting.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// The yearly inventory declaration: its fields at their points, and its
// window over the sales of 2024 at location 01.

namespace {

class RecordingWriter final : public InventoryDeclarationForm::Writer {
public:
    void drawText(int x, int y, const QString& text, Qt::AlignmentFlag alignment) override
    {
        texts.insert(u"%1,%2"_s.arg(x).arg(y) + (alignment == Qt::AlignLeft    ? u"L"_s
                                                 : alignment == Qt::AlignRight ? u"R"_s
                                                                               : u"C"_s),
                     text);
    }
    QMultiHash<QString, QString> texts;
};

QXVclsInventoryTaxReport declarationOf(double netAmount, int netUnits)
{
    QStringList fields(30);
    fields[0] = u"0%"_s;
    fields[1] = u"01"_s;
    fields[2] = u"Pat Owner"_s;
    fields[3] = u"1/1/2024"_s;
    fields[4] = u"12/31/2024"_s;
    fields[16] = u"9 Lot Rd"_s;
    fields[17] = QString();
    for (int i : {18, 20, 22, 23, 24, 26, 27, 28})
        fields[i] = u"0"_s;
    fields[21] = QString::number(netUnits);
    fields[25] = QString::number(netAmount, 'g', 17);
    fields[29] = u"2"_s;
    QString text;
    for (const QString& field : fields)
        text += field + TextForm::separator(128);
    QXVclsInventoryTaxReport report;
    report.FromString(text);
    return report;
}

class InventoryDeclaration : public FiguresTest {
protected:
    void SetUp() override
    {
        FiguresTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override { QLocale::setDefault(m_locale); }

    ScriptedMessageBox boxes;
    qevClsVoreClient client;

private:
    QLocale m_locale;
};

} // namespace

TEST_F(InventoryDeclaration, TheFieldsAtTheirPointsAndAlignments)
{
    RecordingWriter writer;
    InventoryDeclarationForm::draw(writer, declarationOf(12345.6, 3), u"Pat"_s, u"Owner"_s);
    EXPECT_EQ(writer.texts.value(u"350,2430R"_s), u"12,345.60"_s);
    EXPECT_EQ(writer.texts.value(u"350,2770R"_s), u"12,345.60"_s);
    EXPECT_EQ(writer.texts.value(u"1050,2770R"_s), u"1,028.80"_s);
    EXPECT_EQ(writer.texts.value(u"2000,280C"_s), u"2024"_s);
    EXPECT_EQ(writer.texts.value(u"50,2270C"_s), u"3"_s);
    EXPECT_EQ(writer.texts.value(u"750,2270C"_s), u"0"_s);
    EXPECT_EQ(writer.texts.value(u"1050,2430R"_s), u"0.00"_s);
    EXPECT_EQ(writer.texts.values(u"50,800L"_s), QStringList{u"Pat Owner"_s});
    EXPECT_EQ(writer.texts.value(u"50,2020L"_s), u"Pat Owner"_s);
    // The location line keeps its comma with an empty city line.
    EXPECT_EQ(writer.texts.value(u"1100,1300L"_s), u"9 Lot Rd, "_s);
    EXPECT_EQ(writer.texts.value(u"50,1100L"_s), u"Pat"_s);
    EXPECT_EQ(writer.texts.value(u"1900,1100L"_s), u"Owner"_s);
    EXPECT_EQ(writer.texts.size(), 26);
}

TEST_F(InventoryDeclaration, OpenedInJanuaryItProposesDecemberAndCoversThatYear)
{
    Deal sale;
    sale.stock = 5;
    sale.sold = QDate(2024, 12, 31);
    sale.price = 12345.6;
    addDeal(sale);
    sale.stock = 6;
    sale.vin = u"VIN6"_s;
    sale.sold = QDate(2025, 1, 2);
    addDeal(sale);
    QXVfrmVehicleInventoryDec window(client, 1);
    window.setToday(QDate(2025, 1, 15));
    window.show();
    window.activateWindow();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return window.dtpReportDate()->date().year() == 2024; }, 60000));
    EXPECT_EQ(window.dtpReportDate()->date(), QDate(2024, 12, 15));
    QTest::mouseClick(window.cmbCalculate(), Qt::LeftButton);
    ASSERT_NE(window.statement(), nullptr);
    EXPECT_EQ(window.statement()->periodStart(), QDate(2024, 1, 1));
    EXPECT_EQ(window.statement()->periodEnd(), QDate(2024, 12, 31));
    EXPECT_EQ(window.statement()->BreakdownUnitsNet(), 1);
    EXPECT_TRUE(window.cmbPrint()->isEnabled());
    EXPECT_DOUBLE_EQ(window.zoom(), 1.3);
    EXPECT_FALSE(window.Picture1()->pixmap().isNull());
    EXPECT_TRUE(boxes.take().isEmpty());
}

TEST_F(InventoryDeclaration, TheWindowHasTheDeclarationsOwnDesign)
{
    QXVfrmVehicleInventoryDec window(client, 1);
    const auto px = [](int twips) {
        return twips / 15;
    };
    EXPECT_EQ(window.size(), QSize(px(10935), px(8175)));
    const struct {
        QWidget* control;
        int width;
    } cases[] = {
        {window.cmbCalculate(), 1215},    {window.cmbPrint(), 1215},
        {window.cmbPreviousPAge(), 1215}, {window.cmbNextPage(), 1215},
        {window.dtpReportDate(), 2055},   {window.cboLocation(), 2055},
        {window.Text1(), 4575},           {window.Text2(), 4575},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.control->width(), px(c.width)) << c.control->objectName().toStdString();
    EXPECT_EQ(window.cmbNextPage()->x(), px(1560));
    EXPECT_EQ(window.dtpReportDate()->x(), px(2880));
    EXPECT_EQ(window.Text1()->x(), px(360));
}

TEST_F(InventoryDeclaration, FromTheMenuCalculateDrawsTheDeclaration)
{
    LoginOutcome login;
    login.isAdmin = true;
    login.numUserID = 1;
    qevFrmMainForm form(client, login, MainFormFeatures());
    bool drawn = false;
    WindowTesting::whenModal("qevFrmReports", [&](QWidget* widget) {
        auto* menu = static_cast<qevFrmReports*>(widget);
        WindowTesting::whenModal("QXVfrmVehicleInventoryDec", [&](QWidget* shown) {
            QPointer<QXVfrmVehicleInventoryDec> window =
                static_cast<QXVfrmVehicleInventoryDec*>(shown);
            QTest::mouseClick(window->cmbCalculate(), Qt::LeftButton);
            drawn = !window->Picture1()->pixmap().isNull();
            saveWindowScreenshot(*window, u"QXVfrmVehicleInventoryDec.png"_s);
            window->close();
        });
        QTest::mouseClick(menu->button(u"cmdInventoryDec"_s), Qt::LeftButton);
        menu->close();
    });
    qevClsErrorMsgs errors;
    qevFrmReports::opener()(form, errors);
    EXPECT_TRUE(drawn);
    EXPECT_TRUE(boxes.take().isEmpty());
}

TEST_F(InventoryDeclaration, PrintingSetsNoPaperBeforeAndKeepsWhatTheDialogChose)
{
    QXVfrmVehicleInventoryDec window(client, 1);
    window.show();
    QTest::mouseClick(window.cmbCalculate(), Qt::LeftButton);
    ASSERT_NE(window.statement(), nullptr);
    QPrinter& printer = fuvClsProgramPrinter::instance().printer();
    printer.setPageSize(QPageSize(QPageSize::Legal));
    printer.setPageOrientation(QPageLayout::Landscape);
    fuvModPrinting::setPrintDialogHook([](QPrintDialog&) { return false; });
    EXPECT_FALSE(window.ShowPrinter(&window, 260, 1));
    // A cancelled dialog changes no setting.
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::Legal);
    const QString path = QDir::temp().filePath(u"dxm-declaration-paper.pdf"_s);
    fuvModPrinting::setPrintDialogHook([&](QPrintDialog& dialog) {
        EXPECT_EQ(dialog.printer()->pageLayout().orientation(), QPageLayout::Landscape);
        dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog.printer()->setOutputFileName(path);
        dialog.printer()->setPageSize(QPageSize(QPageSize::A4));
        return true;
    });
    EXPECT_TRUE(window.ShowPrinter(&window, 260, 1));
    fuvModPrinting::setPrintDialogHook(nullptr);
    // The chosen paper stays the program's for later printouts.
    const QPageLayout kept = printer.pageLayout();
    fuvClsProgramPrinter::instance().resetPaper();
    QFile::remove(path);
    EXPECT_EQ(kept.orientation(), QPageLayout::Landscape);
    EXPECT_EQ(kept.pageSize().id(), QPageSize::A4);
    EXPECT_TRUE(boxes.take().isEmpty());
}

TEST_F(InventoryDeclaration, EveryDrawingSizesThePageViewAndTheScreenIsDrawnAgainAfterPrinting)
{
    QXVfrmVehicleInventoryDec window(client, 1);
    window.show();
    QTest::mouseClick(window.cmbCalculate(), Qt::LeftButton);
    ASSERT_NE(window.statement(), nullptr);
    const QSize onScreen = window.Picture1()->size();
    // A picture of the screen drawn at twice the zoom: the page view takes
    // that page's size, worked out from the screen's height.
    const QSize twice = QXVfrmVehicleInventoryDec::pageSize(ScannedFormWindow::screenHeight(), 2.0);
    ASSERT_NE(twice, onScreen);
    QImage target(twice, QImage::Format_RGB32);
    {
        QPainter painter(&target);
        window.drawPage(painter, 2.0, 1);
    }
    EXPECT_EQ(window.Picture1()->size(), twice);
    const QString path = QDir::temp().filePath(u"dxm-declaration-view.pdf"_s);
    fuvModPrinting::setPrintDialogHook([&](QPrintDialog& dialog) {
        dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog.printer()->setOutputFileName(path);
        return true;
    });
    QTest::mouseClick(window.cmbPrint(), Qt::LeftButton);
    fuvModPrinting::setPrintDialogHook(nullptr);
    fuvClsProgramPrinter::instance().resetPaper();
    QFile::remove(path);
    EXPECT_EQ(window.Picture1()->size(), onScreen);
    EXPECT_TRUE(boxes.take().isEmpty());
}

namespace {

// Remembers whether the window was still busy when each box was shown.
class BusyWitness final : public MessageBoxPort {
public:
    explicit BusyWitness(const QWidget& window) : m_window(window), m_before(MessageBox::port())
    {
        MessageBox::setPort(this);
    }
    ~BusyWitness() override { MessageBox::setPort(m_before); }
    BusyWitness(const BusyWitness&) = delete;
    BusyWitness& operator=(const BusyWitness&) = delete;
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

TEST_F(InventoryDeclaration, AFailedCalculationIsToldWhileBusyAndKeepsTheNewDeclaration)
{
    QXVfrmVehicleInventoryDec window(client, 999);
    window.show();
    BusyWitness witness(window);
    QTest::mouseClick(window.cmbCalculate(), Qt::LeftButton);
    ASSERT_EQ(witness.texts.size(), 1);
    EXPECT_TRUE(witness.texts.first().startsWith(u"An Error Has Occured: "_s));
    EXPECT_TRUE(witness.busy.first());
    EXPECT_FALSE(modMainForm::isBusy(&window));
    ASSERT_NE(window.statement(), nullptr);
    EXPECT_EQ(window.statement()->LocID(), u"01"_s);
    // Enter now draws the new, empty declaration.
    int drawn = 0;
    QObject::connect(&window, &QXVfrmVehicleInventoryTax::previewDrawn, [&drawn] { ++drawn; });
    window.Text1()->setFocus();
    QTest::keyClick(window.Text1(), Qt::Key_Return);
    EXPECT_EQ(drawn, 1);
}

TEST_F(InventoryDeclaration, WithoutLocationsCalculateRunsWithAnEmptyLocation)
{
    connection()->execute(u"DELETE FROM tblLocation"_s);
    QXVfrmVehicleInventoryDec window(client, 1);
    window.show();
    EXPECT_EQ(window.cboLocation()->count(), 0);
    QTest::mouseClick(window.cmbCalculate(), Qt::LeftButton);
    EXPECT_TRUE(boxes.take().isEmpty());
    ASSERT_NE(window.statement(), nullptr);
    EXPECT_TRUE(window.statement()->LocID().isEmpty());
    EXPECT_TRUE(window.cmbPrint()->isEnabled());
}

TEST_F(InventoryDeclaration, TheDeclarationAndThePageOffsetOutliveTheWindow)
{
    QPoint draggedTo;
    {
        QXVfrmVehicleInventoryDec window(client, 1);
        window.show();
        QTest::mouseClick(window.cmbCalculate(), Qt::LeftButton);
        ASSERT_NE(window.statement(), nullptr);
        QLabel* page = window.Picture1();
        QTest::mousePress(page, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseRelease(page, Qt::LeftButton, {}, QPoint(30, 25));
        draggedTo = page->pos();
    }
    QXVfrmVehicleInventoryDec again(client, 1);
    again.show();
    // The controls start as designed, but the last declaration is still the
    // window's: Enter draws it, and a drag goes on from the last offset.
    EXPECT_FALSE(again.cmbPrint()->isEnabled());
    ASSERT_NE(again.statement(), nullptr);
    EXPECT_EQ(again.statement()->LocID(), u"01"_s);
    int drawn = 0;
    QObject::connect(&again, &QXVfrmVehicleInventoryTax::previewDrawn, [&drawn] { ++drawn; });
    again.Text1()->setFocus();
    QTest::keyClick(again.Text1(), Qt::Key_Return);
    EXPECT_EQ(drawn, 1);
    QLabel* page = again.Picture1();
    QTest::mousePress(page, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(page, Qt::LeftButton, {}, QPoint(8, 9));
    EXPECT_EQ(page->pos(), draggedTo + QPoint(3, 4));
}
