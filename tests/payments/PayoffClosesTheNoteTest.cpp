#include "PaymentFixture.h"
#include "accounting/qevClsInvoice.h"
#include "common/fuvModMath.h"
#include "deal/FacadePayoffSource.h"
#include "deal/qevClsAccountTable.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsMiscRecords.h"
#include "deal/qevClsMiscTable.h"
#include "parties/PasswordHash.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentList.h"
#include "payments/qevClsPaymentType.h"
#include "payments/qevClsWayPaid.h"
#include "platform/Recordset.h"
#include "service/qevClsVoreClient.h"
#include "support/EmployeeRows.h"

#include <QRegularExpression>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

struct PayoffCase {
    const char* name;
    int monthsAgo;        // the sale date, months before the payoff date
    bool noteChargesFees; // the note's own late-fee switch
    double paidBefore;    // an installment paid the month before the payoff
    double extra;         // paid beyond the quote
};

} // namespace

// The payoff window's figure is what closes the note: paying it on its date
// leaves nothing owed, whatever the posting takes first.
class PayoffClosesTheNoteTest : public PaymentTest {
protected:
    qint32 noteSoldMonthsAgo(const QString& vin, int months, bool chargesFees)
    {
        const qint32 stock = stockCar(vin);
        auto deal = saleOf(stock, 3);
        deal->setSellDate(QDate::currentDate().addMonths(-months));
        deal->acctTable().setFirstPaymentDate(QDate::currentDate().addMonths(1 - months));
        deal->dealPayment().paymentType->setId(qevClsPaymentType::down);
        deal->dealPayment().paymentList->addTendered(qevClsWayPaid::cash, 5000);
        qevClsErrorMsgs errors;
        EXPECT_EQ(sell(*deal, errors), 1) << errors.Display().toStdString();
        execute(QStringLiteral("UPDATE tblNote SET Charge_Late_fees = ? WHERE Stock_Number = ?"),
                {chargesFees, stock});
        return stock;
    }

    // The quote of the payoff window.
    double quote(qint32 stock, const QDate& date)
    {
        qevClsVoreClient client;
        FacadePayoffSource source(client);
        PayoffSource::Owed owed;
        qevClsErrorMsgs errors;
        EXPECT_TRUE(source.owed(stock, date, 1, owed, errors)) << errors.Display().toStdString();
        EXPECT_TRUE(source.unlock(stock, errors));
        return owed.payoff;
    }

    // What the note's own payoff still asks once it is closed.
    static double quoteAfterClosing(qint32 stock)
    {
        qevClsDeal deal;
        qevClsErrorMsgs errors;
        deal.fromStock(stock, errors, true);
        QDate today = QDate::currentDate();
        return deal.acctTable().calculatePayoff(today, false, false);
    }

    bool pay(qint32 stock, double amount, qevClsErrorMsgs& errors)
    {
        auto group = groupOf(qevClsPaymentType::account, {{qevClsWayPaid::cash, amount}});
        return post(*group, stock, errors);
    }

    // Principal and tax left after the last row paid.
    double leftOnNote(qint32 stock) const
    {
        return value(QStringLiteral("SELECT ABS(Principal) + ABS(\"total tax\") FROM tblcustaccts "
                                    "WHERE stocknum = ? AND \"actual pmt date\" IS NOT NULL "
                                    "ORDER BY Number DESC"),
                     {stock})
            .toDouble();
    }
};

TEST_F(PayoffClosesTheNoteTest, PayingTheQuoteOnItsDateClosesTheNoteToTheCent)
{
    const QList<PayoffCase> cases{
        {"on time", 0, false, 0, 0},
        {"late, fees off on the note", 4, false, 0, 0},
        {"late, fees on", 4, true, 0, 0},
        {"late, paid beyond the quote", 5, false, 0, 3.17},
        {"a cent beyond the quote", 2, true, 0, 0.01},
        {"after an installment", 3, false, 300, 0},
        {"after a part installment, fees on", 6, true, 123.45, 0},
        {"after an installment, paid beyond", 2, false, 300, 41.93},
    };
    int vin = 0;
    for (const PayoffCase& c : cases) {
        SCOPED_TRACE(c.name);
        const qint32 stock = noteSoldMonthsAgo(QStringLiteral("1FTFW1ET5DFB2000%1").arg(++vin),
                                               c.monthsAgo, c.noteChargesFees);
        qevClsErrorMsgs errors;
        if (c.paidBefore > 0) {
            auto before =
                groupOf(qevClsPaymentType::account, {{qevClsWayPaid::cash, c.paidBefore}});
            before->paymentDate = QDate::currentDate().addMonths(-1);
            ASSERT_TRUE(post(*before, stock, errors)) << errors.Display().toStdString();
        }
        const double payoff = quote(stock, QDate::currentDate());
        ASSERT_GT(payoff, 0);
        ASSERT_TRUE(pay(stock, fuvModMath::roundTo(payoff + c.extra, 2), errors))
            << errors.Display().toStdString();
        EXPECT_EQ(statusOf(stock), 5);
        EXPECT_LT(leftOnNote(stock), 0.005);
        EXPECT_NEAR(quoteAfterClosing(stock), 0, 0.005);
        EXPECT_TRUE(bookProblems().isEmpty()) << bookProblems().join(u'\n').toStdString();
    }
}

// Taking a payment back leaves the late counter where the payment moved it:
// the late fee it booked stays, and the installments it was charged for are
// not charged again.
TEST_F(PayoffClosesTheNoteTest, TakingAPaymentBackLeavesTheLateCounter)
{
    const qint32 stock = noteSoldMonthsAgo(QStringLiteral("1FTFW1ET5DFB30001"), 6, true);
    const auto counter = [this, stock] {
        return value(QStringLiteral("SELECT Late_Payment FROM tblLate WHERE Stock_Number = ?"),
                     {stock})
            .toInt();
    };
    qevClsErrorMsgs errors;
    auto earlier = groupOf(qevClsPaymentType::account, {{qevClsWayPaid::cash, 300}});
    earlier->paymentDate = QDate::currentDate().addMonths(-3);
    ASSERT_TRUE(post(*earlier, stock, errors)) << errors.Display().toStdString();
    const int before = counter();
    ASSERT_EQ(before, 2); // installments 1 and 2 were late on that day

    ASSERT_TRUE(pay(stock, 300, errors)) << errors.Display().toStdString();
    const int after = counter();
    ASSERT_GT(after, before);
    // The late-fee charges (the rows paying them go with the payment).
    const QString charges =
        QStringLiteral("stocknum = ? AND \"for id\" = 21 AND \"amount paid or charged\" < 0");
    const qint64 lateFees = count(QStringLiteral("tblcustacctsmisc"), charges, {stock});
    ASSERT_GT(lateFees, 0);

    qevClsPaymentGroup last;
    ASSERT_TRUE(last.loadLastPayment(stock, errors)) << errors.Display().toStdString();
    ASSERT_TRUE(last.removeFromDB(errors)) << errors.Display().toStdString();
    EXPECT_EQ(counter(), after);
    EXPECT_EQ(count(QStringLiteral("tblcustacctsmisc"), charges, {stock}), lateFees);
    // The removed group keeps its lines on the invoices the removal took
    // away; the journal still balances.
    EXPECT_NEAR(journalSum(), 0, 0.005);
}

// Receive Payment takes back only the payment its own cashier has just
// posted; any other last payment needs Remove Last Payment.
TEST_F(PayoffClosesTheNoteTest, ACashierTakesBackOnlyThePaymentJustPosted)
{
    execute(QStringLiteral("UPDATE tblInitialValues SET adminpwd = ?"),
            {PasswordHash::hash(QStringLiteral("Admin#2024"))});
    const auto connection = db->connect();
    const qint32 cashier = EmployeeRows::add(*connection, QStringLiteral("desk"), QString(),
                                             {QStringLiteral("PrivMakePayment")});
    const qint32 other = EmployeeRows::add(*connection, QStringLiteral("desk2"), QString(),
                                           {QStringLiteral("PrivMakePayment")});
    const qint32 remover = EmployeeRows::add(*connection, QStringLiteral("office"), QString(),
                                             {QStringLiteral("PrivRemoveLastPayment")});
    const qint32 stock = noteSoldMonthsAgo(QStringLiteral("1FTFW1ET5DFB40001"), 0, false);
    const auto payBy = [&](qint32 employee) {
        auto group = groupOf(qevClsPaymentType::account, {{qevClsWayPaid::cash, 100}});
        qevClsErrorMsgs errors;
        EXPECT_TRUE(group->post(stock, employee, errors)) << errors.Display().toStdString();
        return group->id;
    };
    const auto takeBack = [&](qint32 employee, qint32 groupId, qevClsErrorMsgs& errors) {
        qevClsVoreClient client;
        qevClsVoreClient::DeskPosition position;
        qevClsMiscRecords misc;
        bool locked = false;
        return client.removepayment(employee, groupId, stock, position, misc, locked, false, true,
                                    errors);
    };

    const qint32 mine = payBy(cashier);
    qevClsErrorMsgs refused;
    EXPECT_FALSE(takeBack(other, mine, refused));
    EXPECT_EQ(refused.Display(), QStringLiteral("desk2 does not have the privilege to do this."));
    EXPECT_FALSE(
        value(QStringLiteral("SELECT removed FROM tblPaymentGroup WHERE id = ?"), {mine}).toBool());
    qevClsErrorMsgs errors;
    ASSERT_TRUE(takeBack(cashier, mine, errors)) << errors.Display().toStdString();

    const qint32 byOther = payBy(other);
    qevClsErrorMsgs notMine;
    EXPECT_FALSE(takeBack(cashier, byOther, notMine));
    EXPECT_EQ(notMine.Display(), QStringLiteral("desk does not have the privilege to do this."));
    ASSERT_TRUE(takeBack(remover, byOther, errors)) << errors.Display().toStdString();
}

namespace {

// An installment row's empty money column reads as 0, as the note's
// routines read it: a sale leaves some of them empty, a payment taken back
// writes 0 into them.
QStringList emptyNoteMoneyAsZero(QStringList rows)
{
    static const QRegularExpression emptyCell(QStringLiteral("=(?=\\||$)"));
    for (QString& row : rows)
        if (row.startsWith(QStringLiteral("tblcustaccts:")))
            row.replace(emptyCell, QStringLiteral("=0"));
    return rows;
}

struct TakeBackCase {
    const char* name;
    int monthsAgo;       // the sale date, months before the payment
    bool lateFees;       // the note charges late fees (a late one books a fee)
    double miscCharge;   // a misc charge due today, never scheduled
    double beyondPayoff; // paid beyond the payoff quote (0: one installment)
};

} // namespace

// A payment taken back leaves the account as it was before it: its note,
// misc-ledger, invoice and journal rows. What the removal keeps is the
// group with its payments (marked removed), a late fee the payment booked,
// the late counter as the payment left it, the status rows of an account
// closed and opened again, and a misc charge the payment took up (dated,
// the open row opened for it owing the charge again).
TEST_F(PayoffClosesTheNoteTest, APaymentTakenBackLeavesTheAccountAsItWas)
{
    const QList<TakeBackCase> cases{
        {"over-payment", 0, false, 0, 100},
        {"misc charge paid", 0, false, 50, 0},
        {"late fee booked", 4, true, 0, 0},
    };
    int vin = 0;
    for (const TakeBackCase& c : cases) {
        SCOPED_TRACE(c.name);
        const qint32 stock = noteSoldMonthsAgo(QStringLiteral("1FTFW1ET5DFB4000%1").arg(++vin),
                                               c.monthsAgo, c.lateFees);
        qevClsErrorMsgs errors;
        if (c.miscCharge > 0) {
            qevClsMiscTable table;
            table.setStocknum(stock);
            qevClsInvoice charge;
            ASSERT_TRUE(charge.addMiscFee(c.miscCharge, QStringLiteral("Key copy"), errors));
            charge.dueDate = QDate::currentDate();
            ASSERT_TRUE(table.postChargeToMisc(charge, errors)) << errors.Display().toStdString();
        }
        if (c.lateFees) {
            // The fee a payment today books, booked ahead so that the rows
            // before the payment hold it.
            qevClsDeal deal;
            deal.fromStock(stock, errors, true);
            qint32 miscId = -1;
            QDate today = QDate::currentDate();
            ASSERT_GT(deal.calcLateFee(errors, today, true, miscId, true), 0);
        }
        const double quoted = quote(stock, QDate::currentDate());
        const qint64 statusRows = count(QStringLiteral("tblStatusChange"));
        const QStringList before = accountRows(stock);
        const double amount =
            c.beyondPayoff > 0 ? fuvModMath::roundTo(quoted + c.beyondPayoff, 2) : 300;
        ASSERT_TRUE(pay(stock, amount, errors)) << errors.Display().toStdString();
        const QStringList paid = accountRows(stock);
        EXPECT_NE(paid, before);

        const qint32 counter = lateCounter(stock);
        qevClsPaymentGroup last;
        ASSERT_TRUE(last.loadLastPayment(stock, errors)) << errors.Display().toStdString();
        ASSERT_TRUE(last.removeFromDB(errors)) << errors.Display().toStdString();
        EXPECT_EQ(lateCounter(stock), counter);
        const QStringList changed =
            changedRows(withoutLateCounter(emptyNoteMoneyAsZero(takenBack(before, paid))),
                        withoutLateCounter(emptyNoteMoneyAsZero(accountRows(stock))));
        EXPECT_TRUE(changed.isEmpty()) << changed.join(u'\n').toStdString();
        EXPECT_NEAR(quote(stock, QDate::currentDate()), quoted, 0.005);
        // Closed by the over-payment and opened again: two status rows.
        EXPECT_EQ(count(QStringLiteral("tblStatusChange")),
                  statusRows + (c.beyondPayoff > 0 ? 2 : 0));
        EXPECT_NEAR(journalSum(), 0, 0.005);
    }
}

// A note whose opening tax is not the car sales tax on its principal (the
// down payment was not itemized), the note carrying no tax on its payments:
// its quote is the interest, the principal and the tax its last paid row
// holds, and paid, it closes the note in either direction of the difference.
TEST_F(PayoffClosesTheNoteTest, ANoteWhoseOpeningTaxIsNotTheRateOnItsPrincipalIsClosedByItsQuote)
{
    execute(QStringLiteral("INSERT INTO tblCarSalesTax (ID, Tax_Rate) VALUES (7, 0.0625)"));
    struct Case {
        const char* name;
        double openingTax;
    };
    const QList<Case> cases{{"opening tax above the rate", 450},
                            {"opening tax below the rate", 120}};
    int vin = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const qint32 stock =
            noteSoldMonthsAgo(QStringLiteral("1FTFW1ET5DFB5000%1").arg(++vin), 3, false);
        execute(QStringLiteral("UPDATE tblDeal SET Sales_Tax_Rate_ID = 7 WHERE Stock_Number = ?"),
                {stock});
        execute(QStringLiteral("UPDATE tblcustaccts SET \"total tax\" = ? WHERE stocknum = ? AND "
                               "Number = 0"),
                {c.openingTax, stock});
        qevClsErrorMsgs errors;
        auto before = groupOf(qevClsPaymentType::account, {{qevClsWayPaid::cash, 300}});
        before->paymentDate = QDate::currentDate().addMonths(-1);
        ASSERT_TRUE(post(*before, stock, errors)) << errors.Display().toStdString();
        const auto last = [&](const QString& column) {
            return value(QStringLiteral("SELECT \"") + column +
                             QStringLiteral("\" FROM tblcustaccts WHERE stocknum = ? AND "
                                            "\"actual pmt date\" IS NOT NULL ORDER BY Number DESC"),
                         {stock})
                .toDouble();
        };
        const double taxHeld = last(QStringLiteral("total tax"));
        const double payoff = quote(stock, QDate::currentDate());
        ASSERT_GT(payoff, 0);
        ASSERT_TRUE(pay(stock, fuvModMath::roundTo(payoff, 2), errors))
            << errors.Display().toStdString();
        // The payoff took all the principal and all the tax the rows held.
        EXPECT_EQ(last(QStringLiteral("principal")), 0.0);
        EXPECT_EQ(last(QStringLiteral("total tax")), 0.0);
        EXPECT_NEAR(value(QStringLiteral("SELECT SUM(\"tax pmt\") FROM tblcustaccts WHERE "
                                         "stocknum = ?"),
                          {stock})
                        .toDouble(),
                    c.openingTax, 0.005);
        EXPECT_GT(taxHeld, 0);
        EXPECT_EQ(statusOf(stock), 5);
        EXPECT_NEAR(quoteAfterClosing(stock), 0, 0.005);
        EXPECT_TRUE(bookProblems().isEmpty()) << bookProblems().join(u'\n').toStdString();
    }
}
