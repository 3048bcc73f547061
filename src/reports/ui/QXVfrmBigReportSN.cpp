#include "reports/ui/QXVfrmBigReportSN.h"

#include "controls/fuvModControls.h"
#include "reports/QXVclsSNReportList.h"
#include "service/qevClsVoreClient.h"

#include <QDateEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>

namespace QXVfrmBigReportSNLayout {

using fuvModControls::twipsToPixelsX;
using fuvModControls::twipsToPixelsY;

constexpr int kClientWidth = 10710;
constexpr int kClientHeight = 7575;
// The window's border and title bar, which the placement rules count in.
constexpr int kFrameWidth = 90;
constexpr int kFrameHeight = 375;

} // namespace QXVfrmBigReportSNLayout

QXVfrmBigReportSN::QXVfrmBigReportSN(qevClsVoreClient& client, qint32 user, QWidget* parent)
    : MonthReportWindow(client, user, QStringLiteral("DTPicker1"), parent)
{
    using namespace QXVfrmBigReportSNLayout;
    setObjectName(QStringLiteral("QXVfrmBigReportSN"));
    setWindowTitle(QStringLiteral("Detailed Monthly Summary"));
    cmbCalculate()->setText(QStringLiteral("Calculate"));
    setCalculateDisabledWhileBusy(false);
    setFilledWhileBusy(true);
    placeAt(MSFlexGrid1(), 240, 240, 10215, 6495);
    placeAt(DTPicker1(), 240, 6960, 1455, 375);
    placeAt(cmbCalculate(), 9000, 6960, 1455, 375);
    placeAt(prgProgress(), 120, 7320, 10455, 255);
    setTabOrder(MSFlexGrid1(), DTPicker1());
    setTabOrder(DTPicker1(), prgProgress());
    setTabOrder(prgProgress(), cmbCalculate());
    resize(twipsToPixelsX(kClientWidth), twipsToPixelsY(kClientHeight));
    watchKeys();
}

QXVfrmBigReportSN::~QXVfrmBigReportSN() = default;

bool QXVfrmBigReportSN::calculateReport(const QDate& month, qevClsErrorMsgs& errors)
{
    m_list = std::make_unique<QXVclsSNReportList>();
    m_list->setRDate(month);
    return client().getDetailedSummaryReport(user(), *m_list, errors);
}

bool QXVfrmBigReportSN::fillGrid(GridSink& grid, const qevClsErrorMsgs& errors)
{
    Q_UNUSED(errors);
    m_list->FillGrid(grid);
    return true;
}

void QXVfrmBigReportSN::placeControls(int width, int height)
{
    using namespace QXVfrmBigReportSNLayout;
    width += kFrameWidth;
    height += kFrameHeight;
    if (width <= 1800 || height <= 1455)
        return;
    QTableWidget* grid = MSFlexGrid1();
    grid->resize(twipsToPixelsX(width - 585), twipsToPixelsY(height - 1455));
    cmbCalculate()->move(twipsToPixelsX(width - 1800), twipsToPixelsY(height - 990));
    prgProgress()->move(prgProgress()->x(), twipsToPixelsY(height - 630));
    DTPicker1()->move(DTPicker1()->x(), twipsToPixelsY(height - 990));
}
