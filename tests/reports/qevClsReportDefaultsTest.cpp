#include "reports/qevClsReportDefaults.h"

#include "common/RaisedError.h"
#include "common/TextForm.h"
#include "common/qevClsErrorMsgs.h"
#include "platform/DbConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// The credit report thresholds: text form and the settings row.

TEST(ReportDefaultsText, SixFieldsJoinedByCode128AndBack)
{
    const QString sep = TextForm::separator(128);
    qevClsReportDefaults fresh;
    EXPECT_EQ(fresh.ToString(), QStringList(6, u"0"_s).join(sep));

    qevClsReportDefaults set;
    set.setBadMaxLateDays(30);
    set.setBadMaxMonths(-2);
    set.setBadMaxPayments(3);
    set.setGoodMaxLateDays(5);
    set.setGoodMaxMonths(12);
    set.setGoodMaxPayments(-32768);
    EXPECT_EQ(set.ToString(),
              (QStringList{u"30"_s, u"-2"_s, u"3"_s, u"5"_s, u"12"_s, u"-32768"_s}).join(sep));
    qevClsReportDefaults copy;
    copy.FromString(set.ToString());
    EXPECT_EQ(copy.ToString(), set.ToString());
    EXPECT_EQ(copy.GoodMaxPayments(), -32768);
    EXPECT_EQ(copy.BadMaxMonths(), -2);

    const QStringList refused{QStringList(6, u"x"_s).join(sep),
                              QStringList(6, u"40000"_s).join(sep)};
    for (const QString& bad : refused) {
        EXPECT_THROW(copy.FromString(bad), RaisedError);
        EXPECT_EQ(copy.ToString(), set.ToString());
    }
    // The values before the bad one are taken.
    EXPECT_THROW(copy.FromString(u"1"_s + sep + u"2"_s), RaisedError);
    EXPECT_EQ(copy.BadMaxLateDays(), 1);
    EXPECT_EQ(copy.BadMaxMonths(), 2);
    EXPECT_EQ(copy.BadMaxPayments(), 3);
    EXPECT_THROW(copy.FromString((QStringList{u"4"_s, u"5"_s, u"6"_s, u"x"_s, u"7"_s, u"8"_s})
                                     .join(sep)),
                 RaisedError);
    EXPECT_EQ(copy.ToString(),
              (QStringList{u"4"_s, u"5"_s, u"6"_s, u"5"_s, u"12"_s, u"-32768"_s}).join(sep));
}

TEST(ReportDefaultsStore, NullColumnsLeaveTheFieldsAndNoRowIsAFailure)
{
    TestDatabase db;
    qevClsReportDefaults stored;
    stored.setBadMaxLateDays(15);
    stored.setGoodMaxMonths(24);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(stored.addToDB(errors));
    qevClsReportDefaults read;
    read.fromDB();
    EXPECT_EQ(read.ToString(), stored.ToString());

    db.connect()->execute(u"UPDATE tblInitialValues SET maxDaysLateperpaymentbad = NULL, "
                          "maxMonthsSinceContractDateGood = NULL"_s);
    qevClsReportDefaults kept;
    kept.setBadMaxLateDays(7);
    kept.setGoodMaxMonths(8);
    kept.fromDB();
    EXPECT_EQ(kept.BadMaxLateDays(), 7);
    EXPECT_EQ(kept.GoodMaxMonths(), 8);

    // The reading stops at the first null: what comes after it is not read.
    qevClsErrorMsgs again;
    stored.setBadMaxMonths(3);
    stored.setBadMaxPayments(4);
    ASSERT_TRUE(stored.addToDB(again));
    db.connect()->execute(u"UPDATE tblInitialValues SET maxMonthsSinceContractDateGood = NULL"_s);
    qevClsReportDefaults stopped;
    stopped.setBadMaxLateDays(9);
    stopped.setBadMaxPayments(9);
    stopped.fromDB();
    EXPECT_EQ(stopped.BadMaxMonths(), 3);
    EXPECT_EQ(stopped.BadMaxLateDays(), 9);
    EXPECT_EQ(stopped.BadMaxPayments(), 9);

    db.connect()->execute(u"DELETE FROM tblInitialValues"_s);
    qevClsErrorMsgs refused;
    EXPECT_FALSE(stored.addToDB(refused));
    EXPECT_FALSE(refused.Display().isEmpty());
}

TEST(ReportDefaultsStore, AMissingColumnEndsTheReadingSilently)
{
    TestDatabase db;
    db.connect()->execute(u"UPDATE tblInitialValues SET maxMonthsSinceContractDateBad = 3, "
                          "maxMonthsSinceContractDateGood = 4, maxDaysLateperpaymentgood = 6"_s);
    db.connect()->execute(u"ALTER TABLE tblInitialValues DROP COLUMN maxDaysLateperpaymentbad"_s);
    qevClsReportDefaults read;
    read.setBadMaxLateDays(5);
    read.setGoodMaxLateDays(7);
    EXPECT_NO_THROW(read.fromDB());
    // The months come before the missing column and are read; what follows
    // it keeps its value.
    EXPECT_EQ(read.BadMaxMonths(), 3);
    EXPECT_EQ(read.GoodMaxMonths(), 4);
    EXPECT_EQ(read.BadMaxLateDays(), 5);
    EXPECT_EQ(read.GoodMaxLateDays(), 7);
}
