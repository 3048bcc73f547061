#include "reports/ui/qevFrmAccountingReport.h"

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountReport.h"
#include "accounting/ui/qevCtrlAcctListCombo.h"
#include "common/EmptyDates.h"
#include "common/LanguageSwitch.h"
#include "common/qevClsErrorMsgs.h"
#include "common/ui/modMainForm.h"
#include "controls/fuvModControls.h"
#include "deal/qevClsVehicleValueMemberList.h"
#include "deal/qevClsVehicleValueReport.h"
#include "inventory/qevClsCar.h"
#include "inventory/ui/qevFrmFindCar.h"
#include "platform/MessageBox.h"
#include "platform/ui/TableWidgetGridSink.h"
#include "service/qevClsVoreClient.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qevFrmAccountingReportParts {

template <typename Control>
Control* named(Control* control, const char* name)
{
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

QDateEdit* datePicker(QWidget* parent, const char* name)
{
    auto* picker = named(new QDateEdit(QDate::currentDate(), parent), name);
    picker->setDisplayFormat(QStringLiteral("M/d/yyyy"));
    picker->setCalendarPopup(true);
    return picker;
}

} // namespace qevFrmAccountingReportParts

qevFrmAccountingReport::qevFrmAccountingReport(qevClsVoreClient& client, qint32 user,
                                               QWidget* parent)
    : ReportWindow(client, user, parent), car(QSharedPointer<qevClsCar>::create())
{
    using qevFrmAccountingReportParts::datePicker;
    using qevFrmAccountingReportParts::named;
    const bool spanish = LanguageSwitch::isSpanish();
    setObjectName(QStringLiteral("qevFrmAccountingReport"));
    MSFlexGrid1()->setObjectName(QStringLiteral("grdReport"));
    m_account = named(new qevCtrlAcctListCombo(this), "cboAccount");
    m_accountLabel = named(new QLabel(QStringLiteral("Account"), this), "lblCategory");
    m_vin = named(new QLineEdit(this), "txtVin");
    m_vinLabel = named(new QLabel(QStringLiteral("vin"), this), "lblVin");
    m_getCar = named(new QPushButton(spanish ? QStringLiteral("Obtener Vehiculo")
                                             : QStringLiteral("Get Vehicle"),
                                     this),
                     "cmdGetCar");
    m_details = named(
        new QCheckBox(spanish ? QStringLiteral("Mostrar Detalles") : QStringLiteral("Show Details"),
                      this),
        "chkDetails");
    m_showInventory =
        named(new QCheckBox(spanish ? QStringLiteral("Mostrar Vore Vehículo en Inventario")
                                    : QStringLiteral("Show Vehicles in Inventory only"),
                            this),
              "chkShowInv");
    m_useDate = named(new QCheckBox(QStringLiteral("Use Date"), this), "chkUseDate");
    m_dateLabel = named(new QLabel(QStringLiteral("Date Between"), this), "lblDate");
    m_minDate = datePicker(this, "dtpMinDate");
    m_andLabel = named(new QLabel(QStringLiteral("And"), this), "Label2");
    m_maxDate = datePicker(this, "dtpMaxDate");
    m_calculate = named(
        new QPushButton(spanish ? QStringLiteral("Calcular") : QStringLiteral("Calculate"), this),
        "cmdCalculate");
    m_print = named(new QPushButton(QStringLiteral("Print"), this), "cmdPrint");
    m_exit =
        named(new QPushButton(spanish ? QStringLiteral("Salir") : QStringLiteral("Exit"), this),
              "cmdExit");
    for (QPushButton* button : {m_getCar, m_calculate, m_print, m_exit})
        button->setAutoDefault(false);
    // The panel covers the grid until a report is shown.
    m_noReport = named(new QFrame(this), "fmeNoReport");
    m_noReport->setFrameShape(QFrame::Box);
    m_noReport->setAutoFillBackground(true);
    auto* message = named(new QLabel(spanish ? QStringLiteral("No hay reporte cargado haga click "
                                                              "en calcular.")
                                             : QStringLiteral("No report has been loaded, please "
                                                              "click Calculate"),
                                     m_noReport),
                          "lblNoReport");
    message->setAlignment(Qt::AlignCenter);
    message->setWordWrap(true);
    auto* panelLayout = new QVBoxLayout(m_noReport);
    panelLayout->addWidget(message);
    setWindowTitle(title());

    connect(m_calculate, &QPushButton::clicked, this, &qevFrmAccountingReport::Calculate);
    connect(m_print, &QPushButton::clicked, this, &qevFrmAccountingReport::Print);
    connect(m_getCar, &QPushButton::clicked, this, &qevFrmAccountingReport::GetCar);
    connect(m_exit, &QPushButton::clicked, this, &QDialog::close);
    // Touching either date means the range is wanted.
    for (QDateEdit* picker : {m_minDate, m_maxDate})
        connect(picker, &QDateEdit::dateChanged, this, [this] { m_useDate->setChecked(true); });
    sizeInside(11400, 7600);
    setWindowTitle(title());
    watchKeys();
}

qevFrmAccountingReport::~qevFrmAccountingReport() = default;

QString qevFrmAccountingReport::title() const
{
    // The window has one English title; only the Spanish titles follow the
    // kind.
    if (!LanguageSwitch::isSpanish())
        return QStringLiteral("Vehicle Value Report");
    return m_reportType == VehicleValueReport ? QStringLiteral("Valor del Vehículo")
                                              : QStringLiteral("Reporte de Contabilidad");
}

void qevFrmAccountingReport::setReportType(qint32 kind)
{
    // Each kind shows or hides only its own controls; every other control
    // keeps the state it has.
    m_reportType = kind;
    if (kind == VehicleValueReport) {
        for (QWidget* control :
             {static_cast<QWidget*>(m_vinLabel), static_cast<QWidget*>(m_vin),
              static_cast<QWidget*>(m_details), static_cast<QWidget*>(m_showInventory)})
            control->setVisible(true);
    } else if (kind == AccountReport) {
        for (QWidget* control :
             {static_cast<QWidget*>(m_vinLabel), static_cast<QWidget*>(m_vin),
              static_cast<QWidget*>(m_details), static_cast<QWidget*>(m_showInventory),
              static_cast<QWidget*>(m_getCar), static_cast<QWidget*>(m_account),
              static_cast<QWidget*>(m_accountLabel)})
            control->setVisible(false);
    }
    setWindowTitle(title());
    placeAgain();
}

void qevFrmAccountingReport::placeControls(int width, int height)
{
    Q_UNUSED(width);
    Q_UNUSED(height);
    // The account picker has a row of its own while it is shown.
    const int below = m_account->isVisibleTo(this) ? 420 : 0;
    placeAt(m_accountLabel, 120, 1050, 840, 300);
    placeAt(m_account, 960, 1020, 4200, 315);
    placeAt(m_vinLabel, 120, 150, 480, 300);
    placeAt(m_vin, 600, 120, 2400, 315);
    // The Spanish caption needs two lines.
    placeAt(m_getCar, 3120, 90, 1575, LanguageSwitch::isSpanish() ? 515 : 375);
    placeAt(m_details, 4800, 120, 1800, 315);
    placeAt(m_showInventory, 6720, 120, 3600, 315);
    placeAt(m_useDate, 120, 600, 1200, 315);
    placeAt(m_dateLabel, 1380, 630, 1380, 300);
    placeAt(m_minDate, 2820, 600, 1500, 315);
    placeAt(m_andLabel, 4400, 630, 420, 300);
    placeAt(m_maxDate, 4860, 600, 1500, 315);
    placeAt(m_calculate, 6720, 570, 1215, 375);
    placeAt(m_print, 8040, 570, 1215, 375);
    placeAt(m_exit, 9960, 570, 1215, 375);
    placeAt(MSFlexGrid1(), 120, 1080 + below, 11160, 6000 - below);
    placeAt(m_noReport, 120, 1080 + below, 11160, 6000 - below);
    placeAt(prgProgress(), 120, 7200, 11160, 255);
}

bool qevFrmAccountingReport::eventFilter(QObject* watched, QEvent* event)
{
    // Clicking either date means the range is wanted, as changing it does.
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* widget = qobject_cast<const QWidget*>(watched);
        for (QDateEdit* picker : {m_minDate, m_maxDate})
            if (widget && (widget == picker || picker->isAncestorOf(widget)))
                m_useDate->setChecked(true);
    }
    return ReportWindow::eventFilter(watched, event);
}

void qevFrmAccountingReport::showReport(const std::function<void()>& write)
{
    m_noReport->setVisible(false);
    write();
    // Writing the lines leaves the grid standing at its last one; the report
    // is read from its first.
    MSFlexGrid1()->setCurrentCell(0, 0);
    MSFlexGrid1()->scrollToTop();
    shadeFixedCells();
}

void qevFrmAccountingReport::Calculate()
{
    if (disabled())
        return;
    QDate from = EmptyDates::noDate();
    QDate to = EmptyDates::noDate();
    if (m_useDate->isChecked()) {
        from = m_minDate->date();
        to = m_maxDate->date();
    }
    qint32 accountId = -1;
    if (m_account->ListIndex() != -1) {
        if (const auto account = m_account->acct())
            accountId = account->id;
    }
    qevClsErrorMsgs errors;
    if (m_reportType == AccountReport) {
        std::unique_ptr<qevClsAccountReport> report;
        runReport(
            [&](qevClsErrorMsgs& list) {
                report = client().getAccountReport(from, to, accountId, list);
                return list.isEmpty();
            },
            errors, false,
            [this, &report] {
                if (report)
                    showReport([this, &report] {
                        TableWidgetGridSink grid(MSFlexGrid1());
                        report->addToGrid(grid);
                    });
            });
    } else if (m_reportType == VehicleValueReport) {
        TableWidgetGridSink(MSFlexGrid1()).setGridLines(GridSink::GridLines::Inset);
        std::unique_ptr<qevClsVehicleValueReport> report;
        runReport(
            [&](qevClsErrorMsgs& list) {
                report = client().getvehicleValueReport(m_vin->text(), m_details->isChecked(),
                                                        m_showInventory->isChecked(), list);
                return list.isEmpty();
            },
            errors, false,
            [this, &report] {
                if (report)
                    showReport([this, &report] {
                        TableWidgetGridSink grid(MSFlexGrid1());
                        report->list().addToGrid(
                            grid, int(MSFlexGrid1()->width() * fuvModControls::twipsPerPixelX()));
                    });
            });
    }
}

void qevFrmAccountingReport::Print()
{
    // The window prints nothing: Print only reminds that no report is
    // shown yet.
    if (!m_noReport->isHidden())
        MessageBox::show(QStringLiteral("Please click calculate to choose a report"), QString());
}

void qevFrmAccountingReport::GetCar()
{
    if (disabled())
        return;
    modMainForm::beginBusy(this);
    car = QSharedPointer<qevClsCar>::create();
    m_vin->clear();
    qevFrmFindCar finder(client(), this);
    finder.passTo = qevFrmFindCar::toVehicleValueReport;
    finder.setReceiver([this](const QSharedPointer<qevClsCar>& chosen) {
        if (chosen)
            car = chosen;
    });
    finder.exec();
    if (!car->Vin().isEmpty())
        m_vin->setText(car->Vin());
    modMainForm::endBusy(this);
}
