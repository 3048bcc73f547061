#include "accounting/qevClsPendingCheck.h"

#include "accounting/AccountingFixture.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsPendingCheckList.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionLineList.h"
#include "common/RaisedError.h"
#include "common/fuvModXml.h"
#include "parties/qevClsCompany.h"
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
