#include "DeskWindowHelpers.h"
#include "FakeDeskNavigator.h"
#include "PaymentFixture.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionLineList.h"
#include "accounting/ui/qevCtrlAcctListCombo.h"
#include "common/LanguageSwitch.h"
#include "common/ui/modMainForm.h"
#include "controls/fuvCtlNumberBox.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "inventory/ui/qevFrmQueryResults.h"
#include "payments/PaymentAccounting.h"
#include "payments/qevClsPayment.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentLine.h"
#include "payments/qevClsPaymentLineList.h"
#include "payments/qevClsPaymentList.h"
#include "payments/ui/PaymentDeskWindows.h"
#include "payments/ui/PaymentStateFrames.h"
#include "payments/ui/WayPaidFrame.h"
#include "payments/ui/qevFrmMakePayment.h"
#include "payments/ui/qevFrmRemovePayment.h"
#include "platform/DbException.h"
#include "platform/MessageBox.h"
#include "service/qevClsVoreClient.h"
#include "support/ScriptedMessageBox.h"
#include "support/WindowScreenshot.h"
#include "support/WindowTesting.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>

// The Receive Payment and Remove Payment windows on a note account of a
// fresh database, through the facade and the customer payments.

namespace {

class ReceivePaymentWindowTest : public PaymentTest {
protected:
    void SetUp() override
    {
        PaymentTest::SetUp();
        client = std::make_unique<qevClsVoreClient>();
        unlocks = std::make_unique<QSignalSpy>(client.get(), &qevClsVoreClient::changed);
    }
    void TearDown() override
    {
        unlocks.reset();
        client.reset();
        PaymentTest::TearDown();
    }

    std::shared_ptr<qevClsPerson> buyerOf(qint32 stock) const
    {
        return DeskWindowHelpers::buyerOf(stock);
    }
    static void enter(qevFrmMakePayment& window, const QString& way, double amount)
    {
        DeskWindowHelpers::enter(window, way, amount);
    }

    // Loads the account and enters 320.00 in cash against 300.00 applied,
    // the change worked out.
    void loadWithChange(qevFrmMakePayment& window, qint32 stock)
    {
        ASSERT_TRUE(window.prepareNote(buyerOf(stock), stock));
        DeskWindowHelpers::activate(window);
        enter(window, QStringLiteral("Cash"), 320);
        window.wayPaid()->numTotal()->setValue(300);
        press(*window.wayPaid(), "cmdCalculateChange");
    }

    static void press(QWidget& window, const char* button)
    {
        QTest::mouseClick(DeskWindowHelpers::child<QPushButton>(window, button), Qt::LeftButton);
    }

    // Releases of the account's rows announced since the spy started.
    int releases() const
    {
        int count = 0;
        for (const QList<QVariant>& signal : *unlocks)
            count += signal.at(0).value<qevClsVoreClient::Change>() ==
                     qevClsVoreClient::Change::BuyerLock;
        return count;
    }

    QString lastBox() const
    {
        return boxes.shown().isEmpty()
                   ? QString()
                   : boxes.shown().last().title + QStringLiteral(": ") + boxes.shown().last().text;
    }

    ScriptedMessageBox boxes;
    FakeDeskNavigator navigator;
    std::unique_ptr<qevClsVoreClient> client;
    std::unique_ptr<QSignalSpy> unlocks;
};

} // namespace

TEST_F(ReceivePaymentWindowTest, ANotePaymentIsPostedAndTakenBackOnAFreshDatabase)
{
    const qint32 stock = soldNote(QStringLiteral("1FTRW08L43KA12345"));
    qevFrmMakePayment window(*client, navigator, 1);
    ASSERT_TRUE(window.prepareNote(buyerOf(stock), stock)) << lastBox().toStdString();
    DeskWindowHelpers::activate(window);
    EXPECT_TRUE(window.tableLocked);
    EXPECT_FALSE(buyerLock(stock).toString().isEmpty());
    EXPECT_EQ(window.visibleFrame(), 2);
    const double dueBefore = window.frames()->totalDue();
    enter(window, QStringLiteral("Cash"), 300);
    EXPECT_EQ(window.wayPaid()->lstPayments()->item(0)->text(), QStringLiteral("$300.00 Cash"));
    saveWindowScreenshot(window, QStringLiteral("receive-payment.png"));

    boxes.clear();
    const int releasedBefore = releases();
    auto* paymentMade = DeskWindowHelpers::child<QLabel>(window, "lblPaymentMAde");
    ASSERT_NE(paymentMade, nullptr);
    EXPECT_TRUE(paymentMade->isHidden());
    press(window, "cmdMakePayment");
    ASSERT_EQ(window.visibleFrame(), 3) << lastBox().toStdString();
    EXPECT_FALSE(paymentMade->isHidden());
    EXPECT_EQ(paymentMade->text(), QStringLiteral("Payment  Made"));
    EXPECT_NE(window.postedGroupId(), -1);
    EXPECT_FALSE(window.tableLocked);
    EXPECT_TRUE(buyerLock(stock).toString().isEmpty());
    EXPECT_EQ(count(QStringLiteral("tblPaymentGroup"), QStringLiteral("payType = 3")), 1);
    EXPECT_TRUE(bookProblems().isEmpty()) << bookProblems().join(u'\n').toStdString();
    EXPECT_EQ(DeskWindowHelpers::child<QPushButton>(window, "cmdCancel")->text(),
              QStringLiteral("Exit"));
    EXPECT_FALSE(DeskWindowHelpers::child<QPushButton>(window, "cmdMakePayment")->isEnabled());
    saveWindowScreenshot(window, QStringLiteral("receive-payment-results.png"));

    // Taken back: the group is gone and the account owes what it did.
    const qint32 posted = window.postedGroupId();
    press(window, "cmdRemoveLastPayment");
    EXPECT_EQ(lastBox(), QStringLiteral("Success!: Payment removed."));
    // The removal changes the frame, its own button and the default button;
    // the posted group's id stays.
    EXPECT_EQ(window.postedGroupId(), posted);
    EXPECT_FALSE(DeskWindowHelpers::child<QPushButton>(window, "cmdRemoveLastPayment")->isEnabled());
    EXPECT_TRUE(DeskWindowHelpers::child<QPushButton>(window, "cmdCancel")->isDefault());
    EXPECT_EQ(count(QStringLiteral("tblPaymentGroup"),
                    QStringLiteral("payType = 3 AND (removed IS NULL OR removed = ?)"), {false}),
              0);
    // The posting gave the account back; closing gives nothing back again.
    window.reject();
    EXPECT_EQ(releases(), releasedBefore);
    qevFrmMakePayment again(*client, navigator, 1);
    ASSERT_TRUE(again.prepareNote(buyerOf(stock), stock));
    EXPECT_NEAR(again.frames()->totalDue(), dueBefore, 0.005);
    again.reject();
    EXPECT_TRUE(buyerLock(stock).toString().isEmpty());
}

// With the Spanish switch the window's captions are the Spanish ones, in
// every frame.
TEST_F(ReceivePaymentWindowTest, TheSpanishSwitchGivesEveryFrameItsSpanishCaptions)
{
    LanguageSwitch::setSpanish(true);
    qevFrmMakePayment window(*client, navigator, 1);
    LanguageSwitch::setSpanish(false);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Recibir Pago"));
    const struct {
        const char* control;
        QString caption;
    } cases[] = {
        {"lblAmount", QStringLiteral("Cantidad")},
        {"lblTotal", QStringLiteral("Pago Total")},
        {"lblSalesperson", QStringLiteral("Vendedor")},
        {"lblNoteDue", QStringLiteral("Proxima Nota de Pago")},
        {"lblBehindorAhead", QStringLiteral("Mas cantidad atrasada")},
        {"lblPaymentMAde", QStringLiteral("Pago Hecho")},
        {"lblNoMiscDue0", QStringLiteral("No Cobros Extras en Proximo Pago")},
        {"lblWaitingForInfo", QStringLiteral("Esperando Informacion")},
    };
    for (const auto& c : cases) {
        const auto* label = DeskWindowHelpers::child<QLabel>(window, c.control);
        ASSERT_NE(label, nullptr) << c.control;
        EXPECT_EQ(label->text(), c.caption) << c.control;
    }
    EXPECT_EQ(DeskWindowHelpers::child<QPushButton>(window, "cmdCalculateChange")->text(),
              QStringLiteral("Calcular Cambio"));
    EXPECT_EQ(DeskWindowHelpers::child<QGroupBox>(window, "fmeResults")->title(),
              QStringLiteral("Resultado de Pagos"));
    window.setVisibleFrame(2);
    DeskWindowHelpers::activate(window);
    saveWindowScreenshot(window, QStringLiteral("receive-payment-spanish-due.png"));
}

// Receive Payment is the window's default button: Enter in the way-paid list
// reaches it, and the way typed is taken only when the focus leaves the
// list.
TEST_F(ReceivePaymentWindowTest, EnterInTheWayPaidListReachesReceivePayment)
{
    const qint32 stock = soldNote(QStringLiteral("1FTRW08L43KA12345"));
    qevFrmMakePayment window(*client, navigator, 1);
    ASSERT_TRUE(window.prepareNote(buyerOf(stock), stock)) << lastBox().toStdString();
    DeskWindowHelpers::activate(window);
    QComboBox* ways = window.wayPaid()->cboWayPaid();
    ways->setFocus();
    ways->lineEdit()->selectAll();
    QTest::keyClicks(ways, QStringLiteral("ch"));
    boxes.clear();
    QTest::keyClick(ways, Qt::Key_Return);
    // Receive Payment ran its checks on a window without lines.
    EXPECT_TRUE(lastBox().startsWith(QStringLiteral("Error.: ")));
    EXPECT_TRUE(lastBox().contains(QStringLiteral("Please add payment amount and way paid")))
        << lastBox().toStdString();
    EXPECT_EQ(count(QStringLiteral("tblPaymentGroup"), QStringLiteral("payType = 3")), 0);
    EXPECT_TRUE(window.isVisible());
    // Leaving the list takes the way typed.
    QTest::keyClick(ways, Qt::Key_Tab);
    EXPECT_EQ(ways->currentText(), QStringLiteral("Check"));
    EXPECT_TRUE(window.wayPaid()->wayPaidChosen());
}

TEST_F(ReceivePaymentWindowTest, TheAccountIsGivenBackOnceWhicheverWayTheWindowCloses)
{
    const qint32 stock = soldNote(QStringLiteral("1FTRW08L43KA12346"));
    {
        qevFrmMakePayment window(*client, navigator, 1);
        ASSERT_TRUE(window.prepareNote(buyerOf(stock), stock));
        const int before = releases();
        client->lockedID = 12;
        press(window, "cmdCancel");
        window.reject();
        window.close();
        EXPECT_EQ(releases() - before, 1);
        EXPECT_TRUE(buyerLock(stock).toString().isEmpty());
        EXPECT_EQ(client->lockedID, -1);
    }
    // A window that was never given the account releases nothing; the
    // facade's lock id is set back all the same.
    const int before = releases();
    {
        qevFrmMakePayment window(*client, navigator, 1);
        client->lockedID = 12;
        window.reject();
        EXPECT_EQ(client->lockedID, -1);
    }
    EXPECT_EQ(releases(), before);
}

TEST_F(ReceivePaymentWindowTest, ASalesPaymentMustBeTheRequiredAmountAndIsHandedBack)
{
    qevFrmMakePayment window(*client, navigator, 1);
    window.setKind(qevFrmMakePayment::Kind::Down);
    window.PassedAmt = 1234.5;
    window.setPassTo(2);
    EXPECT_EQ(DeskWindowHelpers::child<QLabel>(*window.frames(), "lblInfo")->text(),
              QStringLiteral("Please make down payment for $1234.50"));
    EXPECT_EQ(window.visibleFrame(), 5);
    window.setSale(QStringLiteral("Ann Buyer"), QStringLiteral("2004 Ford"), QDate::currentDate(),
                   true);
    DeskWindowHelpers::activate(window);
    enter(window, QStringLiteral("Cash"), 1234.49);
    boxes.clear();
    press(window, "cmdMakePayment");
    EXPECT_TRUE(lastBox().contains(QStringLiteral("Payment must = $"))) << lastBox().toStdString();
    EXPECT_FALSE(window.handedBack());
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(DeskWindowHelpers::child<QPushButton>(window, "cmdMakePayment")->isEnabled());

    press(*window.wayPaid(), "cmdReset");
    enter(window, QStringLiteral("Cash"), 1234.5);
    // The window going with the group gives the facade's lock id back too.
    client->lockedID = 12;
    press(window, "cmdMakePayment");
    ASSERT_TRUE(window.handedBack());
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(client->lockedID, -1);
    EXPECT_NEAR(window.handedBack()->paymentList->total(), 1234.50, 0.005);
    EXPECT_EQ(count(QStringLiteral("tblPaymentGroup")), 0);
}

TEST_F(ReceivePaymentWindowTest, AFailedPostingLeavesTheLinesAsEnteredForTheNextPress)
{
    const qint32 stock = soldNote(QStringLiteral("1FTRW08L43KA12347"));
    qevFrmMakePayment window(*client, navigator, 1);
    loadWithChange(window, stock);
    ASSERT_NEAR(window.wayPaid()->cashChange(), 20.00, 0.005) << lastBox().toStdString();
    auto* change = DeskWindowHelpers::child<qevCtrlAcctListCombo>(*window.wayPaid(), "cboAccount");
    change->setListIndex(0);
    ASSERT_NE(change->ListIndex(), -1);
    qevClsPaymentGroup::setStepProbe([](qevClsPaymentGroup::Step step) {
        if (step == qevClsPaymentGroup::Step::Payments)
            throw DbException(DbException::OtherEngineFailure, QStringLiteral("disk full"));
    });
    boxes.clear();
    press(window, "cmdMakePayment");
    EXPECT_TRUE(lastBox().contains(QStringLiteral("Payment NOT made."))) << lastBox().toStdString();
    EXPECT_EQ(count(QStringLiteral("tblPaymentGroup"), QStringLiteral("payType = 3")), 0);
    EXPECT_NEAR(window.wayPaid()->paymentList()->item(1)->total(), 320.00, 0.005);
    qevClsPaymentGroup::setStepProbe(nullptr);
    press(window, "cmdMakePayment");
    EXPECT_EQ(window.visibleFrame(), 3) << lastBox().toStdString();
    EXPECT_EQ(count(QStringLiteral("tblPaymentGroup"), QStringLiteral("payType = 3")), 1);
}

TEST_F(ReceivePaymentWindowTest, TheRemovePaymentWindowTakesBackTheLastPaymentAfterAYes)
{
    const qint32 stock = soldNote(QStringLiteral("1FTRW08L43KA12348"));
    auto group = groupOf(3, {{1, 300}});
    qevClsErrorMsgs errors;
    ASSERT_TRUE(post(*group, stock, errors)) << errors.Display().toStdString();

    auto last = std::make_shared<qevClsPaymentGroup>();
    ASSERT_TRUE(client->loadLastPayment(stock, *last, errors)) << errors.Display().toStdString();
    EXPECT_FALSE(buyerLock(stock).toString().isEmpty());
    auto deal = std::make_shared<qevClsDeal>();
    deal->fromStock(stock, errors, false);
    qevFrmRemovePayment window(*client, 1);
    window.setPayment(deal, last, true);
    DeskWindowHelpers::activate(window);
    EXPECT_EQ(DeskWindowHelpers::child<QListWidget>(window, "lstPayment")->count(), 1);
    // Without change the change frame stands with its boxes empty, and the
    // Void or Remove choice can still be seen and set.
    EXPECT_TRUE(DeskWindowHelpers::child<QGroupBox>(window, "fmeChange")->isVisible());
    EXPECT_TRUE(DeskWindowHelpers::child<QLineEdit>(window, "txtAccount")->text().isEmpty());
    EXPECT_NEAR(DeskWindowHelpers::child<fuvCtlNumberBox>(window, "numChangeAmount")->value(), 0,
                0.005);
    EXPECT_TRUE(DeskWindowHelpers::child<QRadioButton>(window, "optVoid")->isVisible());

    boxes.answerNext(MessageBox::Answer::No);
    press(window, "cmdRemovePayment");
    EXPECT_EQ(count(QStringLiteral("tblPaymentGroup"),
                    QStringLiteral("removed IS NULL OR removed = ?"), {false}),
              2);
    boxes.clear();
    press(window, "cmdRemovePayment");
    EXPECT_EQ(lastBox(), QStringLiteral("Success!: Payment removed."));
    EXPECT_FALSE(window.tableLocked);
    const int before = releases();
    client->lockedID = 12;
    window.reject();
    EXPECT_EQ(releases(), before);
    EXPECT_EQ(client->lockedID, -1);
}

TEST_F(ReceivePaymentWindowTest, SpecialCreditOfThePayoffBecomesThePayoffWithSpecialCreditOnItsLine)
{
    const qint32 stock = soldNote(QStringLiteral("1FTRW08L43KA12349"));
    qevFrmMakePayment window(*client, navigator, 1);
    ASSERT_TRUE(window.prepareNote(buyerOf(stock), stock));
    DeskWindowHelpers::activate(window);
    press(window, "cmdCalculatePayoff");
    auto* payoff = DeskWindowHelpers::child<QLineEdit>(window, "txtPayoff");
    auto* withCredit = DeskWindowHelpers::child<QLineEdit>(window, "txtPayoffWSC");
    ASSERT_TRUE(payoff->isVisible());
    boxes.clear();
    enter(window, QStringLiteral("Special Credit"), payoff->text().toDouble());
    EXPECT_EQ(lastBox(),
              QStringLiteral("Alert: Payment amount changed to payoff with special credit."));
    const auto payment = window.wayPaid()->paymentList()->item(1);
    ASSERT_TRUE(payment);
    EXPECT_NEAR(payment->total(), withCredit->text().toDouble(), 0.005);
    // The stored total stays the amount entered.
    EXPECT_NEAR(payment->totalPayment, payoff->text().toDouble(), 0.005);
    // Cash added to it is taken off again: special credit stands alone.
    enter(window, QStringLiteral("Cash"), 10);
    EXPECT_TRUE(lastBox().contains(QStringLiteral("must be used ALONE")));
    EXPECT_EQ(window.wayPaid()->paymentList()->Count(), 1);
}

TEST_F(ReceivePaymentWindowTest, TheOrdinaryPayoffTypedAfterASpecialCreditRewritesOnlyTheLineJustAdded)
{
    const qint32 stock = soldNote(QStringLiteral("1FTRW08L43KA12350"));
    qevFrmMakePayment window(*client, navigator, 1);
    ASSERT_TRUE(window.prepareNote(buyerOf(stock), stock));
    DeskWindowHelpers::activate(window);
    press(window, "cmdCalculatePayoff");
    auto* payoff = DeskWindowHelpers::child<QLineEdit>(window, "txtPayoff");
    auto* withCredit = DeskWindowHelpers::child<QLineEdit>(window, "txtPayoffWSC");
    ASSERT_TRUE(payoff->isVisible());
    // The quote as the two boxes show it: 5,000.00, and 4,800.00 with the
    // special credit.
    payoff->setText(QStringLiteral("5000"));
    withCredit->setText(QStringLiteral("4800"));

    WayPaidFrame* frame = window.wayPaid();
    frame->cboWayPaid()->setCurrentIndex(frame->cboWayPaid()->findText(QStringLiteral("Special Credit")));
    const auto typeAndAdd = [&](const QString& amount) {
        QLineEdit* box = frame->numAmount()->textBox();
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, amount);
        QTest::keyClick(box, Qt::Key_Tab);
        auto* add = DeskWindowHelpers::child<QPushButton>(*frame, "cmdAdd");
        add->setFocus();
        QTest::keyClick(add, Qt::Key_Space);
    };
    boxes.clear();
    typeAndAdd(QStringLiteral("100"));
    EXPECT_TRUE(lastBox().isEmpty()) << lastBox().toStdString();
    typeAndAdd(QStringLiteral("5000"));
    EXPECT_EQ(lastBox(),
              QStringLiteral("Alert: Payment amount changed to payoff with special credit."));

    const auto list = window.wayPaid()->paymentList();
    ASSERT_EQ(list->Count(), 1);
    const auto payment = list->item(1);
    ASSERT_EQ(payment->list->Count(), 2);
    EXPECT_EQ(qRound64(payment->list->item(1)->amount * 100), 10000);
    EXPECT_EQ(qRound64(payment->list->item(2)->amount * 100), 480000);
    EXPECT_EQ(qRound64(list->total() * 100), 490000);
    EXPECT_EQ(qRound64(frame->numAmount()->value() * 100), 480000);
}

TEST_F(ReceivePaymentWindowTest, ChangeFromABankAccountIsACheckStillToPrint)
{
    // Change in cash comes out of the undeposited funds (114); change by
    // check out of a bank account (113).
    execute(QStringLiteral("UPDATE tblAccounts SET accounttypeid = ? WHERE ID = ?"), {2, 113});
    struct Case {
        const char* vin;
        bool inCash;
        qint32 account;
        bool toPrint;
    };
    for (const Case& c : {Case{"1FTRW08L43KA12351", true, 114, false},
                          Case{"1FTRW08L43KA12352", false, 113, true}}) {
        SCOPED_TRACE(c.account);
        const qint32 stock = soldNote(QString::fromLatin1(c.vin));
        navigator.cashChange = c.inCash;
        qevFrmMakePayment window(*client, navigator, 1);
        loadWithChange(window, stock);
        ASSERT_FALSE(HasFatalFailure());
        auto* change =
            DeskWindowHelpers::child<qevCtrlAcctListCombo>(*window.wayPaid(), "cboAccount");
        change->selectItem(c.account);
        ASSERT_NE(change->ListIndex(), -1);
        press(window, "cmdMakePayment");
        ASSERT_EQ(window.visibleFrame(), 3) << lastBox().toStdString();
        EXPECT_EQ(value(QStringLiteral("SELECT toprint FROM tblTransactionRegister WHERE "
                                       "AccountID = ?"),
                        {c.account})
                      .toBool(),
                  c.toPrint);
        if (!c.toPrint)
            continue;
        // The change check: one line "change" of the check change on the
        // clearing account, and no memo of its own.
        const QVariant check =
            value(QStringLiteral("SELECT ID FROM tblTransactionRegister WHERE AccountID = ?"),
                  {c.account});
        EXPECT_TRUE(value(QStringLiteral("SELECT memo FROM tblTransactionRegister WHERE ID = ?"),
                          {check})
                        .toString()
                        .isEmpty());
        EXPECT_EQ(count(QStringLiteral("tblTransactionLines"), QStringLiteral("transactionID = ?"),
                        {check}),
                  1);
        EXPECT_EQ(value(QStringLiteral("SELECT memo FROM tblTransactionLines WHERE transactionID "
                                       "= ?"),
                        {check})
                      .toString(),
                  QStringLiteral("change"));
        EXPECT_NEAR(value(QStringLiteral("SELECT amount FROM tblTransactionLines WHERE "
                                         "transactionID = ?"),
                          {check})
                        .toDouble(),
                    20, 0.005);
        EXPECT_EQ(value(QStringLiteral("SELECT accountid FROM tblTransactionLines WHERE "
                                       "transactionID = ?"),
                        {check})
                      .toInt(),
                  PaymentAccounting::accountOfRole(PaymentAccounting::clearingRole)->id);
    }
}

TEST_F(ReceivePaymentWindowTest, TheRemovePaymentWindowNamesTheChangeAccount)
{
    const qint32 stock = soldNote(QStringLiteral("1FTRW08L43KA12353"));
    auto group = groupOf(3, {{1, 60}});
    auto change = std::make_shared<qevClsTransaction>();
    change->account().id = 112;
    change->list().Add(10, QStringLiteral("change"),
                       PaymentAccounting::accountOfRole(PaymentAccounting::clearingRole), -1);
    double cashChange = 10;
    qevClsErrorMsgs errors;
    ASSERT_TRUE(group->getInitial(cashChange, 0, errors, change, std::make_shared<qevClsAccount>()))
        << errors.Display().toStdString();
    ASSERT_TRUE(post(*group, stock, errors)) << errors.Display().toStdString();

    auto last = std::make_shared<qevClsPaymentGroup>();
    ASSERT_TRUE(client->loadLastPayment(stock, *last, errors)) << errors.Display().toStdString();
    auto deal = std::make_shared<qevClsDeal>();
    deal->fromStock(stock, errors, false);
    qevFrmRemovePayment window(*client, 1);
    window.setPayment(deal, last, true);
    DeskWindowHelpers::activate(window);
    EXPECT_EQ(DeskWindowHelpers::child<QLineEdit>(window, "txtAccount")->text(),
              QStringLiteral("Role 12"));
    EXPECT_NEAR(DeskWindowHelpers::child<fuvCtlNumberBox>(window, "numChangeAmount")->value(), 10,
                0.005);
    window.reject();
}

// At the window's own size the account box shows the car's whole
// description, the dealer's stock id first.
TEST_F(ReceivePaymentWindowTest, TheAccountBoxShowsTheWholeCarDescription)
{
    const qint32 stock = soldNote(QStringLiteral("1FTRW08L43KA12345"));
    execute(QStringLiteral("UPDATE tblDeal SET Old_System_ID = ? WHERE Stock_Number = ?"),
            {QStringLiteral("LOT-2026-7"), stock});
    qevFrmMakePayment window(*client, navigator, 1);
    ASSERT_TRUE(window.prepareNote(buyerOf(stock), stock)) << lastBox().toStdString();
    DeskWindowHelpers::activate(window);
    for (const char* name : {"txtAcctInfo", "txtCustomerInformation"}) {
        const auto* box = DeskWindowHelpers::child<QLineEdit>(window, name);
        const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
        // The line edit keeps two pixels beside its text on each side.
        const int room = box->contentsRect().width() - 2 * frame - 4;
        EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()), room)
            << name << ": " << box->text().toStdString();
    }
    EXPECT_TRUE(DeskWindowHelpers::child<QLineEdit>(window, "txtAcctInfo")
                    ->text()
                    .startsWith(QStringLiteral("LOT-2026-7 ")));
    saveWindowScreenshot(window, QStringLiteral("receive-payment-account.png"));
}

// A depositor the chooser did not hand over as stored (none chosen, or one
// changed there) is checked before the car is asked for; one chosen as
// stored is taken as it is, even without an SSN.
TEST_F(ReceivePaymentWindowTest, ADepositorNotChosenAsStoredIsCheckedBeforeTheCar)
{
    const qint32 stock = soldNote(QStringLiteral("1FTRW08L43KA12350"));
    const auto withoutSsn = [&](bool edited) {
        auto person = buyerOf(stock);
        person->setSSN(QString());
        person->setEdit(edited);
        return person;
    };
    const struct {
        const char* name;
        std::shared_ptr<qevClsPerson> customer;
        const char* refusal; // part of the "Error." box, empty when none
    } cases[] = {
        {"none chosen", nullptr, "Please enter a First AND Last Name"},
        {"edited without SSN", withoutSsn(true), "SSN"},
        {"stored without SSN", withoutSsn(false), ""},
    };
    for (const auto& c : cases) {
        navigator.customer = c.customer;
        navigator.noteDeal = -1;
        navigator.asked.clear();
        boxes.clear();
        qevFrmMakePayment window(*client, navigator, 1);
        EXPECT_FALSE(window.prepareDeposit()) << c.name;
        const bool refused = *c.refusal != '\0';
        EXPECT_EQ(navigator.asked.contains(QStringLiteral("deposit car")), !refused) << c.name;
        if (refused) {
            ASSERT_FALSE(boxes.shown().isEmpty()) << c.name;
            EXPECT_EQ(boxes.shown().last().title, QStringLiteral("Error.")) << c.name;
            EXPECT_TRUE(boxes.shown().last().text.contains(QString::fromLatin1(c.refusal)))
                << c.name << ": " << lastBox().toStdString();
        } else {
            EXPECT_TRUE(boxes.shown().isEmpty()) << c.name << ": " << lastBox().toStdString();
        }
    }
}

// The salesperson list opens when it gets the focus; leaving it or the
// way-paid list chooses the entry typed, or the first that begins with it.
TEST_F(ReceivePaymentWindowTest, TheDepositListsOpenOnEntryAndCompleteWhatWasTypedOnLeaving)
{
    const qint32 stock = soldNote(QStringLiteral("1FTRW08L43KA12351"));
    navigator.customer = buyerOf(stock);
    navigator.noteDeal = stock;
    qevFrmMakePayment window(*client, navigator, 1);
    ASSERT_TRUE(window.prepareDeposit()) << lastBox().toStdString();
    DeskWindowHelpers::activate(window);
    boxes.clear();

    auto* sales = DeskWindowHelpers::child<QComboBox>(window, "cboSalesPerson");
    ASSERT_TRUE(sales->isVisible());
    ASSERT_GT(sales->count(), 0);
    sales->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(QTest::qWaitFor([sales] { return sales->view()->isVisible(); }));
    sales->hidePopup();

    QComboBox* ways = window.wayPaid()->cboWayPaid();
    QWidget* amount = window.wayPaid()->numAmount();
    const QString someone = sales->itemText(0);
    const struct {
        QComboBox* list;
        bool opens;
        QString typed;
        QString chosen;
    } cases[] = {
        {ways, false, QStringLiteral("ch"), QStringLiteral("Check")},
        {ways, false, QStringLiteral("MONEY"), QStringLiteral("Money Order")},
        {ways, false, QStringLiteral("zz"), QString()},
        {sales, true, someone.toLower(), someone},
        {sales, true, QStringLiteral("zz"), QString()},
    };
    for (const auto& c : cases) {
        c.list->setFocus(Qt::TabFocusReason);
        if (c.opens) {
            EXPECT_TRUE(QTest::qWaitFor([&c] { return c.list->view()->isVisible(); }));
            c.list->hidePopup();
        }
        EXPECT_FALSE(c.list->view()->isVisible()) << c.typed.toStdString();
        c.list->lineEdit()->selectAll();
        QTest::keyClicks(c.list, c.typed);
        amount->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(c.list->currentText(), c.chosen) << c.typed.toStdString();
        EXPECT_EQ(c.list->currentIndex() >= 0, !c.chosen.isEmpty()) << c.typed.toStdString();
    }
    EXPECT_TRUE(boxes.shown().isEmpty()) << lastBox().toStdString();
}

// The vehicle question of another payment keeps its English verb, item and
// title with the Spanish switch; only the frame words are Spanish.
TEST_F(ReceivePaymentWindowTest, TheOtherPaymentsVehicleQuestionKeepsItsEnglishTitle)
{
    const qint32 stock = soldNote(QStringLiteral("1FTRW08L43KA12352"));
    navigator.customer = buyerOf(stock);
    navigator.noteDeal = stock;
    LanguageSwitch::setSpanish(true);
    bool prepared = false;
    {
        qevFrmMakePayment window(*client, navigator, 1);
        prepared = window.prepareOther();
    }
    LanguageSwitch::setSpanish(false);
    ASSERT_TRUE(prepared) << lastBox().toStdString();
    ASSERT_FALSE(boxes.shown().isEmpty());
    EXPECT_EQ(boxes.shown().last().title, QStringLiteral("Confirmation Required."));
    EXPECT_TRUE(boxes.shown().last().text.startsWith(QStringLiteral("Usted desea chose vheicle [")))
        << lastBox().toStdString();
}

// Another payment's car is found as this window's own pick, not as the
// receipt search's.
TEST_F(ReceivePaymentWindowTest, TheOtherPaymentsCarIsPickedForThisWindow)
{
    const qint32 stock = soldNote(QStringLiteral("1FTRW08L43KA12353"));
    navigator.customer = buyerOf(stock);
    navigator.noteDeal = stock;
    qevFrmMakePayment window(*client, navigator, 1);
    ASSERT_TRUE(window.prepareOther()) << lastBox().toStdString();
    EXPECT_TRUE(navigator.asked.contains(QStringLiteral("payment car")));
    EXPECT_FALSE(navigator.asked.contains(QStringLiteral("deal")));
}

// Calculate Change waits while the window is busy; Add and Reset do not.
TEST_F(ReceivePaymentWindowTest, CalculateChangeDoesNothingWhileTheWindowIsBusy)
{
    const qint32 stock = soldNote(QStringLiteral("1FTRW08L43KA12354"));
    qevFrmMakePayment window(*client, navigator, 1);
    ASSERT_TRUE(window.prepareNote(buyerOf(stock), stock));
    DeskWindowHelpers::activate(window);
    enter(window, QStringLiteral("Cash"), 320);
    window.wayPaid()->numTotal()->setValue(300);
    boxes.clear();
    navigator.asked.clear();
    modMainForm::beginBusy(&window);
    press(*window.wayPaid(), "cmdCalculateChange");
    modMainForm::endBusy(&window);
    EXPECT_TRUE(navigator.asked.isEmpty()) << navigator.asked.join(u',').toStdString();
    EXPECT_TRUE(boxes.shown().isEmpty()) << lastBox().toStdString();
    EXPECT_EQ(window.wayPaid()->cashChange(), 0.0);
    press(*window.wayPaid(), "cmdCalculateChange");
    EXPECT_NEAR(window.wayPaid()->cashChange(), 20.00, 0.005);
}

// With both cash and check change standing, the change account is one a
// check can be written from: the check-change rule is applied last.
TEST_F(ReceivePaymentWindowTest, CashAndCheckChangeTogetherOfferTheCheckAccounts)
{
    const qint32 stock = soldNote(QStringLiteral("1FTRW08L43KA12355"));
    qevFrmMakePayment window(*client, navigator, 1);
    ASSERT_TRUE(window.prepareNote(buyerOf(stock), stock));
    DeskWindowHelpers::activate(window);
    enter(window, QStringLiteral("Cash"), 320);
    DeskWindowHelpers::child<fuvCtlNumberBox>(window, "numCashChange")->setValue(5);
    DeskWindowHelpers::child<fuvCtlNumberBox>(window, "numCheckChange")->setValue(5);
    boxes.clear();
    press(*window.wayPaid(), "cmdCalculateChange");
    EXPECT_EQ(lastBox(), QStringLiteral("Error.: Change already calculated."));
    auto* picker = DeskWindowHelpers::child<qevCtrlAcctListCombo>(window, "cboAccount");
    EXPECT_TRUE(picker->isVisible());
    EXPECT_TRUE(picker->checkback);
    EXPECT_FALSE(picker->cashBack);
    EXPECT_EQ(picker->bucketID, -1);
}

// Reset hides the discount account but keeps the one chosen: a credit line
// added again shows it chosen still.
TEST_F(ReceivePaymentWindowTest, ResetHidesTheDiscountAccountAndKeepsItsChoice)
{
    const qint32 stock = soldNote(QStringLiteral("1FTRW08L43KA12356"));
    qevFrmMakePayment window(*client, navigator, 1);
    ASSERT_TRUE(window.prepareNote(buyerOf(stock), stock));
    DeskWindowHelpers::activate(window);
    enter(window, QStringLiteral("Credit"), 100);
    auto* discount = DeskWindowHelpers::child<qevCtrlAcctListCombo>(window, "cboDiscountAccount");
    ASSERT_TRUE(discount->isVisible());
    discount->setListIndex(0);
    ASSERT_EQ(discount->ListIndex(), 0);
    press(*window.wayPaid(), "cmdReset");
    EXPECT_FALSE(discount->isVisible());
    enter(window, QStringLiteral("Credit"), 50);
    EXPECT_TRUE(discount->isVisible());
    EXPECT_EQ(discount->ListIndex(), 0);
}

// The Remove Payment window's labels carry their names and, with the Spanish
// switch, their Spanish captions.
TEST_F(ReceivePaymentWindowTest, TheRemovePaymentWindowsLabelsCarryTheirSpanishCaptions)
{
    LanguageSwitch::setSpanish(true);
    qevFrmRemovePayment window(*client, 1);
    LanguageSwitch::setSpanish(false);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Eliminar Pago"));
    const struct {
        const char* control;
        QString caption;
    } cases[] = {
        {"lblPaymentDate", QStringLiteral("Fecha del Pago")},
        {"lblPaymentFor", QStringLiteral("Pago por")},
        {"lblCarDescription", QStringLiteral("Descripcion del Vehiculo")},
        {"lblPaymentBy", QStringLiteral("Pagado por")},
        {"lblAccount", QStringLiteral("Cuenta")},
        {"lblAmount", QStringLiteral("Cantidad")},
    };
    for (const auto& c : cases) {
        const auto* label = window.findChild<QLabel*>(QString::fromLatin1(c.control));
        ASSERT_NE(label, nullptr) << c.control;
        EXPECT_EQ(label->text(), c.caption) << c.control;
    }
    saveWindowScreenshot(window, QStringLiteral("remove-payment-spanish.png"));
}

// A customer with two note deals picks one in the vehicle results window;
// none picked is "No Deal Chosen".
TEST_F(ReceivePaymentWindowTest, TwoNoteDealsArePickedFromTheVehicleResults)
{
    const qint32 first = soldNote(QStringLiteral("1FTRW08L43KA12357"));
    const qint32 second = soldNote(QStringLiteral("1FTRW08L43KA12358"));
    for (const int row : {2, 0}) {
        navigator.asked.clear();
        navigator.rowToChoose = row;
        boxes.clear();
        qevFrmMakePayment window(*client, navigator, 1);
        const bool prepared = window.prepareNote(buyerOf(first), -1);
        EXPECT_TRUE(navigator.asked.contains(QStringLiteral("note deals 2")))
            << navigator.asked.join(u',').toStdString();
        EXPECT_EQ(prepared, row != 0) << row;
        if (row == 0)
            EXPECT_EQ(lastBox(), QStringLiteral(": No Deal Chosen"));
        else
            EXPECT_TRUE(window.tableLocked);
    }
    EXPECT_NE(first, second);
}

// The program's picker is the vehicle results window with its first row
// chosen; OK hands that deal to the Receive Payment window.
TEST_F(ReceivePaymentWindowTest, TheNoteDealPickerIsTheVehicleResultsWindow)
{
    const qint32 first = soldNote(QStringLiteral("1FTRW08L43KA12361"));
    soldNote(QStringLiteral("1FTRW08L43KA12362"));
    PaymentDeskWindows windows(*client);
    qint32 action = -1;
    int chosenRow = -1;
    WindowTesting::whenModal("qevFrmQueryResults", [&](QWidget* picker) {
        auto* results = static_cast<qevFrmQueryResults*>(picker);
        action = results->action();
        chosenRow = results->currentRow();
        saveWindowScreenshot(*results, QStringLiteral("receive-payment-note-deals.png"));
        QTest::mouseClick(DeskWindowHelpers::child<QPushButton>(*results, "cmdOK"), Qt::LeftButton);
    });
    qevFrmMakePayment window(*client, windows, 1);
    boxes.answerNext(MessageBoxPort::Answer::Yes); // the customer
    ASSERT_TRUE(window.prepareNote(buyerOf(first), -1)) << lastBox().toStdString();
    EXPECT_EQ(action, 5);
    EXPECT_EQ(chosenRow, 1);
    EXPECT_TRUE(window.tableLocked);
}

// An amount typed with a minus sign is not taken as the amount without it:
// Add refuses it as it refuses 0, and the list stays empty.
TEST_F(ReceivePaymentWindowTest, AnAmountTypedBelowZeroIsRefusedAsZeroIs)
{
    const qint32 stock = soldNote(QStringLiteral("1FTRW08L43KA12399"));
    qevFrmMakePayment window(*client, navigator, 1);
    ASSERT_TRUE(window.prepareNote(buyerOf(stock), stock)) << lastBox().toStdString();
    DeskWindowHelpers::activate(window);
    WayPaidFrame* frame = window.wayPaid();
    frame->cboWayPaid()->setCurrentIndex(frame->cboWayPaid()->findText(QStringLiteral("Cash")));
    for (const QString& typed : {QStringLiteral("-50"), QStringLiteral("0")}) {
        QLineEdit* text = frame->numAmount()->textBox();
        text->setFocus();
        text->selectAll();
        QTest::keyClick(text, Qt::Key_Delete);
        QTest::keyClicks(text, typed);
        QTest::keyClick(text, Qt::Key_Tab);
        boxes.clear();
        press(*frame, "cmdAdd");
        EXPECT_EQ(lastBox(), QStringLiteral("Error.: Amount must be greater thant 0"))
            << typed.toStdString() << " gave " << frame->numAmount()->value();
        EXPECT_EQ(frame->lstPayments()->count(), 0) << typed.toStdString();
    }
}

// The change question tells the window how the change is handed back; closed
// from its title bar it leaves the window's answer as it was: by check before
// the first answer, the last answer after it.
TEST_F(ReceivePaymentWindowTest, TheChangeQuestionClosedWithoutAnAnswerKeepsTheLastAnswer)
{
    const qint32 stock = soldNote(QStringLiteral("1FTRW08L43KA12399"));
    PaymentDeskWindows desk(*client);
    qevFrmMakePayment window(*client, desk, 1);
    ASSERT_TRUE(window.prepareNote(buyerOf(stock), stock));
    DeskWindowHelpers::activate(window);
    enter(window, QStringLiteral("Cash"), 320);
    EXPECT_FALSE(window.CashChange);
    const struct {
        double applied;
        const char* answer; // the option marked before OK; none: closed unanswered
        double cash;
        double check;
    } steps[] = {
        {300, nullptr, 0, 20},
        {290, "optCash", 30, 0},
        {280, nullptr, 40, 0},
        {270, "optCheck", 0, 50},
        {260, nullptr, 0, 60},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.applied);
        window.wayPaid()->numTotal()->setValue(s.applied);
        bool asked = false;
        WindowTesting::whenModal("qevFrmChange", [&](QWidget* question) {
            asked = true;
            if (!s.answer) {
                question->close();
                return;
            }
            auto* option = DeskWindowHelpers::child<QRadioButton>(*question, s.answer);
            option->setFocus();
            QTest::keyClick(option, Qt::Key_Space);
            QTest::keyClick(option, Qt::Key_Return);
        });
        press(*window.wayPaid(), "cmdCalculateChange");
        EXPECT_TRUE(asked);
        EXPECT_NEAR(window.wayPaid()->cashChange(), s.cash, 0.005);
        EXPECT_NEAR(window.wayPaid()->checkChange(), s.check, 0.005);
        EXPECT_EQ(window.CashChange, s.cash > 0);
    }
    window.reject();
}

// Escape given to an open list of the window closes that list and nothing
// else: a cash sale's payment window stays open with what was entered.
TEST_F(ReceivePaymentWindowTest, EscapeInAnOpenListClosesOnlyTheList)
{
    qevFrmMakePayment window(*client, navigator, 1);
    window.setKind(qevFrmMakePayment::Kind::Retail);
    window.PassedAmt = 8692.59;
    window.setPassTo(3);
    window.setSale(QStringLiteral("Ann Buyer"), QStringLiteral("2004 Ford"), QDate::currentDate(),
                   false);
    DeskWindowHelpers::activate(window);
    enter(window, QStringLiteral("Cash"), 8700);
    window.wayPaid()->numTotal()->setValue(8692.59);
    press(*window.wayPaid(), "cmdCalculateChange");
    ASSERT_NEAR(window.wayPaid()->cashChange(), 7.41, 0.005);
    for (const char* name : {"cboWayPaid", "cboAccount"}) {
        SCOPED_TRACE(name);
        auto* list = DeskWindowHelpers::child<QComboBox>(*window.wayPaid(), name);
        ASSERT_TRUE(list->isVisible());
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down, Qt::AltModifier);
        ASSERT_TRUE(list->view()->isVisible());
        // The open list has the keyboard: the key reaches its rows.
        QTest::keyClick(list->view(), Qt::Key_Escape);
        QCoreApplication::processEvents();
        EXPECT_FALSE(list->view()->isVisible());
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.result(), 0);
    }
    EXPECT_EQ(window.wayPaid()->paymentList()->Count(), 1);
    window.reject();
}

// Working out the change shows the change boxes and the change account in
// the way-paid frame; the window keeps its width, and the opener's
// instruction beside it stays readable, not one word a line.
TEST_F(ReceivePaymentWindowTest, CalculateChangeKeepsTheWindowsWidthAndItsInstruction)
{
    qevFrmMakePayment window(*client, navigator, 1);
    window.setKind(qevFrmMakePayment::Kind::Retail);
    window.PassedAmt = 8692.59;
    window.setPassTo(3);
    window.setSale(QStringLiteral("Ann Buyer"), QStringLiteral("2004 Ford"), QDate::currentDate(),
                   false);
    DeskWindowHelpers::activate(window);
    auto* info = DeskWindowHelpers::child<QLabel>(*window.frames(), "lblInfo");
    ASSERT_EQ(info->text(), QStringLiteral("Please make cash deal payment for $8692.59"));
    const int width = window.width();
    const int lineHeight = info->fontMetrics().lineSpacing();
    enter(window, QStringLiteral("Cash"), 8700);
    window.wayPaid()->numTotal()->setValue(8692.59);
    press(*window.wayPaid(), "cmdCalculateChange");
    ASSERT_TRUE(DeskWindowHelpers::child<QWidget>(*window.wayPaid(), "cboAccount")->isVisible());
    QCoreApplication::processEvents();
    saveWindowScreenshot(window, QStringLiteral("receive-payment-cash-sale-change.png"));
    EXPECT_LE(window.width(), width) << "was " << width;
    // Seven words: two lines at most.
    EXPECT_LE(info->height(), 2 * lineHeight + info->contentsMargins().top() +
                                  info->contentsMargins().bottom() + 4)
        << info->width() << " wide";
    window.reject();
}

// The Customer Search window hands the customer and the chosen deal to the
// Receive Payment window and asks it for the note payment: the window opens
// on that deal with what is due.
TEST_F(ReceivePaymentWindowTest, TheCustomerSearchHandsOverCustomerAndDealBeforeTheNoteLoads)
{
    const qint32 stock = soldNote(QStringLiteral("1FTRW08L43KA12398"));
    PaymentDeskWindows desk(*client);
    qint32 shownStock = -1;
    int shownFrame = -1;
    WindowTesting::whenModal("qevFrmMakePayment", [&](QWidget* shown) {
        auto& window = static_cast<qevFrmMakePayment&>(*shown);
        shownStock = window.deal->stocknum();
        shownFrame = window.visibleFrame();
        window.reject();
    });
    auto chosen = std::make_shared<qevClsDeal>();
    chosen->setStocknum(stock);
    desk.receiveNotePayment(nullptr, 1, buyerOf(stock), chosen);
    EXPECT_EQ(shownStock, stock);
    EXPECT_EQ(shownFrame, 2);
    EXPECT_TRUE(buyerLock(stock).toString().isEmpty());
}
