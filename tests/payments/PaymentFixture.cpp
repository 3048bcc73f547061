#include "PaymentFixture.h"

#include "deal/qevClsDeal.h"
#include "payments/qevClsPayment.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentList.h"
#include "payments/qevClsPaymentType.h"
#include "platform/DbConnection.h"
#include "platform/Recordset.h"

#include <cmath>

void PaymentTest::SetUp()
{
    DealTest::SetUp();
}

void PaymentTest::TearDown()
{
    qevClsPaymentGroup::setStepProbe(nullptr);
    DealTest::TearDown();
}

qint32 PaymentTest::soldNote(const QString& vin)
{
    const qint32 stock = stockCar(vin);
    auto deal = saleOf(stock, 3);
    // The down payment pays the sale invoice down to what is financed.
    deal->dealPayment().paymentType->setId(qevClsPaymentType::down);
    deal->dealPayment().paymentList->addTendered(1, 5000);
    qevClsErrorMsgs errors;
    EXPECT_EQ(sell(*deal, errors), 1) << errors.Display().toStdString();
    return stock;
}

std::unique_ptr<qevClsPaymentGroup>
PaymentTest::groupOf(qint32 payType, const QList<std::pair<qint32, double>>& paid)
{
    auto group = std::make_unique<qevClsPaymentGroup>();
    group->paymentType->setId(payType);
    group->paymentDate = QDate::currentDate();
    group->placePaid = QStringLiteral("01");
    for (const auto& [way, amount] : paid)
        group->paymentList->addTendered(way, amount);
    return group;
}

bool PaymentTest::post(qevClsPaymentGroup& group, qint32 stock, qevClsErrorMsgs& errors) const
{
    return group.post(stock, 1, errors);
}

QStringList PaymentTest::bookProblems() const
{
    QStringList problems;
    const auto rows = [this](const QString& statement) {
        QStringList found;
        Recordset all(db->connect(), statement, {}, Recordset::Access::ReadOnly);
        for (; !all.eof(); all.moveNext())
            found.append(all.value(all.fieldNames().first()).toString());
        return found;
    };
    for (const QString& id : rows(QStringLiteral(
             "SELECT g.id FROM tblPaymentGroup g WHERE NOT EXISTS (SELECT 1 FROM tblPayment p "
             "WHERE p.paymentGroupID = g.id)")))
        problems.append(QStringLiteral("group without payments: ") + id);
    for (const QString& id : rows(QStringLiteral(
             "SELECT p.id FROM tblPayment p WHERE NOT EXISTS (SELECT 1 FROM tblPaymentLines l "
             "WHERE l.paymentID = p.id) OR NOT EXISTS (SELECT 1 FROM tblPaymentGroup g WHERE "
             "g.id = p.paymentGroupID)")))
        problems.append(QStringLiteral("payment without lines or group: ") + id);
    // A removed group keeps its lines; the invoices its posting wrote went
    // with the removal.
    for (const QString& id : rows(QStringLiteral(
             "SELECT l.id FROM tblPaymentLines l JOIN tblPayment p ON p.id = l.paymentID JOIN "
             "tblPaymentGroup g ON g.id = p.paymentGroupID WHERE (g.removed IS NULL OR g.removed = "
             "FALSE) AND NOT "
             "EXISTS (SELECT 1 FROM tblMiscInvoices i WHERE i.id = l.invoiceID)")))
        problems.append(QStringLiteral("line on no stored invoice: ") + id);
    for (const QString& id : rows(QStringLiteral(
             "SELECT g.id FROM tblPaymentGroup g WHERE g.payType IN (3, 6) AND NOT EXISTS "
             "(SELECT 1 FROM tblPaymentBreakDown b WHERE b.GroupID = g.id)")))
        problems.append(QStringLiteral("account payment without break-down: ") + id);
    // What a group applies is what its break-down split.
    for (const QString& id : rows(QStringLiteral(
             "SELECT g.id FROM tblPaymentGroup g WHERE g.payType IN (3, 6) AND ABS((SELECT "
             "SUM(b.NoteAmt + b.MiscAmt) FROM tblPaymentBreakDown b WHERE b.GroupID = g.id) - "
             "(SELECT SUM(l.amount) FROM tblPaymentLines l JOIN tblPayment p ON p.id = "
             "l.paymentID WHERE p.paymentGroupID = g.id)) > 0.005")))
        problems.append(QStringLiteral("break-down differs from the lines: ") + id);
    // No invoice is paid beyond its total.
    for (const QString& id : rows(QStringLiteral(
             "SELECT i.id FROM tblMiscInvoices i WHERE (SELECT COALESCE(SUM(l.amount), 0) FROM "
             "tblPaymentLines l JOIN tblPayment p ON p.id = l.paymentID JOIN tblPaymentGroup g "
             "ON g.id = p.paymentGroupID WHERE l.invoiceID = i.id AND (g.removed IS NULL OR "
             "g.removed = FALSE)) > (SELECT COALESCE(SUM(il.amount), 0) FROM "
             "tblMiscInvoiceLines il WHERE il.invoiceID = i.id) + 0.005")))
        problems.append(QStringLiteral("invoice paid beyond its total: ") + id);
    const double ledger = value(QStringLiteral("SELECT COALESCE(SUM(amount), 0) FROM "
                                               "currentBallance"))
                              .toDouble();
    if (std::fabs(ledger) > 0.005)
        problems.append(QStringLiteral("ledger sums to %1").arg(ledger));
    if (std::fabs(journalSum()) > 0.005)
        problems.append(QStringLiteral("journal sums to %1").arg(journalSum()));
    return problems;
}

qint32 PaymentTest::statusOf(qint32 stock) const
{
    return value(QStringLiteral("SELECT New_Status_Type FROM tblStatusChange WHERE Stock_Number "
                                "= ? ORDER BY Status_ID DESC"),
                 {stock})
        .toInt();
}

QVariant PaymentTest::buyerLock(qint32 stock) const
{
    return value(QStringLiteral("SELECT Locked_By FROM tblBuyerDeals WHERE Stock_Number = ?"),
                 {stock});
}
