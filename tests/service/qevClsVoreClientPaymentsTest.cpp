#include "accounting/qevClsAccount.h"
#include "accounting/qevClsBucket.h"
#include "accounting/qevClsInvoice.h"
#include "accounting/qevClsInvoiceLineList.h"
#include "deal/qevClsMiscTable.h"
#include "platform/DbConnection.h"
#include "service/VoreClientFixture.h"

// The figures of a late letter, read from the note and the misc ledger.

namespace {

class VoreClientPaymentsTest : public VoreClientFixture {
protected:
    // A note sale of a stocked car, of installments of 200.00 with tax due
    // on the given days from today (row 0 the sale), each installment paid
    // with the amount given for it (none when absent); returns its stock
    // number.
    qint32 addNote(const QList<int>& dueDays, const QList<double>& paid)
    {
        const auto stock =
            qint32(addCar(QStringLiteral("1FTRX18W1XKA%1").arg(++m_cars, 5, 10, QLatin1Char('0'))));
        const QDate today = QDate::currentDate();
        markSold(stock, 3, today.addDays(dueDays.value(0)));
        const auto connection = db.connect();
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
        // Row 0 carries the installment; each row the balance left after it.
        double balance = 200.0 * installments;
        for (qsizetype number = 0; number < dueDays.size(); ++number) {
            const QDate due = today.addDays(dueDays.at(number));
            const double amount = number == 0 ? 200 : paid.value(number);
            const double principalPaid = number == 0 ? 0 : amount;
            balance -= principalPaid;
            connection->execute(
                QStringLiteral("INSERT INTO tblcustaccts (stocknum, Number, \"pmt date\", "
                               "\"actual pmt date\", \"pmt amt\", \"princ pmt\", Principal, "
                               "IntTaxCar) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                {stock, qint32(number), due,
                 principalPaid > 0 || number == 0 ? QVariant(due) : QVariant(), amount,
                 principalPaid, balance, balance});
        }
        return stock;
    }

    // A misc charge on the deal's ledger, due on the day given from today.
    void addMiscCharge(qint32 stock, double amount, int dueDay)
    {
        const auto connection = db.connect();
        for (const qint32 account : {11, 40})
            connection->execute(
                QStringLiteral("INSERT INTO tblAccounts (ID, Name, accounttypeid, "
                               "bucketid) VALUES (?, ?, 1, ?)"),
                {account, QStringLiteral("Account %1").arg(account), account == 11 ? 17 : 5});
        qevClsMiscTable table;
        table.setStocknum(stock);
        qevClsInvoice invoice;
        invoice.tDate = QDate::currentDate().addDays(-40);
        invoice.dueDate = QDate::currentDate().addDays(dueDay);
        invoice.accountTo()->id = 11;
        auto lineAccount = std::make_shared<qevClsAccount>();
        lineAccount->id = 40;
        auto role = std::make_shared<qevClsBucket>();
        role->bucket = 5;
        invoice.invoiceLineList()->Add(amount, lineAccount, role, -1, qevClsMiscTable::MiscFeeForId,
                                       QStringLiteral("charge"));
        qevClsErrorMsgs problems;
        ASSERT_TRUE(table.postChargeToMisc(invoice, problems)) << problems.Display().toStdString();
    }

    double amtBehind = 0;
    double nextDueAmount = 0;
    QDate lastDueDate;
    QDate nextDueDate;

private:
    int m_cars = 0;
};

} // namespace

TEST_F(VoreClientPaymentsTest, FiftyBehindOnANoteOfTwoHundredStillRunningNeedsTwoHundredFifty)
{
    const qint32 stock = addNote({-70, -60, -30, 1, 31}, {0, 200, 150});
    const QDate compare = QDate::currentDate().addDays(-10);
    ASSERT_TRUE(client.getLateInfo(stock, compare, amtBehind, lastDueDate, nextDueDate,
                                   nextDueAmount, errors, false))
        << shownErrors();
    EXPECT_NEAR(amtBehind, 50.00, 0.005);
    EXPECT_NEAR(nextDueAmount, 250.00, 0.005);
    EXPECT_EQ(lastDueDate, QDate::currentDate().addDays(-30));
    EXPECT_EQ(nextDueDate, QDate::currentDate().addDays(1));
}

TEST_F(VoreClientPaymentsTest, TheNextDueDateIsTheDealsNextEitherOnTheNoteOrOnTheMiscLedger)
{
    // The letter names the deal's next due date: a misc charge falling due
    // before the note's next installment comes first.
    const qint32 stock = addNote({-70, -60, -30, 20, 50}, {0, 200, 150});
    addMiscCharge(stock, 25.00, 5);
    const QDate compare = QDate::currentDate().addDays(-10);
    ASSERT_TRUE(client.getLateInfo(stock, compare, amtBehind, lastDueDate, nextDueDate,
                                   nextDueAmount, errors, false))
        << shownErrors();
    EXPECT_EQ(nextDueDate, QDate::currentDate().addDays(5));
    EXPECT_NEAR(amtBehind, 50.00, 0.005);
    EXPECT_NEAR(nextDueAmount, 250.00, 0.005);
    EXPECT_EQ(lastDueDate, QDate::currentDate().addDays(-30));
}

TEST_F(VoreClientPaymentsTest, AfterTheLastDueDateOnlyWhatIsBehindIsDue)
{
    const qint32 stock = addNote({-100, -90, -60}, {0, 200, 150});
    ASSERT_TRUE(client.getLateInfo(stock, QDate::currentDate(), amtBehind, lastDueDate, nextDueDate,
                                   nextDueAmount, errors, true))
        << shownErrors();
    EXPECT_NEAR(amtBehind, 50.00, 0.005);
    EXPECT_NEAR(nextDueAmount, 50.00, 0.005);
    EXPECT_EQ(nextDueDate, QDate::currentDate().addDays(-60));
}

TEST_F(VoreClientPaymentsTest, AnAccountUpToDateOrUnknownIsNotBehind)
{
    const qint32 stock = addNote({-70, -60, -30, 1}, {0, 200, 200});
    EXPECT_FALSE(client.getLateInfo(stock, QDate::currentDate().addDays(-10), amtBehind,
                                    lastDueDate, nextDueDate, nextDueAmount, errors, false));
    EXPECT_EQ(errors.Display(), QStringLiteral("This account is not behind."));
    errors.Clear();
    EXPECT_FALSE(client.getLateInfo(555, QDate::currentDate(), amtBehind, lastDueDate, nextDueDate,
                                    nextDueAmount, errors, false));
    EXPECT_EQ(errors.Display(), QStringLiteral("This account is not behind."));
}
