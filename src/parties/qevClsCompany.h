#pragma once

#include <QString>
#include <memory>

class ComboSink;
class QDomElement;
class Recordset;
class qevClsAddress;
class qevClsErrorMsgs;
class qevClsPhoneNumbers;

// A company the dealership deals with, in any combination of roles, kept
// in tblCompanies. Id 0 stands for no company, id 1 is the internal company.
class qevClsCompany {
public:
    qevClsCompany();
    ~qevClsCompany();
    qevClsCompany(const qevClsCompany&) = delete;
    qevClsCompany& operator=(const qevClsCompany&) = delete;

    const std::shared_ptr<qevClsAddress>& address() const { return m_address; }
    void setAddress(std::shared_ptr<qevClsAddress> address);
    const std::shared_ptr<qevClsPhoneNumbers>& Fax() const { return m_fax; }
    void setFax(std::shared_ptr<qevClsPhoneNumbers> fax);
    const std::shared_ptr<qevClsPhoneNumbers>& PhoneNumber() const { return m_phoneNumber; }
    void setPhoneNumber(std::shared_ptr<qevClsPhoneNumbers> phone);

    bool isDealership = false;
    bool isInvestor = false;
    qint32 EditSequence = 0;
    QString qbid;
    bool isTransferCompany = false;
    bool isBank = false;
    bool isRepairMan = false;
    bool isInsuranceCompany = false;
    bool isPayee = false;
    bool isDealer = false;
    bool isAuction = false;
    bool clientInfoOnly = false;
    QString companyName;
    qint32 companyid = -1;

    bool verifyClass(qevClsErrorMsgs& errmsgs, const QString& label, bool required);
    void copy(const qevClsCompany& source);
    QDomElement ExportElement(const QString& elementName) const;
    void ImportElement(const QDomElement& element);
    QString ToString() const;
    void FromString(const QString& text);

    // -1 loads the record's own id and hands it back.
    void fromID(qint32& id);
    void fromQBID(const QString& qbidToFind);
    void fromStock(qint32 stockNumber);
    // A database that refuses to clear the old dealership mark raises
    // DbException; every later failure is a message and False.
    bool addToDB(qevClsErrorMsgs& errmsgs, bool allowCompUpdate);
    // Refused, with a message, while a deal, check or deposit names the company.
    bool removeFromDB(qevClsErrorMsgs& errmsgs);
    void fillCombo(ComboSink& combo) const;
    void fromName(const QString& name);

private:
    enum class Load { Full, Short };
    void loadRow(const Recordset& row, Load load);
    bool store(qevClsErrorMsgs& errmsgs);

    std::shared_ptr<qevClsAddress> m_address;
    std::shared_ptr<qevClsPhoneNumbers> m_fax;
    std::shared_ptr<qevClsPhoneNumbers> m_phoneNumber;
};
