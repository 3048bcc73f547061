#include "accounting/ui/FundsWindowsFixture.h"

#include "accounting/RegisterLineDeal.h"
#include "accounting/qevClsBuisnessInvestmentList.h"
#include "accounting/qevClsFeeList.h"
#include "accounting/qevClsTransactionList.h"
#include "deal/qevClsDeal.h"
#include "inventory/PickerReceivers.h"
#include "inventory/RecordPickerTargets.h"
#include "inventory/qevClsCar.h"
#include "inventory/qevClsColorList.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsPerson.h"
#include "platform/DbConnection.h"

using namespace Qt::Literals::StringLiterals;

bool FakeFundsChoosers::choosePerson(QWidget*, bool allowNew, qint32, qevClsPerson& person)
{
    asked.append(allowNew ? u"person, new allowed"_s : u"person"_s);
    if (personId == -1)
        return false;
    person.setId(personId);
    person.setFirstName(personFirst);
    person.setLastName(personLast);
    return true;
}

bool FakeFundsChoosers::chooseCompany(QWidget*, CompanyKind kind, qevClsCompany& company)
{
    asked.append(kind == CompanyKind::NewInvestor ? u"new investor"_s
                 : kind == CompanyKind::Investor  ? u"investor"_s
                                                  : u"payee"_s);
    if (companyId == -1)
        return false;
    company.companyid = companyId;
    company.companyName = companyName;
    return true;
}

void FakeFundsChoosers::chooseVehicle(QWidget*)
{
    asked.append(u"vehicle"_s);
    if (stock == -1)
        return;
    auto deal = std::make_shared<qevClsDeal>();
    deal->setStocknum(stock);
    deal->car().setYear(2019);
    deal->car().setMake(u"Ford"_s);
    deal->car().setModel(u"F-150"_s);
    deal->car().setBody(u"Pickup"_s);
    deal->car().setStockId(u"T12"_s);
    deal->car().setVin(u"1FTFW1E50KFA12345"_s);
    if (DealReceiver* receiver = RecordPickerTargets::program().dealReceiver(59))
        receiver->receiveDeal(59, deal);
}

void FakeFundsChoosers::chooseRecord(QWidget*, qint32 resultsAction, const Found& found)
{
    actions.append(resultsAction);
    rowsOffered = found.transactions  ? found.transactions->Count()
                  : found.fees        ? found.fees->Count()
                  : found.investments ? found.investments->Count()
                                      : 0;
    AccountingRecordReceiver* receiver = RecordPickerTargets::program().findAccounting;
    if (rowToChoose == 0 || !receiver)
        return;
    if (found.transactions)
        receiver->receiveTransaction(resultsAction, found.transactions->item(rowToChoose));
    else if (found.fees)
        receiver->receiveFee(found.fees->item(rowToChoose));
    else if (found.investments)
        receiver->receiveInvestment(found.investments->item(rowToChoose));
}

std::shared_ptr<qevClsDeal> FakeFundsChoosers::chooseLineVehicle()
{
    asked.append(u"line vehicle"_s);
    return {};
}

void FundsWindowsTest::SetUp()
{
    AccountingWindowsTest::SetUp();
    charges = addAccount(u"Bank Charges"_s, 6);
    checking = addAccount(u"Checking"_s, 2);
    savings = addAccount(u"Savings"_s, 2);
    equity = addAccount(u"Owner Investment"_s, 11);
    expense = addAccount(u"Office Supplies"_s, 6);
    setColumn(checking, u"feeAccountID"_s, charges);
    bindRole(equity, 18);
    funds = std::make_unique<VoreFundsServices>(client, 1);
}

void FundsWindowsTest::addDealership()
{
    db->connect()->execute(u"INSERT INTO tblCompanies (ID, Company_Name, isCurrent, isDealership) "
                           u"VALUES (5, 'Trevalin Motors', ?, ?)"_s,
                           {true, true});
}

void FundsWindowsTest::addPerson(qint32 id, const QString& first, const QString& last)
{
    db->connect()->execute(u"INSERT INTO tblPerson (ID, First_Name, Last_Name) VALUES (?, ?, ?)"_s,
                           {id, first, last});
}

void FundsWindowsTest::addCompany(qint32 id, const QString& name)
{
    db->connect()->execute(
        u"INSERT INTO tblCompanies (ID, Company_Name, isCurrent, isInvestor) VALUES (?, ?, ?, ?)"_s,
        {id, name, true, true});
}
