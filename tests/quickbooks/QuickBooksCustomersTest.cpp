#include "QuickBooksFixture.h"
#include "common/qevClsErrorMsgs.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPersonList.h"
#include "parties/qevClsPhoneNumbers.h"
#include "platform/DbConnection.h"
#include "quickbooks/QbField.h"
#include "quickbooks/QbRequestSet.h"
#include "quickbooks/QbSessionManager.h"
#include "quickbooks/QbText.h"

using namespace Qt::StringLiterals;

namespace {

using Kind = QbRequest::Kind;

class QuickBooksCustomersTest : public QuickBooksFixture {
protected:
    std::shared_ptr<qevClsPerson> stored(const QString& last, const QString& first,
                                         const QString& company = {}, const QString& ssn = {})
    {
        auto person = std::make_shared<qevClsPerson>();
        person->setLastName(last);
        person->setFirstName(first);
        person->setCompanyName(company);
        person->setSSN(ssn);
        person->address()->setCity(u"Dallas"_s);
        person->address()->setStreet(u"1 Main St"_s);
        qevClsErrorMsgs errmsgs;
        EXPECT_TRUE(person->addToDB(errmsgs, false, true)) << errmsgs.Display().toStdString();
        return person;
    }
    std::shared_ptr<qevClsPerson> reloaded(qint32 id)
    {
        auto person = std::make_shared<qevClsPerson>();
        person->fromID(id);
        return person;
    }
    QList<Kind> kindsOf(qsizetype set) const
    {
        QList<Kind> kinds;
        for (const QbRequest& request : ledger->sentSets().at(set).requests())
            kinds.append(request.kind);
        return kinds;
    }
    // Sends the person once, so it carries a list id.
    QString synchronised(const std::shared_ptr<qevClsPerson>& person)
    {
        qevClsPersonList list;
        list.addPerson(*person, {});
        qevClsErrorMsgs errmsgs;
        EXPECT_TRUE(link().addCustomer(list, errmsgs)) << errmsgs.Display().toStdString();
        return reloaded(person->id())->qbid();
    }
};

struct NameCase {
    const char16_t* last;
    const char16_t* first;
    const char16_t* company;
    qint32 id;
    const char16_t* name;
    const char16_t* addressee;
};

TEST(QbTextTest, NamesAndAddresseeLines)
{
    const QString fifty = QString(50, u'x');
    const QList<NameCase> cases = {
        {u"Smith", u"", u"", 12, u"Smith  12", u" Smith "},
        {u"", u"", u"Acme Towing", 7, u" Acme Towing 7", u"Acme Towing"},
        {u"Smith", u"John", u"", 12, u"Smith John 12", u"John Smith "},
    };
    for (const NameCase& c : cases) {
        EXPECT_EQ(QbText::qbName(QString::fromUtf16(c.last), QString::fromUtf16(c.first),
                                 QString::fromUtf16(c.company), c.id),
                  QString::fromUtf16(c.name));
    }
    EXPECT_EQ(QbText::addresseeLine(u""_s, u"Smith"_s, u""_s), u"Smith "_s);
    EXPECT_EQ(QbText::addresseeLine(u""_s, u""_s, u"Acme Towing"_s), u"Acme Towing"_s);
    const QString long50 = QbText::qbName(fifty, QString(), QString(), 123);
    EXPECT_EQ(long50, QString(37, u'x') + u" 123"_s);

    // A base of 50 characters with record id 123: the add keeps its last 37
    // characters, the modify its first 37.
    const QString last = u"ABCDEFGHIJKLMNOPQRSTUVWXY"_s; // 25
    const QString first = u"abcdefghijklmnopqrstuvwx"_s; // 24
    const QString base = last + u' ' + first;             // 50
    EXPECT_EQ(QbText::qbName(last, first, QString(), 123, QbText::Kept::End),
              base.right(37) + u" 123"_s);
    EXPECT_EQ(QbText::qbName(last, first, QString(), 123, QbText::Kept::Beginning),
              base.left(37) + u" 123"_s);
}

TEST_F(QuickBooksCustomersTest, UnsavedPersonsSendAnEmptySet)
{
    qevClsPerson unsaved;
    unsaved.setLastName(u"Smith"_s);
    qevClsPersonList list;
    list.addPerson(unsaved, {});
    qevClsQuickBooks& quickBooks = loaded();
    const qsizetype before = ledger->sentSets().size();
    qevClsErrorMsgs errmsgs;
    EXPECT_TRUE(quickBooks.addCustomer(list, errmsgs));
    ASSERT_EQ(ledger->sentSets().size(), before + 1);
    EXPECT_EQ(ledger->sentSets().last().count(), 0);
}

TEST_F(QuickBooksCustomersTest, NewCustomersAreAddedInOneSetAndStored)
{
    const auto smith = stored(u"Smith"_s, u""_s);
    const auto acme = stored(u""_s, u""_s, u"Acme Towing"_s);
    qevClsPersonList list;
    list.addPerson(*smith, {});
    list.addPerson(*acme, {});
    qevClsQuickBooks& quickBooks = loaded();
    const qsizetype before = ledger->sentSets().size();
    qevClsErrorMsgs errmsgs;
    ASSERT_TRUE(quickBooks.addCustomer(list, errmsgs)) << errmsgs.Display().toStdString();
    ASSERT_EQ(ledger->sentSets().size(), before + 1);
    EXPECT_EQ(kindsOf(before), (QList<Kind>{Kind::CustomerAdd, Kind::CustomerAdd}));
    const QbRequest& first = ledger->sentSets().at(before).requests().at(0);
    EXPECT_EQ(first.fields.value(QbField::name), u"Smith  %1"_s.arg(smith->id()));
    EXPECT_EQ(first.fields.value(QbField::addr1), u"Smith "_s);
    EXPECT_EQ(first.fields.value(QbField::addr2), u"1 Main St"_s);
    for (const auto& person : {smith, acme}) {
        const auto back = reloaded(person->id());
        const auto record = ledger->find(Kind::CustomerQuery, back->qbid());
        ASSERT_TRUE(record) << "the list id is stored in tblPerson";
        EXPECT_EQ(back->EditSequence(), record->value(QbField::editSequence).toInt());
    }
    EXPECT_EQ(list.item(1)->qbid(), reloaded(smith->id())->qbid());
}

TEST_F(QuickBooksCustomersTest, ALongNameKeepsItsEndOnAddAndItsBeginningOnModify)
{
    // A base of 50 characters with record id 123.
    const QString last = u"ABCDEFGHIJKLMNOPQRSTUVWXY"_s;
    const QString first = u"abcdefghijklmnopqrstuvwx"_s;
    const QString base = last + u' ' + first;
    ASSERT_EQ(base.size(), 50);
    db.connect()->execute(
        u"INSERT INTO tblPerson (ID, First_Name, Last_Name, City) VALUES (?, ?, ?, ?)"_s,
        {123, first, last, u"Dallas"_s});
    auto person = reloaded(123);
    loaded();
    const qsizetype before = ledger->sentSets().size();
    synchronised(person);
    qevClsPerson changed;
    changed.fromID(123);
    changed.address()->setCity(u"Austin"_s);
    qevClsPersonList list;
    list.addPerson(changed, {});
    qevClsErrorMsgs errmsgs;
    ASSERT_TRUE(link().addCustomer(list, errmsgs)) << errmsgs.Display().toStdString();
    const QbRequest& added = ledger->sentSets().at(before).requests().at(0);
    const QbRequest& modified = ledger->sentSets().last().requests().at(0);
    ASSERT_EQ(added.kind, Kind::CustomerAdd);
    ASSERT_EQ(modified.kind, Kind::CustomerMod);
    EXPECT_EQ(added.fields.value(QbField::name), base.right(37) + u" 123"_s);
    EXPECT_EQ(modified.fields.value(QbField::name), base.left(37) + u" 123"_s);
    EXPECT_EQ(ledger->records(Kind::CustomerQuery).size(), 1);
}

TEST_F(QuickBooksCustomersTest, NamelessPersonsAreDroppedAndNothingIsSent)
{
    qevClsPerson nameless;
    nameless.setId(5);
    qevClsPersonList list;
    list.addPerson(nameless, {});
    qevClsQuickBooks& quickBooks = loaded();
    const qint32 sent = ledger->requestsSent();
    qevClsErrorMsgs errmsgs;
    EXPECT_TRUE(quickBooks.addCustomer(list, errmsgs));
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(ledger->requestsSent(), sent);
}

TEST_F(QuickBooksCustomersTest, EarlierMessagesMakeTheResultFalse)
{
    qevClsPersonList list;
    list.addPerson(*stored(u"Smith"_s, u"John"_s), {});
    qevClsErrorMsgs errmsgs;
    errmsgs.Add(u"earlier"_s);
    EXPECT_FALSE(loaded().addCustomer(list, errmsgs));
    EXPECT_EQ(ledger->records(Kind::CustomerQuery).size(), 1);
    EXPECT_EQ(errmsgs.Count(), 1);
}

TEST_F(QuickBooksCustomersTest, UnsavedPersonGetsNoRequest)
{
    qevClsPerson unsaved;
    unsaved.setLastName(u"Jones"_s);
    qevClsPersonList list;
    list.addPerson(unsaved, {});
    qevClsQuickBooks& quickBooks = loaded();
    const qint32 sent = ledger->requestsSent();
    qevClsErrorMsgs errmsgs;
    EXPECT_TRUE(quickBooks.addCustomer(list, errmsgs));
    EXPECT_EQ(ledger->requestsSent(), sent);
}

TEST_F(QuickBooksCustomersTest, DeletedInQuickBooksIsAddedAgainInTheNextPass)
{
    const auto person = stored(u"Smith"_s, u"John"_s);
    loaded();
    const QString old = synchronised(person);
    ledger->remove(Kind::CustomerQuery, old);
    const qsizetype before = ledger->sentSets().size();
    qevClsPersonList list;
    qevClsPerson back;
    back.fromID(person->id());
    list.addPerson(back, {});
    qevClsErrorMsgs errmsgs;
    ASSERT_TRUE(link().addCustomer(list, errmsgs)) << errmsgs.Display().toStdString();
    EXPECT_EQ(kindsOf(before), QList<Kind>{Kind::CustomerMod});
    EXPECT_EQ(kindsOf(before + 1), QList<Kind>{Kind::CustomerAdd});
    const QString now = reloaded(person->id())->qbid();
    EXPECT_NE(now, old);
    EXPECT_TRUE(ledger->find(Kind::CustomerQuery, now));
}

TEST_F(QuickBooksCustomersTest, NameInUseAdoptsTheExistingCustomer)
{
    const auto person = stored(u"Smith"_s, u"John"_s);
    const QString existing =
        ledger->insert(Kind::CustomerQuery,
                       {{QbField::name, QbText::qbName(u"Smith"_s, u"John"_s, {}, person->id())}});
    qevClsPersonList list;
    list.addPerson(*person, {});
    qevClsErrorMsgs errmsgs;
    ASSERT_TRUE(loaded().addCustomer(list, errmsgs)) << errmsgs.Display().toStdString();
    EXPECT_EQ(reloaded(person->id())->qbid(), existing);
    EXPECT_EQ(ledger->records(Kind::CustomerQuery).size(), 1);
    EXPECT_EQ(ledger->find(Kind::CustomerQuery, existing)->value(QbField::city), u"Dallas"_s);
}

TEST_F(QuickBooksCustomersTest, StaleButEqualIsSentAgainWithTheNewSequence)
{
    const auto person = stored(u"Smith"_s, u"John"_s);
    loaded();
    const QString id = synchronised(person);
    ledger->change(Kind::CustomerQuery, id, {});
    qevClsPerson back;
    back.fromID(person->id());
    back.address()->setZip(u"75201"_s);
    qevClsPersonList list;
    list.addPerson(back, {});
    qevClsErrorMsgs errmsgs;
    errmsgs.Clear();
    // The zip differs from the package's version: not equal, so mode 0
    // would keep both; make them equal by changing the zip there as well.
    ledger->change(Kind::CustomerQuery, id, {{QbField::postalCode, u"75201"_s}});
    ASSERT_TRUE(link().addCustomer(list, errmsgs)) << errmsgs.Display().toStdString();
    const auto record = ledger->find(Kind::CustomerQuery, id);
    EXPECT_EQ(reloaded(person->id())->EditSequence(), record->value(QbField::editSequence).toInt());
}

struct ModeCase {
    qint32 mode;
    const char16_t* packageCity; // the package's city afterwards
    const char16_t* storedCity;  // tblPerson's city afterwards
    bool resent;
};

TEST_F(QuickBooksCustomersTest, ChangedOnBothSidesIsSettledByTheSyncOption)
{
    const QList<ModeCase> cases = {
        {0, u"Houston", u"Austin", false},
        {1, u"Austin", u"Austin", true},
        {2, u"Houston", u"Houston", true},
    };
    for (const ModeCase& c : cases) {
        m_link.reset();
        setInitialValue(u"QBSyncOption"_s, c.mode);
        const auto person =
            stored(u"Mode"_s, QString::number(c.mode), {}, u"111-22-333%1"_s.arg(c.mode));
        loaded();
        const QString id = synchronised(person);
        ledger->change(Kind::CustomerQuery, id, {{QbField::city, u"Houston"_s}});
        qevClsPerson mine;
        mine.fromID(person->id());
        mine.address()->setCity(u"Austin"_s);
        qevClsErrorMsgs saved;
        ASSERT_TRUE(mine.addToDB(saved, false, true));
        qevClsPersonList list;
        list.addPerson(mine, {});
        const qsizetype before = ledger->sentSets().size();
        qevClsErrorMsgs errmsgs;
        EXPECT_TRUE(link().addCustomer(list, errmsgs)) << errmsgs.Display().toStdString();
        EXPECT_EQ(ledger->find(Kind::CustomerQuery, id)->value(QbField::city),
                  QString::fromUtf16(c.packageCity))
            << c.mode;
        EXPECT_EQ(reloaded(person->id())->address()->City(), QString::fromUtf16(c.storedCity))
            << c.mode;
        const qsizetype modifies = ledger->sentSets().size() - before;
        // Mode 0: the modify and the look-up; modes 1, 2: one more modify.
        EXPECT_EQ(modifies, c.resent ? 3 : 2) << c.mode;
    }
}

TEST_F(QuickBooksCustomersTest, SyncOptionOutsideTheRangeIsRefused)
{
    setInitialValue(u"QBSyncOption"_s, 5);
    const auto person = stored(u"Smith"_s, u"John"_s, {}, u"111-22-3333"_s);
    loaded();
    const QString id = synchronised(person);
    ledger->change(Kind::CustomerQuery, id, {{QbField::city, u"Houston"_s}});
    qevClsPerson mine;
    mine.fromID(person->id());
    qevClsPersonList list;
    list.addPerson(mine, {});
    qevClsErrorMsgs errmsgs;
    EXPECT_FALSE(link().addCustomer(list, errmsgs));
    ASSERT_GE(errmsgs.Count(), 2);
    EXPECT_TRUE(errmsgs.item(1)->ErrorMsg().contains(u"is not 0, 1 or 2"_s));
    EXPECT_EQ(ledger->find(Kind::CustomerQuery, id)->value(QbField::city), u"Houston"_s);
}

TEST_F(QuickBooksCustomersTest, OtherRefusalsAreReportedAndTheRestGoesOn)
{
    const auto first = stored(u"Smith"_s, u"John"_s);
    const auto second = stored(u"Jones"_s, u"Ann"_s);
    qevClsPersonList list;
    list.addPerson(*first, {});
    list.addPerson(*second, {});
    qevClsQuickBooks& quickBooks = loaded();
    ledger->scriptStatus(Kind::CustomerAdd, 3170, u"The list is being edited."_s);
    qevClsErrorMsgs errmsgs;
    EXPECT_FALSE(quickBooks.addCustomer(list, errmsgs));
    ASSERT_EQ(errmsgs.Count(), 1);
    EXPECT_EQ(errmsgs.item(1)->ErrorMsg(),
              u"Error Adding Person, Message = The list is being edited."_s);
    EXPECT_TRUE(reloaded(first->id())->qbid().isEmpty()) << "nothing stored for a refusal";
    EXPECT_FALSE(reloaded(second->id())->qbid().isEmpty());
}

TEST_F(QuickBooksCustomersTest, RaisedErrorStopsTheRunWithTheUnexpectedMessages)
{
    qevClsPersonList list;
    list.addPerson(*stored(u"Smith"_s, u"John"_s), {});
    qevClsQuickBooks& quickBooks = loaded();
    ledger->scriptError(QbLedger::Call::Send, QbSessionManager::kNotRunning,
                        u"QuickBooks is not running."_s);
    qevClsErrorMsgs errmsgs;
    EXPECT_FALSE(quickBooks.addCustomer(list, errmsgs));
    ASSERT_EQ(errmsgs.Count(), 2);
    EXPECT_EQ(errmsgs.item(1)->ErrorMsg(), u"Unexpected error, please contact Trevalin:"_s);
    EXPECT_EQ(errmsgs.item(2)->ErrorMsg(), u"QuickBooks is not running."_s);
    EXPECT_TRUE(list.item(1)->qbid().isEmpty());
}

// The package answers the first person with its list id; the answer for the
// second one (a name in use that the package's list does not hold) stops the
// run. The first person is linked in tblPerson all the same.
TEST_F(QuickBooksCustomersTest, AcceptedBeforeAnUnexpectedErrorStayStored)
{
    const auto accepted = stored(u"Smith"_s, u"John"_s);
    const auto failing = stored(u"Jones"_s, u"Mary"_s);
    failing->setQbid(u"80000099-1111111111"_s);
    qevClsPersonList list;
    list.addPerson(*accepted, {});
    list.addPerson(*failing, {});
    qevClsQuickBooks& quickBooks = loaded();
    ledger->scriptStatus(Kind::CustomerMod, 3100, u"The name is already in use."_s);
    qevClsErrorMsgs errmsgs;
    EXPECT_FALSE(quickBooks.addCustomer(list, errmsgs));
    ASSERT_EQ(errmsgs.Count(), 2) << errmsgs.Display().toStdString();
    EXPECT_EQ(errmsgs.item(1)->ErrorMsg(), u"Unexpected error, please contact Trevalin:"_s);
    const auto back = reloaded(accepted->id());
    const auto record = ledger->find(Kind::CustomerQuery, back->qbid());
    ASSERT_TRUE(record) << "the accepted person's list id is stored in tblPerson";
    EXPECT_EQ(back->EditSequence(), record->value(QbField::editSequence).toInt());
    EXPECT_EQ(list.item(1)->qbid(), back->qbid());
    EXPECT_TRUE(reloaded(failing->id())->qbid().isEmpty());
}

TEST_F(QuickBooksCustomersTest, PassesAreBounded)
{
    qevClsPersonList list;
    list.addPerson(*stored(u"Smith"_s, u"John"_s), {});
    qevClsQuickBooks& quickBooks = loaded();
    for (int i = 0; i < 20; ++i)
        ledger->scriptStatus(Kind::CustomerAdd, 3120, u"gone"_s);
    qevClsErrorMsgs errmsgs;
    EXPECT_FALSE(quickBooks.addCustomer(list, errmsgs));
    ASSERT_EQ(errmsgs.Count(), 1);
    EXPECT_TRUE(errmsgs.item(1)->ErrorMsg().startsWith(u"QuickBooks kept refusing"_s));
}

TEST_F(QuickBooksCustomersTest, FixCustsMovesTheStreetIntoTheFirstLine)
{
    const QString moved = ledger->insert(Kind::CustomerQuery, {{QbField::name, u"A 1"_s},
                                                               {QbField::addr1, u"Ann A"_s},
                                                               {QbField::addr2, u"1 Main"_s},
                                                               {QbField::firstName, u"Ann"_s}});
    const QString onlyFirst = ledger->insert(
        Kind::CustomerQuery,
        {{QbField::name, u"B 2"_s}, {QbField::addr1, u"Bob B"_s}, {QbField::lastName, u"B"_s}});
    const QString nameless = ledger->insert(Kind::CustomerQuery, {{QbField::name, u"Cash"_s}});
    loaded().fixCusts();
    EXPECT_EQ(ledger->find(Kind::CustomerQuery, moved)->value(QbField::addr1), u"1 Main"_s);
    EXPECT_FALSE(ledger->find(Kind::CustomerQuery, moved)->has(QbField::addr2));
    EXPECT_FALSE(ledger->find(Kind::CustomerQuery, onlyFirst)->has(QbField::addr1));
    EXPECT_EQ(ledger->find(Kind::CustomerQuery, nameless)->value(QbField::companyName), u"Cash"_s);
}

} // namespace

namespace {

TEST_F(QuickBooksCustomersTest, RefusedStoreKeepsTheOthersStoredAndIsToldOnce)
{
    qevClsPerson locked;
    locked.setLastName(u"House"_s);
    locked.setId(0);
    const auto person = stored(u"Smith"_s, u"John"_s);
    qevClsPersonList list;
    list.addPerson(locked, {});
    list.addPerson(*person, {});
    qevClsErrorMsgs errmsgs;
    EXPECT_FALSE(loaded().addCustomer(list, errmsgs));
    ASSERT_EQ(errmsgs.Count(), 1) << errmsgs.Display().toStdString();
    EXPECT_EQ(errmsgs.item(1)->ErrorMsg(), u"Updates of this person are NOT allowed!"_s);
    EXPECT_FALSE(reloaded(person->id())->qbid().isEmpty());
}

} // namespace

namespace {

TEST_F(QuickBooksCustomersTest, ANameInUseIsLookedUpUncut)
{
    // A short name in use is adopted; a long one, cut for the add, is not
    // found under its whole name and stops the run.
    const struct {
        QString last;
        bool adopted;
    } cases[] = {{u"Short"_s, true}, {QString(20, u'L'), false}};
    qevClsQuickBooks& quickBooks = loaded();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.last.toStdString());
        const auto person = stored(c.last, QString(14, u'F'), QString(15, u'C'));
        const QString existing =
            ledger->insert(Kind::CustomerQuery,
                           {{QbField::name, QbText::qbName(person->LastName(), person->FirstName(),
                                                           person->companyName(), person->id(),
                                                           QbText::Kept::End)}});
        qevClsPersonList list;
        list.addPerson(*person, {});
        qevClsErrorMsgs errmsgs;
        EXPECT_EQ(quickBooks.addCustomer(list, errmsgs), c.adopted)
            << errmsgs.Display().toStdString();
        if (c.adopted) {
            EXPECT_EQ(reloaded(person->id())->qbid(), existing);
            continue;
        }
        ASSERT_EQ(errmsgs.Count(), 2) << errmsgs.Display().toStdString();
        EXPECT_EQ(errmsgs.item(1)->ErrorMsg(), u"Unexpected error, please contact Trevalin:"_s);
        EXPECT_TRUE(reloaded(person->id())->qbid().isEmpty());
    }
}

} // namespace
