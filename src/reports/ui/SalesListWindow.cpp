#include "reports/ui/SalesListWindow.h"

#include "common/LanguageSwitch.h"
#include "common/qevClsErrorMsgs.h"
#include "controls/fuvModControls.h"
#include "platform/ui/TableWidgetGridSink.h"
#include "printing/ui/GridTablePreview.h"
#include "reports/QXVclsSalesCommissionReport.h"

#include <QEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>

namespace SalesListWindowLayout {

constexpr int kInsideWidth = 11400;
constexpr int kInsideHeight = 6600;
// The sizable window's border and title bar, which the placement rules count in.
constexpr int kFrameWidth = 165;
constexpr int kFrameHeight = 405;

} // namespace SalesListWindowLayout

SalesListWindow::SalesListWindow(qevClsVoreClient& client, qint32 user, const Look& look,
                                 QWidget* parent)
    : ReportWindow(client, user, parent), m_look(look)
{
    using namespace SalesListWindowLayout;
    setWindowTitle(look.caption);
    MSFlexGrid1()->setColumnCount(QXVclsSalesCommissionReport::kColumns);
    m_print = new QPushButton(QStringLiteral("Print"), this);
    m_print->setObjectName(look.printButtonName);
    m_print->setAutoDefault(false);
    m_printout = new GridTablePreview(this);
    const int width = kInsideWidth + kFrameWidth;
    const int height = kInsideHeight + kFrameHeight;
    placeAt(MSFlexGrid1(), 240, 240, width - look.gridWidthOffset, height - look.gridHeightOffset);
    placeAt(prgProgress(), 240, height - look.progressTopOffset, 6000, 255);
    placeAt(m_print, width - look.printLeftOffset, height - look.printTopOffset, 1455, 375);
    setTabOrder(MSFlexGrid1(), m_print);
    connect(m_print, &QPushButton::clicked, this, &SalesListWindow::Print);
    sizeInside(kInsideWidth, kInsideHeight);
    watchKeys();
}

SalesListWindow::~SalesListWindow() = default;

fuvFrmPrintPreview* SalesListWindow::frmPrintPreview() const
{
    return m_printout->preview();
}

void SalesListWindow::Calculate()
{
    if (disabled())
        return;
    // The report is made once and kept while the window is loaded.
    if (!m_report)
        m_report = std::make_unique<QXVclsSalesCommissionReport>();
    QXVclsSalesCommissionReport& report = *m_report;
    report.StartDate = StartDate;
    report.EndDate = EndDate;
    report.location = location;
    report.TypeOfSale = TypeOfSale;
    qevClsErrorMsgs errors;
    runReport([this, &report](qevClsErrorMsgs& list) { return calculate(report, list); }, errors,
              false,
              [this, &report] {
                  TableWidgetGridSink grid(MSFlexGrid1());
                  report.FillGrid(grid);
                  arrange(grid);
                  MSFlexGrid1()->setRowHeight(0, 2 * MSFlexGrid1()->rowHeight(0));
                  shadeFixedCells();
              });
    if (LanguageSwitch::isSpanish()) {
        setWindowTitle(m_look.spanishCaption);
        m_print->setText(QStringLiteral("Imprimir"));
    }
}

void SalesListWindow::Print()
{
    GridTablePreview::Table table;
    table.rightColumns = m_look.rightColumns;
    table.landscape = true;
    table.atOwner = true;
    m_printout->show(*MSFlexGrid1(), table, previewCaption(), pageTitle());
}

bool SalesListWindow::event(QEvent* event)
{
    const bool handled = ReportWindow::event(event);
    if (event->type() == QEvent::WindowActivate && !m_activated) {
        m_activated = true;
        Calculate();
    }
    return handled;
}

void SalesListWindow::placeControls(int width, int height)
{
    using namespace SalesListWindowLayout;
    using fuvModControls::twipsToPixelsX;
    using fuvModControls::twipsToPixelsY;
    width += kFrameWidth;
    height += kFrameHeight;
    if (width <= m_look.minWidth || height <= m_look.minHeight)
        return;
    MSFlexGrid1()->resize(twipsToPixelsX(width - m_look.gridWidthOffset),
                          twipsToPixelsY(height - m_look.gridHeightOffset));
    prgProgress()->move(prgProgress()->x(), twipsToPixelsY(height - m_look.progressTopOffset));
    m_print->move(twipsToPixelsX(width - m_look.printLeftOffset),
                  twipsToPixelsY(height - m_look.printTopOffset));
}
