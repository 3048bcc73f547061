#include "parties/qevClsEmployee.h"

#include "common/EmptyDates.h"
#include "common/LanguageSwitch.h"
#include "common/RaisedError.h"
#include "common/ValueText.h"
#include "common/fuvModXml.h"
#include "common/qevClsErrorMsgs.h"
#include "common/qevModMessages.h"
#include "db/Module1.h"
#include "db/NextId.h"
#include "db/clsQevDBLocker.h"
#include "parties/PartyReferences.h"
#include "parties/PartyRules.h"
#include "parties/PasswordHash.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPhoneNumbers.h"
#include "platform/ComboSink.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/Recordset.h"
#include "platform/TransactionScope.h"

#include <QDomElement>
#include <QScopeGuard>

using namespace Qt::Literals::StringLiterals;

namespace {

using E = qevClsEmployee;

bool equalInConstantTime(const QString& a, const QString& b)
{
    if (a.size() != b.size())
        return false;
    ushort difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= ushort(a.at(i).unicode() ^ b.at(i).unicode());
    return difference == 0;
}

} // namespace

const QList<qevClsEmployee::Privilege>& qevClsEmployee::privileges()
{
    static const QList<Privilege> list{
        {u"PrivNoteDeal"_s, &E::PrivNoteDeal, u"cmdNoteDeal"_s, u"Note Deal"_s, u"Financiamento"_s},
        {u"PrivCashDeal"_s, &E::PrivCashDeal, u"cmdCashDeal"_s, u"Cash Deal"_s,
         u"Precio de Tienda"_s},
        {u"PrivDriveOut"_s, &E::PrivDriveOut, u"cmdDriveOut"_s, u"Drive Out"_s, u"Al Contado"_s},
        {u"PrivMakePayment"_s, &E::PrivMakePayment, u"cmdMakePayment"_s, u"Receive Payment"_s,
         u"Pago Recibido"_s},
        {u"PrivRemoveLastPayment"_s, &E::PrivRemoveLastPayment, u"cmdRemoveLastPayment"_s,
         u"Remove Last Payment"_s, u"Borrar Ultimo Pago"_s},
        {u"PrivAddMiscCharge"_s, &E::PrivAddMiscCharge, u"cmdAddMiscCharge"_s, u"Misc Charges"_s,
         u"Cobros/Varios"_s},
        {u"PrivRepoCar"_s, &E::PrivRepoCar, u"cmdRepoCar"_s, u"Repossess Car"_s,
         u"Vehículos Reposeidos"_s},
        {u"PrivAdministration"_s, &E::PrivAdministration, u"cmdAdministration"_s,
         u"Administration"_s, u"Administración"_s},
        {u"PrivEditVehicle"_s, &E::PrivEditVehicle, u"cmdEditVehicle"_s,
         u"Edit Vehicle and Customer"_s, u"Cambiar Vehículo y Cliente"_s},
        {u"PrivViewAccount"_s, &E::PrivViewAccount, u"cmdViewAccount"_s,
         u"View Account / Make Comments"_s, u"Ver Cuenta/Comentarios"_s},
        {u"PrivAddRepair"_s, &E::PrivAddRepair, u"cmdAddRepair"_s, u"Repair"_s, u"Reparación"_s},
        {u"PrivCalculatePayoff"_s, &E::PrivCalculatePayoff, u"cmdCalculatePayoff"_s,
         u"Calculate Payoff"_s, u"Calcular Liquidación"_s},
        {u"PrivAccounting"_s, &E::PrivAccounting, u"cmdAccounting"_s, u"Accounting"_s,
         u"Contabilidad"_s},
        {u"PrivRemoveDeal"_s, &E::PrivRemoveDeal, u"cmdRemoveDeal"_s, u"Edit/Remove Deal"_s,
         u"Cambiar/Borrar Trato"_s},
        {u"PrivRemoveCar"_s, &E::PrivRemoveCar, u"cmdRemoveCar"_s, u"Remove Car From Inventory"_s,
         u"Borrar Vehículo de Inventario"_s},
        {u"PrivQueries"_s, &E::PrivQueries, u"cmdQueries"_s, u"Queries"_s, u"Información"_s},
        {u"PrivReports"_s, &E::PrivReports, u"cmdReports"_s, u"Reports"_s, u"Reportes"_s},
        {u"PrivLetters"_s, &E::PrivLetters, u"cmdLetters"_s, u"Letters"_s, u"Cartas"_s},
        {u"PrivAddCarToInventory"_s, &E::PrivAddCarToInventory, u"cmdAddCarToInventory"_s,
         u"Add Car To Inventory"_s, u"Agregar Vehículo a Inventario"_s},
        {u"PrivPrintTitleApp"_s, &E::PrivPrintTitleApp, u"cmdPrintTitleApp"_s, u"Print Title App"_s,
         u"Imprimir Solicitud de Titulo"_s},
        {u"PrivPreprintContracts"_s, &E::PrivPreprintContracts, u"cmdPreprintContracts"_s,
         u"Print Contract Backs"_s, u"Imprimir Reverso de Contracto"_s},
        {u"PrivBuyersGuide"_s, &E::PrivBuyersGuide, u"cmdBuyersGuide"_s, u"Print Buyers Guide"_s,
         u"Imprimir Guia de Compradores"_s},
        {u"PrivTransferVehicleLocation"_s, &E::PrivTransferVehicleLocation,
         u"cmdTransferVehicleLocation"_s, u"Transfer Car to Location"_s,
         u"Transferir Vehículo de Localización"_s},
        {u"PrivTransferDeposit"_s, &E::PrivTransferDeposit, u"cmdTransferDeposit"_s,
         u"Transfer Vehicle Deposit"_s, u"Transferir Deposito de Vehículo"_s},
        {u"PrivTrackLabor"_s, &E::PrivTrackLabor, u"cmdTrackLabor"_s, u"Track Labor"_s,
         u"Seguimiento de Trabajo"_s},
        {u"PrivStatusChange"_s, &E::PrivStatusChange, u"cmdStatusChange"_s, u"Status Change"_s,
         u"Cambios"_s},
        {u"PrivPutACarUpForRepo"_s, &E::PrivPutACarUpForRepo, u"cmdPutACarUpForRepo"_s,
         u"Put Car Up For Repo"_s, u"Reposeer Vehículo"_s},
        {u"PrivReturnCar"_s, &E::PrivReturnCar, u"cmdReturnCar"_s, u"Return Car To Customer"_s,
         u"Regresar Vehículo a Cliente"_s},
        {u"PrivPrintRepoAffidavit"_s, &E::PrivPrintRepoAffidavit, u"cmdPrintRepoAffidavit"_s,
         u"Print Repo Affidavit"_s, u"Carte Legal de Repo"_s},
        {u"PrivUnsubmittedContracts"_s, &E::PrivUnsubmittedContracts, u"cmdUnsubmittedContracts"_s,
         u"Unsubmitted Contracts"_s, u"Contrato en Espera"_s},
        {u"PrivViewDoc"_s, &E::PrivViewDoc, u"cmdViewDoc"_s, u"View Document"_s,
         u"Ver Documento"_s},
        {u"PrivAddNewDoc"_s, &E::PrivAddNewDoc, u"cmdAddNewDoc"_s, u"Add New Document"_s,
         u"Agregar Documento Nuevo"_s},
        {u"PrivWindowSticker"_s, &E::PrivWindowSticker, u"jzp_projectearnings"_s,
         u"Print Window Sticker"_s, u"Imprimir Calcomania de Ventana"_s},
    };
    return list;
}

QString qevClsEmployee::privilegeLabel(int index)
{
    const Privilege& privilege = privileges().at(index);
    return LanguageSwitch::isSpanish() ? privilege.spanish : privilege.english;
}

qevClsEmployee::qevClsEmployee()
    : personalInfo(std::make_shared<qevClsPerson>()), m_dateReleased(EmptyDates::noDate()),
      m_hireDate(EmptyDates::noDate())
{}

qevClsEmployee::~qevClsEmployee() = default;

std::shared_ptr<qevClsPerson> qevClsEmployee::person()
{
    if (!personalInfo)
        personalInfo = std::make_shared<qevClsPerson>();
    return personalInfo;
}

void qevClsEmployee::setStoredPassword(const QString& stored)
{
    m_password = stored;
    m_passwordKnown = true;
}

bool qevClsEmployee::verifyClass(qevClsErrorMsgs& errmsgs)
{
    bool valid =
        person()->verifyClass(true, errmsgs, true, true, true, true, true, true, true, true);
    if (m_displayId.isEmpty()) {
        errmsgs.Add(qevModMessages::missingMessage(u"Display id"_s, u"Employee"_s));
        valid = false;
    }
    if (m_displayId.size() > 32) {
        errmsgs.Add(qevModMessages::tooLongMessage(u"Employee display id"_s, u"32"_s));
        valid = false;
    }
    return valid;
}

void qevClsEmployee::copy(const qevClsEmployee& newEmployee)
{
    m_current = newEmployee.m_current;
    m_dateReleased = newEmployee.m_dateReleased;
    m_displayId = newEmployee.m_displayId;
    m_hireDate = newEmployee.m_hireDate;
    m_id = newEmployee.m_id;
    if (newEmployee.personalInfo)
        person()->copy(*newEmployee.personalInfo);
}

// ---- XML and text forms --------------------------------------------------

QDomElement qevClsEmployee::ExportElement(const QString& elementName) const
{
    using fuvModXml::newTextElement;
    QDomElement element = newTextElement(elementName, QString());
    const qevClsPerson empty;
    element.appendChild((personalInfo ? *personalInfo : empty).ExportElement(u"qevClsPerson"_s));
    element.appendChild(newTextElement(u"display"_s, m_displayId));
    element.appendChild(newTextElement(u"id"_s, ValueText::fromLong(m_id)));
    element.appendChild(newTextElement(u"current_employee"_s, ValueText::fromBool(m_current)));
    element.appendChild(newTextElement(u"hireDate"_s, PartyRules::textFromDate(m_hireDate)));
    element.appendChild(
        newTextElement(u"dateReleased"_s, PartyRules::textFromDate(m_dateReleased)));
    for (const Privilege& privilege : privileges())
        element.appendChild(
            newTextElement(privilege.flag, ValueText::fromBool(this->*privilege.member)));
    // A record whose stored password was withheld (the server withholds the
    // hashes it sends) carries none: a save of it keeps the stored one. A
    // new record has nothing stored to keep, so it carries its own.
    if (m_passwordKnown || m_id == -1)
        element.appendChild(newTextElement(u"Password"_s, m_password));
    return element;
}

void qevClsEmployee::ImportElement(const QDomElement& element)
{
    using fuvModXml::nodeText;
    person()->ImportElement(element.firstChildElement(u"qevClsPerson"_s));
    m_displayId = nodeText(element, u"display"_s);
    m_id = ValueText::toLong(nodeText(element, u"id"_s));
    m_current = ValueText::toBool(nodeText(element, u"current_employee"_s));
    m_hireDate = PartyRules::dateFromText(nodeText(element, u"hireDate"_s));
    m_dateReleased = PartyRules::dateFromText(nodeText(element, u"dateReleased"_s));
    for (const Privilege& privilege : privileges())
        this->*privilege.member = ValueText::toBool(nodeText(element, privilege.flag));
    // The stored value is taken as it stands (never hashed again). A form
    // without one leaves the record's password alone: a missing value must
    // neither clear the password nor become a password of its own.
    const QDomElement password = element.firstChildElement(u"Password"_s);
    if (!password.isNull())
        setStoredPassword(password.text());
}

QString qevClsEmployee::ToString() const
{
    return fuvModXml::nodeToXml(ExportElement(u"qevClsEmployee"_s));
}

void qevClsEmployee::FromString(const QString& tStr)
{
    ImportElement(fuvModXml::requiredElementFromString(tStr));
}

// ---- password ------------------------------------------------------------

void qevClsEmployee::withholdPassword()
{
    m_password.clear();
    m_passwordKnown = false;
}

void qevClsEmployee::setPassword(const QString& typed)
{
    setStoredPassword(PasswordHash::hash(typed));
}

bool qevClsEmployee::checkPassword(const QString& typed)
{
    if (m_password.isEmpty())
        return typed.isEmpty();
    if (PasswordHash::isHashed(m_password)) {
        if (!PasswordHash::verify(typed, m_password))
            return false;
        // An older hashed form is replaced by today's on a successful check.
        if (PasswordHash::needsRehash(m_password))
            replaceStoredPassword(typed);
        return true;
    }
    // A plain value from an older database: accepted once, then stored hashed.
    if (!equalInConstantTime(m_password, typed))
        return false;
    replaceStoredPassword(typed);
    return true;
}

void qevClsEmployee::replaceStoredPassword(const QString& typed)
{
    const QString previous = m_password;
    setPassword(typed);
    if (!savePassword())
        setStoredPassword(previous); // the old value stays for the next check
}

bool qevClsEmployee::savePassword()
{
    try {
        TransactionScope tx;
        Recordset row(tx.connection(), u"SELECT * FROM tblEmployee WHERE ID = ?"_s, {m_id});
        if (row.eof())
            return false;
        qevClsErrorMsgs errors;
        clsQevDBLocker& locker = clsQevDBLocker::instance();
        if (!locker.lockCurrentRecord(row, errors))
            return false;
        row.edit();
        row.setValue(u"Password"_s, m_password);
        row.update();
        locker.unLockCurrentRecord(row, errors, true);
        tx.commit();
        return true;
    } catch (const DbException&) {
        return false; // the caller keeps the value it had
    }
}

// ---- storage -------------------------------------------------------------

QString qevClsEmployee::joinedColumns()
{
    QString columns = u"e.ID AS EmployeeID, e.Display_ID, e.Current_Employee, e.Hire_Date, "
                      u"e.Release_Date, e.Password, p.ID AS PersonID, p.Social_Security_Number, "
                      u"p.Last_Name, p.First_Name, p.City, p.State, p.Street_Address, p.Zip_Code, "
                      u"p.Texas_Drivers_License_Number, p.Home_Phone_Number, "
                      u"p.Other_Phone_Number, p.Date_of_Birth, p.qbid, p.EditSequence"_s;
    for (const Privilege& privilege : privileges())
        columns += u", e."_s + privilege.flag;
    return columns;
}

void qevClsEmployee::loadFromJoinedRow(const Recordset& row, bool listFill)
{
    qevClsPerson& p = *person();
    auto has = [&row](const QString& column) {
        return !row.isNull(column);
    };
    auto date = [&row](const QString& column, QDate& field) {
        if (!row.isNull(column)) {
            const QDate value = row.toDate(column);
            if (value.isValid())
                field = value;
        }
    };
    if (listFill && has(u"EmployeeID"_s))
        m_id = row.toInt(u"EmployeeID"_s);
    if (has(u"Display_ID"_s))
        m_displayId = row.text(u"Display_ID"_s);
    if (has(u"Social_Security_Number"_s))
        p.setSSN(row.text(u"Social_Security_Number"_s));
    if (has(u"Last_Name"_s))
        p.setLastName(row.text(u"Last_Name"_s));
    if (has(u"First_Name"_s))
        p.setFirstName(row.text(u"First_Name"_s));
    if (has(u"City"_s))
        p.address()->setCity(row.text(u"City"_s));
    if (has(u"State"_s))
        p.address()->setState(row.text(u"State"_s));
    if (has(u"Street_Address"_s))
        p.address()->setStreet(row.text(u"Street_Address"_s));
    if (has(u"Zip_Code"_s))
        p.address()->setZip(row.text(u"Zip_Code"_s));
    if (has(u"Texas_Drivers_License_Number"_s))
        p.setDriversLicense(row.text(u"Texas_Drivers_License_Number"_s));
    if (has(u"Home_Phone_Number"_s))
        p.HomePhone()->setNumber(row.text(u"Home_Phone_Number"_s));
    if (listFill && has(u"Other_Phone_Number"_s))
        p.OtherPhone()->setNumber(row.text(u"Other_Phone_Number"_s));
    QDate birth = p.BirthDate();
    date(u"Date_of_Birth"_s, birth);
    p.setBirthDate(birth);
    if (has(u"Current_Employee"_s))
        m_current = row.toBool(u"Current_Employee"_s);
    date(u"Release_Date"_s, m_dateReleased);
    date(u"Hire_Date"_s, m_hireDate);
    if (has(u"PersonID"_s))
        p.setId(row.toInt(u"PersonID"_s));
    if (!listFill) {
        if (has(u"qbid"_s))
            p.setQbid(row.text(u"qbid"_s));
        if (has(u"EditSequence"_s))
            p.setEditSequence(row.toInt(u"EditSequence"_s));
    }
    for (const Privilege& privilege : privileges())
        if (has(privilege.flag))
            this->*privilege.member = row.toBool(privilege.flag);
    // A Null column is the empty password the record already holds.
    if (has(u"Password"_s))
        setStoredPassword(row.text(u"Password"_s));
    else
        m_passwordKnown = true;
}

void qevClsEmployee::fromID(qint32 tid)
{
    Recordset row(Module1::getDatabase(),
                  u"SELECT "_s + joinedColumns() +
                      u" FROM tblEmployee e JOIN tblPerson p ON p.ID = e.personid WHERE e.ID = ?"_s,
                  {tid});
    m_id = tid;
    if (!row.eof())
        loadFromJoinedRow(row, false);
}

bool qevClsEmployee::addToDB(qevClsErrorMsgs& errmsgs)
{
    qevClsPerson& p = *person();
    // The person is saved inside this unit of work: when the employee's save
    // fails, the person row is rolled back with it and the record must not
    // keep an id that was never stored (or that belongs to another employee).
    const qint32 personBefore = p.id();
    auto forgetPerson = qScopeGuard([&p, personBefore] { p.setId(personBefore); });
    try {
        TransactionScope tx;
        DbConnection& db = *tx.connection();
        // Display ids are login names and the keys of the employee list,
        // which refuses to load two under one key in any letter case: a
        // second one would leave every employee chooser unable to load.
        if (!m_displayId.isEmpty() &&
            db.scalar(u"SELECT COUNT(*) FROM tblEmployee WHERE lower(Display_ID) = lower(?) "
                      u"AND ID <> ?"_s,
                      {m_displayId, m_id})
                    .toLongLong() > 0) {
            errmsgs.Add(u"An employee with display id "_s + m_displayId + u" already exists."_s);
            return false;
        }
        // An update onto the person row of another employee is refused
        // before anything is written.
        if (m_id != -1 && db.scalar(u"SELECT COUNT(*) FROM tblEmployee WHERE personid = ? AND "
                                    u"ID <> ?"_s,
                                    {p.id(), m_id})
                                  .toLongLong() > 0) {
            errmsgs.Add(u"An employee with SSN "_s + p.SSN() + u" already exists."_s);
            return false;
        }
        if (!p.addToDB(errmsgs, false, true))
            return false;
        // The person save may have taken over the row of a person with the
        // same SSN: that row may not be another employee's either, new
        // employees included, as the table keeps one employee per person.
        if (p.id() != -1 && db.scalar(u"SELECT COUNT(*) FROM tblEmployee WHERE personid = ? AND "
                                      u"ID <> ?"_s,
                                      {p.id(), m_id})
                                    .toLongLong() > 0) {
            errmsgs.Add(u"An employee with SSN "_s + p.SSN() + u" already exists."_s);
            return false;
        }
        const qint32 key = m_id == -1 ? qint32(NextId::of(db, u"tblEmployee"_s, u"ID"_s)) : m_id;
        Recordset row(tx.connection(), u"SELECT * FROM tblEmployee WHERE ID = ?"_s, {key});
        if (row.eof()) {
            row.addNew();
            row.setValue(u"ID"_s, key);
        } else {
            row.edit();
        }
        row.setValue(u"Display_ID"_s, m_displayId);
        row.setValue(u"personid"_s, p.id());
        row.update();

        clsQevDBLocker& locker = clsQevDBLocker::instance();
        if (!locker.lockCurrentRecord(row, errmsgs))
            return false;
        row.edit();
        row.setValue(u"Current_Employee"_s, m_current);
        if (!m_clientInfoOnly) {
            row.setValue(u"Hire_Date"_s, QDateTime(m_hireDate, QTime(0, 0)));
            row.setValue(u"Release_Date"_s, QDateTime(m_dateReleased, QTime(0, 0)));
            for (const Privilege& privilege : privileges())
                row.setValue(privilege.flag, this->*privilege.member);
            // A stored record whose password was withheld leaves the stored
            // one alone; a new one writes its own, the empty text included.
            if (m_passwordKnown || m_id == -1)
                row.setValue(u"Password"_s, m_password);
        }
        row.update();
        locker.unLockCurrentRecord(row, errmsgs, true);
        tx.commit();
        // A new record's column holds what it had (a Null one is the empty
        // password): the saved record knows its password from now on.
        if (m_id == -1)
            m_passwordKnown = true;
        m_id = key;
        forgetPerson.dismiss();
        return true;
    } catch (const DbException& e) {
        errmsgs.Add(e.description());
        return false;
    }
}

bool qevClsEmployee::removeFromDB(qevClsErrorMsgs& errmsgs)
{
    try {
        TransactionScope tx;
        DbConnection& db = *tx.connection();
        if (!PartyReferences::checkUnused(db, PartyReferences::Kind::Employee, m_id, errmsgs))
            return false;
        const QVariant personId =
            db.scalar(u"SELECT personid FROM tblEmployee WHERE ID = ?"_s, {m_id});
        db.execute(u"DELETE FROM tblEmployee WHERE ID = ?"_s, {m_id});
        // The person row may also be a customer: it goes only when unused.
        qevClsErrorMsgs stillUsed;
        if (!personId.isNull() && PartyReferences::checkUnused(db, PartyReferences::Kind::Person,
                                                               personId.toLongLong(), stillUsed))
            db.execute(u"DELETE FROM tblPerson WHERE ID = ?"_s, {personId});
        tx.commit();
        return true;
    } catch (const DbException& e) {
        errmsgs.Add(e.message());
        return false;
    }
}

void qevClsEmployee::fillEmployeeCombo(ComboSink& cboEmployee, bool currentOnly) const
{
    cboEmployee.clear();
    Recordset rows(Module1::getDatabase(),
                   currentOnly
                       ? u"SELECT ID, Display_ID FROM tblEmployee WHERE Current_Employee = ? "
                         u"ORDER BY ID"_s
                       : u"SELECT ID, Display_ID FROM tblEmployee ORDER BY ID"_s,
                   currentOnly ? QVariantList{true} : QVariantList{});
    for (; !rows.eof(); rows.moveNext())
        cboEmployee.addItem(rows.text(u"Display_ID"_s), rows.toInt(u"ID"_s));
}

qint32 qevClsEmployee::findEmployeeID(const QString& displayId, qint32 stockNumber) const
{
    auto db = Module1::getDatabase();
    QVariant found;
    if (stockNumber == -1)
        found = db->scalar(u"SELECT ID FROM tblEmployee WHERE Display_ID = ? ORDER BY ID"_s,
                           {displayId.isEmpty() ? m_displayId : displayId});
    else
        found = db->scalar(u"SELECT Salesman FROM tblDeal WHERE Stock_Number = ?"_s, {stockNumber});
    return found.isNull() ? -1 : found.toInt();
}

QString qevClsEmployee::getStoredDisplayID() const
{
    Recordset row(Module1::getDatabase(), u"SELECT Display_ID FROM tblEmployee WHERE ID = ?"_s,
                  {m_id});
    return row.eof() ? u"Unknown"_s : row.text(u"Display_ID"_s);
}
