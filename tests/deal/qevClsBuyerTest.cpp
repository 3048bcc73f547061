#include "deal/qevClsBuyer.h"

#include "DealPartsFixture.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsPerson.h"

namespace qevClsBuyerTestSupport {

struct Party {
    QString first, last, company, ssn;
    qint32 id = 7;
};

void fill(qevClsPerson& person, const Party& party)
{
    person.setFirstName(party.first);
    person.setLastName(party.last);
    person.setCompanyName(party.company);
    person.setSSN(party.ssn);
    person.setId(party.id);
}

std::unique_ptr<qevClsBuyer> pairOf(const Party& first, const Party& second,
                                    const QString& auction = {})
{
    auto pair = std::make_unique<qevClsBuyer>();
    fill(pair->Buyer1(), first);
    fill(pair->Buyer2(), second);
    pair->Auction().companyName = auction;
    return pair;
}

const Party none{{}, {}, {}, {}, -1};

} // namespace qevClsBuyerTestSupport

using qevClsBuyerTestSupport::none;
using qevClsBuyerTestSupport::pairOf;
using qevClsBuyerTestSupport::Party;

TEST(qevClsBuyer, FullBuyerNamesTheBuyersAndTheAuction)
{
    struct Case {
        Party first, second;
        QString auction;
        QString expected;
    };
    const Case cases[] = {
        {{QStringLiteral("Ann"), QStringLiteral("Lee"), {}, {}},
         none,
         {},
         QStringLiteral("Ann Lee")},
        {{QStringLiteral("Ann"), {}, QStringLiteral("Lee Co"), {}},
         none,
         {},
         QStringLiteral("Ann  Lee Co")},
        {{QStringLiteral("Ann"), QStringLiteral("Lee"), {}, {}},
         {QStringLiteral("Bob"), QStringLiteral("Lee"), {}, {}},
         {},
         QStringLiteral("Ann Lee & Bob Lee")},
        // A second buyer with only a last name is left out.
        {{QStringLiteral("Ann"), QStringLiteral("Lee"), {}, {}},
         {{}, QStringLiteral("Lee"), {}, {}},
         {},
         QStringLiteral("Ann Lee")},
        {{{}, {}, {}, {}},
         {QStringLiteral("Bob"), QStringLiteral("Lee"), {}, {}},
         {},
         QStringLiteral("& Bob Lee")},
        {{QStringLiteral("Ann"), QStringLiteral("Lee"), {}, {}},
         none,
         QStringLiteral("Lone Star Auction"),
         QStringLiteral("Ann Lee via Lone Star Auction")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pairOf(c.first, c.second, c.auction)->FullBuyer(), c.expected);
}

TEST(qevClsBuyer, CompareOrdersPairsByBuyer)
{
    const QString ssn1 = QStringLiteral("123-45-6789");
    const QString ssn2 = QStringLiteral("987-65-4321");
    struct Case {
        const char* what;
        Party mineFirst, mineSecond, theirsFirst, theirsSecond;
        qint16 buyerNumber;
        qint32 expected;
        qint16 numberAfter;
    };
    const Case cases[] = {
        {"last names decide, without regard to case",
         {QStringLiteral("Ann"), QStringLiteral("adams"), {}, ssn1},
         none,
         {QStringLiteral("Ann"), QStringLiteral("Baker"), {}, ssn2},
         none,
         1,
         -1,
         1},
        {"the same reversed",
         {QStringLiteral("Ann"), QStringLiteral("Baker"), {}, ssn2},
         none,
         {QStringLiteral("Ann"), QStringLiteral("adams"), {}, ssn1},
         none,
         1,
         1,
         1},
        {"same names in other case, no second buyers",
         {QStringLiteral("ANN"), QStringLiteral("LEE"), {}, ssn1},
         none,
         {QStringLiteral("ann"), QStringLiteral("lee"), {}, ssn2},
         none,
         1,
         0,
         1},
        {"company customers with one name, whatever the second buyers",
         {{}, {}, QStringLiteral("Acme"), {}},
         {QStringLiteral("Zed"), QStringLiteral("Zulu"), {}, ssn1},
         {{}, {}, QStringLiteral("ACME"), {}},
         {QStringLiteral("Al"), QStringLiteral("Alpha"), {}, ssn2},
         1,
         0,
         1},
        {"by the second buyer without one: by the first",
         {QStringLiteral("Ann"), QStringLiteral("Adams"), {}, ssn1},
         none,
         {QStringLiteral("Ann"), QStringLiteral("Baker"), {}, ssn2},
         {QStringLiteral("Al"), QStringLiteral("Aaron"), {}, ssn1},
         2,
         -1,
         1},
        {"by the second buyer, equal names, company first buyers",
         {{}, {}, QStringLiteral("Acme"), {}},
         {QStringLiteral("Bob"), QStringLiteral("Lee"), {}, ssn1},
         {{}, {}, QStringLiteral("Zeta"), {}},
         {QStringLiteral("bob"), QStringLiteral("lee"), {}, ssn2},
         2,
         0,
         2},
        {"same key, the other pair a company customer: this pair first",
         {QStringLiteral("Zed"), QStringLiteral("Acme"), {}, ssn1},
         none,
         {QStringLiteral("Al"), {}, QStringLiteral("Acme"), {}},
         none,
         1,
         -1,
         1},
        {"same key, this pair a company customer: the first names decide",
         {QStringLiteral("Zed"), {}, QStringLiteral("Acme"), {}},
         none,
         {QStringLiteral("Al"), QStringLiteral("Acme"), {}, ssn1},
         none,
         1,
         1,
         1},
        {"this second buyer without SSN sorts first",
         {QStringLiteral("Ann"), QStringLiteral("Lee"), {}, ssn1},
         {QStringLiteral("Co"), {}, QStringLiteral("Co"), {}},
         {QStringLiteral("Ann"), QStringLiteral("Lee"), {}, ssn2},
         {QStringLiteral("Bob"), QStringLiteral("Lee"), {}, ssn2},
         1,
         -1,
         1},
        {"the other second buyer without SSN sorts first",
         {QStringLiteral("Ann"), QStringLiteral("Lee"), {}, ssn1},
         {QStringLiteral("Bob"), QStringLiteral("Lee"), {}, ssn2},
         {QStringLiteral("Ann"), QStringLiteral("Lee"), {}, ssn2},
         {QStringLiteral("Co"), {}, QStringLiteral("Co"), {}},
         1,
         1,
         1},
        {"second buyers' first names",
         {QStringLiteral("Ann"), QStringLiteral("Lee"), {}, ssn1},
         {QStringLiteral("Bob"), QStringLiteral("Lee"), {}, ssn2},
         {QStringLiteral("Ann"), QStringLiteral("Lee"), {}, ssn2},
         {QStringLiteral("Carl"), QStringLiteral("Lee"), {}, ssn1},
         1,
         -1,
         1},
    };
    for (const Case& c : cases) {
        const auto mine = pairOf(c.mineFirst, c.mineSecond);
        const auto theirs = pairOf(c.theirsFirst, c.theirsSecond);
        qint16 number = c.buyerNumber;
        EXPECT_EQ(mine->compare(*theirs, number), c.expected) << c.what;
        EXPECT_EQ(number, c.numberAfter) << c.what;
    }
}

TEST(qevClsBuyer, XmlRoundTripAndCopy)
{
    const auto pair =
        pairOf({QStringLiteral("Ann"), QStringLiteral("Lee"), {}, QStringLiteral("123-45-6789")},
               {QStringLiteral("Bob"), QStringLiteral("Lee"), {}, {}},
               QStringLiteral("Lone Star Auction"));
    const QString text = pair->ToString();
    EXPECT_TRUE(text.startsWith(QStringLiteral("<qevClsBuyer><buyer1>")));
    qevClsBuyer back;
    back.FromString(text);
    EXPECT_EQ(back.ToString(), text);
    EXPECT_EQ(back.FullBuyer(), QStringLiteral("Ann Lee & Bob Lee via Lone Star Auction"));

    pair->setLoadBuyer(true);
    pair->setClientInfoOnly(true);
    EXPECT_TRUE(pair->Buyer1().clientInfoOnly());
    EXPECT_TRUE(pair->Buyer2().clientInfoOnly());
    qevClsBuyer copied;
    copied.copy(*pair);
    EXPECT_EQ(copied.FullBuyer(), pair->FullBuyer());
    EXPECT_TRUE(copied.loadBuyer());
    EXPECT_TRUE(copied.clientInfoOnly());
}

class qevClsBuyerTest : public DealPartsTest {};

TEST_F(qevClsBuyerTest, OneBuyerWithoutAuctionStoresOnlyThatBuyer)
{
    const qint64 people = count(QStringLiteral("tblPerson"));
    const qint64 companies = count(QStringLiteral("tblCompanies"));
    auto pair = pairOf(
        {QStringLiteral("Ann"), QStringLiteral("Lee"), {}, QStringLiteral("123-45-6789"), -1},
        none);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(pair->addToDB(errors)) << errors.Display().toStdString();
    EXPECT_EQ(count(QStringLiteral("tblPerson")), people + 1);
    EXPECT_EQ(count(QStringLiteral("tblCompanies")), companies);
    EXPECT_NE(pair->Buyer1().id(), -1);
    EXPECT_EQ(pair->Buyer2().id(), -1);
}

TEST_F(qevClsBuyerTest, EmptyFirstBuyerLeavesItsMessageAndTheSaveGoesOn)
{
    const qint64 people = count(QStringLiteral("tblPerson"));
    auto pair = pairOf(
        none,
        {QStringLiteral("Di"), QStringLiteral("Elm"), {}, QStringLiteral("222-22-2222"), -1});
    qevClsErrorMsgs errors;
    EXPECT_TRUE(pair->addToDB(errors));
    EXPECT_EQ(messagesOf(errors), QStringList{QStringLiteral("Customer is Invalid.")});
    EXPECT_EQ(pair->Buyer1().id(), -1);
    EXPECT_NE(pair->Buyer2().id(), -1);
    EXPECT_EQ(count(QStringLiteral("tblPerson")), people + 1);
}

TEST_F(qevClsBuyerTest, RefusedSecondBuyerStoresNeitherBuyer)
{
    // Two stored customers; the second buyer is the first of them with the
    // other's SSN, which its save refuses.
    qevClsErrorMsgs errors;
    auto stored = pairOf(
        {QStringLiteral("Cy"), QStringLiteral("Oak"), {}, QStringLiteral("111-11-1111"), -1},
        {QStringLiteral("Di"), QStringLiteral("Elm"), {}, QStringLiteral("222-22-2222"), -1});
    ASSERT_TRUE(stored->addToDB(errors)) << errors.Display().toStdString();
    const qint64 people = count(QStringLiteral("tblPerson"));

    auto pair = pairOf(
        {QStringLiteral("Ann"), QStringLiteral("Lee"), {}, QStringLiteral("123-45-6789"), -1},
        {QStringLiteral("Cy"),
         QStringLiteral("Oak"),
         {},
         QStringLiteral("222-22-2222"),
         stored->Buyer1().id()},
        QStringLiteral("Lone Star Auction"));
    EXPECT_FALSE(pair->addToDB(errors));
    EXPECT_EQ(errors.Count(), 1);
    EXPECT_EQ(count(QStringLiteral("tblPerson")), people);
    EXPECT_EQ(count(QStringLiteral("tblPerson"), QStringLiteral("Social_Security_Number = ?"),
                    {QStringLiteral("123-45-6789")}),
              0);
    EXPECT_EQ(pair->Buyer1().id(), -1);
    EXPECT_EQ(count(QStringLiteral("tblCompanies"), QStringLiteral("Company_Name = ?"),
                    {QStringLiteral("Lone Star Auction")}),
              0);
}

TEST_F(qevClsBuyerTest, LoadQbCopiesTheIdsOfTheBuyersRows)
{
    qevClsErrorMsgs errors;
    auto pair = pairOf(
        {QStringLiteral("Ann"), QStringLiteral("Lee"), {}, QStringLiteral("123-45-6789"), -1},
        {QStringLiteral("Bob"), QStringLiteral("Lee"), {}, QStringLiteral("987-65-4321"), -1});
    ASSERT_TRUE(pair->addToDB(errors)) << errors.Display().toStdString();
    execute(QStringLiteral("UPDATE tblPerson SET QBID = 'QB-1', editsequence = 12 WHERE ID = ?"),
            {pair->Buyer1().id()});
    execute(QStringLiteral("UPDATE tblPerson SET QBID = NULL, editsequence = NULL WHERE ID = ?"),
            {pair->Buyer2().id()});
    pair->Buyer2().setQbid(QStringLiteral("kept"));
    pair->loadQB();
    EXPECT_EQ(pair->Buyer1().qbid(), QStringLiteral("QB-1"));
    EXPECT_EQ(pair->Buyer1().EditSequence(), 12);
    EXPECT_EQ(pair->Buyer2().qbid(), QStringLiteral("kept"));
}
