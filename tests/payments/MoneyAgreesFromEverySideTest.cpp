#include "PaymentRemovalFixture.h"

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountDeposit.h"
#include "accounting/qevClsAccountList.h"
#include "accounting/qevClsBucket.h"
#include "accounting/qevClsCashedCheck.h"
#include "accounting/qevClsDetailedAccountEntry.h"
#include "accounting/qevClsDetailedAccountEntryList.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionLineList.h"
#include "accounting/qevclsAccountDetailList.h"
#include "common/fuvModMath.h"
#include "deal/qevClsDeal.h"
#include "parties/qevClsEmployee.h"
#include "parties/qevClsPerson.h"
#include "payments/PaymentAccounting.h"
#include "payments/qevClsPayment.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentList.h"
#include "payments/qevClsPaymentType.h"
#include "payments/qevClsRefund.h"
#include "payments/qevClsRefundLineList.h"
#include "payments/qevClsWayPaid.h"
#include "support/TestDatabase.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <iostream>
#include <random>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qint32 kBank = 201;
constexpr qint32 kPettyCash = 202;
constexpr qint32 kUndepositedFunds = 114; // the account of the Undeposited Funds role
constexpr qint32 kClearing = 115;         // the Clearing Account role's

bool sameCents(double a, double b)
{
    return std::fabs(fuvModMath::roundTo(a - b, 2)) < 0.005;
}

QString money(double amount)
{
    return QString::number(amount, 'f', 2);
}

} // namespace

// The same money seen from every side: random runs of the desk's and the
// back office's work on a few notes and a cash sale (payments on time and
// late with late fees charged, payments taken back and taken again, misc
// charges, customers' checks cashed out of Undeposited Funds or Petty Cash,
// the day's deposits, money moved to Petty Cash, checks paying for cars and
// money coming back on them, special credits, payoffs by the payoff window's
// quote or its special-credit quote, payments on notes paid off, taking
// those back, deposits on cars paid with change given back). After every
// step the books balance; every payment line of a live group is on a stored
// invoice and no invoice is paid beyond its total; each account's balance,
// its register and its detailed history agree to the cent; Undeposited
// Funds holds the money received and not banked; the bank holds what was
// banked; a payment taken back and taken again charges no second late fee;
// a quoted payoff paid closes its note, and it stays closed.
class MoneyAgreesFromEverySideTest : public PaymentRemovalTest {
protected:
    void SetUp() override
    {
        PaymentRemovalTest::SetUp();
        // Every role's account of the type its role needs, so that the
        // register and the history list it.
        for (qint32 role = 1; role <= qevClsBucket::allRoles; ++role) {
            qevClsBucket bucket;
            bucket.bucket = role;
            execute(u"UPDATE tblAccounts SET AccountTypeID = ? WHERE ID = ?"_s,
                    {bucket.AccountTypeNeeded(), 100 + role});
        }
        execute(u"INSERT INTO tblAccounts (ID, Name, AccountTypeID) VALUES (?, ?, ?)"_s,
                {kBank, u"Checking"_s, 2});
        execute(u"INSERT INTO tblAccounts (ID, Name, AccountTypeID) VALUES (?, ?, ?)"_s,
                {kPettyCash, u"Petty Cash"_s, 2});
        customerId = value(u"SELECT MIN(ID) FROM tblPerson"_s).toInt();
    }

    struct Views {
        double balance = 0;
        double reg = 0;
        double history = 0;
    };

    // The account as the Accounts window's balance, its register and its
    // detailed history show it.
    static Views views(qint32 account)
    {
        Views seen;
        qevClsAccountList balances;
        balances.fillList(nullptr, false, false, false, false, true, QDate(2100, 1, 1), account);
        for (const auto& item : balances.NewEnum())
            if (item->id == account)
                seen.balance = item->subBallance;
        qevclsAccountDetailList reg;
        reg.acctid = account;
        reg.fillList();
        seen.reg = reg.Balance(reg.Count());
        qevClsAccountList history;
        history.fillWithDetail(QDate(), QDate(2100, 1, 1), account);
        if (history.Count() > 0) {
            const auto& entries = *history.item(1)->detailedAcctEntryList();
            seen.history = entries.Count() > 0 ? entries.item(entries.Count())->Balance() : 0.0;
        }
        return seen;
    }

    static QString viewsText(const Views& seen)
    {
        return u"balance %1, register %2, history %3"_s.arg(money(seen.balance), money(seen.reg),
                                                            money(seen.history));
    }

    // The payments into Undeposited Funds that are in no deposit.
    double paymentsNotBanked() const
    {
        return value(u"SELECT COALESCE(SUM(p.totalPayment), 0) FROM tblPayment p JOIN "
                     u"tblPaymentGroup g ON g.ID = p.PaymentGroupID WHERE p.toAccount = ? AND "
                     u"(g.Removed IS NULL OR g.Removed = ?) AND (p.depositID IS NULL OR "
                     u"p.depositID <= 0)"_s,
                     {kUndepositedFunds, false})
            .toDouble();
    }
    // The money received at the location and not yet banked: those
    // payments, and the customers' checks cashed with Petty Cash's money (a
    // check cashed out of Undeposited Funds only takes the place of the cash
    // paid out for it).
    double notBanked() const { return paymentsNotBanked() + cashedFromPettyNotBanked; }
    // The cash in the drawer of Undeposited Funds.
    double cashInHand() const { return paymentsNotBanked() - cashedFromFundsNotBanked; }

    // The late fees booked on the stock number: invoice lines on the late
    // fee role's account.
    double lateFeesCharged(qint32 stock) const
    {
        return value(u"SELECT COALESCE(SUM(l.amount), 0) FROM tblMiscInvoiceLines l JOIN "
                     u"tblMiscInvoices i ON i.id = l.invoiceID JOIN tblAccounts a ON a.id = "
                     u"l.fromAccount WHERE a.bucketid = 9 AND i.stockNum = ?"_s,
                     {stock})
            .toDouble();
    }

    void setLateFees(qint32 stock) const
    {
        execute(u"UPDATE tblNote SET Min_Due_Late_Amt = ?, Late_Day_Count = ?, Late_rate = ?, "
                u"Charge_Late_fees = ? WHERE Stock_Number = ?"_s,
                {0.0, 10, 0.05, true, stock});
    }

    // A customer's check cashed with money of the paying account.
    bool cashCheck(double amount, qint32 payingAccount, const QDate& date, qevClsErrorMsgs& errors)
    {
        qevClsCashedCheck check;
        check.setAccountID(payingAccount);
        auto clearing = std::make_shared<qevClsAccount>();
        clearing->id = kClearing;
        check.Transaction().list().Add(amount, u"Cashed Check"_s, clearing, -1);
        check.setCashedCheckDate(QDateTime(date, QTime(10, 0)));
        check.location = u"01"_s;
        check.cashedBy().setId(1);
        check.custCasher().setId(customerId);
        check.Transaction().paymenttoCust().setId(customerId);
        return check.addToDB(errors);
    }

    // Banks everything the location holds, counted right; what it banked.
    bool depositAll(const QDate& date, double& banked, qevClsErrorMsgs& errors)
    {
        qevClsAccountDeposit deposit;
        deposit.location = u"01"_s;
        deposit.checkCashMoneyOrderOnly = true;
        deposit.notDeposited = true;
        deposit.fillDeposit();
        deposit.depositTo().id = kBank;
        deposit.surplusFunds().id = kPettyCash;
        deposit.DepositDate = date;
        deposit.ActualCashDeposited = deposit.totalCash();
        banked = deposit.total();
        return deposit.addToDB(errors);
    }

    // Money drawn on the bank by a register transaction of one line: a
    // transfer to Petty Cash, or a check paying for a car in stock; the
    // transaction's id.
    static qint32 drawOnTheBank(double amount, qint32 toAccount, qint32 stock, const QDate& date,
                                qevClsErrorMsgs& errors)
    {
        qevClsTransaction made;
        made.account().id = kBank;
        made.transactiondate = date.startOfDay();
        auto line = std::make_shared<qevClsAccount>();
        line->id = toAccount;
        made.list().Add(amount, u"Drawn"_s, line, stock);
        return made.addToDB(errors) ? made.id : -1;
    }

    // A deposit on a car in stock paid in cash with more than the deposit
    // handed over, the change given back in cash out of Undeposited Funds;
    // the group's id, -1 when refused.
    qint32 depositWithChange(qint32 car, double deposit, double change, const QDate& date,
                             qevClsErrorMsgs& errors) const
    {
        auto group = groupOf(qevClsPaymentType::deposit,
                             {{qevClsWayPaid::cash, fuvModMath::roundTo(deposit + change, 2)}});
        group->paymentDate = date;
        // The desk's payer of a deposit on a car not sold yet.
        group->cust->setId(customerId);
        auto back = std::make_shared<qevClsTransaction>();
        back->account().id = kUndepositedFunds;
        back->list().Add(change, u"change"_s,
                         PaymentAccounting::accountOfRole(PaymentAccounting::clearingRole), -1);
        double cashChange = change;
        if (!group->getInitial(cashChange, 0, errors, back, std::make_shared<qevClsAccount>()))
            return -1;
        return post(*group, car, errors) ? group->id : -1;
    }

    // Money that came back in cash on a check the bank paid, into the bank.
    static bool refundOf(qint32 transaction, double amount, const QDate& date,
                         qevClsErrorMsgs& errors)
    {
        qevClsRefund refund;
        refund.Transaction->fromID(transaction);
        if (refund.Transaction->id == -1) {
            errors.Add(u"no transaction %1"_s.arg(transaction));
            return false;
        }
        refund.separateRefund(*refund.Transaction, amount, 0, 0, 0);
        refund.tDate = date;
        refund.toAccount->id = kBank;
        return refund.addToDB(errors);
    }

    double refundedOn(qint32 transaction) const
    {
        return value(u"SELECT COALESCE(SUM(l.amount), 0) FROM tblRefundLines l JOIN tblRefund r "
                     u"ON r.id = l.refundid WHERE r.transactionid = ?"_s,
                     {transaction})
            .toDouble();
    }

    void runSequence(quint32 seed, int steps);

    qint32 customerId = -1;
    double cashedFromPettyNotBanked = 0;
    double cashedFromFundsNotBanked = 0;
};

void MoneyAgreesFromEverySideTest::runSequence(quint32 seed, int steps)
{
    std::mt19937 random(seed);
    const auto between = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    const auto cents = [&random](double low, double high) {
        return fuvModMath::roundTo(std::uniform_real_distribution<double>(low, high)(random), 2);
    };
    const QDate today = QDate::currentDate();
    QString context = u"seed %1 (today %2)"_s.arg(seed).arg(today.toString(Qt::ISODate));
    struct Note {
        qint32 stock = -1;
        Terms terms;
        bool open = true;
        int paymentsTaken = 0;
        // The day a quoted payoff closed it (none while it is open), and the
        // payments taken on it since.
        QDate closedOn;
        int paidAfterClosing = 0;
    };
    QList<Note> notes(between(1, 3));
    for (qsizetype n = 0; n < notes.size(); ++n) {
        Note& note = notes[n];
        note.terms = randomTerms(random, today.addDays(-400), 200, 6000, 24);
        note.stock = sellNote(
            u"3FAHP0HA7A%1%2"_s.arg(seed % 100000, 5, 10, QChar(u'0')).arg(n, 2, 10, QChar(u'0')),
            note.terms);
        setLateFees(note.stock);
        context += u"\nnote %1 (stock %2): "_s.arg(n).arg(note.stock) + termsText(note.terms);
    }
    if (between(0, 1) == 1) {
        // A cash sale paid in full at delivery.
        auto deal = saleOf(stockCar(u"1G1ZT5%1XYZ"_s.arg(seed % 10000000, 8, 10, QChar(u'0'))), 1);
        const double total = fuvModMath::roundTo(deal->calcBOSTotal(), 2);
        qevClsErrorMsgs errors;
        context += u"\ncash sale of %1"_s.arg(money(total));
        ASSERT_EQ(sell(*deal, errors), 1) << context.toStdString() << ": "
                                          << errors.Display().toStdString();
        auto paid = groupOf(qevClsPaymentType::retail, {{qevClsWayPaid::cash, total}});
        ASSERT_TRUE(post(*paid, deal->stocknum(), errors))
            << context.toStdString() << ": " << errors.Display().toStdString();
    }
    double expectedBank = 0;
    double expectedPetty = 0;
    // The checks the bank paid for cars, each with its amount: money may
    // come back on them.
    QList<std::pair<qint32, double>> carChecks;
    // Deposits on cars taken and not yet taken back.
    QList<qint32> deposits;
    double refundedIntoBank = 0;
    qint32 cars = 0;
    const auto newCar = [&] {
        return stockCar(u"2HGES16%1C%2"_s.arg(seed % 1000, 3, 10, QChar(u'0'))
                            .arg(++cars, 6, 10, QChar(u'0')));
    };
    for (int step = 0; step < steps && !HasFailure(); ++step) {
        const int kind = between(0, 99);
        qevClsErrorMsgs errors;
        const qsizetype n = between(0, int(notes.size()) - 1);
        Note& note = notes[n];
        context += u"\n%1: "_s.arg(step);
        if (kind < 35 && note.open) {
            const QDate last = std::max(lastAccountPayment(note.stock), note.terms.sold);
            const QDate date = std::min(today, last.addDays(between(0, 45)));
            const bool credit = between(0, 4) == 0;
            const double amount = credit ? cents(1, 300)
                                  : between(0, 2) == 0 ? note.terms.paymentPT > 0
                                                             ? note.terms.paymentPT
                                                             : note.terms.payment
                                                       : cents(1, 600);
            context += u"note %1 %2 %3 on %4"_s.arg(n)
                           .arg(credit ? u"is given a special credit of"_s : u"pays"_s)
                           .arg(money(amount))
                           .arg(date.toString(Qt::ISODate));
            const bool taken = credit ? specialCreditOn(note.stock, date, amount, errors)
                                      : payOn(note.stock, date, amount, errors);
            if (taken) {
                ++note.paymentsTaken;
                // A payment that happens to pay the note off closes it.
                note.open = statusOf(note.stock) != 5;
            } else {
                context += u" (refused: %1)"_s.arg(errors.Display());
            }
        } else if (kind < 50 && note.paymentsTaken > 0) {
            // Taken back (the payoff too, which opens the note again), and
            // half the time taken again as it was.
            qevClsPaymentGroup last;
            if (!last.loadLastPayment(note.stock, errors)) {
                context += u"note %1: no last payment (%2)"_s.arg(n).arg(errors.Display());
                continue;
            }
            const QDate date = last.paymentDate;
            const double amount = last.paymentList->total();
            const qint32 way = last.paymentList->item(1)->wayPaid->id();
            const double feesBefore = lateFeesCharged(note.stock);
            context += u"note %1 takes back %2 of %3%4"_s.arg(n).arg(money(amount)).arg(
                date.toString(Qt::ISODate), way == qevClsWayPaid::specialCredit
                                                ? u" (special credit)"_s
                                                : QString());
            if (!last.removeFromDB(errors)) {
                context += u" (refused: %1)"_s.arg(errors.Display());
                continue;
            }
            --note.paymentsTaken;
            const bool afterClosing = note.paidAfterClosing > 0;
            if (afterClosing) {
                // The note stays paid off.
                --note.paidAfterClosing;
            } else if (!note.open) {
                note.open = true;
                note.closedOn = QDate();
                if (statusOf(note.stock) == 5)
                    ADD_FAILURE() << context.toStdString() << "\nstill paid off";
            }
            if (between(0, 1) == 1) {
                context += u" and pays it again"_s;
                qevClsErrorMsgs again;
                const bool taken = way == qevClsWayPaid::specialCredit
                                       ? specialCreditOn(note.stock, date, amount, again)
                                       : payOn(note.stock, date, amount, again);
                ASSERT_TRUE(taken) << context.toStdString() << ": "
                                   << again.Display().toStdString();
                ++note.paymentsTaken;
                if (afterClosing)
                    ++note.paidAfterClosing;
                else if (statusOf(note.stock) == 5 && note.open)
                    note.closedOn = date;
                note.open = statusOf(note.stock) != 5;
                EXPECT_TRUE(sameCents(lateFeesCharged(note.stock), feesBefore))
                    << context.toStdString() << "\nlate fees " << money(feesBefore).toStdString() << " before, "
                    << money(lateFeesCharged(note.stock)).toStdString() << " after";
            }
        } else if (kind < 56 && note.open) {
            const QDate due =
                std::max(lastAccountPayment(note.stock), note.terms.sold).addDays(between(0, 60));
            const double amount = cents(5, 80);
            context += u"note %1 is charged %2 due %3"_s.arg(n).arg(money(amount)).arg(
                due.toString(Qt::ISODate));
            if (!chargeOn(note.stock, due, amount, errors))
                context += u" (refused: %1)"_s.arg(errors.Display());
        } else if (kind < 64) {
            const bool fromPetty = between(0, 1) == 1;
            const double amount = cents(10, 250);
            if (!fromPetty && amount > cashInHand()) {
                context += u"no cash in hand for a check of %1"_s.arg(money(amount));
                continue;
            }
            context += u"a check of %1 cashed from %2"_s.arg(money(amount)).arg(
                fromPetty ? u"Petty Cash"_s : u"Undeposited Funds"_s);
            ASSERT_TRUE(cashCheck(amount, fromPetty ? kPettyCash : kUndepositedFunds, today, errors))
                << context.toStdString() << ": " << errors.Display().toStdString();
            if (fromPetty) {
                expectedPetty -= amount;
                cashedFromPettyNotBanked += amount;
            } else {
                cashedFromFundsNotBanked += amount;
            }
        } else if (kind < 70) {
            const bool forACar = between(0, 1) == 1;
            const double amount = cents(10, 400);
            if (amount > expectedBank) {
                context += u"the bank cannot pay %1"_s.arg(money(amount));
                continue;
            }
            if (forACar) {
                const qint32 car = newCar();
                context += u"a check of %1 for the car of stock %2"_s.arg(money(amount)).arg(car);
                const qint32 made = drawOnTheBank(amount, 101, car, today, errors);
                ASSERT_NE(made, -1) << context.toStdString() << ": "
                                    << errors.Display().toStdString();
                carChecks.append({made, amount});
            } else {
                context += u"%1 moved from the bank to Petty Cash"_s.arg(money(amount));
                ASSERT_NE(drawOnTheBank(amount, kPettyCash, -1, today, errors), -1)
                    << context.toStdString() << ": " << errors.Display().toStdString();
                expectedPetty += amount;
            }
            expectedBank -= amount;
        } else if (kind < 74) {
            if (carChecks.isEmpty()) {
                context += u"no check to refund"_s;
                continue;
            }
            // Money back on a check for a car, at times more than is left of
            // it: the refunds of a check never total more than the check.
            const auto [made, paid] = carChecks.at(between(0, int(carChecks.size()) - 1));
            const double before = refundedOn(made);
            const double amount = fuvModMath::minOf(cents(1, paid * 0.8), paid);
            context += u"%1 comes back on check %2 of %3 (%4 back before)"_s.arg(money(amount))
                           .arg(made)
                           .arg(money(paid), money(before));
            const bool over = fuvModMath::roundTo(before + amount - paid, 2) > 0;
            const bool taken = refundOf(made, amount, today, errors);
            EXPECT_EQ(taken, !over) << context.toStdString() << ": "
                                    << errors.Display().toStdString();
            if (taken)
                refundedIntoBank += amount;
            else
                context += u" (refused: %1)"_s.arg(errors.Display());
            EXPECT_LE(fuvModMath::roundTo(refundedOn(made) - paid, 2), 0)
                << context.toStdString();
        } else if (kind < 80) {
            if (!deposits.isEmpty() && between(0, 2) == 0) {
                const qint32 id = deposits.takeAt(between(0, int(deposits.size()) - 1));
                qevClsPaymentGroup deposit;
                deposit.id = id;
                deposit.fromID();
                context += u"the deposit of group %1 (%2) is taken back"_s.arg(id).arg(
                    money(deposit.paymentList->total()));
                if (!deposit.removeFromDB(errors)) {
                    context += u" (refused: %1)"_s.arg(errors.Display());
                    deposits.append(id);
                }
                continue;
            }
            const qint32 car = newCar();
            const double deposit = cents(50, 900);
            const double change = cents(0.01, 49.99);
            context += u"a deposit of %1 on the car of stock %2, paid with %3 in cash and %4 "
                       u"given back"_s.arg(money(deposit))
                           .arg(car)
                           .arg(money(deposit + change), money(change));
            const qint32 id = depositWithChange(car, deposit, change, today, errors);
            ASSERT_NE(id, -1) << context.toStdString() << ": " << errors.Display().toStdString();
            deposits.append(id);
            EXPECT_TRUE(sameCents(value(u"SELECT SUM(totalPayment) FROM tblPayment WHERE "
                                        u"paymentGroupID = ?"_s,
                                        {id})
                                      .toDouble(),
                                  deposit))
                << context.toStdString() << "\nthe deposit keeps the change";
        } else if (kind < 88) {
            double banked = 0;
            const double held = notBanked();
            context += u"the day's deposit"_s;
            if (!depositAll(today, banked, errors)) {
                context += u" (refused: %1)"_s.arg(errors.Display());
                continue;
            }
            context += u" banks %1"_s.arg(money(banked));
            expectedBank += held;
            cashedFromPettyNotBanked = 0;
            cashedFromFundsNotBanked = 0;
            EXPECT_TRUE(sameCents(notBanked(), 0))
                << context.toStdString() << "\nleft unbanked " << money(notBanked()).toStdString();
        } else if (kind < 96 && note.open) {
            const QDate last = std::max(lastAccountPayment(note.stock), note.terms.sold);
            const QDate date = std::min(today, last.addDays(between(0, 30)));
            // The quote of the payoff window, or with its special-credit box
            // ticked the quote paid all by special credit.
            const bool credit = between(0, 2) == 0;
            const double payoff = fuvModMath::roundTo(
                credit ? quoteWithSpecialCredit(note.stock, date) : quote(note.stock, date), 2);
            context += u"note %1 is paid off with %2 on %3%4"_s.arg(n).arg(money(payoff)).arg(
                date.toString(Qt::ISODate), credit ? u" by special credit"_s : QString());
            ASSERT_TRUE(credit ? specialCreditOn(note.stock, date, payoff, errors)
                               : payOn(note.stock, date, payoff, errors))
                << context.toStdString() << ": " << errors.Display().toStdString();
            ++note.paymentsTaken;
            note.open = false;
            note.closedOn = date;
        } else if (!note.open) {
            // A payment on a note already paid off.
            const QDate date = std::min(today, lastAccountPayment(note.stock).addDays(between(0, 20)));
            const double amount = cents(1, 200);
            context += u"note %1, paid off, is paid %2 on %3"_s.arg(n).arg(money(amount)).arg(
                date.toString(Qt::ISODate));
            if (payOn(note.stock, date, amount, errors)) {
                ++note.paymentsTaken;
                ++note.paidAfterClosing;
                context += u" (taken)"_s;
            } else {
                context += u" (refused: %1)"_s.arg(errors.Display());
            }
        } else {
            context += u"nothing"_s;
            continue;
        }
        QStringList problems = bookProblems();
        for (const qint32 account : {kBank, kPettyCash, kUndepositedFunds}) {
            const Views seen = views(account);
            // Money back on a check is a refund stored for the books of
            // record: the detailed history shows it coming into the bank,
            // the ledger's balance and the register do not.
            const double refunded = account == kBank ? refundedIntoBank : 0.0;
            if (!sameCents(seen.balance, seen.reg) ||
                !sameCents(seen.balance + refunded, seen.history))
                problems.append(u"account %1: "_s.arg(account) + viewsText(seen) +
                                u", refunded into it %1"_s.arg(money(refunded)));
        }
        const Views uf = views(kUndepositedFunds);
        if (!sameCents(uf.balance, notBanked()))
            problems.append(u"Undeposited Funds holds %1, received and not banked %2"_s.arg(
                money(uf.balance), money(notBanked())));
        const Views bank = views(kBank);
        if (!sameCents(bank.balance, expectedBank))
            problems.append(u"the bank holds %1, banked %2"_s.arg(money(bank.balance),
                                                                  money(expectedBank)));
        const Views petty = views(kPettyCash);
        if (!sameCents(petty.balance, expectedPetty))
            problems.append(u"Petty Cash holds %1, expected %2"_s.arg(money(petty.balance),
                                                                      money(expectedPetty)));
        // A quoted payoff paid closes its note, and it stays closed.
        for (qsizetype k = 0; k < notes.size(); ++k) {
            if (!notes[k].closedOn.isValid())
                continue;
            problems += rowsBelowZero(notes[k].stock);
            for (const QString& open : openAfterPayoff(notes[k].stock, notes[k].closedOn))
                problems.append(u"note %1 paid off: "_s.arg(k) + open);
        }
        EXPECT_TRUE(problems.isEmpty()) << context.toStdString() << "\n"
                                        << problems.join(u'\n').toStdString();
    }
    if (qEnvironmentVariableIsSet("DXM_MONEY_TELL"))
        std::cout << context.toStdString() << std::endl;
}

namespace {

// Sequences of the suite, each a test of its own on a fresh database: a few
// hundred steps in all on each engine (the server answers each statement
// over a socket, so its sequences are shorter). DXM_MONEY_STEPS asks for
// longer sequences; DXM_MONEY_SEED runs that sequence alone (in the first
// test) to look at a failure; DXM_MONEY_TELL prints every sequence's steps.
constexpr quint32 kFirstMoneySeed = 107000;
constexpr int kMoneySequences = 12;

int moneySteps()
{
    if (const int asked = qEnvironmentVariableIntValue("DXM_MONEY_STEPS"); asked > 0)
        return asked;
    return TestDatabase::engineUnderTest() == SqlEngine::Postgres ? 25 : 50;
}

class MoneyAgreesRandomRunTest : public MoneyAgreesFromEverySideTest,
                                 public ::testing::WithParamInterface<int> {};

} // namespace

TEST_P(MoneyAgreesRandomRunTest, EveryViewOfTheMoneyAgreesAfterEveryStep)
{
    const auto only = quint32(qEnvironmentVariableIntValue("DXM_MONEY_SEED"));
    if (only > 0) {
        if (GetParam() == 0)
            runSequence(only, moneySteps());
        return;
    }
    runSequence(kFirstMoneySeed + quint32(GetParam()), moneySteps());
}

INSTANTIATE_TEST_SUITE_P(Seeds, MoneyAgreesRandomRunTest, ::testing::Range(0, kMoneySequences));
