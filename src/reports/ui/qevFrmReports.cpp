#include "reports/ui/qevFrmReports.h"

#include "app/ui/qevFrmMainForm.h"
#include "common/LanguageSwitch.h"
#include "controls/fuvModControls.h"
#include "repairs/ui/QXVfrmRepairSummary.h"
#include "reports/ui/QXVfrmBadCreditReport.h"
#include "reports/ui/QXVfrmBigReportSN.h"
#include "reports/ui/QXVfrmCashSalesDate.h"
#include "reports/ui/QXVfrmInsuranceSummary.h"
#include "reports/ui/QXVfrmLateReport.h"
#include "reports/ui/QXVfrmMonthlyRecieptByLocAndType.h"
#include "reports/ui/QXVfrmNotePrincipalReport.h"
#include "reports/ui/QXVfrmSFTRDialog.h"
#include "reports/ui/QXVfrmSalesCommissionReportDialog.h"
#include "reports/ui/QXVfrmVehicleInventoryDec.h"
#include "reports/ui/QXVfrmVehicleInventoryTax.h"
#include "reports/ui/QXVfrmVehiclesSold.h"
#include "reports/ui/frmMonthlyReport.h"
#include "reports/ui/qevFrmAccountingReport.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QScreen>
#include <utility>

namespace qevFrmReportsLayout {

struct Place {
    const char16_t* name;
    bool right;
    int top; // twips
    const char16_t* english;
    const char16_t* spanish;
};

// The buttons in tab order, with their places on the menu.
constexpr Place places[] = {
    {u"cmdLocationReport", false, 240, u"Monthly Location Report",
     u"Reporte Mensual de Localización"},
    {u"cmdInventoryTaxReport", true, 240, u"Inventory Tax Report",
     u"Reporte de Impuesto por Inventario"},
    {u"cmdVehiclesSoldReport", false, 960, u"Vehicles Sold Report",
     u"Reporte de Vehiculos Vendidos"},
    {u"cmdCashSalesReport", true, 960, u"Cash Sales Report", u"Reporte de Venta en Efectivo"},
    {u"cmdSalesCommisionReport", false, 1680, u"Sales Commission Report",
     u"Reporte de Comisiones por Ventas"},
    {u"cmdMonthlyRecieptSummary", true, 1680, u"Monthly Receipt Summary",
     u"Sumario Mensual de Recibo"},
    {u"cmdSellerFinancedTaxReport", false, 2400, u"Seller Financed Tax Report",
     u"Reporte de Impuesto por Financiamiento del Vendor"},
    {u"cmdGetNotePrincipalBallanceReport", true, 2400, u"Note Principal Balance Report",
     u"Reporte de Balance de Nota Principal"},
    {u"cmdGetInsuranceSummary", false, 3120, u"Insurance Summary", u"Sumario de Seguros"},
    {u"cmdDetailedSummaryByStock", true, 3120, u"Detailed Summary", u"Sumario Detallado"},
    // The credit report has no Spanish caption.
    {u"cmdBadCredit", false, 3720, u"Credit Report", u"Credit Report"},
    {u"cmdInventoryDec", true, 3720, u"Inventory Declaration", u"Declaracion de Inventario"},
    {u"cmdLateREport", false, 4320, u"Late Report", u"Reporte de Refraso"},
    {u"cmdRepairSummary", true, 4320, u"Repair Summary", u"Sumario de Reparaciones"},
    {u"cmdVehicleValueReport", false, 4920, u"Vehicle Value", u"Reporte de Vehiculo"},
    {u"cmdAccountingReport", true, 4920, u"Accounting Report", u"Reporte de Contabilidad"},
};

constexpr int insideWidth = 4455;
constexpr int insideHeight = 5565;
constexpr int buttonWidth = 1935;
constexpr int buttonHeight = 495;
constexpr int leftEdge = 240;
constexpr int rightEdge = 2400;
// The Spanish seller-financed tax caption needs two lines.
constexpr int tallButtonHeight = 610;

// Breaks a caption that does not fit the button's width into lines, as the
// menu's multi-line buttons show it.
QString wrapped(const QString& caption, const QFontMetrics& metrics, int room)
{
    if (metrics.horizontalAdvance(caption) <= room)
        return caption;
    QStringList lines;
    QString line;
    for (const QString& word : caption.split(QLatin1Char(' '))) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > room) {
            lines.append(line);
            line = word;
        } else {
            line = longer;
        }
    }
    lines.append(line);
    return lines.join(QLatin1Char('\n'));
}

// Shows the caption on the button, in a smaller type when its lines would
// not fit the button's height.
void showCaption(QPushButton& button, const QString& caption)
{
    constexpr int margin = 4;
    constexpr double smallest = 6;
    QFont font = button.font();
    QString text = wrapped(caption, QFontMetrics(font), button.width() - 2 * margin);
    while (font.pointSizeF() > smallest &&
           (text.count(QLatin1Char('\n')) + 1) * QFontMetrics(font).lineSpacing() >
               button.height() - margin) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
        text = wrapped(caption, QFontMetrics(font), button.width() - 2 * margin);
    }
    button.setFont(font);
    button.setText(text);
}

// Opens the report's first window modally over the menu, for the user.
template <typename Window>
qevFrmReports::Report modal(qevClsVoreClient& client, qint32 user)
{
    return [&client, user](QWidget* parent) {
        Window window(client, user, parent);
        window.exec();
    };
}

} // namespace qevFrmReportsLayout

qevFrmReports::qevFrmReports(QWidget* parent) : QDialog(parent)
{
    using namespace qevFrmReportsLayout;
    using fuvModControls::twipsToPixelsX;
    using fuvModControls::twipsToPixelsY;
    const bool spanish = LanguageSwitch::isSpanish();
    setObjectName(QStringLiteral("qevFrmReports"));
    setWindowTitle(spanish ? QStringLiteral("Reportes") : QStringLiteral("Reports"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint &
                   ~Qt::WindowMaximizeButtonHint);
    setFixedSize(twipsToPixelsX(insideWidth), twipsToPixelsY(insideHeight));
    for (const Place& place : places) {
        const QString name = QString::fromUtf16(place.name);
        auto* button = new QPushButton(this);
        button->setObjectName(name);
        const bool tall = spanish && name == QStringLiteral("cmdSellerFinancedTaxReport");
        button->setGeometry(twipsToPixelsX(place.right ? rightEdge : leftEdge),
                            twipsToPixelsY(place.top), twipsToPixelsX(buttonWidth),
                            twipsToPixelsY(tall ? tallButtonHeight : buttonHeight));
        showCaption(*button, QString::fromUtf16(spanish ? place.spanish : place.english));
        button->setAutoDefault(false);
        button->setEnabled(false);
        button->setToolTip(qevFrmMainForm::notAvailableYet());
        connect(button, &QPushButton::clicked, this, [this, name] { clicked(name); });
        m_buttons.insert(name, button);
    }
}

qevFrmReports::~qevFrmReports() = default;

void qevFrmReports::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (const QScreen* shownOn = screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(shownOn->availableGeometry().center());
        move(frame.topLeft());
    }
}

QStringList qevFrmReports::buttonNames()
{
    QStringList names;
    for (const qevFrmReportsLayout::Place& place : qevFrmReportsLayout::places)
        names.append(QString::fromUtf16(place.name));
    return names;
}

void qevFrmReports::setReport(const QString& button, Report report)
{
    QPushButton* control = m_buttons.value(button);
    if (!control)
        return;
    m_reports.insert(button, std::move(report));
    control->setEnabled(true);
    control->setToolTip(QString());
}

void qevFrmReports::limitToEmployee()
{
    for (const QString& name :
         {QStringLiteral("cmdAccountingReport"), QStringLiteral("cmdVehicleValueReport")})
        m_buttons.value(name)->setEnabled(false);
}

void qevFrmReports::clicked(const QString& name)
{
    if (const auto report = m_reports.constFind(name); report != m_reports.constEnd())
        (*report)(this);
}

MainFormFeatures::Opener qevFrmReports::opener()
{
    return [](qevFrmMainForm& form, qevClsErrorMsgs&) {
        qevFrmReports menu(&form);
        menu.numUser = form.numUserID();
        qevClsVoreClient& client = form.client();
        const qint32 user = menu.numUser;
        const std::pair<const char*, qevFrmReports::Report> reports[] = {
            {"cmdLocationReport", qevFrmReportsLayout::modal<frmMonthlyReport>(client, user)},
            {"cmdDetailedSummaryByStock",
             qevFrmReportsLayout::modal<QXVfrmBigReportSN>(client, user)},
            {"cmdCashSalesReport", qevFrmReportsLayout::modal<QXVfrmCashSalesDate>(client, user)},
            {"cmdMonthlyRecieptSummary",
             qevFrmReportsLayout::modal<QXVfrmMonthlyRecieptByLocAndType>(client, user)},
            {"cmdSalesCommisionReport",
             qevFrmReportsLayout::modal<QXVfrmSalesCommissionReportDialog>(client, user)},
            {"cmdVehiclesSoldReport", qevFrmReportsLayout::modal<QXVfrmVehiclesSold>(client, user)},
            {"cmdGetInsuranceSummary",
             qevFrmReportsLayout::modal<QXVfrmInsuranceSummary>(client, user)},
            {"cmdGetNotePrincipalBallanceReport",
             qevFrmReportsLayout::modal<QXVfrmNotePrincipalReport>(client, user)},
            {"cmdBadCredit", qevFrmReportsLayout::modal<QXVfrmBadCreditReport>(client, user)},
            {"cmdLateREport", qevFrmReportsLayout::modal<QXVfrmLateReport>(client, user)},
            {"cmdSellerFinancedTaxReport",
             qevFrmReportsLayout::modal<QXVfrmSFTRDialog>(client, user)},
            {"cmdInventoryTaxReport",
             qevFrmReportsLayout::modal<QXVfrmVehicleInventoryTax>(client, user)},
            {"cmdInventoryDec",
             qevFrmReportsLayout::modal<QXVfrmVehicleInventoryDec>(client, user)},
        };
        for (const auto& [name, report] : reports)
            menu.setReport(QString::fromLatin1(name), report);
        menu.setReport(QStringLiteral("cmdRepairSummary"), [&client](QWidget* parent) {
            QXVfrmRepairSummary summary(client, parent);
            summary.exec();
        });
        // One window for both accounting reports; the menu sets its kind.
        const std::pair<const char*, qint32> accounting[] = {
            {"cmdAccountingReport", qevFrmAccountingReport::AccountReport},
            {"cmdVehicleValueReport", qevFrmAccountingReport::VehicleValueReport},
        };
        for (const auto& [name, kind] : accounting)
            menu.setReport(QString::fromLatin1(name), [&client, user, kind](QWidget* parent) {
                qevFrmAccountingReport window(client, user, parent);
                window.setReportType(kind);
                window.exec();
            });
        if (!form.isAdmin())
            menu.limitToEmployee();
        menu.exec();
        return MainFormFeatures::After::ClearBusy;
    };
}
