#include "payments/qevClsRefund.h"

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionLine.h"
#include "accounting/qevClsTransactionLineList.h"
#include "common/RaisedError.h"
#include "common/qevClsErrorMsgs.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsPerson.h"
#include "payments/qevClsRefundLine.h"
#include "payments/qevClsRefundLineList.h"
#include "payments/qevClsRefundList.h"
#include "payments/qevClsWayPaid.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "common/qevClsErrorMsg.h"
#include "support/FakeGridSink.h"
#include "support/PaymentDeskRows.h"
#include "support/TestDatabase.h"

#include <QDomDocument>
#include <QHash>
#include <gtest/gtest.h>

// Refunds of payments the dealership made: the limit, the split over the
// made payment's lines, storage and the search.

namespace {

class RefundTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto connection = db.connect();
        PaymentDeskRows rows(*connection);
        rows.person(5, QStringLiteral("Ann"), QStringLiteral("O'Neil"));
        rows.company(30, QStringLiteral("Parts Barn"));
        rows.account(10, QStringLiteral("Parts"), 10);
        rows.account(11, QStringLiteral("Labor"), 10);
        rows.account(12, QStringLiteral("Bank"));
        rows.transaction(1, {{10, 100}}, 5);
        rows.transaction(2, {{10, 100}, {11, 50}}, 5, 30);
        rows.transaction(3, {{10, 100}}, -1, 30);
        rows.transaction(4, {{10, 10}, {11, 5}}, 5);
        rows.transaction(5, {{10, 0.3}}, 5);
    }

    // A refund of the transaction in cash, deposited to the bank account.
    std::unique_ptr<qevClsRefund> refundOf(qint32 transactionId, double cash) const
    {
        auto refund = std::make_unique<qevClsRefund>();
        refund->Transaction->fromID(transactionId);
        EXPECT_EQ(refund->Transaction->id, transactionId);
        // Written straight, not split, so that a refund may ask for more
        // than the made payment.
        auto cashWay = std::make_shared<qevClsWayPaid>();
        cashWay->setId(1);
        if (cash > 0)
            refund->list->Add(-1, cash, refund->Transaction->list().item(1)->account, cashWay);
        refund->separateRefund(*refund->Transaction, 0, 0, 0, 0);
        refund->tDate = QDate(2026, 3, 10);
        refund->toAccount->id = 12;
        return refund;
    }

    qint64 count(const QString& table) const
    {
        return db.connect()->scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toLongLong();
    }

    TestDatabase db;
    qevClsErrorMsgs errors;
};

} // namespace

TEST_F(RefundTest, TheRefundsOfAPaymentNeverTotalMoreThanIt)
{
    struct Case {
        qint32 transaction;
        double stored; // 0: none stored first
        double amount;
        bool saved;
        const char* message;
    };
    const QList<Case> cases{
        {1, 0, 100.01, false, "Refund cannot be for more than 100"},
        {1, 0, 100, true, ""},
        {3, 60, 50, false, "Refund cannot be for more than 40"},
        {3, 0, 40, true, ""},
        // What is left is compared to the cent: 0.10 and 0.20 make 0.30.
        {5, 0.1, 0.2, true, ""},
    };
    for (const Case& c : cases) {
        if (c.stored > 0) {
            auto first = refundOf(c.transaction, c.stored);
            ASSERT_TRUE(first->addToDB(errors)) << errors.Display().toStdString();
        }
        const qint64 before = count(QStringLiteral("tblRefundLines"));
        auto refund = refundOf(c.transaction, c.amount);
        qevClsErrorMsgs own;
        EXPECT_EQ(refund->addToDB(own), c.saved) << c.amount;
        EXPECT_EQ(own.Display(), QString::fromLatin1(c.message)) << c.amount;
        EXPECT_EQ(count(QStringLiteral("tblRefundLines")), before + (c.saved ? 1 : 0));
        if (!c.saved) {
            EXPECT_EQ(refund->id, -1);
        }
    }
    EXPECT_EQ(count(QStringLiteral("tblRefund")), 5);

    // The limit is the stored made payment's, whatever its copy on the
    // refund says: a refund's text from a desk may carry larger lines.
    auto claimed = refundOf(4, 20);
    claimed->Transaction->list().item(1)->amount = 100;
    qevClsErrorMsgs refused;
    EXPECT_FALSE(claimed->addToDB(refused));
    EXPECT_EQ(refused.Display(), QStringLiteral("Refund cannot be for more than 15"));
    EXPECT_EQ(count(QStringLiteral("tblRefund")), 5);
}

TEST_F(RefundTest, SavingAStoredRefundAgainKeepsItAndCountsOnlyTheOthers)
{
    auto refund = refundOf(1, 100);
    // A refund read from a message may carry a QuickBooks id; only the
    // posting stores one.
    refund->qbid = QStringLiteral("0");
    ASSERT_TRUE(refund->addToDB(errors)) << errors.Display().toStdString();
    const qint32 id = refund->id;
    EXPECT_TRUE(db.connect()->scalar(QStringLiteral("SELECT qbid FROM tblRefund")).isNull());
    // At the limit already: the refund must not count against itself.
    EXPECT_TRUE(refund->addToDB(errors)) << errors.Display().toStdString();
    EXPECT_EQ(refund->id, id);
    EXPECT_EQ(count(QStringLiteral("tblRefund")), 1);
    EXPECT_EQ(count(QStringLiteral("tblRefundLines")), 1);

    // Over the limit: refused, and the stored refund is still there.
    refund->list->item(1)->amount = 100.5;
    qevClsErrorMsgs own;
    EXPECT_FALSE(refund->addToDB(own));
    EXPECT_EQ(own.Display(), QStringLiteral("Refund cannot be for more than 100"));
    EXPECT_EQ(count(QStringLiteral("tblRefund")), 1);
    EXPECT_NEAR(
        db.connect()->scalar(QStringLiteral("SELECT amount FROM tblRefundLines")).toDouble(),
        100.00, 0.005);
}

TEST_F(RefundTest, AFailureBetweenTheRefundAndItsLinesLeavesNothing)
{
    // A line that collides with a stored one makes the second write fail.
    const auto connection = db.connect();
    connection->execute(QStringLiteral("CREATE UNIQUE INDEX ux_refundline_amount ON "
                                       "tblRefundLines (amount)"));
    connection->execute(QStringLiteral("INSERT INTO tblRefundLines (id, amount, fromAccount, "
                                       "refundid, waypaid) VALUES (7, 30, 10, 99, 1)"));
    auto refund = refundOf(2, 0);
    refund->separateRefund(*refund->Transaction, 130, 0, 0, 0);
    ASSERT_EQ(refund->list->Count(), 2);
    EXPECT_FALSE(refund->addToDB(errors));
    EXPECT_FALSE(errors.Display().isEmpty());
    EXPECT_EQ(count(QStringLiteral("tblRefund")), 0);
    EXPECT_EQ(count(QStringLiteral("tblRefundLines")), 1);
    EXPECT_EQ(refund->id, -1);
    EXPECT_EQ(refund->list->item(1)->id, -1);
}

TEST_F(RefundTest, AFailedDeletionReportsTheDatabasesDescriptionOnly)
{
    auto refund = refundOf(1, 30);
    ASSERT_TRUE(refund->addToDB(errors)) << errors.Display().toStdString();
    const auto connection = db.connect();
    connection->execute(QStringLiteral("DROP TABLE tblRefundLines"));
    QString description;
    try {
        connection->execute(QStringLiteral("DELETE FROM tblRefundLines WHERE refundid = ?"),
                            {refund->id});
    } catch (const DbException& failure) {
        description = failure.description();
    }
    ASSERT_FALSE(description.isEmpty());
    qevClsErrorMsgs failed;
    EXPECT_FALSE(refund->removeFromDB(failed));
    ASSERT_EQ(failed.Count(), 1);
    EXPECT_EQ(failed.item(1)->ErrorMsg(), description);
}

TEST_F(RefundTest, TheAmountsArePlacedOverTheSplitLinesInOrder)
{
    struct Line {
        qint32 way;
        double amount;
        qint32 account;
    };
    struct Case {
        qint32 transaction;
        double cash, moneyOrder, check, card;
        QList<Line> lines;
    };
    const QList<Case> cases{
        {2, 120, 0, 30, 0, {{1, 100, 10}, {1, 20, 11}, {2, 30, 11}}},
        {2, 100, 0, 50, 0, {{1, 100, 10}, {2, 50, 11}}},
        {1, 60, 40, 0, 0, {{1, 60, 10}, {3, 40, 10}}},
        {1, 0.004, 0, 0, -5, {}},
        {2, 0, 10, 20, 30, {{2, 20, 10}, {4, 30, 10}, {3, 10, 10}}},
        // The cent left after a whole line is placed too.
        {4, 10.01, 0, 0, 0, {{1, 10, 10}, {1, 0.01, 11}}},
        {4, 0, 0, 5.01, 9.99, {{2, 5.01, 10}, {4, 4.99, 10}, {4, 5, 11}}},
    };
    for (const Case& c : cases) {
        qevClsTransaction transaction;
        transaction.fromID(c.transaction);
        ASSERT_EQ(transaction.id, c.transaction);
        qevClsRefund refund;
        refund.separateRefund(transaction, c.cash, c.moneyOrder, c.check, c.card);
        ASSERT_EQ(refund.list->Count(), c.lines.size()) << c.cash;
        for (qint32 i = 0; i < c.lines.size(); ++i) {
            const auto line = refund.list->item(i + 1);
            EXPECT_EQ(line->wayPaid->id(), c.lines.at(i).way);
            EXPECT_NEAR(line->amount, c.lines.at(i).amount, 0.005);
            EXPECT_EQ(line->fromAccount->id, c.lines.at(i).account);
        }
        // The made payment itself is not changed.
        const QHash<qint32, double> totals{{1, 100}, {2, 150}, {3, 100}, {4, 15}};
        EXPECT_NEAR(transaction.total(), totals.value(c.transaction), 0.005);
    }
    qevClsTransaction both;
    both.fromID(2);
    ASSERT_EQ(both.id, 2);
    qevClsRefund refund;
    refund.separateRefund(both, 100, 0, 20, 0);
    EXPECT_NEAR(refund.totalCash(), 100.00, 0.005);
    EXPECT_NEAR(refund.totalCheck(), 20.00, 0.005);
    EXPECT_NEAR(refund.totalRefund(), 120.00, 0.005);
    EXPECT_EQ(refund.payer(), QStringLiteral("Ann O'Neil"));
    EXPECT_EQ(refund.Company->companyName, QStringLiteral("Parts Barn"));
    EXPECT_EQ(refund.allFrom(), QStringLiteral("Parts, Labor"));
}

TEST_F(RefundTest, TheSearchListsLinesWithinTheBoundsAndDeletionIsReported)
{
    auto first = refundOf(2, 0);
    qevClsTransaction transaction;
    transaction.fromID(2);
    ASSERT_EQ(transaction.id, 2);
    first->separateRefund(transaction, 20, 0, 80, 0);
    ASSERT_TRUE(first->addToDB(errors)) << errors.Display().toStdString();
    auto second = refundOf(3, 35);
    ASSERT_TRUE(second->addToDB(errors)) << errors.Display().toStdString();

    // The payers are read without their QuickBooks ids.
    db.connect()->execute(QStringLiteral("UPDATE tblPerson SET qbid = 'P-5' WHERE ID = 5"));
    db.connect()->execute(QStringLiteral("UPDATE tblCompanies SET qbid = 'C-30' WHERE ID = 30"));
    qevClsRefundList all;
    all.fillList();
    ASSERT_EQ(all.Count(), 2);
    EXPECT_NEAR(all.total(), 135.00, 0.005);
    EXPECT_EQ(all.item(2)->payer(), QStringLiteral("Parts Barn"));
    for (qint32 index = 1; index <= all.Count(); ++index) {
        EXPECT_TRUE(all.item(index)->cust->qbid().isEmpty()) << index;
        EXPECT_TRUE(all.item(index)->Company->qbid.isEmpty()) << index;
    }

    qevClsRefundList bounded;
    bounded.minAmt = 50;
    bounded.maxAmt = 100;
    bounded.fillList();
    ASSERT_EQ(bounded.Count(), 1);
    FakeGridSink grid;
    bounded.addToGrid(grid);
    EXPECT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.text(0, 1), QStringLiteral("From Accounts"));
    EXPECT_EQ(grid.text(1, 0), QStringLiteral("Bank"));
    EXPECT_EQ(grid.text(1, 2), QStringLiteral("80"));
    EXPECT_EQ(grid.text(1, 3), QStringLiteral("3/10/2026"));
    EXPECT_EQ(grid.text(1, 4), QStringLiteral("Ann O'Neil"));

    qevClsRefundList dated;
    dated.minDate = QDate(2026, 3, 11);
    dated.fillList();
    EXPECT_EQ(dated.Count(), 0);
    qevClsRefundList empty;
    empty.addToGrid(grid);
    EXPECT_EQ(grid.rowCount(), 1);

    // The newest refund deleted: its id is given to the next one.
    const qint32 newest = second->id;
    EXPECT_TRUE(second->removeFromDB(errors)) << errors.Display().toStdString();
    // Deleting it again finds no row and still answers done, with no message.
    qevClsErrorMsgs gone;
    EXPECT_TRUE(second->removeFromDB(gone));
    EXPECT_EQ(gone.Count(), 0);
    auto third = refundOf(3, 10);
    ASSERT_TRUE(third->addToDB(errors));
    EXPECT_EQ(third->id, newest);
    qevClsRefundList again;
    again.fillList();
    EXPECT_EQ(again.item(2)->list->Count(), 1);
}

// The networked client carries the refund with its made payment as the
// register transaction's own element, which reads back whole.
TEST_F(RefundTest, ItsTextCarriesTheMadePaymentAsTheRegisterTransaction)
{
    auto refund = refundOf(2, 0);
    refund->separateRefund(*refund->Transaction, 130, 0, 0, 0);
    QDomDocument text;
    ASSERT_TRUE(text.setContent(refund->ToString()));
    const QDomElement carried =
        text.documentElement().firstChildElement(QStringLiteral("qevClsTransaction"));
    ASSERT_FALSE(carried.isNull());
    qevClsTransaction read;
    EXPECT_NO_THROW(read.ImportElement(carried));
    qevClsTransaction stored;
    stored.fromID(2);
    ASSERT_EQ(stored.id, 2);
    EXPECT_EQ(read.ToString(), stored.ToString());
    EXPECT_EQ(read.id, 2);
    EXPECT_NEAR(read.total(), 150.00, 0.005);
    EXPECT_EQ(read.paymenttoCust().id(), 5);
    EXPECT_EQ(read.PaymentTo().companyid, 30);
}

TEST_F(RefundTest, TheXmlFormKeepsRefundsLinesAndPayersButNoTransaction)
{
    auto refund = refundOf(2, 0);
    refund->separateRefund(*refund->Transaction, 130, 0, 0, 0);
    ASSERT_TRUE(refund->addToDB(errors)) << errors.Display().toStdString();
    qevClsRefundList list;
    list.fillList();
    qevClsRefundList copy;
    copy.FromString(list.ToString());
    ASSERT_EQ(copy.Count(), 1);
    const auto read = copy.item(1);
    EXPECT_EQ(read->id, refund->id);
    EXPECT_EQ(read->tDate, QDate(2026, 3, 10));
    EXPECT_EQ(read->payer(), QStringLiteral("Ann O'Neil"));
    EXPECT_EQ(read->allFrom(), QStringLiteral("Parts, Labor"));
    EXPECT_NEAR(read->totalCash(), 130.00, 0.005);
    EXPECT_EQ(read->Transaction->id, -1);

    qevClsRefund single;
    single.FromString(refund->ToString());
    EXPECT_EQ(single.Transaction->id, 2);
    EXPECT_NEAR(single.Transaction->total(), 150.00, 0.005);

    qevClsRefundLine bad;
    EXPECT_THROW(bad.FromString(QStringLiteral("<qevClsRefundLine><amount>ten</amount>"
                                               "</qevClsRefundLine>")),
                 RaisedError);
}
