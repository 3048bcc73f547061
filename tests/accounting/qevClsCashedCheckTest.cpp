#include "accounting/qevClsCashedCheck.h"

#include "accounting/DepositFixture.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountDeposit.h"
#include "accounting/qevClsCashedChecks.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionLineList.h"
#include "common/RaisedError.h"
#include "common/fuvModXml.h"
#include "parties/qevClsEmployee.h"
#include "parties/qevClsPerson.h"
#include "platform/DbConnection.h"
#include "support/FakeGridSink.h"

#include <QDomElement>
#include <functional>

using namespace Qt::Literals::StringLiterals;

TEST_F(DepositTest, CashedCheckMessagesComeInTheirOrder)
{
    qevClsCashedCheck check;
    auto clearingAccount = std::make_shared<qevClsAccount>();
    clearingAccount->id = clearing;
    check.Transaction().list().Add(0, u"Cashed Check"_s, clearingAccount, -1);
    check.setCashedCheckDate(QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
    check.setAccountID(bank);
    qevClsErrorMsgs errors;
    check.verifyClass(errors);
    EXPECT_EQ(messages(errors),
              (QStringList{u"Please choose a Location."_s, u"Amount cannot be 0."_s,
                           u"Please choose the person the check is from."_s}));

    qevClsCashedCheck noLines;
    qevClsErrorMsgs all;
    noLines.verifyClass(all);
    const QStringList texts = messages(all);
    ASSERT_EQ(texts.size(), 6);
    EXPECT_EQ(texts.at(3), u"Please choose date of cashed check"_s);
    EXPECT_EQ(texts.at(4),
              u"Please choose the account the cash you will be giving will come from"_s);

    auto negative = newCashedCheck(-5, bank, u"01"_s, QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
    qevClsErrorMsgs none;
    negative->verifyClass(none);
    EXPECT_EQ(none.Count(), 0);
}

TEST_F(DepositTest, CashedCheckStoresPayoutAndRowTogether)
{
    const qint32 registerBefore = qint32(count(u"tblTransactionRegister"_s));
    const qint32 id = cashedCheck(250, bank, u"01"_s, QDateTime(QDate(2024, 3, 1), QTime(15, 30)));
    ASSERT_EQ(id, 1);
    EXPECT_EQ(count(u"tblTransactionRegister"_s), registerBefore + 1);
    EXPECT_EQ(value(u"SELECT \"by\" FROM tblCashedChecks WHERE id = 1"_s).toInt(), 1);
    EXPECT_EQ(value(u"SELECT toAccountID FROM tblCashedChecks WHERE id = 1"_s).toInt(),
              undepositedFunds);
    EXPECT_EQ(value(u"SELECT fromAccountID FROM tblCashedChecks WHERE id = 1"_s).toInt(), clearing);
    EXPECT_TRUE(value(u"SELECT checkNum FROM tblCashedChecks WHERE id = 1"_s).isNull());

    qevClsCashedChecks list;
    list.fillList();
    ASSERT_EQ(list.Count(), 1);
    const auto stored = list.item(1);
    EXPECT_EQ(stored->CashedCheckDate(), QDateTime(QDate(2024, 3, 1), QTime(15, 30)));
    EXPECT_DOUBLE_EQ(stored->amount(), 250);
    EXPECT_EQ(stored->accountID(), bank);
    EXPECT_EQ(stored->cashedBy().Display_ID(), u"Admin"_s);
    EXPECT_EQ(stored->casher(), u"Ann Lee"_s);

    // The row cannot be written: the payout goes too.
    failInsertsInto(u"tblCashedChecks"_s);
    auto failing = newCashedCheck(40, bank, u"01"_s, QDateTime(QDate(2024, 3, 2), QTime(9, 0)));
    qevClsErrorMsgs errors;
    EXPECT_FALSE(failing->addToDB(errors));
    EXPECT_EQ(failing->id, -1);
    EXPECT_EQ(failing->Transaction().id, -1);
    EXPECT_EQ(count(u"tblTransactionRegister"_s), registerBefore + 1);
    EXPECT_EQ(count(u"tblCashedChecks"_s), 1);
}

// A payout re-dated in the check register gives the cashed check its date;
// the amount and the paying account follow the payout as well.
TEST_F(DepositTest, ACashedCheckTakesTheDateOfItsStoredPayout)
{
    cashedCheck(250, bank, u"01"_s, QDateTime(QDate(2024, 3, 1), QTime(15, 30)));
    db->connect()->execute(u"UPDATE tblTransactionRegister SET transaction_Date = ? WHERE ID = "
                           u"(SELECT transactionID FROM tblCashedChecks WHERE id = 1)"_s,
                           {QDateTime(QDate(2024, 3, 4), QTime(10, 0))});
    qevClsCashedChecks list;
    list.fillList();
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.item(1)->CashedCheckDate(), QDateTime(QDate(2024, 3, 4), QTime(10, 0)));
    EXPECT_EQ(list.item(1)->Transaction().transactiondate,
              QDateTime(QDate(2024, 3, 4), QTime(10, 0)));
    qevClsCashedCheck found;
    found.fromID(1);
    EXPECT_EQ(found.CashedCheckDate(), QDateTime(QDate(2024, 3, 4), QTime(10, 0)));
}

TEST_F(DepositTest, CashedCheckWithoutUndepositedFundsWritesNothing)
{
    setColumn(undepositedFunds, u"bucketid"_s, QVariant());
    auto check = newCashedCheck(40, bank, u"01"_s, QDateTime(QDate(2024, 3, 2), QTime(9, 0)));
    qevClsErrorMsgs errors;
    EXPECT_FALSE(check->addToDB(errors));
    EXPECT_EQ(messages(errors),
              QStringList{u"An Account for undeposited funds has not yet been set up.  Please "
                          u"goto accounts and set up undeposited funds."_s});
    EXPECT_EQ(count(u"tblTransactionRegister"_s), 0);
}

TEST_F(DepositTest, DepositedCashedCheckCannotBeRemovedOrChanged)
{
    payment(1, 100);
    cashedCheck(60, bank);
    auto deposit = undeposited(u"01"_s, false);
    deposit->ActualCashDeposited = 100;
    qevClsErrorMsgs errors;
    ASSERT_TRUE(deposit->addToDB(errors));

    qevClsCashedCheck stored;
    stored.fromID(1);
    ASSERT_EQ(stored.depositId, 1);
    qevClsErrorMsgs refused;
    EXPECT_FALSE(stored.removeFromDB(refused));
    const QStringList texts = messages(refused);
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts.at(0), u"You cannot remove a cashed check that has been deposited."_s);
    EXPECT_TRUE(texts.at(1).startsWith(u'\t'));
    stored.setAmount(80);
    qevClsErrorMsgs unchanged;
    EXPECT_FALSE(stored.addToDB(unchanged));
    EXPECT_EQ(messages(unchanged),
              (QStringList{u"You cannot change a cashed check that has been deposited."_s,
                           u"\tPlease remove the deposit and then change the cashed check."_s}));
    EXPECT_DOUBLE_EQ(value(u"SELECT amount FROM tblCashedChecks WHERE id = 1"_s).toDouble(), 60);

    // The deposit goes while the check is open for editing: the edit does
    // not mark the check with the deposit that is no more.
    ASSERT_TRUE(deposit->removeDeposit(errors, 1, true));
    ASSERT_TRUE(stored.addToDB(errors)) << messages(errors).join(u'\n').toStdString();
    EXPECT_EQ(value(u"SELECT depositID FROM tblCashedChecks WHERE id = 1"_s).toInt(), 0);
    EXPECT_EQ(stored.depositId, 0);
    EXPECT_DOUBLE_EQ(value(u"SELECT amount FROM tblCashedChecks WHERE id = 1"_s).toDouble(), 80);

    // Once the deposit is gone the check can go as well, payout and all.
    qevClsCashedCheck released;
    released.fromID(1);
    ASSERT_TRUE(released.removeFromDB(errors)) << messages(errors).join(u'\n').toStdString();
    EXPECT_EQ(count(u"tblCashedChecks"_s), 0);
    EXPECT_EQ(count(u"tblTransactionRegister"_s), 0);
}

TEST_F(DepositTest, CashedCheckListFilters)
{
    cashedCheck(10, bank, u"01"_s, QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
    cashedCheck(20, undepositedFunds, u"02"_s, QDateTime(QDate(2024, 3, 5), QTime(15, 30)));
    cashedCheck(30, bank, u"01"_s, QDateTime(QDate(2024, 3, 3), QTime(9, 0)));
    struct Case {
        const char* name;
        std::function<void(qevClsCashedChecks&)> set;
        QList<double> amounts;
    };
    const Case cases[] = {
        {"no filter: earliest first", [](qevClsCashedChecks&) {}, {10, 30, 20}},
        {"location", [](qevClsCashedChecks& l) { l.locationID = u"02"_s; }, {20}},
        {"paying account", [&](qevClsCashedChecks& l) { l.acctid = bank; }, {10, 30}},
        {"amount range",
         [](qevClsCashedChecks& l) {
             l.minAmt = 15;
             l.maxAmt = 30;
         },
         {30, 20}},
        {"a day without time ends at midnight",
         [](qevClsCashedChecks& l) { l.maxDate = QDate(2024, 3, 5); },
         {10, 30}},
        {"from a day", [](qevClsCashedChecks& l) { l.minDate = QDate(2024, 3, 3); }, {30, 20}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        qevClsCashedChecks list;
        entry.set(list);
        list.fillList();
        QList<double> amounts;
        for (const auto& check : list)
            amounts.append(check->amount());
        EXPECT_EQ(amounts, entry.amounts);
    }
    qevClsCashedChecks all;
    all.fillList();
    EXPECT_DOUBLE_EQ(all.total(), 60);
    EXPECT_DOUBLE_EQ(all.totalCashFromUF(), 20);
    all.removeAfterDate(QDateTime(QDate(2024, 3, 3), QTime(9, 0)));
    EXPECT_EQ(all.Count(), 2);

    FakeGridSink grid;
    all.addToGrid(grid);
    EXPECT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.text(0, 2), u"Name"_s);
    EXPECT_EQ(grid.text(2, 1), u"30"_s);
    EXPECT_EQ(grid.text(2, 2), u"Ann Lee"_s);
}

TEST(CashedCheckListTest, AddHoldsTheGivenPartsUnderTheIdAsKey)
{
    qevClsCashedChecks list;
    auto transaction = std::make_shared<qevClsTransaction>();
    transaction->list().Add(0, u"Cashed Check"_s, std::make_shared<qevClsAccount>(), -1);
    auto person = std::make_shared<qevClsPerson>();
    auto employee = std::make_shared<qevClsEmployee>();
    auto funds = std::make_shared<qevClsAccount>();
    const QDateTime when(QDate(2026, 3, 2), QTime(15, 30));
    const auto added = list.Add(u"01"_s, 125.5, u"3321"_s, transaction, when, 12, nullptr, person,
                                employee, 4, u"S"_s, u"J"_s, u"C"_s, funds);
    ASSERT_TRUE(added);
    EXPECT_EQ(added->sharedTransaction(), transaction);
    EXPECT_EQ(added->sharedPerson(), person);
    EXPECT_EQ(added->sharedEmployee(), employee);
    EXPECT_EQ(added->sharedToAccount(), funds);
    EXPECT_DOUBLE_EQ(added->amount(), 125.5);
    EXPECT_EQ(added->CashedCheckDate(), when);
    EXPECT_EQ(added->CheckNumber, u"3321"_s);
    EXPECT_EQ(added->depositId, 4);
    EXPECT_EQ(added->salesQBID, u"S"_s);
    EXPECT_EQ(added->journalQBID, u"J"_s);
    EXPECT_EQ(added->journalCredit, u"C"_s);
    EXPECT_EQ(list.item(u"12"_s), added);
    EXPECT_THROW(list.Add(u"01"_s, 1, {}, std::make_shared<qevClsTransaction>(), when, 12, nullptr,
                          nullptr, nullptr, 0, {}, {}, {}, nullptr),
                 RaisedError);
    EXPECT_EQ(list.Count(), 1);
    // A key no check has, and a position the list does not hold, are the
    // caller's error; the list stays as it was.
    const struct {
        const char* name;
        std::function<void()> call;
        qint32 number;
    } absent[] = {
        {"item of key 99", [&] { list.item(u"99"_s); }, RaisedError::InvalidArgument},
        {"item of key 012", [&] { list.item(u"012"_s); }, RaisedError::InvalidArgument},
        {"Remove of key 99", [&] { list.Remove(u"99"_s); }, RaisedError::InvalidArgument},
        {"item of position 0", [&] { list.item(0); }, RaisedError::SubscriptOutOfRange},
        {"item of position 2", [&] { list.item(2); }, RaisedError::SubscriptOutOfRange},
        {"Remove of position 0", [&] { list.Remove(0); }, RaisedError::SubscriptOutOfRange},
        {"Remove of position 2", [&] { list.Remove(2); }, RaisedError::SubscriptOutOfRange},
    };
    for (const auto& c : absent) {
        SCOPED_TRACE(c.name);
        try {
            c.call();
            ADD_FAILURE() << "no error raised";
        } catch (const RaisedError& error) {
            EXPECT_EQ(error.number(), c.number);
        }
        EXPECT_EQ(list.Count(), 1);
    }
    list.Remove(u"12"_s);
    EXPECT_EQ(list.Count(), 0);
}

// Only checks whose person, employee, payout and accounts are all on file
// are listed.
TEST_F(DepositTest, CashedCheckOfAnEmployeeNotOnFileIsNotListed)
{
    cashedCheck(10, bank);
    auto unknownCasher = newCashedCheck(20, bank, u"01"_s, QDateTime(QDate(2024, 3, 1), QTime(11, 0)));
    unknownCasher->cashedBy().setId(999);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(unknownCasher->addToDB(errors)) << messages(errors).join(u'\n').toStdString();
    qevClsCashedChecks list;
    list.fillList();
    ASSERT_EQ(list.Count(), 1);
    EXPECT_DOUBLE_EQ(list.item(1)->amount(), 10);
}

// The text form carries the moment the check was cashed, time of day
// included, in the payout's date.
TEST_F(DepositTest, CashedCheckTextFormKeepsTheTimeOfDay)
{
    const QDateTime when(QDate(2024, 3, 1), QTime(15, 30));
    const auto check = newCashedCheck(25, bank, u"01"_s, when);
    qevClsCashedCheck copy;
    copy.FromString(check->ToString());
    EXPECT_EQ(copy.CashedCheckDate(), when);
    EXPECT_EQ(copy.Transaction().transactiondate, when);

    qevClsCashedChecks list;
    list.addCashedCheck(*check);
    qevClsCashedChecks listCopy;
    listCopy.FromString(list.ToString());
    ASSERT_EQ(listCopy.Count(), 1);
    EXPECT_EQ(listCopy.item(1)->CashedCheckDate(), when);
}

// Checks are kept under their ids: one already listed is refused with the
// list's error, and an import holding it twice stops there.
TEST_F(DepositTest, ACheckWhoseIdIsAlreadyAKeyIsAnError)
{
    const auto check = newCashedCheck(25, bank, u"01"_s, QDateTime(QDate(2024, 3, 1), QTime()));
    qevClsCashedChecks list;
    list.addCashedCheck(*check);
    EXPECT_THROW(list.addCashedCheck(*check), RaisedError);
    EXPECT_EQ(list.Count(), 1);

    QDomElement element = list.ExportElements(u"qevClsCashedChecks"_s, u"qevClsCashedCheck"_s);
    element.appendChild(element.firstChild().cloneNode());
    qevClsCashedChecks imported;
    EXPECT_THROW(imported.ImportElements(element), RaisedError);
    EXPECT_EQ(imported.Count(), 1);
    EXPECT_THROW(imported.FromString(fuvModXml::nodeToXml(element)), RaisedError);
    EXPECT_EQ(imported.Count(), 1);
}

TEST_F(DepositTest, CashedCheckListEnumeratesItsChecksInOrder)
{
    cashedCheck(10, bank, u"01"_s, QDateTime(QDate(2024, 3, 2), QTime(9, 0)));
    cashedCheck(20, bank, u"01"_s, QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
    qevClsCashedChecks list;
    list.fillList();
    QList<double> amounts;
    for (const auto& check : list.NewEnum())
        amounts.append(check->amount());
    EXPECT_EQ(amounts, (QList<double>{20, 10}));
}
