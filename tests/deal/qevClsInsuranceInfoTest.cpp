#include "deal/qevClsInsuranceInfo.h"

#include "NoteFixture.h"
#include "support/FakeComboSink.h"

using namespace Qt::Literals::StringLiterals;

namespace {

qevClsInsuranceInfo noteValidInsurance()
{
    qevClsInsuranceInfo insurance;
    insurance.setCoverageID(2);
    insurance.setAgentName(u"Ann Agent"_s);
    insurance.setCompanyName(u"Safe Mutual"_s);
    insurance.setPolicyNumber(u"P-100"_s);
    insurance.AgentPhone().setNumber(u"(555) 123-4567"_s);
    insurance.setExpirationDate(QDate(2025, 6, 30));
    return insurance;
}

} // namespace

TEST_F(NoteTest, InsuranceSaveStoresUnknownForAnEmptyAgentAndCoverageFiveForNone)
{
    qevClsInsuranceInfo insurance = noteValidInsurance();
    insurance.setAgentName(QString());
    insurance.setCoverageID(-1);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(insurance.addToDB(101, errors));
    EXPECT_EQ(insurance.CoverageID(), 5);
    qevClsInsuranceInfo loaded;
    loaded.fromStock(101);
    EXPECT_EQ(loaded.AgentName(), u"unknown"_s);
    EXPECT_EQ(loaded.Coverage(), u"None"_s);
    EXPECT_EQ(loaded.CoverageCode(), u"NONE"_s);
    EXPECT_EQ(loaded.AgentPhone().Number(), u"(555) 123-4567"_s);
    EXPECT_EQ(loaded.ExpirationDate(), QDate(2025, 6, 30));
    EXPECT_EQ(loaded.CoverageID(), 0) << "the deal loader sets the id";

    // A second save updates the row; an empty agency phone keeps the stored one.
    qevClsInsuranceInfo second = noteValidInsurance();
    second.AgentPhone().setNumber(u"(___) ___-____"_s);
    ASSERT_TRUE(second.addToDB(101, errors));
    EXPECT_EQ(count(u"tblInsurance"_s), 1);
    qevClsInsuranceInfo again;
    again.fromStock(101);
    EXPECT_EQ(again.AgentName(), u"Ann Agent"_s);
    EXPECT_EQ(again.AgentPhone().Number(), u"(555) 123-4567"_s);
}

TEST_F(NoteTest, InsuranceRowHeldByAnotherWorkstationIsNotSavedAndNoBareRowIsLeft)
{
    execute(
        u"INSERT INTO tblInsurance (Stock_Number, Agency, Locked_By) VALUES (101, 'Old', 'OTHER-PC')"_s);
    qevClsInsuranceInfo insurance = noteValidInsurance();
    qevClsErrorMsgs errors;
    EXPECT_FALSE(insurance.addToDB(101, errors));
    EXPECT_EQ(errors.Count(), 1);
    EXPECT_EQ(count(u"tblInsurance"_s, u"Agency = 'Old'"_s), 1);
}

TEST_F(NoteTest, InsuranceValidationGivesOneMessagePerProblem)
{
    struct Case {
        void (*change)(qevClsInsuranceInfo&);
        QStringList messages;
    };
    const Case cases[] = {
        {[](qevClsInsuranceInfo&) {}, {}},
        {[](qevClsInsuranceInfo& i) { i.setCoverageID(-1); },
         {u"Insurance Coverage Information is missing."_s}},
        {[](qevClsInsuranceInfo& i) { i.setAgentName(QString(30, u'a')); }, {}},
        {[](qevClsInsuranceInfo& i) { i.setAgentName(QString(31, u'a')); },
         {u"Agent Name must be 30 characters or less."_s}},
        {[](qevClsInsuranceInfo& i) { i.setCompanyName(QString(31, u'c')); },
         {u"Company Name must be 30 characters or less."_s}},
        {[](qevClsInsuranceInfo& i) { i.setPolicyNumber(QString(15, u'p')); }, {}},
        {[](qevClsInsuranceInfo& i) { i.setPolicyNumber(QString(16, u'p')); },
         {u"Policy Number must be 15 characters or less."_s}},
        {[](qevClsInsuranceInfo& i) { i.CompanyPhone().setNumber(u"555-1234"_s); },
         {u"Insurance Company Phone must be in format (###) ###-####."_s}},
        {[](qevClsInsuranceInfo& i) { i.AgentPhone().setNumber(u"(___) ___-____"_s); },
         {u"Insurance Agency Phone is missing."_s}},
        {[](qevClsInsuranceInfo& i) {
             i.setAgentName(QString());
             i.AgentPhone().setNumber(QString());
         },
         {u"Agent Name is missing."_s, u"Insurance Agency Phone is missing."_s}},
    };
    for (const Case& c : cases) {
        qevClsInsuranceInfo insurance = noteValidInsurance();
        c.change(insurance);
        qevClsErrorMsgs errors;
        EXPECT_EQ(insurance.verifyClass(errors), c.messages.isEmpty());
        EXPECT_EQ(messages(errors), c.messages);
    }
}

TEST_F(NoteTest, InsuranceExpiringBeforeTheNoteStartsIsNotJudged)
{
    // The record checks its own fields only: an expiry date is any date,
    // whatever the contract date of the note that holds it.
    auto note = noteOf({});
    note->setContractDate(QDate(2024, 1, 1));
    note->insuranceInfo().copy(noteValidInsurance());
    note->insuranceInfo().setExpirationDate(QDate(2023, 6, 1));
    qevClsErrorMsgs errors;
    EXPECT_TRUE(note->verifyClass(errors, false));
    EXPECT_EQ(messages(errors), QStringList{});
}

TEST_F(NoteTest, InsuranceLoadInClientModeTakesOnlyTheCoverage)
{
    execute(u"INSERT INTO tblDeal (Stock_Number, Insurance_Status) VALUES (101, 1)"_s);
    qevClsInsuranceInfo insurance;
    insurance.setClientInfoOnly(true);
    insurance.fromStock(101);
    EXPECT_EQ(insurance.Coverage(), u"Liability"_s);
    EXPECT_EQ(insurance.AgentName(), QString());
}

TEST_F(NoteTest, InsuranceXmlCopyAndCoverageList)
{
    qevClsInsuranceInfo insurance = noteValidInsurance();
    insurance.setCoverage(u"Full Coverage"_s);
    insurance.setCoverageCode(u"FULL"_s);
    qevClsInsuranceInfo back;
    back.FromString(insurance.ToString());
    EXPECT_EQ(back.ToString(), insurance.ToString());
    EXPECT_EQ(back.CoverageID(), 2);
    EXPECT_EQ(back.ExpirationDate(), QDate(2025, 6, 30));
    EXPECT_EQ(back.CoverageCode(), QString()) << "not carried";
    qevClsInsuranceInfo copied;
    copied.copy(insurance);
    EXPECT_EQ(copied.CoverageCode(), u"FULL"_s);
    EXPECT_EQ(copied.AgentPhone().Number(), u"(555) 123-4567"_s);

    FakeComboSink combo;
    insurance.fillinsuranceCombo(combo);
    EXPECT_EQ(combo.texts(), (QStringList{u"Full Coverage"_s, u"Liability"_s, u"None"_s}));
    EXPECT_EQ(combo.itemData(2).toLongLong(), 5);
}

TEST(InsurancePhones, ASetPhoneIsTheCallersObjectAndACopyHasItsOwn)
{
    qevClsInsuranceInfo insurance;
    auto company = std::make_shared<qevClsPhoneNumbers>();
    auto agency = std::make_shared<qevClsPhoneNumbers>();
    insurance.setCompanyPhone(company);
    insurance.setAgentPhone(agency);
    company->setNumber(u"(555) 222-3333"_s);
    agency->setNumber(u"(555) 444-5555"_s);
    EXPECT_EQ(&insurance.CompanyPhone(), company.get());
    EXPECT_EQ(insurance.CompanyPhone().Number(), u"(555) 222-3333"_s);
    EXPECT_EQ(insurance.AgentPhone().Number(), u"(555) 444-5555"_s);

    qevClsInsuranceInfo copied = insurance;
    qevClsInsuranceInfo assigned;
    assigned = insurance;
    company->setNumber(u"(555) 999-0000"_s);
    for (const qevClsInsuranceInfo* other : {&copied, &assigned}) {
        EXPECT_NE(&other->CompanyPhone(), company.get());
        EXPECT_EQ(other->CompanyPhone().Number(), u"(555) 222-3333"_s);
        EXPECT_EQ(other->AgentPhone().Number(), u"(555) 444-5555"_s);
    }
    // A fresh record makes its phones on first use, empty.
    EXPECT_TRUE(qevClsInsuranceInfo().AgentPhone().Number().isEmpty());
}
