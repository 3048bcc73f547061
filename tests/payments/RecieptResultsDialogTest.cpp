#include "payments/ui/RecieptResultsDialog.h"

#include "DeskWindowHelpers.h"
#include "PaymentFixture.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentType.h"
#include "payments/qevClsRecieptList.h"
#include "platform/MessageBox.h"
#include "service/qevClsVoreClient.h"
#include "support/ScriptedMessageBox.h"
#include "support/WindowScreenshot.h"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTableWidget>
#include <algorithm>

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

// At the window's own size every column shows its heading and its cells
// whole, and the details of the chosen receipt stand under their captions.
TEST_F(RecieptResultsDialogTest, EveryColumnAndDetailIsReadableAtTheWindowsSize)
{
    const qint32 stock = soldNote(QStringLiteral("1FTRW08L43KA32345"));
    execute(QStringLiteral("UPDATE tblDeal SET Old_System_ID = ? WHERE Stock_Number = ?"),
            {QStringLiteral("LOT-2026-7"), stock});
    paid(stock, qevClsPaymentType::account, 1234.5);
    paid(stock, qevClsPaymentType::other, 40);
    auto found = std::make_shared<qevClsRecieptList>();
    found->stocknum = stock;
    found->fillList();
    ASSERT_GE(found->Count(), 2);

    RecieptResultsDialog results(found, client, 1);
    DeskWindowHelpers::activate(results);
    QTableWidget* grid = results.grdResults();
    const int padding =
        2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1) +
        (grid->showGrid() ? 1 : 0);
    const QFontMetrics font(grid->font());
    int used = 0;
    for (int column = 0; column < grid->columnCount(); ++column) {
        int needed = 0;
        for (int row = 0; row < grid->rowCount(); ++row)
            needed = std::max(needed, font.horizontalAdvance(grid->item(row, column)->text()));
        EXPECT_GE(grid->columnWidth(column), needed + padding)
            << grid->item(0, column)->text().toStdString();
        used += grid->columnWidth(column);
    }
    EXPECT_LE(used, grid->viewport()->width());

    auto* frame = results.findChild<QGroupBox*>(QStringLiteral("fmeReciept"));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->title(), QStringLiteral("Reciept"));
    auto* form = qobject_cast<QFormLayout*>(frame->layout());
    ASSERT_NE(form, nullptr);
    QStringList captions;
    for (int row = 0; row < form->rowCount(); ++row) {
        if (auto* item = form->itemAt(row, QFormLayout::LabelRole))
            captions.append(qobject_cast<QLabel*>(item->widget())->text());
    }
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Payment By"), QStringLiteral("Payment Date"),
                                     QStringLiteral("Info"), QStringLiteral("Payment For"),
                                     QStringLiteral("Amount"), QStringLiteral("Way Paid")}));
    for (auto* box : frame->findChildren<QLineEdit*>()) {
        const int room = box->contentsRect().width() -
                         2 * box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box) -
                         4;
        EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()), room)
            << box->objectName().toStdString() << ": " << box->text().toStdString();
    }
    saveWindowScreenshot(results, QStringLiteral("receipt-query-results.png"));
}
