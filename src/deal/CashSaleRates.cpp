#include "deal/CashSaleRates.h"

#include "common/fuvClsDataPair.h"
#include "contract/fuvClsAmountFinanced.h"
#include "contract/fuvClsContract.h"
#include "contract/fuvClsContractWizCfg.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsItemizedCharges.h"
#include "inventory/qevClsCar.h"

CashSaleRates CashSaleRates::load()
{
    CashSaleRates rates;
    fuvClsContractWizCfg settings;
    // A load that stops part way has told its failure; the sale goes on
    // with what it read before the stop.
    settings.loadDB(false, true);
    if (!settings.Contract() || !settings.Contract()->AmountFinanced())
        return rates;
    const fuvClsAmountFinanced& template_ = *settings.Contract()->AmountFinanced();
    if (const auto tax = template_.SalesTaxRate()) {
        rates.salesTaxId = tax->key();
        rates.salesTaxRate = tax->value().toDouble();
    }
    if (const auto tax = template_.DealersInventoryTaxRate()) {
        rates.inventoryTaxId = tax->key();
        rates.inventoryTaxRate = tax->value().toDouble();
    }
    rates.invTaxChargedToCustomerCash = template_.invTaxChargedToCustomerCash();
    rates.licenseFee = template_.LicenseFee();
    rates.documentaryFee = template_.DocumentaryFee();
    rates.titleFee = template_.TitleFee();
    return rates;
}

void CashSaleRates::applyTo(qevClsDeal& deal) const
{
    deal.itemized().setAmount(qevClsItemizedCharges::LicenseFeeCode, licenseFee);
    deal.itemized().setAmount(qevClsItemizedCharges::DocumentaryFeeCode, documentaryFee);
    deal.itemized().setAmount(qevClsItemizedCharges::TitleFeeCode, titleFee);
    deal.setChargeInvTaxToCust(invTaxChargedToCustomerCash);
    deal.setInventoryTaxID(inventoryTaxId);
    deal.setInvTaxRate(inventoryTaxRate);
    deal.setSalestaxid(salesTaxId);
    deal.setSalesTaxRate(salesTaxRate);
    deal.setClientInfoOnly(false);
    if (!deal.car().chargeInvTax()) {
        deal.setInventoryTaxID(0);
        deal.setInvTaxRate(0);
    }
}

void CashSaleRates::applyToDriveOut(qevClsDeal& deal) const
{
    applyTo(deal);
    if (!invTaxChargedToCustomerCash) {
        deal.setInventoryTaxID(0);
        deal.setInvTaxRate(0);
    }
}
