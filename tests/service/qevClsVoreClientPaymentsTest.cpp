#include "platform/DbConnection.h"
#include "service/VoreClientFixture.h"

// The figures of a late letter, read from the note and the misc ledger.

namespace {

class VoreClientPaymentsTest : public VoreClientFixture {
protected:
    // A note of installments of 200.00 with tax due on the given days from
    // today, the first paid in full, the second with 150.00 (when paid).
    void addNote(qint32 stock, const QList<int>& dueDays, const QList<double>& paid)
    {
        const auto connection = db.connect();
        const QDate today = QDate::currentDate();
        // Every term a sale stores: monthly (frequency 1), no interest, the
        // installment the same with and without tax.
        const qint32 installments = qint32(dueDays.size()) - 1;
        connection->execute(
            QStringLiteral("INSERT INTO tblNote (Stock_Number, Frequency_ID, "
                           "Car_Payment_Plus_Tax_Payment, Car_Payment_Due_Amount, "
                           "Contracted_Number_of_Payments, First_Payment_Date, Initial_Principal, "
                           "Annual_Percentage_Rate_of_Interest, "
                           "Annual_Percentage_Rate_of_Interest_Plus_Tax, "
                           "Add_On_Interest_Percentage_Rate) "
                           "VALUES (?, 1, 200, 200, ?, ?, ?, 0, 0, 0)"),
            {stock, installments, today.addDays(dueDays.value(1)), 200.0 * installments});
        for (qsizetype number = 0; number < dueDays.size(); ++number) {
            const QDate due = today.addDays(dueDays.at(number));
            const double amount = number < paid.size() ? paid.at(number) : 0;
            connection->execute(
                QStringLiteral("INSERT INTO tblcustaccts (stocknum, Number, \"pmt date\", "
                               "\"actual pmt date\", \"pmt amt\") VALUES (?, ?, ?, ?, ?)"),
                {stock, qint32(number), due, amount > 0 || number == 0 ? QVariant(due) : QVariant(),
                 amount});
        }
    }

    double amtBehind = 0;
    double nextDueAmount = 0;
    QDate lastDueDate;
    QDate nextDueDate;
};

} // namespace

TEST_F(VoreClientPaymentsTest, FiftyBehindOnANoteOfTwoHundredStillRunningNeedsTwoHundredFifty)
{
    addNote(100, {-70, -60, -30, 1, 31}, {0, 200, 150});
    const QDate compare = QDate::currentDate().addDays(-10);
    ASSERT_TRUE(client.getLateInfo(100, compare, amtBehind, lastDueDate, nextDueDate, nextDueAmount,
                                   errors, false))
        << shownErrors();
    EXPECT_NEAR(amtBehind, 50.00, 0.005);
    EXPECT_NEAR(nextDueAmount, 250.00, 0.005);
    EXPECT_EQ(lastDueDate, QDate::currentDate().addDays(-30));
    EXPECT_EQ(nextDueDate, QDate::currentDate().addDays(1));
}

TEST_F(VoreClientPaymentsTest, AfterTheLastDueDateOnlyWhatIsBehindIsDue)
{
    addNote(101, {-100, -90, -60}, {0, 200, 150});
    ASSERT_TRUE(client.getLateInfo(101, QDate::currentDate(), amtBehind, lastDueDate, nextDueDate,
                                   nextDueAmount, errors, true))
        << shownErrors();
    EXPECT_NEAR(amtBehind, 50.00, 0.005);
    EXPECT_NEAR(nextDueAmount, 50.00, 0.005);
    EXPECT_EQ(nextDueDate, QDate::currentDate().addDays(-60));
}

TEST_F(VoreClientPaymentsTest, AnAccountUpToDateOrUnknownIsNotBehind)
{
    addNote(102, {-70, -60, -30, 1}, {0, 200, 200});
    EXPECT_FALSE(client.getLateInfo(102, QDate::currentDate().addDays(-10), amtBehind, lastDueDate,
                                    nextDueDate, nextDueAmount, errors, false));
    EXPECT_EQ(errors.Display(), QStringLiteral("This account is not behind."));
    errors.Clear();
    EXPECT_FALSE(client.getLateInfo(555, QDate::currentDate(), amtBehind, lastDueDate, nextDueDate,
                                    nextDueAmount, errors, false));
    EXPECT_EQ(errors.Display(), QStringLiteral("There is no note account with stock number 555."));
}
