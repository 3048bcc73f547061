// The dealership-wide part of the contract settings: the row of
// tblInitialValues, the deferred defaults of tblItemizedCodes and, read only,
// the current location's seller and tax rates.
#include "common/fuvClsDataPair.h"
#include "common/qevClsErrorMsgs.h"
#include "contract/fuvClsAddress.h"
#include "contract/fuvClsAmountFinanced.h"
#include "contract/fuvClsCompany.h"
#include "contract/fuvClsContract.h"
#include "contract/fuvClsContractWizCfg.h"
#include "contract/fuvClsDeferredDownpayment.h"
#include "contract/fuvClsPhone.h"
#include "db/Module1.h"
#include "deal/qevClsTax.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/MessageBox.h"
#include "platform/Recordset.h"
#include "platform/TransactionScope.h"

#include <array>
#include <optional>
#include <utility>

namespace fuvClsContractWizCfgDb {

using Item = fuvClsDeferredDownpayment::Item;

// The rows of tblItemizedCodes that hold a deferred default, by ID.
constexpr std::array<std::pair<qint32, Item>, 14> kDeferredRows{{
    {1, fuvClsDeferredDownpayment::SalesTaxOnCashDownpaymentItem},
    {2, fuvClsDeferredDownpayment::DealersInventoryTaxItem},
    {3, fuvClsDeferredDownpayment::StateInspectionItem},
    {4, fuvClsDeferredDownpayment::DocumentaryFeeItem},
    {5, fuvClsDeferredDownpayment::DeputyServiceFeeItem},
    {6, fuvClsDeferredDownpayment::TitleFeeItem},
    {7, fuvClsDeferredDownpayment::LicenseFeeItem},
    {8, fuvClsDeferredDownpayment::VehicleInsuranceItem},
    {9, fuvClsDeferredDownpayment::CreditInsuranceItem},
    {10, fuvClsDeferredDownpayment::UnemploymentInsuranceItem},
    {11, fuvClsDeferredDownpayment::GapInsuranceItem},
    {12, fuvClsDeferredDownpayment::TheftProtectionPlanItem},
    {13, fuvClsDeferredDownpayment::ServiceWarranteeContractItem},
    {19, fuvClsDeferredDownpayment::SalesTaxAfterCashDownpaymentItem},
}};

std::optional<Item> deferredItem(qint32 id)
{
    for (const auto& [rowId, item] : kDeferredRows)
        if (rowId == id)
            return item;
    return std::nullopt;
}

// A column the settings need: missing or Null stops the load.
QVariant required(const Recordset& row, const QString& column,
                  const QString& table = QStringLiteral("tblInitialValues"))
{
    if (!row.hasField(column) || row.isNull(column))
        throw DbException(DbException::ItemNotFound,
                          QStringLiteral("The column %1 of %2 holds no value.").arg(column, table),
                          row.statement());
    return row.value(column);
}

// The pair is set in place: the cash-sale rate must survive the amount
// financed's rule that zeroes the rate of a sale not charged on finance.
void setTaxPair(fuvClsDataPair& pair, qint32 kind, bool charged)
{
    qevClsTax tax;
    tax.setTypeOfTax(kind);
    tax.loadFromCurrentTax();
    pair.setValue(charged ? tax.TaxRate() : 0.0);
    pair.setKey(tax.TaxID());
}

} // namespace fuvClsContractWizCfgDb

bool fuvClsContractWizCfg::loadDB(bool suppressMessage, bool cashSale)
{
    using fuvClsContractWizCfgDb::required;
    const QSharedPointer<fuvClsAmountFinanced> amount = m_contract->AmountFinanced();
    try {
        const auto db = Module1::getDatabase();
        const Recordset values(db, QStringLiteral("SELECT * FROM tblInitialValues ORDER BY ID"), {},
                               Recordset::Access::ReadOnly);
        if (values.eof())
            throw DbException(DbException::NoCurrentRecord,
                              QStringLiteral("tblInitialValues holds no row."), values.statement());
        amount->setTitleFee(required(values, QStringLiteral("Title_Fee")).toDouble());
        amount->setDocumentaryFee(required(values, QStringLiteral("Document_Fee")).toDouble());
        amount->setLicenseFee(required(values, QStringLiteral("License_Fee")).toDouble());
        amount->setInvTaxChargedToCustomer(
            required(values, QStringLiteral("chargeInvTaxToCustFinanced")).toBool());
        amount->setInvTaxChargedToCustomerCash(
            required(values, QStringLiteral("chargeInvTaxToCustCash")).toBool());
        const bool charged =
            cashSale ? amount->invTaxChargedToCustomerCash() : amount->invTaxChargedToCustomer();
        fuvClsContractWizCfgDb::setTaxPair(*amount->DealersInventoryTaxRate(), 3, charged);
        fuvClsContractWizCfgDb::setTaxPair(*amount->SalesTaxRate(), 1, true);
        if (cashSale)
            return true;

        setContractPrinter(required(values, QStringLiteral("contractPrinter")).toString());
        setContractPrinterType(required(values, QStringLiteral("ContractPrinterType")).toInt());
        setContractPrinterXOffset(required(values, QStringLiteral("LeftMargin")).toDouble());
        setContractPrinterYOffset(required(values, QStringLiteral("TopMargin")).toDouble());
        setContractType(required(values, QStringLiteral("Contract_Type_ID")).toInt());
        setEnableContractType(required(values, QStringLiteral("Enable_Contract_Type")).toBool());
        setShowDeferredOptions(required(values, QStringLiteral("Show_Deferred_Options")).toBool());
        setContractCopies(static_cast<qint16>(
            required(values, QStringLiteral("Default_Contract_Copies")).toInt()));

        const QSharedPointer<fuvClsDeferredDownpayment> deferred = amount->DeferredDownpayment();
        Recordset codes(db, QStringLiteral("SELECT ID, Default_Deferred FROM tblItemizedCodes"), {},
                        Recordset::Access::ReadOnly);
        for (; !codes.eof(); codes.moveNext())
            if (const auto item =
                    fuvClsContractWizCfgDb::deferredItem(codes.toInt(QStringLiteral("ID"))))
                deferred->setDeferred(*item, required(codes, QStringLiteral("Default_Deferred"),
                                                      QStringLiteral("tblItemizedCodes"))
                                                 .toBool());

        const Recordset location(
            db, QStringLiteral("SELECT * FROM tblLocation WHERE isCurrentLocation = ?"), {true},
            Recordset::Access::ReadOnly);
        if (!location.eof()) {
            const QSharedPointer<fuvClsCompany> seller = m_contract->Seller();
            const QSharedPointer<fuvClsAddress> address = seller->address();
            address->setState(location.text(QStringLiteral("State")));
            address->setStreet(location.text(QStringLiteral("Street")));
            address->setZipCode(location.text(QStringLiteral("Zip")));
            address->setCity(location.text(QStringLiteral("City")));
            seller->setName(location.text(QStringLiteral("Name_of_Company")));
            seller->Phone()->setNumber(location.text(QStringLiteral("Phone_1")));
            seller->Fax()->setNumber(location.text(QStringLiteral("Fax")));
        }
        return true;
    } catch (const DbException&) {
        if (!suppressMessage)
            MessageBox::show(QStringLiteral("Unable to load settings from database.   \r\n"
                                            "Local settings will be used instead.   "),
                             QStringLiteral("Data Access Error"));
        return false;
    }
}

bool fuvClsContractWizCfg::saveDB(qevClsErrorMsgs& errmsgs) const
{
    const QSharedPointer<fuvClsAmountFinanced> amount = m_contract->AmountFinanced();
    const QSharedPointer<fuvClsDeferredDownpayment> deferred = amount->DeferredDownpayment();
    try {
        // Fees, switches and deferred defaults are stored together or not at
        // all, so a failure half-way leaves the dealership's settings whole.
        TransactionScope scope;
        DbConnection& db = *scope.connection();
        // The settings are the first row, the one the load reads.
        const QVariant first = db.scalar(QStringLiteral("SELECT MIN(ID) FROM tblInitialValues"));
        if (first.isNull())
            throw DbException(DbException::NoCurrentRecord,
                              QStringLiteral("No current record: tblInitialValues holds no row."));
        if (!m_overRideGlobalSettings)
            db.execute(QStringLiteral("UPDATE tblInitialValues SET contractPrinter = ?, "
                                      "ContractPrinterType = ?, LeftMargin = ?, TopMargin = ?, "
                                      "Contract_Type_ID = ?, Default_Contract_Copies = ? "
                                      "WHERE ID = ?"),
                       {m_contractPrinter, m_contractPrinterType, m_xOffset, m_yOffset,
                        m_contractType, m_copies, first});
        db.execute(QStringLiteral("UPDATE tblInitialValues SET Enable_Contract_Type = ?, "
                                  "Show_Deferred_Options = ?, Title_Fee = ?, Document_Fee = ?, "
                                  "License_Fee = ?, chargeInvTaxToCustFinanced = ?, "
                                  "chargeInvTaxToCustCash = ? WHERE ID = ?"),
                   {m_enableContractType, m_showDeferredOptions, amount->TitleFee(),
                    amount->DocumentaryFee(), amount->LicenseFee(),
                    amount->invTaxChargedToCustomer(), amount->invTaxChargedToCustomerCash(),
                    first});
        for (const auto& [id, item] : fuvClsContractWizCfgDb::kDeferredRows)
            db.execute(
                QStringLiteral("UPDATE tblItemizedCodes SET Default_Deferred = ? WHERE ID = ?"),
                {deferred->isDeferred(item), id});
        scope.commit();
        return true;
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
        return false;
    }
}
