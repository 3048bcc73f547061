#include "payments/ui/RecieptResultsDialog.h"

#include "DeskWindowHelpers.h"
#include "PaymentFixture.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentType.h"
#include "payments/qevClsRecieptList.h"
#include "platform/MessageBox.h"
#include "service/qevClsVoreClient.h"
#include "support/ScriptedMessageBox.h"

#include <QAction>
#include <QTableWidget>

// The receipts a search found: an other payment is taken back from there,
// and nothing else is.

namespace {

class RecieptResultsDialogTest : public PaymentTest {
protected:
    qint32 paid(qint32 stock, qint32 payType, double amount)
    {
        auto group = groupOf(payType, {{1, amount}});
        qevClsErrorMsgs errors;
        EXPECT_TRUE(post(*group, stock, errors)) << errors.Display().toStdString();
        return group->id;
    }
    // The grid row (from 1) of the group's receipt.
    static int rowOf(const qevClsRecieptList& list, qint32 groupId)
    {
        for (qint32 row = 1; row <= list.Count(); ++row) {
            if (list.item(row)->id == groupId)
                return row;
        }
        return -1;
    }
    bool removed(qint32 groupId) const
    {
        return value(QStringLiteral("SELECT removed FROM tblPaymentGroup WHERE id = ?"), {groupId})
            .toBool();
    }

    ScriptedMessageBox boxes;
    qevClsVoreClient client;
};

} // namespace

TEST_F(RecieptResultsDialogTest, AnOtherPaymentIsTakenBackAfterAYesAndLeavesTheGrid)
{
    const qint32 stock = soldNote(QStringLiteral("1FTRW08L43KA32345"));
    const qint32 note = paid(stock, qevClsPaymentType::account, 300);
    const qint32 other = paid(stock, qevClsPaymentType::other, 40);
    auto found = std::make_shared<qevClsRecieptList>();
    found->stocknum = stock;
    found->fillList();
    ASSERT_NE(rowOf(*found, other), -1);
    const int rowsBefore = found->Count();
    const double totalBefore = found->totalAmt();

    RecieptResultsDialog results(found, client, 1);
    DeskWindowHelpers::activate(results);
    // A note payment is not offered and not taken back.
    results.grdResults()->setCurrentCell(rowOf(*found, note), 0);
    EXPECT_FALSE(results.removeOtherAction()->isEnabled());
    results.removeOtherPayment(rowOf(*found, note));
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_FALSE(removed(note));

    results.grdResults()->setCurrentCell(rowOf(*found, other), 0);
    EXPECT_TRUE(results.removeOtherAction()->isEnabled());
    boxes.answerNext(MessageBox::Answer::No);
    results.removeOtherAction()->trigger();
    EXPECT_FALSE(removed(other));
    EXPECT_EQ(found->Count(), rowsBefore);

    boxes.clear();
    results.removeOtherAction()->trigger();
    ASSERT_FALSE(boxes.shown().isEmpty());
    EXPECT_EQ(boxes.shown().last().text, QStringLiteral("Payment removed."));
    EXPECT_TRUE(removed(other));
    EXPECT_FALSE(removed(note));
    EXPECT_EQ(rowOf(*found, other), -1);
    EXPECT_EQ(found->Count(), rowsBefore - 1);
    EXPECT_EQ(results.grdResults()->rowCount(), rowsBefore);
    EXPECT_NEAR(found->totalAmt(), totalBefore - 40, 0.005);
}
