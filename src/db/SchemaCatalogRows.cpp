#include "db/SchemaCatalogData.h"
#include "db/fuvModVersion.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

using namespace Qt::Literals::StringLiterals;

// The rows a new database starts with: the reference tables the program reads
// but never fills, the reserved rows of data tables, the single settings row,
// the current location and one employee who can log in and set up the rest.

namespace {

const QVariant null;

QList<QVariantList> numberedTexts(const QList<std::pair<int, QString>>& rows)
{
    QList<QVariantList> list;
    for (const auto& [id, text] : rows)
        list.append({id, text});
    return list;
}

ReferenceRows dealTypes()
{
    // "No Deal" (Sale_Type 0) has no row: the saved queries supply the name.
    return {u"tblDealTypes"_s,
            {u"ID"_s, u"Deal_Type"_s},
            numberedTexts({{1, u"Retail"_s}, {2, u"Wholesale"_s}, {3, u"Note"_s}})};
}

ReferenceRows statusCodes()
{
    // 1-6 active, 7-12 closed, 13 a note sold to a third party.
    return {u"tblCodes"_s,
            {u"ID"_s, u"Code"_s, u"Description"_s, u"isClosed"_s, u"useForCash"_s, u"noUse"_s},
            {
                {1, u"AA"_s, u"Active Account"_s, false, true, false},
                {2, u"IA"_s, u"Inactive Account"_s, false, true, false},
                {3, u"CO"_s, u"Collections"_s, false, false, false},
                {4, u"PA"_s, u"Payment Arrangement"_s, false, false, false},
                {5, u"PIF"_s, u"Paid in full"_s, false, true, false},
                {6, u"PIFL"_s, u"Account paid in full with a loss"_s, false, false, false},
                {7, u"REPO"_s, u"Repossessed"_s, true, true, false},
                {8, u"LOSS"_s, u"Loss of Vehicle"_s, true, true, false},
                {9, u"TI"_s, u"Trade In"_s, true, true, false},
                {10, u"VREP"_s, u"Voluntary Repo"_s, true, true, false},
                {11, u"VTI"_s, u"Voluntary Trade In"_s, true, true, false},
                {12, u"WO"_s, u"Written Off"_s, true, false, false},
                {13, u"SOLD"_s, u"Note Sold"_s, true, false, true},
            }};
}

ReferenceRows paymentFrequencies()
{
    return {
        u"tblPaymentFrequency"_s, {u"ID"_s, u"Frequency"_s}, {{1, 12}, {2, 24}, {3, 26}, {4, 52}}};
}

ReferenceRows itemizedCodes()
{
    const QList<std::pair<int, QString>> codes{
        {0, u"Other Deferred"_s},
        {1, u"Sales Tax on Cash Down Payment"_s},
        {2, u"Dealer's Inventory Tax"_s},
        {3, u"State Inspection Fee"_s},
        {4, u"Documentary Fee"_s},
        {5, u"Deputy Service Fee"_s},
        {6, u"Title Fee"_s},
        {7, u"License Fee"_s},
        {8, u"Vehicle Insurance"_s},
        {9, u"Credit Insurance"_s},
        {10, u"Involuntary Unemployment Insurance"_s},
        {11, u"GAP Insurance"_s},
        {12, u"Theft Protection Plan"_s},
        {13, u"Service Contract"_s},
        {14, u"Optional Equipment and Accessories"_s},
        {15, u"Lien"_s},
        {16, u"Cash Down Payment"_s},
        {17, u"Cash to Buyer"_s},
        {18, u"Other Charge"_s},
        {19, u"Sales Tax on Payments"_s},
        {20, u"Manufacturer's Rebate"_s},
        {21, u"Late Fee"_s},
        {22, u"Deferred Down Payment"_s},
        {23, u"Misc Fee"_s},
        {24, u"Repo Fee"_s},
        {25, u"Repair"_s},
        {26, u"Etag"_s},
    };
    ReferenceRows rows{
        u"tblItemizedCodes"_s, {u"ID"_s, u"Description"_s, u"Default_Deferred"_s}, {}};
    for (const auto& [id, description] : codes)
        rows.rows.append({id, description, false});
    return rows;
}

ReferenceRows accountTypes()
{
    return {u"tblAccountingType"_s,
            {u"id"_s, u"description"_s},
            numberedTexts({{0, u"Accounts Payable"_s},
                           {1, u"Accounts Recievable"_s},
                           {2, u"Bank"_s},
                           {3, u"Cost of Goods Sold"_s},
                           {4, u"Credit Card"_s},
                           {5, u"Equity"_s},
                           {6, u"Expense"_s},
                           {7, u"Fixed Asset"_s},
                           {8, u"Income"_s},
                           {9, u"Long Term Liability"_s},
                           {10, u"Non-Posting"_s},
                           {11, u"Other Asset"_s},
                           {12, u"Other Current Assets"_s},
                           {13, u"Other Current Liability"_s},
                           {14, u"Other Expense"_s},
                           {15, u"Other Income"_s}})};
}

ReferenceRows quickBooksItems()
{
    ReferenceRows rows{u"tblQBItems"_s, {u"id"_s, u"qbname"_s}, {}};
    for (int id = 1; id <= 14; ++id)
        rows.rows.append({id, null});
    return rows;
}

ReferenceRows creditCardTypes()
{
    return {u"tblCreditCardTypes"_s,
            {u"ID"_s, u"Description"_s},
            numberedTexts({{1, u"Visa"_s},
                           {2, u"MasterCard"_s},
                           {3, u"American Express"_s},
                           {4, u"Discover"_s}})};
}

ReferenceRows documentTypes()
{
    return {u"tblDocTypes"_s,
            {u"ID"_s, u"DocType"_s},
            numberedTexts({{-1, u"No Doc"_s},
                           {1, u"Title Front"_s},
                           {2, u"Title Back"_s},
                           {3, u"Contract"_s},
                           {4, u"Bill of Sale"_s},
                           {5, u"as Is Front"_s},
                           {6, u"As Is Back"_s},
                           {7, u"Draft Info"_s},
                           {8, u"Registration_WhiteSlip"_s}})};
}

ReferenceRows printSchedule()
{
    // Printing allowed all day on every day until an administrator narrows it.
    const QStringList days{u"Sunday"_s,   u"Monday"_s, u"Tuesday"_s, u"Wednesday"_s,
                           u"Thursday"_s, u"Friday"_s, u"Saturday"_s};
    ReferenceRows rows{u"tblPrintTable"_s,
                       {u"id"_s, u"Day"_s, u"donotprint"_s, u"minPrintTime"_s, u"maxPrintTime"_s},
                       {}};
    for (qsizetype day = 0; day < days.size(); ++day)
        rows.rows.append({int(day + 1), days[day], false, QTime(0, 0), QTime(23, 59, 59)});
    return rows;
}

ReferenceRows paymentTypes()
{
    return {u"tblPaymentTypes"_s,
            {u"ID"_s, u"Payment_Type"_s},
            numberedTexts({{1, u"down"_s},
                           {2, u"misc Fee"_s},
                           {3, u"payment to account"_s},
                           {4, u"wholesale"_s},
                           {5, u"retail"_s},
                           {6, u"Deferred Cash Deal Payment"_s},
                           {7, u"deposit"_s},
                           {8, u"Account Payment"_s},
                           {9, u"Change"_s},
                           {12, u"Other"_s},
                           {13, u"Sales Reciept"_s},
                           {14, u"Sold Note"_s}})};
}

ReferenceRows waysPaid()
{
    return {u"tblWayPaid"_s,
            {u"ID"_s, u"Description"_s, u"Payment_Type"_s},
            {{1, u"Cash"_s, 1},
             {2, u"Check"_s, 2},
             {3, u"Money Order"_s, 3},
             {4, u"Credit Card"_s, 4},
             {5, u"Credit"_s, 5},
             {6, u"Special Credit"_s, 6},
             {8, u"Unknown"_s, 8}}};
}

ReferenceRows insuranceCodes()
{
    // 5 is the code a save stores when no coverage was chosen.
    return {u"tblInsuranceCodes"_s,
            {u"ID"_s, u"Code"_s, u"Description"_s},
            {{1, u"LIAB"_s, u"Liability"_s},
             {2, u"FULL"_s, u"Full Coverage"_s},
             {5, u"NONE"_s, u"None"_s}}};
}

ReferenceRows titleTypes()
{
    // 2 and 3 raise no warning on a sale; the vehicle import sets 2.
    return {u"tblTitleTypes"_s,
            {u"Title_ID"_s, u"Description"_s},
            numberedTexts({{0, u"No Title"_s},
                           {1, u"Salvage Title"_s},
                           {2, u"Clear Title"_s},
                           {3, u"Duplicate Title"_s},
                           {4, u"Out of State Title"_s}})};
}

ReferenceRows titleTransactions()
{
    return {u"tblTitleTransactions"_s,
            {u"Title_Transactions_ID"_s, u"Transaction"_s},
            numberedTexts({{0, u"No Title"_s},
                           {1, u"Title In"_s},
                           {2, u"Processing Paperwork"_s},
                           {3, u"Paperwork at Tax Office"_s},
                           {4, u"All Paperwork For Title Present"_s}})};
}

QList<ReferenceRows> reservedRows()
{
    return {
        {u"tblPerson"_s, {u"ID"_s}, {{0}}},
        {u"tblOtherName"_s, {u"ID"_s}, {{0}}},
        {u"tblCompanies"_s,
         {u"ID"_s, u"Company_Name"_s, u"isCurrent"_s},
         {{0, u"No Company"_s, false},
          {1, u"Internal Company"_s, true},
          {2, u"Reserved Company"_s, false}}},
        {u"tblCounties"_s, {u"ID"_s, u"County"_s}, {{0, u"None"_s}}},
        // Rate rows at 0 for the current location and jurisdiction; a repair
        // without sales tax (Sales_Tax_ID 0) finds its row too.
        {u"tblCarSalesTax"_s, {u"ID"_s, u"Tax_Rate"_s}, {{0, 0.0}}},
        {u"tblSalesTax"_s, {u"ID"_s, u"Sales_Tax_Rate"_s}, {{0, 0.0}}},
        {u"tblInventoryTax"_s, {u"ID"_s, u"Tax_Rate"_s}, {{0, 0.0}}},
        {u"tblTaxJurisdictions"_s,
         {u"ID"_s, u"Tax_Jurisdiction"_s, u"Current_Inv_Tax_ID"_s},
         {{0, u"None"_s, 0}}},
    };
}

ReferenceRows locations()
{
    return {u"tblLocation"_s,
            {u"Location_ID"_s, u"Location_Name"_s, u"Name_of_Company"_s, u"County"_s,
             u"Tax_Jurisdiction_ID"_s, u"Current_Sales_Tax_ID"_s, u"Current_Car_Sales_Tax_ID"_s,
             u"isActiveLocation"_s, u"isCurrentLocation"_s, u"Port"_s},
            {{u"01"_s, u"Main Lot"_s, u"Dealership"_s, 0, 0, 0, 0, true, true, 0},
             {u"NA"_s, u"No Location"_s, null, 0, 0, 0, 0, false, false, 0}}};
}

ReferenceRows initialValues()
{
    return {u"tblInitialValues"_s,
            {u"adminpwd"_s,
             u"showPrice"_s,
             u"showACV"_s,
             u"overrideholidaysandtimes"_s,
             u"Title_Fee"_s,
             u"Document_Fee"_s,
             u"License_Fee"_s,
             u"Repo_Fee"_s,
             u"chargeInvTaxToCustCash"_s,
             u"chargeInvTaxToCustFinanced"_s,
             u"ContractPrinterType"_s,
             u"LeftMargin"_s,
             u"TopMargin"_s,
             u"Contract_Type_ID"_s,
             u"Default_Contract_Copies"_s,
             u"Enable_Contract_Type"_s,
             u"Show_Deferred_Options"_s,
             u"Late_Rate"_s,
             u"Late_Limit"_s,
             u"ChargeLateFees"_s,
             u"Late_Day_Count_Min"_s,
             u"legalLateRate"_s,
             u"legalLateDays"_s,
             u"maxNumberOfPaymentsLateGood"_s,
             u"maxNumberOfPaymentsLateBad"_s,
             u"maxDaysLateperpaymentgood"_s,
             u"maxDaysLateperpaymentbad"_s,
             u"maxMonthsSinceContractDateGood"_s,
             u"maxMonthsSinceContractDateBad"_s,
             u"QBInitialized"_s,
             u"QBSyncOption"_s,
             u"Current_PermID"_s,
             u"docPath"_s,
             u"recPath"_s,
             u"UnsubmittedContractPath"_s,
             u"contractPrinter"_s},
            // No contract printer chosen yet (empty, not missing), so that a
            // new database loads its contract settings without an error.
            {{null, false, false, false, 0.0,   0.0,   0.0, 0.0,   false, false, 0,     0.0,
              0.0,  0,     1,     false, false, 0.05,  0.0, false, 15,    0.05,  15.0,  0,
              0,    0,     0,     0,     0,     false, 0,   0,     u""_s, u""_s, u""_s, u""_s}}};
}

QList<ReferenceRows> firstEmployee()
{
    // One current employee with every privilege and no password, so that the
    // first log-in can set up the others. Hire and release dates are "none".
    const QVariant noDate = QDateTime(QDate(1900, 1, 1), QTime(0, 0));
    QStringList columns{u"ID"_s,        u"Display_ID"_s,  u"personid"_s, u"Current_Employee"_s,
                        u"Hire_Date"_s, u"Release_Date"_s};
    QVariantList employee{1, u"Admin"_s, 1, true, noDate, noDate};
    QStringList privileges = fuvModVersion::privilegeColumns();
    privileges.append(u"PrivWindowSticker"_s);
    for (const QString& privilege : privileges) {
        columns.append(privilege);
        employee.append(true);
    }
    return {
        {u"tblPerson"_s,
         {u"ID"_s, u"First_Name"_s, u"Last_Name"_s, u"Date_of_Birth"_s, u"qbid"_s,
          u"EditSequence"_s},
         {{1, u"System"_s, u"Administrator"_s, QDate(1900, 1, 1), u""_s, 0}}},
        {u"tblEmployee"_s, columns, {employee}},
    };
}

} // namespace

QList<ReferenceRows> SchemaCatalogData::referenceRows()
{
    QList<ReferenceRows> rows{dealTypes(),       statusCodes(),      paymentFrequencies(),
                              itemizedCodes(),   accountTypes(),     quickBooksItems(),
                              creditCardTypes(), documentTypes(),    printSchedule(),
                              paymentTypes(),    waysPaid(),         insuranceCodes(),
                              titleTypes(),      titleTransactions()};
    rows += reservedRows();
    rows.append(locations());
    rows.append(initialValues());
    rows += firstEmployee();
    return rows;
}
