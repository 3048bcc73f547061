#include "contract/fuvClsContractToDeal.h"

#include "common/fuvClsDataPair.h"
#include "common/fuvClsDataPairList.h"
#include "contract/fuvClsAddress.h"
#include "contract/fuvClsAmountFinanced.h"
#include "contract/fuvClsCompany.h"
#include "contract/fuvClsContract.h"
#include "contract/fuvClsDeferredDownpayment.h"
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
#include "deal/qevClsDeferredCharges.h"
#include "deal/qevClsInsuranceInfo.h"
#include "deal/qevClsItemizedCharges.h"
#include "deal/qevClsMiscTable.h"
#include "deal/qevClsTradeInList.h"
#include "inventory/qevClsCar.h"
#include "inventory/qevClsColorList.h"
#include "inventory/qevClsTitle.h"
#include "inventory/qevClsVehicleFeatures.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPhoneNumbers.h"

#include <cmath>

namespace fuvClsContractToDealParts {

QString pairText(const QSharedPointer<fuvClsDataPair>& pair)
{
    return pair ? pair->value().toString() : QString();
}

qint32 pairKey(const QSharedPointer<fuvClsDataPair>& pair)
{
    return pair ? pair->key() : -1;
}

double pairNumber(const QSharedPointer<fuvClsDataPair>& pair)
{
    return pair ? pair->value().toDouble() : 0.0;
}

void noteTerms(qevClsAccountTable& note, const fuvClsContract& contract)
{
    const fuvClsPaymentSchedule& schedule = *contract.PaymentSchedule();
    note.setAddOn(contract.AddOnRate());
    note.setAmountFinanced(contract.AmountFinanced()->AmountFinanced());
    note.setAprPT(contract.ContractApr());
    note.setApr(contract.LoanApr());
    note.setContractDate(schedule.ContractDate());
    note.setFirstPaymentDate(schedule.Payment1Date());
    // Period 0-3: monthly, semimonthly, biweekly, weekly.
    static const qint16 perYear[] = {12, 24, 26, 52};
    const qint32 period = schedule.PaymentPeriod();
    if (period >= 0 && period <= 3) {
        note.setFrequencyID(period + 1);
        note.setPaymentsPerYear(perYear[period]);
    }
}

void insurance(qevClsInsuranceInfo& info, const fuvClsInsurance& from)
{
    info.setAgentName(from.Agent()->Name());
    info.AgentPhone().setNumber(from.Agent()->Phone()->Number());
    info.setCompanyName(from.Company()->Name());
    info.CompanyPhone().setNumber(from.Company()->Phone()->Number());
    info.setCoverage(pairText(from.Coverage()));
    info.setCoverageID(pairKey(from.Coverage()));
    info.setExpirationDate(from.Expiration());
    info.setPolicyNumber(from.PolicyNumber());
}

void itemized(qevClsItemizedCharges& charges, const fuvClsAmountFinanced& amount)
{
    using C = qevClsItemizedCharges;
    charges.setAmount(C::StateInspectionCode, amount.StateInspection());
    charges.setAmount(C::DocumentaryFeeCode, amount.DocumentaryFee());
    charges.setAmount(C::DeputyServiceFeeCode, amount.DeputyServiceFee());
    charges.setAmount(C::TitleFeeCode, amount.TitleFee());
    charges.setAmount(C::LicenseFeeCode, amount.LicenseFee());
    charges.setAmount(C::VehicleInsuranceCode, amount.VehicleInsurance());
    charges.setAmount(C::CreditInsuranceCode, amount.CreditInsurance());
    charges.setAmount(C::InvoluntaryUnempInsCode, amount.UnemploymentInsurance());
    charges.setAmount(C::GAPInsCode, amount.GapInsurance());
    charges.setAmount(C::TheftProtectionPlanCode, amount.TheftProtectionPlan());
    charges.setAmount(C::ServiceWaranteeCode, amount.ServiceWarranteeContract());
    charges.setAmount(C::DownPaymentCode, amount.CashDownpayment());
    charges.setAmount(C::CashToBuyerCode, amount.CashToBuyer());
    charges.setAmount(C::ManufactuersRebateCode, amount.ManufacturersRebate());
    charges.setAmount(C::EtagFeeCode, amount.EtagFee());
}

void deferred(qevClsDeferredCharges& charges, const fuvClsAmountFinanced& amount,
              const QDate& deferredDate)
{
    using C = qevClsDeferredCharges;
    using D = fuvClsDeferredDownpayment;
    const D& flags = *amount.DeferredDownpayment();
    charges.setDeferredDate(deferredDate);
    charges.setAmount(C::otherDeferredCode, flags.otherDeferred());
    const struct {
        C::Code code;
        D::Item flag;
        double value;
    } rows[] = {
        {C::SalesTaxCode, D::SalesTaxOnCashDownpaymentItem, amount.SalesTaxOnCashDownpayment()},
        {C::DealersInventoryTaxCode, D::DealersInventoryTaxItem, amount.DealersInventoryTax()},
        {C::StateInspectionCode, D::StateInspectionItem, amount.StateInspection()},
        {C::DocumentaryFeeCode, D::DocumentaryFeeItem, amount.DocumentaryFee()},
        {C::DeputyServiceFeeCode, D::DeputyServiceFeeItem, amount.DeputyServiceFee()},
        {C::TitleFeeCode, D::TitleFeeItem, amount.TitleFee()},
        {C::LicenseFeeCode, D::LicenseFeeItem, amount.LicenseFee()},
        {C::VehicleInsuranceCode, D::VehicleInsuranceItem, amount.VehicleInsurance()},
        {C::CreditInsuranceCode, D::CreditInsuranceItem, amount.CreditInsurance()},
        {C::InvoluntaryUnempInsCode, D::UnemploymentInsuranceItem, amount.UnemploymentInsurance()},
        {C::GAPInsCode, D::GapInsuranceItem, amount.GapInsurance()},
        {C::TheftProtectionPlanCode, D::TheftProtectionPlanItem, amount.TheftProtectionPlan()},
        {C::ServiceWaranteeCode, D::ServiceWarranteeContractItem,
         amount.ServiceWarranteeContract()},
        {C::TaxOnPaymentsCode, D::SalesTaxAfterCashDownpaymentItem,
         amount.SalesTaxAfterCashDownpayment()},
    };
    for (const auto& row : rows)
        charges.setAmount(row.code, flags.isDeferred(row.flag) ? row.value : 0.0);
}

void colours(qevClsColorList& list, const fuvClsDataPairList& pairs)
{
    for (const auto& pair : pairs.NewEnum())
        list.Add(pair->value().toString(), pair->key());
}

std::shared_ptr<qevClsCar> tradeInCar(const fuvClsTradeIn& tradeIn, const fuvClsContract& contract,
                                      const QString& location)
{
    const fuvClsVehicle& vehicle = *tradeIn.vehicle();
    const QDate contractDate = contract.PaymentSchedule()->ContractDate();
    auto car = std::make_shared<qevClsCar>();
    auto source = std::make_shared<qevClsPerson>();
    fuvClsContractToDeal::copyPerson(*contract.Buyer1(), *source);
    car->setIndividualSource(source);
    car->setBody(pairText(vehicle.body()));
    car->setBodyid(pairKey(vehicle.body()));
    car->setBuyAmount(tradeIn.Credit());
    car->setBuyDate(contractDate);
    car->setLicensePlateNumber(vehicle.Plates());
    car->setLocation(location);
    car->setMake(pairText(vehicle.Make()));
    car->setMakeid(pairKey(vehicle.Make()));
    car->setModel(pairText(vehicle.Model()));
    car->setModelid(pairKey(vehicle.Model()));
    car->setMileage(static_cast<qint64>(std::llround(vehicle.Mileage())));
    car->setPlateExirationDate(vehicle.Registration());
    car->setInspectionExpirationDate(vehicle.Inspection());
    car->setStocknum(-1);
    qevClsTitle& title = car->Title();
    title.setTitle_ID(pairKey(vehicle.Title()));
    title.setTitleType(pairText(vehicle.Title()));
    title.setRemarks(vehicle.TitleRemarks());
    title.setDateEntered(contractDate);
    if (pairText(vehicle.Title()) == QStringLiteral("No Title")) {
        title.setTitleCompleteDate(contractDate.addDays(6));
        title.setTransaction(QStringLiteral("No Title"));
        title.setTransactionID(0);
    } else {
        title.setTitleCompleteDate(contractDate);
        title.setTransaction(QStringLiteral("Title In"));
        title.setTransactionID(1);
    }
    car->DealerSource().companyid = 1;
    car->auctionSource().companyid = 0;
    car->setVin(vehicle.Vin());
    car->setYear(vehicle.Year());
    colours(car->color(), *vehicle.Colors());
    for (const auto& pair : vehicle.Features()->NewEnum())
        car->Features().Add(pair->value().toString(), pair->key());
    return car;
}

void soldCar(qevClsCar& car, const fuvClsVehicle& vehicle, const QString& location)
{
    car.setBody(pairText(vehicle.body()));
    car.setBodyid(pairKey(vehicle.body()));
    colours(car.color(), *vehicle.Colors());
    car.setLicensePlateNumber(vehicle.Plates());
    car.setLocation(location);
    car.setMake(pairText(vehicle.Make()));
    car.setMakeid(pairKey(vehicle.Make()));
    car.setModel(pairText(vehicle.Model()));
    car.setModelid(pairKey(vehicle.Model()));
    car.Title().setTitleType(pairText(vehicle.Title()));
    car.Title().setTitle_ID(pairKey(vehicle.Title()));
    car.setVin(vehicle.Vin());
    car.setYear(vehicle.Year());
}

} // namespace fuvClsContractToDealParts

void fuvClsContractToDeal::copyPerson(const fuvClsPerson& from, qevClsPerson& to)
{
    to.setId(from.id());
    to.setQbid(from.qbid());
    to.setEditSequence(from.EditSequence());
    to.setSSN(from.SSN());
    to.setFirstName(from.FirstName());
    to.setLastName(from.LastName());
    to.setBirthDate(from.DateOfBirth());
    to.setDriversLicense(from.DriverLicense());
    to.address()->setStreet(from.address()->Street());
    to.address()->setCity(from.address()->City());
    to.address()->setState(from.address()->State());
    to.address()->setZip(from.address()->ZipCode());
    to.HomePhone()->setNumber(from.HomePhone()->Number());
    to.WorkPhone()->setNumber(from.WorkPhone()->Number());
    to.OtherPhone()->setNumber(from.MiscPhone()->Number());
}

void fuvClsContractToDeal::fill(qevClsDeal& deal, const fuvClsContract& contract,
                                const QString& location)
{
    using namespace fuvClsContractToDealParts;
    const fuvClsAmountFinanced& amount = *contract.AmountFinanced();
    const fuvClsPaymentSchedule& schedule = *contract.PaymentSchedule();
    const fuvClsVehicle& vehicle = *contract.vehicle();
    qevClsAccountTable& note = deal.acctTable();
    noteTerms(note, contract);
    insurance(note.insuranceInfo(), *contract.Insurance());
    note.setNumberOfPayments(schedule.NumberOfPayments());
    note.setPayment(contract.LoanPayment());
    note.setPaymentPT(contract.ContractPayment());
    note.setSecondPaymentDate(schedule.Payment2Date());
    note.setStocknum(vehicle.StockNumber());
    copyPerson(*contract.Buyer1(), deal.buyer().Buyer1());
    deal.setSelectedTarget(static_cast<quint8>(contract.selectedTarget()));
    deal.setTargetValue(contract.targetValue());
    copyPerson(*contract.Buyer2(), deal.buyer().Buyer2());
    deal.setBuyer2OnTitle(contract.Buyer2()->IncludeOnTitle());
    deal.setDealType(QStringLiteral("Note"));
    deal.setDealTypeID(3);
    deal.car().setChargeInvTax(!vehicle.SubsequentDeal());
    deal.setInventoryTaxID(pairKey(amount.DealersInventoryTaxRate()));
    deal.setInvTaxRate(pairNumber(amount.DealersInventoryTaxRate()));
    itemized(deal.itemized(), amount);
    deal.setLocation(location);
    deferred(deal.miscTable().deferredCharges(), amount, schedule.DeferredDate());
    deal.setPrice(amount.CashPrice());
    deal.setSalesTaxRate(pairNumber(amount.SalesTaxRate()));
    deal.setSalestaxid(pairKey(amount.SalesTaxRate()));
    deal.setSellDate(schedule.ContractDate());
    deal.setStocknum(vehicle.StockNumber());
    deal.setTotalDeposits(amount.DepositList() ? amount.DepositList()->total() : 0.0);
    deal.setChargeInvTaxToCust(amount.invTaxChargedToCustomer());
    for (const QSharedPointer<fuvClsTradeIn>& tradeIn : contract.TradeInList()->NewEnum())
        deal.TradeIn().Add(tradeIn->Credit(), false, true, tradeInCar(*tradeIn, contract, location),
                           tradeIn->Payoff(), 1, -1, tradeIn->BlueBook(), -1, -1, -1);
    soldCar(deal.car(), vehicle, location);
    deal.setSalesPerson(pairText(contract.SalesPerson()));
    deal.setSalespersonID(pairKey(contract.SalesPerson()));
    if (contract.ContractType() == 0)
        deal.setTaxAdvanced(false);
    else if (contract.ContractType() == 1)
        deal.setTaxAdvanced(true);
}
