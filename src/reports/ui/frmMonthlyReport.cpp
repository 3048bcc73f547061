#include "reports/ui/frmMonthlyReport.h"

#include "common/LanguageSwitch.h"
#include "common/ValueText.h"
#include "common/qevClsErrorMsgs.h"
#include "controls/fuvModControls.h"
#include "platform/MessageBox.h"
#include "printing/ui/GridTablePreview.h"
#include "reports/QXVclsLocReportList.h"
#include "service/qevClsVoreClient.h"

#include <QDateEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>

namespace frmMonthlyReportLayout {

using fuvModControls::twipsToPixelsX;
using fuvModControls::twipsToPixelsY;

constexpr int kClientWidth = 9570;
constexpr int kClientHeight = 6600;
// The window's border and title bar, which the placement rules count in.
constexpr int kFrameWidth = 165;
constexpr int kFrameHeight = 405;

} // namespace frmMonthlyReportLayout

frmMonthlyReport::frmMonthlyReport(qevClsVoreClient& client, qint32 user, QWidget* parent)
    : MonthReportWindow(client, user, QStringLiteral("dtpReportStart"), parent)
{
    using namespace frmMonthlyReportLayout;
    setObjectName(QStringLiteral("frmMonthlyReport"));
    setWindowTitle(QStringLiteral("Monthly Report"));
    cmbCalculate()->setText(QStringLiteral("Calculate"));
    m_print = new QPushButton(QStringLiteral("Print"), this);
    m_print->setObjectName(QStringLiteral("cmbPrint"));
    m_print->setAutoDefault(false);
    m_printout = new GridTablePreview(this);
    placeAt(MSFlexGrid1(), 240, 240, 9135, 5535);
    placeAt(dtpReportStart(), 240, 6000, 1455, 375);
    placeAt(prgProgress(), 1920, 6000, 4095, 255);
    placeAt(cmbCalculate(), 6240, 6000, 1455, 375);
    placeAt(m_print, 7920, 6000, 1455, 375);
    setTabOrder(MSFlexGrid1(), dtpReportStart());
    setTabOrder(dtpReportStart(), cmbCalculate());
    setTabOrder(cmbCalculate(), m_print);
    setTabOrder(m_print, prgProgress());
    connect(m_print, &QPushButton::clicked, this, &frmMonthlyReport::Print);
    if (LanguageSwitch::isSpanish())
        SetSpanish();
    resize(twipsToPixelsX(kClientWidth), twipsToPixelsY(kClientHeight));
    watchKeys();
}

frmMonthlyReport::~frmMonthlyReport() = default;

void frmMonthlyReport::SetSpanish()
{
    setWindowTitle(QStringLiteral("Reporte Mensual"));
    cmbCalculate()->setText(QStringLiteral("Calcular"));
    m_print->setText(QStringLiteral("Imprimir"));
}

fuvFrmPrintPreview* frmMonthlyReport::frmPrintPreview() const
{
    return m_printout->preview();
}

bool frmMonthlyReport::calculateReport(const QDate&, qevClsErrorMsgs& errors)
{
    // The list is given the picker's date as it stands; each location works
    // out its month from it.
    m_list = std::make_unique<QXVclsLocReportList>();
    m_list->setRDate(dtpReportStart()->date());
    // The report goes by the list it got back: an empty one, whatever the
    // reason, is the report's own failure; a failure that left rows behind
    // is told as the error it was.
    const bool answered = client().getLocReport(user(), *m_list, errors);
    return answered || m_list->Count() == 0;
}

bool frmMonthlyReport::fillGrid(GridSink& grid, const qevClsErrorMsgs& errors)
{
    if (m_list->Count() == 0) {
        MessageBox::show(QStringLiteral("Report generation failed!\r\n") + errors.Display(),
                         QStringLiteral("Error."));
        return false;
    }
    m_list->addToGrid(grid);
    return true;
}

void frmMonthlyReport::Print()
{
    const bool spanish = LanguageSwitch::isSpanish();
    const QString title =
        (spanish ? QStringLiteral("Reporte Mensual - ") : QStringLiteral("Monthly Report - ")) +
        ValueText::fromDate(dtpReportStart()->date());
    const QString caption =
        (spanish ? QStringLiteral("Imprimir Ejemplo - ") : QStringLiteral("Print Preview - ")) +
        title;
    GridTablePreview::Table table{1, 1, true};
    table.atOwner = true;
    m_printout->show(*MSFlexGrid1(), table, caption, title);
}

void frmMonthlyReport::placeControls(int width, int height)
{
    using namespace frmMonthlyReportLayout;
    width += kFrameWidth;
    height += kFrameHeight;
    QTableWidget* grid = MSFlexGrid1();
    if (width > 3450) {
        grid->resize(twipsToPixelsX(width - 600), grid->height());
        cmbCalculate()->move(twipsToPixelsX(width - 3450), cmbCalculate()->y());
        m_print->move(twipsToPixelsX(width - 1770), m_print->y());
    }
    if (height > 1410) {
        grid->resize(grid->width(), twipsToPixelsY(height - 1410));
        for (QWidget* control :
             {static_cast<QWidget*>(cmbCalculate()), static_cast<QWidget*>(m_print),
              static_cast<QWidget*>(prgProgress())})
            control->move(control->x(), twipsToPixelsY(height - 1005));
        dtpReportStart()->move(dtpReportStart()->x(),
                               grid->y() + grid->height() + twipsToPixelsY(225));
    }
}
