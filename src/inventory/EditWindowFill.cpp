#include "inventory/EditWindowFill.h"

#include "common/ValueText.h"
#include "deal/qevClsAccountTable.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsInsuranceInfo.h"
#include "deal/qevClsStatus.h"
#include "inventory/qevClsCar.h"
#include "inventory/qevClsColorList.h"
#include "inventory/qevClsTitle.h"
#include "inventory/qevClsVehicleFeature.h"
#include "inventory/qevClsVehicleFeatures.h"
#include "parties/PartyRules.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsEmployee.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPhoneNumbers.h"

namespace EditWindowFillParts {

// The input masks of the edit window's masked fields.
const QString customerPhoneMask = QStringLiteral("(###) ###-####");
const QString sourcePhoneMask = QStringLiteral("(999) ###-####");
const QString ssnMask = QStringLiteral("###-##-####");
const QString zipMask = QStringLiteral("#####");
const QString licenseMask = QStringLiteral("########");

// A masked field takes the text only when it fits the mask; an empty text
// leaves the field empty, which it is after the load anyway.
std::optional<QString> masked(const QString& text, const QString& mask)
{
    if (text.isEmpty() || EditWindowFill::fitsMask(text, mask))
        return text;
    return std::nullopt;
}

QString numberOf(const std::shared_ptr<qevClsPhoneNumbers>& phone)
{
    return phone ? phone->Number() : QString();
}

EditWindowFields::Customer customerOf(const qevClsPerson& person)
{
    EditWindowFields::Customer customer;
    customer.numCustID = person.id();
    customer.txtCustomerFirstName = person.FirstName();
    customer.txtCustomerLastName = person.LastName();
    customer.txtCompanyName = person.companyName();
    if (const auto& address = person.address()) {
        customer.txtCustomerAddress = address->Street();
        customer.txtCustomerCity = address->City();
        customer.cboCustomerState = address->State();
        customer.mskCustomerZipCode = masked(address->zip(), zipMask);
    }
    // The customers' phones are taken only in their full form with the area
    // code; anything else would not fit the field.
    const auto fullPhone = [](const QString& number) -> std::optional<QString> {
        if (EditWindowFill::fitsMask(number, customerPhoneMask))
            return number;
        return std::nullopt;
    };
    customer.mskCustomerHomePhone = fullPhone(numberOf(person.HomePhone()));
    customer.mskCustomerWorkPhone = fullPhone(numberOf(person.WorkPhone()));
    customer.mskCustomerMiscPhone = fullPhone(numberOf(person.OtherPhone()));
    customer.mskPhone = masked(numberOf(person.Phone()), customerPhoneMask);
    customer.mskFax = masked(numberOf(person.Fax()), customerPhoneMask);
    if (!person.SSN().isEmpty() && EditWindowFill::fitsMask(person.SSN(), ssnMask))
        customer.mskCustomerSocialSecurityNumber = person.SSN();
    customer.mskCustomerDriverLicenseNumber = person.DriversLicense();
    customer.dtpCustomerDateOfBirth = person.BirthDate();
    return customer;
}

void fillVehicle(EditWindowFields& fields, const qevClsDeal& deal, bool hidePrices)
{
    const qevClsStatus& status = deal.acctTable().Status();
    fields.txtStatus = status.CurrentStatus();
    fields.txtStatusDate = ValueText::fromDate(status.StatusDate());

    const qevClsCar& car = deal.car();
    for (const auto& colour : car.color().NewEnum())
        fields.colorIds.append(colour->id());
    for (const auto& feature : car.Features().NewEnum())
        fields.featureIds.append(feature->id());
    fields.cboMake = car.Make();
    fields.cboModel = car.Model();
    fields.cboBody = car.body();

    fields.txtStockID = car.StockId();
    fields.mskVin = car.Vin();
    fields.mskPlates = car.LicensePlateNumber();
    fields.dtpInspectioneXp = car.InspectionExpirationDate();
    fields.dtpRegistrationEXp = car.PlateExirationDate();
    fields.numYear = car.Year();
    fields.numMileage = double(car.Mileage());
    fields.numACV = car.acv();

    fields.dtpBuyDate = car.buyDate();
    // The amount is copied even when hidden, so a save keeps it.
    fields.numBuyAmount = car.BuyAmount();
    fields.buyAmountVisible = !hidePrices;
    fields.cboBuyer = car.boughtBy().Display_ID();
    fields.cboSalesPerson = deal.SalesPerson();
    fields.numStockNum = deal.stocknum();
    fields.numSellPrice = deal.sellPrice();
    fields.txtAuction = car.auctionSource().companyName;
    fields.txtDealer = car.DealerSource().companyName;

    const qevClsPerson& source = car.IndividualSource();
    fields.mskIndSSN = masked(source.SSN(), ssnMask);
    fields.txtFirstName = source.FirstName();
    fields.txtLastName = source.LastName();
    if (const auto& address = source.address()) {
        fields.txtStreet = address->Street();
        fields.txtCity = address->City();
        fields.cboState = address->State();
        fields.mskZip = masked(address->zip(), zipMask);
    }
    fields.mskHomePhone = masked(numberOf(source.HomePhone()), sourcePhoneMask);
    fields.mskWorkPhone = masked(numberOf(source.WorkPhone()), sourcePhoneMask);
    fields.mskOtherPhone = masked(numberOf(source.OtherPhone()), sourcePhoneMask);
    fields.mskSSN = masked(source.SSN(), ssnMask);
    fields.mskDL = masked(source.DriversLicense(), licenseMask);
    fields.dtpDateOfBirth = source.BirthDate();
    fields.numIndividualSourceID = source.id();
    fields.numIndividualSourceEditSequence = source.EditSequence();
    fields.txtIndividualSourceQBID = source.qbid();

    const qevClsTitle& title = car.Title();
    fields.cboTitleType = title.TitleType();
    fields.cboTitleTransaction = title.Transaction();
    fields.txtRemarks = title.Remarks();
    fields.dtpTitleDate = title.TitleCompleteDate();

    fields.auctionSource = {car.auctionSource().companyid, car.auctionSource().companyName};
    fields.DealerSource = {car.DealerSource().companyid, car.DealerSource().companyName};
}

void fillCustomers(EditWindowFields& fields, const qevClsDeal& deal)
{
    const bool noDeal = deal.DealType() == QStringLiteral("No Deal");
    if (noDeal)
        fields.salesPersonLocked = true;
    else
        fields.noBuyerVisible = false;

    const qevClsBuyer& buyer = deal.buyer();
    if (buyer.Buyer1().id() == -1)
        return;
    fields.noBuyerVisible = false;
    if (deal.DealType() == QStringLiteral("Note")) {
        const qevClsAccountTable& note = deal.acctTable();
        fields.lateFees = EditWindowFields::LateFees{note.minLateDays(), note.minLateAmount(),
                                                     note.lateRate(), note.chargeLateFees()};
        const qevClsInsuranceInfo& cover = note.insuranceInfo();
        EditWindowFields::Insurance insurance;
        insurance.cboInsuranceCoverage = cover.Coverage();
        insurance.txtInsuranceAgent = cover.AgentName();
        insurance.txtInsuranceCompany = cover.companyName();
        insurance.txtInsurancePolicyNumber = cover.PolicyNumber();
        insurance.dtpInsuranceExpiration = cover.ExpirationDate();
        if (!cover.AgentPhone().Number().isEmpty())
            insurance.mskInsuranceAgentPhone =
                masked(cover.AgentPhone().Number(), customerPhoneMask);
        if (!cover.CompanyPhone().Number().isEmpty())
            insurance.mskInsuranceCompanyPhone =
                masked(cover.CompanyPhone().Number(), customerPhoneMask);
        fields.insurance = insurance;
    }
    fields.customers = std::array<EditWindowFields::Customer, 2>{customerOf(buyer.Buyer1()),
                                                                 customerOf(buyer.Buyer2())};
    if (const qevClsCompany& auction = buyer.Auction(); auction.companyid != -1)
        fields.auctionBuyerShown =
            EditWindowFields::CompanyRef{auction.companyid, auction.companyName};
}

} // namespace EditWindowFillParts

EditWindowFields EditWindowFill::fromDeal(const qevClsDeal& deal, bool hidePrices, double user)
{
    EditWindowFields fields;
    EditWindowFillParts::fillVehicle(fields, deal, hidePrices);
    EditWindowFillParts::fillCustomers(fields, deal);
    fields.numEnteredBy = user;
    return fields;
}

EditWindowFields EditWindowFill::fromDeal(const std::shared_ptr<qevClsDeal>& deal, bool hidePrices,
                                          double user)
{
    EditWindowFields fields = fromDeal(*deal, hidePrices, user);
    if (fields.auctionBuyerShown)
        fields.auctionBuyer = std::shared_ptr<qevClsCompany>(deal, &deal->buyer().Auction());
    return fields;
}

bool EditWindowFill::fitsMask(const QString& text, const QString& mask)
{
    if (text.size() != mask.size())
        return false;
    // A "9" place takes a digit or a blank: the blank it holds is written as is.
    QString pattern = mask;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        if (mask.at(i) == QLatin1Char('9'))
            pattern[i] = text.at(i) == QLatin1Char(' ') ? QLatin1Char(' ') : QLatin1Char('#');
    }
    return PartyRules::matchesPattern(text, pattern);
}
