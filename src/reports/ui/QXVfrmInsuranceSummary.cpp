#include "reports/ui/QXVfrmInsuranceSummary.h"

#include "common/LanguageSwitch.h"
#include "common/qevClsErrorMsgs.h"
#include "controls/fuvModControls.h"
#include "deal/QXVmodReports.h"
#include "deal/qevClsDealer.h"
#include "platform/ui/ComboBoxSink.h"
#include "platform/ui/TableWidgetGridSink.h"
#include "printing/ui/GridTablePreview.h"
#include "reports/QXVclsInsuranceSummary.h"
#include "service/qevClsVoreClient.h"

#include <QComboBox>
#include <algorithm>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace QXVfrmInsuranceSummaryLayout {

constexpr int kInsideWidth = 10935;
constexpr int kInsideHeight = 6735;
// The sizable window's border and title bar, which the placement rules count in.
constexpr int kFrameWidth = 165;
constexpr int kFrameHeight = 405;

template <typename Control>
Control* named(QWidget* parent, const QString& name, const QString& text)
{
    auto* control = new Control(text, parent);
    control->setObjectName(name);
    return control;
}

bool spanish()
{
    return LanguageSwitch::isSpanish();
}

} // namespace QXVfrmInsuranceSummaryLayout

QXVfrmInsuranceSummary::QXVfrmInsuranceSummary(qevClsVoreClient& client, qint32 user,
                                               QWidget* parent)
    : ReportWindow(client, user, parent)
{
    using namespace QXVfrmInsuranceSummaryLayout;
    setObjectName(QStringLiteral("QXVfrmInsuranceSummary"));
    setWindowTitle(QStringLiteral("Insurance Summary"));
    MSFlexGrid1()->setObjectName(QStringLiteral("DBGrid1"));
    build();
    ComboBoxSink locations(m_location);
    qevClsDealer::fillLocationCombo(locations);
    m_location->insertItem(0, spanish() ? QStringLiteral("Todas") : QStringLiteral("all"));
    m_location->setCurrentIndex(0);
    // "All" is chosen from the start, so the type is never left empty.
    m_all->setChecked(true);
    if (spanish())
        setSpanish();
    connect(m_calculate, &QPushButton::clicked, this, &QXVfrmInsuranceSummary::Calculate);
    connect(m_print, &QPushButton::clicked, this, &QXVfrmInsuranceSummary::Print);
    sizeInside(kInsideWidth, kInsideHeight);
    watchKeys();
}

QXVfrmInsuranceSummary::~QXVfrmInsuranceSummary() = default;

void QXVfrmInsuranceSummary::build()
{
    using namespace QXVfrmInsuranceSummaryLayout;
    m_type = named<QGroupBox>(this, QStringLiteral("fraType"), QStringLiteral("Type"));
    m_all = named<QRadioButton>(m_type, QStringLiteral("optAll"), QStringLiteral("All"));
    m_none = named<QRadioButton>(m_type, QStringLiteral("optNone"), QStringLiteral("None"));
    m_liability = named<QRadioButton>(m_type, QStringLiteral("optLiability"),
                                      QStringLiteral("Liability Only"));
    m_full = named<QRadioButton>(m_type, QStringLiteral("optFull"), QStringLiteral("Full Only"));
    m_expired =
        named<QRadioButton>(m_type, QStringLiteral("optExpired"), QStringLiteral("Expired"));
    m_locationLabel =
        named<QLabel>(this, QStringLiteral("lblLocation"), QStringLiteral("Location"));
    m_location = new QComboBox(this);
    m_location->setObjectName(QStringLiteral("cboLocation"));
    m_calculate =
        named<QPushButton>(this, QStringLiteral("cmbCalculate"), QStringLiteral("Create Report"));
    m_print = named<QPushButton>(this, QStringLiteral("cmbPrint"), QStringLiteral("Print"));
    for (QPushButton* button : {m_calculate, m_print})
        button->setAutoDefault(false);
    m_printout = new GridTablePreview(this);
    placeAt(m_type, 240, 120, 3015, 2055);
    int top = 300;
    for (QRadioButton* option : {m_all, m_none, m_liability, m_full, m_expired}) {
        placeAt(option, 120, top, 2775, 315);
        top += 345;
    }
    placeAt(m_locationLabel, 3480, 120, 1815, 255);
    placeAt(m_location, 3480, 375, 2415, 315);
    placeAt(m_calculate, 3480, 900, 1815, 375);
    placeAt(m_print, 3480, 1440, 1815, 375);
    placeAt(MSFlexGrid1(), 240, 2400, kInsideWidth + kFrameWidth - 570,
            kInsideHeight + kFrameHeight - 3255);
    placeAt(prgProgress(), 240, kInsideHeight + kFrameHeight - 660, kInsideWidth - 480, 255);
    prgProgress()->hide();
    setTabOrder(m_all, m_location);
    setTabOrder(m_location, m_calculate);
    setTabOrder(m_calculate, m_print);
    setTabOrder(m_print, MSFlexGrid1());
}

void QXVfrmInsuranceSummary::setSpanish()
{
    setWindowTitle(QStringLiteral("Sumario de Seguro"));
    m_type->setTitle(QStringLiteral("Tipo"));
    m_all->setText(QStringLiteral("Todas"));
    m_none->setText(QStringLiteral("Ninguna"));
    m_liability->setText(QStringLiteral("Vore Cobertura Minima"));
    m_full->setText(QStringLiteral("Vore Cobertura Total"));
    m_expired->setText(QStringLiteral("Vencida"));
    m_locationLabel->setText(QStringLiteral("Locacion"));
    m_calculate->setText(QStringLiteral("Crear Reporte"));
    m_print->setText(QStringLiteral("Imprimir"));
}

fuvFrmPrintPreview* QXVfrmInsuranceSummary::frmPrintPreview() const
{
    return m_printout->preview();
}

QString QXVfrmInsuranceSummary::chosenType() const
{
    if (m_expired->isChecked())
        return QStringLiteral("Cancelled");
    if (m_full->isChecked())
        return QStringLiteral("Full Coverage");
    if (m_liability->isChecked())
        return QStringLiteral("Liability");
    if (m_none->isChecked())
        return QStringLiteral("None");
    return QStringLiteral("*");
}

void QXVfrmInsuranceSummary::Calculate()
{
    if (disabled())
        return;
    QXVclsInsuranceSummary report;
    // The first entry stands for every location, in either language.
    report.setlocationID(m_location->currentIndex() <= 0 ? QStringLiteral("*")
                                                         : m_location->currentText());
    report.setInsuranceType(chosenType());
    qevClsErrorMsgs errors;
    runReport(
        [this, &report](qevClsErrorMsgs& list) {
            return client().getInsuranceSummary(user(), report, list);
        },
        errors, false,
        [this, &report] {
            TableWidgetGridSink grid(MSFlexGrid1());
            report.FillGrid(grid);
            QXVmodReports::sizeGridColumns(grid, 1);
            if (grid.rowCount() > 1)
                // Only the row moves: the column stays where the sizing left it.
                MSFlexGrid1()->setCurrentCell(1, std::max(0, MSFlexGrid1()->currentColumn()));
            MSFlexGrid1()->setRowHeight(0, 2 * MSFlexGrid1()->rowHeight(0));
            shadeFixedCells();
        });
}

void QXVfrmInsuranceSummary::Print()
{
    const bool es = QXVfrmInsuranceSummaryLayout::spanish();
    GridTablePreview::Table table;
    table.rightColumns = {4, 7, 9};
    table.landscape = true;
    table.atOwner = true;
    m_printout->show(*MSFlexGrid1(), table,
                     es ? QStringLiteral("Imprimir Ejemplo - Sumario de Seguro")
                        : QStringLiteral("Print Preview - Insurance Summary"),
                     es ? QStringLiteral("Sumario de Seguro")
                        : QStringLiteral("Insurance Summary"));
}

void QXVfrmInsuranceSummary::placeControls(int width, int height)
{
    using namespace QXVfrmInsuranceSummaryLayout;
    using fuvModControls::twipsToPixelsX;
    using fuvModControls::twipsToPixelsY;
    width += kFrameWidth;
    height += kFrameHeight;
    MSFlexGrid1()->resize(twipsToPixelsX(std::max(0, width - 570)),
                          twipsToPixelsY(std::max(0, height - 3255)));
    prgProgress()->move(prgProgress()->x(), twipsToPixelsY(height - 660));
}
