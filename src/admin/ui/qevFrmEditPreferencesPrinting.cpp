// The "Error Printing" tab (holidays and the weekly print schedule) and the
// "Contract Defaults" tab of the preferences window.
#include "admin/qevClsHoliday.h"
#include "admin/qevClsPrintDays.h"
#include "admin/qevClsholidays.h"
#include "admin/ui/qevFrmEditPreferences.h"
#include "common/ValueText.h"
#include "common/qevClsErrorMsgs.h"
#include "common/qevModMessages.h"
#include "common/ui/WindowBusySpan.h"
#include "contract/ui/qevFrmContractCfg.h"
#include "platform/MessageBox.h"
#include "platform/ui/TableWidgetGridSink.h"
#include "service/qevClsVoreClient.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

const char* const kDays[] = {"Sunday",   "Monday", "Tuesday", "Wedsday",
                             "Thursday", "Friday", "Saturday"};

// The names a new weekly schedule stores, whatever the row labels read.
const char* const kDayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                 "Thursday", "Friday", "Saturday"};

// The holiday as the confirmation questions show it.
QString holidayText(const qevClsHoliday& holiday)
{
    return holiday.description + QStringLiteral("\r\nStarting: ") +
           ValueText::fromDate(holiday.StartDate) + QStringLiteral("\r\nEnding: ") +
           ValueText::fromDate(holiday.EndDate) + QStringLiteral("\r\nAnnual: ") +
           (holiday.isAnnual ? QStringLiteral("True") : QStringLiteral("False"));
}

} // namespace

void qevFrmEditPreferences::buildPrintingTab(QWidget* tab)
{
    auto* outer = new QGridLayout(tab);

    auto* holidays = new QGroupBox(tab);
    holidays->setObjectName(QStringLiteral("fmeHolidays"));
    holidays->setTitle(QStringLiteral("Holidays ( Errors Will Not Be Printed On These Days)"));
    auto* hGrid = new QGridLayout(holidays);
    hGrid->addWidget(label(QStringLiteral("Label161"),
                           QStringLiteral("  Holidays (Errors Will Not Be Printed)"),
                           QStringLiteral("Festividades (No se Imprimiran Errores)")),
                     0, 0, 1, 4);
    hGrid->addWidget(label(QStringLiteral("Label15"), QStringLiteral("Existing Holidays"),
                           QStringLiteral("Festividades Existentes")),
                     1, 0, 1, 4);
    grdExistingHolidays = new QTableWidget(holidays);
    grdExistingHolidays->setObjectName(QStringLiteral("grdExistingHolidays"));
    grdExistingHolidays->horizontalHeader()->setVisible(false);
    grdExistingHolidays->verticalHeader()->setVisible(false);
    grdExistingHolidays->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdExistingHolidays->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdExistingHolidays->setSelectionMode(QAbstractItemView::SingleSelection);
    hGrid->addWidget(grdExistingHolidays, 2, 0, 1, 4);
    fmeNoHolidays = new QGroupBox(holidays);
    fmeNoHolidays->setObjectName(QStringLiteral("fmeNoHolidays"));
    auto* noHolidays = new QVBoxLayout(fmeNoHolidays);
    noHolidays->addWidget(
        new QLabel(QStringLiteral("No Holidays Have Been Loaded"), fmeNoHolidays));
    hGrid->addWidget(fmeNoHolidays, 2, 0, 1, 4);
    chkEditExistingHoliday = new QCheckBox(holidays);
    chkEditExistingHoliday->setObjectName(QStringLiteral("chkEditExistingHoliday"));
    caption(chkEditExistingHoliday, QStringLiteral("Edit Existing Holiday"),
            QStringLiteral("Editar Festividades Existentes"));
    txtExistingHoliday = new QLineEdit(holidays);
    txtExistingHoliday->setObjectName(QStringLiteral("txtExistingHoliday"));
    hGrid->addWidget(chkEditExistingHoliday, 3, 0, 1, 2);
    hGrid->addWidget(txtExistingHoliday, 3, 2, 1, 2);
    txtholidayDescription = new QLineEdit(holidays);
    txtholidayDescription->setObjectName(QStringLiteral("txtholidayDescription"));
    hGrid->addWidget(label(QStringLiteral("Label12"), QStringLiteral("Description"),
                           QStringLiteral("Descripcion")),
                     4, 0);
    hGrid->addWidget(txtholidayDescription, 4, 1, 1, 3);
    const auto datePicker = [holidays](const QString& name) {
        auto* date = new QDateEdit(holidays);
        date->setObjectName(name);
        date->setDisplayFormat(QStringLiteral("M/d/yyyy"));
        date->setCalendarPopup(true);
        return date;
    };
    dtpStartDate = datePicker(QStringLiteral("dtpStartDate"));
    dtpEndDate = datePicker(QStringLiteral("dtpEndDate"));
    hGrid->addWidget(
        label(QStringLiteral("Label13"), QStringLiteral("Between"), QStringLiteral("Entre")), 5, 0);
    hGrid->addWidget(dtpStartDate, 5, 1);
    hGrid->addWidget(label(QStringLiteral("Label14"), QStringLiteral("And"), QStringLiteral("y")),
                     5, 2);
    hGrid->addWidget(dtpEndDate, 5, 3);
    chkYearly = new QCheckBox(holidays);
    chkYearly->setObjectName(QStringLiteral("chkYearly"));
    caption(chkYearly, QStringLiteral("Annual"), QStringLiteral("Anual"));
    hGrid->addWidget(chkYearly, 6, 1);
    cmdHoldiay = new QPushButton(holidays);
    cmdHoldiay->setObjectName(QStringLiteral("cmdHoldiay"));
    caption(cmdHoldiay, QStringLiteral("Add / Edit"), QStringLiteral("Agregar/Editar"));
    hGrid->addWidget(cmdHoldiay, 6, 3);
    hGrid->setRowStretch(2, 1);
    outer->addWidget(holidays, 0, 0, 2, 1);

    auto* schedule = new QGroupBox(tab);
    schedule->setObjectName(QStringLiteral("fmeAllowPrinting"));
    schedule->setTitle(QStringLiteral("Error Printing Is Allowed during These Times"));
    auto* sGrid = new QGridLayout(schedule);
    sGrid->addWidget(label(QStringLiteral("Label160"), QStringLiteral("  Print Schedule"),
                           QStringLiteral("Calendario de Impresion")),
                     0, 0, 1, 4);
    sGrid->addWidget(label(QStringLiteral("lblDay"), QStringLiteral("Day"), QStringLiteral("Dia")),
                     1, 0);
    sGrid->addWidget(label(QStringLiteral("Label1"), QStringLiteral("Do Not Print"),
                           QStringLiteral("No Imprimir")),
                     1, 1);
    sGrid->addWidget(label(QStringLiteral("lblStartTime"), QStringLiteral("Start Time"),
                           QStringLiteral("Comenzar")),
                     1, 2);
    sGrid->addWidget(
        label(QStringLiteral("lblEndTime"), QStringLiteral("End Time"), QStringLiteral("Terminar")),
        1, 3);
    const char* const spanishDays[] = {"Domingo", "Lones",   "Martes", "Miercoles",
                                       "Jueves",  "Viernes", "Sabado"};
    for (int day = 1; day <= 7; ++day) {
        sGrid->addWidget(label(QStringLiteral("lblDay%1").arg(day),
                               QString::fromUtf8(kDays[day - 1]),
                               QString::fromUtf8(spanishDays[day - 1])),
                         day + 1, 0);
        auto* noPrint = new QCheckBox(schedule);
        noPrint->setObjectName(QStringLiteral("chkNoPrint%1").arg(day));
        auto* start = new QTimeEdit(schedule);
        start->setObjectName(QStringLiteral("dtpMinDayTime%1").arg(day));
        start->setDisplayFormat(QStringLiteral("h:mm AP"));
        auto* end = new QTimeEdit(schedule);
        end->setObjectName(QStringLiteral("dtpMaxDayTime%1").arg(day));
        end->setDisplayFormat(QStringLiteral("h:mm AP"));
        sGrid->addWidget(noPrint, day + 1, 1);
        sGrid->addWidget(start, day + 1, 2);
        sGrid->addWidget(end, day + 1, 3);
        chkNoPrint.append(noPrint);
        dtpMinDayTime.append(start);
        dtpMaxDayTime.append(end);
    }
    sGrid->setRowStretch(9, 1);
    outer->addWidget(schedule, 0, 1);

    auto* options = new QGroupBox(tab);
    options->setObjectName(QStringLiteral("fmeOtherOptions"));
    auto* oBox = new QVBoxLayout(options);
    oBox->addWidget(label(QStringLiteral("Label162"), QStringLiteral("  Other Options"),
                          QStringLiteral("Otras Opciones")));
    chkOverRideHolidaysAndPrintSchedule = new QCheckBox(options);
    chkOverRideHolidaysAndPrintSchedule->setObjectName(
        QStringLiteral("chkOverRideHolidaysAndPrintSchedule"));
    caption(chkOverRideHolidaysAndPrintSchedule,
            QStringLiteral("Overide Holidays and Print Schedule ( Print No Matter What)"),
            QStringLiteral("Imprimir Festividades y Calendario (Imprimir Siempre)"));
    chkResetPrintTasks = new QCheckBox(options);
    chkResetPrintTasks->setObjectName(QStringLiteral("chkResetPrintTasks"));
    caption(chkResetPrintTasks, QStringLiteral("Reset All Print Tasks (On Next Error Will Print)"),
            QStringLiteral("Imprimir todos los Trabajos de Impresion (En el siguiente Error de "
                           "Impresion)"));
    cmdUpdate = new QPushButton(options);
    cmdUpdate->setObjectName(QStringLiteral("cmdUpdate"));
    caption(cmdUpdate, QStringLiteral("Update"), QStringLiteral("Actualizar"));
    oBox->addWidget(chkOverRideHolidaysAndPrintSchedule);
    oBox->addWidget(chkResetPrintTasks);
    oBox->addWidget(cmdUpdate);
    oBox->addStretch(1);
    outer->addWidget(options, 1, 1);

    connect(grdExistingHolidays, &QTableWidget::cellClicked, this, [this] { holidayPicked(); });
    connect(chkEditExistingHoliday, &QCheckBox::clicked, this,
            [this] { editExistingHolidayClicked(); });
    connect(cmdHoldiay, &QPushButton::clicked, this, [this] { holidayClicked(); });
    connect(cmdUpdate, &QPushButton::clicked, this, [this] { updatePrintingClicked(); });
}

void qevFrmEditPreferences::buildContractTab(QWidget* tab, fuvClsContractPrinters& printers)
{
    auto* outer = new QVBoxLayout(tab);
    auto* frame = new QWidget(tab);
    frame->setObjectName(QStringLiteral("fmeContract"));
    auto* inside = new QVBoxLayout(frame);
    inside->setContentsMargins(0, 0, 0, 0);
    // Takes the focus on the way into the tab and hands it to the settings.
    Text1 = new QLineEdit(frame);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFixedSize(1, 1);
    inside->addWidget(Text1);
    m_contract = new qevFrmContractCfg(m_client, printers, frame);
    m_contract->setUser(m_user);
    inside->addWidget(m_contract, 1);
    outer->addWidget(frame, 1);
}

void qevFrmEditPreferences::showHolidays()
{
    if (m_holidays->Count() == 0) {
        grdExistingHolidays->setVisible(false);
        fmeNoHolidays->setVisible(true);
        return;
    }
    TableWidgetGridSink grid(grdExistingHolidays);
    m_holidays->addToGrid(grid);
    fmeNoHolidays->setVisible(false);
    grdExistingHolidays->setVisible(true);
}

void qevFrmEditPreferences::showPrintSchedule()
{
    for (int i = 0; i < m_printDays->days.size() && i < 7; ++i) {
        const qevClsPrintDay& day = m_printDays->days.at(i);
        dtpMaxDayTime.at(i)->setTime(day.EndTime);
        dtpMinDayTime.at(i)->setTime(day.StartTime);
        chkNoPrint.at(i)->setChecked(day.doNotPrint);
    }
    chkOverRideHolidaysAndPrintSchedule->setChecked(m_override);
}

void qevFrmEditPreferences::holidayPicked()
{
    const qevClsholidays::Item holiday = m_holidays->item(grdExistingHolidays->currentRow());
    txtExistingHoliday->setText(holiday->description);
    txtholidayDescription->setText(holiday->description);
    // A row that names no holiday shows a blank one, whose dates are the zero date.
    dtpStartDate->setDate(holiday->StartDate);
    dtpEndDate->setDate(holiday->EndDate);
    chkYearly->setChecked(holiday->isAnnual);
    chkEditExistingHoliday->setChecked(true);
}

void qevFrmEditPreferences::editExistingHolidayClicked()
{
    if (!chkEditExistingHoliday->isChecked())
        txtExistingHoliday->clear();
}

void qevFrmEditPreferences::holidayClicked()
{
    if (disabled())
        return;
    WindowBusySpan busy(this);
    qevClsErrorMsgs errmsgs;
    qevClsHoliday record;
    const bool editing = chkEditExistingHoliday->isChecked();
    qevClsholidays::Item picked = std::make_shared<qevClsHoliday>();
    if (editing) {
        if (fmeNoHolidays->isVisible() || m_holidays->Count() == 0) {
            errmsgs.Add(QStringLiteral("There are no holidays to edit."));
        } else {
            picked = m_holidays->item(grdExistingHolidays->currentRow());
            if (picked->id == -1)
                errmsgs.Add(QStringLiteral("Please choose a holiday."));
            record.id = picked->id;
        }
    }
    record.description = txtholidayDescription->text();
    record.StartDate = dtpStartDate->date();
    record.EndDate = dtpEndDate->date();
    record.isAnnual = chkYearly->isChecked();
    record.verifyClass(errmsgs);
    if (editing && record.equals(*picked))
        errmsgs.Add(QStringLiteral("No changes to be made in edit."));
    if (!errmsgs.isEmpty()) {
        MessageBox::inform(errmsgs.Display());
        return;
    }
    QString question;
    if (editing && !record.description.isEmpty())
        question =
            qevModMessages::confirmChangeMessage(QStringLiteral("Holiday: ") + holidayText(*picked),
                                                 QStringLiteral("Holiday: ") + holidayText(record));
    else if (editing)
        question = qevModMessages::confirmMessage(QStringLiteral("Delete"),
                                                  QStringLiteral("Holiday"), picked->description);
    else
        question = qevModMessages::confirmMessage(QStringLiteral("Add"), QStringLiteral("Holiday"),
                                                  holidayText(record));
    if (!MessageBox::confirm(question))
        return;
    if (m_client.addHoliday(m_user, record, *m_holidays, errmsgs))
        MessageBox::success(QStringLiteral("Holiday Updated"));
    else
        MessageBox::error(QStringLiteral("An Error Has Occured: ") + QStringLiteral(": ") +
                          errmsgs.Display());
    showHolidays();
}

void qevFrmEditPreferences::updatePrintingClicked()
{
    if (disabled())
        return;
    WindowBusySpan busy(this);
    if (m_printDays->days.isEmpty()) {
        for (int day = 1; day <= 7; ++day)
            m_printDays->Add(QString::fromUtf8(kDayNames[day - 1]), day,
                             chkNoPrint.at(day - 1)->isChecked(), dtpMinDayTime.at(day - 1)->time(),
                             dtpMaxDayTime.at(day - 1)->time());
    } else {
        for (int i = 0; i < m_printDays->days.size() && i < 7; ++i) {
            qevClsPrintDay& day = m_printDays->days[i];
            day.EndTime = dtpMaxDayTime.at(i)->time();
            day.StartTime = dtpMinDayTime.at(i)->time();
            day.doNotPrint = chkNoPrint.at(i)->isChecked();
        }
    }
    qevClsErrorMsgs errmsgs;
    if (!m_printDays->verifyClass(errmsgs)) {
        MessageBox::error(errmsgs.Display());
        return;
    }
    if (m_client.updateErrorPrintingInfo(m_user, *m_printDays,
                                         chkOverRideHolidaysAndPrintSchedule->isChecked(),
                                         chkResetPrintTasks->isChecked(), errmsgs))
        MessageBox::success(QStringLiteral("Printing Info updated!"));
    else
        MessageBox::error(QStringLiteral("An Error Has Occured: ") + QStringLiteral(": ") +
                          errmsgs.Display());
}
