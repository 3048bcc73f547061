#include "db/SchemaCatalogData.h"
#include "db/SchemaColumns.h"

using namespace Qt::Literals::StringLiterals;
using namespace SchemaColumns;

namespace {

QList<TableDefinition> chartTables()
{
    return {
        {u"tblAccounts"_s,
         {integer(u"ID"_s), text(u"Name"_s, 31), text(u"Number"_s, 7), text(u"Description"_s, 29),
          text(u"Note"_s, 25), text(u"AccountNumber"_s, 25), text(u"currentCheckNumber"_s, 11),
          boolean(u"inactive"_s), real(u"OpeningBallance"_s), date(u"openingdate"_s),
          text(u"qbid"_s), integer(u"editSequence"_s), integer(u"cardTypeID"_s),
          integer(u"ParentAccountID"_s), integer(u"accounttypeid"_s), integer(u"bucketid"_s),
          // The fee and interest accounts an account is tied to: the account
          // list reads them; an account without them holds Null.
          integer(u"feeAccountID"_s), integer(u"interestAccountID"_s), lockedBy()},
         {u"ID"_s},
         {index(u"ix_tblAccounts_parent"_s, {u"ParentAccountID"_s}),
          // A posting role belongs to one account at most.
          uniqueIndex(u"ux_tblAccounts_bucket"_s, {u"bucketid"_s})}},
        {u"tblAccountingType"_s,
         {integer(u"id"_s), text(u"description"_s), text(u"qbid"_s), integer(u"editsequence"_s)},
         {u"id"_s},
         {}},
        {u"tblQBItems"_s, {integer(u"id"_s), text(u"qbname"_s)}, {u"id"_s}, {}},
        {u"tblCreditCardTypes"_s, {integer(u"ID"_s), text(u"Description"_s)}, {u"ID"_s}, {}},
    };
}

QList<TableDefinition> journalTables()
{
    return {
        {u"tblJournalEntry"_s,
         {integer(u"id"_s), date(u"date"_s), boolean(u"internal"_s), integer(u"groupid"_s),
          text(u"qbid"_s), lockedBy()},
         {u"id"_s},
         {index(u"ix_tblJournalEntry_date"_s, {u"date"_s})}},
        {u"tblJournalEntryLines"_s,
         {integer(u"id"_s), integer(u"journalid"_s), integer(u"Accountid"_s), real(u"amount"_s),
          boolean(u"subtracted"_s), integer(u"custid"_s), integer(u"vendID"_s)},
         {u"id"_s},
         {index(u"ix_tblJournalEntryLines_journal"_s, {u"journalid"_s}),
          index(u"ix_tblJournalEntryLines_account"_s, {u"Accountid"_s})}},
        {u"tblMiscInvoices"_s,
         {integer(u"id"_s), date(u"date"_s), date(u"dueDate"_s), integer(u"custID"_s),
          integer(u"stockNum"_s), integer(u"miscID"_s), integer(u"groupID"_s), boolean(u"added"_s),
          text(u"qbid"_s)},
         {u"id"_s},
         {index(u"ix_tblMiscInvoices_stock"_s, {u"stockNum"_s})}},
        {u"tblMiscInvoiceLines"_s,
         {integer(u"id"_s), integer(u"toAccount"_s), integer(u"fromAccount"_s), real(u"amount"_s),
          integer(u"invoiceID"_s)},
         {u"id"_s},
         {index(u"ix_tblMiscInvoiceLines_invoice"_s, {u"invoiceID"_s})}},
        {u"tblClosedAccounting"_s,
         {integer(u"id"_s), integer(u"stock_number"_s), integer(u"toID"_s), integer(u"fromID"_s),
          date(u"date"_s), real(u"amount"_s)},
         {u"id"_s},
         {}},
    };
}

QList<TableDefinition> registerTables()
{
    return {
        {u"tblTransactionRegister"_s,
         {integer(u"ID"_s), integer(u"AccountID"_s), text(u"Check_Number"_s),
          integer(u"Payment_To"_s), integer(u"payment_to_person"_s), integer(u"payment_to_other"_s),
          dateTime(u"transaction_Date"_s), boolean(u"void"_s), text(u"memo"_s, 100),
          boolean(u"noQB"_s), text(u"qbid"_s), integer(u"editsequence"_s),
          dateTime(u"Clear_date"_s), integer(u"Group_ID"_s), boolean(u"toprint"_s),
          text(u"changeJournalqbID"_s), lockedBy()},
         {u"ID"_s},
         {index(u"ix_tblTransactionRegister_account"_s, {u"AccountID"_s})}},
        // Lines are found by their transaction; the surrogate id is only the
        // row's key.
        {u"tblTransactionLines"_s,
         {autoId(u"ID"_s), integer(u"transactionID"_s), text(u"memo"_s, 100),
          integer(u"stockNum"_s), real(u"amount"_s), integer(u"accountid"_s)},
         {u"ID"_s},
         {index(u"ix_tblTransactionLines_transaction"_s, {u"transactionID"_s}),
          index(u"ix_tblTransactionLines_account"_s, {u"accountid"_s})}},
        {u"tblPendingchecks"_s, {integer(u"id"_s), longText(u"check"_s)}, {u"id"_s}, {}},
        {u"tblCheckRegister"_s,
         {integer(u"ID"_s), boolean(u"Void"_s), integer(u"Check_Number"_s),
          integer(u"bank_account_id"_s), text(u"qbid"_s), integer(u"editsequence"_s),
          boolean(u"noQB"_s), text(u"memo"_s), boolean(u"toprint"_s)},
         {u"ID"_s},
         {}},
    };
}

QList<TableDefinition> depositTables()
{
    return {
        {u"tblDeposit"_s,
         {integer(u"Deposit_Number"_s), real(u"Actual_Cash"_s), real(u"Actual_Credit_Card"_s),
          integer(u"Account"_s), integer(u"fromAccount"_s), date(u"Date"_s), text(u"Location_ID"_s),
          text(u"qbid"_s)},
         {u"Deposit_Number"_s},
         {}},
        {u"tblSurplusDeposit"_s,
         {integer(u"ID"_s), integer(u"DepositID"_s), date(u"date"_s), integer(u"toAccount"_s),
          integer(u"fromAccount"_s), real(u"amount"_s), boolean(u"extra"_s)},
         {u"ID"_s},
         {uniqueIndex(u"ux_tblSurplusDeposit_deposit"_s, {u"DepositID"_s})}},
        {u"tblCashedChecks"_s,
         {integer(u"id"_s), real(u"amount"_s), integer(u"toAccountID"_s),
          integer(u"fromAccountID"_s), text(u"locationID"_s), integer(u"by"_s),
          integer(u"depositID"_s), dateTime(u"date"_s), integer(u"custid"_s),
          integer(u"companyid"_s), text(u"checkNum"_s), integer(u"transactionID"_s),
          date(u"qdate"_s), text(u"salesqbid"_s), text(u"journalqbid"_s), text(u"journalCredit"_s)},
         {u"id"_s},
         {index(u"ix_tblCashedChecks_deposit"_s, {u"depositID"_s})}},
        // A misc bank deposit has no row of its own: its lines share
        // bankdepositid. The surrogate id is only the line's key.
        {u"tblBankDepositLines"_s,
         {autoId(u"ID"_s), integer(u"bankdepositid"_s), real(u"amount"_s), integer(u"toAccount"_s),
          integer(u"fromAccount"_s), date(u"date"_s), integer(u"custid"_s), integer(u"venderid"_s),
          integer(u"otherid"_s), text(u"qbid"_s)},
         {u"ID"_s},
         {index(u"ix_tblBankDepositLines_deposit"_s, {u"bankdepositid"_s})}},
        {u"tblFees"_s,
         {integer(u"ID"_s), text(u"description"_s, 50), integer(u"journalID"_s), lockedBy()},
         {u"ID"_s},
         {}},
        {u"tblInvestments"_s,
         {integer(u"ID"_s), real(u"amount"_s), date(u"date"_s), integer(u"toAccount"_s),
          integer(u"fromAccount"_s), integer(u"custInvestor"_s), integer(u"compInvestor"_s),
          text(u"qbid"_s), lockedBy()},
         {u"ID"_s},
         {}},
    };
}

QList<TableDefinition> adminTables()
{
    return {
        {u"tblCounties"_s,
         {integer(u"ID"_s), text(u"County"_s, 50), text(u"Tax_Assessor"_s, 50),
          text(u"Tax_Office_Phone"_s), text(u"Tax_Assessor_Street"_s), text(u"Tax_Assessor_City"_s),
          text(u"Tax_Assessor_State"_s), text(u"Tax_Assessor_Zip"_s),
          text(u"Appraisal_District_Name"_s, 50), text(u"Appraisal_District_Account_Number"_s, 50),
          text(u"Appraisal_District_Phone"_s), text(u"Tax_Appraiser_Street"_s),
          text(u"Tax_Appraiser_City"_s), text(u"Tax_Appraiser_State"_s),
          text(u"Tax_Appraiser_Zip"_s)},
         {u"ID"_s},
         {}},
        {u"tblTaxJurisdictions"_s,
         {integer(u"ID"_s), text(u"Tax_Jurisdiction"_s, 50), integer(u"Current_Inv_Tax_ID"_s)},
         {u"ID"_s},
         {}},
        {u"tblHolidays"_s,
         {integer(u"ID"_s), text(u"Description"_s, 50), date(u"StartDate"_s), date(u"Enddate"_s),
          boolean(u"Yearly"_s), lockedBy()},
         {u"ID"_s},
         {}},
        {u"tblPrintTable"_s,
         {integer(u"id"_s), text(u"Day"_s), boolean(u"donotprint"_s), timeOfDay(u"minPrintTime"_s),
          timeOfDay(u"maxPrintTime"_s)},
         {u"id"_s},
         {}},
    };
}

} // namespace

QList<TableDefinition> SchemaCatalogData::accountingAndAdminTables()
{
    return chartTables() + journalTables() + registerTables() + depositTables() + adminTables();
}
