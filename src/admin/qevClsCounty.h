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
    // find county to edit." when the row to update is gone.
    bool addToDB(qevClsErrorMsgs& errmsgs);

private:
    mutable std::unique_ptr<qevClsAddress> m_assessorAddress;
    mutable std::unique_ptr<qevClsAddress> m_appraisalAddress;
    mutable std::unique_ptr<qevClsPhoneNumbers> m_taxOfficePhone;
    mutable std::unique_ptr<qevClsPhoneNumbers> m_districtPhone;
    qint32 m_id = -1;
    QString m_countyName;
    QString m_districtAccount;
    QString m_district;
    QString m_assessor;
};
