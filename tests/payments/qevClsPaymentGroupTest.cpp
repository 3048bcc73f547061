#include "payments/qevClsPaymentGroup.h"

#include "common/RaisedError.h"
#include "common/qevClsErrorMsgs.h"
#include "parties/qevClsPerson.h"
#include "payments/qevClsClosedAmountList.h"
#include "payments/qevClsPaymentGroupList.h"
#include "platform/DbConnection.h"
#include "support/TestDatabase.h"

#include <QDomElement>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

namespace qevClsPaymentGroupTestSupport {

std::shared_ptr<qevClsPaymentGroup> groupOf(double first, double second)
{
    auto group = std::make_shared<qevClsPaymentGroup>();
    group->stocknum = 12;
    group->payType = qevClsPaymentGroup::DownType;
    group->paymentDate = QDate(2025, 3, 1);
    group->postDate = QDate(2025, 3, 2);
    group->placePaid = QStringLiteral("01");
    group->paymentList.append({-1, 1, first, 0, 0, 0, {}});
    group->paymentList.append({-1, 2, second, 0, 0, 0, {}});
    return group;
}

qint64 countOf(const TestDatabase& db, const QString& table)
{
    return db.connect()->scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toLongLong();
}

} // namespace qevClsPaymentGroupTestSupport

using qevClsPaymentGroupTestSupport::countOf;
using qevClsPaymentGroupTestSupport::groupOf;

TEST(qevClsPaymentGroup, StoresLoadsAndRemovesWithItsPayments)
{
    TestDatabase db;
    auto group = groupOf(300, 200.25);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(group->addToDB(errors)) << errors.Display().toStdString();
    EXPECT_NE(group->id, -1);

    qevClsPaymentGroup loaded;
    loaded.id = group->id;
    loaded.fromID();
    EXPECT_EQ(loaded.stocknum, 12);
    EXPECT_EQ(loaded.paymentDate, QDate(2025, 3, 1));
    ASSERT_EQ(loaded.paymentList.size(), 2);
    EXPECT_NEAR(loaded.total(), 500.25, 0.005);

    db.connect()->execute(QStringLiteral("UPDATE tblPayment SET depositid = 8"));
    qevClsErrorMsgs refused;
    EXPECT_FALSE(loaded.removeFromDB(refused));
    EXPECT_EQ(refused.Display(), QStringLiteral("A deposited payment cannot be removed, please "
                                                "remove deposit 8 and try again."));
    EXPECT_EQ(countOf(db, QStringLiteral("tblPayment")), 2);

    db.connect()->execute(QStringLiteral("UPDATE tblPayment SET depositid = 0"));
    EXPECT_TRUE(loaded.removeFromDB(errors));
    EXPECT_EQ(countOf(db, QStringLiteral("tblPayment")), 0);
    EXPECT_TRUE(
        db.connect()->scalar(QStringLiteral("SELECT removed FROM tblPaymentGroup")).toBool());
}

TEST(qevClsPaymentGroup, RefusesAnEmptyGroupAndAmountsThatAreNoNumbers)
{
    TestDatabase db;
    qevClsErrorMsgs errors;
    qevClsPaymentGroup empty;
    EXPECT_FALSE(empty.addToDB(errors));
    auto bad = groupOf(std::numeric_limits<double>::quiet_NaN(), 1);
    EXPECT_FALSE(bad->addToDB(errors));
    EXPECT_EQ(bad->id, -1);
    EXPECT_EQ(countOf(db, QStringLiteral("tblPaymentGroup")), 0);
}

TEST(qevClsPaymentGroup, CopyAndXmlCarryTheWholeGroup)
{
    auto group = groupOf(300, 200.25);
    group->cust().setLastName(QStringLiteral("Rivera"));
    qevClsPaymentGroup copied;
    copied.copy(*group);
    EXPECT_EQ(copied.placePaid, QStringLiteral("01"));
    EXPECT_NEAR(copied.total(), 500.25, 0.005);
    EXPECT_EQ(copied.cust().LastName(), QStringLiteral("Rivera"));

    qevClsPaymentGroup back;
    back.ImportElement(group->ExportElement(QStringLiteral("qevClsPaymentGroup")));
    EXPECT_EQ(back.postDate, QDate(2025, 3, 2));
    EXPECT_EQ(back.paymentList.size(), 2);
    EXPECT_NEAR(back.total(), 500.25, 0.005);

    QDomElement wrong = group->ExportElement(QStringLiteral("qevClsPaymentGroup"));
    wrong.firstChildElement(QStringLiteral("paymentDate"))
        .firstChild()
        .setNodeValue(QStringLiteral("someday"));
    qevClsPaymentGroup untouched;
    EXPECT_THROW(untouched.ImportElement(wrong), RaisedError);
    EXPECT_TRUE(untouched.paymentList.isEmpty());
}

TEST(qevClsPaymentGroupList, TotalsItsGroupsAndClosedAmountsCopy)
{
    qevClsPaymentGroupList list;
    list.addGroup(groupOf(100, 50));
    list.addGroup(groupOf(10, 0.5));
    list.addGroup(nullptr);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_NEAR(list.total(), 160.5, 0.005);
    EXPECT_EQ(list.item(3), nullptr);

    qevClsClosedAmountList closed;
    closed.Add(QStringLiteral("Principal"), 1200.10);
    closed.Add(QStringLiteral("Interest"), 35.05);
    qevClsClosedAmountList copy;
    copy.copy(closed);
    EXPECT_EQ(copy.Count(), 2);
    EXPECT_NEAR(copy.total(), 1235.15, 0.005);
}
