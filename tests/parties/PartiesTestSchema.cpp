#include "PartiesTestSchema.h"

#include "platform/DbConnection.h"

#include <QStringList>

void buildPartiesSchema(DbConnection& db)
{
    const QString privileges = QStringLiteral(
        "PrivNoteDeal PrivCashDeal PrivDriveOut PrivMakePayment PrivRemoveLastPayment "
        "PrivAddMiscCharge PrivRepoCar PrivAdministration PrivEditVehicle PrivViewAccount "
        "PrivAddRepair PrivCalculatePayoff PrivAccounting PrivRemoveDeal PrivRemoveCar PrivQueries "
        "PrivReports PrivLetters PrivAddCarToInventory PrivPrintTitleApp PrivPreprintContracts "
        "PrivBuyersGuide PrivTransferVehicleLocation PrivTransferDeposit PrivTrackLabor "
        "PrivStatusChange PrivPutACarUpForRepo PrivReturnCar PrivPrintRepoAffidavit "
        "PrivUnsubmittedContracts PrivViewDoc PrivAddNewDoc PrivWindowSticker");
    QString privilegeColumns;
    for (const QString& flag : privileges.split(QLatin1Char(' ')))
        privilegeColumns += QStringLiteral(", %1 BOOLEAN").arg(flag);

    const QStringList statements{
        QStringLiteral(
            "CREATE TABLE tblPerson (ID INTEGER PRIMARY KEY, Social_Security_Number VARCHAR(11), "
            "CompanyName VARCHAR(41), First_Name VARCHAR(25), Last_Name VARCHAR(25), "
            "Street_Address VARCHAR(41), City VARCHAR(31), State VARCHAR(2), Zip_Code VARCHAR(5), "
            "Home_Phone_Number VARCHAR(14), Work_Phone_Number VARCHAR(14), "
            "Other_Phone_Number VARCHAR(14), phone VARCHAR(14), fax VARCHAR(14), "
            "Texas_Drivers_License_Number VARCHAR(20), Date_of_Birth DATE, qbid VARCHAR(50), "
            "EditSequence INTEGER, Locked_By VARCHAR(16))"),
        QStringLiteral("CREATE INDEX ixPersonLast ON tblPerson (Last_Name)"),
        QStringLiteral("CREATE INDEX ixPersonSsn ON tblPerson (Social_Security_Number)"),
        QStringLiteral(
            "CREATE TABLE tblCompanies (ID INTEGER PRIMARY KEY, Company_Name VARCHAR(41), "
            "Street_Address VARCHAR(41), City VARCHAR(31), State VARCHAR(2), Zip VARCHAR(5), "
            "Phone VARCHAR(14), Fax VARCHAR(14), isAuction BOOLEAN, isDealer BOOLEAN, "
            "isPayee BOOLEAN, isInsuranceCompany BOOLEAN, isRepairman BOOLEAN, isBank BOOLEAN, "
            "isTransferCompany BOOLEAN, isInvestor BOOLEAN, isDealership BOOLEAN, "
            "isCurrent BOOLEAN, qbid VARCHAR(50), editSequence INTEGER, Locked_By VARCHAR(16))"),
        QStringLiteral("CREATE TABLE tblEmployee (ID INTEGER PRIMARY KEY, Display_ID VARCHAR(32), "
                       "personid INTEGER, Current_Employee BOOLEAN, Hire_Date TIMESTAMP, "
                       "Release_Date TIMESTAMP, Locked_By VARCHAR(16)") +
            privilegeColumns + QStringLiteral(", Password VARCHAR(200))"),
        QStringLiteral(
            "CREATE TABLE tblOtherName (ID INTEGER PRIMARY KEY, companyname VARCHAR(41), "
            "FirstName VARCHAR(25), LastName VARCHAR(25), Street VARCHAR(41), City VARCHAR(31), "
            "State VARCHAR(2), Zip VARCHAR(5), OtherPhone VARCHAR(14), phone VARCHAR(14), "
            "fax VARCHAR(14), QBID VARCHAR(50), EditSequence INTEGER, Locked_By VARCHAR(16))"),
        QStringLiteral("CREATE TABLE tblDeal (Stock_Number INTEGER PRIMARY KEY, Buyer_1 INTEGER, "
                       "Buyer_2 INTEGER, Individual_Source INTEGER, Dealer_Source INTEGER, "
                       "Auction_Source INTEGER, Auction_Buyer INTEGER, Salesman INTEGER, "
                       "Car_Bought_By INTEGER, Note_Status INTEGER, Locked_By VARCHAR(16))"),
        QStringLiteral("CREATE TABLE tblCodes (ID INTEGER PRIMARY KEY, Code VARCHAR(10), "
                       "Description VARCHAR(50), isClosed BOOLEAN)"),
        QStringLiteral("CREATE TABLE tblStatusChange (Status_ID INTEGER PRIMARY KEY, "
                       "Stock_Number INTEGER, New_Status_Type INTEGER)"),
        QStringLiteral("CREATE VIEW currentstatus2 AS SELECT s.Stock_Number AS Stock_Number, "
                       "c.isClosed AS isClosed FROM tblStatusChange s JOIN tblCodes c ON "
                       "c.ID = s.New_Status_Type WHERE s.Status_ID = (SELECT MAX(t.Status_ID) FROM "
                       "tblStatusChange t WHERE t.Stock_Number = s.Stock_Number)"),
        QStringLiteral("CREATE TABLE tblPaymentGroup (ID INTEGER PRIMARY KEY, cust INTEGER, "
                       "cashier INTEGER)"),
    };
    for (const QString& statement : statements)
        db.execute(statement);
}
