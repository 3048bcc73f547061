#pragma once

#include <QString>
#include <memory>

class ComboSink;
class QDomElement;
class qevClsAddress;
class qevClsErrorMsgs;
class qevClsPhoneNumbers;

// A county of tblCounties as a selling location carries it: its id, name
// and the tax assessor and appraisal district data of the state's forms,
// with the county's own XML element and text.
class qevClsCounty {
public:
    qevClsCounty();
    ~qevClsCounty();
    qevClsCounty(const qevClsCounty&) = delete;
    qevClsCounty& operator=(const qevClsCounty&) = delete;

    qevClsAddress& assessorAddress() const;
    qevClsAddress& appraisalAddress() const;
    qevClsPhoneNumbers& TaxOfficePhone() const;
    qevClsPhoneNumbers& AppraisalDistrictPhone() const;
    // The same objects as shared handles, and each replaced as a whole: a
    // list member built from another county holds that county's objects.
    std::shared_ptr<qevClsAddress> assessorAddressObject() const;
    std::shared_ptr<qevClsAddress> appraisalAddressObject() const;
    std::shared_ptr<qevClsPhoneNumbers> TaxOfficePhoneObject() const;
    std::shared_ptr<qevClsPhoneNumbers> AppraisalDistrictPhoneObject() const;
    void setAssessorAddress(std::shared_ptr<qevClsAddress> address);
    void setAppraisalAddress(std::shared_ptr<qevClsAddress> address);
    void setTaxOfficePhone(std::shared_ptr<qevClsPhoneNumbers> phone);
    void setAppraisalDistrictPhone(std::shared_ptr<qevClsPhoneNumbers> phone);

    // Set for a record the main server sent: a save of an id this database
    // does not hold inserts the row under that id instead of refusing.
    bool clientInfoOnly() const { return m_clientInfoOnly; }
    void setClientInfoOnly(bool value) { m_clientInfoOnly = value; }

    qint32 id() const { return m_id; }
    void setId(qint32 id) { m_id = id; }
    const QString& CountyName() const { return m_countyName; }
    void setCountyName(const QString& name) { m_countyName = name; }
    const QString& AppraisalDistrictAccountNumber() const { return m_districtAccount; }
    void setAppraisalDistrictAccountNumber(const QString& text) { m_districtAccount = text; }
    const QString& AppraisalDistrict() const { return m_district; }
    void setAppraisalDistrict(const QString& text) { m_district = text; }
    const QString& TaxAssesor() const { return m_assessor; }
    void setTaxAssesor(const QString& text) { m_assessor = text; }

    // One message per missing or over-long field (50 characters), phone
    // and address problems included; true when the list is empty afterwards.
    bool verifyClass(qevClsErrorMsgs& errmsgs) const;

    QDomElement ExportElement(const QString& elementName) const;
    void ImportElement(const QDomElement& element);
    // The XML text of the element "qevClsCounty", and back.
    QString ToString() const;
    void FromString(const QString& text);
    // Every county row (the reserved row 0 too): the name, the id as data.
    static void fillCountyCombo(ComboSink& combo);

    // Inserts the county (id -1: highest + 1) or updates its row; "Cannot
    // find county to edit." when the row to update is gone (unless
    // clientInfoOnly, which inserts it).
    bool addToDB(qevClsErrorMsgs& errmsgs);

private:
    mutable std::shared_ptr<qevClsAddress> m_assessorAddress;
    mutable std::shared_ptr<qevClsAddress> m_appraisalAddress;
    mutable std::shared_ptr<qevClsPhoneNumbers> m_taxOfficePhone;
    mutable std::shared_ptr<qevClsPhoneNumbers> m_districtPhone;
    bool m_clientInfoOnly = false;
    qint32 m_id = -1;
    QString m_countyName;
    QString m_districtAccount;
    QString m_district;
    QString m_assessor;
};
