#pragma once

#include <QString>
#include <memory>

class ComboSink;
class QDomElement;
class qevClsAddress;
class qevClsCounty;
class qevClsErrorMsgs;
class qevClsPhoneNumbers;
class qevClsTax;
class qevClsTaxJurisdiction;

// A selling location of the dealership (a tblLocation row keyed by the
// Location_ID the administrator types in): the firm's name and address as
// printed on documents, dealer and tax numbers, county, tax jurisdiction,
// current rates and the networked mode's port and password. The company
// owner travels with every location but is one value of tblInitialValues.
class qevClsDealer {
public:
    qevClsDealer();
    ~qevClsDealer();
    qevClsDealer(const qevClsDealer&) = delete;
    qevClsDealer& operator=(const qevClsDealer&) = delete;

    // The owned parts, made on first use.
    qevClsAddress& address() const;
    qevClsPhoneNumbers& Fax() const;
    qevClsPhoneNumbers& Phone1() const;
    qevClsPhoneNumbers& Phone2() const;
    qevClsCounty& county() const;
    qevClsTax& CurrentSalesTax() const;
    qevClsTax& currentCarSalesTax() const;
    qevClsTaxJurisdiction& taxJurisdiction() const;

    // The same parts as shared handles: a location list's member shares
    // them with the location it was built from. A null part given to
    // setParts leaves the location its own.
    struct Parts {
        std::shared_ptr<qevClsTaxJurisdiction> taxJurisdiction;
        std::shared_ptr<qevClsTax> currentSalesTax;
        std::shared_ptr<qevClsTax> currentCarSalesTax;
        std::shared_ptr<qevClsCounty> county;
        std::shared_ptr<qevClsPhoneNumbers> phone2;
        std::shared_ptr<qevClsPhoneNumbers> phone1;
        std::shared_ptr<qevClsPhoneNumbers> fax;
        std::shared_ptr<qevClsAddress> address;
    };
    Parts parts() const;
    void setParts(const Parts& parts);

    bool clientInfoOnly() const { return m_clientInfoOnly; }
    void setClientInfoOnly(bool value) { m_clientInfoOnly = value; }
    const QString& companyOwner() const { return m_companyOwner; }
    void setCompanyOwner(const QString& owner) { m_companyOwner = owner; }
    bool isActiveLocation() const { return m_isActiveLocation; }
    void setIsActiveLocation(bool active) { m_isActiveLocation = active; }
    const QString& companyName() const { return m_companyName; }
    void setCompanyName(const QString& name) { m_companyName = name; }
    const QString& TaxNumber() const { return m_taxNumber; }
    void setTaxNumber(const QString& number) { m_taxNumber = number; }
    qint32 Port() const { return m_port; }
    void setPort(qint32 port) { m_port = port; }
    // A password just typed (kept only in memory until the save) or the
    // stored hash of a location read from the table.
    const QString& Password() const { return m_password; }
    void setPassword(const QString& password) { m_password = password; }
    const QString& DealerNumber() const { return m_dealerNumber; }
    void setDealerNumber(const QString& number) { m_dealerNumber = number; }
    const QString& id() const { return m_id; }
    void setId(const QString& id) { m_id = id; }
    const QString& locationName() const { return m_locationName; }
    void setLocationName(const QString& name) { m_locationName = name; }

    // One message per problem; true when the list holds none afterwards.
    bool verifyClass(qevClsErrorMsgs& errmsgs) const;
    // The printing data of a location; an id without a row leaves id "0"
    // and gives false.
    bool fromID(const QString& locationId);

    QDomElement ExportElement(const QString& elementName) const;
    void ImportElement(const QDomElement& element);
    QString ToString() const;
    void FromString(const QString& tStr);

    // Inserts or updates the location row (and the company owner) in one
    // transaction under the row's record lock.
    bool addToDB(qevClsErrorMsgs& errmsgs);
    // The ids of the active locations.
    static void fillLocationCombo(ComboSink& combo);

private:
    void writeRow(qevClsErrorMsgs& errmsgs);
    QString storedPassword() const;

    mutable std::shared_ptr<qevClsAddress> m_address;
    mutable std::shared_ptr<qevClsPhoneNumbers> m_fax;
    mutable std::shared_ptr<qevClsPhoneNumbers> m_phone1;
    mutable std::shared_ptr<qevClsPhoneNumbers> m_phone2;
    mutable std::shared_ptr<qevClsCounty> m_county;
    mutable std::shared_ptr<qevClsTax> m_currentSalesTax;
    mutable std::shared_ptr<qevClsTax> m_currentCarSalesTax;
    mutable std::shared_ptr<qevClsTaxJurisdiction> m_taxJurisdiction;
    bool m_clientInfoOnly = false;
    QString m_companyOwner;
    bool m_isActiveLocation = false;
    QString m_companyName;
    QString m_taxNumber;
    qint32 m_port = 0;
    QString m_password;
    QString m_dealerNumber;
    QString m_id;
    QString m_locationName;
};
