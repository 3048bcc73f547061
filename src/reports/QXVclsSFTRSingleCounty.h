#pragma once

#include <QDate>
#include <QString>

// One county's figures of the monthly seller-financed sales tax return: the
// money received in the month on the in-house notes of the county's
// locations (tax-advanced deals left out), split into car principal,
// itemized principal, sales tax and interest, each by note payment, down
// payment and deferred down payment; the taxable and gross totals; the
// surcharge receipts; and the owner data that head the return.
class QXVclsSFTRSingleCounty {
public:
    // A new object's month is the zero date, as every report's is.
    QXVclsSFTRSingleCounty();
    static constexpr int kSeparatorCode = 128;
    static constexpr int kFieldCount = 26;

    double Surcharge25Receipts = 0;
    double Surcharge25Total = 0;
    double Surcharge1Receipts = 0;
    double Surcharge1Total = 0;

    const QString& TaxPAyerNum() const { return m_taxPayerNum; }
    void setTaxPAyerNum(const QString& value) { m_taxPayerNum = value; }
    const QString& BusPhone() const { return m_busPhone; }
    void setBusPhone(const QString& value) { m_busPhone = value; }
    const QString& OwnerStreetAddr() const { return m_ownerStreetAddr; }
    void setOwnerStreetAddr(const QString& value) { m_ownerStreetAddr = value; }
    const QString& OwnerCityStZip() const { return m_ownerCityStZip; }
    void setOwnerCityStZip(const QString& value) { m_ownerCityStZip = value; }
    const QString& OwnerName() const { return m_ownerName; }
    void setOwnerName(const QString& value) { m_ownerName = value; }

    // Sums the figures of every location of CountyID (active or not) for the
    // month of RDate and reads the owner data. A county without a location
    // leaves the figures 0 and Valid false. Database errors reach the caller.
    void CalculateAll();

    double TaxableTot() const { return m_taxableTot; }
    double GrossTot() const { return m_grossTot; }
    double CarPrincPmt() const { return m_carPrincPmt; }
    double ItemPrincPmt() const { return m_itemPrincPmt; }
    double TaxPmt() const { return m_taxPmt; }
    double IntPmt() const { return m_intPmt; }
    double CarPrincDown() const { return m_carPrincDown; }
    double ItemPrincDown() const { return m_itemPrincDown; }
    double TaxDown() const { return m_taxDown; }
    double CarPrincDDP() const { return m_carPrincDDP; }
    double ItemPrincDDP() const { return m_itemPrincDDP; }
    double TaxDDP() const { return m_taxDDP; }

    // Each parameter change makes the figures out of date.
    bool MainDB() const { return m_mainDB; }
    void setMainDB(bool value);
    const QDate& RDate() const { return m_rDate; }
    void setRDate(const QDate& value);
    const QString& CountyID() const { return m_countyID; }
    void setCountyID(const QString& value);

    bool Valid() const { return m_valid; }

    // The 26 fields, each followed by character 128.
    QString ToString() const;
    // Reads a text of ToString; MainDB always reads false. A text of another
    // class clears Valid and changes nothing else; a text with missing fields
    // or unreadable values raises RaisedError and changes nothing.
    void FromString(const QString& text);

private:
    QString m_taxPayerNum;
    QString m_busPhone;
    QString m_ownerStreetAddr;
    QString m_ownerCityStZip;
    QString m_ownerName;
    QString m_countyID;
    QDate m_rDate;
    bool m_mainDB = false;
    bool m_valid = false;
    double m_taxableTot = 0;
    double m_grossTot = 0;
    double m_carPrincPmt = 0;
    double m_itemPrincPmt = 0;
    double m_taxPmt = 0;
    double m_intPmt = 0;
    double m_carPrincDown = 0;
    double m_itemPrincDown = 0;
    double m_taxDown = 0;
    double m_carPrincDDP = 0;
    double m_itemPrincDDP = 0;
    double m_taxDDP = 0;
};
