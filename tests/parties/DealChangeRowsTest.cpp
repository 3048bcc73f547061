#include "parties/DealChangeRows.h"

#include "common/EmptyDates.h"
#include "common/qevClsErrorMsgs.h"
#include "deal/qevClsAccountTable.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "inventory/qevClsCar.h"
#include "inventory/qevClsColorList.h"
#include "inventory/qevClsTitle.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsPerson.h"
#include "parties/ui/qevFrmConfirmEdit.h"
#include "support/ScriptedMessageBox.h"

#include <QDate>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

using Row = ChangeReviewRows::Row;

QStringList messages(const qevClsErrorMsgs& errors)
{
    QStringList texts;
    for (qint32 i = 1; i <= errors.Count(); ++i)
        texts.append(errors.item(i)->ErrorMsg());
    return texts;
}

// Two deals of one type that start out alike: the stored one and its edit.
struct DealPair {
    explicit DealPair(const QString& type)
    {
        before.setDealType(type);
        after.setDealType(type);
    }
    QList<Row> rows() { return DealChangeRows::dealRows(before, after, errors); }

    qevClsDeal before;
    qevClsDeal after;
    qevClsErrorMsgs errors;
};

std::shared_ptr<qevClsCompany> company(qint32 id, const QString& name)
{
    auto result = std::make_shared<qevClsCompany>();
    result->companyid = id;
    result->companyName = name;
    return result;
}

} // namespace

TEST(DealChangeRowsTest, NothingChangedIsTheOnlyProblem)
{
    DealPair deals(u"Cash"_s);
    EXPECT_TRUE(deals.rows().isEmpty());
    EXPECT_EQ(messages(deals.errors), QStringList{u"No Changes to be made."_s});
}

TEST(DealChangeRowsTest, CompanyNameEnteredForCustomerOneGivesThreeRows)
{
    DealPair deals(u"Cash"_s);
    deals.before.buyer().Buyer1().setSSN(u"123-45-6789"_s);
    deals.after.buyer().Buyer1().setSSN(u"123-45-6789"_s);
    deals.after.buyer().Buyer1().setCompanyName(u"Acme Motors"_s);

    const QList<Row> expected{{u"Customer Company"_s, u"N/A"_s, u"added"_s},
                              {u"Company Name"_s, QString(), u"Acme Motors"_s},
                              {u"Customer1 CompanyName"_s, QString(), u"Acme Motors"_s}};
    EXPECT_EQ(deals.rows(), expected);
    EXPECT_EQ(deals.errors.Count(), 0);
}

TEST(DealChangeRowsTest, CustomerTwoRemovedOrAddedIsOneRowWhateverElseChanged)
{
    DealPair removed(u"Cash"_s);
    removed.before.buyer().Buyer2().setSSN(u"111-22-3333"_s);
    removed.before.buyer().Buyer2().setFirstName(u"Ann"_s);
    removed.after.buyer().Buyer2().setFirstName(u"Anne"_s);
    EXPECT_EQ(removed.rows(), (QList<Row>{{u"Customer2 "_s, u"111-22-3333"_s, u"removed"_s}}));

    DealPair added(u"Cash"_s);
    added.after.buyer().Buyer2().setSSN(u"111-22-3333"_s);
    added.after.setBuyer2OnTitle(true);
    EXPECT_EQ(added.rows(), (QList<Row>{{u"Customer2"_s, u"N/A"_s, u"added"_s}}));
}

TEST(DealChangeRowsTest, CustomerTwoOnTitleComesBeforeItsPersonRows)
{
    DealPair deals(u"Cash"_s);
    for (qevClsDeal* deal : {&deals.before, &deals.after})
        deal->buyer().Buyer2().setSSN(u"111-22-3333"_s);
    deals.after.setBuyer2OnTitle(true);
    deals.after.buyer().Buyer2().setLastName(u"O'Neil"_s);

    const QList<Row> expected{{u"Customer2 On Title"_s, u"False"_s, u"True"_s},
                              {u"Customer2 Last Name"_s, QString(), u"O'Neil"_s}};
    EXPECT_EQ(deals.rows(), expected);
}

TEST(DealChangeRowsTest, ColoursCompareByNameWithCaseAddsBeforeRemoves)
{
    DealPair deals(u"Cash"_s);
    deals.before.car().color().Add(u"Red"_s, 1);
    deals.after.car().color().Add(u"red"_s, 7);

    const QList<Row> expected{{u"Color"_s, u"red"_s, u"add"_s},
                              {u"Color"_s, u"Red"_s, u"remove"_s}};
    EXPECT_EQ(deals.rows(), expected);
}

TEST(DealChangeRowsTest, AuctionRowsByCompanyId)
{
    struct Case {
        qint32 oldId;
        QString oldName;
        qint32 newId;
        QString newName;
        QList<Row> expected;
    };
    const QList<Case> cases{
        {-1,
         {},
         4,
         u"Big Auction"_s,
         {{u"Sold Through Auction"_s, u"N/A"_s, u"added--Big Auction"_s}}},
        {4,
         u"Big Auction"_s,
         -1,
         {},
         {{u"Sold Through Auction"_s, u"Big Auction"_s, u"removed"_s}}},
        {4,
         u"Big Auction"_s,
         5,
         u"Small Auction"_s,
         {{u"Sold Through Auction"_s, u"Big Auction"_s, u"Small Auction"_s}}},
        {4, u"Big Auction"_s, 4, u"Renamed"_s, {}},
    };
    for (const Case& c : cases) {
        DealPair deals(u"Cash"_s);
        deals.before.buyer().setAuction(company(c.oldId, c.oldName));
        deals.after.buyer().setAuction(company(c.newId, c.newName));
        EXPECT_EQ(deals.rows(), c.expected) << c.oldId << " -> " << c.newId;
    }
}

TEST(DealChangeRowsTest, TitleTypeChangeNeedsADateAndCompletesTheEntry)
{
    DealPair undated(u"Cash"_s);
    undated.before.car().Title().setTitleType(u"Clear"_s);
    undated.after.car().Title().setTitleType(u"No Title"_s);
    undated.after.car().Title().setTitleCompleteDate(EmptyDates::noDate());
    undated.rows();
    EXPECT_EQ(messages(undated.errors), QStringList{u"Please choose a title-in date"_s});

    DealPair dated(u"Cash"_s);
    dated.before.car().Title().setTitleType(u"No Title"_s);
    dated.before.car().Title().setTransaction(u"Sent to DMV"_s);
    dated.after.car().Title().setTitleType(u"Clear"_s);
    dated.after.car().Title().setTransaction(u"Sent to DMV"_s);
    dated.after.car().Title().setTitleCompleteDate(QDate(2026, 3, 15));
    dated.before.car().Title().setTitleCompleteDate(QDate(2026, 3, 15));

    const QList<Row> expected{{u"Title Type"_s, u"No Title"_s, u"Clear"_s},
                              {u"Title Transaction"_s, u"Sent to DMV"_s, u"Title In"_s}};
    EXPECT_EQ(dated.rows(), expected);
    EXPECT_EQ(dated.errors.Count(), 0);
    EXPECT_EQ(dated.after.car().Title().DateEntered(), QDate::currentDate());
}

TEST(DealChangeRowsTest, LateFeesAndInsuranceCountOnlyForAStoredNoteDeal)
{
    DealPair cash(u"Cash"_s);
    cash.after.acctTable().setLateRate(0.05);
    EXPECT_TRUE(cash.rows().isEmpty());
    EXPECT_EQ(messages(cash.errors), QStringList{u"No Changes to be made."_s});

    DealPair note(u"Note"_s);
    note.after.acctTable().setLateRate(0.05);
    note.after.setSellPrice(1500);
    note.after.car().setVin(u"1FTEW1E53JFA00001"_s);
    const QList<Row> rows = note.rows();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows.at(0), (Row{u"Late rate"_s, u"0"_s, u"0.05"_s}));
    EXPECT_EQ(rows.at(1), (Row{u"Sell Price"_s, u"0"_s, u"1500"_s}));
    EXPECT_EQ(rows.at(2).label, u"Vin"_s);
    // The note's insurance is checked even though nothing in it changed.
    EXPECT_GT(note.errors.Count(), 0);
    EXPECT_FALSE(messages(note.errors).contains(u"No Changes to be made."_s));
}

TEST(DealChangeRowsTest, ReviewWindowShowsProblemsInOneBoxAndStaysUnconfirmed)
{
    ScriptedMessageBox boxes;
    bool confirmed = false;
    DealPair deals(u"Cash"_s);
    qevFrmConfirmEdit review(confirmed);
    review.setOldDeal(deals.before);
    review.setNewDeal(deals.after);
    review.optDeal()->setChecked(true);
    EXPECT_FALSE(review.FillGrid());
    EXPECT_FALSE(confirmed);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().first().text, u"No Changes to be made."_s);

    deals.after.setSellPrice(9000.5);
    // A review ends with the car kind selected; the next one selects its
    // kind again, as every opener does.
    EXPECT_TRUE(review.optCar()->isChecked());
    review.optDeal()->setChecked(true);
    EXPECT_TRUE(review.FillGrid());
    EXPECT_TRUE(confirmed);
    EXPECT_EQ(review.rows(), (QList<Row>{{u"Sell Price"_s, u"0"_s, u"9000.5"_s}}));
}

TEST(DealChangeRowsTest, AmountsTakeTheLocalesDecimalSeparatorAndDatesTheUsShortForm)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    DealPair deals(u"Cash"_s);
    deals.before.car().setAcv(1500);
    deals.after.car().setAcv(12500.5);
    deals.after.car().setBuyAmount(-0.25);
    deals.before.car().setBuyDate(QDate(2003, 12, 1));
    deals.after.car().setBuyDate(QDate(2004, 3, 15));
    const QList<Row> rows = deals.rows();
    QLocale::setDefault(previous);
    const QList<Row> expected{
        {u"ACV"_s, u"1500"_s, u"12500,5"_s},
        {u"Buy Amount"_s, u"0"_s, u"-0,25"_s},
        {u"Buy Date"_s, u"12/1/2003"_s, u"3/15/2004"_s},
    };
    ASSERT_EQ(rows.size(), expected.size());
    for (qsizetype i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows.at(i), expected.at(i)) << rows.at(i).label.toStdString();
}
