#include "QuickBooksFixture.h"
#include "common/qevClsErrorMsgs.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPersonList.h"
#include "quickbooks/QbField.h"
#include "quickbooks/QbRequestSet.h"
#include "quickbooks/QbText.h"

using namespace Qt::StringLiterals;

namespace {

using Kind = QbRequest::Kind;

class QuickBooksRemovalTest : public QuickBooksFixture {
protected:
    // A person of the program whose customer the package holds.
    qevClsPerson& customer(qevClsPersonList& list, const QString& last, qint32 id)
    {
        qevClsPerson person;
        person.setLastName(last);
        person.setFirstName(u"John"_s);
        person.setId(id);
        person.setQbid(ledger->insert(Kind::CustomerQuery,
                                      {{QbField::name, QbText::qbName(last, u"John"_s, {}, id)}}));
        list.addPerson(person, {});
        return *list.item(list.Count());
    }
};

TEST_F(QuickBooksRemovalTest, NoBillsNothingDeleted)
{
    qevClsQuickBooks& quickBooks = loaded();
    const qsizetype sets = ledger->sentSets().size();
    quickBooks.removeBills();
    EXPECT_EQ(ledger->sentSets().size(), sets + 1);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(QuickBooksRemovalTest, ThreeBillsGoInOneSetWithTheBillType)
{
    QStringList ids;
    for (int i = 0; i < 3; ++i)
        ids.append(ledger->insert(Kind::BillQuery, {{QbField::name, u"bill"_s}}));
    qevClsQuickBooks& quickBooks = loaded();
    quickBooks.removeBills();
    const QbRequestSet& deletions = ledger->sentSets().last();
    ASSERT_EQ(deletions.count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(deletions.requests().at(i).kind, Kind::TxnDel);
        EXPECT_EQ(deletions.requests().at(i).fields.value(QbField::txnId), ids.at(i));
    }
    EXPECT_TRUE(ledger->records(Kind::BillQuery).isEmpty());
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_TRUE(host.questions.isEmpty()) << "the bills go without a question";
}

TEST_F(QuickBooksRemovalTest, BillsGoWithoutAQuestion)
{
    ledger->insert(Kind::BillQuery, {{QbField::name, u"bill"_s}});
    qevClsQuickBooks& quickBooks = loaded();
    host.confirm = false;
    const qsizetype sets = ledger->sentSets().size();
    quickBooks.removeBills();
    EXPECT_EQ(ledger->sentSets().size(), sets + 2) << "the query, then the deletions";
    EXPECT_TRUE(ledger->records(Kind::BillQuery).isEmpty());
    EXPECT_TRUE(host.questions.isEmpty());
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(QuickBooksRemovalTest, RefusedBillDeletionIsNotReported)
{
    ledger->insert(Kind::BillQuery, {{QbField::name, u"bill"_s}});
    qevClsQuickBooks& quickBooks = loaded();
    ledger->scriptStatus(Kind::TxnDel, 3170, u"The bill is open."_s);
    quickBooks.removeBills();
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(ledger->records(Kind::BillQuery).size(), 1);
}

TEST_F(QuickBooksRemovalTest, FailedBillQueryShowsTheStatusText)
{
    qevClsQuickBooks& quickBooks = loaded();
    ledger->scriptStatus(Kind::BillQuery, 3170, u"busy"_s);
    quickBooks.removeBills();
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown().first().text.startsWith(u"Error occured.  Status Code = 3170"_s));
}

TEST_F(QuickBooksRemovalTest, EmptyListSendsNothing)
{
    qevClsQuickBooks& quickBooks = loaded();
    const qsizetype sets = ledger->sentSets().size();
    qevClsPersonList empty;
    qevClsErrorMsgs errmsgs;
    errmsgs.Add(u"kept"_s);
    EXPECT_TRUE(quickBooks.removeCustomer(empty, errmsgs));
    EXPECT_EQ(ledger->sentSets().size(), sets);
    EXPECT_EQ(errmsgs.Count(), 1);
}

struct RefusalCase {
    qint32 code;
    QStringList messages;
};

TEST_F(QuickBooksRemovalTest, RefusalsAreReportedAndTheOthersDeleted)
{
    const QList<RefusalCase> cases = {
        {3170, {u"Error Adding Person, Message = "_s, u"in use"_s}},
        {3162, {u"Please close quickbooks"_s}},
    };
    qevClsQuickBooks& quickBooks = loaded();
    qint32 id = 10;
    for (const RefusalCase& c : cases) {
        qevClsPersonList list;
        customer(list, u"Smith"_s, ++id);
        const QString second = customer(list, u"Jones"_s, ++id).qbid();
        ledger->scriptStatus(Kind::ListDel, c.code, u"in use"_s);
        qevClsErrorMsgs errmsgs;
        errmsgs.Add(u"earlier"_s);
        // A refusal replaces what the list held; the call still ends well.
        EXPECT_TRUE(quickBooks.removeCustomer(list, errmsgs)) << c.code;
        ASSERT_EQ(errmsgs.Count(), c.messages.size()) << c.code;
        for (qsizetype i = 0; i < c.messages.size(); ++i)
            EXPECT_EQ(errmsgs.item(qint32(i) + 1)->ErrorMsg(), c.messages.at(i));
        EXPECT_FALSE(ledger->find(Kind::CustomerQuery, second)) << "the second is deleted";
    }
}

TEST_F(QuickBooksRemovalTest, CustomerGoneFromQuickBooksEndsTheCallWell)
{
    qevClsPersonList list;
    qevClsPerson& person = customer(list, u"Smith"_s, 12);
    ledger->remove(Kind::CustomerQuery, person.qbid());
    qevClsErrorMsgs errmsgs;
    EXPECT_TRUE(loaded().removeCustomer(list, errmsgs));
    ASSERT_EQ(list.Count(), 1);
    EXPECT_TRUE(list.item(1)->qbid().isEmpty());
    EXPECT_TRUE(errmsgs.isEmpty());
}

TEST_F(QuickBooksRemovalTest, NameInUseAdoptsTheCustomerByItsName)
{
    qevClsPersonList list;
    qevClsPerson& person = customer(list, u"Smith"_s, 12);
    const QString id = person.qbid();
    person.setQbid(u"stale-id"_s);
    qevClsQuickBooks& quickBooks = loaded();
    ledger->scriptStatus(Kind::ListDel, 3100, u"name in use"_s);
    qevClsErrorMsgs errmsgs;
    EXPECT_TRUE(quickBooks.removeCustomer(list, errmsgs)) << errmsgs.Display().toStdString();
    EXPECT_FALSE(ledger->find(Kind::CustomerQuery, id));

    // A long name is looked up whole, never cut: the package's cut name is
    // not found, and the removal stops as an unexpected error.
    const QString last(45, u'L');
    qevClsPersonList longList;
    qevClsPerson longPerson;
    longPerson.setLastName(last);
    longPerson.setFirstName(u"John"_s);
    longPerson.setId(14);
    longPerson.setQbid(u"stale-id"_s);
    ledger->insert(Kind::CustomerQuery,
                   {{QbField::name, QbText::qbName(last, u"John"_s, {}, 14, QbText::Kept::End)}});
    ledger->insert(Kind::CustomerQuery, {{QbField::name, QbText::qbName(last, u"John"_s, {}, 14)}});
    longList.addPerson(longPerson, {});
    ledger->scriptStatus(Kind::ListDel, 3100, u"name in use"_s);
    qevClsErrorMsgs stopped;
    EXPECT_FALSE(quickBooks.removeCustomer(longList, stopped));
    ASSERT_EQ(stopped.Count(), 2) << stopped.Display().toStdString();
    EXPECT_EQ(stopped.item(1)->ErrorMsg(), u"Unexpected error, please contact Trevalin:"_s);
}

TEST_F(QuickBooksRemovalTest, PersonWithoutAListIdIsPassedOver)
{
    qevClsPersonList list;
    qevClsPerson unlinked;
    unlinked.setLastName(u"Nobody"_s);
    unlinked.setId(3);
    list.addPerson(unlinked, {});
    const QString behind = customer(list, u"Smith"_s, 12).qbid();
    qevClsErrorMsgs errmsgs;
    EXPECT_TRUE(loaded().removeCustomer(list, errmsgs));
    EXPECT_FALSE(ledger->find(Kind::CustomerQuery, behind));
}

TEST_F(QuickBooksRemovalTest, RemoveAllCustomersGoesWithoutAQuestion)
{
    qevClsPersonList list;
    customer(list, u"Smith"_s, 12);
    customer(list, u"Jones"_s, 13);
    qevClsQuickBooks& quickBooks = loaded();
    host.confirm = false;
    quickBooks.removeAllQBCust();
    EXPECT_TRUE(ledger->records(Kind::CustomerQuery).isEmpty());
    EXPECT_TRUE(host.questions.isEmpty());
    EXPECT_TRUE(boxes.shown().isEmpty());
    const qsizetype sets = ledger->sentSets().size();
    quickBooks.removeAllQBCust();
    EXPECT_EQ(ledger->sentSets().size(), sets + 1) << "only the customer query";
}

} // namespace
