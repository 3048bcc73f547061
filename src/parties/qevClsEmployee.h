#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <memory>

class ComboSink;
class QDomElement;
class Recordset;
class qevClsErrorMsgs;
class qevClsPerson;

// An employee: person data, the display id that is the login name, hire and
// release dates, 33 feature privileges and a password kept only as a salted
// hash. Stored in tblEmployee, joined to tblPerson by personid.
class qevClsEmployee {
public:
    // One privilege flag: the member, its column and element name, the
    // main-window button it enables and its labels.
    struct Privilege {
        QString flag;
        bool qevClsEmployee::*member;
        QString button;
        QString english;
        QString spanish;
    };
    // The 33 privileges, in the order of members, columns and elements.
    static const QList<Privilege>& privileges();
    // The label of privilege n (0-based) in the language of the user texts.
    static QString privilegeLabel(int index);

    qevClsEmployee();
    ~qevClsEmployee();
    qevClsEmployee(const qevClsEmployee&) = delete;
    qevClsEmployee& operator=(const qevClsEmployee&) = delete;

    std::shared_ptr<qevClsPerson> personalInfo;

    bool PrivNoteDeal = false;
    bool PrivCashDeal = false;
    bool PrivDriveOut = false;
    bool PrivMakePayment = false;
    bool PrivRemoveLastPayment = false;
    bool PrivAddMiscCharge = false;
    bool PrivRepoCar = false;
    bool PrivAdministration = false;
    bool PrivEditVehicle = false;
    bool PrivViewAccount = false;
    bool PrivAddRepair = false;
    bool PrivCalculatePayoff = false;
    bool PrivAccounting = false;
    bool PrivRemoveDeal = false;
    bool PrivRemoveCar = false;
    bool PrivQueries = false;
    bool PrivReports = false;
    bool PrivLetters = false;
    bool PrivAddCarToInventory = false;
    bool PrivPrintTitleApp = false;
    bool PrivPreprintContracts = false;
    bool PrivBuyersGuide = false;
    bool PrivTransferVehicleLocation = false;
    bool PrivTransferDeposit = false;
    bool PrivTrackLabor = false;
    bool PrivStatusChange = false;
    bool PrivPutACarUpForRepo = false;
    bool PrivReturnCar = false;
    bool PrivPrintRepoAffidavit = false;
    bool PrivUnsubmittedContracts = false;
    bool PrivViewDoc = false;
    bool PrivAddNewDoc = false;
    bool PrivWindowSticker = false;

    // The stored form: empty (no password), a salted hash, or a plain value
    // that an older database still keeps. Never a typed password.
    const QString& Password() const { return m_password; }
    // Takes a stored value read from the database as it is.
    void setStoredPassword(const QString& stored);
    // False for a record that never learnt its stored password (its hash
    // withheld, or a record filled by a window that shows no stored value):
    // its save leaves the stored one, and its forms carry none. A record
    // loaded or saved knows it, a Null column being the empty password.
    bool passwordKnown() const { return m_passwordKnown; }
    // Forgets the stored password, for a record sent where the hash must
    // not go.
    void withholdPassword();

    bool clientInfoOnly() const { return m_clientInfoOnly; }
    void setClientInfoOnly(bool value) { m_clientInfoOnly = value; }
    const QDate& DateReleased() const { return m_dateReleased; }
    void setDateReleased(const QDate& date) { m_dateReleased = date; }
    const QDate& hireDate() const { return m_hireDate; }
    void setHireDate(const QDate& date) { m_hireDate = date; }
    bool current_Employee() const { return m_current; }
    void setCurrent_Employee(bool value) { m_current = value; }
    const QString& Display_ID() const { return m_displayId; }
    void setDisplay_ID(const QString& value) { m_displayId = value; }
    qint32 id() const { return m_id; }
    void setId(qint32 value) { m_id = value; }

    bool verifyClass(qevClsErrorMsgs& errmsgs);

    void fromID(qint32 tid);
    bool addToDB(qevClsErrorMsgs& errmsgs);
    // Refused, with a message, while a deal or payment names the employee;
    // the person row goes too when nothing else uses it.
    bool removeFromDB(qevClsErrorMsgs& errmsgs);
    void fillEmployeeCombo(ComboSink& cboEmployee, bool currentOnly) const;

    // The forms carry the stored password (empty or its salted hash) as it
    // is, unless the record never learnt it; reading a form without one
    // keeps the record's password.
    QDomElement ExportElement(const QString& elementName) const;
    void ImportElement(const QDomElement& element);
    QString ToString() const;
    void FromString(const QString& tStr);
    void copy(const qevClsEmployee& newEmployee);

    // Stores the salted hash of a typed password (empty: no password).
    void setPassword(const QString& typed);
    // Whether the typed text matches; a plain stored value, or a hash in an
    // older form, that matches is replaced by today's hash at once.
    bool checkPassword(const QString& typed);
    // Writes the Password column alone.
    bool savePassword();

    // Id of the employee with the display id (the record's own when empty),
    // or the salesperson of the stock number when it is not -1; -1 if none.
    qint32 findEmployeeID(const QString& displayId, qint32 stockNumber) const;
    // The stored display id of the record's id, "Unknown" when there is none.
    QString getStoredDisplayID() const;

    // Sets the fields from a row of the employee and person join.
    void loadFromJoinedRow(const Recordset& row, bool listFill);
    // The join's column list, with the employee's and the person's ids named
    // EmployeeID and PersonID.
    static QString joinedColumns();

private:
    std::shared_ptr<qevClsPerson> person();
    // Stores and saves the hash of a typed password that just matched; the
    // old stored value stays when the save fails.
    void replaceStoredPassword(const QString& typed);

    QString m_password;
    bool m_passwordKnown = false; // set, loaded or saved: a save writes it
    bool m_clientInfoOnly = false;
    QDate m_dateReleased;
    QDate m_hireDate;
    bool m_current = false;
    QString m_displayId;
    qint32 m_id = -1;
};
