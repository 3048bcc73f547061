#include "QuickBooksFixture.h"
#include "common/qevClsErrorMsgs.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsCompanyList.h"
#include "parties/qevClsOtherName.h"
#include "parties/qevClsOtherNameList.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPhoneNumbers.h"
#include "platform/DbConnection.h"
#include "quickbooks/QbField.h"
#include "quickbooks/QbRequestSet.h"
#include "quickbooks/QbText.h"

using namespace Qt::StringLiterals;

// The link's look-ups of a changed record are its own; the tests ask them
// directly.
class QbNameLookupAccess {
public:
    static std::shared_ptr<qevClsPerson>
    findCustomerBySSN(qevClsQuickBooks& link, const QString& ssn, qevClsErrorMsgs& errmsgs)
    {
        return link.findCustomerBySSN(ssn, errmsgs);
    }
    static std::shared_ptr<qevClsOtherName> findOtherName(qevClsQuickBooks& link,
                                                          const qevClsOtherName& otherName,
                                                          qevClsErrorMsgs& errmsgs)
    {
        return link.findOtherName(otherName, errmsgs);
    }
    static std::shared_ptr<qevClsCompany>
    findVendorByName(qevClsQuickBooks& link, const QString& companyName, qevClsErrorMsgs& errmsgs)
    {
        return link.findVendorByName(companyName, errmsgs);
    }
};

namespace {

using Kind = QbRequest::Kind;

class QuickBooksNamesTest : public QuickBooksFixture {
protected:
    std::shared_ptr<qevClsOtherName> storedOther(const QString& company)
    {
        auto other = std::make_shared<qevClsOtherName>();
        other->setCompanyName(company);
        other->address()->setCity(u"Dallas"_s);
        qevClsErrorMsgs errmsgs;
        EXPECT_TRUE(other->addToDB(errmsgs)) << errmsgs.Display().toStdString();
        return other;
    }
    std::shared_ptr<qevClsCompany> storedCompany(const QString& name, const QString& street)
    {
        auto company = std::make_shared<qevClsCompany>();
        company->companyName = name;
        company->address()->setStreet(street);
        company->address()->setCity(u"Dallas"_s);
        company->address()->setState(u"TX"_s);
        qevClsErrorMsgs errmsgs;
        EXPECT_TRUE(company->addToDB(errmsgs, true)) << errmsgs.Display().toStdString();
        return company;
    }
    std::shared_ptr<qevClsCompany> reloadedCompany(qint32 id)
    {
        auto company = std::make_shared<qevClsCompany>();
        company->fromID(id);
        return company;
    }
    QString sendCompany(const qevClsCompany& company)
    {
        qevClsCompanyList list;
        list.addcompany(company);
        qevClsErrorMsgs errmsgs;
        EXPECT_TRUE(link().addcompany(list, errmsgs)) << errmsgs.Display().toStdString();
        return reloadedCompany(company.companyid)->qbid;
    }
    std::shared_ptr<qevClsPerson> storedPerson(const QString& ssn)
    {
        auto person = std::make_shared<qevClsPerson>();
        person->setLastName(u"Smith"_s);
        person->setFirstName(u"John"_s);
        person->setSSN(ssn);
        person->Phone()->setNumber(u"(214) 555-0199"_s);
        person->WorkPhone()->setNumber(u"(214) 555-0198"_s);
        person->address()->setCity(u"Dallas"_s);
        qevClsErrorMsgs errmsgs;
        EXPECT_TRUE(person->addToDB(errmsgs, false, true));
        return person;
    }
};

TEST_F(QuickBooksNamesTest, OtherNameWithOnlyACompanyIsNamedLikeACustomer)
{
    const auto other = storedOther(u"Acme Towing"_s);
    qevClsOtherNameList list;
    list.AddItem(*other, {});
    qevClsErrorMsgs errmsgs;
    ASSERT_TRUE(loaded().addOtherNAme(list, errmsgs)) << errmsgs.Display().toStdString();
    const QbRequest& add = ledger->sentSets().last().requests().first();
    EXPECT_EQ(add.kind, Kind::OtherNameAdd);
    EXPECT_EQ(add.fields.value(QbField::name), u" Acme Towing %1"_s.arg(other->id()));
    qevClsOtherName back;
    back.fromID(other->id());
    ASSERT_TRUE(ledger->find(Kind::OtherNameQuery, back.qbid()));
}

TEST_F(QuickBooksNamesTest, AnOtherNameInUseIsLookedUpUncut)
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
        auto other = std::make_shared<qevClsOtherName>();
        other->setLastName(c.last);
        other->setFirstName(QString(14, u'F'));
        other->setCompanyName(QString(15, u'C'));
        other->address()->setCity(u"Dallas"_s);
        qevClsErrorMsgs stored;
        ASSERT_TRUE(other->addToDB(stored)) << stored.Display().toStdString();
        const QString existing =
            ledger->insert(Kind::OtherNameQuery,
                           {{QbField::name, QbText::qbName(other->LastName(), other->FirstName(),
                                                           other->companyName(), other->id(),
                                                           QbText::Kept::End)}});
        qevClsOtherNameList list;
        list.AddItem(*other, {});
        qevClsErrorMsgs errmsgs;
        EXPECT_EQ(quickBooks.addOtherNAme(list, errmsgs), c.adopted)
            << errmsgs.Display().toStdString();
        qevClsOtherName back;
        back.fromID(other->id());
        if (c.adopted) {
            EXPECT_EQ(back.qbid(), existing);
            continue;
        }
        ASSERT_EQ(errmsgs.Count(), 2) << errmsgs.Display().toStdString();
        EXPECT_EQ(errmsgs.item(1)->ErrorMsg(), u"Unexpected error, please contact Trevalin:"_s);
        EXPECT_TRUE(back.qbid().isEmpty());
    }
}

TEST_F(QuickBooksNamesTest, ALongOtherNameKeepsItsEndOnAddAndItsBeginningOnModify)
{
    auto other = std::make_shared<qevClsOtherName>();
    other->setLastName(u"Lastnameabcdefghij"_s);
    other->setFirstName(u"Firstname"_s);
    other->setCompanyName(u"Companyxyz0123456789"_s);
    other->address()->setCity(u"Dallas"_s);
    qevClsErrorMsgs stored;
    ASSERT_TRUE(other->addToDB(stored)) << stored.Display().toStdString();
    const QString id = QString::number(other->id());
    const QString base = u"Lastnameabcdefghij Firstname Companyxyz0123456789"_s; // 49
    qevClsQuickBooks& quickBooks = loaded();
    qevClsOtherNameList list;
    list.AddItem(*other, {});
    qevClsErrorMsgs errmsgs;
    ASSERT_TRUE(quickBooks.addOtherNAme(list, errmsgs)) << errmsgs.Display().toStdString();
    const QbRequest& add = ledger->sentSets().last().requests().first();
    ASSERT_EQ(add.kind, Kind::OtherNameAdd);
    EXPECT_EQ(add.fields.value(QbField::name), base.right(40 - id.size()) + u' ' + id);

    qevClsOtherName changed;
    changed.fromID(other->id());
    ASSERT_FALSE(changed.qbid().isEmpty());
    changed.address()->setCity(u"Austin"_s);
    qevClsOtherNameList again;
    again.AddItem(changed, {});
    ASSERT_TRUE(quickBooks.addOtherNAme(again, errmsgs)) << errmsgs.Display().toStdString();
    const QbRequest& modify = ledger->sentSets().last().requests().first();
    ASSERT_EQ(modify.kind, Kind::OtherNameMod);
    EXPECT_EQ(modify.fields.value(QbField::name), base.left(40 - id.size()) + u' ' + id);
}

TEST_F(QuickBooksNamesTest, RefusedOtherNameIsToldAndTheResultStaysTrue)
{
    qevClsOtherNameList list;
    list.AddItem(*storedOther(u"Acme Towing"_s), {});
    qevClsQuickBooks& quickBooks = loaded();
    ledger->scriptStatus(Kind::OtherNameAdd, 3170, u"in use by another user"_s);
    qevClsErrorMsgs errmsgs;
    EXPECT_TRUE(quickBooks.addOtherNAme(list, errmsgs));
    ASSERT_EQ(errmsgs.Count(), 1);
    EXPECT_EQ(errmsgs.item(1)->ErrorMsg(),
              u"Error Adding otherName, Message = in use by another user"_s);
}

TEST_F(QuickBooksNamesTest, OtherNamesWithoutRequestsSendAnEmptySet)
{
    qevClsOtherName unsaved;
    unsaved.setCompanyName(u"Acme Towing"_s);
    qevClsOtherNameList list;
    list.AddItem(unsaved, {});
    qevClsQuickBooks& quickBooks = loaded();
    const qsizetype before = ledger->sentSets().size();
    qevClsErrorMsgs errmsgs;
    EXPECT_TRUE(quickBooks.addOtherNAme(list, errmsgs));
    ASSERT_EQ(ledger->sentSets().size(), before + 1);
    EXPECT_EQ(ledger->sentSets().last().count(), 0);
    EXPECT_EQ(errmsgs.Count(), 0);
}

TEST_F(QuickBooksNamesTest, RefusedVendorIsToldAndTheResultStaysTrue)
{
    qevClsCompanyList list;
    list.addcompany(*storedCompany(u"Parts Co"_s, u"9 Oak"_s));
    qevClsQuickBooks& quickBooks = loaded();
    ledger->scriptStatus(Kind::VendorAdd, 3170, u"in use by another user"_s);
    qevClsErrorMsgs errmsgs;
    errmsgs.Add(u"earlier"_s);
    EXPECT_TRUE(quickBooks.addcompany(list, errmsgs));
    ASSERT_EQ(errmsgs.Count(), 2);
    EXPECT_EQ(errmsgs.item(2)->ErrorMsg(), u"Error Adding Vendor, Message = in use by another user"_s);
}

// As for customers: the record the package accepted is linked in its table
// although a later answer of the same pass stops the run.
TEST_F(QuickBooksNamesTest, AcceptedOtherNameBeforeAnUnexpectedErrorStaysStored)
{
    const auto accepted = storedOther(u"Acme Towing"_s);
    const auto failing = storedOther(u"Best Glass"_s);
    failing->setQbid(u"80000099-1111111111"_s);
    qevClsOtherNameList list;
    list.AddItem(*accepted, {});
    list.AddItem(*failing, {});
    qevClsQuickBooks& quickBooks = loaded();
    ledger->scriptStatus(Kind::OtherNameMod, 3100, u"The name is already in use."_s);
    qevClsErrorMsgs errmsgs;
    EXPECT_FALSE(quickBooks.addOtherNAme(list, errmsgs));
    ASSERT_EQ(errmsgs.Count(), 2) << errmsgs.Display().toStdString();
    EXPECT_EQ(errmsgs.item(1)->ErrorMsg(), u"Unexpected error, please contact Trevalin:"_s);
    qevClsOtherName back;
    back.fromID(accepted->id());
    const auto record = ledger->find(Kind::OtherNameQuery, back.qbid());
    ASSERT_TRUE(record) << "the accepted other name's list id is stored in tblOtherName";
    EXPECT_EQ(back.EditSequence(), record->value(QbField::editSequence).toInt());
}

TEST_F(QuickBooksNamesTest, AcceptedVendorBeforeAnUnexpectedErrorStaysStored)
{
    const auto accepted = storedCompany(u"Parts Co"_s, u"9 Oak"_s);
    const auto failing = storedCompany(u"Tire Barn"_s, u"4 Elm"_s);
    failing->qbid = u"80000099-1111111111"_s;
    qevClsCompanyList list;
    list.addcompany(*accepted);
    list.addcompany(*failing);
    qevClsQuickBooks& quickBooks = loaded();
    ledger->scriptStatus(Kind::VendorMod, 3100, u"The name is already in use."_s);
    qevClsErrorMsgs errmsgs;
    EXPECT_FALSE(quickBooks.addcompany(list, errmsgs));
    ASSERT_EQ(errmsgs.Count(), 2) << errmsgs.Display().toStdString();
    EXPECT_EQ(errmsgs.item(1)->ErrorMsg(), u"Unexpected error, please contact Trevalin:"_s);
    const auto back = reloadedCompany(accepted->companyid);
    const auto record = ledger->find(Kind::VendorQuery, back->qbid);
    ASSERT_TRUE(record) << "the accepted vendor's list id is stored in tblCompanies";
    EXPECT_EQ(back->EditSequence, record->value(QbField::editSequence).toInt());
    EXPECT_TRUE(reloadedCompany(failing->companyid)->qbid.isEmpty());
}

TEST_F(QuickBooksNamesTest, OnlySavedCompaniesAreSent)
{
    const auto saved = storedCompany(u"Parts Co"_s, u"9 Oak"_s);
    qevClsCompany internal;
    qint32 one = 1;
    internal.fromID(one);
    qevClsCompany unsaved;
    unsaved.companyName = u"Nobody"_s;
    qevClsQuickBooks& quickBooks = loaded();
    const qint32 sent = ledger->requestsSent();

    qevClsCompanyList skipped;
    skipped.addcompany(internal);
    skipped.addcompany(unsaved);
    qevClsErrorMsgs errmsgs;
    EXPECT_TRUE(quickBooks.addcompany(skipped, errmsgs));
    EXPECT_EQ(ledger->requestsSent(), sent);

    qevClsCompanyList list;
    list.addcompany(internal);
    list.addcompany(*saved);
    EXPECT_TRUE(quickBooks.addcompany(list, errmsgs)) << errmsgs.Display().toStdString();
    ASSERT_EQ(ledger->requestsSent(), sent + 1);
    EXPECT_EQ(ledger->sentSets().last().requests().first().fields.value(QbField::name),
              u"Parts Co"_s);
    EXPECT_FALSE(reloadedCompany(saved->companyid)->qbid.isEmpty());
    EXPECT_TRUE(reloadedCompany(1)->qbid.isEmpty());
}

TEST_F(QuickBooksNamesTest, VendorModifyLeavesOutWhatTheCompanyLacks)
{
    const auto company = storedCompany(u"Parts Co"_s, u"9 Oak"_s);
    loaded();
    const QString id = sendCompany(*company);
    ASSERT_FALSE(id.isEmpty());
    ledger->change(Kind::VendorQuery, id, {{QbField::phone, u"(214) 555-0130"_s}});
    const auto back = reloadedCompany(company->companyid);
    back->EditSequence = ledger->find(Kind::VendorQuery, id)->value(QbField::editSequence).toInt();
    back->address()->setState(QString());
    back->address()->setCity(QString());
    back->address()->setStreet(u"10 Oak"_s);
    sendCompany(*back);
    auto record = ledger->find(Kind::VendorQuery, id);
    EXPECT_EQ(record->value(QbField::addr1), u"10 Oak"_s);
    EXPECT_EQ(record->value(QbField::city), u"Dallas"_s) << "left out, kept";
    EXPECT_EQ(record->value(QbField::phone), u"(214) 555-0130"_s);

    const auto noStreet = reloadedCompany(company->companyid);
    noStreet->address()->setStreet(QString());
    qevClsCompanyList list;
    list.addcompany(*noStreet);
    qevClsErrorMsgs errmsgs;
    link().addcompany(list, errmsgs);
    EXPECT_FALSE(ledger->find(Kind::VendorQuery, id)->has(QbField::addr1)) << "cleared";
}

TEST_F(QuickBooksNamesTest, VendorNameInUseIsAdopted)
{
    const auto company = storedCompany(u"Parts Co"_s, u"9 Oak"_s);
    const QString existing = ledger->insert(
        Kind::VendorQuery, {{QbField::name, u"Parts Co"_s}, {QbField::companyName, u"Parts Co"_s}});
    loaded();
    EXPECT_EQ(sendCompany(*company), existing);
    EXPECT_EQ(ledger->records(Kind::VendorQuery).size(), 1);
    EXPECT_EQ(ledger->find(Kind::VendorQuery, existing)->value(QbField::addr1), u"9 Oak"_s);
}

// A database failure while the record is loaded is seen as any other
// failing read: the record comes back with record id -1, and nothing is said.
TEST_F(QuickBooksNamesTest, ADatabaseFailureOfALookUpGivesARecordWithIdMinusOne)
{
    qevClsQuickBooks& quickBooks = loaded();
    for (const QString& table : {u"tblPerson"_s, u"tblOtherName"_s, u"tblCompanies"_s})
        db.connect()->execute(u"ALTER TABLE "_s + table + u" RENAME TO "_s + table + u"Gone"_s);
    qevClsErrorMsgs errmsgs;
    const auto person =
        QbNameLookupAccess::findCustomerBySSN(quickBooks, u"123-45-6789"_s, errmsgs);
    ASSERT_TRUE(person);
    EXPECT_EQ(person->id(), -1);
    qevClsOtherName asked;
    asked.setId(4);
    const auto other = QbNameLookupAccess::findOtherName(quickBooks, asked, errmsgs);
    ASSERT_TRUE(other);
    EXPECT_EQ(other->id(), -1);
    const auto company = QbNameLookupAccess::findVendorByName(quickBooks, u"Parts Co"_s, errmsgs);
    ASSERT_TRUE(company);
    EXPECT_EQ(company->companyid, -1);
    EXPECT_TRUE(errmsgs.isEmpty()) << errmsgs.Display().toStdString();
}

TEST_F(QuickBooksNamesTest, CustomerLookUpByMode)
{
    const auto person = storedPerson(u"123-45-6789"_s);
    for (qint32 mode : {0, 1, 2}) {
        m_link.reset();
        setInitialValue(u"QBSyncOption"_s, mode);
        qevClsQuickBooks& quickBooks = loaded();
        qevClsPerson current;
        current.fromID(person->id());
        QString id = current.qbid();
        if (id.isEmpty()) {
            id = ledger->insert(Kind::CustomerQuery, {{QbField::name, u"Smith John"_s}});
            db.connect()->execute(u"UPDATE tblPerson SET QBID = ? WHERE ID = ?"_s,
                                  {id, person->id()});
        }
        ledger->change(Kind::CustomerQuery, id,
                       {{QbField::city, u"Houston"_s}, {QbField::phone, u"(713) 555-0100"_s}});
        const QString sequence =
            ledger->find(Kind::CustomerQuery, id)->value(QbField::editSequence);
        qevClsErrorMsgs errmsgs;
        const auto found =
            QbNameLookupAccess::findCustomerBySSN(quickBooks, u"123-45-6789"_s, errmsgs);
        ASSERT_TRUE(found) << mode;
        EXPECT_TRUE(errmsgs.isEmpty());
        EXPECT_EQ(found->id(), mode == 0 ? -1 : person->id()) << mode;
        EXPECT_EQ(found->EditSequence(), mode == 0 ? 0 : sequence.toInt()) << mode;
        EXPECT_EQ(found->address()->City(), mode == 2 ? u"Houston"_s : u"Dallas"_s) << mode;
        // No contact and no alternate contact in the package: kept.
        EXPECT_EQ(found->Phone()->Number(), u"(214) 555-0199"_s) << mode;
        EXPECT_EQ(found->WorkPhone()->Number(), u"(214) 555-0198"_s) << mode;
    }
}

TEST_F(QuickBooksNamesTest, LookUpOfARecordTheBookNoLongerHas)
{
    storedPerson(u"123-45-6789"_s);
    qevClsQuickBooks& quickBooks = loaded();
    qevClsErrorMsgs errmsgs;
    EXPECT_FALSE(QbNameLookupAccess::findCustomerBySSN(quickBooks, u"123-45-6789"_s, errmsgs));
    EXPECT_FALSE(QbNameLookupAccess::findCustomerBySSN(quickBooks, QString(), errmsgs));
    EXPECT_TRUE(errmsgs.isEmpty());
    EXPECT_TRUE(ledger->sentSets().last().requests().first().listIds == QStringList{QString()});
}

TEST_F(QuickBooksNamesTest, LookUpAnsweredWithoutARecordKeepsTheStoredValues)
{
    // The package says yes but sends no record: the look-up takes the way
    // of an unexpected error, as in mode 0, for every kind of name.
    storedPerson(u"123-45-6789"_s);
    const auto company = storedCompany(u"Parts Co"_s, u"9 Oak"_s);
    setInitialValue(u"QBSyncOption"_s, 2);
    qevClsQuickBooks& quickBooks = loaded();
    qevClsErrorMsgs errmsgs;
    ledger->scriptStatus(Kind::CustomerQuery, 0, QString());
    const auto person =
        QbNameLookupAccess::findCustomerBySSN(quickBooks, u"123-45-6789"_s, errmsgs);
    ASSERT_TRUE(person);
    EXPECT_EQ(person->id(), -1);
    EXPECT_EQ(person->address()->City(), u"Dallas"_s);
    ledger->scriptStatus(Kind::VendorQuery, 0, QString());
    const auto vendor =
        QbNameLookupAccess::findVendorByName(quickBooks, company->companyName, errmsgs);
    ASSERT_TRUE(vendor);
    EXPECT_EQ(vendor->companyid, -1);
    EXPECT_TRUE(errmsgs.isEmpty());
}

TEST_F(QuickBooksNamesTest, VendorLookUpFindsTheStoredListIdAndTakesTheName)
{
    setInitialValue(u"QBSyncOption"_s, 2);
    const auto company = storedCompany(u"Parts Co"_s, u"9 Oak"_s);
    loaded();
    const QString id = sendCompany(*company);
    ledger->change(Kind::VendorQuery, id,
                   {{QbField::companyName, u"Parts Company"_s}, {QbField::addr1, u"1 Elm"_s}});
    qevClsErrorMsgs errmsgs;
    const auto found = QbNameLookupAccess::findVendorByName(link(), u"Parts Co"_s, errmsgs);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->companyid, company->companyid);
    EXPECT_EQ(found->companyName, u"Parts Company"_s);
    EXPECT_EQ(found->address()->Street(), u"1 Elm"_s);
}

TEST_F(QuickBooksNamesTest, OtherNameLookUpInModeTwo)
{
    setInitialValue(u"QBSyncOption"_s, 2);
    const auto other = storedOther(u"Acme Towing"_s);
    qevClsOtherNameList list;
    list.AddItem(*other, {});
    qevClsErrorMsgs errmsgs;
    ASSERT_TRUE(loaded().addOtherNAme(list, errmsgs));
    qevClsOtherName back;
    back.fromID(other->id());
    ledger->change(Kind::OtherNameQuery, back.qbid(), {{QbField::city, u"Waco"_s}});
    const auto found = QbNameLookupAccess::findOtherName(link(), back, errmsgs);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->address()->City(), u"Waco"_s);
    EXPECT_EQ(found->id(), other->id());
}

} // namespace
