#include "DeskWindowHelpers.h"
#include "PaymentFixture.h"
#include "controls/fuvCtlNumberBox.h"
#include "inventory/ui/qevFrmQueryResults.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentType.h"
#include "payments/qevClsReciept.h"
#include "payments/qevClsRecieptList.h"
#include "payments/ui/PaymentDeskWindows.h"
#include "payments/ui/qevFrmSearchReciepts.h"
#include "platform/MessageBox.h"
#include "service/qevClsVoreClient.h"
#include "support/FakePreviewPort.h"
#include "support/ScriptedMessageBox.h"
#include "support/WindowScreenshot.h"
#include "support/WindowTesting.h"

#include <QAction>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

// The receipts a search finds are shown in the query results window's
// receipt layout, where an Other payment is taken back and nothing else is.

namespace {

class ReceiptQueryResultsTest : public PaymentTest {
protected:
    qint32 paid(qint32 stock, qint32 payType, double amount)
    {
        auto group = groupOf(payType, {{1, amount}});
        qevClsErrorMsgs errors;
        EXPECT_TRUE(post(*group, stock, errors)) << errors.Display().toStdString();
        return group->id;
    }
    // The list row (from 1) of the group's receipt.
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
    FakePreviewPort previews;
    qevClsVoreClient client;
};

} // namespace

TEST_F(ReceiptQueryResultsTest, AnOtherPaymentIsRemovedFromTheResultsWithOneMessageAndStaysListed)
{
    const qint32 stock = soldNote(QStringLiteral("1FTRW08L43KA32345"));
    const qint32 note = paid(stock, qevClsPaymentType::account, 300);
    const qint32 other = paid(stock, qevClsPaymentType::other, 40);
    PaymentDeskWindows desk(client);
    qevFrmSearchReciepts search(client, desk, 1);
    DeskWindowHelpers::activate(search);
    bool shown = false;
    WindowTesting::whenModal("qevFrmQueryResults", [&](QWidget* window) {
        shown = true;
        auto& results = static_cast<qevFrmQueryResults&>(*window);
        DeskWindowHelpers::activate(results);
        saveWindowScreenshot(results, QStringLiteral("receipt-query-results.png"));
        EXPECT_EQ(results.ToShow(), 9);
        const auto& list = *results.reciepts();
        auto* grid = DeskWindowHelpers::child<QTableWidget>(results, "grdResults");
        const int rows = grid->rowCount();
        EXPECT_EQ(rows, list.Count());
        EXPECT_NEAR(DeskWindowHelpers::child<fuvCtlNumberBox>(results, "nbxTotal")->value(),
                    list.totalAmt(), 0.005);
        auto* removeOther = results.findChild<QAction*>(QStringLiteral("mnuRemoveOther"));
        ASSERT_NE(removeOther, nullptr);

        // A note payment is refused with the message that says why.
        ASSERT_NE(rowOf(list, note), -1);
        grid->setCurrentCell(rowOf(list, note) - 1, 0);
        boxes.clear();
        removeOther->trigger();
        ASSERT_EQ(boxes.shown().size(), 1);
        EXPECT_TRUE(boxes.shown().first().text.startsWith(
            QStringLiteral("The currently selected payment is not of the 'Other' type.")));
        EXPECT_FALSE(removed(note));

        // The Other payment goes at once, told in one box; the receipt stays
        // listed until the query runs again.
        ASSERT_NE(rowOf(list, other), -1);
        grid->setCurrentCell(rowOf(list, other) - 1, 0);
        boxes.clear();
        removeOther->trigger();
        ASSERT_EQ(boxes.shown().size(), 1);
        EXPECT_EQ(boxes.shown().first().title, MessageBox::programTitle());
        EXPECT_EQ(boxes.shown().first().text, QStringLiteral("Payment Removed"));
        EXPECT_TRUE(removed(other));
        EXPECT_FALSE(removed(note));
        EXPECT_EQ(grid->rowCount(), rows);
        EXPECT_NE(rowOf(list, other), -1);

        // Print shows the list's own preview, owned by no window.
        auto* print = DeskWindowHelpers::child<QPushButton>(results, "cmdPrintRecList");
        print->setFocus();
        QTest::keyClick(print, Qt::Key_Space);
        ASSERT_EQ(previews.windows().size(), 1);
        EXPECT_EQ(previews.windows().first()->document.caption,
                  QStringLiteral("Print Preview - Reciept Query"));
        EXPECT_EQ(previews.windows().first()->owner, nullptr);
        results.close();
    });
    auto* find = DeskWindowHelpers::child<QPushButton>(search, "cmdSearch");
    find->setFocus();
    QTest::keyClick(find, Qt::Key_Space);
    EXPECT_TRUE(shown) << boxes.take().join(u'\n').toStdString();
}
