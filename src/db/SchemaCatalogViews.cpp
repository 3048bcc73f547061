#include "db/SchemaCatalogData.h"
#include "db/fuvModVersion.h"

using namespace Qt::Literals::StringLiterals;

// The saved queries. Each is plain SQL that SQLite and PostgreSQL both accept:
// standard joins, CASE, COALESCE, MAX/SUM with GROUP BY. Column names with a
// table prefix (tblBuyer1.First_Name) are aliases in lower case inside double
// quotes; readers look columns up without regard to case.

namespace {

// The newest title entry of each stock number (the one with the highest id).
const QString currentTitleProgress = uR"(SELECT tp.Stock_Number,
 tp.Title_Type_ID AS Titleid, tp.Date_to_be_Completed AS Date_to_be_completed,
 tp.Title_Transaction_ID AS transactionID, tt.Description AS title_type,
 tx."transaction" AS "transaction", tp.Remarks AS remarks, tp.Date_Entered, tp.ID AS progressid
FROM tblTitleProgress tp
JOIN (SELECT MAX(ID) AS currentID FROM tblTitleProgress GROUP BY Stock_Number) cur
 ON cur.currentID = tp.ID
LEFT JOIN tblTitleTypes tt ON tt.Title_ID = tp.Title_Type_ID
LEFT JOIN tblTitleTransactions tx ON tx.Title_Transactions_ID = tp.Title_Transaction_ID)"_s;

// The newest status change of each stock number (highest Status_ID, whatever
// the dates) with its code row.
const QString currentStatus2 = uR"(SELECT sc.Stock_Number, sc.New_Status_Type AS statusID,
 c.Description AS Note_Status, c.Code, c.isClosed, sc.Date_of_Status_Change, sc.Status_ID
FROM tblStatusChange sc
JOIN (SELECT MAX(Status_ID) AS currentID FROM tblStatusChange GROUP BY Stock_Number) cur
 ON cur.currentID = sc.Status_ID
LEFT JOIN tblCodes c ON c.ID = sc.New_Status_Type)"_s;

// The status change before the newest one of each stock number.
const QString nextTolaststatus = uR"(SELECT sc.Stock_Number AS stock_number,
 sc.New_Status_Type AS New_status_Type, sc.Status_ID
FROM tblStatusChange sc
WHERE sc.Status_ID = (SELECT MAX(s2.Status_ID) FROM tblStatusChange s2
 WHERE s2.Stock_Number = sc.Stock_Number
 AND s2.Status_ID < (SELECT MAX(s3.Status_ID) FROM tblStatusChange s3
  WHERE s3.Stock_Number = sc.Stock_Number)))"_s;

// The current stay (highest stock number) of each VIN.
const QString oneDealOnly = uR"(SELECT MAX(Stock_Number) AS Id, Vehicle_Identification_Number
FROM tblDeal GROUP BY Vehicle_Identification_Number)"_s;

// The stay before the current one of each VIN that has had two or more.
const QString nextToLastDeal = uR"(SELECT d.Vehicle_Identification_Number,
 MAX(d.Stock_Number) AS nexttolaststock
FROM tblDeal d
WHERE d.Stock_Number < (SELECT MAX(d2.Stock_Number) FROM tblDeal d2
 WHERE d2.Vehicle_Identification_Number = d.Vehicle_Identification_Number)
GROUP BY d.Vehicle_Identification_Number)"_s;

// One row per vehicle with its classification names and the title of its
// latest stay.
const QString carDescription = uR"(SELECT c.ID AS carid, c.Vehicle_Identification_Number,
 c.Year_of_Vehicle, b.Body_Type AS Body, c.Body_ID AS Bodyid, mk.Make_Type AS Make,
 mm.Make_ID AS makeid, c.Make_Model_ID AS makemodelid, COALESCE(mo.Model, mm.Model) AS Model,
 mm.Model_ID AS ModelID, c.Colors, c.Features, c."surcharge rate" AS "surcharge rate",
 tp.Title_Type_ID AS Titleid, tt.Description AS "currenttitleprogress.title_type"
FROM tblCar c
LEFT JOIN tblMakeModel mm ON mm.ID = c.Make_Model_ID
LEFT JOIN tblMakes mk ON mk.Make_ID = mm.Make_ID
LEFT JOIN tblModels mo ON mo.ID = mm.Model_ID
LEFT JOIN tblBodys b ON b.ID = c.Body_ID
LEFT JOIN tblTitleProgress tp ON tp.ID = (SELECT MAX(t2.ID) FROM tblTitleProgress t2
 WHERE t2.Stock_Number = (SELECT MAX(d2.Stock_Number) FROM tblDeal d2
  WHERE d2.Vehicle_Identification_Number = c.Vehicle_Identification_Number))
LEFT JOIN tblTitleTypes tt ON tt.Title_ID = tp.Title_Type_ID)"_s;

QString personColumns(const QString& alias, const QString& prefix)
{
    QStringList columns;
    const QList<std::pair<QString, QString>> fields{
        {u"ID"_s, u"id"_s},
        {u"CompanyName"_s, u"companyname"_s},
        {u"Social_Security_Number"_s, u"social_security_number"_s},
        {u"Last_Name"_s, u"last_name"_s},
        {u"First_Name"_s, u"first_name"_s},
        {u"Street_Address"_s, u"street_address"_s},
        {u"State"_s, u"state"_s},
        {u"City"_s, u"city"_s},
        {u"Zip_Code"_s, u"zip_code"_s},
        {u"Date_of_Birth"_s, u"date_of_birth"_s},
        {u"Texas_Drivers_License_Number"_s, u"texas_drivers_license_number"_s},
        {u"Home_Phone_Number"_s, u"home_phone_number"_s},
        {u"Work_Phone_Number"_s, u"work_phone_number"_s},
        {u"Other_Phone_Number"_s, u"other_phone_number"_s},
        {u"phone"_s, u"phone"_s},
        {u"fax"_s, u"fax"_s},
        {u"qbid"_s, u"qbid"_s},
        {u"EditSequence"_s, u"editsequence"_s}};
    for (const auto& [column, label] : fields)
        columns.append(u"%1.%2 AS \"%3.%4\""_s.arg(alias, column, prefix, label));
    return columns.join(u",\n "_s);
}

// One row per stock number: the stay and its deal with the vehicle, title,
// sources, buyers, salesperson, taxes, insurance, note terms and current
// status. The status and title come from their history tables; a deal kept
// for client information only has no history rows and shows the status and
// title type stored on its own row.
QString mainView()
{
    return uR"(SELECT d.Stock_Number, d.Vehicle_Identification_Number, c.Year_of_Vehicle,
 mk.Make_Type AS Make, mm.Make_ID AS makeid, COALESCE(mo.Model, mm.Model) AS Model,
 mm.Model_ID AS Modelid, c.Make_Model_ID AS MakeModelID, b.Body_Type AS Body, c.Body_ID AS bodyid,
 c.Colors, c.Features, c."surcharge rate" AS "surcharge rate",
 d.License_Plate_Number, d.License_Plate_Expiration_Date, d.Inspection_Expiration_Date,
 d.Location_ID, d.Mileage, d.Old_System_ID, d.Our_Buy_Date, d.Our_Buy_Amount, d.acv,
 d.Our_Sell_Day, d.Price, d.sellPrice, d.SubsequentDeal, d.restocked, d.closedpaymentid,
 d.depositjeid AS depositJEID, d.closedjenoteid, d.closedjearid, d.bluebookid, d.cogsjeid,
 d.invoiceID, d.tradeinid, d.tradebadid, d.buyer2ontitle AS buyer2Ontitle,
 d.OutOFStateSale AS Outofstatesale, d.invTaxChargedToCust AS invtaxchargedtocust,
 d.TaxAdvanced, d.selectedtarget AS SelectedTarget, d.targetvalue AS TargetValue,
 d.closed_date AS Closed_Date, d.Sale_Type AS Dealid, COALESCE(dt.Deal_Type, 'No Deal') AS Deal_Type,
 sp.Display_ID AS Salesperson, d.Salesman AS EmployeeID,
 d.Car_Bought_By AS boughtByID, bb.Display_ID AS boughtByDisplay,
 dealer.Company_Name AS Dealer_source, d.Dealer_Source AS DealerSourceID,
 auction.Company_Name AS Auction_Source, d.Auction_Source AS AuctionSourceID,
 )"_s + personColumns(u"ind"_s, u"tblindividualsource"_s) +
           uR"(,
 COALESCE(tp.Title_Type_ID, d.Title_Type) AS TitleID, titleType.Description AS Title_Type,
 tx."transaction" AS "transaction", tp.Title_Transaction_ID AS Transactionid,
 tp.Date_to_be_Completed AS Date_to_be_completed, tp.Remarks AS remarks,
 ic.Description AS Insurance_Status, ins.status AS Insuranceid, ins.Agency, ins.Agency_Phone,
 ins.Company AS Insurance_Company, ins.Company_Phone AS Insurance_Company_Phone,
 ins.Expiration_Date AS Insurance_Expiration_Date, ins.Policy_Number,
 COALESCE(sc.New_Status_Type, d.Note_Status) AS statusID, code.Code, sc.Date_of_Status_Change,
 code.isClosed, code.Description AS Note_Status,
 carTax.Tax_Rate AS Car_Tax_Rate, d.Sales_Tax_Rate_ID AS cartaxid,
 invTax.Tax_Rate AS INV_Tax_Rate, d.Inventory_Tax_Rate_ID AS inventoryTaxID,
 n.Annual_Percentage_Rate_of_Interest_Plus_Tax, n.Car_Payment_Due_Amount,
 n.Car_Payment_Plus_Tax_Payment, n.Add_On_Interest_Percentage_Rate,
 n.Annual_Percentage_Rate_of_Interest, n.Initial_Principal, n.First_Payment_Date,
 n.Second_Payment_Date, pf.Frequency AS Number_of_Payments_Per_Year,
 n.Contracted_Number_of_Payments, n.Late_rate AS late_rate, n.Min_Due_Late_Amt AS min_due_late_amt,
 n.Late_Day_Count AS late_day_count, n.Charge_Late_fees AS charge_late_fees,
 )"_s + personColumns(u"b1"_s, u"tblbuyer1"_s) +
           u",\n "_s + personColumns(u"b2"_s, u"tblbuyer2"_s) + uR"(,
 ab.ID AS "tblauctionbuyer.id", ab.City AS "tblauctionbuyer.city",
 ab.Street_Address AS "tblauctionbuyer.street_address", ab.State AS "tblauctionbuyer.state",
 ab.Fax AS "tblauctionbuyer.fax", ab.Phone AS "tblauctionbuyer.phone",
 ab.Zip AS zip, ab.Company_Name AS company_name,
 CASE WHEN EXISTS (SELECT 1 FROM tblTradeIns ti WHERE ti.Trade_Stock_Number = d.Stock_Number)
  THEN TRUE ELSE FALSE END AS isTrade
FROM tblDeal d
LEFT JOIN tblCar c ON c.Vehicle_Identification_Number = d.Vehicle_Identification_Number
LEFT JOIN tblMakeModel mm ON mm.ID = c.Make_Model_ID
LEFT JOIN tblMakes mk ON mk.Make_ID = mm.Make_ID
LEFT JOIN tblModels mo ON mo.ID = mm.Model_ID
LEFT JOIN tblBodys b ON b.ID = c.Body_ID
LEFT JOIN tblDealTypes dt ON dt.ID = d.Sale_Type
LEFT JOIN tblEmployee sp ON sp.ID = d.Salesman
LEFT JOIN tblEmployee bb ON bb.ID = d.Car_Bought_By
LEFT JOIN tblCompanies dealer ON dealer.ID = d.Dealer_Source
LEFT JOIN tblCompanies auction ON auction.ID = d.Auction_Source
LEFT JOIN tblPerson ind ON ind.ID = d.Individual_Source
LEFT JOIN tblTitleProgress tp ON tp.Stock_Number = d.Stock_Number
 AND tp.ID = (SELECT MAX(t2.ID) FROM tblTitleProgress t2 WHERE t2.Stock_Number = d.Stock_Number)
LEFT JOIN tblTitleTransactions tx ON tx.Title_Transactions_ID = tp.Title_Transaction_ID
LEFT JOIN tblTitleTypes titleType ON titleType.Title_ID = COALESCE(tp.Title_Type_ID, d.Title_Type)
LEFT JOIN tblInsurance ins ON ins.Stock_Number = d.Stock_Number
LEFT JOIN tblInsuranceCodes ic ON ic.ID = ins.status
LEFT JOIN tblStatusChange sc ON sc.Stock_Number = d.Stock_Number
 AND sc.Status_ID = (SELECT MAX(s2.Status_ID) FROM tblStatusChange s2
  WHERE s2.Stock_Number = d.Stock_Number)
LEFT JOIN tblCodes code ON code.ID = COALESCE(sc.New_Status_Type, d.Note_Status)
LEFT JOIN tblCarSalesTax carTax ON carTax.ID = d.Sales_Tax_Rate_ID
LEFT JOIN tblInventoryTax invTax ON invTax.ID = d.Inventory_Tax_Rate_ID
LEFT JOIN tblNote n ON n.Stock_Number = d.Stock_Number
LEFT JOIN tblPaymentFrequency pf ON pf.ID = n.Frequency_ID
LEFT JOIN tblPerson b1 ON b1.ID = d.Buyer_1
LEFT JOIN tblPerson b2 ON b2.ID = d.Buyer_2
LEFT JOIN tblCompanies ab ON ab.ID = d.auction_buyer)"_s;
}

// Main once per colour and feature of the car (Null where it has none).
const QString mainAllColors = uR"(SELECT m.*, colors.Color, cc.Color_ID AS ColorID,
 features.Feature, cf.Feature_ID AS FeatureID
FROM Main m
LEFT JOIN tblCarColor cc ON cc.Vin = m.Vehicle_Identification_Number
LEFT JOIN tblCarColors colors ON colors.ID = cc.Color_ID
LEFT JOIN tblCarFeature cf ON cf.Vin = m.Vehicle_Identification_Number
LEFT JOIN tblCarFeatures features ON features.ID = cf.Feature_ID)"_s;

// Exactly the statement the start-up upgrade stores in an older database.
const QString mostRecentDealByVin = fuvModVersion::mostRecentDealStatement();

// The note accounts with the period each was in progress: from the sale
// (contract) day to the closing date (1/1/2075 or Null while still open).
// Readers pick a location and a period with
//   WHERE LocID = :LocID AND InProgressFrom <= :EndDate
//     AND (InProgressTo IS NULL OR InProgressTo >= :StartDate)
const QString statusInProgress = uR"(SELECT d.Stock_Number, d.Location_ID AS LocID,
 d.Our_Sell_Day AS InProgressFrom, d.closed_date AS InProgressTo
FROM tblDeal d
WHERE d.Sale_Type = 3 AND d.Our_Sell_Day IS NOT NULL)"_s;

// Every account with its parent, card type, fee and interest accounts, and
// the flags and sign factor that follow from its account type.
const QString accountsWithParents = uR"(SELECT a.ID AS accountid, a.Name AS AccountName,
 a.Description AS AccountDescription, a.Note, a.Number, a.AccountNumber AS accountNumber,
 a.accounttypeid AS AccountTypeID, a.inactive, a.currentCheckNumber AS CurrentCheckNumber,
 a.OpeningBallance, a.openingdate AS openingDate, a.qbid AS accountqbid,
 a.editSequence AS accounteditSequence, a.bucketid,
 a.ParentAccountID AS parentID, parent.Name AS parentName, parent.qbid AS parentQBid,
 a.cardTypeID AS creditCardTypeID, cardType.Description AS creditCardTypeDescription,
 a.feeAccountID, fee.Name AS feeAccountName, fee.qbid AS feeAccountQBID,
 a.interestAccountID, interest.Name AS interestAccountName, interest.qbid AS interestAccountQBID,
 CASE WHEN a.accounttypeid IN (1, 2, 3, 6, 7, 11, 12, 14) THEN 1
  WHEN a.accounttypeid IN (0, 4, 5, 8, 9, 13, 15) THEN -1 ELSE 0 END AS multiplicationFactor,
 CASE WHEN a.accounttypeid = 2 THEN TRUE ELSE FALSE END AS checkFrom,
 CASE WHEN a.accounttypeid IN (2, 12) THEN TRUE ELSE FALSE END AS cashFrom,
 CASE WHEN a.accounttypeid = 4 THEN TRUE ELSE FALSE END AS creditFrom,
 CASE WHEN a.accounttypeid = 2 THEN TRUE ELSE FALSE END AS CanDepositTo
FROM tblAccounts a
LEFT JOIN tblAccounts parent ON parent.ID = a.ParentAccountID
LEFT JOIN tblCreditCardTypes cardType ON cardType.ID = a.cardTypeID
LEFT JOIN tblAccounts fee ON fee.ID = a.feeAccountID
LEFT JOIN tblAccounts interest ON interest.ID = a.interestAccountID)"_s;

// Every movement of money on an account as a signed amount (debit positive,
// credit negative), from the same sources as the account register, plus the
// opening balance. A deposit's cashed check whose cash came out of the
// deposit's own from-account took that cash's place and is not banked again. Readers take the balances at the end of a day with
//   SELECT id, SUM(amount) AS current_ballance FROM currentBallance
//   WHERE postingDate < :dayAfter GROUP BY id
// (a payment taken on the day carries its time of day).
const QString currentBallance = uR"(SELECT a.ID AS id,
 COALESCE(a.openingdate, '1900-01-01') AS postingDate, a.OpeningBallance AS amount FROM tblAccounts a WHERE a.OpeningBallance IS NOT NULL
UNION ALL SELECT i.fromAccount, i.date, -i.amount FROM tblInvestments i
UNION ALL SELECT i.toAccount, i.date, i.amount FROM tblInvestments i
UNION ALL SELECT dep.Account, dep.Date, p.totalPayment
 FROM tblPayment p JOIN tblDeposit dep ON dep.Deposit_Number = p.depositid
UNION ALL SELECT dep.fromAccount, dep.Date, -p.totalPayment
 FROM tblPayment p JOIN tblDeposit dep ON dep.Deposit_Number = p.depositid
UNION ALL SELECT dep.Account, dep.Date, cc.amount
 FROM tblCashedChecks cc JOIN tblDeposit dep ON dep.Deposit_Number = cc.depositID
 WHERE NOT EXISTS (SELECT 1 FROM tblTransactionRegister payout
  WHERE payout.ID = cc.transactionID AND payout.AccountID = dep.fromAccount)
UNION ALL SELECT dep.fromAccount, dep.Date, -cc.amount
 FROM tblCashedChecks cc JOIN tblDeposit dep ON dep.Deposit_Number = cc.depositID
 WHERE NOT EXISTS (SELECT 1 FROM tblTransactionRegister payout
  WHERE payout.ID = cc.transactionID AND payout.AccountID = dep.fromAccount)
UNION ALL SELECT s.fromAccount, dep.Date, -s.amount
 FROM tblSurplusDeposit s JOIN tblDeposit dep ON dep.Deposit_Number = s.DepositID
UNION ALL SELECT dep.Account, dep.Date, s.amount
 FROM tblSurplusDeposit s JOIN tblDeposit dep ON dep.Deposit_Number = s.DepositID
UNION ALL SELECT tl.accountid, tr.transaction_Date, tl.amount
 FROM tblTransactionLines tl JOIN tblTransactionRegister tr ON tr.ID = tl.transactionID
UNION ALL SELECT tr.AccountID, tr.transaction_Date, -tl.amount
 FROM tblTransactionLines tl JOIN tblTransactionRegister tr ON tr.ID = tl.transactionID
UNION ALL SELECT jl.Accountid, je.date,
 CASE WHEN jl.subtracted = TRUE THEN -jl.amount ELSE jl.amount END
 FROM tblJournalEntryLines jl JOIN tblJournalEntry je ON je.id = jl.journalid
UNION ALL SELECT bl.fromAccount, bl.date, -bl.amount FROM tblBankDepositLines bl
UNION ALL SELECT bl.toAccount, bl.date, bl.amount FROM tblBankDepositLines bl
UNION ALL SELECT il.fromAccount, inv.date, -il.amount
 FROM tblMiscInvoiceLines il JOIN tblMiscInvoices inv ON inv.id = il.invoiceID
UNION ALL SELECT il.toAccount, inv.date, il.amount
 FROM tblMiscInvoiceLines il JOIN tblMiscInvoices inv ON inv.id = il.invoiceID
UNION ALL SELECT p.fromAccount, g.paymentDate, -p.totalPayment
 FROM tblPayment p JOIN tblPaymentGroup g ON g.id = p.paymentGroupID
 WHERE g.removed IS NULL OR g.removed = FALSE
UNION ALL SELECT p.toAccount, g.paymentDate, p.totalPayment
 FROM tblPayment p JOIN tblPaymentGroup g ON g.id = p.paymentGroupID
 WHERE g.removed IS NULL OR g.removed = FALSE
UNION ALL SELECT cc.fromAccountID, cc.qdate, -cc.amount FROM tblCashedChecks cc
UNION ALL SELECT cc.toAccountID, cc.qdate, cc.amount FROM tblCashedChecks cc)"_s;

// One row per payment line of each payment of each group (a payment without
// lines gives one row). toAccount is the account the payment went to.
const QString paymentWPayer = uR"(SELECT g.id AS "tblpaymentgroup.id", g.paymentDate,
 g.postDate, g.payType, g.placePaid, g.removed AS Removed, g.stocknum, g.cust,
 per.ID AS "tblperson.id", per.First_Name, per.Last_Name, per.CompanyName,
 e.ID AS employeeid, e.Display_ID,
 d.Stock_Number, d.Vehicle_Identification_Number, d.Location_ID,
 COALESCE(d.Sale_Type, 0) AS sale_type, COALESCE(dt.Deal_Type, 'No Deal') AS deal_Type,
 car.Year_of_Vehicle, car.Make, car.Model, car.Body,
 toAcct.ID AS "toaccount.id", toAcct.Name AS "toaccount.name", toAcct.qbid AS "toaccount.qbid",
 p.id AS "tblpayment.id", p.qbid AS "tblpayment.qbid", p.changeID, p.totalPayment, p.depositid,
 p.journalID, p.fromAccount, p.toAccount, p.wayPaid,
 wp.ID AS "tblwaypaid.id", wp.Description AS wayPaidDescription,
 pl.id AS paymentLineID, pl.amount AS Amount, pl.invoiceID
FROM tblPaymentGroup g
JOIN tblPayment p ON p.paymentGroupID = g.id
LEFT JOIN tblPaymentLines pl ON pl.paymentID = p.id
LEFT JOIN tblPerson per ON per.ID = g.cust
LEFT JOIN tblEmployee e ON e.ID = g.cashier
LEFT JOIN tblDeal d ON d.Stock_Number = g.stocknum
LEFT JOIN tblDealTypes dt ON dt.ID = d.Sale_Type
LEFT JOIN carDescription car ON car.Vehicle_Identification_Number = d.Vehicle_Identification_Number
LEFT JOIN tblAccounts toAcct ON toAcct.ID = p.toAccount
LEFT JOIN tblWayPaid wp ON wp.ID = p.wayPaid)"_s;

// One row per split line of each register transaction (a transaction
// without lines gives one row) with its account, payee and the vehicle of the
// line. Both spellings of the account columns that the readers use are given.
// A fund transfer is paid to the dealership's own company and has a line whose
// memo is "fund transfer".
const QString transactionRegister = uR"(SELECT tr.ID AS "tbltransactionregister.id",
 tr.ID AS transactionid, tr.ID AS id, tr.qbid AS "tbltransactionregister.qbid",
 tr.memo AS "tbltransactionregister.memo", tr.changeJournalqbID, tr.toprint AS toPrint,
 tr.Check_Number, tr.noQB, tr.transaction_Date, tr.void, tr.Clear_date, tr.Group_ID AS group_id,
 tr.AccountID, tr.editsequence,
 a.Number AS "transactionregister.tblaccounts.number", a.ID AS "transactionregister.tblaccounts.id",
 a.Name AS "transactionregister.tblaccounts.name",
 a.accounttypeid AS "transactionregister.tblaccounts.accounttypeid",
 a.qbid AS "transactionregister.tblaccounts.qbid",
 a.ParentAccountID AS "transactionregister.tblaccounts.parentaccountid",
 a.editSequence AS "transactionregister.tblaccounts.editsequence",
 a.ID AS "tblaccount.id", a.Name AS "tblacount.name",
 co.ID AS "tblcompanies.id", co.Company_Name, co.qbid AS "tblcompanies.qbid",
 co.editSequence AS "tblcompanies.editsequence", co.City AS "tblcompanies.city",
 co.Zip AS "tblcompanies.zip", co.Street_Address AS "tblcompanies.street_address",
 co.State AS "tblcompanies.state",
 pe.ID AS "tblperson.id", pe.First_Name AS "tblperson.first_name",
 pe.Last_Name AS "tblperson.last_name", pe.CompanyName AS "tblperson.companyname",
 pe.City AS "tblperson.city", pe.State AS "tblperson.state",
 pe.Street_Address AS "tblperson.street_address", pe.Zip_Code AS zip_code,
 o.ID AS "tblothername.id", o.FirstName AS firstname, o.LastName AS lastname,
 o.companyname AS "tblothername.companyname", o.City AS "tblothername.city",
 o.State AS "tblothername.state", o.Zip AS "tblothername.zip", o.Street AS street,
 o.phone AS "tblothername.phone", o.fax AS "tblothername.fax", o.OtherPhone AS otherphone,
 la.ID AS "transactionlines.tblaccounts.id", la.Name AS "transactionlines.name",
 la.Number AS "transactionlines.number", la.ParentAccountID AS "transactionlines.parentaccountid",
 la.accounttypeid AS "transactionlines.accounttypeid",
 la.ID AS "transactionline.tblaccounts.id", la.Name AS "transactionline.tblaccounts.accountname",
 tl.ID AS lineid, tl.amount AS Amount, tl.memo AS memo, tl.stockNum,
 m.Stock_Number, m.Make, m.Model, m.Body, m.Year_of_Vehicle, m.Vehicle_Identification_Number,
 m.Colors, m.Deal_Type, m.Old_System_ID, m.License_Plate_Number,
 m."tblbuyer1.id" AS "tblbuyer1.id", m."tblbuyer1.first_name" AS "tblbuyer1.first_name",
 m."tblbuyer1.last_name" AS "tblbuyer1.last_name",
 m."tblbuyer1.companyname" AS "tblbuyer1.companyname",
 m."tblbuyer2.first_name" AS "tblbuyer2.first_name",
 m."tblbuyer2.last_name" AS "tblbuyer2.last_name",
 m."tblbuyer2.companyname" AS "tblbuyer2.companyname",
 CASE WHEN co.isDealership = TRUE AND EXISTS (SELECT 1 FROM tblTransactionLines ft
  WHERE ft.transactionID = tr.ID AND LOWER(ft.memo) = 'fund transfer')
  THEN TRUE ELSE FALSE END AS fundtransfer
FROM tblTransactionRegister tr
LEFT JOIN tblAccounts a ON a.ID = tr.AccountID
LEFT JOIN tblCompanies co ON co.ID = tr.Payment_To
LEFT JOIN tblPerson pe ON pe.ID = tr.payment_to_person
LEFT JOIN tblOtherName o ON o.ID = tr.payment_to_other
LEFT JOIN tblTransactionLines tl ON tl.transactionID = tr.ID
LEFT JOIN tblAccounts la ON la.ID = tl.accountid
LEFT JOIN Main m ON m.Stock_Number = tl.stockNum)"_s;

const QString transactiontotals = uR"(SELECT transactionID, SUM(amount) AS sum1
FROM tblTransactionLines GROUP BY transactionID)"_s;

const QString sumtransactiontotals = uR"(SELECT transactionID, SUM(amount) AS sum
FROM tblTransactionLines GROUP BY transactionID)"_s;

const QString totalBankDeposit = uR"(SELECT bankdepositid, SUM(amount) AS sum
FROM tblBankDepositLines GROUP BY bankdepositid)"_s;

} // namespace

QList<ViewDefinition> SchemaCatalogData::views()
{
    return {
        {u"currentTitleProgress"_s, currentTitleProgress},
        {u"currentStatus2"_s, currentStatus2},
        {u"nextTolaststatus"_s, nextTolaststatus},
        {u"oneDealOnly"_s, oneDealOnly},
        {u"nextToLastDeal"_s, nextToLastDeal},
        {u"carDescription"_s, carDescription},
        {u"Main"_s, mainView()},
        {u"MainAllColors"_s, mainAllColors},
        {u"MostRecentDealByVin"_s, mostRecentDealByVin},
        {u"StatusINProgress"_s, statusInProgress},
        {u"AccountsWithParents"_s, accountsWithParents},
        {u"currentBallance"_s, currentBallance},
        {u"paymentWPayer"_s, paymentWPayer},
        {u"transactionRegister"_s, transactionRegister},
        {u"transactiontotals"_s, transactiontotals},
        {u"sumtransactiontotals"_s, sumtransactiontotals},
        {u"totalBankDeposit"_s, totalBankDeposit},
    };
}
