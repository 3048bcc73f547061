#include "deal/ui/qevFrmSchedule.h"

#include "common/qevClsArray.h"
#include "common/qevClsErrorMsgs.h"
#include "controls/fuvCtlNumberBox.h"
#include "deal/qevClsMiscRecords.h"
#include "support/ScriptedMessageBox.h"
#include "support/WindowScreenshot.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

// Splitting a misc charge in the schedule window.

namespace {

class ScheduleWindowTest : public ::testing::Test {
protected:
    template <typename Widget>
    Widget* child(const char* name)
    {
        return window.findChild<Widget*>(QString::fromLatin1(name));
    }
    void typeInto(const char* name, const QString& text)
    {
        QWidget* box = child<fuvCtlNumberBox>(name)->textBox();
        box->setFocus();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Tab);
        QCoreApplication::processEvents();
    }
    QStringList texts(const char* list)
    {
        QStringList rows;
        for (int row = 0; row < child<QListWidget>(list)->count(); ++row)
            rows.append(child<QListWidget>(list)->item(row)->text());
        return rows;
    }
    void click(const char* name) { QTest::mouseClick(child<QPushButton>(name), Qt::LeftButton); }

    ScriptedMessageBox boxes;
    QStringList passedDates;
    QStringList passedAmounts;
    qevFrmSchedule window{[this](const qevClsArray& dates, const qevClsArray& amounts,
                                 qevClsMiscRecords&, qevClsErrorMsgs&) {
                              for (int row = 0; row < dates.getUpper(); ++row) {
                                  passedDates.append(dates.getItemAtIndex(row).toString());
                                  passedAmounts.append(amounts.getItemAtIndex(row).toString());
                              }
                              return true;
                          },
                          {QDate(2026, 3, 1), QStringLiteral("Tow fee"), 100.00}};
};

} // namespace

TEST_F(ScheduleWindowTest, ThreePaymentsThirtyDaysApartAreSetAsTheyAreShown)
{
    window.show();
    EXPECT_EQ(child<QComboBox>("cmbStartDate")->count(), 30);
    EXPECT_EQ(child<QComboBox>("cmbStartDate")->currentText(), QStringLiteral("3/1/2026"));
    EXPECT_FALSE(child<QPushButton>("cmdSetSchedule")->isEnabled());
    typeInto("numNumberofDaysApart", QStringLiteral("30"));
    typeInto("txtNumberofPayments", QStringLiteral("3"));
    click("cmdCalculatePaymentSchedule");
    EXPECT_EQ(texts("lstScheduleDate"),
              (QStringList{QStringLiteral("3/1/2026"), QStringLiteral("3/31/2026"),
                           QStringLiteral("4/30/2026")}));
    EXPECT_EQ(
        texts("lstScheduleAmt"),
        (QStringList{QStringLiteral("33.33"), QStringLiteral("33.33"), QStringLiteral("33.34")}));
    EXPECT_EQ(child<QLineEdit>("txtTotal")->text(), QStringLiteral("100"));
    EXPECT_TRUE(child<QPushButton>("cmdSetSchedule")->isEnabled());
    saveWindowScreenshot(window, QStringLiteral("qevFrmSchedule.png"));
    click("cmdSetSchedule");
    EXPECT_EQ(passedDates, (QStringList{QStringLiteral("3/1/2026"), QStringLiteral("3/31/2026"),
                                        QStringLiteral("4/30/2026")}));
    EXPECT_EQ(passedAmounts, (QStringList{QStringLiteral("33.33"), QStringLiteral("33.33"),
                                          QStringLiteral("33.34")}));
    ASSERT_FALSE(boxes.shown().isEmpty());
    EXPECT_EQ(boxes.shown().last().text, QStringLiteral("Misc charge updated!"));
}

TEST_F(ScheduleWindowTest, AnEditedAmountLeavesTheTotalShortAndTextIsRefused)
{
    typeInto("numNumberofDaysApart", QStringLiteral("30"));
    typeInto("txtNumberofPayments", QStringLiteral("3"));
    click("cmdCalculatePaymentSchedule");
    window.editRow(0);
    EXPECT_EQ(child<QLineEdit>("txtAmount")->text(), QStringLiteral("33.33"));
    EXPECT_FALSE(child<QPushButton>("cmdSetSchedule")->isEnabled());
    child<QLineEdit>("txtAmount")->setText(QStringLiteral("thirty"));
    click("cmdEditPayment");
    EXPECT_EQ(boxes.shown().last().text, QStringLiteral("Payments must be a number."));
    EXPECT_EQ(window.rows().size(), 2);
    child<QLineEdit>("txtAmount")->setText(QStringLiteral("30"));
    click("cmdEditPayment");
    EXPECT_EQ(child<QLineEdit>("txtTotal")->text(), QStringLiteral("96.67"));
    EXPECT_FALSE(child<QPushButton>("cmdSetSchedule")->isEnabled());
    EXPECT_EQ(texts("lstScheduleAmt").first(), QStringLiteral("30"));
}

TEST_F(ScheduleWindowTest, MissingDaysAndCountAreToldTogetherAndABadStartDateIsRefused)
{
    click("cmdCalculatePaymentSchedule");
    EXPECT_EQ(boxes.shown().last().text,
              QStringLiteral("Please choose the number of days apart.\r\nPlease choose the maximum "
                             "payment amount, or number of payments."));
    typeInto("numNumberofDaysApart", QStringLiteral("30"));
    typeInto("txtNumberofPayments", QStringLiteral("3"));
    child<QComboBox>("cmbStartDate")->setEditText(QStringLiteral("soon"));
    click("cmdCalculatePaymentSchedule");
    EXPECT_EQ(boxes.shown().last().text, QStringLiteral("Please choose a start date."));
    EXPECT_TRUE(window.rows().isEmpty());
}

TEST_F(ScheduleWindowTest, TheStartDateListOpensWhenItIsEntered)
{
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* start = child<QComboBox>("cmbStartDate");
    EXPECT_EQ(start->count(), 30);
    EXPECT_EQ(start->currentText(), QStringLiteral("3/1/2026"));
    child<fuvCtlNumberBox>("numNumberofDaysApart")->textBox()->setFocus();
    QCoreApplication::processEvents();
    EXPECT_FALSE(start->view()->isVisible());
    start->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_TRUE(start->view()->isVisible());
    start->hidePopup();
}

// Either option chosen by code, as by a click, enables its own box and
// empties and disables the other one.
TEST_F(ScheduleWindowTest, TheOptionsSetByCodeSwitchTheBoxes)
{
    auto* count = child<fuvCtlNumberBox>("txtNumberofPayments");
    auto* amount = child<fuvCtlNumberBox>("txtMaximumPaymentAmount");
    count->setValue(3);
    child<QRadioButton>("optMaxPayemntAmount")->setChecked(true);
    EXPECT_TRUE(amount->isEnabled());
    EXPECT_FALSE(count->isEnabled());
    EXPECT_EQ(count->value(), 0);
    child<QRadioButton>("optNumberOfPayments")->setChecked(true);
    EXPECT_TRUE(count->isEnabled());
    EXPECT_FALSE(amount->isEnabled());
}

TEST_F(ScheduleWindowTest, AnEditedAmountIsListedAndSetAsItWasTyped)
{
    typeInto("numNumberofDaysApart", QStringLiteral("30"));
    typeInto("txtNumberofPayments", QStringLiteral("3"));
    click("cmdCalculatePaymentSchedule");
    const std::pair<int, QString> edits[] = {{0, QStringLiteral("30.00")},
                                             {1, QStringLiteral("36.660")}};
    for (const auto& [row, typed] : edits) {
        window.editRow(row);
        child<QLineEdit>("txtAmount")->setText(typed);
        click("cmdEditPayment");
        EXPECT_EQ(texts("lstScheduleAmt").at(row), typed);
    }
    window.editRow(0);
    EXPECT_EQ(child<QLineEdit>("txtAmount")->text(), QStringLiteral("30.00"));
    click("cmdEditPayment");
    EXPECT_EQ(child<QLineEdit>("txtTotal")->text(), QStringLiteral("100"));
    ASSERT_TRUE(child<QPushButton>("cmdSetSchedule")->isEnabled());
    click("cmdSetSchedule");
    EXPECT_EQ(passedAmounts, (QStringList{QStringLiteral("30.00"), QStringLiteral("36.660"),
                                          QStringLiteral("33.34")}));
}

// An edit refused for want of a free day between the neighbours gives the
// lists and both scroll buttons back; up and down come with a schedule
// longer than the lists show, and a shorter one calculated after it leaves
// them as they were.
TEST_F(ScheduleWindowTest, TheScrollButtonsComeWithALongScheduleAndBackAfterARefusedEdit)
{
    typeInto("numNumberofDaysApart", QStringLiteral("1"));
    typeInto("txtNumberofPayments", QStringLiteral("3"));
    click("cmdCalculatePaymentSchedule");
    EXPECT_FALSE(child<QPushButton>("cmdUp")->isEnabled());
    window.editRow(0);
    EXPECT_EQ(boxes.shown().last().text,
              QStringLiteral("This payment cannot be edited with the current configuration."));
    EXPECT_EQ(window.rows().size(), 3);
    EXPECT_TRUE(child<QListWidget>("lstScheduleDate")->isEnabled());
    EXPECT_TRUE(child<QPushButton>("cmdUp")->isEnabled());
    EXPECT_TRUE(child<QPushButton>("cmdDown")->isEnabled());

    qevFrmSchedule other{[](const qevClsArray&, const qevClsArray&, qevClsMiscRecords&,
                            qevClsErrorMsgs&) { return true; },
                         {QDate(2026, 3, 1), QStringLiteral("Tow fee"), 100.00}};
    const auto box = [&other](const char* name) {
        return other.findChild<fuvCtlNumberBox*>(QString::fromLatin1(name))->textBox();
    };
    const auto type = [](QWidget* into, const QString& text) {
        into->setFocus();
        QTest::keyClicks(into, text);
        QTest::keyClick(into, Qt::Key_Tab);
        QCoreApplication::processEvents();
    };
    auto* up = other.findChild<QPushButton*>(QStringLiteral("cmdUp"));
    auto* down = other.findChild<QPushButton*>(QStringLiteral("cmdDown"));
    auto* calculate = other.findChild<QPushButton*>(QStringLiteral("cmdCalculatePaymentSchedule"));
    type(box("numNumberofDaysApart"), QStringLiteral("7"));
    type(box("txtNumberofPayments"), QStringLiteral("10"));
    QTest::mouseClick(calculate, Qt::LeftButton);
    EXPECT_TRUE(up->isEnabled());
    EXPECT_TRUE(down->isEnabled());
    box("txtNumberofPayments")->setFocus();
    QTest::keyClick(box("txtNumberofPayments"), Qt::Key_A, Qt::ControlModifier);
    type(box("txtNumberofPayments"), QStringLiteral("2"));
    QTest::mouseClick(calculate, Qt::LeftButton);
    EXPECT_EQ(other.rows().size(), 2);
    EXPECT_TRUE(up->isEnabled());
    EXPECT_TRUE(down->isEnabled());
}

// The total is the charge less what is out for editing plus what is put
// back, as typed: three thirds typed to the tenth of a cent add up to the
// charge, and an instalment of 0.00 out for editing leaves it there.
TEST_F(ScheduleWindowTest, TheTotalFollowsTheAmountsAsTyped)
{
    typeInto("numNumberofDaysApart", QStringLiteral("30"));
    typeInto("txtNumberofPayments", QStringLiteral("3"));
    click("cmdCalculatePaymentSchedule");
    auto* amount = child<QLineEdit>("txtAmount");
    for (const auto& [row, typed] :
         {std::pair{0, QStringLiteral("33.333")}, std::pair{1, QStringLiteral("33.333")},
          std::pair{2, QStringLiteral("33.334")}}) {
        window.editRow(row);
        amount->selectAll();
        QTest::keyClicks(amount, typed);
        click("cmdEditPayment");
    }
    EXPECT_EQ(child<QLineEdit>("txtTotal")->text(), QStringLiteral("100"));
    EXPECT_TRUE(child<QPushButton>("cmdSetSchedule")->isEnabled());

    for (const auto& [row, typed] :
         {std::pair{0, QStringLiteral("0")}, std::pair{1, QStringLiteral("66.666")}}) {
        window.editRow(row);
        amount->selectAll();
        QTest::keyClicks(amount, typed);
        click("cmdEditPayment");
    }
    window.editRow(0);
    EXPECT_EQ(amount->text(), QStringLiteral("0"));
    EXPECT_EQ(child<QLineEdit>("txtTotal")->text(), QStringLiteral("100"));
    EXPECT_TRUE(child<QPushButton>("cmdSetSchedule")->isEnabled());
}

// The date box shows the instalment's own date, so an edit of the amount
// alone keeps it, the first instalment's start date too; days apart go up
// to the number box's own limit.
TEST_F(ScheduleWindowTest, AnAmountOnlyEditKeepsTheInstalmentsDate)
{
    typeInto("numNumberofDaysApart", QStringLiteral("500"));
    typeInto("txtNumberofPayments", QStringLiteral("2"));
    click("cmdCalculatePaymentSchedule");
    EXPECT_EQ(texts("lstScheduleDate"),
              (QStringList{QStringLiteral("3/1/2026"), QStringLiteral("7/14/2027")}));
    window.editRow(0);
    EXPECT_EQ(child<QComboBox>("cmbDate")->currentText(), QStringLiteral("3/1/2026"));
    auto* amount = child<QLineEdit>("txtAmount");
    amount->selectAll();
    QTest::keyClicks(amount, QStringLiteral("40"));
    click("cmdEditPayment");
    EXPECT_EQ(texts("lstScheduleDate"),
              (QStringList{QStringLiteral("3/1/2026"), QStringLiteral("7/14/2027")}));
    EXPECT_EQ(texts("lstScheduleAmt"), (QStringList{QStringLiteral("40"), QStringLiteral("50")}));
}
