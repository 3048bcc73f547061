#include "contract/fuvClsDealToContract.h"

#include "common/fuvClsDataPair.h"
#include "common/fuvClsDataPairList.h"
#include "contract/fuvClsAddress.h"
#include "contract/fuvClsAmountFinanced.h"
#include "contract/fuvClsCompany.h"
#include "contract/fuvClsContract.h"
#include "contract/fuvClsDeferredDownpayment.h"
#include "contract/fuvClsDeposit.h"
#include "contract/fuvClsDepositList.h"
#include "contract/fuvClsInsurance.h"
#include "contract/fuvClsPaymentSchedule.h"
#include "contract/fuvClsPerson.h"
#include "contract/fuvClsPhone.h"
#include "contract/fuvClsTradeIn.h"
#include "contract/fuvClsTradeInList.h"
#include "contract/fuvClsVehicle.h"
#include "deal/qevClsAccountTable.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealer.h"
#include "deal/qevClsDeferredCharges.h"
#include "deal/qevClsInsuranceInfo.h"
#include "deal/qevClsItemizedCharges.h"
#include "deal/qevClsMiscTable.h"
#include "deal/qevClsTradeIn.h"
#include "deal/qevClsTradeInList.h"
#include "inventory/qevClsCar.h"
#include "inventory/qevClsColor.h"
#include "inventory/qevClsColorList.h"
#include "inventory/qevClsTitle.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPhoneNumbers.h"

namespace fuvClsDealToContractParts {

// A key/value field takes the stored key and value on the pair the contract
// already holds.
void pair(const QSharedPointer<fuvClsDataPair>& held, qint64 key, const QVariant& value)
{
    held->pair(static_cast<qint32>(key), value);
}

QSharedPointer<fuvClsDataPair> colourPair(qint64 key, const QVariant& value)
{
    auto made = QSharedPointer<fuvClsDataPair>::create();
    made->pair(static_cast<qint32>(key), value);
    return made;
}

void person(const qevClsPerson& from, fuvClsPerson& to)
{
    to.setId(from.id());
    to.setQbid(from.qbid());
    to.setEditSequence(from.EditSequence());
    to.setSSN(from.SSN());
    to.setDriverLicense(from.DriversLicense());
    to.setDateOfBirth(from.BirthDate());
    to.setFirstName(from.FirstName());
    to.setLastName(from.LastName());
    to.address()->setCity(from.address()->City());
    to.address()->setState(from.address()->State());
    to.address()->setStreet(from.address()->Street());
    to.address()->setZipCode(from.address()->zip());
    to.HomePhone()->setNumber(from.HomePhone()->Number());
    to.WorkPhone()->setNumber(from.WorkPhone()->Number());
    to.MiscPhone()->setNumber(from.OtherPhone()->Number());
}

void colours(const qevClsColorList& from, fuvClsDataPairList& to)
{
    for (qint32 i = 1; i <= from.Count(); ++i)
        if (const auto colour = from.item(i))
            to.Append(colourPair(colour->id(), colour->color()));
}

void vehicle(const qevClsCar& car, fuvClsVehicle& to)
{
    to.setYear(car.Year());
    pair(to.Make(), car.makeid(), car.Make());
    pair(to.Model(), car.modelid(), car.Model());
    pair(to.body(), car.bodyid(), car.body());
    colours(car.color(), *to.Colors());
    to.setPlates(car.LicensePlateNumber());
    to.setVin(car.Vin());
    pair(to.Title(), car.Title().Title_ID(), car.Title().TitleType());
}

void amounts(const qevClsDeal& deal, fuvClsAmountFinanced& to)
{
    const qevClsItemizedCharges& charges = deal.itemized();
    pair(to.SalesTaxRate(), deal.salestaxid(), deal.SalesTaxRate());
    to.setCashPrice(deal.Price());
    pair(to.DealersInventoryTaxRate(), deal.inventoryTaxID(), deal.InvTaxRate());
    to.setCashToBuyer(charges.CashToBuyer());
    to.setCreditInsurance(charges.CreditInsurance());
    to.setDeputyServiceFee(charges.DeputyServiceFee());
    to.setDocumentaryFee(charges.DocumentaryFee());
    to.setLicenseFee(charges.LicenseFee());
    to.setStateInspection(charges.StateInspection());
    to.setTheftProtectionPlan(charges.TheftProtectionPlan());
    to.setTitleFee(charges.TitleFee());
    to.setVehicleInsurance(charges.VehicleInsurance());
    to.setEtagFee(charges.EtagFee());
    to.setCashDownpayment(charges.DownPayment());
    to.setGapInsurance(charges.GAPIns());
    to.setUnemploymentInsurance(charges.InvoluntaryUnempIns());
    to.setManufacturersRebate(charges.ManufactuersRebate());
    to.setServiceWarranteeContract(charges.ServiceWarantee());
    to.setInvTaxChargedToCustomer(deal.chargeInvTaxToCust());
}

void deferred(const qevClsDeferredCharges& from, fuvClsDeferredDownpayment& to)
{
    using C = qevClsDeferredCharges;
    using D = fuvClsDeferredDownpayment;
    const std::pair<D::Item, C::Code> flags[] = {
        {D::CreditInsuranceItem, C::CreditInsuranceCode},
        {D::DealersInventoryTaxItem, C::DealersInventoryTaxCode},
        {D::DeputyServiceFeeItem, C::DeputyServiceFeeCode},
        {D::DocumentaryFeeItem, C::DocumentaryFeeCode},
        {D::UnemploymentInsuranceItem, C::InvoluntaryUnempInsCode},
        {D::GapInsuranceItem, C::GAPInsCode},
        {D::LicenseFeeItem, C::LicenseFeeCode},
        {D::SalesTaxOnCashDownpaymentItem, C::SalesTaxCode},
        {D::ServiceWarranteeContractItem, C::ServiceWaranteeCode},
        {D::StateInspectionItem, C::StateInspectionCode},
        {D::SalesTaxAfterCashDownpaymentItem, C::TaxOnPaymentsCode},
        {D::TheftProtectionPlanItem, C::TheftProtectionPlanCode},
        {D::TitleFeeItem, C::TitleFeeCode},
        {D::VehicleInsuranceItem, C::VehicleInsuranceCode},
    };
    for (const auto& [item, code] : flags)
        to.setDeferred(item, from.amount(code) > 0);
    to.setOtherDeferred(from.otherDeferred());
}

void schedule(const qevClsAccountTable& note, const QDate& deferredDate, fuvClsPaymentSchedule& to)
{
    switch (note.PaymentsPerYear()) {
    case 12:
        to.setPaymentPeriod(0);
        break;
    case 24:
        to.setPaymentPeriod(1);
        break;
    case 26:
        to.setPaymentPeriod(2);
        break;
    case 52:
        to.setPaymentPeriod(3);
        break;
    default:
        break;
    }
    to.setNumberOfPayments(note.NumberOfPayments());
    to.setContractDate(note.ContractDate());
    to.setPayment1Date(note.firstPaymentDate());
    to.setDeferredDate(deferredDate);
    to.setPayment2Date(note.SecondPaymentDate());
}

} // namespace fuvClsDealToContractParts

QSharedPointer<fuvClsContract>
fuvClsDealToContract::build(const qevClsDeal& deal,
                            const QList<fuvClsDepositSource::Payment>& deposits)
{
    using namespace fuvClsDealToContractParts;
    auto contract = QSharedPointer<fuvClsContract>::create();
    pair(contract->SalesPerson(), deal.salespersonID(), deal.SalesPerson());
    person(deal.buyer().Buyer1(), *contract->Buyer1());
    if (!deal.buyer().Buyer2().SSN().isEmpty()) {
        person(deal.buyer().Buyer2(), *contract->Buyer2());
        contract->Buyer2()->setIncludeOnTitle(deal.buyer2OnTitle());
    }
    const qevClsAccountTable& note = deal.acctTable();
    const qevClsInsuranceInfo& insurance = note.insuranceInfo();
    fuvClsInsurance& cover = *contract->Insurance();
    cover.Agent()->setName(insurance.AgentName());
    cover.Agent()->Phone()->setNumber(insurance.AgentPhone().Number());
    cover.Company()->setName(insurance.companyName());
    cover.Company()->Phone()->setNumber(insurance.CompanyPhone().Number());
    pair(cover.Coverage(), insurance.CoverageID(), insurance.Coverage());
    cover.setExpiration(insurance.ExpirationDate());
    cover.setPolicyNumber(insurance.PolicyNumber());

    const qevClsCar& car = deal.car();
    vehicle(car, *contract->vehicle());
    contract->vehicle()->setStockNumber(note.stocknum());
    contract->vehicle()->setSubsequentDeal(!car.chargeInvTax());

    for (qint32 i = 1; i <= deal.TradeIn().Count(); ++i) {
        const qevClsTradeIn* traded = deal.TradeIn().item(i);
        if (traded == nullptr)
            continue;
        const qevClsCar& tradedCar = traded->theTradeIn();
        auto tradeIn = QSharedPointer<fuvClsTradeIn>::create();
        fuvClsVehicle& v = *tradeIn->vehicle();
        vehicle(tradedCar, v);
        v.setRegistration(tradedCar.PlateExirationDate());
        v.setInspection(tradedCar.InspectionExpirationDate());
        v.setMileage(static_cast<double>(tradedCar.Mileage()));
        v.setStockId(tradedCar.StockId());
        v.setStockNumber(static_cast<qint32>(tradedCar.stocknum()));
        v.setTitleRemarks(tradedCar.Title().Remarks());
        tradeIn->setCredit(traded->TradeInCredit());
        tradeIn->setPayoff(traded->TradeInPayoff());
        tradeIn->setBlueBook(traded->BlueBookVal());
        contract->TradeInList()->Append(tradeIn);
    }

    fuvClsAmountFinanced& amount = *contract->AmountFinanced();
    amounts(deal, amount);
    deferred(deal.miscTable().deferredCharges(), *amount.DeferredDownpayment());
    auto credited = QSharedPointer<fuvClsDepositList>::create();
    for (const fuvClsDepositSource::Payment& payment : deposits) {
        auto deposit = QSharedPointer<fuvClsDeposit>::create();
        deposit->setAmount(payment.total);
        deposit->setDepositDate(payment.paymentDate);
        auto depositor = QSharedPointer<fuvClsPerson>::create();
        depositor->setFirstName(payment.firstName);
        depositor->setLastName(payment.lastName);
        depositor->setSSN(payment.ssn);
        deposit->setDepositor(depositor);
        deposit->setSelected(true);
        credited->Append(deposit);
    }
    amount.setDepositList(credited);
    schedule(note, deal.miscTable().deferredCharges().DeferredDate(), *contract->PaymentSchedule());

    qevClsDealer location;
    location.fromID(car.location());
    fuvClsCompany& seller = *contract->Seller();
    seller.address()->setStreet(location.address().Street());
    seller.address()->setCity(location.address().City());
    seller.address()->setState(location.address().State());
    seller.address()->setZipCode(location.address().zip());
    seller.Fax()->setNumber(location.Fax().Number());
    seller.setName(location.companyName());
    seller.Phone()->setNumber(location.Phone1().Number());

    contract->setSelectedTarget(deal.selectedTarget());
    contract->setTargetValue(deal.targetValue());
    contract->setContractType(deal.taxAdvanced() ? 1 : 0);
    return contract;
}
