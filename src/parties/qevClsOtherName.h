#pragma once

#include <QString>
#include <memory>

class QDomElement;
class Recordset;
class qevClsAddress;
class qevClsErrorMsgs;
class qevClsPhoneNumbers;

// A payer or payee that is neither a customer nor a company, kept in
// tblOtherName.
class qevClsOtherName {
public:
    qevClsOtherName();
    ~qevClsOtherName();
    qevClsOtherName(const qevClsOtherName&) = delete;
    qevClsOtherName& operator=(const qevClsOtherName&) = delete;

    const std::shared_ptr<qevClsPhoneNumbers>& Phone() const { return m_phone; }
    void setPhone(std::shared_ptr<qevClsPhoneNumbers> phone);
    const std::shared_ptr<qevClsPhoneNumbers>& Fax() const { return m_fax; }
    void setFax(std::shared_ptr<qevClsPhoneNumbers> fax);
    const std::shared_ptr<qevClsPhoneNumbers>& OtherPhone() const { return m_otherPhone; }
    void setOtherPhone(std::shared_ptr<qevClsPhoneNumbers> phone);
    const std::shared_ptr<qevClsAddress>& address() const { return m_address; }
    void setAddress(std::shared_ptr<qevClsAddress> address);

    qint32 id() const { return m_id; }
    void setId(qint32 value) { m_id = value; }
    const QString& companyName() const { return m_companyName; }
    void setCompanyName(const QString& value) { m_companyName = value; }
    qint32 EditSequence() const { return m_editSequence; }
    void setEditSequence(qint32 value) { m_editSequence = value; }
    const QString& qbid() const { return m_qbid; }
    void setQbid(const QString& value) { m_qbid = value; }
    const QString& FirstName() const { return m_firstName; }
    void setFirstName(const QString& value) { m_firstName = value; }
    const QString& LastName() const { return m_lastName; }
    void setLastName(const QString& value) { m_lastName = value; }

    bool verifyClass(qevClsErrorMsgs& errmsgs);
    void copy(const qevClsOtherName& other);
    QDomElement ExportElement(const QString& elementName) const;
    void ImportElement(const QDomElement& element);
    QString ToString() const;
    void FromString(const QString& text);
    // -1 loads the record's own id.
    void fromID(qint32 id);
    // Empty loads by the record's own id of the accounting link; an empty
    // id there names no one and loads nothing.
    void fromQBID(const QString& qbidToFind);
    bool addToDB(qevClsErrorMsgs& errmsgs);
    QString FullName(bool lnFirst = false) const;
    // Refused, with a message, while a check or deposit names this party.
    bool removeFromDB(qevClsErrorMsgs& errmsgs);

    // Sets the fields from the non-Null columns of a row; the fax only when asked.
    void loadFromRow(const Recordset& row, bool withFax);

private:
    std::shared_ptr<qevClsPhoneNumbers> m_phone;
    std::shared_ptr<qevClsPhoneNumbers> m_fax;
    std::shared_ptr<qevClsPhoneNumbers> m_otherPhone;
    std::shared_ptr<qevClsAddress> m_address;
    qint32 m_id = -1;
    QString m_companyName;
    qint32 m_editSequence = 0;
    QString m_qbid;
    QString m_firstName;
    QString m_lastName;
};
