#include "DeskWindowHelpers.h"
#include "FakeDeskNavigator.h"
#include "PaymentFixture.h"
#include "controls/fuvCtlNumberBox.h"
#include "deal/qevClsMiscRecords.h"
#include "payments/ui/WayPaidFrame.h"
#include "payments/ui/qevFrmMakePayment.h"
#include "service/qevClsVoreClient.h"
#include "support/ScriptedMessageBox.h"
#include "support/WindowScreenshot.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// What the Receive Payment window shows once a note payment is taken, and
// after it is taken back, on a note sold today on a fresh database.

namespace {

class ReceivePaymentResultsTest : public PaymentTest {
protected:
    void SetUp() override
    {
        PaymentTest::SetUp();
        client = std::make_unique<qevClsVoreClient>();
    }
    void TearDown() override
    {
        client.reset();
        PaymentTest::TearDown();
    }

    // Opens the account and takes 431.20 in cash from the keyboard.
    void takePayment(qevFrmMakePayment& window, qint32 stock)
    {
        ASSERT_TRUE(window.prepareNote(DeskWindowHelpers::buyerOf(stock), stock));
        DeskWindowHelpers::activate(window);
        WayPaidFrame* lines = window.wayPaid();
        lines->cboWayPaid()->setCurrentIndex(lines->cboWayPaid()->findText(u"Cash"_s));
        lines->numAmount()->textBox()->setFocus();
        QTest::keyClicks(lines->numAmount()->textBox(), u"431.20"_s);
        QTest::keyClick(lines->numAmount()->textBox(), Qt::Key_Tab);
        keyPress(window, "cmdAdd");
        ASSERT_EQ(lines->lstPayments()->count(), 1);
        keyPress(window, "cmdMakePayment");
    }

    static void keyPress(QWidget& window, const char* name)
    {
        auto* button = DeskWindowHelpers::child<QPushButton>(window, name);
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
    }

    // Where the widget stands in the results frame.
    static QRect placeIn(const QWidget& results, const QWidget& widget)
    {
        return {widget.mapTo(&results, QPoint(0, 0)), widget.size()};
    }

    // The visible texts of the results frame that share the widget's line.
    static QStringList textsBeside(const QWidget& results, const QWidget& widget)
    {
        const QRect line = placeIn(results, widget);
        QStringList texts;
        for (const QWidget* other : results.findChildren<QWidget*>()) {
            if (other == &widget || !other->isVisible())
                continue;
            const QRect place = placeIn(results, *other);
            if (place.bottom() < line.top() || place.top() > line.bottom())
                continue;
            if (const auto* label = qobject_cast<const QLabel*>(other))
                texts.append(label->text());
            else if (const auto* box = qobject_cast<const QLineEdit*>(other))
                texts.append(box->text());
        }
        return texts;
    }

    // The texts the grid's cells cut (the grid shows no header of its own:
    // its first row holds the headings).
    static QStringList cutTexts(const QTableWidget& grid)
    {
        QStringList cut;
        for (int column = 0; column < grid.columnCount(); ++column)
            for (int row = 0; row < grid.rowCount(); ++row) {
                const QTableWidgetItem* item = grid.item(row, column);
                if (item && QFontMetrics(grid.font()).horizontalAdvance(item->text()) >
                                grid.columnWidth(column))
                    cut.append(item->text());
            }
        return cut;
    }

    // The headings of the grid's first row that its visible area cuts or
    // leaves out at the right: the grid is as wide as its columns.
    static QStringList headingsOutside(QTableWidget& grid)
    {
        grid.ensurePolished();
        const int shown = grid.viewport()->width();
        QStringList outside;
        for (int column = 0; column < grid.columnCount(); ++column) {
            const QTableWidgetItem* heading = grid.item(0, column);
            if (grid.isColumnHidden(column) || !heading)
                continue;
            if (grid.columnViewportPosition(column) + grid.columnWidth(column) > shown)
                outside.append(heading->text());
        }
        return outside;
    }

    ScriptedMessageBox boxes;
    FakeDeskNavigator navigator;
    std::unique_ptr<qevClsVoreClient> client;
};

} // namespace

// "Payment  Made" heads the results alone: the next due date beside it would
// read as the day the payment was made.
TEST_F(ReceivePaymentResultsTest, TheNextDueDateStandsWithTheNextPaymentNotWithPaymentMade)
{
    const qint32 stock = soldNote(u"1FTRW08L43KA12371"_s);
    qevFrmMakePayment window(*client, navigator, 1);
    takePayment(window, stock);
    ASSERT_EQ(window.visibleFrame(), 3);
    // The confirmation writes the amount as plain number text.
    QStringList confirmations;
    for (const auto& box : boxes.shown())
        if (box.title == u"Confirm Payment Amount"_s)
            confirmations.append(box.text);
    EXPECT_EQ(confirmations, QStringList{u"Payment to be made in the amount of 431.2"_s});
    auto* results = DeskWindowHelpers::child<QGroupBox>(window, "fmeResults");
    auto* made = DeskWindowHelpers::child<QLabel>(window, "lblPaymentMAde");
    auto* dueDate = DeskWindowHelpers::child<QLabel>(window, "lblDate0");
    auto* nextInformation = DeskWindowHelpers::child<QLabel>(window, "lblNextPaymentInformation");
    const QString nextDue = DeskWindowHelpers::child<QLineEdit>(window, "txtDueOn")->text();
    ASSERT_FALSE(nextDue.isEmpty());
    EXPECT_NE(QDate::fromString(nextDue, u"M/d/yyyy"_s), QDate::currentDate());
    EXPECT_EQ(dueDate->text(), nextDue);
    ASSERT_TRUE(made->isVisible());
    saveWindowScreenshot(window, u"receive-payment-results-dates.png"_s);
    EXPECT_TRUE(textsBeside(*results, *made).isEmpty())
        << textsBeside(*results, *made).join(u" | "_s).toStdString();
    const QRect information = placeIn(*results, *nextInformation);
    const QRect date = placeIn(*results, *dueDate);
    EXPECT_TRUE(date.center().y() >= information.top() && date.center().y() <= information.bottom())
        << "the next due date stands on the line of the next payment's information";
    EXPECT_GT(date.left(), information.left());
}

// Taking the payment back leaves Print Reciept as the posting left it.
TEST_F(ReceivePaymentResultsTest, PrintRecieptStaysAsItWasWhenThePaymentIsTakenBack)
{
    const qint32 stock = soldNote(u"1FTRW08L43KA12372"_s);
    qevFrmMakePayment window(*client, navigator, 1);
    takePayment(window, stock);
    ASSERT_EQ(window.visibleFrame(), 3);
    auto* print = DeskWindowHelpers::child<QPushButton>(window, "cmdPrintReciept");
    EXPECT_TRUE(print->isVisible());
    keyPress(window, "cmdRemoveLastPayment");
    ASSERT_EQ(boxes.shown().last().text, u"Payment removed."_s);
    EXPECT_TRUE(print->isVisible());
    EXPECT_TRUE(print->isEnabled());
}

// The misc charges due before and after the payment show their headings
// whole ("Amount Charged or Paid" included).
TEST_F(ReceivePaymentResultsTest, TheMiscGridsShowTheirHeadingsWhole)
{
    const qint32 stock = soldNote(u"1FTRW08L43KA12373"_s);
    qevClsMiscRecords rows;
    qevClsErrorMsgs errors;
    ASSERT_TRUE(client->addMiscCharge(1, stock, u"Key copy"_s, 25, QDate::currentDate(), rows,
                                      errors))
        << errors.Display().toStdString();
    ASSERT_TRUE(client->addMiscCharge(1, stock, u"Detail"_s, 500, QDate::currentDate().addDays(45),
                                      rows, errors))
        << errors.Display().toStdString();
    qevFrmMakePayment window(*client, navigator, 1);
    ASSERT_TRUE(window.prepareNote(DeskWindowHelpers::buyerOf(stock), stock));
    DeskWindowHelpers::activate(window);
    auto* before = DeskWindowHelpers::child<QTableWidget>(window, "grdMiscDue");
    ASSERT_GT(before->rowCount(), 1);
    EXPECT_EQ(before->item(0, 2)->text(), u"Amount Charged or Paid"_s);
    EXPECT_TRUE(cutTexts(*before).isEmpty()) << cutTexts(*before).join(u" | "_s).toStdString();
    window.reject();

    qevFrmMakePayment paying(*client, navigator, 1);
    takePayment(paying, stock);
    ASSERT_EQ(paying.visibleFrame(), 3);
    auto* after = DeskWindowHelpers::child<QTableWidget>(paying, "grdMiscAfterPayment");
    ASSERT_GT(after->rowCount(), 1);
    EXPECT_TRUE(cutTexts(*after).isEmpty()) << cutTexts(*after).join(u" | "_s).toStdString();
    saveWindowScreenshot(paying, u"receive-payment-results-misc.png"_s);
}

// The misc grids before and after the payment are as wide as their columns:
// no heading ("Date Posted" among them) is cut at the grid's right edge,
// with misc charges due and without.
TEST_F(ReceivePaymentResultsTest, TheMiscGridsShowEveryHeadingWithinTheirWidth)
{
    const qint32 plain = soldNote(u"1FTRW08L43KA12374"_s);
    const qint32 charged = soldNote(u"1FTRW08L43KA12375"_s);
    qevClsMiscRecords rows;
    qevClsErrorMsgs errors;
    ASSERT_TRUE(client->addMiscCharge(1, charged, u"Detail"_s, 500,
                                      QDate::currentDate().addDays(45), rows, errors))
        << errors.Display().toStdString();
    for (const qint32 stock : {plain, charged}) {
        qevFrmMakePayment window(*client, navigator, 1);
        ASSERT_TRUE(window.prepareNote(DeskWindowHelpers::buyerOf(stock), stock));
        DeskWindowHelpers::activate(window);
        auto* before = DeskWindowHelpers::child<QTableWidget>(window, "grdMiscDue");
        EXPECT_TRUE(headingsOutside(*before).isEmpty())
            << stock << ": " << headingsOutside(*before).join(u" | "_s).toStdString();
        window.reject();

        qevFrmMakePayment paying(*client, navigator, 1);
        takePayment(paying, stock);
        ASSERT_EQ(paying.visibleFrame(), 3);
        auto* after = DeskWindowHelpers::child<QTableWidget>(paying, "grdMiscAfterPayment");
        ASSERT_EQ(after->item(0, 3)->text(), u"Date Posted"_s);
        EXPECT_TRUE(headingsOutside(*after).isEmpty())
            << stock << ": " << headingsOutside(*after).join(u" | "_s).toStdString();
        saveWindowScreenshot(paying, u"receive-payment-results-%1.png"_s.arg(
                                         stock == plain ? u"plain"_s : u"charged"_s));
    }
}
