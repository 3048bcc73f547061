#include "accounting/ui/FundsWindowsFixture.h"

#include "parties/qevClsCompany.h"
#include "parties/qevClsPerson.h"
#include "platform/DbConnection.h"
#include "platform/GridSink.h"
#include "support/FakeGridSink.h"

using namespace Qt::Literals::StringLiterals;

bool FakeFundsChoosers::choosePerson(QWidget*, bool allowNew, qevClsPerson& person)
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

bool FakeFundsChoosers::chooseVehicle(QWidget*, qint32& stockNumber, QString& description)
{
    asked.append(u"vehicle"_s);
    if (stock == -1)
        return false;
    stockNumber = stock;
    description = u"2019 Ford F-150"_s;
    return true;
}

int FakeFundsChoosers::chooseRow(QWidget*, const QString& caption, const GridFill& fill)
{
    asked.append(caption);
    FakeGridSink grid;
    fill(grid);
    rowsOffered = grid.rowCount() - 1;
    return rowToChoose;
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
