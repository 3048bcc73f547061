#include "repairs/ui/qevFrmInsideLaborTrackingSheet.h"

#include "app/ui/qevFrmMainForm.h"
#include "common/EmptyDates.h"
#include "common/ValueText.h"
#include "common/qevClsErrorMsgs.h"
#include "common/qevModMessages.h"
#include "common/ui/modMainForm.h"
#include "controls/EditablePickList.h"
#include "controls/OpenListTyping.h"
#include "controls/fuvCtlNumberBox.h"
#include "controls/fuvModControls.h"
#include "deal/qevClsDeal.h"
#include "inventory/qevClsCar.h"
#include "parties/qevClsEmployee.h"
#include "platform/MessageBox.h"
#include "platform/ui/ComboBoxSink.h"
#include "platform/ui/TableWidgetGridSink.h"
#include "printing/ui/Module1Windows.h"
#include "repairs/qevClsLaborTrackingEntry.h"
#include "repairs/qevClsLaborTrackingList.h"
#include "service/qevClsVoreClient.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qevFrmInsideLaborTrackingSheetParts {

constexpr double kMaxRate = 99999.99;
constexpr double kMaxTotal = 999999.99;

fuvCtlNumberBox* numberBox(QWidget* parent, const QString& format, double max, bool enabled = true)
{
    auto* box = new fuvCtlNumberBox(parent);
    box->setDataFormat(format);
    box->setMin(0);
    box->setMax(max);
    box->setEnabled(enabled);
    box->setMinimumHeight(24);
    box->setMinimumWidth(120);
    return box;
}

QString currency()
{
    return QStringLiteral("$#,##0.00");
}

QDateEdit* datePicker(QWidget* parent)
{
    auto* picker = new QDateEdit(QDate::currentDate(), parent);
    picker->setCalendarPopup(true);
    return picker;
}

qint32 selectedId(const QComboBox* combo)
{
    return combo->currentIndex() < 0 ? -1 : combo->currentData().toInt();
}

} // namespace qevFrmInsideLaborTrackingSheetParts

qevFrmInsideLaborTrackingSheet::qevFrmInsideLaborTrackingSheet(qevClsVoreClient& client,
                                                               QWidget* parent)
    : QDialog(parent), m_client(client), m_deal(std::make_shared<qevClsDeal>()),
      m_car(std::make_shared<qevClsCar>()), m_searchCar(std::make_shared<qevClsCar>()),
      m_laborlist(std::make_unique<qevClsLaborTrackingList>())
{
    setWindowTitle(QStringLiteral("Inside Labor Tracking Sheet"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildNewEntry());
    layout->addWidget(buildExisting(), 1);
    auto* bottom = new QHBoxLayout;
    m_progress = new QProgressBar(this);
    m_progress->setTextVisible(false);
    bottom->addWidget(m_progress, 1);
    m_cmdExit = new QPushButton(QStringLiteral("Exit"), this);
    bottom->addWidget(m_cmdExit);
    layout->addLayout(bottom);
    connect(m_cmdExit, &QPushButton::clicked, this, &QDialog::close);
    modMainForm::installBusyCloseGuard(this);
    nameControls();

    fillEmployees();
    m_tabs->setCurrentIndex(0);
    showNotLoaded(true);
    resize(780, 760);
}

qevFrmInsideLaborTrackingSheet::~qevFrmInsideLaborTrackingSheet() = default;

MainFormFeatures::Opener qevFrmInsideLaborTrackingSheet::opener(Finder finder)
{
    return [finder](qevFrmMainForm& form, qevClsErrorMsgs&) {
        qevFrmInsideLaborTrackingSheet window(form.client(), &form);
        const FindVehicle find = finder ? finder(form, window) : FindVehicle();
        window.setFindVehicle(find);
        if (find)
            find(kFindEntryVehicle);
        window.showEntryVehicle();
        window.setNumUser(form.numUserID());
        window.exec();
        return MainFormFeatures::After::ClearBusy;
    };
}

void qevFrmInsideLaborTrackingSheet::nameControls()
{
    const std::pair<QObject*, const char*> named[] = {
        {m_cmdGetVehicle, "cmdGetVehicle"},
        {m_txtVehicle, "txtVehicle"},
        {m_cboEmployee, "cboEmployee"},
        {m_dtpDate, "dtpDate"},
        {m_txtDescription, "txtDescription"},
        {m_numHoursWorked, "numHoursWorked"},
        {m_numHourlyWages, "numHourlyWages"},
        {m_numLabor, "numLabor"},
        {m_cmdAdd, "cmdAddLaborEntry"},
        {m_tabs, "SSTab1"},
        {m_cboSearchEmployee, "cboSearchEmployee"},
        {m_chkUseDate, "chkUseDate"},
        {m_dtpMinDate, "dtpMinDate"},
        {m_dtpMaxDate, "dtpMaxDate"},
        {m_chkUseAmount, "chkUseAmount"},
        {m_numMinAmount, "numMinAmount"},
        {m_numMaxAmount, "numMaxAmount"},
        {m_cmdGetSearchVehicle, "cmdGetSearchVehicle"},
        {m_txtSearchVehicle, "txtSearchVehicle"},
        {m_cmdLoad, "cmdLoadExisting"},
        {m_cmdGetEditVehicle, "cmdGetEditVehicle"},
        {m_txtEditVehicle, "txtEditVehicle"},
        {m_cboEditEmployee, "cboEditEmployee"},
        {m_dtpEditDate, "dtpEditDate"},
        {m_txtEditDescription, "txtEditDescription"},
        {m_numEditHours, "numEditHoursWorked"},
        {m_numEditWages, "numEditHourlyWages"},
        {m_numEditTotal, "numTotalEditLabor"},
        {m_cmdEdit, "cmdEdit"},
        {m_grid, "grdExistingEntries"},
        {m_fmeNotLoaded, "fmeNotLoaded"},
        {m_cmdExit, "cmdExit"},
        {m_progress, "prgProgress"},
    };
    for (const auto& [control, name] : named)
        control->setObjectName(QString::fromLatin1(name));
}

QWidget* qevFrmInsideLaborTrackingSheet::buildNewEntry()
{
    using namespace qevFrmInsideLaborTrackingSheetParts;
    auto* frame = new QGroupBox(QStringLiteral("New Labor Entry"), this);
    frame->setObjectName(QStringLiteral("fmeNewEntry"));
    auto* form = new QFormLayout(frame);
    auto* vehicleRow = new QHBoxLayout;
    m_cmdGetVehicle = new QPushButton(QStringLiteral("Get Vehicle"), frame);
    m_txtVehicle = new QLineEdit(frame);
    m_txtVehicle->setReadOnly(true);
    vehicleRow->addWidget(m_cmdGetVehicle);
    vehicleRow->addWidget(m_txtVehicle, 1);
    form->addRow(QStringLiteral("Vehicle"), vehicleRow);
    m_cboEmployee = new QComboBox(frame);
    EditablePickList::makeEditable(m_cboEmployee);
    form->addRow(QStringLiteral("Employee"), m_cboEmployee);
    m_dtpDate = datePicker(frame);
    form->addRow(QStringLiteral("Date"), m_dtpDate);
    m_txtDescription = new QLineEdit(frame);
    form->addRow(QStringLiteral("Description"), m_txtDescription);
    m_numHoursWorked = numberBox(frame, QStringLiteral("0.00"), kMaxRate);
    form->addRow(QStringLiteral("Hours Worked"), m_numHoursWorked);
    m_numHourlyWages = numberBox(frame, currency(), kMaxRate);
    form->addRow(QStringLiteral("Hourly Wages"), m_numHourlyWages);
    m_numLabor = numberBox(frame, currency(), kMaxTotal, false);
    form->addRow(QStringLiteral("Total"), m_numLabor);
    m_cmdAdd = new QPushButton(QStringLiteral("Add"), frame);
    form->addRow(QString(), m_cmdAdd);

    const auto total = [this] {
        m_numLabor->setValue(m_numHourlyWages->value() * m_numHoursWorked->value());
    };
    connect(m_numHoursWorked, &fuvCtlNumberBox::Change, this, total);
    connect(m_numHourlyWages, &fuvCtlNumberBox::Change, this, total);
    connect(m_cmdGetVehicle, &QPushButton::clicked, this,
            &qevFrmInsideLaborTrackingSheet::cmdGetVehicle_Click);
    connect(m_cmdAdd, &QPushButton::clicked, this,
            &qevFrmInsideLaborTrackingSheet::cmdAddLaborEntry_Click);
    return frame;
}

QWidget* qevFrmInsideLaborTrackingSheet::buildSearchTab()
{
    using namespace qevFrmInsideLaborTrackingSheetParts;
    auto* page = new QWidget(this);
    auto* form = new QFormLayout(page);
    m_cboSearchEmployee = new QComboBox(page);
    EditablePickList::makeEditable(m_cboSearchEmployee);
    form->addRow(QStringLiteral("Employee"), m_cboSearchEmployee);
    m_chkUseDate = new QCheckBox(QStringLiteral("Use Date"), page);
    auto* dates = new QHBoxLayout;
    m_dtpMinDate = datePicker(page);
    m_dtpMaxDate = datePicker(page);
    dates->addWidget(m_chkUseDate);
    dates->addWidget(new QLabel(QStringLiteral("Date Between"), page));
    dates->addWidget(m_dtpMinDate);
    dates->addWidget(new QLabel(QStringLiteral("And"), page));
    dates->addWidget(m_dtpMaxDate);
    form->addRow(dates);
    m_chkUseAmount = new QCheckBox(QStringLiteral("Use Amount"), page);
    auto* amounts = new QHBoxLayout;
    m_numMinAmount = numberBox(page, currency(), 1000);
    m_numMaxAmount = numberBox(page, currency(), 1000);
    amounts->addWidget(m_chkUseAmount);
    amounts->addWidget(new QLabel(QStringLiteral("Amount Between"), page));
    amounts->addWidget(m_numMinAmount);
    amounts->addWidget(new QLabel(QStringLiteral("And"), page));
    amounts->addWidget(m_numMaxAmount);
    form->addRow(amounts);
    auto* vehicle = new QHBoxLayout;
    m_cmdGetSearchVehicle = new QPushButton(QStringLiteral("Get Vehicle"), page);
    m_txtSearchVehicle = new QLineEdit(page);
    m_txtSearchVehicle->setReadOnly(true);
    vehicle->addWidget(m_cmdGetSearchVehicle);
    vehicle->addWidget(new QLabel(QStringLiteral("Vehicle"), page));
    vehicle->addWidget(m_txtSearchVehicle, 1);
    form->addRow(vehicle);
    m_cmdLoad = new QPushButton(QStringLiteral("Load"), page);
    form->addRow(QString(), m_cmdLoad);

    // A new lower bound means the user wants the dates applied.
    connect(m_dtpMinDate, &QDateEdit::dateChanged, this,
            [this] { m_chkUseDate->setChecked(true); });
    connect(m_cmdGetSearchVehicle, &QPushButton::clicked, this,
            &qevFrmInsideLaborTrackingSheet::cmdGetSearchVehicle_Click);
    connect(m_cmdLoad, &QPushButton::clicked, this,
            &qevFrmInsideLaborTrackingSheet::cmdLoadExisting_Click);
    return page;
}

QWidget* qevFrmInsideLaborTrackingSheet::buildEditTab()
{
    using namespace qevFrmInsideLaborTrackingSheetParts;
    auto* page = new QWidget(this);
    auto* form = new QFormLayout(page);
    auto* vehicle = new QHBoxLayout;
    m_cmdGetEditVehicle = new QPushButton(QStringLiteral("Get Vehicle"), page);
    m_txtEditVehicle = new QLineEdit(page);
    m_txtEditVehicle->setReadOnly(true);
    vehicle->addWidget(m_cmdGetEditVehicle);
    vehicle->addWidget(m_txtEditVehicle, 1);
    form->addRow(QStringLiteral("Vehicle"), vehicle);
    m_cboEditEmployee = new QComboBox(page);
    EditablePickList::makeEditable(m_cboEditEmployee);
    form->addRow(QStringLiteral("Employee"), m_cboEditEmployee);
    m_dtpEditDate = datePicker(page);
    form->addRow(QStringLiteral("Date"), m_dtpEditDate);
    m_txtEditDescription = new QLineEdit(page);
    form->addRow(QStringLiteral("Description"), m_txtEditDescription);
    m_numEditHours = numberBox(page, QStringLiteral("0.00"), kMaxRate);
    m_numEditHours->setLimitDecimals(2);
    form->addRow(QStringLiteral("    Hours Worked"), m_numEditHours);
    m_numEditWages = numberBox(page, currency(), kMaxRate);
    form->addRow(QStringLiteral("x   Hourly Wages"), m_numEditWages);
    m_numEditTotal = numberBox(page, currency(), kMaxTotal, false);
    form->addRow(QStringLiteral("Labor Amount"), m_numEditTotal);
    m_cmdEdit = new QPushButton(QStringLiteral("Edit"), page);
    form->addRow(QString(), m_cmdEdit);

    const auto total = [this] {
        m_numEditTotal->setValue(m_numEditWages->value() * m_numEditHours->value());
    };
    connect(m_numEditHours, &fuvCtlNumberBox::Change, this, total);
    connect(m_numEditWages, &fuvCtlNumberBox::Change, this, total);
    connect(m_cmdGetEditVehicle, &QPushButton::clicked, this,
            &qevFrmInsideLaborTrackingSheet::cmdGetEditVehicle_Click);
    connect(m_cmdEdit, &QPushButton::clicked, this, &qevFrmInsideLaborTrackingSheet::cmdEdit_Click);
    return page;
}

QWidget* qevFrmInsideLaborTrackingSheet::buildExisting()
{
    auto* frame = new QGroupBox(QStringLiteral("Existing Labor Entries"), this);
    frame->setObjectName(QStringLiteral("fmeViewExistingLaborEntries"));
    auto* layout = new QVBoxLayout(frame);
    m_tabs = new QTabWidget(frame);
    m_tabs->addTab(buildSearchTab(), QStringLiteral("Load"));
    m_tabs->addTab(buildEditTab(), QStringLiteral("Edit"));
    m_tabs->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    layout->addWidget(m_tabs);
    m_grid = new QTableWidget(frame);
    m_grid->setMinimumHeight(160);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->hide();
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(m_grid, 1);
    m_fmeNotLoaded = new QFrame(m_grid);
    m_fmeNotLoaded->setFrameShape(QFrame::Box);
    m_fmeNotLoaded->setAutoFillBackground(true);
    auto* notLoaded = new QVBoxLayout(m_fmeNotLoaded);
    auto* label = new QLabel(
        QStringLiteral("Labor Entries Have Not Been Loaded, Please Click Load"), m_fmeNotLoaded);
    label->setObjectName(QStringLiteral("lblNotLoaded"));
    label->setAlignment(Qt::AlignCenter);
    notLoaded->addWidget(label);
    connect(m_grid, &QTableWidget::cellClicked, this,
            &qevFrmInsideLaborTrackingSheet::grdExistingEntries_Click);

    // The tabs follow the focus; the covered grid passes it on.
    for (QWidget* watched :
         {static_cast<QWidget*>(m_cmdEdit), static_cast<QWidget*>(m_cmdLoad),
          static_cast<QWidget*>(m_cmdGetEditVehicle), static_cast<QWidget*>(m_cmdGetSearchVehicle),
          static_cast<QWidget*>(m_grid)})
        watched->installEventFilter(this);
    // Return in an open employee list is the list's; it presses no button.
    for (QComboBox* combo : {m_cboEmployee, m_cboSearchEmployee, m_cboEditEmployee}) {
        combo->installEventFilter(this);
        OpenListTyping::install(combo, OpenListTyping::Enter::StaysInTheList);
    }
    // A click on the picker's text lands on its inner text box.
    m_dtpMinDate->installEventFilter(this);
    for (QWidget* part : m_dtpMinDate->findChildren<QWidget*>())
        part->installEventFilter(this);
    return frame;
}

void qevFrmInsideLaborTrackingSheet::fillEmployees()
{
    qevClsEmployee employees;
    ComboBoxSink current(m_cboEmployee);
    employees.fillEmployeeCombo(current, true);
    ComboBoxSink all(m_cboEditEmployee);
    employees.fillEmployeeCombo(all, false);
    ComboBoxSink search(m_cboSearchEmployee);
    employees.fillEmployeeCombo(search, false);
    for (QComboBox* combo : {m_cboEmployee, m_cboSearchEmployee, m_cboEditEmployee})
        combo->setCurrentIndex(-1);
}

bool qevFrmInsideLaborTrackingSheet::eventFilter(QObject* watched, QEvent* event)
{
    auto* combo = qobject_cast<QComboBox*>(watched);
    // An employee list's own drop-down takes and gives back the focus: no
    // visit of the box.
    if (combo && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) &&
        static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason)
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn && combo) {
        // Opened once the focus has settled, so the box keeps the keys.
        QMetaObject::invokeMethod(
            combo, [combo] { fuvModControls::dropDownCombo(combo); }, Qt::QueuedConnection);
    } else if (event->type() == QEvent::FocusIn) {
        if (watched == m_cmdEdit || watched == m_cmdGetEditVehicle)
            m_tabs->setCurrentIndex(1);
        else if (watched == m_cmdLoad || watched == m_cmdGetSearchVehicle)
            m_tabs->setCurrentIndex(0);
        else if (watched == m_grid && m_fmeNotLoaded->isVisible()) {
            m_tabs->setCurrentIndex(1);
            m_cmdGetEditVehicle->setFocus();
        }
    } else if (event->type() == QEvent::FocusOut && combo) {
        Module1::autoCompleteCombo(combo, combo->currentText(), true);
    } else if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType() &&
               (watched == m_dtpMinDate ||
                m_dtpMinDate->isAncestorOf(static_cast<QWidget*>(watched)))) {
        m_chkUseDate->setChecked(true);
    }
    return QDialog::eventFilter(watched, event);
}

void qevFrmInsideLaborTrackingSheet::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    m_fmeNotLoaded->setGeometry(m_grid->rect());
}

bool qevFrmInsideLaborTrackingSheet::disabled() const
{
    return modMainForm::isBusy(this);
}

void qevFrmInsideLaborTrackingSheet::setBusy(bool busy)
{
    if (busy)
        modMainForm::beginBusy(this);
    else
        modMainForm::endBusy(this);
}

void qevFrmInsideLaborTrackingSheet::showNotLoaded(bool shown)
{
    m_fmeNotLoaded->setGeometry(m_grid->rect());
    m_fmeNotLoaded->setVisible(shown);
    if (shown)
        m_fmeNotLoaded->raise();
}

void qevFrmInsideLaborTrackingSheet::receiveDeal(qint32 action, std::shared_ptr<qevClsDeal> deal)
{
    if (action == kDealAction && deal)
        m_deal = std::move(deal);
}

void qevFrmInsideLaborTrackingSheet::receiveCar(qint32 action, std::shared_ptr<qevClsCar> car)
{
    if (!car)
        return;
    if (action == kEditCarAction)
        m_car = std::move(car);
    else if (action == kSearchCarAction)
        m_searchCar = std::move(car);
}

void qevFrmInsideLaborTrackingSheet::showEntryVehicle()
{
    if (m_deal->stocknum() != -1)
        m_txtVehicle->setText(m_deal->car().carInfo());
}

void qevFrmInsideLaborTrackingSheet::findVehicle(qint32 action)
{
    setBusy(true);
    if (m_findVehicle)
        m_findVehicle(action);
    setBusy(false);
}

void qevFrmInsideLaborTrackingSheet::cmdGetVehicle_Click()
{
    if (disabled())
        return;
    m_deal = std::make_shared<qevClsDeal>();
    m_txtVehicle->clear();
    findVehicle(kFindEntryVehicle);
    showEntryVehicle();
}

void qevFrmInsideLaborTrackingSheet::cmdGetSearchVehicle_Click()
{
    if (disabled())
        return;
    m_searchCar = std::make_shared<qevClsCar>();
    m_txtSearchVehicle->clear();
    findVehicle(kFindSearchVehicle);
    if (m_searchCar->stocknum() != -1)
        m_txtSearchVehicle->setText(m_searchCar->carInfo());
}

void qevFrmInsideLaborTrackingSheet::cmdGetEditVehicle_Click()
{
    if (disabled())
        return;
    m_car = std::make_shared<qevClsCar>();
    m_txtEditVehicle->clear();
    findVehicle(kFindEditVehicle);
    if (m_car->stocknum() != -1)
        m_txtEditVehicle->setText(m_car->carInfo());
}

bool qevFrmInsideLaborTrackingSheet::store(qevClsLaborTrackingEntry& entry, const QString& success)
{
    setBusy(true);
    qevClsErrorMsgs errors;
    const bool stored = m_client.addLabor(entry, *m_laborlist, m_user, errors);
    // A stored change leaves the rows shown behind; a refused one changed
    // nothing, so the grid stays as it was.
    if (stored) {
        showNotLoaded(true);
        MessageBox::success(success);
    } else {
        MessageBox::error(QStringLiteral("An Error Has Occured: ") + errors.Display());
    }
    setBusy(false);
    return stored;
}

void qevFrmInsideLaborTrackingSheet::cmdAddLaborEntry_Click()
{
    if (disabled())
        return;
    qevClsLaborTrackingEntry entry;
    entry.employee()->setId(qevFrmInsideLaborTrackingSheetParts::selectedId(m_cboEmployee));
    entry.amount = m_numLabor->value();
    entry.LaborDate = m_dtpDate->date().startOfDay();
    entry.info = m_txtDescription->text();
    entry.setCar(std::shared_ptr<qevClsCar>(m_deal, &m_deal->car()));
    qevClsErrorMsgs errors;
    if (!entry.verifyClass(errors, false)) {
        MessageBox::error(errors.Display());
        return;
    }
    store(entry, qevModMessages::addedMessage(QStringLiteral("Labor Entry")));
}

void qevFrmInsideLaborTrackingSheet::cmdLoadExisting_Click()
{
    if (disabled())
        return;
    setBusy(true);
    showNotLoaded(true);
    const bool useDate = m_chkUseDate->isChecked();
    const bool useAmount = m_chkUseAmount->isChecked();
    qevClsErrorMsgs errors;
    m_laborlist =
        m_client.getLaborList(errors, m_cboSearchEmployee->currentText(),
                              useDate ? m_dtpMinDate->date() : EmptyDates::noDate(),
                              useDate ? m_dtpMaxDate->date() : EmptyDates::noDate(),
                              useAmount ? m_numMinAmount->value() : -1,
                              useAmount ? m_numMaxAmount->value() : -1, m_searchCar->stocknum());
    if (!m_laborlist)
        m_laborlist = std::make_unique<qevClsLaborTrackingList>();
    setBusy(false);
    if (errors.Count() > 0) {
        MessageBox::error(QStringLiteral("An Error Has Occured: ") + errors.Display());
    } else if (m_laborlist->Count() > 0) {
        TableWidgetGridSink grid(m_grid);
        m_laborlist->addToGrid(grid);
        showNotLoaded(false);
    } else {
        MessageBox::show(QStringLiteral("There are no existing labor entries."), QString());
    }
}

void qevFrmInsideLaborTrackingSheet::grdExistingEntries_Click()
{
    const int row = m_grid->currentRow();
    if (row <= 0 || row > m_laborlist->Count())
        return;
    m_tabs->setCurrentIndex(1);
    const auto entry = m_laborlist->item(row);
    m_numEditWages->setValue(entry->amount);
    m_numEditHours->setValue(1);
    m_dtpEditDate->setDate(entry->LaborDate.date());
    m_txtEditVehicle->setText(entry->car()->carInfo());
    m_txtEditDescription->setText(entry->info);
    m_car = entry->car();
    Module1::autoCompleteCombo(m_cboEditEmployee, entry->employee()->Display_ID(), true);
}

QString qevFrmInsideLaborTrackingSheet::describe(const qevClsLaborTrackingEntry& entry)
{
    return ValueText::fromDouble(entry.amount) + QLatin1Char(' ') +
           ValueText::fromDate(entry.LaborDate.date()) + QLatin1Char(' ') +
           entry.employee()->Display_ID() + QLatin1Char(' ') + entry.car()->carInfo();
}

void qevFrmInsideLaborTrackingSheet::cmdEdit_Click()
{
    if (disabled())
        return;
    if (m_fmeNotLoaded->isVisible()) {
        MessageBox::show(QStringLiteral("Please choose an entry to edit."),
                         QStringLiteral("Please Choose."));
        return;
    }
    const int row = m_grid->currentRow();
    if (row <= 0 || row > m_laborlist->Count()) {
        MessageBox::show(QStringLiteral("Please choose an entry to edit."),
                         QStringLiteral("Please Choose."));
        return;
    }
    const auto stored = m_laborlist->item(row);
    qevClsLaborTrackingEntry entry;
    entry.amount = m_numEditTotal->value();
    entry.setCar(m_car);
    entry.LaborDate = m_dtpEditDate->date().startOfDay();
    entry.employee()->setDisplay_ID(m_cboEditEmployee->currentText());
    entry.employee()->setId(qevFrmInsideLaborTrackingSheetParts::selectedId(m_cboEditEmployee));
    entry.info = m_txtEditDescription->text();
    entry.id = stored->id;
    qevClsErrorMsgs errors;
    if (!entry.verifyClass(errors, true)) {
        MessageBox::error(errors.Display());
        return;
    }
    const QString question =
        entry.amount != 0
            ? qevModMessages::confirmChangeMessage(describe(*stored) + QStringLiteral("\r\n"),
                                                   describe(entry))
            : qevModMessages::confirmMessage(QStringLiteral("remove"),
                                             QStringLiteral("Labor Entry"), describe(*stored));
    if (!MessageBox::confirm(question))
        return;
    store(entry, QStringLiteral("Labor Entry Edited"));
}
