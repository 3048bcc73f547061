#include "accounting/qevClsTransaction.h"

#include "accounting/RegisterFixture.h"
#include "accounting/RegisterLineDeal.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsTransactionLine.h"
#include "accounting/qevClsTransactionLineList.h"
#include "accounting/qevClsTransactionList.h"
#include "common/RaisedError.h"
#include "common/fuvModXml.h"
#include "deal/qevClsDeal.h"
#include "inventory/qevClsCar.h"
#include "inventory/qevClsColorList.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsOtherName.h"
#include "parties/qevClsPerson.h"
#include "platform/DbConnection.h"

#include <QDomElement>

using namespace Qt::Literals::StringLiterals;

namespace {

using TransactionRecordTest = RegisterTest;

TEST_F(TransactionRecordTest, ANewTransactionHasItsDefaults)
{
    const qevClsTransaction made;
    EXPECT_EQ(made.id, -1);
    EXPECT_EQ(made.pendingID, -1);
    EXPECT_EQ(made.transactionCleardate, QDate(1900, 1, 1).startOfDay());
    EXPECT_EQ(made.list().Count(), 0);
    EXPECT_EQ(made.total(), 0);
    EXPECT_TRUE(made.partsHaveSameAccount());
}

TEST_F(TransactionRecordTest, ThePayeeIsTheCompanyAboveOneThenTheCustomerThenTheOtherName)
{
    qevClsTransaction made;
    made.PaymentTo().companyid = 1;
    made.PaymentTo().companyName = u"Our Lot"_s;
    made.paymenttoCust().setId(5);
    made.paymenttoCust().setFirstName(u"Dana"_s);
    made.paymenttoCust().setLastName(u"Rivera"_s);
    made.paymentToOther().setFirstName(u"Sam"_s);
    made.paymentToOther().setLastName(u"Ortiz"_s);
    EXPECT_EQ(made.Payee(), u"Dana Rivera"_s);
    made.PaymentTo().companyid = 7;
    EXPECT_EQ(made.Payee(), u"Our Lot"_s);
    made.PaymentTo().companyid = -1;
    made.paymenttoCust().setId(-1);
    qevClsTransaction copied;
    copied.copy(made);
    EXPECT_EQ(copied.Payee(), u"Sam Ortiz"_s);
}

TEST_F(TransactionRecordTest, TheTotalIsRoundedToCentsAndAccountsMustAgree)
{
    const auto made = check(bank, {{10.004, 4}, {0.001, 4}});
    EXPECT_DOUBLE_EQ(made->total(), 10.01);
    struct Case {
        std::vector<Line> lines;
        bool same;
    };
    for (const Case& c : {Case{{{1, -1}, {1, 4}, {1, 4}}, true}, Case{{{1, 4}, {1, -1}}, false},
                          Case{{{1, 4}, {1, 9}}, false}})
        EXPECT_EQ(check(bank, c.lines)->partsHaveSameAccount(), c.same);
}

TEST_F(TransactionRecordTest, TheXmlFormGivesBackEveryField)
{
    auto made =
        check(bank, {{120, expense, -1, u"Paper"_s}, {30.5, inventory, 12, u"Tires"_s}}, u"1001"_s);
    made->id = 44;
    made->transactionCleardate = QDate(2024, 3, 9).startOfDay();
    made->memo = u"March"_s;
    made->Void = true;
    made->toPrint = true;
    made->pendingID = 3;
    made->qbid = u"QB-1"_s;
    made->EditSequence = 6;
    made->changeJournalID = u"CJ"_s;
    made->doNotAddToQB = true;
    made->PaymentTo().companyid = 9;
    made->paymentToOther().setId(4);
    made->list().item(2)->deal->car().setMake(u"Ford"_s);
    made->list().item(2)->deal->car().setIsSold(true);

    qevClsTransaction back;
    back.FromString(made->ToString());
    EXPECT_EQ(back.ToString(), made->ToString());
    EXPECT_EQ(back.compare(*made), 0);
    EXPECT_EQ(back.pendingID, 3);
    EXPECT_EQ(back.transactionCleardate, QDate(2024, 3, 9).startOfDay());
    EXPECT_EQ(back.list().item(2)->stockNum(), 12);
    EXPECT_EQ(back.list().item(2)->deal->car().Make(), u"Ford"_s);
    // The vehicle comes back classified as it was, for the line rules.
    EXPECT_TRUE(back.list().item(2)->deal->car().isSold());
    EXPECT_EQ(back.paymentToOther().id(), 4);
}

TEST_F(TransactionRecordTest, ALinePositionOutsideTheListIsAnError)
{
    auto made = check(bank, {{10, expense, -1, u"Paper"_s}}, u"1001"_s);
    qevClsTransactionLineList& lines = made->list();
    QStringList walked;
    for (const auto& line : lines.NewEnum())
        walked.append(line->memo);
    EXPECT_EQ(walked, QStringList{u"Paper"_s});
    for (const qint32 position : {0, 2}) {
        SCOPED_TRACE(position);
        EXPECT_THROW(lines.item(position), RaisedError);
        EXPECT_THROW(lines.Remove(position), RaisedError);
    }
    EXPECT_EQ(lines.Count(), 1);
    lines.Remove(1);
    EXPECT_EQ(lines.Count(), 0);
}

// The register list raises the collection's error for a position it does
// not hold, and leaves its items as they were.
TEST_F(TransactionRecordTest, ATransactionPositionOutsideTheRegisterListIsAnError)
{
    qevClsTransactionList checks;
    checks.addTransaction(*check(bank, {{10, expense, -1, u"Paper"_s}}, u"1001"_s));
    for (const qint32 position : {-1, 0, 2}) {
        SCOPED_TRACE(position);
        try {
            checks.item(position);
            ADD_FAILURE() << "item answered";
        } catch (const RaisedError& failure) {
            EXPECT_EQ(failure.number(), RaisedError::SubscriptOutOfRange);
        }
        EXPECT_THROW(checks.Remove(position), RaisedError);
    }
    EXPECT_EQ(checks.Count(), 1);
    EXPECT_EQ(checks.item(1)->CheckNumber, u"1001"_s);
    checks.Remove(1);
    EXPECT_EQ(checks.Count(), 0);
}

TEST_F(TransactionRecordTest, AMissingTextElementReadsAsZero)
{
    auto made = check(bank, {{10, expense, -1, u"Paper"_s}}, u"1001"_s);
    made->qbid = u"QB-1"_s;
    made->changeJournalID = u"CJ"_s;
    QDomElement element = made->ExportElement(u"qevClsTransaction"_s);
    for (const QString& name : {u"checkNumber"_s, u"qbid"_s, u"changeJournalID"_s, u"memo"_s})
        element.removeChild(element.firstChildElement(name));
    qevClsTransaction read;
    read.ImportElement(element);
    EXPECT_EQ(read.CheckNumber, u"0"_s);
    EXPECT_EQ(read.qbid, u"0"_s);
    EXPECT_EQ(read.changeJournalID, u"0"_s);
    EXPECT_EQ(read.memo, u"0"_s);
}

// A transaction document needs its account, company and person, and each
// line its account and vehicle: a document without one is not read.
TEST_F(TransactionRecordTest, ADocumentWithoutItsPartsIsNotRead)
{
    auto made = check(bank, {{10, expense, -1, u"Paper"_s}}, u"1001"_s);
    for (const QString& name : {u"qevClsAccount"_s, u"qevClsCompany"_s, u"qevClsPerson"_s}) {
        SCOPED_TRACE(name.toStdString());
        QDomElement element = made->ExportElement(u"qevClsTransaction"_s);
        element.removeChild(element.firstChildElement(name));
        qevClsTransaction read;
        EXPECT_THROW(read.ImportElement(element), RaisedError);
    }
    qevClsTransaction notATransaction;
    EXPECT_THROW(notATransaction.FromString(u"<qevClsPerson><id>5</id></qevClsPerson>"_s),
                 RaisedError);
    for (const QString& name : {u"qevClsAccount"_s, u"qevClsDeal"_s}) {
        SCOPED_TRACE(name.toStdString());
        QDomElement element = made->list().item(1)->ExportElement(u"qevClsTransactionLine"_s);
        element.removeChild(element.firstChildElement(name));
        qevClsTransactionLine line;
        EXPECT_THROW(line.ImportElement(element), RaisedError);
    }
}

TEST_F(TransactionRecordTest, TheShortChangeFormOfThePaymentsIsStillRead)
{
    qevClsAccount drawer;
    drawer.id = 112;
    const QString older = u"<qevClsTransaction><id>7</id>"_s +
                          fuvModXml::nodeToXml(drawer.ExportElement(u"qevClsAccount"_s)) +
                          u"<amount>10.5</amount><lineAccountID>15</lineAccountID>"
                          u"<transactionDate>3/15/2024</transactionDate><memo>Change</memo>"
                          u"<payee>8</payee></qevClsTransaction>"_s;
    qevClsTransaction read;
    read.FromString(older);
    EXPECT_EQ(read.id, 7);
    EXPECT_EQ(read.account().id, 112);
    EXPECT_DOUBLE_EQ(read.total(), 10.5);
    ASSERT_EQ(read.list().Count(), 1);
    EXPECT_EQ(read.list().item(1)->account->id, 15);
    EXPECT_EQ(read.transactiondate, QDate(2024, 3, 15).startOfDay());
    EXPECT_EQ(read.paymenttoCust().id(), 8);
}

TEST_F(TransactionRecordTest, CompareOrdersByTheKeysAndCountsTheOtherName)
{
    const auto first = check(bank, {{10, expense}}, u"100"_s);
    const auto second = check(bank, {{10, expense}}, u"99"_s);
    EXPECT_EQ(first->compare(*second), -1);
    EXPECT_EQ(second->compare(*first), 1);
    second->CheckNumber = u"100"_s;
    second->transactionCleardate = QDate(2024, 5, 1).startOfDay();
    EXPECT_EQ(first->compare(*second), 0);
    second->paymentToOther().setId(3);
    EXPECT_NE(first->compare(*second), 0);
    const auto fewer = check(bank, {{10, expense}, {1, expense}});
    const auto more = check(bank, {{1, expense}, {1, expense}, {1, expense}});
    EXPECT_EQ(fewer->list().compare(more->list()), -1);
    const auto abc = check(bank, {{1, expense, -1, u"abc"_s}});
    const auto abd = check(bank, {{1, expense, -1, u"abd"_s}});
    EXPECT_EQ(abc->list().compare(abd->list()), -1);
}

TEST_F(TransactionRecordTest, ATimeOfDayIsKeptInTheRecordItsTextAndTheOrder)
{
    const QDate day(2024, 3, 15);
    const auto afternoon = check(bank, {{10, expense}}, u"100"_s);
    afternoon->transactiondate = QDateTime(day, QTime(15, 15));
    afternoon->transactionCleardate = QDateTime(QDate(2024, 3, 18), QTime(10, 5, 30));
    const QDomElement written = afternoon->ExportElement(u"qevClsTransaction"_s);
    EXPECT_EQ(fuvModXml::nodeText(written, u"date"_s), u"3/15/2024 3:15:00 PM"_s);
    EXPECT_EQ(fuvModXml::nodeText(written, u"clearDate"_s), u"3/18/2024 10:05:30 AM"_s);

    qevClsTransaction back;
    back.FromString(afternoon->ToString());
    EXPECT_EQ(back.transactiondate, QDateTime(day, QTime(15, 15)));
    EXPECT_EQ(back.transactionCleardate, QDateTime(QDate(2024, 3, 18), QTime(10, 5, 30)));
    qevClsTransaction copied;
    copied.copy(*afternoon);
    EXPECT_EQ(copied.transactiondate, QDateTime(day, QTime(15, 15)));

    const auto morning = check(bank, {{10, expense}}, u"100"_s);
    morning->transactiondate = QDateTime(day, QTime(9, 0));
    EXPECT_EQ(afternoon->compare(*morning), 1);
    EXPECT_EQ(morning->compare(*afternoon), -1);

    // Midnight is the date alone, and a text holding the date alone (as
    // every text written before) reads as midnight.
    morning->transactiondate = QDateTime(day, QTime(0, 0));
    const QString midnight = morning->ToString();
    EXPECT_EQ(fuvModXml::nodeText(morning->ExportElement(u"qevClsTransaction"_s), u"date"_s),
              u"3/15/2024"_s);
    qevClsTransaction older;
    older.FromString(midnight);
    EXPECT_EQ(older.transactiondate, QDateTime(day, QTime(0, 0)));
}

TEST_F(TransactionRecordTest, ACopySharesNothingWithItsSource)
{
    auto source = check(bank, {{25, expense}});
    qevClsTransaction copied;
    copied.copy(*source);
    source->list().item(1)->account->acctName = u"Renamed"_s;
    source->account().acctName = u"Other"_s;
    EXPECT_NE(copied.list().item(1)->account->acctName, u"Renamed"_s);
    EXPECT_NE(copied.account().acctName, u"Other"_s);
    qevClsTransactionLineList shared;
    shared.addLine(*source->list().item(1));
    source->list().item(1)->account->acctName = u"Seen"_s;
    EXPECT_EQ(shared.item(1)->account->acctName, u"Seen"_s);
}

TEST_F(TransactionRecordTest, VerifyClassGivesEveryMessageInOrder)
{
    qevClsTransaction blank;
    blank.memo = QString(150, u'x');
    qevClsErrorMsgs errors;
    EXPECT_FALSE(blank.verifyClass(errors));
    EXPECT_EQ(messages(errors),
              (QStringList{u"You cannot record a blank transaction.  Please fill in the "
                           u"appropriate fields and try again."_s,
                           u"Memo must be 100 characters or less"_s,
                           u"Please enter which account the transaction is from"_s,
                           u"Transaction must be for more than $0.00"_s}));

    struct Case {
        double amount;
        bool isVoid;
        QStringList expected;
    };
    const Case cases[] = {
        {0, true, {}},
        {5, true, {u"Voided transactions must be for $0.00"_s}},
        {-5, false, {u"Transaction cannot be negative"_s}},
        {-5,
         true,
         {u"Voided transactions must be for $0.00"_s, u"Transaction cannot be negative"_s}},
        {1000000000, false, {}},
    };
    for (const Case& c : cases) {
        auto made = check(bank, {{c.amount, expense}});
        made->Void = c.isVoid;
        made->memo = QString(100, u'm');
        qevClsErrorMsgs found;
        EXPECT_EQ(made->verifyClass(found), c.expected.isEmpty());
        EXPECT_EQ(messages(found), c.expected) << c.amount;
    }
}

TEST_F(TransactionRecordTest, LineRulesTieVehiclesToInventoryAndCostOfGoods)
{
    // The rules go by the line's vehicle as the register last classified it,
    // not by the deal table: car 13 is sold there, car 12 in stock.
    vehicles->add(12, u"1FTEX15H1RKA00012"_s, 0);
    vehicles->add(13, u"1FTEX15H1RKA00013"_s, 1);
    struct Case {
        Line line;
        bool sold;
        QStringList expected;
    };
    const Case cases[] = {
        {{5, inventory},
         false,
         {u"Line 1: A line using Inventory Asset account must contain a deal."_s}},
        {{5, costOfGoods},
         false,
         {u"Line 1: A line using Cost of Goods account must contain a deal."_s}},
        {{5, inventory, 12}, false, {}},
        {{5, inventory, 13}, false, {}},
        {{5, costOfGoods, 13}, true, {}},
        {{5, inventory, 12},
         true,
         {u"Line 1: The account used for a sold car should be Cost of Goods"_s}},
        {{5, costOfGoods, 13},
         false,
         {u"Line 1: The account used for an unsold car should be Inventory Asset"_s}},
        {{5, expense, 12},
         false,
         {u"Line 1: The account used for an unsold car should be Inventory Asset"_s}},
        {{25, -1}, false, {u"Line 1: An account must be assigned for any non zero amount"_s}},
        {{-25, -1}, false, {u"Line 1: An account must be assigned for any non zero amount"_s}},
        {{0, -1}, false, {}},
        {{10, -1, 13},
         true,
         {u"Line 1: The account used for a sold car should be Cost of Goods"_s,
          u"Line 1: An account must be assigned for any non zero amount"_s}},
        {{5, expense, 0}, true, {}},
        {{5, expense, -1, QString(101, u'm')},
         false,
         {u"Line 1: Memo must be 100 characters or less"_s}},
    };
    for (const Case& c : cases) {
        const auto made = check(bank, {c.line});
        made->list().item(1)->deal->car().setIsSold(c.sold);
        qevClsErrorMsgs found;
        EXPECT_EQ(made->list().verifyClass(found), c.expected.isEmpty());
        EXPECT_EQ(messages(found), c.expected)
            << c.line.amount << " " << c.line.stock << " " << c.sold;
    }
}

TEST_F(TransactionRecordTest, AVehicleLineWithoutTheRolesNamesTheMissingSetUp)
{
    db->connect()->execute(u"UPDATE tblAccounts SET bucketid = NULL"_s);
    vehicles->add(12, u"1FTEX15H1RKA00012"_s, 0);
    auto made = check(bank, {{5, inventory, 12}});
    qevClsErrorMsgs errors;
    EXPECT_FALSE(made->verifyClass(errors));
    EXPECT_EQ(messages(errors), (QStringList{u"Inventory Asset has not been set up."_s,
                                             u"Cost of Goods has not been set up"_s}));
    qevClsErrorMsgs saving;
    EXPECT_FALSE(made->addToDB(saving));
    EXPECT_EQ(count(u"tblTransactionRegister"_s), 0);
}

} // namespace
