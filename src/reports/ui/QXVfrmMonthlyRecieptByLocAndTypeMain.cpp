#include "reports/ui/QXVfrmMonthlyRecieptByLocAndTypeMain.h"

#include "common/LanguageSwitch.h"
#include "common/qevClsErrorMsgs.h"
#include "controls/fuvModControls.h"
#include "platform/ui/TableWidgetGridSink.h"
#include "printing/ui/fuvModPrintGrid.h"
#include "reports/QXVclsReceiptByLocationAndType.h"
#include "service/qevClsVoreClient.h"

#include <QEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>

namespace QXVfrmMonthlyRecieptByLocAndTypeMainLayout {

constexpr int kInsideWidth = 9855;
constexpr int kInsideHeight = 6990;
// The sizable window's border and title bar, which the placement rules count in.
constexpr int kFrameWidth = 165;
constexpr int kFrameHeight = 405;

} // namespace QXVfrmMonthlyRecieptByLocAndTypeMainLayout

QXVfrmMonthlyRecieptByLocAndTypeMain::QXVfrmMonthlyRecieptByLocAndTypeMain(qevClsVoreClient& client,
                                                                           qint32 user,
                                                                           QWidget* parent)
    : ReportWindow(client, user, parent)
{
    using namespace QXVfrmMonthlyRecieptByLocAndTypeMainLayout;
    setObjectName(QStringLiteral("QXVfrmMonthlyRecieptByLocAndTypeMain"));
    setWindowTitle(QStringLiteral("Monthly Receipt Summary by Location and Purpose"));
    MSFlexGrid1()->setObjectName(QStringLiteral("flxReportLocationPurpose"));
    setFixedCells(1, 1);
    m_print = new QPushButton(QStringLiteral("Print"), this);
    m_print->setObjectName(QStringLiteral("cmbPrint"));
    m_print->setAutoDefault(false);
    m_close = new QPushButton(QStringLiteral("Close"), this);
    m_close->setObjectName(QStringLiteral("cmbClose"));
    m_close->setAutoDefault(false);
    const int bottom = kInsideHeight + kFrameHeight - 1035;
    placeAt(MSFlexGrid1(), 240, 240, kInsideWidth + kFrameWidth - 600,
            kInsideHeight + kFrameHeight - 1500);
    placeAt(prgProgress(), 240, bottom, kInsideWidth + kFrameWidth - 3960, 255);
    prgProgress()->hide();
    placeAt(m_close, kInsideWidth + kFrameWidth - 3495, bottom, 1455, 375);
    placeAt(m_print, kInsideWidth + kFrameWidth - 1815, bottom, 1455, 375);
    setTabOrder(MSFlexGrid1(), m_close);
    setTabOrder(m_close, m_print);
    connect(m_print, &QPushButton::clicked, this, &QXVfrmMonthlyRecieptByLocAndTypeMain::Print);
    connect(m_close, &QPushButton::clicked, this, &QDialog::close);
    sizeInside(kInsideWidth, kInsideHeight);
    watchKeys();
}

QXVfrmMonthlyRecieptByLocAndTypeMain::~QXVfrmMonthlyRecieptByLocAndTypeMain() = default;

void QXVfrmMonthlyRecieptByLocAndTypeMain::Calculate()
{
    if (disabled())
        return;
    QXVclsReceiptByLocationAndType report;
    report.setReportdate(m_reportMonth);
    qevClsErrorMsgs errors;
    // On a failure the grid keeps what it showed.
    m_failed = !runReport(
        [this, &report](qevClsErrorMsgs& list) {
            return client().getMonthlyReceiptSummaryByLocationType(user(), report, list);
        },
        errors, false,
        [this, &report] {
            TableWidgetGridSink grid(MSFlexGrid1());
            report.FillGrid(grid);
            shadeFixedCells();
        });
    if (LanguageSwitch::isSpanish())
        setWindowTitle(QStringLiteral("Sumario Mensual de Recibo por Locacion y Proposito"));
}

QString QXVfrmMonthlyRecieptByLocAndTypeMain::printTitle() const
{
    return QStringLiteral("Report by Location and Purpose for ") +
           m_reportMonth.toString(QStringLiteral("MM/yyyy"));
}

void QXVfrmMonthlyRecieptByLocAndTypeMain::Print()
{
    fuvModPrintGrid::printGrid(MSFlexGrid1(), printTitle());
}

bool QXVfrmMonthlyRecieptByLocAndTypeMain::event(QEvent* event)
{
    const bool handled = ReportWindow::event(event);
    if (firstActivation(event) && !m_failed)
        Calculate();
    return handled;
}

void QXVfrmMonthlyRecieptByLocAndTypeMain::placeControls(int width, int height)
{
    using namespace QXVfrmMonthlyRecieptByLocAndTypeMainLayout;
    using fuvModControls::twipsToPixelsX;
    using fuvModControls::twipsToPixelsY;
    width += kFrameWidth;
    height += kFrameHeight;
    QTableWidget* grid = MSFlexGrid1();
    if (height > 1000) {
        grid->resize(grid->width(), twipsToPixelsY(height - 1500));
        for (QWidget* control : {static_cast<QWidget*>(prgProgress()),
                                 static_cast<QWidget*>(m_print), static_cast<QWidget*>(m_close)})
            control->move(control->x(), twipsToPixelsY(height - 1035));
    }
    if (width > 1000) {
        m_print->move(twipsToPixelsX(width - 1815), m_print->y());
        m_close->move(twipsToPixelsX(width - 3495), m_close->y());
        prgProgress()->resize(twipsToPixelsX(std::max(0, width - 3960)), prgProgress()->height());
        grid->resize(twipsToPixelsX(width - 600), grid->height());
    }
}
