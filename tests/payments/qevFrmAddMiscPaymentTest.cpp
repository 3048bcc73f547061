#include "payments/ui/qevFrmAddMiscPayment.h"

#include "DeskWindowHelpers.h"
#include "FakeDeskNavigator.h"
#include "common/ValueText.h"
#include "controls/fuvCtlNumberBox.h"
#include "deal/qevClsMiscRecord.h"
#include "deal/qevClsMiscRecords.h"
#include "platform/DbConnection.h"
#include "service/qevClsVoreClient.h"
#include "support/ScriptedMessageBox.h"
#include "support/TestDatabase.h"
#include "support/WindowScreenshot.h"

#include <QApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

// The misc charges of one account, worked through the window and the facade.

namespace {

constexpr qint32 kMiscStock = 100;

class MiscChargesWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto connection = db.connect();
        connection->execute(QStringLiteral("INSERT INTO tblDeal (Stock_Number, Our_Sell_Day, "
                                           "Sale_Type) VALUES (?, ?, 3)"),
                            {kMiscStock, QDate(2026, 1, 5)});
        for (const auto& [number, due] :
             {std::pair{0, QDate(2026, 2, 5)}, std::pair{1, QDate(2026, 12, 5)}})
            connection->execute(QStringLiteral("INSERT INTO tblcustaccts (stocknum, Number, "
                                               "\"pmt date\") VALUES (?, ?, ?)"),
                                {kMiscStock, number, due});
        connection->execute(QStringLiteral("INSERT INTO tblStatusChange (Status_ID, Stock_Number, "
                                           "Date_of_Status_Change, New_Status_Type) "
                                           "VALUES (1, ?, ?, 1)"),
                            {kMiscStock, QDate(2026, 1, 5)});
        connection->execute(QStringLiteral("INSERT INTO tblBuyerDeals (Stock_Number) VALUES (?)"),
                            {kMiscStock});
        for (const auto& [account, role] : {std::pair{11, 17}, std::pair{40, 5}})
            connection->execute(QStringLiteral("INSERT INTO tblAccounts (ID, Name, accounttypeid, "
                                               "bucketid) VALUES (?, ?, 1, ?)"),
                                {account, QStringLiteral("Account %1").arg(account), role});
        // A repair bill's charge, which this window may not remove.
        connection->execute(QStringLiteral("INSERT INTO tblcustacctsmisc (stocknum, Number, ID, "
                                           "\"for\", \"for id\", \"date posted\", \"date due\", "
                                           "\"amount paid or charged\") VALUES (?, 0, 900, "
                                           "'Brakes', 25, ?, ?, -120)"),
                            {kMiscStock, QDate(2026, 1, 10), QDate(2026, 3, 1)});
        navigator.noteDeal = kMiscStock;
    }

    static void activate(QWidget& window) { DeskWindowHelpers::activate(window); }

    template <typename Widget>
    static Widget* child(const QWidget& window, const char* name)
    {
        return DeskWindowHelpers::child<Widget>(window, name);
    }

    QString lastBox() const
    {
        return boxes.shown().isEmpty()
                   ? QString()
                   : boxes.shown().last().title + QStringLiteral(": ") + boxes.shown().last().text;
    }

    // Selects the grid row showing the charge with that description.
    static void select(QTableWidget* grid, const QString& description)
    {
        for (int row = 1; row < grid->rowCount(); ++row) {
            if (grid->item(row, 1) && grid->item(row, 1)->text() == description) {
                grid->setCurrentCell(row, 0);
                grid->selectRow(row);
                return;
            }
        }
        ADD_FAILURE() << description.toStdString();
    }

    TestDatabase db;
    ScriptedMessageBox boxes;
    qevClsVoreClient client;
    FakeDeskNavigator navigator;
};

} // namespace

TEST_F(MiscChargesWindowTest, WithoutAnAccountNothingCanBeAddedOrRemoved)
{
    navigator.noteDeal = -1;
    qevFrmAddMiscPayment window(client, navigator, 1);
    window.chooseAccount();
    activate(window);
    EXPECT_TRUE(child<QWidget>(window, "fmeNoAcctChosen")->isVisible());
    EXPECT_FALSE(child<QPushButton>(window, "cmdAddMiscPayment")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(window, "cmdSchedulePayment")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(window, "cmdChangePayment")->isEnabled());
    EXPECT_EQ(child<QGroupBox>(window, "fmeChangeCurrentPayment")->title(),
              QStringLiteral("Change Current Payment Amount"));
    EXPECT_FALSE(child<fuvCtlNumberBox>(window, "numNewPaymentAmount")->isEnabled());
    EXPECT_FALSE(child<fuvCtlNumberBox>(window, "numPaymentNumberToAddTo")->isEnabled());
    EXPECT_EQ(child<fuvCtlNumberBox>(window, "numPaymentNumberToAddTo")->value(), -1);
    QTest::mouseClick(child<QPushButton>(window, "cmdRemoveMiscCharge"), Qt::LeftButton);
    EXPECT_EQ(lastBox(), QStringLiteral("Please Choose.: Please Choose An Account."));
}

TEST_F(MiscChargesWindowTest, AChargeIsAddedRedatedAndRemovedThroughTheFacade)
{
    qevFrmAddMiscPayment window(client, navigator, 1);
    window.chooseAccount();
    activate(window);
    auto* grid = child<QTableWidget>(window, "grdMiscTable");
    ASSERT_TRUE(grid->isVisible());
    EXPECT_EQ(grid->rowCount(), 2);

    // A reserved description is refused before anything is asked.
    auto* forText = child<QLineEdit>(window, "txtFor");
    forText->setFocus();
    QTest::keyClicks(forText, QStringLiteral("late fee"));
    child<fuvCtlNumberBox>(window, "numAmount")->setValue(25.5);
    QTest::mouseClick(child<QPushButton>(window, "cmdAddMiscPayment"), Qt::LeftButton);
    EXPECT_EQ(lastBox(), QStringLiteral("Error.: Late fees are applied automatically when the "
                                        "account is overdue, please change your charge and "
                                        "try again."));

    forText->setText(QStringLiteral("Towing"));
    child<QDateEdit>(window, "calDueDate")->setDate(QDate(2026, 6, 1));
    boxes.clear();
    QTest::mouseClick(child<QPushButton>(window, "cmdAddMiscPayment"), Qt::LeftButton);
    ASSERT_GE(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().first().text,
              QStringLiteral("You wish to add a misc fee in the amount 25.5 to this account, "
                             "Correct?"));
    ASSERT_EQ(window.miscAccount().Count(), 2) << lastBox().toStdString();
    EXPECT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(child<QPushButton>(window, "cmdExit")->text(), QStringLiteral("Exit"));
    saveWindowScreenshot(window, QStringLiteral("misc-charges.png"));

    // The repair cannot be removed here.
    select(grid, QStringLiteral("Brakes"));
    boxes.clear();
    QTest::mouseClick(child<QPushButton>(window, "cmdRemoveMiscCharge"), Qt::LeftButton);
    EXPECT_EQ(lastBox(), QStringLiteral("Error.: This misc charge cannot be removed. \r\nRepairs "
                                        "must be removed from the Remove Repair Screen."));

    // A new due date for the misc fee, reported only once stored. The
    // button opens once a new amount and a payment number have been left.
    select(grid, QStringLiteral("Towing"));
    auto* change = child<QPushButton>(window, "cmdChangePayment");
    auto* newAmount = child<fuvCtlNumberBox>(window, "numNewPaymentAmount");
    auto* numberTo = child<fuvCtlNumberBox>(window, "numPaymentNumberToAddTo");
    EXPECT_FALSE(change->isEnabled());
    EXPECT_FALSE(numberTo->isEnabled());
    const auto enterAndLeave = [](fuvCtlNumberBox* box, const QString& typed) {
        box->textBox()->setFocus();
        box->textBox()->selectAll();
        QTest::keyClicks(box->textBox(), typed);
        QTest::keyClick(box->textBox(), Qt::Key_Tab);
    };
    enterAndLeave(newAmount, QStringLiteral("5"));
    EXPECT_TRUE(numberTo->isEnabled());
    EXPECT_FALSE(change->isEnabled()) << "the payment number still reads -1";
    enterAndLeave(newAmount, QStringLiteral("0"));
    EXPECT_FALSE(numberTo->isEnabled());
    EXPECT_EQ(numberTo->value(), 0);
    EXPECT_FALSE(change->isEnabled());
    enterAndLeave(newAmount, QStringLiteral("5"));
    ASSERT_TRUE(change->isEnabled());
    child<QDateEdit>(window, "DTPnewDate")->setDate(QDate(2026, 7, 1));
    QTest::mouseClick(child<QPushButton>(window, "cmdChangePayment"), Qt::LeftButton);
    EXPECT_EQ(lastBox(), QStringLiteral("Success!: Misc charged edited!"));
    EXPECT_EQ(db.connect()
                  ->scalar(QStringLiteral("SELECT \"date due\" FROM tblcustacctsmisc WHERE "
                                          "\"for id\" = 23"))
                  .toDate(),
              QDate(2026, 7, 1));

    select(grid, QStringLiteral("Towing"));
    boxes.clear();
    QTest::mouseClick(child<QPushButton>(window, "cmdRemoveMiscCharge"), Qt::LeftButton);
    ASSERT_EQ(boxes.shown().size(), 2);
    EXPECT_EQ(boxes.shown().first().text,
              QStringLiteral("You wish to remove the misc charge in amount $25.50"));
    EXPECT_EQ(lastBox(), QStringLiteral("Success!: removed!"));
    EXPECT_EQ(window.miscAccount().Count(), 1);
    EXPECT_EQ(navigator.users, (QList<qint32>{1}));
}

TEST_F(MiscChargesWindowTest, AScheduledChargeShowsTheRowsTheScheduleHandedBack)
{
    qevClsMiscRecords instalments;
    instalments.Add(-60, 0, QStringLiteral("Brakes"), QDate(2026, 3, 1), QDate(2026, 1, 10), 25,
                    900, 0, ValueText::zeroDate());
    instalments.Add(-60, 1, QStringLiteral("Brakes"), QDate(2026, 3, 31), QDate(2026, 1, 10), 25,
                    901, 0, ValueText::zeroDate());
    navigator.scheduledRows = instalments.ToString();
    qevFrmAddMiscPayment window(client, navigator, 1);
    window.chooseAccount();
    activate(window);
    auto* grid = child<QTableWidget>(window, "grdMiscTable");
    ASSERT_EQ(grid->rowCount(), 2);
    select(grid, QStringLiteral("Brakes"));
    QTest::mouseClick(child<QPushButton>(window, "cmdSchedulePayment"), Qt::LeftButton);
    EXPECT_TRUE(navigator.asked.contains(QStringLiteral("schedule %1").arg(kMiscStock)));
    // The rows handed back are shown as they came, not read again.
    ASSERT_EQ(window.miscAccount().Count(), 2);
    EXPECT_EQ(window.miscAccount().stocknum, kMiscStock);
    EXPECT_EQ(grid->rowCount(), 3);
}

// The entry fields read light grey until an account opens them, then white.
TEST_F(MiscChargesWindowTest, EntryFieldsAreGreyUntilAnAccountIsChosenThenWhite)
{
    const auto backOf = [](const QWidget& window, const char* name) {
        QWidget* field = child<QWidget>(window, name);
        if (auto* number = qobject_cast<fuvCtlNumberBox*>(field))
            field = number->textBox();
        return field->palette().color(QPalette::Base).rgb() & 0xFFFFFF;
    };
    struct Field {
        const char* name;
        bool opened; // enabled when an account is chosen
    };
    const Field fields[] = {{"txtFor", true},
                            {"numAmount", true},
                            {"numNewPaymentAmount", true},
                            {"numPaymentNumberToAddTo", false}};
    qevFrmAddMiscPayment window(client, navigator, 1);
    for (const Field& field : fields)
        EXPECT_EQ(backOf(window, field.name), 0xE0E0E0u) << field.name;
    EXPECT_EQ(child<fuvCtlNumberBox>(window, "numAmount")->textBox()->text(),
              QStringLiteral("$0.00"));
    window.chooseAccount();
    activate(window);
    for (const Field& field : fields) {
        if (field.opened) {
            EXPECT_EQ(backOf(window, field.name), 0xFFFFFFu) << field.name;
        }
    }
}

// Removing the account's last charge leaves the grid showing its headings.
TEST_F(MiscChargesWindowTest, RemovingTheLastChargeKeepsTheGridShown)
{
    db.connect()->execute(QStringLiteral("DELETE FROM tblcustacctsmisc"));
    qevFrmAddMiscPayment window(client, navigator, 1);
    window.chooseAccount();
    activate(window);
    auto* grid = child<QTableWidget>(window, "grdMiscTable");
    auto* notice = child<QWidget>(window, "fmeNoCurrentMiscCharges");
    EXPECT_TRUE(notice->isVisible());
    child<QLineEdit>(window, "txtFor")->setText(QStringLiteral("Towing"));
    child<fuvCtlNumberBox>(window, "numAmount")->setValue(25.5);
    child<QDateEdit>(window, "calDueDate")->setDate(QDate(2026, 6, 1));
    QTest::mouseClick(child<QPushButton>(window, "cmdAddMiscPayment"), Qt::LeftButton);
    ASSERT_EQ(window.miscAccount().Count(), 1) << lastBox().toStdString();
    select(grid, QStringLiteral("Towing"));
    boxes.clear();
    QTest::mouseClick(child<QPushButton>(window, "cmdRemoveMiscCharge"), Qt::LeftButton);
    EXPECT_EQ(lastBox(), QStringLiteral("Success!: removed!"));
    EXPECT_EQ(window.miscAccount().Count(), 0);
    EXPECT_TRUE(grid->isVisible());
    EXPECT_FALSE(notice->isVisible());
    EXPECT_EQ(grid->rowCount(), 1);
}

TEST_F(MiscChargesWindowTest, TheRemoveQuestionShowsTheAmountWithoutDigitGrouping)
{
    db.connect()->execute(QStringLiteral("INSERT INTO tblcustacctsmisc (stocknum, Number, ID, "
                                         "\"for\", \"for id\", \"date posted\", \"date due\", "
                                         "\"amount paid or charged\") VALUES (?, 1, 901, "
                                         "'Towing', 23, ?, ?, -1234.5)"),
                          {kMiscStock, QDate(2026, 1, 12), QDate(2026, 4, 1)});
    qevFrmAddMiscPayment window(client, navigator, 1);
    window.chooseAccount();
    activate(window);
    select(child<QTableWidget>(window, "grdMiscTable"), QStringLiteral("Towing"));
    boxes.clear();
    QTest::mouseClick(child<QPushButton>(window, "cmdRemoveMiscCharge"), Qt::LeftButton);
    ASSERT_GE(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().first().text,
              QStringLiteral("You wish to remove the misc charge in amount $1234.50"));
}
