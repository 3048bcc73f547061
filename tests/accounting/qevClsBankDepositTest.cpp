#include "accounting/qevClsBankDeposit.h"

#include "accounting/DepositFixture.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsBankDepositLine.h"
#include "accounting/qevClsBankDepositLineList.h"
#include "accounting/qevClsBankDepositList.h"
#include "common/RaisedError.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsOtherName.h"
#include "parties/qevClsPerson.h"
#include "platform/DbConnection.h"
#include "support/FakeGridSink.h"
#include "support/PaymentDeskRows.h"

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

std::shared_ptr<qevClsAccount> accountOf(qint32 id)
{
    auto account = std::make_shared<qevClsAccount>();
    account->id = id;
    return account;
}

std::shared_ptr<qevClsPerson> personOf(qint32 id)
{
    auto person = std::make_shared<qevClsPerson>();
    person->setId(id);
    return person;
}

void addLine(qevClsBankDeposit& deposit, double amount, qint32 account, qint32 person = -1)
{
    deposit.list->Add(amount, accountOf(account), std::make_shared<qevClsOtherName>(),
                      std::make_shared<qevClsCompany>(), personOf(person));
}

} // namespace

TEST_F(DepositTest, BankDepositTakesTheNextIdAfterTheHighest)
{
    const auto connection = db->connect();
    for (const qint32 id : {3, 7})
        connection->execute(u"INSERT INTO tblBankDepositLines (bankdepositid, amount, toAccount, "
                            u"fromAccount, date) VALUES (?, ?, ?, ?, ?)"_s,
                            {id, 10.0, bank, cashSurplus, QDate(2024, 1, 1)});
    qevClsBankDeposit deposit;
    deposit.account->id = bank;
    deposit.tDate = QDate(2024, 3, 4);
    addLine(deposit, 100, cashSurplus, payer);
    addLine(deposit, 25.5, clearing);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(deposit.addToDB(errors));
    EXPECT_EQ(deposit.id, 8);
    EXPECT_EQ(count(u"tblBankDepositLines"_s, u"bankdepositid = 8"_s), 2);

    qevClsBankDeposit loaded;
    loaded.fromID(8);
    ASSERT_EQ(loaded.list->Count(), 2);
    EXPECT_EQ(loaded.account->acctName, u"Checking"_s);
    EXPECT_EQ(loaded.tDate, QDate(2024, 3, 4));
    EXPECT_EQ(loaded.list->item(1)->cust->FullName(false), u"Ann Lee"_s);
    EXPECT_EQ(loaded.list->item(2)->cust->id(), -1);
    EXPECT_DOUBLE_EQ(loaded.total(), 125.5);
    EXPECT_EQ(loaded.Depositor(), u"-Split-"_s);
    EXPECT_TRUE(loaded.qbid.isEmpty());
    // Both lists hand out their items in order for enumeration.
    QList<double> amounts;
    for (const auto& line : loaded.list->NewEnum())
        amounts.append(line->amount);
    EXPECT_EQ(amounts, (QList<double>{100, 25.5}));
    qevClsBankDepositList all;
    all.fillList();
    QList<qint32> ids;
    for (const auto& stored : all.NewEnum())
        ids.append(stored->id);
    EXPECT_EQ(ids, (QList<qint32>{3, 7, 8}));

    ASSERT_TRUE(loaded.removeFromDB(errors));
    EXPECT_EQ(count(u"tblBankDepositLines"_s, u"bankdepositid = 8"_s), 0);
}

TEST_F(DepositTest, BankDepositLineMessages)
{
    qevClsBankDeposit deposit;
    addLine(deposit, 0, -1);
    deposit.account->id = bank;
    addLine(deposit, 10, bank);
    qevClsErrorMsgs errors;
    EXPECT_FALSE(deposit.verifyClass(errors));
    EXPECT_EQ(messages(errors),
              (QStringList{u"Line 1: an account is not chosen"_s,
                           u"Line 1: amount must be greater than 0."_s,
                           u"Line 2: you cannot use the same account you are depositing to in "
                           u"the list of where the money is coming from"_s}));
    qevClsBankDeposit empty;
    qevClsErrorMsgs none;
    EXPECT_TRUE(empty.verifyClass(none));
    EXPECT_TRUE(empty.Depositor().isEmpty());
}

TEST(BankDepositLineListTest, APositionOutsideTheListRaisesToTheCaller)
{
    qevClsBankDepositLineList lines;
    lines.Add(10, nullptr, nullptr, nullptr, nullptr);
    const struct {
        const char* what;
        std::function<void()> call;
    } outside[] = {
        {"item(0)",
         [&lines] {
             lines.item(0);
         }},
        {"item(2)",
         [&lines] {
             lines.item(2);
         }},
        {"Remove(0)",
         [&lines] {
             lines.Remove(0);
         }},
        {"Remove(2)",
         [&lines] {
             lines.Remove(2);
         }},
    };
    for (const auto& call : outside) {
        try {
            call.call();
            ADD_FAILURE() << call.what << " raised nothing";
        } catch (const RaisedError& error) {
            EXPECT_EQ(error.number(), RaisedError::SubscriptOutOfRange) << call.what;
        }
    }
    EXPECT_EQ(lines.Count(), 1);
    // A deposit without lines names nobody.
    EXPECT_TRUE(qevClsBankDeposit().Depositor().isEmpty());
}

TEST_F(DepositTest, DepositorNamesLineOnesPartyUnlessALaterLineDiffers)
{
    const auto connection = db->connect();
    PaymentDeskRows(*connection).person(6, u"Bob"_s, u"Ray"_s);
    struct Case {
        const char* name;
        qint32 first;
        qint32 second;
        QString expected;
    };
    const Case cases[] = {
        {"same customer", payer, payer, u"Ann Lee"_s},
        {"two customers", payer, 6, u"-Split-"_s},
        {"nobody on line 2", payer, -1, u"-Split-"_s},
        {"nobody on line 1", -1, payer, QString()},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        qevClsBankDeposit deposit;
        addLine(deposit, 1, cashSurplus, entry.first);
        addLine(deposit, 1, cashSurplus, entry.second);
        if (entry.first != -1) {
            deposit.list->item(1)->cust->setFirstName(u"Ann"_s);
            deposit.list->item(1)->cust->setLastName(u"Lee"_s);
        }
        EXPECT_EQ(deposit.Depositor(), entry.expected);
    }
}

TEST_F(DepositTest, BankDepositListFiltersByTotalAndOrdersById)
{
    const auto save = [&](const QList<double>& amounts, qint32 person) {
        qevClsBankDeposit deposit;
        deposit.account->id = bank;
        deposit.tDate = QDate(2024, 3, 4);
        for (const double amount : amounts)
            addLine(deposit, amount, cashSurplus, person);
        qevClsErrorMsgs errors;
        EXPECT_TRUE(deposit.addToDB(errors));
        return deposit.id;
    };
    save({50, 50}, payer);
    save({20}, -1);
    save({0.5}, -1);
    struct Case {
        const char* name;
        double minAmt;
        double maxAmt;
        qint32 custID;
        QList<qint32> ids;
    };
    const Case cases[] = {
        {"no filter", -1, -1, -1, {1, 2, 3}}, {"at least 20", 20, -1, -1, {1, 2}},
        {"at most 20", -1, 20, -1, {2, 3}},   {"an amount of 0 takes part", -1, 0, -1, {}},
        {"customer", -1, -1, payer, {1}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        qevClsBankDepositList list;
        list.minAmt = entry.minAmt;
        list.maxAmt = entry.maxAmt;
        list.custID = entry.custID;
        list.fillList();
        QList<qint32> ids;
        for (const auto& deposit : list)
            ids.append(deposit->id);
        EXPECT_EQ(ids, entry.ids);
    }
    qevClsBankDepositList all;
    all.fillList();
    ASSERT_EQ(all.item(1)->list->Count(), 2);
    FakeGridSink grid;
    all.addToGrid(grid);
    EXPECT_EQ(grid.rowCount(), 4);
    EXPECT_EQ(grid.text(0, 0), u"Account"_s);
    EXPECT_EQ(grid.text(1, 1), u"100"_s);
    EXPECT_EQ(grid.text(3, 1), u"0.5"_s);

    qevClsBankDepositList copy;
    copy.FromString(all.ToString());
    ASSERT_EQ(copy.Count(), 3);
    EXPECT_EQ(copy.item(1)->list->item(1)->cust->id(), payer);
    EXPECT_DOUBLE_EQ(copy.item(1)->total(), 100);
}
