#include "DealFixture.h"
#include "accounting/qevClsInvoice.h"
#include "common/EmptyDates.h"
#include "common/qevClsErrorMsgs.h"
#include "deal/qevClsDeal.h"
#include "inventory/qevClsCar.h"
#include "payments/qevClsClosedAmount.h"
#include "payments/qevClsClosedAmountList.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentList.h"
#include "payments/qevClsPaymentType.h"
#include "platform/DbException.h"

class qevClsDealStatusChangeTest : public DealTest {
protected:
    // A sold deal and its stock number.
    std::unique_ptr<qevClsDeal> soldDeal(const QString& vin, qint32 type)
    {
        const qint32 stock = stockCar(vin);
        auto deal = saleOf(stock, type);
        qevClsErrorMsgs errors;
        EXPECT_EQ(sell(*deal, errors), 1) << errors.Display().toStdString();
        return deal;
    }
    qint32 currentStatus(qint32 stock) const
    {
        return value(QStringLiteral("SELECT New_Status_Type FROM tblStatusChange WHERE Status_ID "
                                    "= (SELECT MAX(Status_ID) FROM tblStatusChange WHERE "
                                    "Stock_Number = ?)"),
                     {stock})
            .toInt();
    }
    static qevClsDeal::StatusChange changeTo(qint32 status)
    {
        qevClsDeal::StatusChange change;
        change.newStatus = status;
        change.updateDate = QDate::currentDate();
        change.updater = 1;
        return change;
    }
};

TEST_F(qevClsDealStatusChangeTest, AWriteOffClosesTheBalanceAndAReopenTakesItBack)
{
    auto deal = soldDeal(QStringLiteral("1HGCM82633A104352"), 1);
    const qint32 stock = deal->stocknum();
    EXPECT_NEAR(deal->invoiceBal(true, false), 10000.00, 0.001);
    qint32 newStock = 0;
    qevClsErrorMsgs errors;
    ASSERT_TRUE(deal->ChangeAccountStatus(changeTo(12), newStock, errors))
        << errors.Display().toStdString();
    EXPECT_EQ(newStock, -1);
    EXPECT_EQ(currentStatus(stock), 12);
    EXPECT_NEAR(posted(124), 10000.00, 0.001); // bad debt
    EXPECT_NEAR(posted(122), -10000.00, 0.001);
    EXPECT_EQ(count(QStringLiteral("tblDeal"),
                    QStringLiteral("Stock_Number = ? AND closedjenoteid IS NOT NULL"), {stock}),
              1);
    EXPECT_NEAR(journalSum(), 0, 0.005);
    // What the closing took off the books stays with the deal.
    ASSERT_EQ(deal->closedAmts().Count(), 1);
    EXPECT_NEAR(deal->closedAmts().total(), 10000.00, 0.005);
    EXPECT_EQ(deal->closedAmts().item(1)->invoice->id, deal->invoice().id);

    ASSERT_TRUE(deal->ChangeAccountStatus(changeTo(1), newStock, errors))
        << errors.Display().toStdString();
    EXPECT_EQ(currentStatus(stock), 1);
    EXPECT_NEAR(posted(124), 0, 0.001);
    EXPECT_EQ(count(QStringLiteral("tblDeal"),
                    QStringLiteral("Stock_Number = ? AND closedjenoteid IS NULL AND closed_date "
                                   "IS NULL"),
                    {stock}),
              1);
    EXPECT_NEAR(journalSum(), 0, 0.005);
}

// Each input apart, as the status window's road hands them: a write-off
// without an employee records 0 as the one who changed it and hands that
// back.
TEST_F(qevClsDealStatusChangeTest, TheChangeWithItsInputsApartRecordsAndHandsBackItsUpdater)
{
    auto deal = soldDeal(QStringLiteral("1HGCM82633A104353"), 1);
    const qint32 stock = deal->stocknum();
    qint32 newStatus = 12;
    QDate updateDate = QDate::currentDate();
    qint32 updater = -1;
    bool restock = false, giveBack = false, useDiscount = false;
    double repoFee = 0, blueBook = 0, payoff = -1, extraOver = 0;
    QDate plates = EmptyDates::noDate(), inspection = EmptyDates::noDate();
    QString newPlates, newLocation, stockId;
    qint64 mileage = 0;
    qint32 newStock = 0, removeStock = 0;
    qevClsPaymentGroup closing;
    qevClsErrorMsgs errors;
    ASSERT_TRUE(deal->ChangeAccountStatus(newStatus, updateDate, updater, restock, repoFee, plates,
                                          inspection, newPlates, newLocation, mileage, giveBack,
                                          stockId, newStock, removeStock, errors, blueBook,
                                          closing, payoff, extraOver, useDiscount))
        << errors.Display().toStdString();
    EXPECT_EQ(updater, 0);
    EXPECT_EQ(newStock, -1);
    EXPECT_EQ(removeStock, -1);
    EXPECT_EQ(currentStatus(stock), 12);
    EXPECT_EQ(value(QStringLiteral("SELECT Status_Changed_By FROM tblStatusChange WHERE "
                                   "Status_ID = (SELECT MAX(Status_ID) FROM tblStatusChange "
                                   "WHERE Stock_Number = ?)"),
                    {stock})
                  .toInt(),
              0);
    EXPECT_NEAR(posted(124), 10000.00, 0.001);
}

TEST_F(qevClsDealStatusChangeTest, ARepossessionRestocksUnderANewNumberWithItsFee)
{
    auto deal = soldDeal(QStringLiteral("2HGCM82633A104352"), 3);
    const qint32 stock = deal->stocknum();
    auto change = changeTo(7);
    change.restock = true;
    change.repoFee = 250;
    change.BlueBookVal = 3000;
    change.newLocation = QStringLiteral("Back lot");
    change.updater = -1; // no employee named: the restock records it as given
    qint32 newStock = -1;
    qevClsErrorMsgs errors;
    ASSERT_TRUE(deal->ChangeAccountStatus(change, newStock, errors))
        << errors.Display().toStdString();
    EXPECT_GT(newStock, stock);
    EXPECT_EQ(count(QStringLiteral("tblDeal"), QStringLiteral("Stock_Number = ? AND Sale_Type = 0"),
                    {newStock}),
              1);
    EXPECT_EQ(count(QStringLiteral("tblDeal"), QStringLiteral("Stock_Number = ? AND restocked = ?"),
                    {stock, true}),
              1);
    EXPECT_EQ(currentStatus(stock), 7);
    EXPECT_EQ(value(QStringLiteral("SELECT Status_Changed_By FROM tblStatusChange WHERE "
                                   "Stock_Number = ? AND New_Status_Type = 7"),
                    {stock})
                  .toInt(),
              -1);
    EXPECT_NEAR(value(QStringLiteral("SELECT SUM(l.amount) FROM tblMiscInvoiceLines l JOIN "
                                     "tblMiscInvoices i ON i.id = l.invoiceID WHERE i.stockNum = ? "
                                     "AND l.fromAccount = ?"),
                      {stock, 110})
                    .toDouble(),
                250.00, 0.001);
    EXPECT_GT(posted(101), 0); // the open balance came back into inventory
    EXPECT_GT(posted(124), 0); // less the blue-book write-down
    EXPECT_NEAR(journalSum(), 0, 0.005);
}

TEST_F(qevClsDealStatusChangeTest, ARestockThatCannotChargeItsFeeLeavesNothing)
{
    auto deal = soldDeal(QStringLiteral("3HGCM82633A104352"), 3);
    unbindRole(10);
    auto change = changeTo(7);
    change.restock = true;
    change.repoFee = 250;
    const QStringList before = snapshot();
    qint32 newStock = -1;
    qevClsErrorMsgs errors;
    EXPECT_FALSE(deal->ChangeAccountStatus(change, newStock, errors));
    EXPECT_EQ(newStock, -1);
    EXPECT_TRUE(errors.Display().contains(QStringLiteral("Repo Fee account not setup.")));
    EXPECT_EQ(snapshot(), before);
    EXPECT_NEAR(journalSum(), 0, 0.005);
}

TEST_F(qevClsDealStatusChangeTest, RefusedChangesLeaveNothing)
{
    auto deal = soldDeal(QStringLiteral("4HGCM82633A104352"), 1);
    struct Case {
        qevClsDeal::StatusChange change;
        qint32 unbound;
        QString message;
    };
    auto activeRestock = changeTo(2);
    activeRestock.restock = true;
    const QList<Case> cases{
        {activeRestock, 0, QStringLiteral("You cannot restock a car with an active status.")},
        {changeTo(12), 24, QStringLiteral("Bad Debt account has not been setup.")},
        {changeTo(12), 17, QStringLiteral("Accounts Recivable account has not been setup.")},
    };
    for (const Case& c : cases) {
        if (c.unbound)
            unbindRole(c.unbound);
        const QStringList before = snapshot();
        qint32 newStock = -1;
        qevClsErrorMsgs errors;
        EXPECT_FALSE(deal->ChangeAccountStatus(c.change, newStock, errors))
            << c.message.toStdString();
        EXPECT_TRUE(errors.Display().contains(c.message)) << errors.Display().toStdString();
        EXPECT_EQ(snapshot(), before) << c.message.toStdString();
    }
}

TEST_F(qevClsDealStatusChangeTest, AReopenedNoteIsOpenAgainUntil2075AndTheSameStatusWritesNothing)
{
    auto deal = soldDeal(QStringLiteral("5HGCM82633A104352"), 3);
    const qint32 stock = deal->stocknum();
    qint32 newStock = -1;
    qevClsErrorMsgs errors;
    ASSERT_TRUE(deal->ChangeAccountStatus(changeTo(8), newStock, errors))
        << errors.Display().toStdString();
    EXPECT_EQ(
        value(QStringLiteral("SELECT closed_date FROM tblDeal WHERE Stock_Number = ?"), {stock})
            .toDate(),
        QDate::currentDate());
    EXPECT_NEAR(journalSum(), 0, 0.005);
    const QStringList closed = snapshot();
    ASSERT_TRUE(deal->ChangeAccountStatus(changeTo(8), newStock, errors));
    EXPECT_EQ(snapshot(), closed);
    ASSERT_TRUE(deal->ChangeAccountStatus(changeTo(1), newStock, errors))
        << errors.Display().toStdString();
    EXPECT_EQ(
        value(QStringLiteral("SELECT closed_date FROM tblDeal WHERE Stock_Number = ?"), {stock})
            .toDate(),
        QDate(2075, 1, 1));
    EXPECT_EQ(
        count(QStringLiteral("tblJournalEntry"), QStringLiteral("id IN (SELECT closedjenoteid "
                                                                "FROM tblDeal)")),
        0);
    EXPECT_NEAR(journalSum(), 0, 0.005);
}

TEST_F(qevClsDealStatusChangeTest, TheSameStatusOnALaterDateKeepsTheClosingDate)
{
    auto deal = soldDeal(QStringLiteral("6HGCM82633A104352"), 1);
    const qint32 stock = deal->stocknum();
    qint32 newStock = -1;
    qevClsErrorMsgs errors;
    auto change = changeTo(8);
    change.updateDate = QDate(2026, 5, 4);
    ASSERT_TRUE(deal->ChangeAccountStatus(change, newStock, errors))
        << errors.Display().toStdString();
    const QStringList closed = snapshot();
    change.updateDate = QDate(2026, 6, 1);
    ASSERT_TRUE(deal->ChangeAccountStatus(change, newStock, errors));
    EXPECT_EQ(snapshot(), closed);
    EXPECT_EQ(
        value(QStringLiteral("SELECT closed_date FROM tblDeal WHERE Stock_Number = ?"), {stock})
            .toDate(),
        QDate(2026, 5, 4));
}

// A repossession without a fee still restocks the car; only a fee charged
// must reach the ledger.
TEST_F(qevClsDealStatusChangeTest, ACarGivenBackReopensTheRepossessedNoteAndLeavesTheLot)
{
    auto deal = soldDeal(QStringLiteral("7HGCM82633A104352"), 3);
    const qint32 stock = deal->stocknum();
    auto repo = changeTo(7);
    repo.restock = true;
    repo.repoFee = 0;
    repo.BlueBookVal = 2000;
    qint32 newStock = -1;
    qevClsErrorMsgs errors;
    ASSERT_TRUE(deal->ChangeAccountStatus(repo, newStock, errors))
        << errors.Display().toStdString();
    ASSERT_GT(newStock, stock);
    const qint32 restocked = newStock;

    qevClsDeal onTheLot;
    onTheLot.fromStock(restocked, errors, true);
    ASSERT_EQ(onTheLot.stocknum(), restocked) << errors.Display().toStdString();
    auto giveBack = changeTo(1);
    giveBack.giveBackToCust = true;
    qint32 removeStock = -1;
    // The in-stock record held by another workstation is not taken away.
    execute(QStringLiteral("UPDATE tblDeal SET Locked_By = '77' WHERE Stock_Number = ?"),
            {restocked});
    const QStringList held = snapshot();
    qevClsErrorMsgs refused;
    qevClsDeal heldOnTheLot;
    heldOnTheLot.fromStock(restocked, refused, true);
    EXPECT_FALSE(heldOnTheLot.ChangeAccountStatus(giveBack, newStock, removeStock, refused));
    EXPECT_EQ(refused.Display(), QStringLiteral("Record is locked"));
    EXPECT_EQ(snapshot(), held);
    execute(QStringLiteral("UPDATE tblDeal SET Locked_By = NULL WHERE Stock_Number = ?"),
            {restocked});
    ASSERT_TRUE(onTheLot.ChangeAccountStatus(giveBack, newStock, removeStock, errors))
        << errors.Display().toStdString();
    EXPECT_EQ(onTheLot.stocknum(), stock);
    EXPECT_EQ(removeStock, restocked);
    EXPECT_EQ(newStock, -1);
    EXPECT_EQ(count(QStringLiteral("tblDeal"), QStringLiteral("Stock_Number = ?"), {removeStock}),
              0);
    EXPECT_EQ(currentStatus(stock), 1);
    EXPECT_EQ(count(QStringLiteral("tblDeal"),
                    QStringLiteral("Stock_Number = ? AND closedjenoteid IS NULL AND bluebookid IS "
                                   "NULL AND restocked = ? AND closed_date = ?"),
                    {stock, false, QDate(2075, 1, 1)}),
              1);
    EXPECT_NEAR(posted(101), 0, 0.005); // nothing left in inventory from the closing
    EXPECT_NEAR(journalSum(), 0, 0.005);
}

TEST_F(qevClsDealStatusChangeTest, GivingBackIsRefusedForACarNotRepossessedOrSoldAgain)
{
    auto written = soldDeal(QStringLiteral("8HGCM82633A104352"), 1);
    qint32 newStock = -1;
    qint32 removeStock = -1;
    qevClsErrorMsgs errors;
    ASSERT_TRUE(written->ChangeAccountStatus(changeTo(12), newStock, errors))
        << errors.Display().toStdString();
    const qint32 laterStock = stockCar(QStringLiteral("8HGCM82633A104352"));
    qevClsDeal onTheLot;
    onTheLot.fromStock(laterStock, errors, true);
    auto giveBack = changeTo(1);
    giveBack.giveBackToCust = true;
    QStringList before = snapshot();
    EXPECT_FALSE(onTheLot.ChangeAccountStatus(giveBack, newStock, removeStock, errors));
    EXPECT_TRUE(errors.Display().contains(
        QStringLiteral("This car was not repossessed, it cannot be given back to the customer")));
    EXPECT_EQ(snapshot(), before);

    // Repossessed, restocked and sold again: the old deal stays closed.
    auto deal = soldDeal(QStringLiteral("9HGCM82633A104352"), 3);
    auto repo = changeTo(7);
    repo.restock = true;
    repo.updateDate = QDate::currentDate().addDays(-30);
    repo.newLocation = QStringLiteral("01");
    errors.Clear();
    ASSERT_TRUE(deal->ChangeAccountStatus(repo, newStock, errors))
        << errors.Display().toStdString();
    auto resale = saleOf(newStock, 1);
    ASSERT_EQ(sell(*resale, errors), 1) << errors.Display().toStdString();
    qevClsDeal repossessed;
    repossessed.fromStock(deal->stocknum(), errors, true);
    errors.Clear();
    before = snapshot();
    EXPECT_FALSE(repossessed.ChangeAccountStatus(changeTo(1), newStock, removeStock, errors));
    EXPECT_TRUE(errors.Display().contains(
        QStringLiteral("This car is involved in active deals, and the old deal cannot be opened")))
        << errors.Display().toStdString();
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(removeStock, -1);
}

TEST_F(qevClsDealStatusChangeTest, ATradeInIsPaidOffWithACreditAndKeepsItsStatus)
{
    // Price 10,000: 5,000 down, 5,000 on the note.
    auto deal = saleOf(stockCar(QStringLiteral("AHGCM82633A104352")), 3);
    deal->dealPayment().paymentType->setId(qevClsPaymentType::down);
    deal->dealPayment().paymentList->addTendered(1, 5000);
    qevClsErrorMsgs errors;
    ASSERT_EQ(sell(*deal, errors), 1) << errors.Display().toStdString();
    const qint32 stock = deal->stocknum();
    qint32 newStock = -1;
    // The caller's group is the one that pays the account off.
    qevClsPaymentGroup payoff;
    qevClsDeal::StatusChange change = changeTo(9);
    change.closedPaymentGroup = &payoff;
    ASSERT_TRUE(deal->ChangeAccountStatus(change, newStock, errors))
        << errors.Display().toStdString();
    EXPECT_EQ(currentStatus(stock), 9);
    EXPECT_EQ(count(QStringLiteral("tblStatusChange"),
                    QStringLiteral("Stock_Number = ? AND New_Status_Type = 5"), {stock}),
              0);
    EXPECT_TRUE(deal->restocked());
    EXPECT_EQ(count(QStringLiteral("tblDeal"),
                    QStringLiteral("Stock_Number = ? AND restocked = ? AND closedjenoteid IS "
                                   "NULL AND closedPaymentID IS NOT NULL"),
                    {stock, true}),
              1);
    const qint32 group =
        value(QStringLiteral("SELECT closedPaymentID FROM tblDeal WHERE Stock_Number = ?"), {stock})
            .toInt();
    EXPECT_EQ(count(QStringLiteral("tblPayment"),
                    QStringLiteral("paymentGroupID = ? AND wayPaid = 5"), {group}),
              1);
    EXPECT_EQ(payoff.id, group);
    EXPECT_EQ(payoff.paymentList->Count(), 1);
    QDate today = QDate::currentDate();
    qevClsDeal after;
    after.fromStock(stock, errors, false);
    EXPECT_TRUE(after.AccountPaidOff(today));
    EXPECT_NEAR(posted(124), 0, 0.005); // nothing written off
    EXPECT_NEAR(journalSum(), 0, 0.005);
}

// A restock starts the accounting with an empty error list: a message the
// caller still held does not make the closing refuse.
TEST_F(qevClsDealStatusChangeTest, ARestockBooksItsClosingWhateverTheListHeldBefore)
{
    auto deal = soldDeal(QStringLiteral("BHGCM82633A104352"), 3);
    auto change = changeTo(8);
    change.restock = true;
    change.newLocation = QStringLiteral("01");
    change.BlueBookVal = 3000;
    qint32 newStock = -1;
    qevClsErrorMsgs errors;
    errors.Add(QStringLiteral("An earlier warning of the window."));
    ASSERT_TRUE(deal->ChangeAccountStatus(change, newStock, errors))
        << errors.Display().toStdString();
    EXPECT_GT(newStock, deal->stocknum());
    EXPECT_NEAR(posted(101), 3000, 0.005); // carried at its blue-book value
    EXPECT_NEAR(journalSum(), 0, 0.005);
}

// Every status change records the moment it was made, the first status of a
// new sale included, and leaves the deal's closing date as its status says.
TEST_F(qevClsDealStatusChangeTest, ChangesRecordTheirMomentAndTheClosingDateOfTheStatus)
{
    const QDateTime start = QDateTime::currentDateTime().addSecs(-1);
    auto note = soldDeal(QStringLiteral("CHGCM82633A104352"), 3);
    auto retail = soldDeal(QStringLiteral("DHGCM82633A104352"), 1);
    const auto closedOn = [this](qint32 stock) {
        return value(QStringLiteral("SELECT closed_date FROM tblDeal WHERE Stock_Number = ?"),
                     {stock});
    };
    EXPECT_EQ(closedOn(note->stocknum()).toDate(), QDate(2075, 1, 1));
    EXPECT_TRUE(closedOn(retail->stocknum()).isNull());
    qint32 newStock = -1;
    qevClsErrorMsgs errors;
    ASSERT_TRUE(retail->ChangeAccountStatus(changeTo(12), newStock, errors))
        << errors.Display().toStdString();
    const QDateTime end = QDateTime::currentDateTime().addSecs(1);
    for (const qint32 stock : {note->stocknum(), retail->stocknum()}) {
        const QDateTime entered =
            value(QStringLiteral("SELECT Entry_Date FROM tblStatusChange WHERE Status_ID = "
                                 "(SELECT MAX(Status_ID) FROM tblStatusChange WHERE "
                                 "Stock_Number = ?)"),
                  {stock})
                .toDateTime();
        EXPECT_GE(entered, start) << stock << " " << entered.toString().toStdString();
        EXPECT_LE(entered, end) << stock;
    }
}

// The deal's row is written under its row lock: a row another workstation
// holds refuses the change and nothing is written.
TEST_F(qevClsDealStatusChangeTest, ADealRowHeldElsewhereRefusesTheChange)
{
    auto deal = soldDeal(QStringLiteral("EHGCM82633A104352"), 1);
    const qint32 stock = deal->stocknum();
    execute(QStringLiteral("UPDATE tblDeal SET Locked_By = '77' WHERE Stock_Number = ?"), {stock});
    const QStringList before = snapshot();
    qint32 newStock = -1;
    qevClsErrorMsgs errors;
    EXPECT_FALSE(deal->ChangeAccountStatus(changeTo(12), newStock, errors));
    EXPECT_TRUE(errors.Display().contains(QStringLiteral("Record is locked")))
        << errors.Display().toStdString();
    EXPECT_EQ(snapshot(), before);
    execute(QStringLiteral("UPDATE tblDeal SET Locked_By = NULL WHERE Stock_Number = ?"), {stock});
    qevClsErrorMsgs again;
    ASSERT_TRUE(deal->ChangeAccountStatus(changeTo(12), newStock, again))
        << again.Display().toStdString();
    EXPECT_TRUE(
        value(QStringLiteral("SELECT Locked_By FROM tblDeal WHERE Stock_Number = ?"), {stock})
            .isNull());
}

// A closing that a missing posting role refuses still tells what was open.
TEST_F(qevClsDealStatusChangeTest, ARefusedClosingKeepsItsOpenAmounts)
{
    auto deal = soldDeal(QStringLiteral("FHGCM82633A104352"), 1);
    unbindRole(17);
    qint32 newStock = -1;
    qevClsErrorMsgs errors;
    EXPECT_FALSE(deal->ChangeAccountStatus(changeTo(12), newStock, errors));
    ASSERT_EQ(deal->closedAmts().Count(), 1);
    EXPECT_NEAR(deal->closedAmts().total(), 10000.00, 0.005);
}

TEST_F(qevClsDealStatusChangeTest, ADatabaseFailureIsReportedByItsStageAlone)
{
    auto deal = soldDeal(QStringLiteral("1HGCM82633A104399"), 1);
    const struct {
        const char* name;
        QString damage;
        QString repair;
        QString message;
    } cases[] = {
        {"reading the history",
         QStringLiteral("ALTER TABLE tblStatusChange RENAME TO tblStatusChange_Gone"),
         QStringLiteral("ALTER TABLE tblStatusChange_Gone RENAME TO tblStatusChange"),
         QStringLiteral("Table tblStatusChange is open in design mode.  Please close it and try "
                        "again.")},
        {"writing the deal's row",
         QStringLiteral("ALTER TABLE tblDeal RENAME COLUMN closed_date TO closed_date_gone"),
         QStringLiteral("ALTER TABLE tblDeal RENAME COLUMN closed_date_gone TO closed_date"),
         QStringLiteral("You are attempting to enter bad values into the database.  Check your "
                        "values and try again.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        execute(c.damage);
        qevClsErrorMsgs errors;
        EXPECT_FALSE(deal->addANewStatusChange(QDateTime::currentDateTime(),
                                               QDate::currentDate(), 12, 1, errors));
        EXPECT_EQ(messagesOf(errors), QStringList{c.message});
        execute(c.repair);
    }
    // A deal loaded as client information only traps nothing: the failure of
    // its deal row reaches the caller, and no stage message is added.
    deal->setClientInfoOnly(true);
    execute(cases[1].damage);
    qevClsErrorMsgs errors;
    EXPECT_THROW(deal->addANewStatusChange(QDateTime::currentDateTime(), QDate::currentDate(), 12,
                                           1, errors),
                 DbException);
    EXPECT_TRUE(errors.isEmpty()) << errors.Display().toStdString();
    execute(cases[1].repair);
}
