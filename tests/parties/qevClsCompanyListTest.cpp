#include "parties/qevClsCompanyList.h"

#include "ColourGrid.h"
#include "PartiesTestSupport.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsPhoneNumbers.h"
#include "platform/DbConnection.h"
#include "support/FakeComboSink.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

class CompanyListTest : public ::testing::Test {
protected:
    TestDatabase db; // with companies 0, 1 (internal, current) and 2

    void insert(qint32 id, const QString& name, const QString& roles = {}, bool current = true)
    {
        db.connect()->execute(
            u"INSERT INTO tblCompanies (ID, Company_Name, isCurrent) VALUES (?, ?, ?)"_s,
            {id, name, current});
        for (const QString& role : roles.split(u' ', Qt::SkipEmptyParts))
            db.connect()->execute(u"UPDATE tblCompanies SET "_s + role + u" = ? WHERE ID = ?"_s,
                                  {true, id});
    }
    static QStringList names(const qevClsCompanyList& list)
    {
        QStringList result;
        for (const auto& company : list.NewEnum())
            result.append(company->companyName);
        return result;
    }
    static std::shared_ptr<qevClsCompany> named(const QString& name, qint32 id = -1)
    {
        auto company = std::make_shared<qevClsCompany>();
        company->companyName = name;
        company->companyid = id;
        return company;
    }
};

} // namespace

TEST_F(CompanyListTest, SearchByNameAndRoleAmongCurrentCompanies)
{
    insert(4, u"Alpha Auction"_s, u"isAuction"_s);
    insert(6, u"Beta Bank"_s, u"isBank isDealership"_s);
    insert(7, u"A"_s, u"isDealer"_s);
    insert(8, u"Gone Dealer"_s, u"isDealer"_s, false);
    struct Case {
        const char* what;
        std::function<void(qevClsCompanyList&)> filter;
        QStringList found;
    };
    const QList<Case> cases{
        {"no filter",
         [](qevClsCompanyList&) {},
         {u"A"_s, u"Alpha Auction"_s, u"Beta Bank"_s, u"Internal Company"_s}},
        {"no internal",
         [](qevClsCompanyList& l) { l.noInternal = true; },
         {u"A"_s, u"Alpha Auction"_s, u"Beta Bank"_s}},
        {"begins with a",
         [](qevClsCompanyList& l) { l.companyName = u"a"_s; },
         {u"A"_s, u"Alpha Auction"_s}},
        {"exactly a",
         [](qevClsCompanyList& l) {
             l.companyName = u"a"_s;
             l.useExactName = true;
         },
         {u"A"_s}},
        {"either role",
         [](qevClsCompanyList& l) {
             l.isDealer = true;
             l.isBank = true;
         },
         {u"A"_s, u"Beta Bank"_s}},
        {"either role and the name",
         [](qevClsCompanyList& l) {
             l.isDealer = l.isAuction = true;
             l.companyName = u"al"_s;
         },
         {u"Alpha Auction"_s}},
        {"the dealership", [](qevClsCompanyList& l) { l.isDealership = true; }, {u"Beta Bank"_s}},
    };
    for (const Case& c : cases) {
        qevClsCompanyList list;
        c.filter(list);
        list.fillcompanyList();
        EXPECT_EQ(names(list), c.found) << c.what;
    }
    qevClsCompanyList banks;
    banks.isBank = true;
    banks.fillcompanyList();
    EXPECT_FALSE(banks.item(1)->isBank);
    EXPECT_EQ(banks.item(u"BETA BANK"_s)->companyid, 6);
}

TEST_F(CompanyListTest, FundTransferCompanyReplacesTheMessagesAndStopsTheValidation)
{
    qevClsCompanyList list;
    list.addcompany(*named(QString(42, u'x'), 2));
    list.addcompany(*named(u"Transfers"_s, 3));
    list.addcompany(*named(QString(43, u'y'), 4));
    qevClsErrorMsgs errors;
    errors.Add(u"earlier"_s);
    QList<qint32> withErrs;
    FakeProgressBar progress;
    // The first company failed: False, with the two warnings alone, and the
    // company after the fund-transfer one is not looked at.
    EXPECT_FALSE(list.verifyClass(errors, withErrs, &progress));
    EXPECT_EQ(messagesOf(errors),
              (QStringList{u"Company: Transfers should not be modified, it is used for fund "
                           u"transfers between this companies account."_s,
                           u"   Do you wish to Continue?"_s}));
    EXPECT_EQ(withErrs, (QList<qint32>{2}));
    EXPECT_EQ(progress.highest, 2);

    qevClsCompanyList good;
    good.addcompany(*named(u"Fine"_s, 2));
    good.addcompany(*named(u"Transfers"_s, 3));
    good.addcompany(*named(QString(43, u'y'), 4));
    errors.Clear();
    withErrs.clear();
    EXPECT_TRUE(good.verifyClass(errors, withErrs, nullptr));
    EXPECT_EQ(errors.Count(), 2);
    EXPECT_EQ(withErrs, QList<qint32>{2});
}

TEST_F(CompanyListTest, StoreDropsTheFailedCompanies)
{
    insert(10, u"Taken"_s);
    insert(11, u"Other"_s);
    qevClsCompanyList list;
    list.addcompany(*named(u"One"_s));
    list.addcompany(*named(u"taken"_s, 11)); // renaming 11 to another company's name
    list.addcompany(*named(u"Three"_s));
    db.connect()->execute(u"INSERT INTO tblCompanies (ID, Company_Name, Locked_By) VALUES "
                          u"(12, 'Four', 'DESK-9')"_s);
    list.addcompany(*named(u"Four"_s));
    list.addcompany(*named(u"Five"_s));
    qevClsErrorMsgs errors;
    EXPECT_FALSE(list.addToDB(errors, false));
    EXPECT_EQ(names(list), (QStringList{u"One"_s, u"Three"_s, u"Five"_s}));
    EXPECT_GT(list.item(1)->companyid, 12);
}

TEST_F(CompanyListTest, TextFormGridComboAndFlag)
{
    qevClsCompanyList empty;
    EXPECT_EQ(empty.ToString(), QString());
    EXPECT_TRUE(empty.qbidList().isEmpty());

    qevClsCompanyList list;
    list.setClientInfoOnly(true);
    auto first = named(u"Semi;;colon & Co;"_s, 4);
    first->isDealer = true;
    first->address()->setCity(u"Dallas"_s);
    list.addcompany(*first);
    list.addcompany(*named(u"Plain"_s, 5));
    EXPECT_EQ(list.Add(9, u"PLAIN"_s, nullptr, nullptr, nullptr, {}, 0), nullptr);
    EXPECT_TRUE(list.item(1)->clientInfoOnly);
    EXPECT_FALSE(list.item(1)->isDealer);
    list.setClientInfoOnly(false);
    EXPECT_FALSE(list.item(2)->clientInfoOnly);

    const QString text = list.ToString();
    EXPECT_TRUE(text.endsWith(named(u"Plain"_s, 5)->ToString()));
    qevClsCompanyList back;
    back.FromString(text);
    back.FromString(text); // names already listed are not added again
    EXPECT_EQ(names(back), names(list));
    EXPECT_EQ(back.item(1)->address()->City(), u"Dallas"_s);

    ColourGrid grid;
    const QList<qint32> failed{1, 3};
    list.addToGrid(grid, &failed);
    EXPECT_EQ(grid.row(0), (QStringList{u"Company Name"_s, u"Street"_s, u"City"_s, u"State"_s,
                                        u"Zip"_s, u"Phone Number"_s, u"fax"_s}));
    EXPECT_EQ(grid.columnWidth(0), 3000);
    EXPECT_EQ(grid.columnWidth(6), 2000);
    EXPECT_EQ(grid.redRows(), QList<int>{1});
    // Each marked cell is made current in turn, so the grid is left on the
    // last cell of the last row marked.
    EXPECT_EQ(grid.currentRow(), 1);
    EXPECT_EQ(grid.currentColumn(), 6);

    FakeComboSink combo;
    list.fillCombo(combo);
    EXPECT_EQ(combo.texts(), names(list));
}

TEST_F(CompanyListTest, NamesSortWithoutRegardToLetterCase)
{
    insert(4, u"eBay Motors"_s, u"isDealer"_s);
    insert(5, u"Zeta Auto"_s, u"isDealer"_s);
    insert(6, u"Alpha Auto"_s, u"isDealer"_s);
    qevClsCompanyList list;
    list.fillcompanyList();
    EXPECT_EQ(names(list), (QStringList{u"Alpha Auto"_s, u"eBay Motors"_s, u"Internal Company"_s,
                                        u"Zeta Auto"_s}));

    FakeComboSink combo;
    qevClsCompany dealers;
    dealers.isDealer = true;
    dealers.fillCombo(combo);
    EXPECT_EQ(combo.texts(), (QStringList{u"Alpha Auto"_s, u"eBay Motors"_s, u"Zeta Auto"_s}));
}
