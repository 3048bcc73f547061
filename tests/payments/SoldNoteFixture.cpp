#include "SoldNoteFixture.h"

#include "common/fuvModMath.h"
#include "deal/FacadePayoffSource.h"
#include "deal/QXVmodReports.h"
#include "deal/qevClsAccountTable.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsItemizedCharges.h"
#include "deal/qevClsTradeInList.h"
#include "inventory/qevClsCar.h"
#include "deal/qevClsMiscRecords.h"
#include "payments/PaymentAccounting.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentList.h"
#include "payments/qevClsPaymentType.h"
#include "payments/qevClsWayPaid.h"
#include "service/qevClsVoreClient.h"

#include <cmath>

namespace {

// The sales tax rate of the taxed notes.
constexpr qint32 kTaxRateId = 70;

} // namespace

void SoldNoteTest::SetUp()
{
    PaymentTest::SetUp();
    execute(QStringLiteral("INSERT INTO tblCarSalesTax (ID, Tax_Rate) VALUES (?, ?)"),
            {kTaxRateId, 0.07});
}

qint32 SoldNoteTest::sellNote(const QString& vin, const Terms& terms)
{
    const qint32 stock = stockCar(vin);
    auto deal = saleOf(stock, 3);
    deal->setSellDate(terms.sold);
    deal->setPrice(terms.price);
    if (terms.taxRate > 0) {
        deal->setSalestaxid(kTaxRateId);
        deal->setSalesTaxRate(terms.taxRate);
    }
    qevClsAccountTable& note = deal->acctTable();
    note.setAmountFinanced(terms.financed);
    note.setPayment(terms.payment);
    note.setPaymentPT(terms.paymentPT);
    note.setApr(terms.apr);
    note.setAprPT(terms.apr);
    note.setNumberOfPayments(qint16(terms.count));
    note.setPaymentsPerYear(qint16(terms.perYear));
    note.setFirstPaymentDate(terms.firstDue);
    double total = fuvModMath::roundTo(terms.price * (1 + terms.taxRate), 2);
    if (terms.tradeCredit > 0) {
        auto traded = newCar(QStringLiteral("T") + vin.mid(1));
        traded->setBuyDate(terms.sold);
        deal->TradeIn().Add(terms.tradeCredit, false, true, traded, terms.tradePayoff, 0, 0, 0, -1,
                            -1, -1);
        total = fuvModMath::roundTo(deal->calcBOSTotal(), 2);
    }
    // The down payment, itemized on the contract as the contract window
    // writes it, pays the sale down to what is financed.
    const double down = fuvModMath::roundTo(total - terms.financed, 2);
    deal->itemized().setAmount(qevClsItemizedCharges::DownPaymentCode, down);
    deal->dealPayment().paymentType->setId(qevClsPaymentType::down);
    deal->dealPayment().paymentList->addTendered(qevClsWayPaid::cash, down);
    qevClsErrorMsgs errors;
    EXPECT_EQ(sell(*deal, errors), 1) << errors.Display().toStdString();
    return stock;
}

double SoldNoteTest::quote(qint32 stock, const QDate& date)
{
    qevClsVoreClient client;
    FacadePayoffSource source(client);
    PayoffSource::Owed owed;
    qevClsErrorMsgs errors;
    EXPECT_TRUE(source.owed(stock, date, 1, owed, errors)) << errors.Display().toStdString();
    EXPECT_TRUE(source.unlock(stock, errors));
    return owed.payoff;
}

bool SoldNoteTest::payOn(qint32 stock, const QDate& date, double amount, qevClsErrorMsgs& errors)
{
    auto group = groupOf(qevClsPaymentType::account, {{qevClsWayPaid::cash, amount}});
    group->paymentDate = date;
    return post(*group, stock, errors);
}

bool SoldNoteTest::specialCreditOn(qint32 stock, const QDate& date, double amount,
                                   qevClsErrorMsgs& errors)
{
    auto group = groupOf(qevClsPaymentType::account, {{qevClsWayPaid::specialCredit, amount}});
    group->paymentDate = date;
    return post(*group, stock, errors);
}

double SoldNoteTest::quoteWithSpecialCredit(qint32 stock, const QDate& date)
{
    qevClsVoreClient client;
    FacadePayoffSource source(client);
    PayoffSource::Owed owed;
    qevClsErrorMsgs errors;
    EXPECT_TRUE(source.owed(stock, date, 1, owed, errors)) << errors.Display().toStdString();
    EXPECT_TRUE(source.unlock(stock, errors));
    return owed.payoffWSC;
}

bool SoldNoteTest::chargeOn(qint32 stock, const QDate& due, double amount, qevClsErrorMsgs& errors)
{
    // As the desk's Add Misc Charge posts it.
    qevClsVoreClient client;
    qevClsMiscRecords rows;
    return client.addMiscCharge(1, stock, QStringLiteral("Key copy"), amount, due, rows, errors);
}

bool SoldNoteTest::changeStatus(qint32 stock, qint32 status, const QDate& date,
                                qevClsErrorMsgs& errors)
{
    qevClsDeal deal;
    deal.fromStock(stock, errors, true);
    qint32 newStock = -1;
    return deal.ChangeAccountStatus(PaymentAccounting::statusChange(status, date, 1, 999999, false),
                                    newStock, errors);
}

bool SoldNoteTest::removeLast(qint32 stock, qevClsErrorMsgs& errors)
{
    qevClsPaymentGroup last;
    return last.loadLastPayment(stock, errors) && last.removeFromDB(errors);
}

double SoldNoteTest::noteQuote(qint32 stock, const QDate& date)
{
    qevClsDeal deal;
    qevClsErrorMsgs errors;
    deal.fromStock(stock, errors, true);
    QDate day = date;
    return deal.calculatePayoff(day, false, false);
}

double SoldNoteTest::miscOwed(qint32 stock) const
{
    return -value(QStringLiteral("SELECT COALESCE(SUM(\"amount paid or charged\"), 0) FROM "
                                 "tblcustacctsmisc WHERE stocknum = ?"),
                  {stock})
                .toDouble();
}

QStringList SoldNoteTest::openAfterPayoff(qint32 stock, const QDate& date)
{
    QStringList open;
    if (statusOf(stock) != 5)
        open.append(QStringLiteral("status %1").arg(statusOf(stock)));
    qevClsDeal deal;
    qevClsErrorMsgs errors;
    deal.fromStock(stock, errors, true);
    QDate day = date;
    if (!deal.AccountPaidOff(day))
        open.append(QStringLiteral("the account still owes: invoices %1, tax %2, interest %3")
                        .arg(deal.invoiceBal(false, true), 0, 'g', 12)
                        .arg(QXVmodReports::getTaxOwed(stock), 0, 'g', 12)
                        .arg(QXVmodReports::getInterestOwed(stock, date), 0, 'g', 12));
    const double left = value(QStringLiteral("SELECT ABS(Principal) + ABS(\"total tax\") FROM "
                                             "tblcustaccts WHERE stocknum = ? AND \"actual pmt "
                                             "date\" IS NOT NULL ORDER BY Number DESC"),
                              {stock})
                            .toDouble();
    if (left != 0)
        open.append(QStringLiteral("principal and tax left %1").arg(left, 0, 'g', 12));
    if (std::fabs(miscOwed(stock)) > 0.005)
        open.append(QStringLiteral("misc ledger owes %1").arg(miscOwed(stock)));
    const double after = noteQuote(stock, date);
    if (std::fabs(after) > 0.005)
        open.append(QStringLiteral("quote after payoff %1").arg(after));
    return open;
}
