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

    const QStringList refused{QString(u"1"_s + sep + u"2"_s), QStringList(6, u"x"_s).join(sep),
                              QStringList(6, u"40000"_s).join(sep)};
    for (const QString& bad : refused) {
        EXPECT_THROW(copy.FromString(bad), RaisedError);
        EXPECT_EQ(copy.ToString(), set.ToString());
    }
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

    db.connect()->execute(u"DELETE FROM tblInitialValues"_s);
    qevClsErrorMsgs refused;
    EXPECT_FALSE(stored.addToDB(refused));
    EXPECT_FALSE(refused.Display().isEmpty());
}
