#include "MiscLedgerFixture.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsInvoice.h"
#include "common/fuvModMath.h"
#include "common/qevClsArray.h"
#include "deal/qevClsMiscTable.h"
#include "payments/qevClsAccountPaymentList.h"
#include "payments/qevClsPaymentList.h"
#include "payments/qevClsWayPaid.h"
#include "platform/DbConnection.h"
#include "support/TestDatabase.h"

#include <QMap>
#include <QStringList>
#include <algorithm>
#include <random>

using namespace Qt::Literals::StringLiterals;

namespace {

// Runs of misc charges, late fees, schedules, payments and payments taken
// back on one deal's ledger, each step checked against what a dealer relies
// on: no row owes or shows less than nothing, the open rows owe what the
// ledger's balance says, a payment taken back leaves the ledger owing what
// it owed before the payment (every row as it stood, but for the charges
// the payment took up), and paying what the rows owe then clears it.
class MiscPaymentRemovalTest : public MiscLedgerTest {
protected:
    void SetUp() override
    {
        MiscLedgerTest::SetUp();
        table.setStocknum(kStock);
        dealInvoice->accountTo()->id = kReceivable;
    }

    // An open row's amount is shown as "-" whether it is empty or the 0 a
    // removal leaves on a row it opened again: both owe what they did before
    // the payment (the removal tests show the 0 itself).
    static QStringList shown(const QList<MiscLedgerRow>& all)
    {
        const auto cell = [](const auto& value) {
            return value ? QVariant(*value).toString() : u"-"_s;
        };
        const auto money = [](const std::optional<double>& value) {
            return value ? QString::number(fuvModMath::roundTo(*value, 2), 'f', 2) : u"-"_s;
        };
        const auto amount = [&money](const MiscLedgerRow& r) {
            return r.isOpen() && r.amountOrZero() == 0 ? u"-"_s : money(r.amount);
        };
        QStringList lines;
        for (const MiscLedgerRow& r : all)
            lines.append(u"%1 id %2 for %3 due %4 posted %5 paid %6 amount %7 owes %8 sum %9 "
                         u"total %10"_s.arg(r.number)
                             .arg(r.id)
                             .arg(r.forId)
                             .arg(cell(r.dateDue), cell(r.datePosted), cell(r.paymentDate),
                                  amount(r), money(r.duePayment), money(r.dueSum))
                             .arg(money(r.total)));
        return lines;
    }

    // What is wrong with the ledger as it stands.
    QStringList problems() const
    {
        QStringList wrong;
        double open = 0;
        const QList<MiscLedgerRow> all = rows();
        for (const MiscLedgerRow& r : all) {
            if (r.duePaymentOrZero() < -0.005 || r.dueSumOrZero() < -0.005 ||
                r.totalOrZero() < -0.005)
                wrong.append(u"row %1 below zero"_s.arg(r.number));
            if (r.isOpen())
                open += r.duePaymentOrZero();
        }
        const double balance = all.isEmpty() ? 0.0 : all.last().totalOrZero();
        if (fuvModMath::roundTo(open - balance, 2) != 0)
            wrong.append(u"the open rows owe %1, the balance is %2"_s.arg(open).arg(balance));
        return wrong;
    }

    // The rows before a payment as taking the payment back leaves them,
    // given the rows right after it: a charge the payment took up (open
    // before it, dated by it) keeps the payment's day and a due sum of 0,
    // and the open row opened for it stays right after it, owing what the
    // charge row owed with the running sums it had; the rows after it move
    // up one Number.
    static QList<MiscLedgerRow> takenBack(const QList<MiscLedgerRow>& before,
                                          const QList<MiscLedgerRow>& paid)
    {
        QList<MiscLedgerRow> expected;
        qint32 shift = 0;
        for (MiscLedgerRow r : before) {
            r.number += shift;
            const auto takenUp = std::find_if(paid.cbegin(), paid.cend(), [&r](const auto& p) {
                return p.isCharge() && p.id == r.id && !p.isOpen();
            });
            if (!r.isCharge() || !r.isOpen() || takenUp == paid.cend()) {
                expected.append(r);
                continue;
            }
            MiscLedgerRow open;
            open.number = r.number + 1;
            open.id = r.id;
            open.forText = r.forText;
            open.forId = r.forId;
            open.dateDue = r.dateDue;
            open.duePayment = r.duePayment;
            open.dueSum = r.dueSum;
            open.total = r.total;
            r.paymentDate = takenUp->paymentDate;
            r.dueSum = 0.0;
            expected.append(r);
            expected.append(open);
            ++shift;
        }
        return expected;
    }

    // What each charge still owes on its open rows, in cents.
    static QMap<qint32, qint64> owedByCharge(const QList<MiscLedgerRow>& all)
    {
        QMap<qint32, qint64> owed;
        for (const MiscLedgerRow& r : all)
            if (r.isOpen())
                owed[r.id] += qRound64(r.duePaymentOrZero() * 100);
        return owed;
    }

    static double lastDueSum(const QList<MiscLedgerRow>& all)
    {
        return all.isEmpty() ? 0.0 : all.last().dueSumOrZero();
    }

    // Pays everything the rows owe on a day no payment left rows on: the
    // ledger must be cleared. Then takes that payment back again, which must
    // leave the ledger as taking back leaves it. The rows right after the
    // pay-off (the rows as they are when nothing is owed).
    QList<MiscLedgerRow> payOffAndTakeBack(const QDate& date, const QString& context)
    {
        const double due = owed();
        if (due <= 0)
            return rows();
        const QList<MiscLedgerRow> before = rows();
        pay(due, date);
        const QList<MiscLedgerRow> paid = rows();
        EXPECT_MONEY(owed(), 0) << context.toStdString();
        EXPECT_MONEY(lastDueSum(paid), 0) << context.toStdString();
        EXPECT_MONEY(paid.last().totalOrZero(), 0) << context.toStdString();
        EXPECT_TRUE(problems().isEmpty()) << context.toStdString() << " (paid off)\n"
                                          << problems().join(u'\n').toStdString();
        qevClsErrorMsgs errors;
        EXPECT_TRUE(table.removepayment(due, date, errors))
            << context.toStdString() << " (pay-off taken back): " << errors.Display().toStdString();
        EXPECT_EQ(shown(rows()), shown(takenBack(before, paid)))
            << context.toStdString() << " (pay-off taken back)";
        return paid;
    }

    double owed() const
    {
        double open = 0;
        for (const MiscLedgerRow& r : rows())
            if (r.isOpen())
                open += r.duePaymentOrZero();
        return fuvModMath::roundTo(open, 2);
    }

    bool post(qint32 forId, double amount, const QDate& posted, const QDate& due)
    {
        const auto invoice = newInvoice(posted, due);
        addLine(*invoice, amount, kFeeAccount, 0, forId, u"Fee %1"_s.arg(amount));
        qevClsErrorMsgs errors;
        return table.postChargeToMisc(*invoice, errors);
    }

    void pay(double amount, const QDate& date)
    {
        double contract = 0;
        double code0 = 0;
        qevClsPaymentList payments;
        qevClsAccountPaymentList paid;
        auto cash = std::make_shared<qevClsWayPaid>();
        cash->setId(qevClsWayPaid::cash);
        table.makePayment(amount, date, contract, code0, payments, paid, dealInvoice, cash);
    }

    // Splits an open charge row never scheduled into two or three
    // instalments in cents, due from its own due date on.
    bool scheduleOne(std::mt19937& random, QString& context)
    {
        QList<MiscLedgerRow> charges;
        for (const MiscLedgerRow& r : rows())
            if (r.isCharge() && r.isOpen())
                charges.append(r);
        if (charges.isEmpty())
            return false;
        const MiscLedgerRow chosen =
            charges.at(std::uniform_int_distribution<qsizetype>(0, charges.size() - 1)(random));
        const int parts = std::uniform_int_distribution<int>(2, 3)(random);
        const double charge = -chosen.amountOrZero();
        qevClsArray amounts;
        qevClsArray dates;
        double left = charge;
        for (int i = 0; i < parts; ++i) {
            const double part =
                i == parts - 1 ? fuvModMath::roundTo(left, 2) : fuvModMath::roundTo(charge / parts, 2);
            left -= part;
            amounts.AddItem(part);
            dates.AddItem(chosen.dateDue->addDays(30 * i));
        }
        context += u"; schedule row %1 in %2"_s.arg(chosen.number).arg(parts);
        qevClsErrorMsgs errors;
        return table.scheduleMiscCharge(chosen.number, chosen.id, amounts, dates, errors);
    }

    qevClsMiscTable table;
    std::shared_ptr<qevClsInvoice> dealInvoice = std::make_shared<qevClsInvoice>();
};

} // namespace

TEST_F(MiscPaymentRemovalTest, RandomChargesSchedulesAndPaymentsTakenBackOweWhatTheyOwedBefore)
{
    struct Taken {
        double amount;
        QDate date;
        // The rows before the payment and right after it.
        QList<MiscLedgerRow> before;
        QList<MiscLedgerRow> paid;
        bool comparable;
    };
    // A handful of cases keeps the server engine's run short.
    const int cases = TestDatabase::engineUnderTest() == SqlEngine::Postgres ? 10 : 60;
    // Take-backs compared with the rows before their payment.
    int compared = 0;
    for (int c = 0; c < cases && !HasFailure(); ++c) {
        const quint32 seed = 13110 + quint32(c);
        std::mt19937 random(seed);
        const auto between = [&random](int low, int high) {
            return std::uniform_int_distribution<int>(low, high)(random);
        };
        db->connect()->execute(u"DELETE FROM tblcustacctsmisc"_s);
        QString context = u"seed %1"_s.arg(seed);
        QDate today = day(3, 1);
        QList<Taken> taken;
        for (int step = 0; step < 40 && !HasFailure(); ++step) {
            const int kind = between(0, 9);
            if (kind < 3) {
                // A misc fee or a late fee, due anywhere in the next weeks
                // or already due.
                const qint32 forId = between(0, 1) == 0 ? qevClsMiscTable::MiscFeeForId
                                                        : qevClsMiscTable::LateFeeForId;
                const double amount = between(100, 9000) / 100.0;
                const QDate due = today.addDays(between(-20, 45));
                context += u"; charge %1 of %2 due %3"_s.arg(forId).arg(amount).arg(
                    due.toString(Qt::ISODate));
                ASSERT_TRUE(post(forId, amount, today, due)) << context.toStdString();
                for (Taken& t : taken)
                    t.comparable = false;
            } else if (kind < 4) {
                if (scheduleOne(random, context))
                    for (Taken& t : taken)
                        t.comparable = false;
            } else if (kind < 8) {
                const double due = owed();
                if (due <= 0)
                    continue;
                // Everything owed, or a part of it in cents.
                const double amount =
                    between(0, 3) == 0 ? due : std::max(0.01, between(1, int(due * 100)) / 100.0);
                today = today.addDays(between(1, 9));
                context += u"; pay %1 on %2"_s.arg(amount).arg(today.toString(Qt::ISODate));
                const QList<MiscLedgerRow> before = rows();
                pay(amount, today);
                taken.append({amount, today, before, rows(), true});
            } else if (!taken.isEmpty()) {
                const Taken last = taken.takeLast();
                context += u"; take back %1 of %2"_s.arg(last.amount).arg(
                    last.date.toString(Qt::ISODate));
                qevClsErrorMsgs errors;
                ASSERT_TRUE(table.removepayment(last.amount, last.date, errors))
                    << context.toStdString() << ": " << errors.Display().toStdString();
                if (last.comparable) {
                    const QList<MiscLedgerRow> after = rows();
                    EXPECT_MONEY(lastDueSum(after), lastDueSum(last.before))
                        << context.toStdString();
                    EXPECT_EQ(owedByCharge(after), owedByCharge(last.before))
                        << context.toStdString();
                    EXPECT_EQ(shown(after), shown(takenBack(last.before, last.paid)))
                        << context.toStdString();
                    ++compared;
                }
                // The charges this payment and the pay-off took up stay
                // taken up when the earlier payments are taken back.
                const QList<MiscLedgerRow> paidOff = payOffAndTakeBack(today.addDays(1), context);
                for (Taken& t : taken)
                    t.before = takenBack(takenBack(t.before, last.paid), paidOff);
            }
            const QStringList wrong = problems();
            EXPECT_TRUE(wrong.isEmpty()) << context.toStdString() << "\n"
                                         << wrong.join(u'\n').toStdString() << "\n"
                                         << shown(rows()).join(u'\n').toStdString();
        }
    }
    EXPECT_GT(compared, cases);
}
