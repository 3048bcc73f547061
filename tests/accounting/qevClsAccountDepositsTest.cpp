#include "accounting/qevClsAccountDeposits.h"

#include "accounting/DepositFixture.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountDeposit.h"
#include "accounting/qevClsAccountDepositItemList.h"
#include "common/RaisedError.h"
#include "common/Windows1252.h"
#include "platform/DataFolder.h"
#include "platform/DbConnection.h"
#include "support/FakeGridSink.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

QList<qint32> numbers(const qevClsAccountDeposits& list)
{
    QList<qint32> result;
    for (const auto& deposit : list)
        result.append(deposit->DepositNumber);
    return result;
}

} // namespace

TEST_F(DepositTest, SavedDepositListFiltersByKindAndLocation)
{
    const auto save = [&](qint32 way, double amount, const QString& location, const QDate& date) {
        payment(way, amount, location);
        auto deposit = undeposited(location, way == 4);
        deposit->ActualCashDeposited = way == 4 ? 0 : amount;
        deposit->actualCreditCardDeposited = way == 4 ? amount : 0;
        deposit->DepositDate = date;
        qevClsErrorMsgs errors;
        EXPECT_TRUE(deposit->addToDB(errors));
    };
    save(1, 100, u"01"_s, QDate(2024, 3, 1));
    save(4, 200, u"01"_s, QDate(2024, 3, 3));
    save(1, 50, u"02"_s, QDate(2024, 3, 2));
    struct Case {
        const char* name;
        bool cashOnly;
        bool cardOnly;
        QString location;
        QList<qint32> numbers;
    };
    const Case cases[] = {
        {"every deposit, newest first", false, false, {}, {2, 3, 1}},
        {"cash", true, false, {}, {3, 1}},
        {"cards", false, true, {}, {2}},
        {"both kinds at once list nothing", true, true, {}, {}},
        {"location", false, false, u"02"_s, {3}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        qevClsAccountDeposits list;
        list.cashOnly = entry.cashOnly;
        list.creditCardOnly = entry.cardOnly;
        list.location = entry.location;
        list.fillaccountDeposits(false);
        EXPECT_EQ(numbers(list), entry.numbers);
    }
    qevClsAccountDeposits detailed;
    detailed.fillaccountDeposits(true);
    detailed.fillaccountDeposits(true);
    ASSERT_EQ(detailed.Count(), 3);
    EXPECT_EQ(detailed.item(1)->reciepts().Count(), 1);
    EXPECT_EQ(detailed.item(1)->depositTo().acctName, u"Checking"_s);

    FakeGridSink grid;
    detailed.addToGrid(grid);
    EXPECT_EQ(grid.rowCount(), 4);
    EXPECT_EQ(grid.text(0, 0), u"Deposit Number"_s);
    EXPECT_EQ(grid.text(1, 0), u"2"_s);
    EXPECT_EQ(grid.text(2, 2), u"02"_s);

    qevClsAccountDeposits copy;
    copy.FromString(detailed.ToString());
    EXPECT_EQ(numbers(copy), numbers(detailed));
    // The separator is the ANSI character 142, so the text crosses the
    // wire (Windows-1252) and still splits into its deposits.
    EXPECT_EQ(qevClsAccountDeposits::separator(), Windows1252::toChar(142));
    qevClsAccountDeposits wired;
    wired.FromString(Windows1252::toUnicode(Windows1252::fromUnicode(detailed.ToString())));
    EXPECT_EQ(numbers(wired), numbers(detailed));
    qevClsAccountDeposits empty;
    EXPECT_TRUE(empty.ToString().isEmpty());
    empty.FromString(QString());
    EXPECT_EQ(empty.Count(), 0);
}

TEST_F(DepositTest, DepositsTextFileIsAppendedAtTheGivenPathForItsOwnerOnly)
{
    payment(1, 100);
    auto deposit = undeposited(u"01"_s, false);
    deposit->ActualCashDeposited = 100;
    qevClsErrorMsgs errors;
    ASSERT_TRUE(deposit->addToDB(errors));
    qevClsAccountDeposits list;
    list.fillaccountDeposits(true);

    QTemporaryDir folder;
    const QString path = folder.filePath(u"deposits.txt"_s);
    ASSERT_TRUE(list.printToFile(path));
    ASSERT_TRUE(list.printToFile(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    const QString block = u"Date: 3/2/2024\r\n1  Ann Lee 100 3/1/2024 Cash\r\nCashed Checks\r\n"
                          u"end cashed checks\r\nCash/cc: 100 0\r\nTotal: 100\r\n"
                          u"To Acct: Checking\r\nSurplus: \r\n\r\n"_s;
    EXPECT_EQ(text, block + block);
    EXPECT_EQ(QFileInfo(path).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther |
                                               QFileDevice::WriteGroup | QFileDevice::WriteOther),
              QFileDevice::Permissions());
    EXPECT_FALSE(list.printToFile(folder.filePath(u"missing/deposits.txt"_s)));

    // Without a path the file is "deposits.txt" of the program's data
    // folder; one that cannot be written raises to the caller.
    struct Restore {
        QString path;
        ~Restore() { DataFolder::setCurrent(path); }
    } restore{DataFolder::current().path()};
    QTemporaryDir programFolder;
    DataFolder::setCurrent(programFolder.path());
    list.printToFile();
    QFile inProgramFolder(programFolder.filePath(u"deposits.txt"_s));
    ASSERT_TRUE(inProgramFolder.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(inProgramFolder.readAll()), block);
    DataFolder::setCurrent(programFolder.filePath(u"missing"_s));
    try {
        list.printToFile();
        ADD_FAILURE() << "a folder that is not there raises";
    } catch (const RaisedError& raised) {
        EXPECT_EQ(raised.number(), RaisedError::PathFileAccess);
    }
}

// The file is one of the program's plain text files: a name with an accent
// is written in Windows-1252, one byte a letter, after what the file held.
TEST_F(DepositTest, DepositsTextFileWritesNamesInTheProgramsTextEncoding)
{
    payment(1, 100);
    db->connect()->execute(u"UPDATE tblPerson SET Last_Name = ? WHERE ID = ?"_s,
                           {u"Peña"_s, payer});
    db->connect()->execute(u"UPDATE tblAccounts SET Name = ? WHERE ID = ?"_s,
                           {u"Crédit Agricole"_s, bank});
    auto deposit = undeposited(u"01"_s, false);
    deposit->ActualCashDeposited = 100;
    qevClsErrorMsgs errors;
    ASSERT_TRUE(deposit->addToDB(errors));
    qevClsAccountDeposits list;
    list.fillaccountDeposits(true);

    QTemporaryDir folder;
    const QString path = folder.filePath(u"deposits.txt"_s);
    const QByteArray before("Caf\xe9\r\n");
    {
        QFile earlier(path);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write(before);
    }
    ASSERT_TRUE(list.printToFile(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith(before));
    EXPECT_TRUE(bytes.contains("1  Ann Pe\xf1" "a 100 3/1/2024 Cash\r\n"));
    EXPECT_TRUE(bytes.contains("To Acct: Cr\xe9" "dit Agricole\r\n"));
    EXPECT_EQ(Windows1252::toUnicode(bytes).count(u"Peña"_s), 1);
}

TEST(AccountDepositListKeyTest, AddSharesTheObjectsAndKeysByTheDepositNumber)
{
    qevClsAccountDeposits deposits;
    auto to = std::make_shared<qevClsAccount>();
    auto payments = std::make_shared<qevClsAccountDepositItemList>();
    const auto added = deposits.Add(QDate(2026, 3, 2), 480, 12, false, u"01"_s, to, nullptr,
                                    u"QB"_s, payments, nullptr, nullptr, 0, nullptr, -20);
    ASSERT_TRUE(added);
    EXPECT_EQ(&added->depositTo(), to.get());
    EXPECT_EQ(&added->reciepts(), payments.get());
    EXPECT_EQ(added->DepositNumber, 12);
    EXPECT_DOUBLE_EQ(added->ActualCashDeposited, 480);
    EXPECT_DOUBLE_EQ(added->surplusAmount, -20);
    EXPECT_EQ(added->qbid, u"QB"_s);
    EXPECT_FALSE(deposits.Add(QDate(2026, 3, 3), 1, 12, false, {}, nullptr, nullptr, {}, nullptr,
                              nullptr, nullptr, 0, nullptr, 0))
        << "a number already listed adds nothing";
    EXPECT_EQ(deposits.item(u"12"_s), added);
    // A key no deposit has raises 5, a position outside the list 9, to the
    // caller; nothing leaves the list.
    const auto raised = [](const std::function<void()>& call) {
        try {
            call();
        } catch (const RaisedError& error) {
            return error.number();
        }
        return 0;
    };
    const struct {
        const char* what;
        std::function<void()> call;
        int number;
    } outside[] = {
        {"item(\"13\")", [&deposits] { deposits.item(u"13"_s); }, RaisedError::InvalidArgument},
        {"Remove(\"13\")", [&deposits] { deposits.Remove(u"13"_s); }, RaisedError::InvalidArgument},
        {"item(0)", [&deposits] { deposits.item(0); }, RaisedError::SubscriptOutOfRange},
        {"item(2)", [&deposits] { deposits.item(2); }, RaisedError::SubscriptOutOfRange},
        {"Remove(2)", [&deposits] { deposits.Remove(2); }, RaisedError::SubscriptOutOfRange},
    };
    for (const auto& call : outside)
        EXPECT_EQ(raised(call.call), call.number) << call.what;
    EXPECT_EQ(deposits.Count(), 1);
    deposits.Remove(u"12"_s);
    EXPECT_EQ(deposits.Count(), 0);
}
