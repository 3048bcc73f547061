#include "deal/qevClsStatus.h"

#include "NoteFixture.h"
#include "common/EmptyDates.h"
#include "support/FakeComboSink.h"

using namespace Qt::Literals::StringLiterals;

TEST_F(NoteTest, StatusIsTheChangeWithTheHighestStatusIdWhateverItsDate)
{
    qevClsStatus fresh;
    fresh.fromStock(101);
    EXPECT_EQ(fresh.StatusID(), 0);
    EXPECT_EQ(fresh.CurrentStatus(), QString());
    EXPECT_FALSE(fresh.Active());
    EXPECT_EQ(fresh.StatusDate(), EmptyDates::noDate());

    // The later change carries the earlier date.
    execute(u"INSERT INTO tblStatusChange (Status_ID, Stock_Number, New_Status_Type, "
            u"Date_of_Status_Change) VALUES (4, 101, 1, ?), (9, 101, 7, ?)"_s,
            {QDate(2024, 5, 1), QDate(2024, 2, 1)});
    qevClsStatus status;
    status.fromStock(101);
    EXPECT_EQ(status.StatusID(), 7);
    EXPECT_EQ(status.CurrentStatus(), u"Repossessed"_s);
    EXPECT_EQ(status.StatusCode(), u"REPO"_s);
    EXPECT_EQ(status.StatusDate(), QDate(2024, 2, 1));
    EXPECT_FALSE(status.Active());
}

TEST_F(NoteTest, StatusInClientInformationModeComesFromTheDealRowWithoutDate)
{
    execute(u"INSERT INTO tblDeal (Stock_Number, Note_Status) VALUES (101, 4)"_s);
    execute(u"INSERT INTO tblStatusChange (Status_ID, Stock_Number, New_Status_Type, "
            u"Date_of_Status_Change) VALUES (1, 101, 7, ?)"_s,
            {QDate(2024, 2, 1)});
    qevClsStatus status;
    status.setClientInfoOnly(true);
    status.fromStock(101);
    EXPECT_EQ(status.StatusID(), 4);
    EXPECT_EQ(status.CurrentStatus(), u"Payment Arrangement"_s);
    EXPECT_TRUE(status.Active());
    EXPECT_EQ(status.StatusDate(), EmptyDates::noDate());
}

TEST_F(NoteTest, StatusLookupsByCodeAndText)
{
    qevClsStatus status;
    EXPECT_EQ(status.getStatusID(u"PIF"_s), 5);
    EXPECT_EQ(status.getStatusID(u"NOPE"_s), -1);
    EXPECT_TRUE(status.isActiveStatus(u"active account"_s, u"REPO"_s)) << "description first";
    EXPECT_FALSE(status.isActiveStatus(QString(), u"repo"_s));
    EXPECT_FALSE(status.isActiveStatus(u"No Such Status"_s, QString()));
    EXPECT_FALSE(status.isActiveStatus(u"%"_s, QString())) << "no wildcard of the engine";
    execute(u"UPDATE tblCodes SET isClosed = NULL WHERE ID = 8"_s);
    EXPECT_TRUE(status.isActiveStatus(QString(), u"LOSS"_s)) << "empty isClosed counts as active";
    status.fromID(7);
    EXPECT_EQ(status.CurrentStatus(), u"Repossessed"_s);
    EXPECT_EQ(status.StatusCode(), u"REPO"_s);
    EXPECT_FALSE(status.Active());
    EXPECT_EQ(status.StatusID(), 0) << "fromID leaves the id";
}

TEST_F(NoteTest, StatusListLeavesOutSixAndUnusedAndOffersCashStatusesForCash)
{
    qevClsStatus status;
    FakeComboSink all;
    status.fillComboBox(all, false);
    EXPECT_FALSE(all.texts().contains(u"Account paid in full with a loss"_s));
    EXPECT_FALSE(all.texts().contains(u"Note Sold"_s));
    EXPECT_EQ(all.count(), 11);
    EXPECT_EQ(all.texts().first(), u"Active Account"_s);
    QStringList sorted = all.texts();
    sorted.sort();
    EXPECT_EQ(all.texts(), sorted);
    EXPECT_EQ(all.itemData(0).toLongLong(), 1);

    FakeComboSink cash;
    status.fillComboBox(cash, true);
    EXPECT_FALSE(cash.texts().contains(u"Collections"_s));
    EXPECT_TRUE(cash.texts().contains(u"Paid in full"_s));
    EXPECT_EQ(cash.count(), 8);
}

TEST_F(NoteTest, StatusXmlAndCopyKeepDateDescriptionCodeAndId)
{
    qevClsStatus status;
    status.setStatusID(7);
    status.setCurrentStatus(u"Repossessed"_s);
    status.setStatusCode(u"REPO"_s);
    status.setStatusDate(QDate(2024, 3, 15));
    status.setActive(true);
    EXPECT_EQ(status.ToString(),
              u"<qevClsStatus><statusDate>3/15/2024</statusDate><status>"
              u"Repossessed</status><Code>REPO</Code><id>7</id></qevClsStatus>"_s);
    qevClsStatus back;
    back.FromString(status.ToString());
    EXPECT_EQ(back.StatusID(), 7);
    EXPECT_EQ(back.StatusDate(), QDate(2024, 3, 15));
    EXPECT_EQ(back.StatusCode(), u"REPO"_s);
    EXPECT_FALSE(back.Active()) << "not carried";
    qevClsStatus copied;
    copied.copy(status);
    EXPECT_TRUE(copied.Active());
    EXPECT_EQ(copied.CurrentStatus(), u"Repossessed"_s);
}
