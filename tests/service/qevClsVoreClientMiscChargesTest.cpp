#include "accounting/qevClsAccount.h"
#include "accounting/qevClsBucket.h"
#include "accounting/qevClsInvoice.h"
#include "accounting/qevClsInvoiceLineList.h"
#include "common/qevClsArray.h"
#include "db/clsQevDBLocker.h"
#include "deal/qevClsLateHandler.h"
#include "deal/qevClsMiscRecord.h"
#include "deal/qevClsMiscRecords.h"
#include "deal/qevClsMiscTable.h"
#include "platform/DbConnection.h"
#include "service/VoreClientFixture.h"

// The misc ledger of a deal as the misc-charge window works on it.

namespace {

constexpr qint32 kStock = 100;
constexpr qint32 kReceivable = 11;
constexpr qint32 kFeeAccount = 40;

class VoreClientMiscChargesTest : public VoreClientFixture {
protected:
    void SetUp() override
    {
        VoreClientFixture::SetUp();
        const auto connection = db.connect();
        connection->execute(QStringLiteral("INSERT INTO tblDeal (Stock_Number, Our_Sell_Day, "
                                           "Sale_Type) VALUES (?, ?, 3)"),
                            {kStock, QDate(2024, 3, 1)});
        // A note of two rows whose last installment is due 1 September.
        for (const auto& [number, due] :
             {std::pair{0, QDate(2024, 3, 1)}, std::pair{1, QDate(2024, 9, 1)}})
            connection->execute(QStringLiteral("INSERT INTO tblcustaccts (stocknum, Number, "
                                               "\"pmt date\") VALUES (?, ?, ?)"),
                                {kStock, number, due});
        addStatus(kStock, 1, QDate(2024, 3, 1));
        connection->execute(QStringLiteral("INSERT INTO tblBuyerDeals (Stock_Number) VALUES (?)"),
                            {kStock});
        for (const qint32 account : {kReceivable, kFeeAccount})
            connection->execute(QStringLiteral("INSERT INTO tblAccounts (ID, Name, accounttypeid, "
                                               "bucketid) VALUES (?, ?, 1, ?)"),
                                {account, QStringLiteral("Account %1").arg(account),
                                 account == kReceivable ? 17 : 5});
        post(75, qevClsMiscTable::MiscFeeForId, QDate(2024, 5, 1));
        post(120, qevClsMiscTable::RepairForId, QDate(2024, 6, 1));
    }
    static void post(double amount, qint32 forId, const QDate& due)
    {
        qevClsMiscTable table;
        table.setStocknum(kStock);
        qevClsInvoice invoice;
        invoice.tDate = QDate(2024, 4, 20);
        invoice.dueDate = due;
        invoice.accountTo()->id = kReceivable;
        auto lineAccount = std::make_shared<qevClsAccount>();
        lineAccount->id = kFeeAccount;
        auto role = std::make_shared<qevClsBucket>();
        role->bucket = 5;
        invoice.invoiceLineList()->Add(amount, lineAccount, role, -1, forId,
                                       QStringLiteral("charge"));
        qevClsErrorMsgs problems;
        ASSERT_TRUE(table.postChargeToMisc(invoice, problems)) << problems.Display().toStdString();
    }
    // The Number of the ledger row with that For ID.
    static qint32 numberOf(const qevClsMiscRecords& rows, qint32 forId)
    {
        for (const auto& row : rows.NewEnum())
            if (row->ForID == forId)
                return row->Number;
        return -1;
    }
};

} // namespace

TEST_F(VoreClientMiscChargesTest, TheLedgerOfAStockNumberIsHandedBack)
{
    const qevClsMiscRecords rows = client.getMiscAccount(kStock, errors);
    EXPECT_EQ(rows.Count(), 2);
    EXPECT_NEAR(rows.total(), -195, 0.005);
    EXPECT_EQ(client.getMiscAccount(555, errors).Count(), 0);
    EXPECT_TRUE(errors.isEmpty()) << shownErrors();
}

TEST_F(VoreClientMiscChargesTest, AChargeIsMovedToAnotherDueDate)
{
    const qevClsMiscRecords before = client.getMiscAccount(kStock, errors);
    const qint32 fee = numberOf(before, qevClsMiscTable::MiscFeeForId);
    qevClsMiscRecords shown;
    ASSERT_TRUE(
        client.editMiscCharge(admin, kStock, -1, fee, -1, -1, 0, QDate(2024, 7, 1), shown, errors))
        << shownErrors();
    ASSERT_EQ(shown.Count(), 2);
    EXPECT_EQ(shown.item(2)->ForID, qevClsMiscTable::MiscFeeForId);
    EXPECT_EQ(shown.item(2)->DateDue, QDate(2024, 7, 1));
    // The lock the ledger took stays until the window lets it go.
    EXPECT_FALSE(value(QStringLiteral("SELECT Locked_By FROM tblBuyerDeals WHERE Stock_Number = ?"),
                       {kStock})
                     .isNull());
    EXPECT_EQ(takeChanges(), (QList<Notice>{{Change::MiscCharge, kStock}}));

    // A row the ledger does not have: refused, the window's rows untouched.
    qevClsMiscRecords untouched;
    EXPECT_FALSE(client.editMiscCharge(admin, kStock, -1, 9, -1, -1, 0, QDate(2024, 2, 1),
                                       untouched, errors));
    EXPECT_EQ(errors.Count(), 1);
    EXPECT_EQ(untouched.Count(), 0);
    EXPECT_EQ(client.getMiscAccount(kStock, errors).item(2)->DateDue, QDate(2024, 7, 1));
    EXPECT_TRUE(takeChanges().isEmpty());

    // The edit takes any date it is given, one before the sale too.
    errors.Clear();
    ASSERT_TRUE(client.editMiscCharge(admin, kStock, -1, 1, -1, -1, 0, QDate(2024, 2, 1), shown,
                                      errors))
        << shownErrors();
    EXPECT_EQ(shown.item(1)->ForID, qevClsMiscTable::MiscFeeForId);
    EXPECT_EQ(shown.item(1)->DateDue, QDate(2024, 2, 1));
}

TEST_F(VoreClientMiscChargesTest, AFeeIsRemovedARepairIsNotAndTheRowsComeBackEitherWay)
{
    const qevClsMiscRecords before = client.getMiscAccount(kStock, errors);
    qevClsMiscRecords shown;
    EXPECT_FALSE(client.removeMiscCharge(
        admin, kStock, numberOf(before, qevClsMiscTable::RepairForId), shown, errors));
    EXPECT_EQ(errors.item(2)->ErrorMsg(),
              QStringLiteral("Repairs must be removed from the Remove Repair Screen."));
    EXPECT_EQ(shown.Count(), 2);
    EXPECT_TRUE(takeChanges().isEmpty());

    errors.Clear();
    ASSERT_TRUE(client.removeMiscCharge(
        admin, kStock, numberOf(before, qevClsMiscTable::MiscFeeForId), shown, errors))
        << shownErrors();
    ASSERT_EQ(shown.Count(), 1);
    EXPECT_EQ(shown.item(1)->ForID, qevClsMiscTable::RepairForId);
    EXPECT_EQ(takeChanges(), (QList<Notice>{{Change::MiscCharge, kStock}}));

    protectWithAdminPassword();
    const qint32 clerk = addClerk(QStringLiteral("clerk"), {QStringLiteral("PrivMakePayment")});
    errors.Clear();
    EXPECT_FALSE(client.removeMiscCharge(clerk, kStock, 0, shown, errors));
    EXPECT_EQ(errors.Display(), QStringLiteral("clerk does not have the privilege to do this."));
    EXPECT_EQ(shown.Count(), 1);
}

TEST_F(VoreClientMiscChargesTest, AWindowClosedWithoutPostingGivesTheBuyerRowsBack)
{
    ASSERT_TRUE(clsQevDBLocker::instance().lockBuyerTable(kStock, errors)) << shownErrors();
    EXPECT_FALSE(value(QStringLiteral("SELECT Locked_By FROM tblBuyerDeals WHERE Stock_Number = ?"),
                       {kStock})
                     .isNull());
    ASSERT_TRUE(client.unlockBuyerTable(kStock, errors)) << shownErrors();
    EXPECT_TRUE(value(QStringLiteral("SELECT Locked_By FROM tblBuyerDeals WHERE Stock_Number = ?"),
                      {kStock})
                    .isNull());
    EXPECT_EQ(takeChanges(), (QList<Notice>{{Change::BuyerLock, kStock}}));

    // Another workstation's lock stays where it is.
    db.connect()->execute(QStringLiteral("UPDATE tblBuyerDeals SET Locked_By = 'FRONTDESK' WHERE "
                                         "Stock_Number = ?"),
                          {kStock});
    EXPECT_FALSE(client.unlockBuyerTable(kStock, errors));
    EXPECT_EQ(errors.Count(), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT Locked_By FROM tblBuyerDeals WHERE Stock_Number = ?"),
                    {kStock})
                  .toString(),
              QStringLiteral("FRONTDESK"));
}

TEST_F(VoreClientMiscChargesTest, AChargeMayFallDueOnTheNotesLastDueDateButNotADayLater)
{
    qevClsMiscRecords shown;
    ASSERT_TRUE(client.addMiscCharge(admin, kStock, QStringLiteral("Key copy"), 35.5,
                                     QDate(2024, 9, 1), shown, errors))
        << shownErrors();
    ASSERT_EQ(shown.Count(), 3);
    EXPECT_NEAR(shown.total(), -230.5, 0.005);
    EXPECT_EQ(count(QStringLiteral("tblMiscInvoices")), 3);
    EXPECT_EQ(takeChanges(), (QList<Notice>{{Change::MiscCharge, kStock}}));

    EXPECT_FALSE(client.addMiscCharge(admin, kStock, QStringLiteral("Key copy"), 35.5,
                                      QDate(2024, 9, 2), shown, errors));
    EXPECT_EQ(errors.Display(), QStringLiteral("Misc charges must be due before 9/1/2024, the "
                                               "last payment due date on the note."));
    EXPECT_EQ(shown.Count(), 3);
    EXPECT_EQ(count(QStringLiteral("tblMiscInvoices")), 3);
    EXPECT_TRUE(takeChanges().isEmpty());
}

TEST_F(VoreClientMiscChargesTest, ARetailSalesChargeFallsDueWithinTwentyDaysOfTheSale)
{
    constexpr qint32 retail = 101;
    const auto connection = db.connect();
    connection->execute(QStringLiteral("INSERT INTO tblDeal (Stock_Number, Our_Sell_Day, "
                                       "Sale_Type) VALUES (?, ?, 1)"),
                        {retail, QDate(2024, 3, 1)});
    addStatus(retail, 1, QDate(2024, 3, 1));
    connection->execute(QStringLiteral("INSERT INTO tblBuyerDeals (Stock_Number) VALUES (?)"),
                        {retail});
    qevClsMiscRecords shown;
    EXPECT_FALSE(client.addMiscCharge(admin, retail, QStringLiteral("Late title"), 20,
                                      QDate(2024, 3, 22), shown, errors));
    EXPECT_EQ(errors.Display(), QStringLiteral("No misc charges can be due after 3/21/2024"));
    EXPECT_EQ(count(QStringLiteral("tblMiscInvoices")), 2);
    errors.Clear();
    ASSERT_TRUE(client.addMiscCharge(admin, retail, QStringLiteral("Late title"), 20,
                                     QDate(2024, 3, 21), shown, errors))
        << shownErrors();
    EXPECT_EQ(shown.Count(), 1);
    EXPECT_TRUE(value(QStringLiteral("SELECT Locked_By FROM tblBuyerDeals WHERE Stock_Number = ?"),
                      {retail})
                    .isNull());
}

TEST_F(VoreClientMiscChargesTest, EveryBrokenRuleOfAChargeIsNamedAtOnce)
{
    addStatus(kStock, 9, QDate(2024, 4, 1));
    qevClsMiscRecords shown;
    EXPECT_FALSE(client.addMiscCharge(admin, kStock, QStringLiteral("Late title"), 20,
                                      QDate(2024, 2, 28), shown, errors));
    EXPECT_EQ(errors.Display(),
              QStringLiteral("Misc charges must be due on or after 3/1/2024\r\n"
                             "Misc charges can only be added to an active account, this account "
                             "is closed."));
    // Refused before the charge was added: the ledger is not handed back.
    EXPECT_EQ(shown.Count(), 0);

    db.connect()->execute(QStringLiteral("UPDATE tblAccounts SET bucketid = NULL"));
    errors.Clear();
    EXPECT_FALSE(client.addMiscCharge(admin, 555, QStringLiteral("Late title"), 20,
                                      QDate(2024, 5, 1), shown, errors));
    EXPECT_EQ(errors.Display(), QStringLiteral("Accounts Recievable not setup.\r\n"
                                               "Misc Charge Account not setup\r\n"
                                               "There is no sold vehicle with stock number 555."));
    EXPECT_EQ(count(QStringLiteral("tblMiscInvoices")), 2);
    EXPECT_TRUE(takeChanges().isEmpty());
}

TEST_F(VoreClientMiscChargesTest, AScheduledPartMayNotFallAfterTheNotesLastDueDate)
{
    const qevClsMiscRecords before = client.getMiscAccount(kStock, errors);
    qint32 fee = -1, feeId = -1;
    for (const auto& row : before.NewEnum())
        if (row->ForID == qevClsMiscTable::MiscFeeForId) {
            fee = row->Number;
            feeId = row->id;
        }
    qevClsArray dates;
    qevClsArray amounts;
    dates.AddItem(QDate(2024, 6, 1));
    dates.AddItem(QDate(2024, 9, 15));
    amounts.AddItem(40.0);
    amounts.AddItem(35.0);
    qevClsMiscRecords shown;
    EXPECT_FALSE(
        client.scheduleMiscCharge(admin, kStock, feeId, fee, dates, amounts, shown, errors));
    EXPECT_EQ(errors.Display(), QStringLiteral("No misc charges can be due after the last payment "
                                               "is due on the account, 9/1/2024"));
    EXPECT_EQ(shown.Count(), 2);

    qevClsArray inTime;
    inTime.AddItem(QDate(2024, 6, 1));
    inTime.AddItem(QDate(2024, 8, 1));
    errors.Clear();
    ASSERT_TRUE(
        client.scheduleMiscCharge(admin, kStock, feeId, fee, inTime, amounts, shown, errors))
        << shownErrors();
    QList<QDate> dueDates;
    for (const auto& row : shown.NewEnum())
        dueDates.append(row->DateDue);
    EXPECT_TRUE(dueDates.contains(QDate(2024, 6, 1)));
    EXPECT_TRUE(dueDates.contains(QDate(2024, 8, 1)));
    EXPECT_EQ(takeChanges(), (QList<Notice>{{Change::MiscCharge, kStock}}));
}

TEST_F(VoreClientMiscChargesTest, AScheduledPartBeforeTheSaleIsRefusedWithTheLastDueDateRule)
{
    const qevClsMiscRecords before = client.getMiscAccount(kStock, errors);
    const qint32 fee = numberOf(before, qevClsMiscTable::MiscFeeForId);
    qint32 feeId = -1;
    for (const auto& row : before.NewEnum())
        if (row->Number == fee)
            feeId = row->id;
    qevClsArray dates;
    qevClsArray amounts;
    dates.AddItem(QDate(2024, 2, 20));
    dates.AddItem(QDate(2024, 9, 15));
    amounts.AddItem(40.0);
    amounts.AddItem(35.0);
    qevClsMiscRecords shown;
    EXPECT_FALSE(
        client.scheduleMiscCharge(admin, kStock, feeId, fee, dates, amounts, shown, errors));
    EXPECT_EQ(errors.Display(),
              QStringLiteral("Misc charges must be due after 3/1/2024\r\n"
                             "No misc charges can be due after the last payment is due on the "
                             "account, 9/1/2024"));
    EXPECT_EQ(shown.Count(), 2);
    // The rows the refused schedule took are free again.
    EXPECT_TRUE(value(QStringLiteral("SELECT Locked_By FROM tblBuyerDeals WHERE Stock_Number = ?"),
                      {kStock})
                    .isNull());
}

TEST_F(VoreClientMiscChargesTest, LateFeeDefaultsAreStored)
{
    qevClsLateHandler late;
    late.fromDB();
    late.lateRate = 0.05;
    late.chargeLateFees = true;
    ASSERT_TRUE(client.editLateInfo(admin, late, errors)) << shownErrors();
    EXPECT_NEAR(value(QStringLiteral("SELECT Late_Rate FROM tblInitialValues")).toDouble(), 0.05,
                1e-9);
    EXPECT_EQ(takeChanges(), (QList<Notice>{{Change::Settings, -1}}));
}
