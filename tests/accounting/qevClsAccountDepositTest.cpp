#include "accounting/qevClsAccountDeposit.h"

#include "accounting/DepositFixture.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountDepositItem.h"
#include "accounting/qevClsAccountDepositItemList.h"
#include "accounting/qevClsCashedCheck.h"
#include "accounting/qevClsCashedChecks.h"
#include "common/RaisedError.h"
#include "common/ValueText.h"
#include "common/fuvModXml.h"
#include "platform/DbConnection.h"
#include "support/FakeGridSink.h"

#include <QClipboard>
#include <QDomElement>
#include <QGuiApplication>
#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

struct SurplusCase {
    const char* name;
    double cash;       // collected in cash (0: a card deposit)
    double card;       // collected by card
    double actualCash; // counted
    double actualCard; // credited by the bank
    double storedCash; // Actual_Cash
    bool surplusRow;
    double surplus;
    bool againstCardFees;
};

} // namespace

TEST_F(DepositTest, SaveStoresActualAmountsAndTheDifferenceToTheCent)
{
    const SurplusCase cases[] = {
        {"more cash counted", 500, 0, 520, 0, 500, true, 20, false},
        {"cash kept back", 500, 0, 480, 0, 480, true, -20, false},
        {"cash as collected", 500, 0, 500, 0, 500, false, 0, false},
        {"card fee", 0, 300, 0, 291.30, 0, true, -8.70, true},
        {"rounding noise is no surplus", 0.1 + 0.2, 0, 0.3, 0, 0.3, false, 0, false},
    };
    qint32 expectedNumber = 1;
    for (const SurplusCase& entry : cases) {
        SCOPED_TRACE(entry.name);
        const QString location = QString::fromLatin1(entry.name);
        const bool cards = entry.card != 0;
        if (cards) {
            payment(4, entry.card, location);
        } else if (entry.cash == 0.1 + 0.2) {
            payment(1, 0.1, location);
            payment(1, 0.2, location);
        } else {
            payment(1, entry.cash, location);
        }
        auto deposit = undeposited(location, cards);
        deposit->ActualCashDeposited = entry.actualCash;
        deposit->actualCreditCardDeposited = entry.actualCard;
        qevClsErrorMsgs errors;
        ASSERT_TRUE(deposit->addToDB(errors)) << messages(errors).join(u'\n').toStdString();
        EXPECT_EQ(deposit->DepositNumber, expectedNumber);
        EXPECT_NEAR(value(u"SELECT Actual_Cash FROM tblDeposit WHERE Deposit_Number = ?"_s,
                          {expectedNumber})
                        .toDouble(),
                    entry.storedCash, 0.001);
        EXPECT_EQ(count(u"tblPayment"_s, u"depositid = ?"_s, {expectedNumber}),
                  entry.cash == 0.1 + 0.2 ? 2 : 1);
        ASSERT_EQ(count(u"tblSurplusDeposit"_s, u"DepositID = ?"_s, {expectedNumber}),
                  entry.surplusRow ? 1 : 0);
        if (entry.surplusRow) {
            EXPECT_NEAR(value(u"SELECT amount FROM tblSurplusDeposit WHERE DepositID = ?"_s,
                              {expectedNumber})
                            .toDouble(),
                        entry.surplus, 0.001);
            EXPECT_EQ(value(u"SELECT fromAccount FROM tblSurplusDeposit WHERE DepositID = ?"_s,
                            {expectedNumber})
                          .toInt(),
                      entry.againstCardFees ? cardFees : cashSurplus);
        }
        ++expectedNumber;
    }
}

TEST_F(DepositTest, BothAmountsDifferingStoreTheCashDifferenceOnly)
{
    payment(1, 500);
    auto deposit = undeposited(u"01"_s, false);
    deposit->checkCashMoneyOrderOnly = false;
    deposit->ActualCashDeposited = 510;
    deposit->actualCreditCardDeposited = 50;
    qevClsErrorMsgs errors;
    ASSERT_TRUE(deposit->addToDB(errors));
    EXPECT_DOUBLE_EQ(value(u"SELECT amount FROM tblSurplusDeposit"_s).toDouble(), 10);
    EXPECT_EQ(count(u"tblSurplusDeposit"_s), 1);
}

TEST_F(DepositTest, CashPaidOutForACashedCheckIsNotInTheDrawer)
{
    payment(1, 400);
    cashedCheck(100, undepositedFunds);
    auto deposit = undeposited(u"01"_s, false);
    EXPECT_DOUBLE_EQ(deposit->totalCash(), 300);
    EXPECT_DOUBLE_EQ(deposit->totalCheckAndMoneyorder(), 100);
    EXPECT_DOUBLE_EQ(deposit->total(), 400);

    FakeGridSink grid;
    deposit->addToGridForaccountDeposit(grid);
    // Payment row 1, blank row 2, separator row 3, the check on row 4, totals row 5.
    EXPECT_EQ(grid.text(3, 3), u"Cashed"_s);
    EXPECT_EQ(grid.text(3, 0), QString(26, u'*'));
    EXPECT_EQ(grid.text(4, 1), u"check"_s);
    EXPECT_EQ(grid.text(4, 6), u"-100"_s);
    EXPECT_EQ(grid.text(4, 7), u"100"_s);
    EXPECT_EQ(grid.text(5, 6), u"300"_s);
    EXPECT_EQ(grid.text(5, 7), u"100"_s);

    deposit->ActualCashDeposited = 300;
    qevClsErrorMsgs errors;
    ASSERT_TRUE(deposit->addToDB(errors));
    EXPECT_EQ(count(u"tblCashedChecks"_s, u"depositID = 1"_s), 1);
    EXPECT_EQ(count(u"tblSurplusDeposit"_s), 0);
}

TEST_F(DepositTest, ResavingAfterDroppingAPaymentKeepsTheNumberAndReleasesIt)
{
    payment(1, 100);
    const qint32 dropped = payment(1, 50);
    auto deposit = undeposited(u"01"_s, false);
    deposit->ActualCashDeposited = 150;
    qevClsErrorMsgs errors;
    ASSERT_TRUE(deposit->addToDB(errors));
    deposit->reciepts().Remove(2);
    deposit->ActualCashDeposited = 100;
    ASSERT_TRUE(deposit->addToDB(errors)) << messages(errors).join(u'\n').toStdString();
    EXPECT_EQ(deposit->DepositNumber, 1);
    EXPECT_EQ(count(u"tblDeposit"_s), 1);
    EXPECT_EQ(value(u"SELECT depositid FROM tblPayment WHERE id = ?"_s, {dropped}).toInt(), 0);
    EXPECT_EQ(undeposited(u"01"_s, false)->reciepts().Count(), 1);
}

TEST_F(DepositTest, TwoDepositsRacingForOnePaymentRefuseTheSecond)
{
    payment(1, 100);
    auto first = undeposited(u"01"_s, false);
    auto second = undeposited(u"01"_s, false);
    first->ActualCashDeposited = second->ActualCashDeposited = 100;
    qevClsErrorMsgs errors;
    ASSERT_TRUE(first->addToDB(errors));
    EXPECT_FALSE(second->addToDB(errors));
    EXPECT_EQ(messages(errors), QStringList{qevClsAccountDeposit::takenMeanwhileMessage()});
    EXPECT_EQ(second->DepositNumber, -1);
    EXPECT_EQ(count(u"tblDeposit"_s), 1);
    EXPECT_EQ(count(u"tblPayment"_s, u"depositid = 1"_s), 1);
}

TEST_F(DepositTest, AFailureMidSaveLeavesNothing)
{
    payment(1, 100);
    auto deposit = undeposited(u"01"_s, false);
    deposit->ActualCashDeposited = 90;
    failInsertsInto(u"tblSurplusDeposit"_s);
    qevClsErrorMsgs errors;
    EXPECT_FALSE(deposit->addToDB(errors));
    EXPECT_EQ(errors.Count(), 1);
    EXPECT_EQ(deposit->DepositNumber, -1);
    EXPECT_EQ(count(u"tblDeposit"_s), 0);
    EXPECT_EQ(count(u"tblPayment"_s, u"depositid <> 0"_s), 0);
}

TEST_F(DepositTest, RefusalsWriteNothing)
{
    qevClsErrorMsgs errors;
    EXPECT_FALSE(undeposited(u"01"_s, false)->addToDB(errors));
    EXPECT_EQ(messages(errors), QStringList{u"There are no payments to deposit"_s});

    payment(1, 100);
    setColumn(undepositedFunds, u"bucketid"_s, QVariant());
    qevClsErrorMsgs noAccount;
    EXPECT_FALSE(undeposited(u"01"_s, false)->addToDB(noAccount));
    EXPECT_EQ(messages(noAccount), QStringList{u"Undeposited funds account is not setup."_s});
    EXPECT_EQ(count(u"tblDeposit"_s), 0);
}

TEST_F(DepositTest, RemoveLastTakesTheNewestDepositOfTheKind)
{
    payment(1, 100);
    auto cash = undeposited(u"01"_s, false);
    cash->ActualCashDeposited = 100;
    qevClsErrorMsgs errors;
    ASSERT_TRUE(cash->addToDB(errors));
    payment(4, 200);
    auto card = undeposited(u"01"_s, true);
    card->actualCreditCardDeposited = 200;
    ASSERT_TRUE(card->addToDB(errors));
    payment(1, 30);
    auto laterCash = undeposited(u"01"_s, false);
    laterCash->ActualCashDeposited = 30;
    ASSERT_TRUE(laterCash->addToDB(errors));

    qevClsAccountDeposit remover;
    ASSERT_TRUE(remover.removeLastDeposit(u"01"_s, false, true, errors));
    EXPECT_EQ(remover.DepositNumber, 3);
    EXPECT_EQ(count(u"tblDeposit"_s), 2);
    EXPECT_EQ(undeposited(u"01"_s, false)->reciepts().Count(), 1);

    ASSERT_TRUE(qevClsAccountDeposit().removeLastDeposit(u"01"_s, true, false, errors));
    EXPECT_EQ(count(u"tblDeposit"_s, u"Deposit_Number = 2"_s), 0);
    qevClsErrorMsgs none;
    EXPECT_FALSE(qevClsAccountDeposit().removeLastDeposit(u"02"_s, true, false, none));
    EXPECT_EQ(messages(none), QStringList{u"There is no deposit to remove."_s});
}

TEST_F(DepositTest, LoadReadsTheSavedDepositBack)
{
    payment(1, 1000);
    auto deposit = undeposited(u"01"_s, false);
    deposit->ActualCashDeposited = 990;
    qevClsErrorMsgs errors;
    ASSERT_TRUE(deposit->addToDB(errors));

    qevClsAccountDeposit loaded;
    loaded.DepositNumber = 1;
    ASSERT_TRUE(loaded.loadExistingDeposit(errors));
    EXPECT_DOUBLE_EQ(loaded.ActualCashDeposited, 990);
    EXPECT_DOUBLE_EQ(loaded.surplusAmount, -10);
    EXPECT_EQ(loaded.surplusFunds().id, cashSurplus);
    EXPECT_EQ(loaded.depositFrom().id, undepositedFunds);
    EXPECT_EQ(loaded.depositTo().acctName, u"Checking"_s);
    EXPECT_EQ(loaded.reciepts().Count(), 1);
    EXPECT_DOUBLE_EQ(loaded.total(), 990);

    qevClsAccountDeposit missing;
    missing.DepositNumber = 42;
    qevClsErrorMsgs notFound;
    EXPECT_FALSE(missing.loadExistingDeposit(notFound));
    EXPECT_EQ(messages(notFound), QStringList{u"Deposit Number 42 Not Found."_s});
}

TEST_F(DepositTest, TextFormRestoresEveryField)
{
    payment(4, 300);
    cashedCheck(25, bank);
    auto deposit = undeposited(u"01"_s, true);
    deposit->actualCreditCardDeposited = 291.3;
    deposit->qbid = u"QB-7"_s;
    deposit->surplusAmount = -8.7;
    qevClsAccountDeposit copy;
    copy.FromString(deposit->ToString());
    EXPECT_TRUE(copy.creditCardsOnly);
    EXPECT_FALSE(copy.checkCashMoneyOrderOnly);
    EXPECT_TRUE(copy.notDeposited);
    EXPECT_EQ(copy.location, u"01"_s);
    EXPECT_EQ(copy.qbid, u"QB-7"_s);
    EXPECT_DOUBLE_EQ(copy.actualCreditCardDeposited, 291.3);
    EXPECT_DOUBLE_EQ(copy.surplusAmount, -8.7);
    EXPECT_EQ(copy.DepositDate, QDate(2024, 3, 2));
    EXPECT_EQ(copy.depositTo().id, bank);
    ASSERT_EQ(copy.reciepts().Count(), 1);
    EXPECT_DOUBLE_EQ(copy.reciepts().item(1)->creditCard, 300);
    ASSERT_EQ(copy.cashedChecks().Count(), 1);
    EXPECT_DOUBLE_EQ(copy.cashedChecks().item(1)->amount(), 25);
}

// A deposit not yet dated carries the zero date, in its text form too.
TEST_F(DepositTest, AnUndatedDepositCarriesTheZeroDate)
{
    payment(4, 300);
    qevClsAccountDeposit fresh;
    EXPECT_EQ(fresh.DepositDate, ValueText::zeroDate());
    auto deposit = undeposited(u"01"_s, true);
    deposit->DepositDate = fresh.DepositDate;
    const QDomElement element = deposit->ExportElement(u"qevClsAccountDeposit"_s);
    EXPECT_EQ(fuvModXml::nodeText(element, u"DepositDate"_s),
              ValueText::fromDate(ValueText::zeroDate()));
    qevClsAccountDeposit copy;
    copy.FromString(deposit->ToString());
    EXPECT_EQ(copy.DepositDate, ValueText::zeroDate());
    EXPECT_EQ(copy.location, u"01"_s);
    ASSERT_EQ(copy.reciepts().Count(), 1);
    EXPECT_DOUBLE_EQ(copy.reciepts().item(1)->creditCard, 300);
}

TEST(DepositItemListTest, ItemsAddedUnderAKeyAreFoundAndRemovedByIt)
{
    qevClsAccountDepositItemList list;
    list.Add(u"Ann"_s, 0, 50, 0, QDate(2026, 3, 2).startOfDay(), u"Cash"_s, u"JD"_s, u"01"_s, {}, 7, {}, 1,
             u"R7"_s);
    list.Add(u"Bob"_s, 0, 0, 20, QDate(2026, 3, 3).startOfDay(), u"Check"_s, u"JD"_s, u"01"_s, {}, 8, {}, 2);
    ASSERT_TRUE(list.item(u"r7"_s)) << "keys ignore letter case";
    EXPECT_EQ(list.item(u"r7"_s), list.item(1));
    EXPECT_THROW(list.item(u"R8"_s), RaisedError);
    EXPECT_THROW(list.Add(u"Cy"_s, 0, 1, 0, {}, u"Cash"_s, {}, {}, {}, 9, {}, 1, u"R7"_s),
                 RaisedError);
    EXPECT_THROW(list.Remove(u"R8"_s), RaisedError);
    list.Remove(u"R7"_s);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.item(1)->id, 8);
    EXPECT_THROW(list.item(u"R7"_s), RaisedError);
}

TEST(DepositItemListTest, TheGridShowsAmountsAsPlainNumbersAndTwoEmptyRowsBelow)
{
    qevClsAccountDepositItemList list;
    FakeGridSink empty;
    EXPECT_EQ(list.addToGrid(empty), 3);
    EXPECT_EQ(empty.rowCount(), 3) << "the headings and two empty rows";

    list.Add(u"Ann"_s, 0, 0, 0, QDate(2026, 3, 2).startOfDay(), u"Cash"_s, u"JD"_s, u"01"_s, {}, 7,
             {}, 1);
    list.Add(u"Bob"_s, 0, 0, 50, QDate(2026, 3, 2).startOfDay(), u"Check"_s, u"JD"_s, u"01"_s, {},
             8, {}, 2);
    list.Add(u"Cy"_s, 12.5, 0, 0, QDate(2026, 3, 2).startOfDay(), u"Visa"_s, u"JD"_s, u"01"_s, {},
             9, {}, 4);
    FakeGridSink grid;
    EXPECT_EQ(list.addToGrid(grid), 6);
    // Columns 6 to 8: cash, check or money order, credit card.
    EXPECT_EQ(grid.text(1, 6), u"0"_s);
    EXPECT_EQ(grid.text(2, 7), u"50"_s);
    EXPECT_EQ(grid.text(3, 8), u"12.5"_s);
}

TEST(DepositItemListTest, KeysStayWithTheirItemsAfterRemovalsInTheMiddle)
{
    qevClsAccountDepositItemList list;
    for (qint32 id = 1; id <= 6; ++id)
        list.Add(u"Payer"_s, 0, id, 0, QDate(2026, 3, id).startOfDay(), u"Cash"_s, u"JD"_s, u"01"_s,
                 {}, id, {}, 1, id == 6 ? QString() : u"R%1"_s.arg(id));
    list.Remove(2);
    list.Remove(u"r4"_s);
    list.removeAfterReciptDate(QDate(2026, 3, 4).startOfDay()); // 5 and 6 leave
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.item(u"R1"_s)->id, 1);
    EXPECT_EQ(list.item(u"R3"_s)->id, 3);
    EXPECT_EQ(list.item(2), list.item(u"R3"_s));
    for (const QString& gone : {u"R2"_s, u"R4"_s, u"R5"_s})
        EXPECT_THROW(list.item(gone), RaisedError) << gone.toStdString();
    // A key that left is free again.
    list.Add(u"Again"_s, 0, 9, 0, QDate(2026, 3, 9).startOfDay(), u"Cash"_s, u"JD"_s, u"01"_s, {},
             9, {}, 1, u"R2"_s);
    list.removeAfterReciptNumber(3); // 3 and 9 leave
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.item(u"R1"_s)->id, 1);
    EXPECT_THROW(list.item(u"R2"_s), RaisedError);
    EXPECT_THROW(list.item(u"R3"_s), RaisedError);
}

TEST(DepositItemListTest, APositionOrKeyOutsideTheListRaisesToTheCaller)
{
    qevClsAccountDepositItemList list;
    list.Add(u"Ann"_s, 0, 50, 0, QDate(2026, 3, 2).startOfDay(), u"Cash"_s, u"JD"_s, u"01"_s, {}, 7, {}, 1);
    list.Add(u"Bob"_s, 0, 0, 20, QDate(2026, 3, 3).startOfDay(), u"Check"_s, u"JD"_s, u"01"_s, {}, 8, {}, 2);
    // A position raises 9 "Subscript out of range", a key 5 "Invalid
    // procedure call or argument".
    const auto raises = [](const std::function<void()>& call,
                           int number = RaisedError::SubscriptOutOfRange) {
        try {
            call();
        } catch (const RaisedError& raised) {
            return raised.number() == number;
        }
        return false;
    };
    struct Case {
        const char* what;
        std::function<void()> call;
        int number;
    };
    const Case cases[] = {
        {"item(0)", [&list] { list.item(0); }, RaisedError::SubscriptOutOfRange},
        {"item(3)", [&list] { list.item(3); }, RaisedError::SubscriptOutOfRange},
        {"item of a key no item has", [&list] { list.item(u"R9"_s); },
         RaisedError::InvalidArgument},
        {"Remove of a key no item has", [&list] { list.Remove(u"R9"_s); },
         RaisedError::InvalidArgument},
        {"Remove(0)", [&list] { list.Remove(0); }, RaisedError::SubscriptOutOfRange},
        {"Remove(3)", [&list] { list.Remove(3); }, RaisedError::SubscriptOutOfRange},
        {"Remove(-1)", [&list] { list.Remove(-1); }, RaisedError::SubscriptOutOfRange},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(raises(c.call, c.number)) << c.what;
    ASSERT_EQ(list.Count(), 2) << "nothing left the list";
    list.Remove(2);
    EXPECT_EQ(list.item(1)->id, 7);
    EXPECT_TRUE(raises([&list] { list.item(2); })) << "the position that left";
}

TEST_F(DepositTest, PaymentsOfOneDayKeepTheirTimeOfDayInTheDepositList)
{
    const QDate day(2024, 3, 1);
    const qint32 morning = payment(1, 10, u"01"_s, day);
    const qint32 afternoon = payment(1, 20, u"01"_s, day);
    const qint32 evening = payment(2, 30, u"01"_s, day);
    const auto stamp = [&](qint32 paymentId, const QTime& time) {
        db->connect()->execute(u"UPDATE tblPaymentGroup SET paymentDate = ? WHERE id = "
                               u"(SELECT PaymentGroupID FROM tblPayment WHERE id = ?)"_s,
                               {QDateTime(day, time), paymentId});
    };
    stamp(morning, QTime(10, 0));
    stamp(afternoon, QTime(15, 42));
    stamp(evening, QTime(18, 5, 30));

    auto deposit = undeposited(u"01"_s, false);
    qevClsAccountDepositItemList& items = deposit->reciepts();
    ASSERT_EQ(items.Count(), 3);
    EXPECT_EQ(items.item(2)->payDate, QDateTime(day, QTime(15, 42)));

    // The grid and the text form carry the time of day.
    FakeGridSink grid;
    items.addToGrid(grid);
    EXPECT_EQ(grid.text(1, 3), u"3/1/2024 10:00:00 AM"_s);
    qevClsAccountDepositItem back;
    back.ImportElement(items.item(3)->ExportElement(u"qevClsAccountDepositItem"_s));
    EXPECT_EQ(back.payDate, QDateTime(day, QTime(18, 5, 30)));

    // Removing after the afternoon payment keeps the two taken up to it.
    items.removeAfterReciptDate(items.item(2)->payDate);
    ASSERT_EQ(items.Count(), 2);
    EXPECT_EQ(items.item(1)->id, morning);
    EXPECT_EQ(items.item(2)->id, afternoon);
}

// Filling the list leaves the text of its statement on the clipboard, in
// place of what was there, whether or not a payment is found.
TEST_F(DepositTest, FillingThePaymentListPutsItsStatementOnTheClipboard)
{
    const qint32 paid = payment(1, 10);
    const struct {
        const char* name;
        const char* location;
        qint32 found;
    } cases[] = {{"a location with a payment", "01", 1}, {"a location without one", "02", 0}};
    for (const auto& road : cases) {
        SCOPED_TRACE(road.name);
        QGuiApplication::clipboard()->setText(u"1HGCM82633A004352"_s);
        qevClsAccountDepositItemList list;
        list.location = QString::fromLatin1(road.location);
        list.fillList();
        ASSERT_EQ(list.Count(), road.found);
        if (road.found > 0) {
            EXPECT_EQ(list.item(1)->id, paid);
        }
        const QString copied = QGuiApplication::clipboard()->text();
        EXPECT_TRUE(copied.startsWith(u"SELECT "_s)) << copied.toStdString();
        EXPECT_TRUE(copied.contains(u"FROM tblPaymentGroup"_s)) << copied.toStdString();
        EXPECT_TRUE(copied.contains(u"ORDER BY"_s)) << copied.toStdString();
    }
}
