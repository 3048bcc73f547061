#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <array>
#include <memory>
#include <optional>

class qevClsCompany;

// What the vehicle and customer edit window shows for a chosen deal, field by
// field, before the clerk edits it. Each member is named after the control
// that takes it. A field left unset keeps what the window's load gave it: the
// copy skipped it (a value the control would refuse, or a part of the deal
// that is not there). Texts meant for a pick list select the first entry they
// match as a pattern, case ignored.
struct EditWindowFields {
    // One customer of the customer tab (index 0: buyer 1, index 1: buyer 2).
    struct Customer {
        std::optional<qint32> numCustID;
        std::optional<QString> txtCustomerFirstName;
        std::optional<QString> txtCustomerLastName;
        std::optional<QString> txtCompanyName;
        std::optional<QString> txtCustomerAddress;
        std::optional<QString> txtCustomerCity;
        std::optional<QString> cboCustomerState;
        std::optional<QString> mskCustomerZipCode;
        std::optional<QString> mskCustomerHomePhone;
        std::optional<QString> mskCustomerWorkPhone;
        std::optional<QString> mskCustomerMiscPhone;
        std::optional<QString> mskPhone;
        std::optional<QString> mskFax;
        std::optional<QString> mskCustomerSocialSecurityNumber;
        std::optional<QString> mskCustomerDriverLicenseNumber;
        std::optional<QDate> dtpCustomerDateOfBirth;
    };
    struct LateFees {
        qint16 numLateDays = 0;
        double numLateAmount = 0;
        double numLateRate = 0;
        bool chkChargeLateFees = false;
    };
    struct Insurance {
        QString cboInsuranceCoverage;
        QString txtInsuranceAgent;
        QString txtInsuranceCompany;
        QString txtInsurancePolicyNumber;
        QDate dtpInsuranceExpiration;
        std::optional<QString> mskInsuranceAgentPhone;
        std::optional<QString> mskInsuranceCompanyPhone;
    };
    // A company of the window's own (the car's sources, the auction buyer).
    struct CompanyRef {
        qint32 companyid = -1;
        QString companyName;
    };

    // Vehicle tab, status.
    std::optional<QString> txtStatus;
    std::optional<QString> txtStatusDate;
    // Identification.
    std::optional<QString> txtStockID;
    std::optional<QString> mskVin;
    std::optional<QString> mskPlates;
    std::optional<QDate> dtpInspectioneXp;
    std::optional<QDate> dtpRegistrationEXp;
    // Appearance: the ids of the colours and features to tick, in list order.
    QList<qint64> colorIds;
    QList<qint64> featureIds;
    std::optional<QString> cboMake;
    std::optional<QString> cboModel;
    std::optional<QString> cboBody;
    std::optional<double> numYear;
    std::optional<double> numMileage;
    std::optional<double> numACV;
    // History.
    std::optional<QDate> dtpBuyDate;
    std::optional<double> numBuyAmount;
    bool buyAmountVisible = true; // numBuyAmount and lblBuyAmt
    std::optional<QString> cboBuyer;
    std::optional<QString> cboSalesPerson;
    bool salesPersonLocked = false;
    std::optional<double> numStockNum;
    std::optional<double> numSellPrice;
    std::optional<QString> txtAuction;
    std::optional<QString> txtDealer;
    std::optional<QString> mskIndSSN;
    // Individual source.
    std::optional<QString> txtFirstName;
    std::optional<QString> txtLastName;
    std::optional<QString> txtStreet;
    std::optional<QString> txtCity;
    std::optional<QString> cboState;
    std::optional<QString> mskZip;
    std::optional<QString> mskHomePhone;
    std::optional<QString> mskWorkPhone;
    std::optional<QString> mskOtherPhone;
    std::optional<QString> mskSSN;
    std::optional<QString> mskDL;
    std::optional<QDate> dtpDateOfBirth;
    std::optional<double> numIndividualSourceID;
    std::optional<double> numIndividualSourceEditSequence;
    std::optional<QString> txtIndividualSourceQBID;
    // Title; the type is selected before the date is set.
    std::optional<QString> cboTitleType;
    std::optional<QString> cboTitleTransaction;
    std::optional<QString> txtRemarks;
    std::optional<QDate> dtpTitleDate;
    // The window's own source companies.
    CompanyRef auctionSource;
    CompanyRef DealerSource;

    // Customer tab: filled only when the deal has a buyer 1.
    bool noBuyerVisible = true; // fmeNoBuyer
    std::optional<std::array<Customer, 2>> customers;
    // A note deal with a buyer: late fees and insurance, their covers hidden.
    std::optional<LateFees> lateFees;
    std::optional<Insurance> insurance;
    // An auction buyer: fmeBuyerAuction shown and txtBuyerAuction set; the
    // window's AuctionBuyer is the deal's own company object when the copy
    // was made from the shared deal.
    std::optional<CompanyRef> auctionBuyerShown;
    std::shared_ptr<qevClsCompany> auctionBuyer;

    // The user the edit window passes to its save.
    std::optional<double> numEnteredBy;
};
