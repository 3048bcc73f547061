#pragma once

#include <QDate>
#include <QString>
#include <memory>

class QDomElement;
class QVariant;
class Recordset;
class qevClsAddress;
class qevClsErrorMsgs;
class qevClsPhoneNumbers;

// One customer: a person (names, SSN, birth date, driver's licence) or a
// company customer (company name) in one record, with an address and five
// phone numbers, kept in tblPerson.
class qevClsPerson {
public:
    qevClsPerson();
    ~qevClsPerson();
    qevClsPerson(const qevClsPerson&) = delete;
    qevClsPerson& operator=(const qevClsPerson&) = delete;

    // The owned objects; a caller may put another object in place of one.
    const std::shared_ptr<qevClsAddress>& address() const { return m_address; }
    void setAddress(std::shared_ptr<qevClsAddress> address);
    const std::shared_ptr<qevClsPhoneNumbers>& HomePhone() const { return m_homePhone; }
    void setHomePhone(std::shared_ptr<qevClsPhoneNumbers> phone);
    const std::shared_ptr<qevClsPhoneNumbers>& WorkPhone() const { return m_workPhone; }
    void setWorkPhone(std::shared_ptr<qevClsPhoneNumbers> phone);
    const std::shared_ptr<qevClsPhoneNumbers>& OtherPhone() const { return m_otherPhone; }
    void setOtherPhone(std::shared_ptr<qevClsPhoneNumbers> phone);
    const std::shared_ptr<qevClsPhoneNumbers>& Fax() const { return m_fax; }
    void setFax(std::shared_ptr<qevClsPhoneNumbers> phone);
    const std::shared_ptr<qevClsPhoneNumbers>& Phone() const { return m_phone; }
    void setPhone(std::shared_ptr<qevClsPhoneNumbers> phone);

    bool edit() const { return m_edit; }
    void setEdit(bool edit) { m_edit = edit; }
    qint32 id() const { return m_id; }
    void setId(qint32 id) { m_id = id; }
    const QString& companyName() const { return m_companyName; }
    void setCompanyName(const QString& name) { m_companyName = name; }
    qint32 EditSequence() const { return m_editSequence; }
    void setEditSequence(qint32 value) { m_editSequence = value; }
    const QString& qbid() const { return m_qbid; }
    void setQbid(const QString& qbid) { m_qbid = qbid; }
    bool clientInfoOnly() const { return m_clientInfoOnly; }
    void setClientInfoOnly(bool value) { m_clientInfoOnly = value; }
    const QString& SSN() const { return m_ssn; }
    // "999-99-9999" and "___-__-____" (any case) store the empty text.
    void setSSN(const QString& ssn);
    const QString& FirstName() const { return m_firstName; }
    void setFirstName(const QString& name) { m_firstName = name; }
    const QString& LastName() const { return m_lastName; }
    void setLastName(const QString& name) { m_lastName = name; }
    const QDate& BirthDate() const { return m_birthDate; }
    void setBirthDate(const QDate& date) { m_birthDate = date; }
    const QString& DriversLicense() const { return m_driversLicense; }
    void setDriversLicense(const QString& value) { m_driversLicense = value; }

    // Validates with the rules the caller switches on; a failing customer
    // adds a header line naming it before its messages.
    bool verifyClass(bool required, qevClsErrorMsgs& errmsgs, bool validateFullName,
                     bool validateAddress, bool validateBD, bool validateIsPerson,
                     bool validatePhone, bool validateDL, bool validateAddOrPhoneOrSSN,
                     bool validateSSN);
    void copy(const qevClsPerson& newPerson);

    QDomElement ExportElement(const QString& elementName) const;
    // Raises RaisedError for a value that does not convert.
    void ImportElement(const QDomElement& element);
    QString ToString() const;
    void FromString(const QString& tStr);

    // Storage.
    void fromSSN(const QString& tSSN);
    void fromStock(qint32 stocknum, qint16 buyerNumber);
    void fromID(qint32 tid);
    void fromQBID(const QString& tid);
    bool addToDB(qevClsErrorMsgs& errmsgs, bool UpdateList, bool required);
    void fromName(const QString& tLastName, const QString& tFirstName);
    bool editingSSN(QString& oldSSn) const;
    static void printERR(const qevClsErrorMsgs& errmsgs);
    // Refused, with a message, while a deal, payment, check or employee
    // still names this person.
    bool removeFromDB(qevClsErrorMsgs& errmsgs);

    QString FullName(bool lnFirst) const;

    // Sets the fields from the columns of a tblPerson row that are not Null.
    void loadFromRow(const Recordset& row);
    // The positions of the columns loadFromRow reads in one record set (-1
    // for a column the set lacks), so a reader of many rows finds them once.
    struct RowColumns {
        int id, ssn, companyName, firstName, lastName, street, city, state, zip, homePhone,
            workPhone, otherPhone, phone, fax, driversLicense, birthDate, qbid, editSequence;
    };
    static RowColumns rowColumns(const Recordset& row);
    void loadFromRow(const Recordset& row, const RowColumns& columns);

private:
    bool isCompleteAddress() const;
    bool hasCompletePhone() const;
    QString headerLine() const;
    void loadWhere(const QString& condition, const QVariant& value);
    bool writeRow(qevClsErrorMsgs& errmsgs);
    void makeCompanyNameUnique();
    // Numbers the company name and prints the "Error Report" page telling so.
    void renameForNameConflict();
    // The id of the deal's first or second buyer; -1 without one.
    static qint32 buyer1IdOfStock(qint32 stocknum);
    static qint32 buyer2IdOfStock(qint32 stocknum);
    static qint32 buyerIdOfStock(qint32 stocknum, const QString& column);

    std::shared_ptr<qevClsAddress> m_address;
    std::shared_ptr<qevClsPhoneNumbers> m_homePhone;
    std::shared_ptr<qevClsPhoneNumbers> m_workPhone;
    std::shared_ptr<qevClsPhoneNumbers> m_otherPhone;
    std::shared_ptr<qevClsPhoneNumbers> m_fax;
    std::shared_ptr<qevClsPhoneNumbers> m_phone;
    bool m_edit = false;
    qint32 m_id = -1;
    QString m_companyName;
    qint32 m_editSequence = 0;
    QString m_qbid;
    bool m_clientInfoOnly = false;
    QString m_ssn;
    QString m_firstName;
    QString m_lastName;
    QDate m_birthDate;
    QString m_driversLicense;
};
