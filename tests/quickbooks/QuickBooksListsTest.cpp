#include "QuickBooksFixture.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountList.h"
#include "accounting/qevClsAccountType.h"
#include "common/qevClsErrorMsgs.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsCompanyList.h"
#include "parties/qevClsOtherNameList.h"
#include "parties/qevClsPersonList.h"
#include "parties/qevClsPhoneNumbers.h"
#include "platform/DbConnection.h"
#include "quickbooks/QbField.h"
#include "quickbooks/QbRequestSet.h"
#include "quickbooks/qevClsAccountCompareList.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace {

using Kind = QbRequest::Kind;

class QuickBooksListsTest : public QuickBooksFixture {
protected:
    const QbRequest& lastRequest() const { return ledger->sentSets().last().requests().first(); }
    QString account(const QString& name, const QString& parent = {}, const QString& number = {})
    {
        return ledger->insert(Kind::AccountQuery, {{QbField::name, name},
                                                   {QbField::parentListId, parent},
                                                   {QbField::accountNumber, number},
                                                   {QbField::accountType, u"2"_s},
                                                   {QbField::isActive, u"true"_s}});
    }
};

TEST_F(QuickBooksListsTest, CustomersBecomePersonsUnderTheirNames)
{
    const QString id =
        ledger->insert(Kind::CustomerQuery, {{QbField::name, u"Smith John 12"_s},
                                             {QbField::addr1, u"John Smith "_s},
                                             {QbField::addr2, u"1 Main St"_s},
                                             {QbField::city, u"Dallas"_s},
                                             {QbField::state, u"TX"_s},
                                             {QbField::postalCode, u"75201"_s},
                                             {QbField::lastName, u"Smith"_s},
                                             {QbField::firstName, u"John"_s},
                                             {QbField::phone, u"(214) 555-0101"_s},
                                             {QbField::altPhone, u"(214) 555-0102"_s},
                                             {QbField::altContact, u"(214) 555-0103"_s},
                                             {QbField::fax, u"(214) 555-0104"_s}});
    qevClsErrorMsgs errmsgs;
    const auto list = loaded().getPersonList(errmsgs, {}, {}, 0, {});
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Count(), 1);
    const auto person = list->item(u"Smith John 12"_s);
    EXPECT_EQ(person->address()->Street(), u"1 Main St"_s);
    EXPECT_EQ(person->address()->City(), u"Dallas"_s);
    EXPECT_EQ(person->address()->zip(), u"75201"_s);
    EXPECT_EQ(person->HomePhone()->Number(), u"(214) 555-0101"_s);
    EXPECT_EQ(person->OtherPhone()->Number(), u"(214) 555-0102"_s);
    EXPECT_EQ(person->WorkPhone()->Number(), u"(214) 555-0103"_s);
    EXPECT_TRUE(person->Fax()->Number().isEmpty()) << "the fax is not read";
    EXPECT_EQ(person->qbid(), id);
    EXPECT_EQ(person->EditSequence(),
              ledger->find(Kind::CustomerQuery, id)->value(QbField::editSequence).toInt());
    EXPECT_TRUE(errmsgs.isEmpty());
}

TEST_F(QuickBooksListsTest, NamelessCustomerGetsItsFullNameAsCompany)
{
    ledger->insert(Kind::CustomerQuery, {{QbField::name, u"Walk-in"_s}});
    qevClsErrorMsgs errmsgs;
    const auto list = loaded().getPersonList(errmsgs, {}, {}, 0, {});
    ASSERT_TRUE(list);
    EXPECT_EQ(list->item(1)->companyName(), u"Walk-in"_s);
}

TEST_F(QuickBooksListsTest, FiltersGoIntoTheQuery)
{
    ledger->insert(Kind::CustomerQuery, {{QbField::name, u"Adams 1"_s}});
    ledger->insert(Kind::CustomerQuery, {{QbField::name, u"Young 2"_s}});
    qevClsQuickBooks& quickBooks = loaded();
    qevClsErrorMsgs errmsgs;
    const auto upToM = quickBooks.getPersonList(errmsgs, {}, u"M"_s, 0, {});
    EXPECT_TRUE(lastRequest().fromName.isEmpty());
    EXPECT_EQ(lastRequest().toName, u"M"_s);
    ASSERT_TRUE(upToM);
    EXPECT_EQ(upToM->Count(), 1);
    const auto byName = quickBooks.getPersonList(errmsgs, {}, {}, 0, u"Young 2"_s);
    EXPECT_EQ(lastRequest().fullNames, QStringList{u"Young 2"_s});
    ASSERT_TRUE(byName);
    EXPECT_EQ(byName->item(1)->qbid().isEmpty(), false);
}

TEST_F(QuickBooksListsTest, NothingFoundAndRefusals)
{
    qevClsQuickBooks& quickBooks = loaded();
    qevClsErrorMsgs errmsgs;
    EXPECT_FALSE(quickBooks.getPersonList(errmsgs, {}, {}, 0, {}));
    EXPECT_FALSE(quickBooks.getOtherNameList(errmsgs, {}, {}, 0, {}));
    EXPECT_FALSE(quickBooks.getcompanyList(errmsgs, {}, {}, 0, {}));
    EXPECT_TRUE(errmsgs.isEmpty());

    ledger->scriptStatus(Kind::VendorQuery, 3170, u"busy"_s);
    EXPECT_FALSE(quickBooks.getcompanyList(errmsgs, {}, {}, 0, {}));
    ASSERT_EQ(errmsgs.Count(), 1);
    EXPECT_EQ(errmsgs.item(1)->ErrorMsg(), u"Error occured.  Status Code = 3170, Status Message "
                                           u"= busy, Status Severity = Error"_s);

    errmsgs.Clear();
    EXPECT_FALSE(quickBooks.getAccountList(errmsgs, {}, false));
    ASSERT_EQ(errmsgs.Count(), 1) << "the account query reports 'nothing found'";
}

TEST_F(QuickBooksListsTest, LinkThatFailedToLoadAsksNothing)
{
    qevClsQuickBooks& quickBooks = loaded();
    quickBooks.setQbStatus(1);
    quickBooks.setQBErrorMsg(u"off"_s);
    const qint32 sent = ledger->requestsSent();
    qevClsErrorMsgs errmsgs;
    EXPECT_FALSE(quickBooks.getPersonList(errmsgs, {}, {}, 0, {}));
    EXPECT_FALSE(quickBooks.getAccountList(errmsgs, {}, false));
    EXPECT_EQ(ledger->requestsSent(), sent);
    ASSERT_EQ(errmsgs.Count(), 2);
    EXPECT_EQ(errmsgs.item(1)->ErrorMsg(), u"There is an error with QuickBooks : off"_s);
}

TEST_F(QuickBooksListsTest, OtherNamesAndVendors)
{
    ledger->insert(Kind::OtherNameQuery, {{QbField::name, u" Acme Towing 9"_s},
                                          {QbField::companyName, u"Acme Towing"_s},
                                          {QbField::addr2, u"5 Elm"_s},
                                          {QbField::phone, u"(214) 555-0111"_s},
                                          {QbField::altPhone, u"(214) 555-0112"_s}});
    ledger->insert(Kind::VendorQuery, {{QbField::name, u"Parts Co"_s},
                                       {QbField::companyName, u"Parts Co"_s},
                                       {QbField::addr1, u"9 Oak"_s},
                                       {QbField::fax, u"(214) 555-0120"_s}});
    ledger->insert(Kind::VendorQuery, {{QbField::name, u"No company"_s}});
    qevClsQuickBooks& quickBooks = loaded();
    qevClsErrorMsgs errmsgs;
    const auto others = quickBooks.getOtherNameList(errmsgs, {}, {}, 0, {});
    ASSERT_TRUE(others);
    const auto other = others->item(u" Acme Towing 9"_s);
    EXPECT_EQ(other->address()->Street(), u"5 Elm"_s);
    EXPECT_EQ(other->Phone()->Number(), u"(214) 555-0111"_s);
    EXPECT_EQ(other->OtherPhone()->Number(), u"(214) 555-0112"_s);
    const auto vendors = quickBooks.getcompanyList(errmsgs, {}, {}, 0, {});
    ASSERT_TRUE(vendors);
    ASSERT_EQ(vendors->Count(), 1) << "a vendor without a company name is left out";
    EXPECT_EQ(vendors->item(1)->address()->Street(), u"9 Oak"_s);
    EXPECT_EQ(vendors->item(1)->Fax()->Number(), u"(214) 555-0120"_s);
}

TEST_F(QuickBooksListsTest, VendorsWithoutCompanyNamesGiveAnEmptyList)
{
    ledger->insert(Kind::VendorQuery, {{QbField::name, u"No company"_s}});
    qevClsErrorMsgs errmsgs;
    const auto vendors = loaded().getcompanyList(errmsgs, {}, {}, 0, {});
    ASSERT_TRUE(vendors);
    EXPECT_EQ(vendors->Count(), 0);
}

TEST_F(QuickBooksListsTest, AccountsFormATreeUnderTheirParents)
{
    const QString bank = account(u"Bank"_s, {}, u"1000"_s);
    account(u"Checking"_s, bank);
    qevClsErrorMsgs errmsgs;
    const auto tree = loaded().getAccountList(errmsgs, {}, false);
    ASSERT_TRUE(tree) << errmsgs.Display().toStdString();
    ASSERT_EQ(tree->Count(), 1);
    const auto top = tree->item(1);
    EXPECT_EQ(top->Number, u"1000"_s);
    EXPECT_EQ(top->accountType()->accountType, 2);
    EXPECT_FALSE(top->inActive);
    ASSERT_EQ(top->Children()->Count(), 1);
    EXPECT_EQ(top->Children()->item(1)->parentQBID, bank);
}

TEST_F(QuickBooksListsTest, AnAccountWithoutItsActiveFlagKeepsTheInitialValue)
{
    ledger->insert(Kind::AccountQuery, {{QbField::name, u"Bank"_s}, {QbField::accountType, u"2"_s}});
    qevClsErrorMsgs errmsgs;
    const auto tree = loaded().getAccountList(errmsgs, {}, false);
    ASSERT_TRUE(tree);
    ASSERT_EQ(tree->Count(), 1);
    EXPECT_FALSE(tree->item(1)->inActive);
}

TEST_F(QuickBooksListsTest, AccountBeforeItsParentIsMissing)
{
    // The child is entered first and points at a parent entered later.
    const QString child = account(u"Checking"_s);
    const QString bank = account(u"Bank"_s);
    ledger->change(Kind::AccountQuery, child, {{QbField::parentListId, bank}});
    qevClsErrorMsgs errmsgs;
    const auto tree = loaded().getAccountList(errmsgs, {}, false);
    ASSERT_TRUE(tree);
    ASSERT_EQ(tree->Count(), 1);
    EXPECT_EQ(tree->item(1)->acctName, u"Bank"_s);
    EXPECT_EQ(tree->item(1)->Children()->Count(), 0);
}

TEST_F(QuickBooksListsTest, DuplicateAccountNamesReturnNothing)
{
    account(u"Fees"_s, account(u"Income"_s));
    account(u"Fees"_s, account(u"Expense"_s));
    account(u"Rent"_s);
    account(u"Rent"_s, account(u"Other"_s));
    qevClsQuickBooks& quickBooks = loaded();
    qevClsErrorMsgs errmsgs;
    errmsgs.Add(u"earlier"_s);
    EXPECT_FALSE(quickBooks.getAccountList(errmsgs, {}, false));
    // Only the last duplicate is told; it replaces what the list held.
    ASSERT_EQ(errmsgs.Count(), 2) << errmsgs.Display().toStdString();
    EXPECT_EQ(errmsgs.item(1)->ErrorMsg(),
              u"Duplicate account name detected in quickbooks: Rent"_s);
    EXPECT_EQ(errmsgs.item(2)->ErrorMsg(), u"Please fix error and try again."_s);
}

TEST_F(QuickBooksListsTest, AnEarlierMessageMakesTheAccountQueryReturnNothing)
{
    account(u"Bank"_s);
    qevClsQuickBooks& quickBooks = loaded();
    qevClsErrorMsgs errmsgs;
    errmsgs.Add(u"earlier"_s);
    EXPECT_FALSE(quickBooks.getAccountList(errmsgs, {}, false));
    std::shared_ptr<qevClsAccountList> qbTree;
    qevClsAccountList mine;
    qevClsAccountCompareList compare;
    qevClsAccountCompareList forced;
    EXPECT_FALSE(quickBooks.getUnsychronizedAccounts(qbTree, mine, compare, forced, errmsgs));
    EXPECT_EQ(errmsgs.Count(), 1);
}

TEST_F(QuickBooksListsTest, UnsynchronisedAccountsSortIntoPairs)
{
    programAccount(u"Operating"_s, 2, u"1010"_s);
    programAccount(u"Sales"_s, 15);
    qevClsQuickBooks& quickBooks = loaded();
    // The program's chart: take one account and link it to an equal one.
    qevClsAccountList chart;
    chart.fillList();
    ASSERT_GT(chart.Count(), 1);
    const auto linked = chart.item(1);
    const QString linkedId =
        ledger->insert(Kind::AccountQuery,
                       {{QbField::name, linked->acctName},
                        {QbField::accountNumber, linked->Number},
                        {QbField::accountType, QString::number(linked->accountType()->accountType)},
                        {QbField::isActive, u"true"_s}});
    const auto stored = ledger->find(Kind::AccountQuery, linkedId);
    db.connect()->execute(u"UPDATE tblAccounts SET qbid = ?, editSequence = ? WHERE ID = ?"_s,
                          {linkedId, stored->value(QbField::editSequence).toInt(), linked->id});
    // One more of the same name as a program account, not linked.
    const auto named = chart.item(2);
    ledger->insert(Kind::AccountQuery, {{QbField::name, named->acctName},
                                        {QbField::accountType, u"15"_s},
                                        {QbField::isActive, u"true"_s}});
    ledger->insert(Kind::AccountQuery, {{QbField::name, u"Only in QuickBooks"_s},
                                        {QbField::accountType, u"15"_s},
                                        {QbField::isActive, u"true"_s}});

    std::shared_ptr<qevClsAccountList> qbTree;
    qevClsAccountList mine;
    qevClsAccountCompareList compare;
    qevClsAccountCompareList forced;
    qevClsErrorMsgs errmsgs;
    ASSERT_EQ(quickBooks.getUnsychronizedAccounts(qbTree, mine, compare, forced, errmsgs),
              std::optional<bool>(true))
        << errmsgs.Display().toStdString();
    ASSERT_TRUE(qbTree);
    ASSERT_EQ(qbTree->Count(), 1);
    EXPECT_EQ(qbTree->item(1)->acctName, u"Only in QuickBooks"_s);
    ASSERT_EQ(compare.Count(), 1) << "only the pair matched by name";
    EXPECT_EQ(compare.item(1)->dxmAccount()->acctName, named->acctName);
    EXPECT_EQ(forced.Count(), 0);
    EXPECT_FALSE(mine.item(linked->acctName, false, true, true));
    EXPECT_FALSE(mine.item(named->acctName, false, true, true));
}

} // namespace

namespace {

TEST(QbLedgerTest, KeepsItselfInOneFileAndReadsItBack)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"company.ledger"_s);
    QString id;
    {
        QbLedger ledger(path);
        id = ledger.insert(QbRequest::Kind::CustomerQuery, {{QbField::name, u"Smith 12"_s}});
        ledger.insert(QbRequest::Kind::BillQuery, {{QbField::name, u"bill"_s}});
    }
    QbLedger again(path);
    ASSERT_TRUE(again.find(QbRequest::Kind::CustomerQuery, id));
    EXPECT_EQ(again.find(QbRequest::Kind::CustomerQuery, id)->value(QbField::name), u"Smith 12"_s);
    EXPECT_EQ(again.records(QbRequest::Kind::BillQuery).size(), 1);
    const QString next = again.insert(QbRequest::Kind::CustomerQuery, {{QbField::name, u"B"_s}});
    EXPECT_NE(next, id) << "ids go on where they stopped";
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{u"company.ledger"_s})
        << "nothing half-written is left beside it";
}

} // namespace
