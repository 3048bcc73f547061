#include "accounting/AccountingFixture.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountType.h"
#include "admin/qevClsCreditCardType.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"

using namespace Qt::Literals::StringLiterals;

using AccountStorageTest = AccountingTest;

TEST_F(AccountStorageTest, NewAccountsTakeTheNextIdAndStoreTheirType)
{
    EXPECT_EQ(addAccount(u"Checking"_s, 2, u"1000"_s), 1);
    for (int i = 2; i <= 5; ++i)
        addAccount(u"Account "_s + QString::number(i), 6);
    EXPECT_EQ(addAccount(u"Sales"_s, 8), 6);
    EXPECT_EQ(value(u"SELECT accounttypeid FROM tblAccounts WHERE ID = ?"_s, {1}).toInt(), 2);
    EXPECT_EQ(value(u"SELECT accounttypeid FROM tblAccounts WHERE ID = ?"_s, {6}).toInt(), 8);

    qevClsAccount loaded;
    loaded.fromID(1);
    EXPECT_EQ(loaded.acctName, u"Checking"_s);
    EXPECT_EQ(loaded.Number, u"1000"_s);
    EXPECT_EQ(loaded.accountType()->accountType, 2);
    EXPECT_TRUE(loaded.printChecks == false); // not taken over by the load
}

TEST_F(AccountStorageTest, EmptyValuesStoreNullAndKeepWhatOnlyTheirOwnWritesChange)
{
    const qint32 id = addAccount(u"Checking"_s, 2);
    setColumn(id, u"currentCheckNumber"_s, u"1041"_s);
    setColumn(id, u"qbid"_s, u"Q1"_s);
    setColumn(id, u"editSequence"_s, 4);
    qevClsAccount account;
    account.fromID(id);
    account.CurrentCheckNumber.clear();
    account.qbid.clear();
    account.note = QString();
    qevClsErrorMsgs errors;
    ASSERT_TRUE(account.addToDB(errors, false));
    EXPECT_EQ(value(u"SELECT currentCheckNumber FROM tblAccounts WHERE ID = ?"_s, {id}).toString(),
              u"1041"_s);
    EXPECT_EQ(value(u"SELECT qbid FROM tblAccounts WHERE ID = ?"_s, {id}).toString(), u"Q1"_s);
    for (const QString& column : {u"Number"_s, u"Description"_s, u"Note"_s, u"AccountNumber"_s,
                                  u"ParentAccountID"_s, u"cardTypeID"_s})
        EXPECT_TRUE(
            value(u"SELECT "_s + column + u" FROM tblAccounts WHERE ID = ?"_s, {id}).isNull())
            << column.toStdString();
}

// The chart keys an account by its full name in any letter case, so a second
// account of the same name beside the first would drop out of every list;
// the same name under another parent and a number in use are stored.
TEST_F(AccountStorageTest, OnlyANameInUseBesideItIsRefused)
{
    const qint32 assets = addAccount(u"Assets"_s, 12);
    const qint32 equity = addAccount(u"Equity"_s, 5);
    addAccount(u"Checking"_s, 2, u"A100"_s, assets);
    struct Case {
        const char16_t* name;
        const char16_t* number;
        qint32 parent;
        const char16_t* message; // empty: stored
    };
    const Case cases[] = {
        {u"CHECKING", u"", assets, u"The account name CHECKING is already in use."},
        {u"assets", u"", -1, u"The account name assets is already in use."},
        {u"Checking", u"", equity, u""},
        {u"Checking", u"", -1, u""},
        {u"Savings", u"a100", assets, u""},
    };
    for (const Case& c : cases) {
        qevClsAccount account;
        account.acctName = QString::fromUtf16(c.name);
        account.Number = QString::fromUtf16(c.number);
        account.parentID = c.parent;
        account.accountType()->accountType = 2;
        qevClsErrorMsgs errors;
        const QString expected = QString::fromUtf16(c.message);
        EXPECT_EQ(account.addToDB(errors, false), expected.isEmpty()) << expected.toStdString();
        EXPECT_EQ(messages(errors), expected.isEmpty() ? QStringList() : QStringList(expected));
        EXPECT_EQ(account.id == -1, !expected.isEmpty());
    }
    EXPECT_EQ(count(u"tblAccounts"_s), 6);

    // Saving the account itself again is no clash.
    qevClsAccount same;
    same.fromID(3);
    same.acctName = u"checking"_s;
    qevClsErrorMsgs errors;
    EXPECT_TRUE(same.addToDB(errors, false));
}

TEST_F(AccountStorageTest, AParentThatWouldMakeALoopIsRefused)
{
    const qint32 assets = addAccount(u"Assets"_s, 12);
    const qint32 bank = addAccount(u"Bank"_s, 12, {}, assets);
    const qint32 checking = addAccount(u"Checking"_s, 12, {}, bank);
    for (const qint32 parent : {checking, assets}) {
        qevClsAccount account;
        account.fromID(assets);
        account.parentID = parent;
        qevClsErrorMsgs errors;
        EXPECT_FALSE(account.addToDB(errors, false));
        EXPECT_EQ(messages(errors),
                  QStringList(u"An account cannot be placed under itself or one of its own "
                              u"sub-accounts."_s));
    }
    EXPECT_TRUE(
        value(u"SELECT ParentAccountID FROM tblAccounts WHERE ID = ?"_s, {assets}).isNull());
}

// The save catches no engine failure: it reaches the caller, and nothing of
// the account is stored.
TEST_F(AccountStorageTest, AnEngineFailureReachesTheCaller)
{
    const auto connection = db->connect();
    if (db->engine() == SqlEngine::Sqlite) {
        connection->execute(u"CREATE TRIGGER test_refuse_insert BEFORE INSERT ON tblAccounts "
                            u"BEGIN SELECT RAISE(ABORT, 'refused by the test'); END"_s);
    } else {
        connection->execute(u"CREATE FUNCTION test_refuse_insert() RETURNS trigger AS $$ BEGIN "
                            u"RAISE EXCEPTION 'refused by the test'; END $$ LANGUAGE plpgsql"_s);
        connection->execute(u"CREATE TRIGGER test_refuse_insert BEFORE INSERT ON tblAccounts "
                            u"FOR EACH ROW EXECUTE FUNCTION test_refuse_insert()"_s);
    }
    qevClsAccount account;
    account.acctName = u"Checking"_s;
    account.accountType()->accountType = 2;
    qevClsErrorMsgs errors;
    EXPECT_THROW(account.addToDB(errors, false), DbException);
    EXPECT_EQ(errors.Count(), 0);
    EXPECT_EQ(account.id, -1);
    EXPECT_EQ(count(u"tblAccounts"_s), 0);
}

TEST_F(AccountStorageTest, OpeningBalanceIsWrittenOnlyWhenNotEditing)
{
    qevClsAccount account;
    account.acctName = u"Checking"_s;
    account.accountType()->accountType = 2;
    account.OpeningBallance = 500.25;
    account.OpeningBallanceDate = QDate(2024, 1, 2);
    account.CardType()->id = 3;
    qevClsErrorMsgs errors;
    ASSERT_TRUE(account.addToDB(errors, false));
    account.OpeningBallance = 1;
    ASSERT_TRUE(account.addToDB(errors, true));
    qevClsAccount loaded;
    loaded.fromID(account.id);
    EXPECT_DOUBLE_EQ(loaded.OpeningBallance, 500.25);
    EXPECT_EQ(loaded.OpeningBallanceDate, QDate(2024, 1, 2));
    EXPECT_EQ(loaded.CardType()->id, 3);
    EXPECT_EQ(loaded.CardType()->description, u"American Express"_s);
}

TEST_F(AccountStorageTest, LoadingSomethingNotStoredChangesNothing)
{
    qevClsAccount fresh;
    fresh.fromID(-1);
    EXPECT_EQ(fresh.id, -1);
    fresh.acctName = u"kept"_s;
    fresh.fromID(42);
    EXPECT_EQ(fresh.id, 42);
    EXPECT_EQ(fresh.acctName, u"kept"_s);

    const qint32 id = addAccount(u"Linked"_s, 8);
    setColumn(id, u"qbid"_s, u"QB-9"_s);
    qevClsAccount byQbid;
    byQbid.fromQBID(u"qb-9"_s);
    EXPECT_EQ(byQbid.id, id);
    EXPECT_EQ(byQbid.acctName, u"Linked"_s);
}

TEST_F(AccountStorageTest, NextCheckNumbers)
{
    const qint32 bank = addAccount(u"Checking"_s, 2);
    qevClsAccount account;
    account.fromID(bank);
    struct Case {
        const char16_t* stored;
        const char16_t* next;
    };
    const Case cases[] = {{u"1041", u"1042"},
                          {u"0099", u"100"},
                          {u"2147483647", u"2147483648"},
                          {u"99999999998", u"99999999999"},
                          {u"-3", u"-2"}};
    for (const Case& c : cases) {
        setColumn(bank, u"currentCheckNumber"_s, QString::fromUtf16(c.stored));
        qevClsErrorMsgs errors;
        EXPECT_EQ(account.getNextCheckNumber(errors, false), QString::fromUtf16(c.next));
        EXPECT_EQ(
            value(u"SELECT currentCheckNumber FROM tblAccounts WHERE ID = ?"_s, {bank}).toString(),
            QString::fromUtf16(c.stored));
        EXPECT_EQ(account.getNextCheckNumber(errors, true), QString::fromUtf16(c.next));
        EXPECT_EQ(
            value(u"SELECT currentCheckNumber FROM tblAccounts WHERE ID = ?"_s, {bank}).toString(),
            QString::fromUtf16(c.next));
        EXPECT_EQ(errors.Count(), 0);
    }
    // Claims one after another never hand out a number twice.
    setColumn(bank, u"currentCheckNumber"_s, u"1041"_s);
    qevClsAccount otherWorkstation;
    otherWorkstation.fromID(bank);
    qevClsErrorMsgs errors;
    EXPECT_EQ(account.getNextCheckNumber(errors, true), u"1042"_s);
    EXPECT_EQ(otherWorkstation.getNextCheckNumber(errors, true), u"1043"_s);
    EXPECT_EQ(account.CurrentCheckNumber, QString());
}

TEST_F(AccountStorageTest, CheckNumbersRefused)
{
    const qint32 bank = addAccount(u"Checking"_s, 2);
    qevClsAccount account;
    account.fromID(bank);

    qevClsErrorMsgs unset;
    EXPECT_EQ(account.getNextCheckNumber(unset, true), QString());
    EXPECT_EQ(
        messages(unset),
        QStringList(u"Check Numbering for this account has not been set up, please set it."_s));

    setColumn(bank, u"currentCheckNumber"_s, u"99999999999"_s);
    qevClsErrorMsgs big;
    EXPECT_EQ(account.getNextCheckNumber(big, true), QString());
    EXPECT_EQ(messages(big), QStringList(u"Check Number not allowed, too big: 100000000000"_s));
    EXPECT_EQ(
        value(u"SELECT currentCheckNumber FROM tblAccounts WHERE ID = ?"_s, {bank}).toString(),
        u"99999999999"_s);

    setColumn(bank, u"currentCheckNumber"_s, u"12A"_s);
    qevClsErrorMsgs text;
    EXPECT_EQ(account.getNextCheckNumber(text, true), QString());
    EXPECT_EQ(messages(text),
              QStringList(u"The stored check number 12A is not a whole number, please set the "
                          u"check number."_s));

    const qint32 expense = addAccount(u"Rent"_s, 6);
    qevClsAccount rent;
    rent.fromID(expense);
    qevClsErrorMsgs none;
    EXPECT_EQ(rent.getNextCheckNumber(none, true), QString());
    EXPECT_EQ(messages(none), QStringList(u"This account does Not have check numbers."_s));
}

TEST_F(AccountStorageTest, SetCheckNumber)
{
    const qint32 bank = addAccount(u"Checking"_s, 2);
    qevClsAccount account;
    account.fromID(bank);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(account.setCheckNumber(u"500"_s, errors));
    EXPECT_EQ(account.getNextCheckNumber(errors, false), u"501"_s);

    // The number is stored as given, whatever its form; the record's own
    // value stays as it was.
    for (const char16_t* given : {u"five", u"-3", u"0042"}) {
        qevClsErrorMsgs none;
        EXPECT_TRUE(account.setCheckNumber(QString::fromUtf16(given), none));
        EXPECT_EQ(none.Count(), 0);
        EXPECT_EQ(
            value(u"SELECT currentCheckNumber FROM tblAccounts WHERE ID = ?"_s, {bank}).toString(),
            QString::fromUtf16(given));
    }
    EXPECT_EQ(account.CurrentCheckNumber, QString());

    qevClsAccount missing;
    missing.id = 77;
    qevClsErrorMsgs notFound;
    EXPECT_FALSE(missing.setCheckNumber(u"10"_s, notFound));
    EXPECT_EQ(messages(notFound), QStringList(u"Account with ID = 77 Not Found."_s));
}
