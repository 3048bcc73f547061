#include "common/fuvModMath.h"
#include "controls/fuvCtlNumberBox.h"
#include "deal/qevClsDeal.h"
#include "parties/qevClsPerson.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentList.h"
#include "payments/qevClsPaymentType.h"
#include "payments/ui/PaymentDeskWindows.h"
#include "payments/ui/WayPaidFrame.h"
#include "payments/ui/qevFrmMakePayment.h"
#include "platform/DbConnection.h"
#include "platform/DbValue.h"
#include "repairs/RepairFixture.h"
#include "repairs/qevClsRepair.h"
#include "repairs/qevClsRepairList.h"
#include "repairs/ui/qevFrmRepairBill.h"
#include "service/SalePaymentTaker.h"
#include "service/qevClsVoreClient.h"
#include "support/ScriptedMessageBox.h"
#include "support/WindowScreenshot.h"
#include "support/WindowTesting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// A bill on no vehicle (stock number 0) paid on the spot: stored with its
// invoice and the payment that pays it, and removed with both.

namespace {

constexpr qint32 kPaidAtOnceUser = 1;
constexpr qint32 kPaidAtOncePayer = 5;
// Cash.
constexpr qint32 kPaidAtOnceWay = 1;

class RepairPaidAtOnceTest : public RepairFixture {
protected:
    void SetUp() override
    {
        RepairFixture::SetUp();
        db.connect()->execute(QStringLiteral("INSERT INTO tblPerson (ID, First_Name, Last_Name) "
                                             "VALUES (?, 'Pat', 'Payer')"),
                              {kPaidAtOncePayer});
    }
    // The worked example's bill (110.71) paid at once, in cash when paid.
    std::unique_ptr<qevClsRepair> paidBill(double paid)
    {
        auto bill = exampleBill(0, QDate::currentDate());
        bill->salesReciept = true;
        qevClsPaymentGroup& group = *bill->Payment();
        group.paymentType->setId(qevClsPaymentType::repair);
        group.paymentDate = bill->PickUpDate;
        group.placePaid = QStringLiteral("01");
        group.cust->setId(kPaidAtOncePayer);
        group.deal->setStocknum(0);
        if (paid > 0)
            group.paymentList->addTendered(kPaidAtOnceWay, paid);
        return bill;
    }
    QList<qint64> footprint() const
    {
        return {
            count(QStringLiteral("tblRepairs")),          count(QStringLiteral("tblMiscInvoices")),
            count(QStringLiteral("tblMiscInvoiceLines")), count(QStringLiteral("tblPaymentGroup")),
            count(QStringLiteral("tblPayment")),          count(QStringLiteral("tblPaymentLines"))};
    }

    qevClsVoreClient client;
};

// Takes the asked amount in cash, as a clerk at the payment window would.
class CashRepairPayment : public SalePaymentTaker {
public:
    bool takePayment(const Request& request, qevClsPaymentGroup& group) override
    {
        asked = request;
        group.paymentList->addTendered(kPaidAtOnceWay, request.amount);
        return true;
    }
    Request asked;
};

} // namespace

TEST_F(RepairPaidAtOnceTest, ABillPaidAtOnceIsInvoicedPaidAndRemovedWithItsPayment)
{
    auto bill = paidBill(110.71);
    ASSERT_TRUE(client.addRepair(kPaidAtOnceUser, *bill, errors)) << shown();

    const qint32 group = bill->Payment()->id;
    ASSERT_GT(group, 0);
    const QVariant invoice =
        value(QStringLiteral("SELECT invoiceID FROM tblRepairs WHERE Transaction_Number = ?"),
              {bill->id});
    EXPECT_EQ(DbValue::toLong(value(
                  QStringLiteral("SELECT groupID FROM tblRepairs WHERE Transaction_Number = ?"),
                  {bill->id})),
              group);
    ASSERT_GT(DbValue::toLong(invoice), 0);
    EXPECT_EQ(DbValue::toLong(value(
                  QStringLiteral("SELECT custID FROM tblMiscInvoices WHERE id = ?"), {invoice})),
              kPaidAtOncePayer);
    EXPECT_EQ(DbValue::toLong(value(
                  QStringLiteral("SELECT payType FROM tblPaymentGroup WHERE id = ?"), {group})),
              qevClsPaymentType::repair);
    const double paidLines = DbValue::toDouble(value(
        QStringLiteral("SELECT SUM(amount) FROM tblPaymentLines WHERE invoiceID = ?"), {invoice}));
    EXPECT_EQ(fuvModMath::roundTo(paidLines, 2), 110.71);

    // The list reads the group back; removal takes it, the invoice and the
    // bill.
    const auto listed = client.getRepairList(0, errors);
    ASSERT_EQ(listed->Count(), 1);
    qevClsRepair& stored = *listed->item(1);
    EXPECT_EQ(stored.Payment()->id, group);
    EXPECT_EQ(fuvModMath::roundTo(stored.Payment()->total(), 2), 110.71);
    ASSERT_TRUE(client.removeRepair(kPaidAtOnceUser, -1, stored, errors)) << shown();
    EXPECT_EQ(count(QStringLiteral("tblRepairs")), 0);
    EXPECT_EQ(count(QStringLiteral("tblMiscInvoices"), QStringLiteral("id = ?"), {invoice}), 0);
    EXPECT_EQ(count(QStringLiteral("tblPaymentGroup"),
                    QStringLiteral("id = ? AND (removed IS NULL OR removed = ?)"), {group, false}),
              0);
}

// The bill window always takes the payment first; a caller that hands in
// none gets the bill, its invoice to the payer and a payment group holding
// no payment, so the invoice stays owed.
TEST_F(RepairPaidAtOnceTest, ABillPaidAtOnceWithoutAPaymentIsStoredWithItsInvoiceStillOwed)
{
    auto bill = paidBill(0);
    ASSERT_TRUE(client.addRepair(kPaidAtOnceUser, *bill, errors)) << shown();
    EXPECT_EQ(footprint(), (QList<qint64>{1, 1, 2, 1, 0, 0}));
    EXPECT_GT(bill->id, 0);
    EXPECT_GT(bill->Payment()->id, 0);
    const QVariant invoice =
        value(QStringLiteral("SELECT invoiceID FROM tblRepairs WHERE Transaction_Number = ?"),
              {bill->id});
    EXPECT_EQ(count(QStringLiteral("tblPaymentLines"), QStringLiteral("invoiceID = ?"), {invoice}),
              0);
}

TEST_F(RepairPaidAtOnceTest, TheBillWindowTakesThePayersPaymentBeforeStoringTheBill)
{
    ScriptedMessageBox boxes;
    auto noVehicle = std::make_shared<qevClsDeal>();
    noVehicle->setStocknum(0);
    qevFrmRepairBill window(client);
    auto payments = std::make_shared<CashRepairPayment>();
    window.setPaymentTaker(payments);
    window.setPayerChooser([](qevFrmRepairBill& bill) {
        auto payer = std::make_shared<qevClsPerson>();
        payer->setId(kPaidAtOncePayer);
        payer->setFirstName(QStringLiteral("Pat"));
        payer->setLastName(QStringLiteral("Payer"));
        bill.receivePayer(payer);
    });
    window.setUp(noVehicle, kPaidAtOnceUser, QStringLiteral("01"));
    window.show();
    ASSERT_TRUE(window.chkDontChargeCustomer()->isChecked());
    window.chkDontChargeCustomer()->setChecked(false);
    EXPECT_EQ(window.lblSalesReciept()->text(), QStringLiteral("This bill will be paid Now"));
    EXPECT_EQ(window.txtPayer()->text(), QStringLiteral("Pat Payer"));
    window.mskRepairMade()->setText(QStringLiteral("Tire"));
    window.checkOurRepairMan()->setChecked(true);
    window.numLabor()->setValue(40);
    // The payment window is asked with the day of the repair; the stored
    // payment is dated the pick-up day.
    const QDate repaired = QDate::currentDate().addDays(-2);
    window.dtpRepairDate()->setDate(repaired);
    window.dtpPickUpDate()->setDate(QDate::currentDate());
    window.cmdOK_Click();

    EXPECT_EQ(payments->asked.paymentDate, repaired);
    EXPECT_EQ(window.repair().Payment()->paymentDate, QDate::currentDate());
    EXPECT_EQ(boxes.shown().last().text, QStringLiteral("Repair Bill Entered"))
        << boxes.shown().last().text.toStdString();
    EXPECT_EQ(payments->asked.passTo, SalePaymentTaker::PassTo::Repair);
    EXPECT_EQ(payments->asked.option, QStringLiteral("Repair"));
    EXPECT_EQ(payments->asked.amount, 40.00);
    EXPECT_EQ(payments->asked.customer, QStringLiteral("Pat Payer"));
    EXPECT_TRUE(window.cmdPrintReciept()->isVisible());
    const qint32 group = window.repair().Payment()->id;
    ASSERT_GT(group, 0);
    EXPECT_EQ(DbValue::toLong(
                  value(QStringLiteral("SELECT cust FROM tblPaymentGroup WHERE id = ?"), {group})),
              kPaidAtOncePayer);
    saveWindowScreenshot(window, QStringLiteral("qevFrmRepairBill-paid-at-once.png"));
}

// The clerk closes the payment window without taking the money.
class CancelledRepairPayment : public SalePaymentTaker {
public:
    bool takePayment(const Request&, qevClsPaymentGroup&) override { return false; }
};

TEST_F(RepairPaidAtOnceTest, AClosedPaymentWindowSaysSoAndStoresNothing)
{
    ScriptedMessageBox boxes;
    const QList<qint64> before = footprint();
    auto noVehicle = std::make_shared<qevClsDeal>();
    noVehicle->setStocknum(0);
    qevFrmRepairBill window(client);
    window.setPaymentTaker(std::make_shared<CancelledRepairPayment>());
    window.setPayerChooser([](qevFrmRepairBill& bill) {
        auto payer = std::make_shared<qevClsPerson>();
        payer->setId(kPaidAtOncePayer);
        payer->setLastName(QStringLiteral("Payer"));
        bill.receivePayer(payer);
    });
    window.setUp(noVehicle, kPaidAtOnceUser, QStringLiteral("01"));
    window.show();
    window.chkDontChargeCustomer()->setChecked(false);
    window.mskRepairMade()->setText(QStringLiteral("Tire"));
    window.checkOurRepairMan()->setChecked(true);
    window.numLabor()->setValue(40);
    window.cmdOK_Click();

    ASSERT_FALSE(boxes.shown().isEmpty());
    EXPECT_EQ(boxes.shown().last().text,
              QStringLiteral("An Error Has Occured: Error with payment, please try again."));
    EXPECT_EQ(boxes.shown().last().title, QStringLiteral("Error."));
    EXPECT_EQ(footprint(), before);
    EXPECT_TRUE(window.cmdOK()->isEnabled());
}

TEST_F(RepairPaidAtOnceTest, ThePaymentWindowTakesTheRepairPaymentInCash)
{
    ScriptedMessageBox boxes;
    // The money goes to undeposited funds; change comes out of clearing.
    db.connect()->execute(QStringLiteral("INSERT INTO tblAccounts (ID, Name, accounttypeid, "
                                         "bucketid) VALUES (14, 'Undeposited', 1, 14), (15, "
                                         "'Clearing', 1, 15)"));
    auto noVehicle = std::make_shared<qevClsDeal>();
    noVehicle->setStocknum(0);
    qevFrmRepairBill window(client);
    window.setPaymentTaker(PaymentDeskWindows::salePayments(client));
    window.setPayerChooser([](qevFrmRepairBill& bill) {
        auto payer = std::make_shared<qevClsPerson>();
        payer->setId(kPaidAtOncePayer);
        payer->setLastName(QStringLiteral("Payer"));
        bill.receivePayer(payer);
    });
    window.setUp(noVehicle, kPaidAtOnceUser, QStringLiteral("01"));
    window.show();
    window.chkDontChargeCustomer()->setChecked(false);
    window.mskRepairMade()->setText(QStringLiteral("Tire"));
    window.checkOurRepairMan()->setChecked(true);
    window.numLabor()->setValue(40);
    QString instruction;
    WindowTesting::whenModal("qevFrmMakePayment", [&instruction](QWidget* widget) {
        auto* payment = static_cast<qevFrmMakePayment*>(widget);
        instruction = payment->findChild<QLabel*>(QStringLiteral("lblInfo"))->text();
        WayPaidFrame* frame = payment->wayPaid();
        frame->cboWayPaid()->setCurrentIndex(frame->cboWayPaid()->findText(QStringLiteral("Cash")));
        frame->numAmount()->setValue(40);
        QTest::mouseClick(frame->findChild<QPushButton*>(QStringLiteral("cmdAdd")), Qt::LeftButton);
        QTest::mouseClick(payment->findChild<QPushButton*>(QStringLiteral("cmdMakePayment")),
                          Qt::LeftButton);
        if (payment->isVisible())
            payment->reject();
    });
    window.cmdOK_Click();

    EXPECT_EQ(instruction, QStringLiteral("Please make repair payment for $40.00"));
    ASSERT_FALSE(boxes.shown().isEmpty());
    EXPECT_EQ(boxes.shown().last().text, QStringLiteral("Repair Bill Entered"))
        << boxes.shown().last().text.toStdString();
    const qint32 group = window.repair().Payment()->id;
    ASSERT_GT(group, 0);
    EXPECT_EQ(DbValue::toLong(value(
                  QStringLiteral("SELECT payType FROM tblPaymentGroup WHERE id = ?"), {group})),
              qevClsPaymentType::repair);
    EXPECT_EQ(fuvModMath::roundTo(DbValue::toDouble(value(
                                      QStringLiteral("SELECT SUM(l.amount) FROM tblPaymentLines l "
                                                     "JOIN tblPayment p ON p.id = l.paymentID "
                                                     "WHERE p.paymentGroupID = ?"),
                                      {group})),
                                  2),
              40.00);
}
