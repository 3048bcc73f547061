// The employees tab of the preferences window.
#include "admin/ui/qevFrmEditPreferences.h"
#include "common/LanguageSwitch.h"
#include "common/qevClsErrorMsgs.h"
#include "common/qevModMessages.h"
#include "common/ui/WindowBusySpan.h"
#include "common/ui/modMainForm.h"
#include "controls/OpenListTyping.h"
#include "controls/SelectionClick.h"
#include "controls/fuvCtlCheckList.h"
#include "controls/fuvModControls.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsEmployee.h"
#include "parties/qevClsEmployeeList.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPersonList.h"
#include "parties/qevClsPhoneNumbers.h"
#include "parties/ui/PartyBoxes.h"
#include "parties/ui/qevFrmConfirmEdit.h"
#include "platform/MessageBox.h"
#include "platform/ui/ComboBoxSink.h"
#include "service/qevClsVoreClient.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QUuid>
#include <QVBoxLayout>

namespace {

QDateEdit* datePicker(const QString& name, QWidget* parent)
{
    auto* date = new QDateEdit(parent);
    date->setObjectName(name);
    date->setDisplayFormat(QStringLiteral("M/d/yyyy"));
    date->setCalendarPopup(true);
    return date;
}

QLineEdit* passwordBox(const QString& name, QWidget* parent)
{
    QLineEdit* box = PartyBoxes::line(name, parent);
    box->setEchoMode(QLineEdit::Password);
    return box;
}

void showMasked(QLineEdit* box, const QString& text)
{
    if (text.isEmpty())
        PartyBoxes::empty(box);
    else
        PartyBoxes::fill(box, text);
}

} // namespace

void qevFrmEditPreferences::buildEmployeesTab(QWidget* tab)
{
    // Not derived from any stored value: it only says "keep the password".
    m_passwordPlaceholder = QUuid::createUuid().toString(QUuid::Id128).left(12);
    auto* outer = new QVBoxLayout(tab);
    fmeNewEmployee = new QGroupBox(tab);
    fmeNewEmployee->setObjectName(QStringLiteral("fmeNewEmployee"));
    caption(fmeNewEmployee, QStringLiteral("New Employee"), QStringLiteral("Empleado Nuevo"));
    outer->addWidget(fmeNewEmployee);
    auto* grid = new QGridLayout(fmeNewEmployee);

    auto* pick = new QHBoxLayout;
    pick->addWidget(label(QStringLiteral("lblEmployeeToEdit"), QStringLiteral("Employee To Edit"),
                          QStringLiteral("Empleado a Editar")));
    cboEmployeeDisplayID = new QComboBox(fmeNewEmployee);
    cboEmployeeDisplayID->setObjectName(QStringLiteral("cboEmployeeDisplayID"));
    cboEmployeeDisplayID->setMinimumWidth(160);
    pick->addWidget(cboEmployeeDisplayID, 1);
    cmdEditEmployee = new QPushButton(fmeNewEmployee);
    cmdEditEmployee->setObjectName(QStringLiteral("cmdEditEmployee"));
    caption(cmdEditEmployee, QStringLiteral("Edit Employee"), QStringLiteral("Editar Empleado"));
    pick->addWidget(cmdEditEmployee);
    cmdAddEmployee = new QPushButton(fmeNewEmployee);
    cmdAddEmployee->setObjectName(QStringLiteral("cmdAddEmployee"));
    caption(cmdAddEmployee, QStringLiteral("Add Employee"), QStringLiteral("Agregar Empleado"));
    pick->addWidget(cmdAddEmployee);
    grid->addLayout(pick, 0, 0, 1, 2);
    chkEditPersonFromDB = new QCheckBox(fmeNewEmployee);
    chkEditPersonFromDB->setObjectName(QStringLiteral("chkEditPersonFromDB"));
    caption(chkEditPersonFromDB, QStringLiteral("Edit Saved Person Info"),
            QStringLiteral("Editor Ceuvardondo Informacion"));
    chkEditPersonFromDB->setVisible(false);

    auto* display = new QGroupBox(fmeNewEmployee);
    display->setObjectName(QStringLiteral("Frame6"));
    caption(display, QStringLiteral("Display ID and Current Employee"),
            QStringLiteral("Mostrar Identificación y Empleado Actual"));
    auto* displayGrid = new QGridLayout(display);
    txtDisplayID = PartyBoxes::line(QStringLiteral("txtDisplayID"), display);
    displayGrid->addWidget(txtDisplayID, 0, 1);
    displayGrid->addWidget(label(QStringLiteral("lblDisplayID"), QStringLiteral("Display ID *"),
                                 QStringLiteral("Identificación")),
                           0, 0);
    chkCurrentEmployee = new QCheckBox(display);
    chkCurrentEmployee->setObjectName(QStringLiteral("chkCurrentEmployee"));
    caption(chkCurrentEmployee, QStringLiteral("Current Employee"),
            QStringLiteral("Empleado Actual"));
    displayGrid->addWidget(chkCurrentEmployee, 1, 1);
    grid->addWidget(display, 1, 0);

    auto* security = new QGroupBox(fmeNewEmployee);
    security->setObjectName(QStringLiteral("Frame5"));
    caption(security, QStringLiteral("Security"), QStringLiteral("Seguridad"));
    auto* securityGrid = new QGridLayout(security);
    txtPassword = passwordBox(QStringLiteral("txtPassword"), security);
    txtConfirmPass = passwordBox(QStringLiteral("txtConfirmPass"), security);
    cklPrivs = new fuvCtlCheckList(security);
    cklPrivs->setObjectName(QStringLiteral("cklPrivs"));
    securityGrid->addWidget(label(QStringLiteral("lblPassword"), QStringLiteral("Password"),
                                  QStringLiteral("Contraseña")),
                            0, 0);
    securityGrid->addWidget(txtPassword, 0, 1);
    securityGrid->addWidget(label(QStringLiteral("Label23"), QStringLiteral("Confirm Password"),
                                  QStringLiteral("Confirmar Contraseña")),
                            1, 0);
    securityGrid->addWidget(txtConfirmPass, 1, 1);
    securityGrid->addWidget(label(QStringLiteral("lblPrivs"), QStringLiteral("Privileges"),
                                  QStringLiteral("Privilegios")),
                            2, 0);
    securityGrid->addWidget(cklPrivs, 2, 1, Qt::AlignTop);
    // The check list is a one-line box whose list drops over what lies below
    // it: the layout gives it the height of a line, and the frame keeps room
    // under it for the dropped list.
    cklPrivs->setMinimumHeight(txtPassword->sizeHint().height());
    // Eight rows of 225 twips and the list's border, as the check list drops.
    securityGrid->setRowMinimumHeight(3, fuvModControls::twipsToPixelsY(8 * 225 + 30));
    securityGrid->setRowStretch(3, 1);
    grid->addWidget(security, 1, 1);

    auto* name = new QGroupBox(fmeNewEmployee);
    name->setObjectName(QStringLiteral("Frame1"));
    caption(name, QStringLiteral("Name and Address *"), QStringLiteral("Nombre y Dirección"));
    auto* nameGrid = new QGridLayout(name);
    txtEmployeeFirstName = PartyBoxes::line(QStringLiteral("txtEmployeeFirstName"), name);
    txtEmployeeLastName = PartyBoxes::line(QStringLiteral("txtEmployeeLastName"), name);
    txtEmployeeStreet = PartyBoxes::line(QStringLiteral("txtEmployeeStreet"), name);
    txtEmployeeCity = PartyBoxes::line(QStringLiteral("txtEmployeeCity"), name);
    cboEmployeeState = PartyBoxes::states(QStringLiteral("cboEmployeeState"), name);
    mskEmployeeZip =
        PartyBoxes::masked(QStringLiteral("mskEmployeeZip"), PartyBoxes::zipMask, name);
    const struct {
        const char* name;
        const char* english;
        const char* spanish;
        QWidget* box;
    } nameRows[] = {
        {"lblFirstName0", "First Name ", "Nombre*", txtEmployeeFirstName},
        {"Label30", "Last Name ", "Apellido*", txtEmployeeLastName},
        {"lblStreet0", "Street Address *", "Dirección*", txtEmployeeStreet},
        {"lblBuyerCity0", "City ", "Ciudad*", txtEmployeeCity},
        {"lblBuyerState0", "State ", "Estado*", cboEmployeeState},
        {"lblBuyerZip0", "Zip Code ", "Código Postal", mskEmployeeZip},
    };
    int row = 0;
    for (const auto& line : nameRows) {
        nameGrid->addWidget(label(QString::fromUtf8(line.name), QString::fromUtf8(line.english),
                                  QString::fromUtf8(line.spanish)),
                            row, 0);
        nameGrid->addWidget(line.box, row++, 1);
    }
    grid->addWidget(name, 2, 0);

    auto* numbers = new QGroupBox(fmeNewEmployee);
    numbers->setObjectName(QStringLiteral("Frame4"));
    caption(numbers, QStringLiteral("Goverment Numbers and Important Dates"),
            QStringLiteral("Números del Gobierno y Fechas Importantes"));
    auto* numbersGrid = new QGridLayout(numbers);
    mskEmployeeSSN =
        PartyBoxes::masked(QStringLiteral("mskEmployeeSSN"), PartyBoxes::ssnMask, numbers);
    mskEmployeeDL = PartyBoxes::line(QStringLiteral("mskEmployeeDL"), numbers);
    mskEmployeeDL->setMaxLength(20);
    calDateOfBirth = datePicker(QStringLiteral("calDateOfBirth"), numbers);
    dtpDateHired = datePicker(QStringLiteral("dtpDateHired"), numbers);
    dtpDateFired = datePicker(QStringLiteral("dtpDateFired"), numbers);
    dtpDateHired->setDate(QDate(2003, 6, 10));
    dtpDateFired->setDate(QDate(2003, 6, 10));
    const struct {
        const char* name;
        const char* english;
        const char* spanish;
        QWidget* box;
    } numberRows[] = {
        // Top to bottom in the order the boxes were made, which is the
        // order Tab goes through them.
        {"Label80", "Social Security Number *", "No. de Seguro Social*", mskEmployeeSSN},
        {"lblBuyerDL0", "Drivers License", "Licencia de Conducir", mskEmployeeDL},
        {"lblDateOfBirth0", "Date of Birth", "Fecha de Nacimiento", calDateOfBirth},
        {"lblDateHired", "Date Hired", "Fecha de Contratacion", dtpDateHired},
        {"lblDateReleased", "Date Released", "Fecha a liberar", dtpDateFired},
    };
    row = 0;
    for (const auto& line : numberRows) {
        numbersGrid->addWidget(label(QString::fromUtf8(line.name), QString::fromUtf8(line.english),
                                     QString::fromUtf8(line.spanish)),
                               row, 0);
        numbersGrid->addWidget(line.box, row++, 1);
    }
    grid->addWidget(numbers, 2, 1);

    auto* phones = new QGroupBox(fmeNewEmployee);
    phones->setObjectName(QStringLiteral("Frame3"));
    caption(phones, QStringLiteral("Phone Numbers *"), QStringLiteral("Teléfonos"));
    auto* phoneRow = new QHBoxLayout(phones);
    phoneRow->addWidget(label(QStringLiteral("lblPhone0"), QStringLiteral("Phone Numbers"),
                              QStringLiteral("Teléfonos")));
    cboPhone = new QComboBox(phones);
    cboPhone->setObjectName(QStringLiteral("cboPhone"));
    phoneRow->addWidget(cboPhone);
    mskEmployeeHomePhone =
        PartyBoxes::masked(QStringLiteral("mskEmployeeHomePhone"), PartyBoxes::phoneMask, phones);
    mskEmployeePhoneOther =
        PartyBoxes::masked(QStringLiteral("mskEmployeePhoneOther"), PartyBoxes::phoneMask, phones);
    phoneRow->addWidget(mskEmployeeHomePhone, 1);
    phoneRow->addWidget(mskEmployeePhoneOther, 1);
    grid->addWidget(phones, 3, 0);
    grid->addWidget(label(QStringLiteral("lblInfo"),
                          QStringLiteral("An asteric (*) implies the field is required"),
                          QStringLiteral("Un asterisco (*) significa que se requiere la "
                                         "informacion")),
                    3, 1);
    outer->addStretch(1);

    // The employee list opens when entered and completes a typed display id
    // when left; the state list completes itself; the phone kind only opens.
    pickListOnFocus(cboEmployeeDisplayID);
    OpenListTyping::install(cboEmployeeState);
    for (QComboBox* list : {cboEmployeeState, cboPhone})
        fuvModControls::installDropDownOnFocus(list);
    SelectionClick::onClick(cboEmployeeDisplayID, this, [this] { employeeChosen(); });
    connect(mskEmployeeSSN, &QLineEdit::textChanged, this, [this] { ssnChanged(); });
    connect(cboPhone, &QComboBox::currentIndexChanged, this, [this] { phoneKindChosen(); });
    connect(cmdAddEmployee, &QPushButton::clicked, this, [this] { addEmployeeClicked(); });
    connect(cmdEditEmployee, &QPushButton::clicked, this, [this] { editEmployeeClicked(); });
}

void qevFrmEditPreferences::clearEmployeeFields()
{
    m_savedPerson = std::make_shared<qevClsPerson>();
    chkEditPersonFromDB->setChecked(false);
    cboEmployeeDisplayID->setCurrentIndex(-1);
    mskEmployeeDL->clear();
    PartyBoxes::empty(mskEmployeeHomePhone);
    PartyBoxes::empty(mskEmployeePhoneOther);
    PartyBoxes::empty(mskEmployeeSSN);
    PartyBoxes::empty(mskEmployeeZip);
    txtEmployeeCity->clear();
    txtEmployeeFirstName->clear();
    txtEmployeeLastName->clear();
    txtEmployeeStreet->clear();
    calDateOfBirth->setDate(QDate::currentDate());
}

void qevFrmEditPreferences::loadEmployees()
{
    qevClsErrorMsgs errmsgs;
    m_employees = m_client.GetEmployeeList(errmsgs);
    if (!m_employees)
        m_employees = std::make_unique<qevClsEmployeeList>();
    {
        // Filling the list chooses nobody.
        const QSignalBlocker filling(cboEmployeeDisplayID);
        cboEmployeeDisplayID->clear();
        for (const auto& employee : m_employees->NewEnum())
            cboEmployeeDisplayID->addItem(employee->Display_ID(), employee->id());
        cboEmployeeDisplayID->setCurrentIndex(-1);
    }

    const bool spanish = LanguageSwitch::isSpanish();
    const QSignalBlocker quiet(cboPhone);
    cboPhone->clear();
    cboPhone->addItem(spanish ? QStringLiteral("Casa") : QStringLiteral("Home"));
    cboPhone->addItem(spanish ? QStringLiteral("Otro") : QStringLiteral("Other"));
    cboPhone->setCurrentIndex(0);
    phoneKindChosen();

    cboEmployeeState->clear();
    ComboBoxSink states(cboEmployeeState);
    qevClsAddress::fillComboWithStates(states);

    cklPrivs->setText(QString());
    txtPassword->clear();
    txtConfirmPass->clear();
    cklPrivs->Clear();
    for (int index = 0; index < qevClsEmployee::privileges().size(); ++index)
        cklPrivs->AddItem(qevClsEmployee::privilegeLabel(index));
}

void qevFrmEditPreferences::phoneKindChosen()
{
    const bool home = cboPhone->currentIndex() == 0;
    mskEmployeeHomePhone->setVisible(home);
    mskEmployeePhoneOther->setVisible(!home);
}

void qevFrmEditPreferences::showPerson(const qevClsPerson& person, bool withSsn, bool keepRefused)
{
    // A masked box refuses an empty value; the SSN look-up then leaves the
    // box as it was, choosing an employee empties it.
    const auto masked = [keepRefused](QLineEdit* box, const QString& text) {
        if (!(keepRefused && text.isEmpty()))
            showMasked(box, text);
    };
    txtEmployeeStreet->setText(person.address()->Street());
    txtEmployeeCity->setText(person.address()->City());
    txtEmployeeFirstName->setText(person.FirstName());
    txtEmployeeLastName->setText(person.LastName());
    if (withSsn)
        masked(mskEmployeeSSN, person.SSN());
    mskEmployeeDL->setText(person.DriversLicense());
    masked(mskEmployeeHomePhone, person.HomePhone()->Number());
    masked(mskEmployeePhoneOther, person.OtherPhone()->Number());
    masked(mskEmployeeZip, person.address()->zip());
    // The box shows the stored text as it is, a code of the list or not.
    const QString state = person.address()->State();
    cboEmployeeState->setCurrentIndex(fuvModControls::findComboText(cboEmployeeState, state));
    cboEmployeeState->setEditText(state);
    if (person.BirthDate().isValid())
        calDateOfBirth->setDate(person.BirthDate());
}

void qevFrmEditPreferences::employeeChosen()
{
    if (cboEmployeeDisplayID->currentIndex() < 0)
        return;
    const qevClsEmployeeList::EmployeePtr employee =
        m_employees->item(cboEmployeeDisplayID->currentText());
    if (!employee)
        return;
    const qevClsPerson& person = *employee->personalInfo;
    // With "Edit Saved Person Info" unticked, showing the SSN looks the
    // person up, finds the employee's own and shows the same values again.
    showPerson(person, true, false);
    if (employee->DateReleased().isValid())
        dtpDateFired->setDate(employee->DateReleased());
    if (employee->hireDate().isValid())
        dtpDateHired->setDate(employee->hireDate());
    txtDisplayID->setText(employee->Display_ID());
    chkCurrentEmployee->setChecked(employee->current_Employee());
    const auto& privileges = qevClsEmployee::privileges();
    for (int index = 0; index < privileges.size(); ++index)
        cklPrivs->setSelected(index, (*employee).*(privileges.at(index).member));
    const QString shown = employee->Password().isEmpty() ? QString() : m_passwordPlaceholder;
    txtPassword->setText(shown);
    txtConfirmPass->setText(shown);
    m_savedPerson = employee->personalInfo;
    chkEditPersonFromDB->setChecked(true);
}

void qevFrmEditPreferences::ssnChanged()
{
    if (m_ssnLookUp)
        return;
    m_ssnLookUp = true;
    const auto done = qScopeGuard([this] { m_ssnLookUp = false; });
    if (chkEditPersonFromDB->isChecked())
        return;
    m_savedPerson = std::make_shared<qevClsPerson>();
    if (!fuvModControls::isMaskComplete(mskEmployeeSSN)) {
        chkEditPersonFromDB->setChecked(false);
        return;
    }
    qevClsPersonList persons;
    persons.setSSN(mskEmployeeSSN->displayText());
    persons.fillPersonList();
    if (persons.Count() != 1) {
        chkEditPersonFromDB->setChecked(false);
        return;
    }
    const qevClsPersonList::PersonPtr found = persons.item(1);
    showPerson(*found, true, true);
    modMainForm::letPendingEventsRun(this);
    chkEditPersonFromDB->setChecked(true);
    m_savedPerson = found;
}

bool qevFrmEditPreferences::passwordsDiffer() const
{
    return txtPassword->text() != txtConfirmPass->text();
}

void qevFrmEditPreferences::fillEmployeeRecord(qevClsEmployee& employee, qint32 id) const
{
    qevClsPerson& person = *employee.personalInfo;
    person.setFirstName(txtEmployeeFirstName->text());
    person.setLastName(txtEmployeeLastName->text());
    person.address()->setStreet(txtEmployeeStreet->text());
    person.address()->setCity(txtEmployeeCity->text());
    person.address()->setState(cboEmployeeState->currentText());
    person.address()->setZip(mskEmployeeZip->displayText());
    person.setSSN(mskEmployeeSSN->displayText());
    person.setDriversLicense(mskEmployeeDL->text());
    person.setBirthDate(calDateOfBirth->date());
    person.HomePhone()->setNumber(mskEmployeeHomePhone->displayText());
    person.OtherPhone()->setNumber(mskEmployeePhoneOther->displayText());
    if (chkEditPersonFromDB->isChecked() && m_savedPerson) {
        person.setId(m_savedPerson->id());
        person.setQbid(m_savedPerson->qbid());
        person.setEditSequence(m_savedPerson->EditSequence());
    } else {
        person.setId(-1);
        person.setQbid(QString());
        person.setEditSequence(0);
    }
    employee.setDisplay_ID(txtDisplayID->text());
    employee.setHireDate(dtpDateHired->date());
    employee.setDateReleased(dtpDateFired->date());
    employee.setCurrent_Employee(chkCurrentEmployee->isChecked());
    // Whichever language the list shows, the record holds exactly the
    // checked items.
    const QString checked = cklPrivs->Text();
    for (const qevClsEmployee::Privilege& privilege : qevClsEmployee::privileges())
        employee.*(privilege.member) =
            checked.contains(privilege.english) || checked.contains(privilege.spanish);
    const bool keepStored = id != -1 && !txtPassword->text().isEmpty() &&
                            txtPassword->text() == m_passwordPlaceholder &&
                            txtConfirmPass->text() == m_passwordPlaceholder;
    if (!keepStored)
        employee.setPassword(txtPassword->text());
    employee.setId(id);
}

void qevFrmEditPreferences::addEmployeeClicked()
{
    if (disabled())
        return;
    WindowBusySpan busy(this);
    if (const auto existing = m_employees->item(txtDisplayID->text());
        existing && !txtDisplayID->text().isEmpty()) {
        qevClsErrorMsgs errmsgs;
        errmsgs.Add(existing->personalInfo->SSN() == mskEmployeeSSN->displayText()
                        ? QStringLiteral("This employee already exists, please choose the "
                                         "employee to edit.")
                        : QStringLiteral("This display Id already exists. Please choose a "
                                         "unique display ID"));
        MessageBox::error(errmsgs.Display());
        return;
    }
    if (passwordsDiffer()) {
        MessageBox::inform(QStringLiteral("The password and the confirmation are not the same."));
        return;
    }
    if (txtDisplayID->text().isEmpty() || txtEmployeeStreet->text().isEmpty() ||
        txtEmployeeLastName->text().isEmpty() || txtEmployeeFirstName->text().isEmpty() ||
        txtEmployeeCity->text().isEmpty() || mskEmployeeSSN->displayText() == u"___-__-____" ||
        mskEmployeeZip->displayText() == u"_____") {
        MessageBox::error(QStringLiteral("Please enter all required fields."));
        return;
    }
    qevClsEmployee employee;
    fillEmployeeRecord(employee, -1);
    qevClsErrorMsgs errmsgs;
    // Adding checks the person only; the display id is checked against the
    // employee list above.
    if (!employee.personalInfo->verifyClass(true, errmsgs, true, true, true, true, true, true, true,
                                            true)) {
        MessageBox::error(QStringLiteral("The employee is not in the correct format: ") +
                          errmsgs.Display());
        return;
    }
    if (m_client.addEmployee(m_user, employee, errmsgs)) {
        MessageBox::success(qevModMessages::addedMessage(QStringLiteral("Employee")));
        clearEmployeeFields();
    } else {
        MessageBox::error(QStringLiteral("An Error Has Occured: ") + errmsgs.Display());
    }
    busy.end();
    loadPreferences(false);
}

void qevFrmEditPreferences::editEmployeeClicked()
{
    if (disabled())
        return;
    WindowBusySpan busy(this);
    if (cboEmployeeDisplayID->currentText().isEmpty() || cboEmployeeDisplayID->currentIndex() < 0) {
        MessageBox::error(QStringLiteral("Please choose an employee to edit."));
        return;
    }
    const qint32 id = cboEmployeeDisplayID->currentData().toInt();
    if (id == 0) {
        MessageBox::error(QStringLiteral("Person with Display ID ") +
                          cboEmployeeDisplayID->currentText() +
                          QStringLiteral(" cannot be modified."));
        return;
    }
    if (passwordsDiffer()) {
        MessageBox::inform(QStringLiteral("The password and the confirmation are not the same."));
        return;
    }
    qevClsEmployee employee;
    fillEmployeeRecord(employee, id);
    qevClsErrorMsgs errmsgs;
    if (!employee.verifyClass(errmsgs)) {
        MessageBox::error(QStringLiteral("The employee is not in the correct format: ") +
                          errmsgs.Display());
        return;
    }
    const qevClsEmployeeList::EmployeePtr stored =
        m_employees->item(cboEmployeeDisplayID->currentText());
    m_editconfirmed = false;
    {
        qevFrmConfirmEdit review(m_editconfirmed, this);
        review.optEmployee()->setChecked(true);
        review.setOldEmployee(stored ? *stored : employee);
        review.setNewEmployee(employee);
        review.FillGrid();
        m_editconfirmed = false;
        review.exec();
    }
    if (!m_editconfirmed) {
        MessageBox::error(QStringLiteral("Please make changes and try again."));
        return;
    }
    if (m_client.addEmployee(m_user, employee, errmsgs)) {
        MessageBox::success(QStringLiteral("Edited!"));
        clearEmployeeFields();
    } else {
        MessageBox::error(QStringLiteral("An Error Has Occured: ") + errmsgs.Display());
    }
    busy.end();
    loadPreferences(false);
}
