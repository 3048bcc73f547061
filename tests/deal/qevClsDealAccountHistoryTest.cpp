#include "DealFixture.h"
#include "common/qevClsArray.h"
#include "common/qevClsErrorMsgs.h"
#include "deal/qevClsAccountTable.h"
#include "deal/qevClsDeal.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentGroupList.h"

#include <QLocale>

class qevClsDealAccountHistoryTest : public DealTest {
protected:
    std::unique_ptr<qevClsDeal> soldDeal(const QString& vin, qint32 type)
    {
        auto deal = saleOf(stockCar(vin), type);
        qevClsErrorMsgs errors;
        EXPECT_EQ(sell(*deal, errors), 1) << errors.Display().toStdString();
        return deal;
    }
    static QStringList texts(const qevClsArray& warnings)
    {
        QStringList list;
        for (int i = 0; i < warnings.getUpper(); ++i)
            list.append(warnings.getItemAtIndex(i).toString());
        return list;
    }
};

TEST_F(qevClsDealAccountHistoryTest, ANoteAccountWarnsOfInsuranceAndStatusInOrder)
{
    auto deal = soldDeal(QStringLiteral("1FTEW1EP5KFA10001"), 3);
    const QDate today = QDate::currentDate();
    struct Case {
        QDate expires;
        QString coverage;
        bool active;
        qint64 statusId;
        QString status;
        QStringList expected;
    };
    const QList<Case> cases{
        {today.addDays(30), QStringLiteral("Full Coverage"), true, 1, QStringLiteral("Active"), {}},
        {today,
         QStringLiteral("Full Coverage"),
         true,
         1,
         QStringLiteral("Active"),
         {QStringLiteral("Insurance Expires ") + today.toString(QStringLiteral("M/d/yyyy"))}},
        {today.addDays(1),
         QStringLiteral("Liability"),
         true,
         1,
         QStringLiteral("Active"),
         {QStringLiteral("Insurance is of Coverage Liability")}},
        {today.addDays(1),
         QStringLiteral("Full Coverage"),
         false,
         7,
         QStringLiteral("Repossessed"),
         {QStringLiteral("Account is closed with status Repossessed")}},
        {today.addDays(-1),
         QStringLiteral("None"),
         true,
         3,
         QStringLiteral("Collections"),
         {QStringLiteral("Insurance Expires ") +
              today.addDays(-1).toString(QStringLiteral("M/d/yyyy")),
          QStringLiteral("Insurance is of Coverage None"),
          QStringLiteral("Account has status Collections")}},
    };
    for (const Case& c : cases) {
        qevClsAccountTable& note = deal->acctTable();
        note.insuranceInfo().setExpirationDate(c.expires);
        note.insuranceInfo().setCoverage(c.coverage);
        note.Status().setActive(c.active);
        note.Status().setStatusID(c.statusId);
        note.Status().setCurrentStatus(c.status);
        EXPECT_EQ(texts(deal->getWarnings()), c.expected) << c.status.toStdString();
    }
}

TEST_F(qevClsDealAccountHistoryTest, ACashDealHasNoWarningsWhateverItsInsurance)
{
    auto deal = soldDeal(QStringLiteral("1FTEW1EP5KFA10002"), 1);
    deal->acctTable().insuranceInfo().setExpirationDate(QDate::currentDate().addYears(-1));
    deal->acctTable().insuranceInfo().setCoverage(QStringLiteral("None"));
    deal->acctTable().Status().setActive(false);
    EXPECT_TRUE(texts(deal->getWarnings()).isEmpty());
}

TEST_F(qevClsDealAccountHistoryTest, ACommentIsCutAfterTheLastBlankOfEachHundredCharacters)
{
    QString withBlanks = QString(250, QLatin1Char('x'));
    withBlanks[89] = QLatin1Char(' ');
    withBlanks[179] = QLatin1Char(' ');
    QList<qsizetype> lengths;
    for (const QString& piece : qevClsDeal::commentPieces(withBlanks))
        lengths.append(piece.size());
    EXPECT_EQ(lengths, (QList<qsizetype>{90, 90, 70}));
    lengths.clear();
    for (const QString& piece : qevClsDeal::commentPieces(QString(250, QLatin1Char('y'))))
        lengths.append(piece.size());
    EXPECT_EQ(lengths, (QList<qsizetype>{100, 100, 50}));
    EXPECT_EQ(qevClsDeal::commentPieces(QStringLiteral("short")),
              QStringList{QStringLiteral("short")});

    auto deal = soldDeal(QStringLiteral("1FTEW1EP5KFA10003"), 1);
    QString comment = withBlanks;
    deal->addcoment(comment);
    EXPECT_TRUE(comment.isEmpty());
    EXPECT_EQ(count(QStringLiteral("tblComments"), QStringLiteral("Stock_Number = ?"),
                    {deal->stocknum()}),
              3);
    EXPECT_EQ(value(QStringLiteral("SELECT Comment FROM tblComments WHERE Stock_Number = ? ORDER "
                                   "BY ID"),
                    {deal->stocknum()})
                  .toString(),
              withBlanks.left(90));
}

TEST_F(qevClsDealAccountHistoryTest, UnpaidTaxAndPrincipalComeFromTheRowBeforeTheFirstEmptyOne)
{
    const qint32 stock = 9001;
    struct Row {
        int number;
        QVariant principal;
        QVariant tax;
    };
    for (const Row& row : {Row{0, 1000.0, 60.0}, Row{1, 600.5, 40.0}, Row{2, 0.0, 20.25},
                           Row{3, QVariant(QMetaType(QMetaType::Double)), 10.0}})
        execute(QStringLiteral("INSERT INTO tblcustaccts (stocknum, Number, Principal, \"total "
                               "tax\") VALUES (?, ?, ?, ?)"),
                {stock, row.number, row.principal, row.tax});
    qevClsDeal deal;
    deal.setStocknum(stock);
    EXPECT_NEAR(deal.getUnpaidPrincipal(), 600.50, 0.001);
    EXPECT_NEAR(deal.getUnpaidTax(), 10.00, 0.001); // never runs out: the last row's
}

TEST_F(qevClsDealAccountHistoryTest, TheDepositHistoryHoldsOnlyTheCarsDepositsStillHeld)
{
    auto deal = soldDeal(QStringLiteral("1FTEW1EP5KFA10004"), 1);
    const qint32 stock = deal->stocknum();
    struct Group {
        qint32 id;
        qint32 stock;
        qint32 payType;
        bool removed;
    };
    for (const Group& g : {Group{501, stock, 7, false}, Group{502, stock, 7, true},
                           Group{503, stock, 1, false}, Group{504, stock + 1, 7, false}}) {
        execute(QStringLiteral("INSERT INTO tblPaymentGroup (id, stocknum, payType, removed, "
                               "paymentDate) VALUES (?, ?, ?, ?, ?)"),
                {g.id, g.stock, g.payType, g.removed, QDate(2026, 3, 1)});
        execute(QStringLiteral("INSERT INTO tblPayment (id, paymentGroupID, wayPaid, "
                               "totalPayment) VALUES (?, ?, 1, 250.25)"),
                {g.id, g.id});
    }
    // A list that held groups before is emptied first.
    qevClsPaymentGroupList deposits;
    auto earlier = std::make_shared<qevClsPaymentGroup>();
    earlier->id = 999;
    deposits.addGroup(earlier);
    deal->getDepositHistory(deposits);
    ASSERT_EQ(deposits.Count(), 1);
    EXPECT_EQ(deposits.item(1)->id, 501);
    EXPECT_EQ(deposits.stocknum, stock);

    // With client information only, the deposits waiting to be sent are
    // listed, not the stored groups.
    qevClsPaymentGroup pending;
    execute(QStringLiteral("INSERT INTO tblPendingTransactions (ID, Command, Server_Group_ID, "
                           "stock_Number, payment, isDeposit) VALUES (1, 0, 77, ?, ?, ?)"),
            {stock, pending.ToString(), true});
    deal->setClientInfoOnly(true);
    qevClsPaymentGroupList waiting;
    deal->getDepositHistory(waiting);
    ASSERT_EQ(waiting.Count(), 1);
    EXPECT_EQ(waiting.item(1)->id, 77);
    EXPECT_TRUE(waiting.clientInfoOnly);
}

TEST_F(qevClsDealAccountHistoryTest, ADealWithoutPaymentsWasLastPaidOnItsSaleDate)
{
    auto deal = soldDeal(QStringLiteral("1FTEW1EP5KFA10005"), 3);
    EXPECT_EQ(deal->getlastActualpaymentDateMade(), deal->SellDate());
}
