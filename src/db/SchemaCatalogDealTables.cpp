#include "db/SchemaCatalogData.h"
#include "db/SchemaColumns.h"

using namespace Qt::Literals::StringLiterals;
using namespace SchemaColumns;

namespace {

QList<TableDefinition> dealPartTables()
{
    return {
        {u"tblCodes"_s,
         {integer(u"ID"_s), text(u"Code"_s), text(u"Description"_s), boolean(u"isClosed"_s),
          boolean(u"useForCash"_s), boolean(u"noUse"_s)},
         {u"ID"_s},
         {}},
        {u"tblStatusChange"_s,
         {integer(u"Status_ID"_s), integer(u"Stock_Number"_s), dateTime(u"Entry_Date"_s),
          date(u"Date_of_Status_Change"_s), integer(u"New_Status_Type"_s),
          integer(u"Status_Changed_By"_s), lockedBy()},
         {u"Status_ID"_s},
         {index(u"ix_tblStatusChange_stock"_s, {u"Stock_Number"_s})}},
        {u"tblInsurance"_s,
         {integer(u"Stock_Number"_s), integer(u"status"_s), date(u"Expiration_Date"_s),
          text(u"Policy_Number"_s, 15), text(u"Company"_s, 30), text(u"Company_Phone"_s),
          text(u"Agency"_s, 30), text(u"Agency_Phone"_s), lockedBy()},
         {u"Stock_Number"_s},
         {}},
        {u"tblInsuranceCodes"_s,
         {integer(u"ID"_s), text(u"Code"_s), text(u"Description"_s)},
         {u"ID"_s},
         {}},
        {u"tblTradeIns"_s,
         {integer(u"ID"_s), integer(u"Stock_Number"_s), integer(u"Trade_Stock_Number"_s),
          real(u"Trade_In_Credit"_s), real(u"Trade_In_Payoff"_s), real(u"blueBook"_s), lockedBy()},
         {u"ID"_s},
         {index(u"ix_tblTradeIns_stock"_s, {u"Stock_Number"_s}),
          index(u"ix_tblTradeIns_trade_stock"_s, {u"Trade_Stock_Number"_s})}},
        {u"tblDiscounts"_s,
         {integer(u"id"_s), integer(u"groupid"_s), integer(u"accountID"_s), real(u"amount"_s),
          date(u"date"_s)},
         {u"id"_s},
         {index(u"ix_tblDiscounts_group"_s, {u"groupid"_s})}},
        {u"tblReceipt"_s,
         {autoId(u"ID"_s), integer(u"Stock_Number"_s), dateTime(u"Date_Paid"_s),
          integer(u"Purpose"_s), real(u"Amount_Paid"_s), integer(u"Receipt_Number"_s)},
         {u"ID"_s},
         {index(u"ix_tblReceipt_stock"_s, {u"Stock_Number"_s})}},
        {u"tblBuyerDeals"_s,
         {integer(u"Stock_Number"_s), lockedBy(), text(u"Table_Locked_By"_s)},
         {u"Stock_Number"_s},
         {}},
        {u"tblDealTypes"_s, {integer(u"ID"_s), text(u"Deal_Type"_s)}, {u"ID"_s}, {}},
    };
}

QList<TableDefinition> noteTables()
{
    return {
        {u"tblNote"_s,
         {integer(u"Stock_Number"_s), integer(u"Frequency_ID"_s), real(u"Car_Payment_Due_Amount"_s),
          real(u"Car_Payment_Plus_Tax_Payment"_s), real(u"Initial_Principal"_s),
          real(u"Annual_Percentage_Rate_of_Interest"_s),
          real(u"Annual_Percentage_Rate_of_Interest_Plus_Tax"_s),
          real(u"Add_On_Interest_Percentage_Rate"_s), date(u"First_Payment_Date"_s),
          date(u"Second_Payment_Date"_s), integer(u"Contracted_Number_of_Payments"_s),
          real(u"Min_Due_Late_Amt"_s), integer(u"Late_Day_Count"_s), real(u"Late_rate"_s),
          boolean(u"Charge_Late_fees"_s), lockedBy()},
         {u"Stock_Number"_s},
         {}},
        {u"tblPaymentFrequency"_s, {integer(u"ID"_s), integer(u"Frequency"_s)}, {u"ID"_s}, {}},
        {u"tblcustaccts"_s,
         {integer(u"stocknum"_s),
          real(u"Number"_s),
          date(u"Pmt Date"_s),
          date(u"Actual Pmt Date"_s),
          real(u"Pmt Amt"_s),
          real(u"Int Pmt"_s),
          real(u"Princ Pmt"_s),
          real(u"Tax Pmt"_s),
          real(u"Principal"_s),
          real(u"Total Tax"_s),
          real(u"Finance Charge Remaining"_s),
          real(u"IntTaxCar"_s),
          real(u"Real Cumlative Interest"_s),
          real(u"Short Int"_s),
          real(u"Ideal Interest"_s),
          real(u"Ideal Cumlative Interest"_s),
          date(u"Paid"_s),
          date(u"Date"_s),
          real(u"Payments"_s),
          text(u"Short"_s),
          real(u"Loan Ballance Plus Tax"_s)},
         {u"stocknum"_s, u"Number"_s},
         {}},
        {u"tblLate"_s,
         {integer(u"Stock_Number"_s), integer(u"Late_Payment"_s), lockedBy()},
         {u"Stock_Number"_s},
         {}},
    };
}

QList<TableDefinition> chargeTables()
{
    return {
        {u"tblItemizedCodes"_s,
         {integer(u"ID"_s), text(u"Description"_s), boolean(u"Default_Deferred"_s)},
         {u"ID"_s},
         {}},
        {u"tblMiscContractCharges"_s,
         {integer(u"ID"_s), integer(u"Stock_Number"_s), integer(u"Itemized_Code"_s),
          real(u"Itemized_Amount"_s), lockedBy()},
         {u"ID"_s},
         {uniqueIndex(u"ux_tblMiscContractCharges_code"_s,
                      {u"Stock_Number"_s, u"Itemized_Code"_s})}},
        {u"tblDeferred"_s,
         {integer(u"ID"_s), integer(u"Stock_Number"_s), integer(u"Deferred_Code"_s),
          real(u"Deferred_Amount"_s), date(u"Deferred_Date"_s), lockedBy()},
         {u"ID"_s},
         {uniqueIndex(u"ux_tblDeferred_code"_s, {u"Stock_Number"_s, u"Deferred_Code"_s})}},
        {u"tblcustacctsmisc"_s,
         {integer(u"stocknum"_s), integer(u"Number"_s), integer(u"ID"_s), text(u"For"_s, 64),
          integer(u"For ID"_s), date(u"Date Posted"_s), date(u"Date Due"_s),
          date(u"Payment Date"_s), real(u"Amount Paid or Charged"_s), real(u"Misc Due Payment"_s),
          real(u"Misc Due Sum"_s), real(u"Misc Total"_s)},
         {u"stocknum"_s, u"Number"_s},
         {}},
    };
}

QList<TableDefinition> paymentTables()
{
    return {
        {u"tblPaymentGroup"_s,
         // A payment dated the day it was taken keeps its time of day.
         {integer(u"id"_s), dateTime(u"paymentDate"_s), date(u"postDate"_s), integer(u"cashier"_s),
          text(u"placePaid"_s), integer(u"stocknum"_s), integer(u"payType"_s), integer(u"cust"_s),
          boolean(u"removed"_s), lockedBy()},
         {u"id"_s},
         {index(u"ix_tblPaymentGroup_stock"_s, {u"stocknum"_s})}},
        {u"tblPaymentBreakDown"_s,
         {autoId(u"ID"_s), integer(u"GroupID"_s), real(u"NoteAmt"_s), real(u"MiscAmt"_s),
          date(u"PaymentDate"_s), real(u"otherDeferred"_s),
          // The note's late counter before the payment, which taking the
          // payment back restores; Null on rows stored before it was kept.
          integer(u"LateBefore"_s)},
         {u"ID"_s},
         {index(u"ix_tblPaymentBreakDown_group"_s, {u"GroupID"_s})}},
        {u"tblPayment"_s,
         {integer(u"id"_s), integer(u"paymentGroupID"_s), integer(u"fromAccount"_s),
          integer(u"wayPaid"_s), real(u"totalPayment"_s), integer(u"toAccount"_s),
          integer(u"changeID"_s), integer(u"journalID"_s), text(u"qbid"_s), integer(u"depositid"_s),
          integer(u"Group_ID"_s)},
         {u"id"_s},
         {index(u"ix_tblPayment_group"_s, {u"paymentGroupID"_s}),
          index(u"ix_tblPayment_deposit"_s, {u"depositid"_s})}},
        {u"tblPaymentLines"_s,
         {integer(u"id"_s), integer(u"paymentID"_s), integer(u"invoiceID"_s), real(u"amount"_s)},
         {u"id"_s},
         {index(u"ix_tblPaymentLines_payment"_s, {u"paymentID"_s}),
          index(u"ix_tblPaymentLines_invoice"_s, {u"invoiceID"_s})}},
        {u"tblPendingTransactions"_s,
         {integer(u"ID"_s), integer(u"Command"_s), integer(u"Server_Group_ID"_s),
          integer(u"stock_Number"_s), integer(u"cust_id"_s), text(u"permId"_s),
          integer(u"Transaction_Number"_s), boolean(u"needs_Update"_s), boolean(u"Commited"_s),
          longText(u"payment"_s), boolean(u"isDeposit"_s), boolean(u"doRemove"_s),
          boolean(u"dovoid"_s), lockedBy()},
         {u"ID"_s},
         {}},
        // The server's record of the payments and removals it has stored, by
        // the permanent id each desk sends them with: one sent again is not
        // stored twice.
        {u"tblServerRequests"_s,
         {text(u"Location"_s), text(u"PermID"_s), integer(u"Command"_s)},
         {u"Location"_s, u"PermID"_s},
         {}},
        {u"tblPaymentAccounting"_s,
         {autoId(u"ID"_s), integer(u"payer"_s), integer(u"toaccountid"_s),
          integer(u"fromaccountid"_s), date(u"date"_s), real(u"amount"_s), integer(u"recnum"_s),
          integer(u"paymentid"_s)},
         {u"ID"_s},
         {}},
        {u"tblPaymentTypes"_s, {integer(u"ID"_s), text(u"Payment_Type"_s)}, {u"ID"_s}, {}},
        {u"tblWayPaid"_s,
         {integer(u"ID"_s), text(u"Description"_s), integer(u"Payment_Type"_s)},
         {u"ID"_s},
         {}},
        {u"tblRefund"_s,
         {integer(u"id"_s), date(u"date"_s), integer(u"toAccount"_s), integer(u"FromCust"_s),
          integer(u"FromCompany"_s), integer(u"transactionID"_s), text(u"qbid"_s)},
         {u"id"_s},
         {}},
        {u"tblRefundLines"_s,
         {integer(u"id"_s), real(u"amount"_s), integer(u"fromAccount"_s), integer(u"refundid"_s),
          integer(u"waypaid"_s)},
         {u"id"_s},
         {index(u"ix_tblRefundLines_refund"_s, {u"refundid"_s})}},
    };
}

QList<TableDefinition> repairAndRecordTables()
{
    return {
        {u"tblRepairs"_s,
         {integer(u"Transaction_Number"_s), integer(u"Stock_Number"_s), date(u"Date"_s),
          text(u"Repair_Made"_s), real(u"Parts_Amount"_s), real(u"Labor_Amount"_s),
          real(u"Outside_Repair_Amount"_s), real(u"towing"_s), integer(u"Sales_Tax_ID"_s),
          integer(u"Our_Repairman"_s), integer(u"Outside_Repairman"_s), text(u"Remarks"_s),
          boolean(u"Charged"_s), date(u"Pickupdate"_s), boolean(u"salesReciept"_s),
          integer(u"invoiceID"_s), integer(u"groupID"_s), lockedBy()},
         {u"Transaction_Number"_s},
         {index(u"ix_tblRepairs_stock"_s, {u"Stock_Number"_s})}},
        // Services carry no key of their own; the surrogate id also keeps the
        // order in which they were written.
        {u"tblRepairDescriptions"_s,
         {autoId(u"ID"_s), integer(u"Repairid"_s), text(u"Repairmade"_s)},
         {u"ID"_s},
         {index(u"ix_tblRepairDescriptions_repair"_s, {u"Repairid"_s})}},
        {u"tblRepairParts"_s,
         {integer(u"Part_ID"_s), integer(u"Repair_ID"_s), text(u"Part_number"_s),
          text(u"Part_Description"_s, 50), real(u"Part_Price"_s), integer(u"Quanity"_s)},
         {u"Part_ID"_s},
         {index(u"ix_tblRepairParts_repair"_s, {u"Repair_ID"_s})}},
        {u"tblLaborLog"_s,
         {integer(u"ID"_s), real(u"Amount"_s), integer(u"Stock_Number"_s), dateTime(u"Date"_s),
          integer(u"Employeeid"_s), text(u"Description"_s, 50), lockedBy()},
         {u"ID"_s},
         {index(u"ix_tblLaborLog_stock"_s, {u"Stock_Number"_s})}},
        {u"tblDocs"_s,
         {integer(u"Stock_Number"_s), integer(u"DocTypeID"_s), text(u"path"_s)},
         {u"Stock_Number"_s, u"DocTypeID"_s},
         {}},
        {u"tblDocTypes"_s, {integer(u"ID"_s), text(u"DocType"_s)}, {u"ID"_s}, {}},
        // Comments keep their whole text: one writer stores it uncut. Notes
        // keep the time of day they were dated with.
        {u"tblComments"_s,
         {integer(u"ID"_s), integer(u"Stock_Number"_s), dateTime(u"Date"_s), text(u"Comment"_s),
          lockedBy()},
         {u"ID"_s},
         {index(u"ix_tblComments_stock"_s, {u"Stock_Number"_s})}},
        {u"tblAlerts"_s,
         {integer(u"ID"_s), integer(u"Stock_Number"_s), dateTime(u"Date"_s), text(u"Alert"_s, 200),
          lockedBy()},
         {u"ID"_s},
         {index(u"ix_tblAlerts_stock"_s, {u"Stock_Number"_s})}},
    };
}

} // namespace

QList<TableDefinition> SchemaCatalogData::dealAndNoteTables()
{
    return dealPartTables() + noteTables() + chargeTables() + paymentTables() +
           repairAndRecordTables();
}
