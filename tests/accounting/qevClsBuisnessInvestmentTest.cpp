#include "accounting/qevClsBuisnessInvestment.h"

#include "accounting/AccountingFixture.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsBuisnessInvestmentList.h"
#include "common/RaisedError.h"
#include "db/clsQevDBLocker.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsPerson.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "support/FakeGridSink.h"

#include <functional>

using namespace Qt::Literals::StringLiterals;

// Two bank accounts, an owner's equity account bound to the Investment
// role, a person and a company that invest.
class InvestmentTest : public AccountingTest {
protected:
    void SetUp() override
    {
        AccountingTest::SetUp();
        bank = addAccount(u"Checking"_s, 2);
        savings = addAccount(u"Savings"_s, 2);
        equity = addAccount(u"Owner Investment"_s, 11);
        bindRole(equity, 18);
        const auto connection = db->connect();
        connection->execute(u"INSERT INTO tblPerson (ID, First_Name, Last_Name, "
                            u"Social_Security_Number) VALUES (4, 'Ann', 'Lee', '123-45-6789')"_s);
        connection->execute(
            u"INSERT INTO tblCompanies (ID, Company_Name, isCurrent) VALUES (6, 'Lee Holdings', ?)"_s,
            {true});
    }
    void TearDown() override
    {
        clsQevDBLocker::instance().setClientInfoOnly(false);
        clsQevDBLocker::setComputerNameSource(nullptr);
    }

    void byPerson(qevClsBuisnessInvestment& investment) const
    {
        investment.setCustInvestor(std::make_shared<qevClsPerson>());
        investment.custInvestor()->setId(4);
        investment.custInvestor()->setFirstName(u"Ann"_s);
        investment.custInvestor()->setLastName(u"Lee"_s);
        investment.setCompInvestor(std::make_shared<qevClsCompany>());
    }
    void byCompany(qevClsBuisnessInvestment& investment) const
    {
        investment.setCustInvestor(std::make_shared<qevClsPerson>());
        investment.setCompInvestor(std::make_shared<qevClsCompany>());
        investment.compInvestor()->companyid = 6;
        investment.compInvestor()->companyName = u"Lee Holdings"_s;
    }
    void fill(qevClsBuisnessInvestment& investment, qint32 to, double amount,
              const QDate& date = QDate(2024, 5, 2)) const
    {
        byPerson(investment);
        investment.toAccount()->id = to;
        investment.amount = amount;
        investment.investmentDate = date;
    }
    qint32 store(qevClsBuisnessInvestment& investment)
    {
        qevClsErrorMsgs errors;
        EXPECT_TRUE(investment.addToDB(errors, false))
            << messages(errors).join(u'\n').toStdString();
        return investment.id;
    }

    qint32 bank = -1;
    qint32 savings = -1;
    qint32 equity = -1;
};

TEST_F(InvestmentTest, InvestorChecksStopFirstTheRestComeTogether)
{
    struct Case {
        const char* what;
        std::function<void(qevClsBuisnessInvestment&)> set;
        QStringList expected;
    };
    const std::vector<Case> cases = {
        {"complete", [this](qevClsBuisnessInvestment& i) { fill(i, bank, 500); }, {}},
        {"no investor, nothing else either",
         [](qevClsBuisnessInvestment&) {},
         {u"Investor is missing."_s}},
        {"investor without the rest",
         [this](qevClsBuisnessInvestment& i) { byPerson(i); },
         {u"Account is missing from Investment."_s, u"Investment must be greater than 0."_s,
          u"Investment Date is missing."_s}},
        {"investor name of 42 characters",
         [this](qevClsBuisnessInvestment& i) {
             byCompany(i);
             i.compInvestor()->companyName = QString(42, u'x');
         },
         {u"Investor name must be 41 characters or less."_s}},
    };
    for (const Case& c : cases) {
        qevClsBuisnessInvestment investment;
        c.set(investment);
        qevClsErrorMsgs errors;
        EXPECT_EQ(investment.verifyClass(errors), c.expected.isEmpty()) << c.what;
        EXPECT_EQ(messages(errors), c.expected) << c.what;
    }
}

TEST_F(InvestmentTest, WithoutAnInvestmentAccountNeitherSaveNorDelete)
{
    qevClsBuisnessInvestment investment;
    fill(investment, bank, 500);
    store(investment);
    setColumn(equity, u"bucketid"_s, QVariant(QMetaType(QMetaType::Int)));
    for (bool remove : {false, true}) {
        investment.amount = 900;
        qevClsErrorMsgs errors;
        EXPECT_FALSE(investment.addToDB(errors, remove));
        EXPECT_EQ(messages(errors), QStringList{u"No investment account is setup."_s});
    }
    EXPECT_EQ(count(u"tblInvestments"_s, u"amount = 500"_s), 1);
}

TEST_F(InvestmentTest, SavedAgainUnderItsIdWithTheRoleAccountOfTheMoment)
{
    qevClsBuisnessInvestment investment;
    fill(investment, bank, 500);
    EXPECT_EQ(store(investment), 1);
    EXPECT_EQ(investment.fromAccount()->id, equity);
    EXPECT_EQ(value(u"SELECT fromAccount FROM tblInvestments WHERE ID = 1"_s).toInt(), equity);

    const qint32 otherEquity = addAccount(u"Partner Capital"_s, 11);
    setColumn(equity, u"bucketid"_s, QVariant(QMetaType(QMetaType::Int)));
    bindRole(otherEquity, 18);
    investment.amount = 750.25;
    EXPECT_EQ(store(investment), 1);
    EXPECT_EQ(count(u"tblInvestments"_s), 1);
    EXPECT_EQ(value(u"SELECT fromAccount FROM tblInvestments WHERE ID = 1"_s).toInt(), otherEquity);
    EXPECT_DOUBLE_EQ(value(u"SELECT amount FROM tblInvestments WHERE ID = 1"_s).toDouble(), 750.25);

    qevClsBuisnessInvestment second;
    fill(second, savings, 20);
    EXPECT_EQ(store(second), 2);
}

TEST_F(InvestmentTest, ChangingTheInvestorKindClearsTheOtherSide)
{
    qevClsBuisnessInvestment investment;
    fill(investment, bank, 500);
    investment.qbid = u"QB-1"_s;
    store(investment);
    byCompany(investment);
    investment.qbid.clear(); // an empty id leaves the stored one in place
    store(investment);
    EXPECT_TRUE(value(u"SELECT custInvestor FROM tblInvestments WHERE ID = 1"_s).isNull());
    EXPECT_EQ(value(u"SELECT compInvestor FROM tblInvestments WHERE ID = 1"_s).toInt(), 6);
    EXPECT_EQ(value(u"SELECT qbid FROM tblInvestments WHERE ID = 1"_s).toString(), u"QB-1"_s);

    byPerson(investment);
    store(investment);
    EXPECT_EQ(value(u"SELECT custInvestor FROM tblInvestments WHERE ID = 1"_s).toInt(), 4);
    EXPECT_TRUE(value(u"SELECT compInvestor FROM tblInvestments WHERE ID = 1"_s).isNull());

    qevClsBuisnessInvestment loaded;
    loaded.id = 1;
    const auto ownFromAccount = loaded.fromAccount();
    loaded.fromID();
    EXPECT_EQ(loaded.investor(), u"Ann Lee"_s);
    EXPECT_EQ(loaded.custInvestor()->SSN(), u"123-45-6789"_s);
    EXPECT_EQ(loaded.compInvestor()->companyid, -1);
    EXPECT_EQ(loaded.toAccount()->id, bank);
    // The role account is the save's to set: a load leaves the object's own.
    EXPECT_TRUE(loaded.fromAccount() == ownFromAccount);
    EXPECT_EQ(loaded.fromAccount()->id, -1);
}

TEST_F(InvestmentTest, ARowAnotherWorkstationHoldsRefusesAnEditButNotARemoval)
{
    clsQevDBLocker::setComputerNameSource([] { return u"DESK-1"_s; });
    clsQevDBLocker::instance().setClientInfoOnly(true);
    qevClsBuisnessInvestment held;
    fill(held, bank, 500);
    store(held);
    qevClsBuisnessInvestment kept;
    fill(kept, bank, 70);
    store(kept);

    db->connect()->execute(u"UPDATE tblInvestments SET Locked_By = 'DESK-9' WHERE ID = 1"_s);
    held.amount = 1;
    qevClsErrorMsgs edit;
    EXPECT_FALSE(held.addToDB(edit, false));
    EXPECT_EQ(messages(edit), QStringList{u"This record is in use by DESK-9"_s});
    EXPECT_EQ(count(u"tblInvestments"_s, u"ID = 1 AND amount = 500"_s), 1);

    // Removal takes no lock: the investment goes while the row is held,
    // and the other one stays.
    for (const bool throughSave : {true, false}) {
        qevClsErrorMsgs removal;
        EXPECT_TRUE(throughSave ? held.addToDB(removal, true) : held.removeFromDB(removal));
        EXPECT_EQ(removal.Count(), 0);
        EXPECT_EQ(count(u"tblInvestments"_s, u"ID = 1"_s), 0);
    }
    EXPECT_EQ(count(u"tblInvestments"_s, u"ID = 2 AND amount = 70"_s), 1);
}

TEST_F(InvestmentTest, InvestorNameAndQuickBooksIdPreferTheCompany)
{
    qevClsBuisnessInvestment both;
    byPerson(both);
    both.custInvestor()->setQbid(u"P"_s);
    both.compInvestor()->companyid = 6;
    both.compInvestor()->companyName = u"Lee Holdings"_s;
    both.compInvestor()->qbid = u"C"_s;
    EXPECT_EQ(both.investor(), u"Lee Holdings"_s);
    EXPECT_EQ(both.investorQBID(), u"C"_s);
    both.setCompInvestor(std::make_shared<qevClsCompany>());
    EXPECT_EQ(both.investor(), u"Ann Lee"_s);
    EXPECT_EQ(both.investorQBID(), u"P"_s);
}

TEST_F(InvestmentTest, QuickBooksIdIsWrittenBackAndAFailureReachesTheCaller)
{
    qevClsBuisnessInvestment investment;
    fill(investment, bank, 500);
    store(investment);
    investment.qbid = u"QB-7"_s;
    investment.updateQBID();
    EXPECT_EQ(value(u"SELECT qbid FROM tblInvestments WHERE ID = ?"_s, {investment.id}).toString(),
              u"QB-7"_s);
    // An empty id is written as it is, not as Null.
    investment.qbid.clear();
    investment.updateQBID();
    EXPECT_EQ(count(u"tblInvestments"_s, u"ID = ? AND qbid = ''"_s, {investment.id}), 1);

    // The posting that asked must learn that its id was not kept.
    db->connect()->execute(db->engine() == SqlEngine::Sqlite
                               ? u"DROP TABLE tblInvestments"_s
                               : u"DROP TABLE tblInvestments CASCADE"_s);
    EXPECT_THROW(investment.updateQBID(), DbException);
}

// A removal that fails, on its own or through the delete flag, tells the
// database's description of the failure, without the statement.
TEST_F(InvestmentTest, AFailedRemovalTellsTheDatabasesDescription)
{
    qevClsBuisnessInvestment investment;
    fill(investment, bank, 500);
    store(investment);
    db->connect()->execute(db->engine() == SqlEngine::Sqlite
                               ? u"DROP TABLE tblInvestments"_s
                               : u"DROP TABLE tblInvestments CASCADE"_s);
    for (const bool throughTheFlag : {false, true}) {
        SCOPED_TRACE(throughTheFlag);
        qevClsErrorMsgs errors;
        EXPECT_FALSE(throughTheFlag ? investment.addToDB(errors, true)
                                    : investment.removeFromDB(errors));
        ASSERT_EQ(errors.Count(), 1);
        EXPECT_FALSE(messages(errors).first().endsWith(u"]"_s))
            << messages(errors).first().toStdString();
    }
}

TEST_F(InvestmentTest, XmlFormRoundTrips)
{
    qevClsBuisnessInvestment investment;
    fill(investment, bank, 1234.56);
    investment.id = 3;
    investment.qbid = u"QB-3"_s;
    qevClsBuisnessInvestment back;
    back.FromString(investment.ToString());
    EXPECT_EQ(back.id, 3);
    EXPECT_DOUBLE_EQ(back.amount, 1234.56);
    EXPECT_EQ(back.investmentDate, QDate(2024, 5, 2));
    EXPECT_EQ(back.qbid, u"QB-3"_s);
    EXPECT_EQ(back.toAccount()->id, bank);
    EXPECT_EQ(back.custInvestor()->id(), 4);
    EXPECT_EQ(back.investor(), u"Ann Lee"_s);
}

TEST_F(InvestmentTest, AFailedListFillLeavesTheListEmpty)
{
    qevClsBuisnessInvestment investment;
    fill(investment, bank, 500);
    store(investment);
    qevClsBuisnessInvestmentList list;
    list.fillList();
    ASSERT_EQ(list.Count(), 1);
    db->connect()->execute(db->engine() == SqlEngine::Sqlite
                               ? u"DROP TABLE tblInvestments"_s
                               : u"DROP TABLE tblInvestments CASCADE"_s);
    EXPECT_THROW(list.fillList(), DbException);
    EXPECT_EQ(list.Count(), 0) << "the investments of the earlier fill are gone";
}

TEST_F(InvestmentTest, ListFiltersAreInclusiveAndMatchTheDepositedAccountOnly)
{
    qevClsBuisnessInvestment first;
    fill(first, bank, 500, QDate(2024, 5, 1));
    store(first);
    qevClsBuisnessInvestment second;
    fill(second, savings, 800, QDate(2024, 6, 1));
    byCompany(second);
    store(second);
    struct Case {
        const char* what;
        std::function<void(qevClsBuisnessInvestmentList&)> set;
        QList<qint32> expected;
    };
    const std::vector<Case> cases = {
        {"none", [](qevClsBuisnessInvestmentList&) {}, {1, 2}},
        {"minimum 500", [](qevClsBuisnessInvestmentList& l) { l.minAmount = 500; }, {1, 2}},
        {"maximum 500", [](qevClsBuisnessInvestmentList& l) { l.maxAmount = 500; }, {1}},
        {"both 500",
         [](qevClsBuisnessInvestmentList& l) {
             l.minAmount = 500;
             l.maxAmount = 500;
         },
         {1}},
        {"date bounds",
         [](qevClsBuisnessInvestmentList& l) {
             l.minDate = QDate(2024, 6, 1);
             l.maxDate = QDate(2024, 6, 1);
         },
         {2}},
        {"deposited to", [this](qevClsBuisnessInvestmentList& l) { l.accountID = savings; }, {2}},
        {"not the investment side",
         [this](qevClsBuisnessInvestmentList& l) { l.accountID = equity; },
         {}},
        {"person", [](qevClsBuisnessInvestmentList& l) { l.custInvestor = 4; }, {1}},
        {"company", [](qevClsBuisnessInvestmentList& l) { l.compInvestor = 6; }, {2}},
        {"id", [](qevClsBuisnessInvestmentList& l) { l.id = 2; }, {2}},
    };
    for (const Case& c : cases) {
        qevClsBuisnessInvestmentList list;
        c.set(list);
        list.fillList();
        QList<qint32> ids;
        for (const auto& item : list.NewEnum())
            ids.append(item->id);
        EXPECT_EQ(ids, c.expected) << c.what;
    }

    qevClsBuisnessInvestmentList all;
    all.fillList();
    FakeGridSink grid;
    all.addToGrid(grid);
    ASSERT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.text(0, 1), u"Investor"_s);
    EXPECT_EQ(grid.text(0, 4), u"Deposited To"_s);
    EXPECT_EQ(grid.text(1, 1), u"Ann Lee"_s);
    EXPECT_EQ(grid.text(2, 1), u"Lee Holdings"_s);
    EXPECT_EQ(grid.text(2, 2), u"800"_s);
    EXPECT_EQ(grid.text(2, 4), u"Savings"_s);
    EXPECT_EQ(all.item(2)->fromAccount()->acctName, u"Owner Investment"_s);

    qevClsBuisnessInvestmentList back;
    back.FromString(all.ToString());
    ASSERT_EQ(back.Count(), 2);
    EXPECT_EQ(back.item(2)->investor(), u"Lee Holdings"_s);

    qevClsBuisnessInvestmentList none;
    none.id = 99;
    none.fillList();
    none.addToGrid(grid);
    EXPECT_EQ(grid.rowCount(), 1);
}

TEST(InvestmentListKeyTest, InvestmentsAreReachedByTheirIdAsText)
{
    qevClsBuisnessInvestmentList investments;
    const auto added =
        investments.Add(500, QDate(2026, 3, 2), 9, nullptr, nullptr, nullptr, QString(), nullptr);
    EXPECT_EQ(investments.item(QStringLiteral("9")), added);
    EXPECT_EQ(investments.item(1), added);
    // A key, a position or an id the list does not hold reaches the caller
    // as the collection's error.
    const auto raises = [](const std::function<void()>& call, qint32 number) {
        try {
            call();
            ADD_FAILURE() << "nothing raised for error " << number;
        } catch (const RaisedError& error) {
            EXPECT_EQ(error.number(), number);
        }
    };
    raises([&] { investments.item(QStringLiteral("10")); }, RaisedError::InvalidArgument);
    raises([&] { investments.Remove(QStringLiteral("10")); }, RaisedError::InvalidArgument);
    raises([&] { investments.item(0); }, RaisedError::SubscriptOutOfRange);
    raises([&] { investments.item(2); }, RaisedError::SubscriptOutOfRange);
    raises([&] { investments.Remove(2); }, RaisedError::SubscriptOutOfRange);
    raises([&] { investments.Add(1, QDate(2026, 3, 3), 9, nullptr, nullptr, nullptr, QString(),
                                 nullptr); },
           RaisedError::DuplicateKey);
    EXPECT_EQ(investments.Count(), 1);
    investments.Remove(QStringLiteral("9"));
    EXPECT_EQ(investments.Count(), 0);
}

// A missing date element reads as "0", the zero day, as every value of the
// XML form does.
TEST(InvestmentXmlTest, AMissingDateReadsAsTheZeroDay)
{
    qevClsBuisnessInvestment investment;
    investment.FromString(u"<qevClsBuisnessInvestment><amount>5</amount></qevClsBuisnessInvestment>"_s);
    EXPECT_EQ(investment.investmentDate, QDate(1899, 12, 30));
    EXPECT_DOUBLE_EQ(investment.amount, 5);
}
