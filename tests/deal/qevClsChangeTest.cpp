#include "deal/qevClsChange.h"

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionLineList.h"
#include "common/RaisedError.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(qevClsChange, TheTotalIsCashAndCheckAndTheTextComesBackWhole)
{
    qevClsChange change;
    change.CashChange = 20;
    auto account = std::make_shared<qevClsAccount>();
    account->id = 15;
    change.check().list().Add(80, u"Change"_s, account, -1);
    change.check().CheckNumber = u"1001"_s;
    EXPECT_DOUBLE_EQ(change.total(), 100);

    qevClsChange back;
    back.FromString(change.ToString());
    EXPECT_DOUBLE_EQ(back.CashChange, 20);
    EXPECT_DOUBLE_EQ(back.total(), 100);
    EXPECT_EQ(back.check().CheckNumber, u"1001"_s);
    EXPECT_EQ(back.check().compare(change.check()), 0);
    EXPECT_THROW(back.FromString(u"20"_s), RaisedError);
}
