#include "accounting/qevClsPendingCheck.h"

#include "accounting/AccountingFixture.h"
#include "accounting/RegisterLineDeal.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsPendingCheckList.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionLine.h"
#include "accounting/qevClsTransactionLineList.h"
#include "common/RaisedError.h"
#include "common/fuvModXml.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "inventory/qevClsCar.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsPerson.h"
#include "platform/DbConnection.h"
#include "platform/TransactionScope.h"
#include "support/FakeGridSink.h"

#include <QDomElement>

using namespace Qt::Literals::StringLiterals;

namespace {

class PendingCheckTest : public AccountingTest {
protected:
    // Queues a check in an operation of its own; fails the test when it
    // cannot be stored.
    qint32 queue(qevClsPendingCheck& pending)
    {
        qevClsErrorMsgs errors;
        TransactionScope transaction;
        EXPECT_TRUE(pending.addToDB(errors)) << messages(errors).join(u'\n').toStdString();
        transaction.commit();
        return pending.id();
    }
};

QStringList pendingCheckChildNames(const QDomElement& element)
{
    QStringList names;
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        names.append(child.tagName());
    return names;
}

} // namespace

TEST_F(PendingCheckTest, AQueuedCheckTakesTheNextIdAndKeepsTheWholeTransaction)
{
    using namespace Qt::Literals::StringLiterals;
    qevClsPendingCheck first;
    EXPECT_EQ(first.id(), -1);
    EXPECT_EQ(queue(first), 1);

    db->connect()->execute(
        QStringLiteral("INSERT INTO tblPendingchecks (id, \"check\") VALUES (7, 'x')"));
    qevClsPendingCheck pending;
    qevClsTransaction& check = pending.check();
    auto company = std::make_shared<qevClsCompany>();
    company->companyid = 9;
    check.setPaymentTo(company);
    check.transactiondate = QDate(2024, 5, 6).startOfDay();
    check.memo = QStringLiteral("Towing for stock #12");
    check.toPrint = true;
    auto account = std::make_shared<qevClsAccount>();
    account->id = 31;
    check.list().Add(20.26, check.memo, account, 12);
    EXPECT_EQ(queue(pending), 8);

    const QDomElement stored = fuvModXml::elementFromString(
        value(QStringLiteral("SELECT \"check\" FROM tblPendingchecks WHERE id = 8")).toString());
    EXPECT_EQ(stored.tagName(), QStringLiteral("qevClsTransaction"));
    EXPECT_EQ(
        pendingCheckChildNames(stored),
        (QStringList{u"qevClsAccount"_s, u"qevClsTransactionLineList"_s, u"qevClsCompany"_s,
                     u"qevClsPerson"_s, u"qevClsOtherName"_s, u"clearDate"_s, u"date"_s,
                     u"checkNumber"_s, u"id"_s, u"void"_s, u"qbid"_s, u"editSequence"_s,
                     u"changeJournalID"_s, u"noQB"_s, u"memo"_s, u"toPrint"_s, u"pendingID"_s}));
    EXPECT_EQ(fuvModXml::nodeText(stored, QStringLiteral("date")), QStringLiteral("5/6/2024"));
    EXPECT_EQ(fuvModXml::nodeText(stored, QStringLiteral("clearDate")), QStringLiteral("1/1/1900"));
    EXPECT_EQ(fuvModXml::nodeText(stored, QStringLiteral("toPrint")), QStringLiteral("True"));
    const QDomElement line =
        stored.firstChildElement(QStringLiteral("qevClsTransactionLineList")).firstChildElement();
    EXPECT_EQ(pendingCheckChildNames(line),
              (QStringList{u"qevClsAccount"_s, u"qevClsDeal"_s, u"amount"_s, u"memo"_s}));
    EXPECT_EQ(fuvModXml::nodeText(line, QStringLiteral("amount")), QStringLiteral("20.26"));
    // The line's deal is written in the deal's own form and reads back.
    const QDomElement dealElement = line.firstChildElement(u"qevClsDeal"_s);
    EXPECT_FALSE(dealElement.firstChildElement(u"qevClsCar"_s).isNull());
    EXPECT_FALSE(dealElement.firstChildElement(u"qevClsBuyer"_s).isNull());
    qevClsDeal deal;
    deal.ImportElement(dealElement);
    EXPECT_EQ(deal.stocknum(), 12);
    qevClsTransaction back;
    back.FromString(
        value(QStringLiteral("SELECT \"check\" FROM tblPendingchecks WHERE id = 8")).toString());
    EXPECT_EQ(back.ToString(), check.ToString());
}

// Checks queued before a line carried its whole deal hold a short deal
// element of the line's own; they still read, and are written again in the
// deal's form.
TEST_F(PendingCheckTest, ACheckQueuedInTheShortDealFormStillReads)
{
    qevClsPendingCheck pending;
    auto account = std::make_shared<qevClsAccount>();
    account->id = 31;
    pending.check().list().Add(45.5, u"Tires"_s, account, 12);
    QDomElement stored = pending.check().ExportElement(u"qevClsTransaction"_s);
    QDomElement line = stored.firstChildElement(u"qevClsTransactionLineList"_s).firstChildElement();
    QDomElement shortDeal = fuvModXml::newTextElement(u"qevClsDeal"_s, QString());
    const QList<std::pair<QString, QString>> fields{
        {u"stockNum"_s, u"12"_s},
        {u"year"_s, u"2019"_s},
        {u"buyer1Id"_s, u"5"_s},
        {u"isSold"_s, u"True"_s},
        {u"stockId"_s, u"A12"_s},
        {u"make"_s, u"Ford"_s},
        {u"model"_s, u"F150"_s},
        {u"body"_s, u"Pickup"_s},
        {u"vin"_s, u"1FTEX15H1RKA00012"_s},
        {u"plate"_s, u"KX-1"_s},
        {u"dealtype"_s, u"Note"_s},
        {u"buyer1First"_s, u"Ann"_s},
        {u"buyer1Last"_s, u"Lee"_s},
        {u"buyer1Company"_s, QString()},
        {u"buyer2First"_s, u"Bo"_s},
        {u"buyer2Last"_s, u"Lee"_s},
        {u"buyer2Company"_s, QString()},
    };
    for (const auto& [name, text] : fields)
        shortDeal.appendChild(fuvModXml::newTextElement(name, text));
    line.replaceChild(shortDeal, line.firstChildElement(u"qevClsDeal"_s));
    db->connect()->execute(u"INSERT INTO tblPendingchecks (id, \"check\") VALUES (4, ?)"_s,
                           {fuvModXml::nodeToXml(stored)});

    qevClsPendingCheckList queued;
    queued.fillList();
    ASSERT_NE(queued.itemByKey(4), nullptr);
    qevClsTransaction& check = queued.itemByKey(4)->check();
    ASSERT_EQ(check.list().Count(), 1);
    const qevClsTransactionLine& read = *check.list().item(1);
    EXPECT_DOUBLE_EQ(read.amount, 45.5);
    EXPECT_EQ(read.account->id, 31);
    EXPECT_EQ(read.deal->stocknum(), 12);
    EXPECT_EQ(read.deal->car().carInfo(), u"A12 19 Ford Pickup F150 A00012"_s);
    EXPECT_TRUE(read.deal->car().isSold());
    EXPECT_EQ(read.deal->car().LicensePlateNumber(), u"KX-1"_s);
    EXPECT_EQ(read.deal->DealType(), u"Note"_s);
    EXPECT_EQ(read.deal->buyer().Buyer1().id(), 5);
    EXPECT_EQ(RegisterLineDeal::buyerName(*read.deal), u"Ann Lee"_s);
    EXPECT_EQ(read.deal->buyer().Buyer2().FirstName(), u"Bo"_s);

    const QDomElement again = read.ExportElement(u"qevClsTransactionLine"_s);
    EXPECT_FALSE(
        again.firstChildElement(u"qevClsDeal"_s).firstChildElement(u"qevClsCar"_s).isNull());
    qevClsTransactionLine back;
    back.ImportElement(again);
    EXPECT_EQ(back.deal->car().carInfo(), read.deal->car().carInfo());
    EXPECT_TRUE(back.deal->car().isSold());
    EXPECT_EQ(RegisterLineDeal::buyerName(*back.deal), u"Ann Lee"_s);
}

// An id is one key of the list: adding it again is the collection's
// duplicate-key error, by whatever road it comes.
TEST_F(PendingCheckTest, AnIdAlreadyListedIsNotAddedAgain)
{
    qevClsPendingCheckList list;
    list.Add(12, std::make_shared<qevClsTransaction>());
    EXPECT_THROW(list.Add(12, std::make_shared<qevClsTransaction>()), RaisedError);
    EXPECT_EQ(list.Count(), 1);

    qevClsPendingCheck one;
    one.check().transactiondate = QDate(2024, 5, 6).startOfDay();
    const QString item = one.ToString();
    qevClsPendingCheckList read;
    EXPECT_THROW(read.FromString(u"<qevClsPendingCheckList>"_s + item + item +
                                 u"</qevClsPendingCheckList>"_s),
                 RaisedError);

    queue(one);
    qevClsPendingCheckList stored;
    stored.fillList();
    ASSERT_EQ(stored.Count(), 1);
    EXPECT_THROW(stored.fillList(), RaisedError);
    EXPECT_EQ(stored.Count(), 1);
}

TEST(PendingCheckListTest, ItemsAreFoundAndRemovedByTheirIdAsText)
{
    qevClsPendingCheckList list;
    list.Add(12, std::make_shared<qevClsTransaction>());
    list.Add(3, std::make_shared<qevClsTransaction>());
    QList<qint32> walked;
    for (const auto& pending : list.NewEnum())
        walked.append(pending->id());
    EXPECT_EQ(walked, (QList<qint32>{12, 3}));
    ASSERT_TRUE(list.item(QStringLiteral("12")));
    EXPECT_EQ(list.item(QStringLiteral("12")), list.item(1));
    EXPECT_FALSE(list.item(QStringLiteral("4")));
    list.Remove(QStringLiteral("4"));
    EXPECT_EQ(list.Count(), 2) << "a key not in the list is passed over";
    list.Remove(QStringLiteral("12"));
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.item(1)->id(), 3);
}

namespace {

TEST(PendingCheckListTest, TheGridGivesItsColumnsTheirSharesOfTheWidth)
{
    qevClsPendingCheckList list;
    auto check = std::make_shared<qevClsTransaction>();
    check->transactiondate = QDate(2026, 3, 2).startOfDay();
    check->CheckNumber = QStringLiteral("1001");
    check->list().Add(1234.5, QString(), std::make_shared<qevClsAccount>(), -1);
    list.Add(4, check);
    FakeGridSink grid;
    // 10,000 twips for the columns once the scroll bar has its room.
    grid.setWidthTwips(10000 + 255);
    list.addToGrid(grid);
    const int widths[] = {1200, 1000, 4000, 3000, 1000};
    for (int column = 0; column < 5; ++column)
        EXPECT_EQ(grid.columnWidth(column), widths[column]) << column;
    EXPECT_EQ(grid.text(1, 4), QStringLiteral("$1,234.50"));
}

} // namespace
