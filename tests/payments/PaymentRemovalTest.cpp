#include "SoldNoteFixture.h"
#include "deal/qevClsDeal.h"

#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

// Payments, misc charges and last-payment removals on small notes: the
// books hold, and a payment taken back leaves the account as it was before
// it.
class PaymentRemovalTest : public SoldNoteTest {
protected:
    // What is wrong with the account's rows: a note or misc row below zero.
    QStringList rowsBelowZero(qint32 stock) const
    {
        QStringList wrong;
        if (count(u"tblcustaccts"_s,
                  u"stocknum = ? AND \"actual pmt date\" IS NOT NULL AND (Principal < -0.005 OR "
                  u"\"total tax\" < -0.005)"_s,
                  {stock}) > 0)
            wrong.append(u"a note row below zero"_s);
        if (count(u"tblcustacctsmisc"_s,
                  u"stocknum = ? AND (\"misc due payment\" < -0.005 OR \"misc due sum\" < -0.005 "
                  u"OR \"misc total\" < -0.005)"_s,
                  {stock}) > 0)
            wrong.append(u"a misc row below zero"_s);
        return wrong;
    }

    // Books the late fee a payment on the date would book, so that the
    // rows before the payment hold it (a removal keeps it); whether one was.
    static bool bookLateFee(qint32 stock, const QDate& date)
    {
        qevClsDeal deal;
        qevClsErrorMsgs errors;
        deal.fromStock(stock, errors, true);
        QDate day = date;
        qint32 miscId = -1;
        return deal.calcLateFee(errors, day, true, miscId, true) > 0;
    }

    // The account's rows; an installment row's empty money column reads as
    // 0, as the note's routines read it (a new extra row leaves them empty,
    // a cleared one holds 0), and the misc ledger's money is in cents.
    QStringList rowsOf(qint32 stock, qint32 journalAfter) const
    {
        QStringList rows = accountRows(stock, journalAfter);
        for (QString& row : rows) {
            if (row.startsWith(u"tblcustaccts:"_s))
                row.replace(QRegularExpression(u"=(?=\\||$)"_s), u"=0"_s);
            // The misc ledger's money compares to the cent.
            if (row.startsWith(u"tblcustacctsmisc:"_s)) {
                QStringList cells = row.split(u'|');
                for (QString& cell : cells) {
                    bool number = false;
                    const double amount = cell.section(u'=', 1).toDouble(&number);
                    if (number)
                        cell = cell.section(u'=', 0, 0) + u'=' + QString::number(amount, 'f', 2);
                }
                row = cells.join(u'|');
            }
        }
        return rows;
    }

    qint32 lastJournalId() const
    {
        return value(u"SELECT COALESCE(MAX(id), 0) FROM tblJournalEntry"_s).toInt();
    }
};

// Seed 91105: a charge posted due before an over-payment fee already paid
// raises the fee's rows; a later over-payment, taken back, must leave them
// raised as they stood before it.
TEST_F(PaymentRemovalTest, TakingBackAnOverPaymentKeepsTheEarlierFeeRows)
{
    Terms terms;
    terms.sold = QDate(2025, 1, 24);
    terms.price = 1237.93;
    terms.financed = 655.45;
    terms.count = 12;
    terms.payment = 56.3;
    terms.paymentPT = 56.3;
    terms.perYear = 24;
    terms.apr = 0.1124;
    terms.firstDue = terms.sold.addDays(14);
    const qint32 stock = sellNote(u"1FTFW1ET5DE091105"_s, terms);
    const qint32 journalBase = lastJournalId();
    qevClsErrorMsgs errors;
    const auto pay = [&](const QDate& date, double amount) {
        bookLateFee(stock, date);
        return payOn(stock, date, amount, errors);
    };
    ASSERT_TRUE(pay(QDate(2025, 2, 11), 201.78)) << errors.Display().toStdString();
    ASSERT_TRUE(pay(QDate(2025, 2, 28), 635.57)) << errors.Display().toStdString();
    ASSERT_TRUE(chargeOn(stock, QDate(2025, 2, 9), 34.68, errors));
    ASSERT_TRUE(chargeOn(stock, QDate(2025, 4, 6), 73.03, errors));
    bookLateFee(stock, QDate(2025, 3, 1));
    const QStringList before = rowsOf(stock, journalBase);
    ASSERT_TRUE(payOn(stock, QDate(2025, 3, 1), 204.4, errors)) << errors.Display().toStdString();
    ASSERT_TRUE(removeLast(stock, errors)) << errors.Display().toStdString();
    EXPECT_EQ(changedRows(before, rowsOf(stock, journalBase)), QStringList());
    EXPECT_EQ(bookProblems() + rowsBelowZero(stock), QStringList());
}
