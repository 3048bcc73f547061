#include "reports/ui/QXVfrmCashSalesReport.h"

#include "common/LanguageSwitch.h"
#include "common/RaisedError.h"
#include "common/qevClsErrorMsgs.h"
#include "controls/fuvModControls.h"
#include "deal/QXVmodReports.h"
#include "platform/MessageBox.h"
#include "platform/ui/TableWidgetGridSink.h"
#include "printing/ui/fuvClsProgramPrinter.h"
#include "printing/ui/fuvModPrintGrid.h"
#include "reports/QXVclsCashSalesReport.h"
#include "reports/ReportCells.h"
#include "service/qevClsVoreClient.h"

#include <QEvent>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>
#include <array>

namespace QXVfrmCashSalesReportLayout {

constexpr int kInsideWidth = 11175;
constexpr int kInsideHeight = 7320;
// The sizable window's border and title bar, which the placement rules count in.
constexpr int kFrameWidth = 165;
constexpr int kFrameHeight = 405;
// Price to total received show in the "Standard" form.
constexpr int kFirstAmount = 7;
constexpr int kLastAmount = 13;

constexpr std::array<ReportText, QXVclsCashSalesReport::kCells> headings = {{
    {u"Year", u"Año"},
    {u"Make", u"Marca"},
    {u"Model", u"Modelo"},
    {u"Vin", u"Vin"},
    {u"Sell Day", u"Fecha de Venta"},
    {u"Name", u"Nobmre"},
    {u"Deal Type", u"Tipo de Venta"},
    {u"Price", u"Precio"},
    {u"Trade in Credit", u"Credito por Intercombio"},
    {u"Tax", u"Impuesto"},
    {u"Misc Fees", u"Cootas Varias"},
    {u"Inventory Tax", u"Impuesto por Inventario"},
    {u"Deposit", u"Deposito"},
    {u"Total", u"Total"},
    {u"Received By", u"Recibido por"},
    {u"Trade Vin", u"Vin de Intercombio"},
}};

QString title()
{
    return LanguageSwitch::isSpanish() ? QStringLiteral("Reporte de Venta en Efectivo")
                                       : QStringLiteral("Cash Sales Report");
}

} // namespace QXVfrmCashSalesReportLayout

QXVfrmCashSalesReport::QXVfrmCashSalesReport(qevClsVoreClient& client, qint32 user, QWidget* parent)
    : ReportWindow(client, user, parent)
{
    using namespace QXVfrmCashSalesReportLayout;
    setObjectName(QStringLiteral("QXVfrmCashSalesReport"));
    setWindowTitle(QStringLiteral("Cash Sales Report"));
    MSFlexGrid1()->setColumnCount(QXVclsCashSalesReport::kCells);
    m_print = new QPushButton(QStringLiteral("Print"), this);
    m_print->setObjectName(QStringLiteral("cmbPrint"));
    m_print->setAutoDefault(false);
    placeAt(MSFlexGrid1(), 360, 240, kInsideWidth - 525, kInsideHeight - 1035);
    placeAt(prgProgress(), 360, kInsideHeight - 570, 8295, 255);
    placeAt(m_print, kInsideWidth - 2220, kInsideHeight - 570, 2055, 375);
    prgProgress()->hide();
    setTabOrder(MSFlexGrid1(), m_print);
    connect(m_print, &QPushButton::clicked, this, &QXVfrmCashSalesReport::Print);
    writeHeadings();
    sizeInside(kInsideWidth, kInsideHeight);
    watchKeys();
}

QXVfrmCashSalesReport::~QXVfrmCashSalesReport() = default;

void QXVfrmCashSalesReport::writeHeadings()
{
    using namespace QXVfrmCashSalesReportLayout;
    TableWidgetGridSink sink(MSFlexGrid1());
    ReportCells::writeHeadings(sink, headings.data(), int(headings.size()));
    MSFlexGrid1()->setCurrentCell(0, 0);
}

void QXVfrmCashSalesReport::Calculate()
{
    using namespace QXVfrmCashSalesReportLayout;
    if (disabled())
        return;
    writeHeadings();
    QXVclsCashSalesReport report;
    report.setReportdate(m_reportDate);
    qevClsErrorMsgs errors;
    runReport(
        [this, &report](qevClsErrorMsgs& list) {
            return client().getCashSalesReport(user(), report, list);
        },
        errors, false,
        [this, &report] {
            TableWidgetGridSink grid(MSFlexGrid1());
            report.FillGrid(grid);
            for (int row = 1; row < grid.rowCount(); ++row)
                for (int column = kFirstAmount; column <= kLastAmount; ++column)
                    grid.setText(row, column, standard(grid.text(row, column)));
            QXVmodReports::sizeGridColumns(grid, 0);
        });
    shadeFixedCells();
    if (LanguageSwitch::isSpanish()) {
        setWindowTitle(title());
        m_print->setText(QStringLiteral("Imprimir"));
    }
}

void QXVfrmCashSalesReport::Print()
{
    try {
        fuvClsProgramPrinter& printer = fuvClsProgramPrinter::instance();
        printer.printer().setPageOrientation(QPageLayout::Landscape);
        // The printer stays in landscape after the job.
        fuvModPrintGrid::printGrid(MSFlexGrid1(), QXVfrmCashSalesReportLayout::title());
    } catch (const RaisedError& failure) {
        MessageBox::show(failure.description(), MessageBox::programTitle());
    } catch (const std::exception& failure) {
        MessageBox::show(QString::fromLocal8Bit(failure.what()), MessageBox::programTitle());
    }
}

bool QXVfrmCashSalesReport::event(QEvent* event)
{
    const bool handled = ReportWindow::event(event);
    // Each showing computes afresh; coming back from its own message box or
    // print dialog keeps the grid the user is working in.
    if (firstActivation(event))
        Calculate();
    return handled;
}

void QXVfrmCashSalesReport::placeControls(int width, int height)
{
    using namespace QXVfrmCashSalesReportLayout;
    using fuvModControls::twipsToPixelsX;
    using fuvModControls::twipsToPixelsY;
    width += kFrameWidth;
    height += kFrameHeight;
    QTableWidget* grid = MSFlexGrid1();
    grid->resize(twipsToPixelsX(std::max(0, width - 690)),
                 twipsToPixelsY(std::max(0, height - 1440)));
    prgProgress()->move(prgProgress()->x(), twipsToPixelsY(height - 975));
    m_print->move(twipsToPixelsX(width - 2385), twipsToPixelsY(height - 975));
}
