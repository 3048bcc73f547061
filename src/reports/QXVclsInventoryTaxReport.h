#pragma once

#include "common/ValueText.h"
#include "reports/VehiclesSold.h"

#include <QDate>
#include <QString>

// The dealer's motor vehicle inventory tax statement of one location for a
// period: the location's dealer data, the appraisal district and tax office
// of its county, the unit property tax factor of its jurisdiction, the
// vehicles sold in the period by type of sale with their unit property tax,
// the breakdown by type and the page count of the printed statement. It adds
// to its totals: one object serves one calculation.
class QXVclsInventoryTaxReport {
public:
    static constexpr int kSeparatorCode = 128;
    static constexpr int kFieldCount = 30;
    static constexpr int kLinesPerPage = 19;

    qint16 NumPages() const { return m_numPages; }
    bool ONMainDB() const { return m_onMainDB; }
    void setONMainDB(bool value) { m_onMainDB = value; }

    double BreakdownAmountSubsequent() const { return m_amountSubsequent; }
    double BreakdownAmountDealer() const { return m_amountDealer; }
    double BreakdownAmountFleet() const { return m_amountFleet; }
    double BreakdownAmountNet() const { return m_amountNet; }
    qint32 BreakdownUnitsSubsequent() const { return m_unitsSubsequent; }
    qint32 BreakdownUnitsDealer() const { return m_unitsDealer; }
    qint32 BreakdownUnitsFleet() const { return m_unitsFleet; }
    qint32 BreakdownUnitsNet() const { return m_unitsNet; }
    double TotalUnitPropertyTax() const { return m_totalUnitPropertyTax; }
    const QString& GeneralDistinguishingNumber() const { return m_generalDistinguishingNumber; }
    double UnitPropertyTaxFactor() const { return m_unitPropertyTaxFactor; }
    const ::VehiclesSold& VehiclesSold() const { return m_vehiclesSold; }

    const QString& InvLocationCityStateZip() const { return m_invLocationCityStateZip; }
    const QString& InvLocationStreetAddress() const { return m_invLocationStreetAddress; }
    const QString& AccountNumber() const { return m_accountNumber; }
    const QString& NameOfBusiness() const { return m_nameOfBusiness; }
    const QString& PersonCompletingTitle() const { return m_personCompletingTitle; }
    const QString& PersonCompletingStatement() const { return m_personCompletingStatement; }
    const QString& OwnersCityStateZip() const { return m_ownersCityStateZip; }
    const QString& OwnersMailingAddress() const { return m_ownersMailingAddress; }
    const QString& OwnersPhone() const { return m_ownersPhone; }
    const QString& AppraisalDistrictNameAddress() const { return m_appraisalDistrictNameAddress; }
    const QString& AppraisalDistrictPhone() const { return m_appraisalDistrictPhone; }
    const QString& CountyTaxOfficeNameAddress() const { return m_countyTaxOfficeNameAddress; }
    const QString& CountyTaxOfficePhone() const { return m_countyTaxOfficePhone; }

    // The first day of its month starts the period; the zero date (or no
    // date) as the end means the last day of that month.
    const QDate& Reportdate() const { return m_reportDate; }
    void setReportdate(const QDate& value) { m_reportDate = value; }
    const QDate& EndReportdate() const { return m_endReportDate; }
    void setEndReportdate(const QDate& value) { m_endReportDate = value; }
    const QString& OwnersName() const { return m_ownersName; }
    const QString& LocID() const { return m_locID; }
    void setLocID(const QString& value) { m_locID = value; }

    // The first and last day of the period the calculation covers.
    QDate periodStart() const;
    QDate periodEnd() const;

    // Reads the location, the owner and the sales of the period. A location
    // id matching none leaves the statement empty; missing rates, names or
    // an absent settings row read as empty or 0. Database errors reach the
    // caller.
    void CalculateAll();

    // The 30 fields, each followed by character 128.
    QString ToString() const;
    // Reads a ToString text; raises RaisedError for a text with missing
    // fields or bad values, and then changes nothing. ONMainDB is kept.
    void FromString(const QString& text);

private:
    void addSale(const VehicleSold& sale);

    QString m_locID;
    QString m_ownersName;
    QDate m_reportDate = ValueText::zeroDate();
    QDate m_endReportDate = ValueText::zeroDate();
    QString m_countyTaxOfficeNameAddress;
    QString m_countyTaxOfficePhone;
    QString m_appraisalDistrictNameAddress;
    QString m_appraisalDistrictPhone;
    QString m_ownersPhone;
    QString m_ownersMailingAddress;
    QString m_ownersCityStateZip;
    QString m_personCompletingStatement;
    QString m_personCompletingTitle;
    QString m_nameOfBusiness;
    QString m_accountNumber;
    QString m_invLocationStreetAddress;
    QString m_invLocationCityStateZip;
    ::VehiclesSold m_vehiclesSold;
    double m_unitPropertyTaxFactor = 0;
    QString m_generalDistinguishingNumber;
    double m_totalUnitPropertyTax = 0;
    qint32 m_unitsNet = 0;
    qint32 m_unitsFleet = 0;
    qint32 m_unitsDealer = 0;
    qint32 m_unitsSubsequent = 0;
    double m_amountNet = 0;
    double m_amountFleet = 0;
    double m_amountDealer = 0;
    double m_amountSubsequent = 0;
    bool m_onMainDB = false;
    qint16 m_numPages = 3;
};
