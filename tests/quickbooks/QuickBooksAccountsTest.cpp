#include "QuickBooksFixture.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountList.h"
#include "accounting/qevClsAccountType.h"
#include "common/qevClsErrorMsgs.h"
#include "platform/DbConnection.h"
#include "quickbooks/QbField.h"
#include "quickbooks/QbRequestSet.h"

using namespace Qt::StringLiterals;

namespace {

using Kind = QbRequest::Kind;

class QuickBooksAccountsTest : public QuickBooksFixture {
protected:
    // The accounts by record id, flat, each under its own name.
    qevClsAccountList flat(const QList<qint32>& ids)
    {
        qevClsAccountList list;
        for (qint32 id : ids) {
            qevClsAccount account;
            account.fromID(id);
            list.addaccount(account, false, false, nullptr, true);
        }
        return list;
    }
    std::shared_ptr<qevClsAccount> reloaded(qint32 id)
    {
        auto account = std::make_shared<qevClsAccount>();
        account->fromID(id);
        return account;
    }
    QList<QbRequest> accountAdds() const
    {
        QList<QbRequest> adds;
        for (const QbRequestSet& set : ledger->sentSets())
            for (const QbRequest& request : set.requests())
                if (request.kind == Kind::AccountAdd)
                    adds.append(request);
        return adds;
    }
    qsizetype setsWithAdds() const
    {
        qsizetype count = 0;
        for (const QbRequestSet& set : ledger->sentSets())
            count += !set.requests().isEmpty() && set.requests().first().kind == Kind::AccountAdd;
        return count;
    }
};

TEST_F(QuickBooksAccountsTest, EmptyListSendsNothing)
{
    qevClsQuickBooks& quickBooks = loaded();
    const qint32 sent = ledger->requestsSent();
    qevClsAccountList empty;
    qevClsErrorMsgs errmsgs;
    EXPECT_TRUE(quickBooks.addaccount(empty, errmsgs));
    EXPECT_EQ(ledger->requestsSent(), sent + 1) << "only the version query of the own set";
    EXPECT_TRUE(errmsgs.isEmpty());
}

TEST_F(QuickBooksAccountsTest, ThreeLevelTreeTakesThreePasses)
{
    const qint32 parent = programAccount(u"Vehicles"_s, 12, u"1400"_s);
    const qint32 cars = programAccount(u"Cars"_s, 12, {}, parent);
    const qint32 trucks = programAccount(u"Trucks"_s, 12, {}, parent);
    const qint32 pickups = programAccount(u"Pickups"_s, 12, {}, trucks);
    qevClsAccountList list = flat({pickups, cars, parent, trucks});
    qevClsErrorMsgs errmsgs;
    ASSERT_TRUE(loaded().addaccount(list, errmsgs)) << errmsgs.Display().toStdString();
    EXPECT_EQ(setsWithAdds(), 3);
    const QString parentId = reloaded(parent)->qbid;
    const QString trucksId = reloaded(trucks)->qbid;
    ASSERT_FALSE(parentId.isEmpty());
    for (const QbRequest& add : accountAdds()) {
        const QString name = add.fields.value(QbField::name);
        if (name == u"Cars"_s || name == u"Trucks"_s) {
            EXPECT_EQ(add.fields.value(QbField::parentListId), parentId);
        }
        if (name == u"Pickups"_s) {
            EXPECT_EQ(add.fields.value(QbField::parentListId), trucksId);
        }
        EXPECT_EQ(add.fields.value(QbField::accountType), u"12"_s) << "sent unchanged";
    }
    for (qint32 id : {parent, cars, trucks, pickups}) {
        const auto stored = reloaded(id);
        const auto record = ledger->find(Kind::AccountQuery, stored->qbid);
        ASSERT_TRUE(record) << id;
        EXPECT_EQ(stored->EditSequence, record->value(QbField::editSequence).toInt());
    }
    EXPECT_EQ(ledger->find(Kind::AccountQuery, reloaded(pickups)->qbid)->value(QbField::fullName),
              u"Vehicles:Trucks:Pickups"_s);
}

TEST_F(QuickBooksAccountsTest, LinkedAccountsAreNamedForEditingByHand)
{
    const qint32 bank = programAccount(u"Operating"_s, 2, u"1010"_s);
    qevClsQuickBooks& quickBooks = loaded();
    qevClsAccountList first = flat({bank});
    qevClsErrorMsgs errmsgs;
    ASSERT_TRUE(quickBooks.addaccount(first, errmsgs));
    const qint32 adds = qint32(accountAdds().size());
    qevClsAccountList again = flat({bank});
    EXPECT_TRUE(quickBooks.addaccount(again, errmsgs));
    EXPECT_EQ(accountAdds().size(), adds);
    ASSERT_EQ(errmsgs.Count(), 2);
    EXPECT_EQ(errmsgs.item(1)->ErrorMsg(), u"Please edit account [Operating] by hand in QB to:"_s);
    EXPECT_EQ(errmsgs.item(2)->ErrorMsg(), u"Name:Operating Number: 1010 Bank Number:  Type: "_s +
                                               qevClsAccountType::descriptionOf(2));
}

TEST_F(QuickBooksAccountsTest, AccountGoneFromQuickBooksIsCreatedAnew)
{
    const qint32 bank = programAccount(u"Operating"_s, 2);
    qevClsQuickBooks& quickBooks = loaded();
    qevClsAccountList first = flat({bank});
    qevClsErrorMsgs errmsgs;
    ASSERT_TRUE(quickBooks.addaccount(first, errmsgs));
    const QString old = reloaded(bank)->qbid;
    ledger->remove(Kind::AccountQuery, old);
    qevClsAccountList again = flat({bank});
    ASSERT_TRUE(quickBooks.addaccount(again, errmsgs)) << errmsgs.Display().toStdString();
    const QString now = reloaded(bank)->qbid;
    EXPECT_NE(now, old);
    EXPECT_TRUE(ledger->find(Kind::AccountQuery, now));
}

TEST_F(QuickBooksAccountsTest, RefusedByHandQueryDropsTheListIdAndSendsAnAdd)
{
    const qint32 bank = programAccount(u"Operating"_s, 2);
    qevClsQuickBooks& quickBooks = loaded();
    qevClsAccountList first = flat({bank});
    qevClsErrorMsgs errmsgs;
    ASSERT_TRUE(quickBooks.addaccount(first, errmsgs));
    const QString id = reloaded(bank)->qbid;
    ledger->scriptStatus(Kind::AccountQuery, 3170, u"busy"_s);
    qevClsAccountList again = flat({bank});
    const qsizetype before = ledger->sentSets().size();
    EXPECT_TRUE(quickBooks.addaccount(again, errmsgs));
    // The query's own refusal is not told; the add it leads to is sent and,
    // refused for its name, told by its status message alone.
    ASSERT_GT(ledger->sentSets().size(), before);
    EXPECT_EQ(ledger->sentSets().last().requests().first().kind, Kind::AccountAdd);
    EXPECT_TRUE(ledger->sentSets().last().requests().first().fields.value(QbField::parentListId).isEmpty());
    EXPECT_EQ(reloaded(bank)->qbid, id);
    ASSERT_EQ(errmsgs.Count(), 1) << errmsgs.Display().toStdString();
    EXPECT_EQ(errmsgs.item(1)->ErrorMsg(),
              u"The name \"Operating\" of the list element is already in use."_s);
}

TEST_F(QuickBooksAccountsTest, RefusedParentsChildrenAreDroppedWithAMessage)
{
    const qint32 parent = programAccount(u"Vehicles"_s, 12);
    const qint32 child = programAccount(u"Cars"_s, 12, {}, parent);
    const qint32 grandchild = programAccount(u"Sedans"_s, 12, {}, child);
    qevClsAccountList list = flat({grandchild, child, parent});
    qevClsQuickBooks& quickBooks = loaded();
    ledger->scriptStatus(Kind::AccountAdd, 3100, u"The name is in use."_s);
    const qsizetype before = ledger->sentSets().size();
    qevClsErrorMsgs errmsgs;
    EXPECT_TRUE(quickBooks.addaccount(list, errmsgs));
    // A pass whose accounts were all left out still sends its empty set.
    EXPECT_EQ(ledger->sentSets().last().count(), 0);
    EXPECT_GT(ledger->sentSets().size(), before);
    EXPECT_EQ(errmsgs.item(1)->ErrorMsg(), u"The name is in use."_s);
    EXPECT_EQ(errmsgs.Count(), 3) << errmsgs.Display().toStdString();
    EXPECT_TRUE(errmsgs.Display().contains(u"The account Cars was not sent to QuickBooks"_s));
    EXPECT_TRUE(errmsgs.Display().contains(u"The account Sedans was not sent to QuickBooks"_s));
    for (qint32 id : {parent, child, grandchild})
        EXPECT_TRUE(reloaded(id)->qbid.isEmpty());
}

TEST_F(QuickBooksAccountsTest, IgnoredUpdateIsSentAsAnAddAndItsRefusalReported)
{
    const qint32 bank = programAccount(u"Operating"_s, 2);
    qevClsQuickBooks& quickBooks = loaded();
    qevClsAccountList first = flat({bank});
    qevClsErrorMsgs errmsgs;
    ASSERT_TRUE(quickBooks.addaccount(first, errmsgs));
    qevClsAccountList again = flat({bank});
    again.item(1)->ignoreQBUpdate = true;
    EXPECT_TRUE(quickBooks.addaccount(again, errmsgs));
    ASSERT_EQ(errmsgs.Count(), 1);
    EXPECT_EQ(errmsgs.item(1)->ErrorMsg(),
              u"The name \"Operating\" of the list element is already in use."_s);
}

TEST_F(QuickBooksAccountsTest, AccountingInfoSendsOneIncomeAccount)
{
    qevClsQuickBooks& quickBooks = loaded();
    const qint32 sent = ledger->requestsSent();
    qevClsErrorMsgs errmsgs;
    EXPECT_TRUE(quickBooks.addAccountingInfo(3, 4, errmsgs, true));
    EXPECT_EQ(ledger->requestsSent(), sent + 1);
    EXPECT_EQ(ledger->sentSets().last().requests().first().fields.value(QbField::accountType),
              u"8"_s);
    // The account it sends has no name: the package refuses it, the refusal
    // is reported, and nothing is stored on either side.
    ASSERT_EQ(errmsgs.Count(), 1) << errmsgs.Display().toStdString();
    EXPECT_EQ(errmsgs.item(1)->ErrorMsg(),
              u"error occured: There is a missing element: \"Name\"."_s);
    EXPECT_TRUE(ledger->records(Kind::AccountQuery).isEmpty());
    EXPECT_EQ(db.connect()->scalar(u"SELECT COUNT(*) FROM tblAccounts WHERE qbid <> ''"_s).toInt(),
              0);
}

} // namespace

namespace {

TEST_F(QuickBooksAccountsTest, UnsavedAccountIsAddedAndStored)
{
    const qint32 bank = programAccount(u"Operating"_s, 2);
    qevClsAccountList list = flat({bank});
    qevClsAccount unsaved;
    unsaved.acctName = u"Draft"_s;
    unsaved.accountType()->accountType = 2;
    list.addaccount(unsaved, false, false, nullptr, true);
    qevClsErrorMsgs errmsgs;
    EXPECT_TRUE(loaded().addaccount(list, errmsgs));
    EXPECT_EQ(errmsgs.Count(), 0) << errmsgs.Display().toStdString();
    EXPECT_FALSE(reloaded(bank)->qbid.isEmpty());
    QString draftId;
    for (const QbRecord& record : ledger->records(Kind::AccountQuery))
        if (record.value(QbField::name) == u"Draft"_s)
            draftId = record.value(QbField::listId);
    ASSERT_FALSE(draftId.isEmpty());
    qevClsAccount stored;
    QString lookedFor = draftId;
    stored.fromQBID(lookedFor);
    EXPECT_NE(stored.id, -1);
    EXPECT_EQ(stored.acctName, u"Draft"_s);
}

} // namespace
