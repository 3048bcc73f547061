#include "parties/CompanyEntry.h"

#include "PartyWindowsFixture.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsCompany.h"
#include "platform/DbConnection.h"
#include "platform/MessageBox.h"

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace {

class CompanyEntryTest : public PartyWindowsFixture {
protected:
    static CompanyEntry entry(const QString& name)
    {
        CompanyEntry e;
        e.name = name;
        e.zip = u"_____"_s;
        e.phone = u"(___) ___-____"_s;
        e.fax = u"(___) ___-____"_s;
        e.roleCode = u"Auction"_s;
        e.roles = {CompanyRole::Auction};
        return e;
    }
    QVariant stored(const QString& column, qint32 id) const
    {
        return db.connect()->scalar(u"SELECT "_s + column + u" FROM tblCompanies WHERE ID = ?"_s,
                                    {id});
    }
};

} // namespace

TEST_F(CompanyEntryTest, LengthsAtTheLimitAreStoredOneMoreIsRefusedAndNothingStored)
{
    struct Case {
        const char* what;
        std::function<void(CompanyEntry&)> set;
        bool stored;
        QString message;
    };
    const QList<Case> cases{
        {"name 41", [](CompanyEntry& e) { e.name = QString(41, u'N'); }, true, {}},
        {"name 42", [](CompanyEntry& e) { e.name = QString(42, u'N'); }, false,
         u"Auction name must be 41 characters or less."_s},
        {"city 31", [](CompanyEntry& e) { e.city = QString(31, u'C'); }, true, {}},
        {"city 32", [](CompanyEntry& e) { e.city = QString(32, u'C'); }, false,
         u"City must be 31 characters or less."_s},
        {"street 41 joined",
         [](CompanyEntry& e) {
             e.street1 = QString(20, u'S');
             e.street2 = QString(20, u'T');
         },
         true,
         {}},
        {"street 42 joined",
         [](CompanyEntry& e) {
             e.street1 = QString(20, u'S');
             e.street2 = QString(21, u'T');
         },
         false, u"Street must be 41 characters or less."_s},
        {"four-digit zip", [](CompanyEntry& e) { e.zip = u"7870_"_s; }, false,
         u"Zip Code must be in format #####."_s},
        {"empty name", [](CompanyEntry& e) { e.name.clear(); }, false,
         u"Auction name is missing."_s},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CompanyEntry e = entry(u"Company %1"_s.arg(++n));
        c.set(e);
        boxes.clear();
        const qint64 before = count(u"tblCompanies"_s);
        const auto saved = e.save(client, admin);
        EXPECT_EQ(saved != nullptr, c.stored);
        EXPECT_EQ(count(u"tblCompanies"_s), before + (c.stored ? 1 : 0));
        if (!c.stored) {
            ASSERT_EQ(boxes.shown().size(), 1);
            EXPECT_EQ(boxes.shown().first().title, u"Error."_s);
            EXPECT_TRUE(boxes.shown().first().text.contains(c.message))
                << boxes.shown().first().text.toStdString();
        }
    }
}

TEST_F(CompanyEntryTest, TwoStreetLinesAreJoinedByOneBlankAndTrimmed)
{
    EXPECT_EQ(CompanyEntry::joinStreet(u"1 Main St"_s, u"Suite 4"_s), u"1 Main St Suite 4"_s);
    EXPECT_EQ(CompanyEntry::joinStreet(u" 1 Main St"_s, QString()), u"1 Main St"_s);
    CompanyEntry e = entry(u"Street Co"_s);
    e.street1 = u"1 Main St"_s;
    e.street2 = u"Suite 4 "_s;
    const auto saved = e.save(client, admin);
    ASSERT_TRUE(saved);
    EXPECT_EQ(stored(u"Street_Address"_s, saved->companyid).toString(), u"1 Main St Suite 4"_s);
    EXPECT_TRUE(stored(u"Phone"_s, saved->companyid).toString().isEmpty());
}

TEST_F(CompanyEntryTest, TheProgramsOwnCompaniesCannotBeEdited)
{
    for (const qint32 id : {1, 2}) {
        SCOPED_TRACE(id);
        boxes.clear();
        CompanyEntry e = entry(u"Renamed %1"_s.arg(id));
        e.companyId = id;
        e.useExisting = true;
        EXPECT_FALSE(e.save(client, admin));
        EXPECT_EQ(boxes.shown().first().text, u"This company cannot be edited"_s);
        EXPECT_NE(stored(u"Company_Name"_s, id).toString(), u"Renamed %1"_s.arg(id));
    }
}

TEST_F(CompanyEntryTest, TypingAStoredNameAsksAndYesUpdatesItKeepingItsRoles)
{
    addCompany(4, u"Alpha Auction"_s, u"isRepairman isDealership"_s);
    CompanyEntry e = entry(u"ALPHA auction"_s);
    e.city = u"Dallas"_s;
    boxes.answerNext(MessageBox::Answer::No);
    EXPECT_FALSE(e.save(client, admin));
    EXPECT_EQ(shownBoxes(), QStringList{u"A Response Is Required.|This already exist in the "
                                        u"database, do you wish to edit it?"_s});
    EXPECT_EQ(stored(u"City"_s, 4).toString(), u"Austin"_s);

    boxes.answerNext(MessageBox::Answer::Yes);
    const auto saved = e.save(client, admin);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->companyid, 4);
    EXPECT_EQ(stored(u"City"_s, 4).toString(), u"Dallas"_s);
    EXPECT_TRUE(stored(u"isRepairman"_s, 4).toBool());
    EXPECT_TRUE(stored(u"isAuction"_s, 4).toBool());
    // The window never shows the dealership mark, so it must survive.
    EXPECT_TRUE(stored(u"isDealership"_s, 4).toBool());
    EXPECT_EQ(shownBoxes().last(), u"Success!|Auction Added."_s);
}

TEST_F(CompanyEntryTest, RenamingToAnotherCurrentCompanysNameIsRefused)
{
    addCompany(4, u"Alpha Auction"_s, u"isAuction"_s);
    addCompany(5, u"Beta Auction"_s, u"isAuction"_s);
    CompanyEntry e = entry(u"beta auction"_s);
    e.companyId = 4;
    e.useExisting = true;
    EXPECT_FALSE(e.save(client, admin));
    EXPECT_EQ(shownBoxes(),
              QStringList{u"Error.|The company beta auction already exists.\r\nPlease select an "
                          u"unique name."_s});
    EXPECT_EQ(stored(u"Company_Name"_s, 4).toString(), u"Alpha Auction"_s);
}

TEST_F(CompanyEntryTest, APickedCompanySavedUnchangedIsReportedAsEdited)
{
    addCompany(4, u"Alpha Auction"_s, u"isAuction"_s);
    CompanyEntry e = entry(u"Alpha Auction"_s);
    e.companyId = 4;
    e.useExisting = true;
    ASSERT_TRUE(e.save(client, admin));
    EXPECT_EQ(boxes.shown().last().text, u"Company Edited"_s);
}

TEST(CompanyEntryRoleTest, EachRoleSetsItsFlagsAndNoOther)
{
    using Flags = std::array<bool, 8>;
    const auto flags = [](const qevClsCompany& c) {
        return Flags{c.isAuction,  c.isDealer, c.isPayee,           c.isRepairMan,
                     c.isInvestor, c.isBank,   c.isTransferCompany, c.isInsuranceCompany};
    };
    const struct {
        CompanyRole role;
        Flags expected;
    } cases[] = {
        {CompanyRole::None, {false, false, false, false, false, false, false, false}},
        {CompanyRole::Auction, {true, false, false, false, false, false, false, false}},
        {CompanyRole::Dealer, {false, true, true, false, false, false, false, false}},
        {CompanyRole::Payee, {false, false, true, false, false, false, false, false}},
        {CompanyRole::Repairman, {false, false, false, true, false, false, false, false}},
        {CompanyRole::Investor, {false, false, false, false, true, false, false, false}},
        {CompanyRole::Bank, {false, false, false, false, false, true, false, false}},
        {CompanyRole::TransferCompany, {false, false, false, false, false, false, true, false}},
        {CompanyRole::InsuranceCo, {false, false, false, false, false, false, false, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.role));
        CompanyEntry entry;
        entry.name = u"Role Test"_s;
        entry.roles = {c.role};
        EXPECT_EQ(flags(*entry.build()), c.expected);
    }
}
