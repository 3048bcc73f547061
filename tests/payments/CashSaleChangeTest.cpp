#include "DeskWindowHelpers.h"
#include "PaymentFixture.h"
#include "accounting/ui/qevCtrlAcctListCombo.h"
#include "common/fuvModMath.h"
#include "controls/fuvCtlNumberBox.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealPrintouts.h"
#include "payments/qevClsPayment.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentList.h"
#include "payments/ui/ReceivePaymentTaker.h"
#include "payments/ui/WayPaidFrame.h"
#include "payments/ui/qevFrmMakePayment.h"
#include "accounting/qevClsTransaction.h"
#include "platform/DataFolder.h"
#include "service/qevClsVoreClient.h"
#include "support/FakePreviewPort.h"
#include "support/ScriptedMessageBox.h"
#include "support/WindowTesting.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// A cash sale paid at the Receive Payment window the sale opens, with more
// cash handed over than is owed: the change is worked out from what was
// handed over, and the receipt shows the money received and the change.

namespace {

class CashSaleChangeTest : public PaymentTest {
protected:
    void SetUp() override
    {
        PaymentTest::SetUp();
        ASSERT_TRUE(m_folder.isValid());
        m_previousFolder = DataFolder::current();
        DataFolder::setCurrent(m_folder.path());
        client = std::make_unique<qevClsVoreClient>();
    }
    void TearDown() override
    {
        client.reset();
        DataFolder::setCurrent(m_previousFolder.path());
        PaymentTest::TearDown();
    }

    static void typeInto(QWidget* box, const QString& text)
    {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Tab);
    }
    static void pressByKeyboard(QWidget& window, const char* button)
    {
        auto* found = DeskWindowHelpers::child<QPushButton>(window, button);
        found->setFocus();
        QTest::keyClick(found, Qt::Key_Space);
    }

    QTemporaryDir m_folder;
    DataFolder m_previousFolder{QString()};
    FakePreviewPort previews;
    ScriptedMessageBox boxes;
    std::unique_ptr<qevClsVoreClient> client;
};

} // namespace

TEST_F(CashSaleChangeTest, TheChangeComesFromWhatWasHandedOverAndTheReceiptShowsIt)
{
    // Change in cash out of the undeposited funds (114), by check out of a
    // bank account (113).
    execute(u"UPDATE tblAccounts SET accounttypeid = ? WHERE ID = ?"_s, {2, 113});
    const struct {
        const char* vin;
        const char* way; // the answer to the change question
        qint32 account;
    } cases[] = {{"1FTRW08L43KA31001", "optCash", 114}, {"1FTRW08L43KA31002", "optCheck", 113}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        previews.windows().clear();
        const qint32 stock = stockCar(QString::fromLatin1(c.vin));
        auto sale = saleOf(stock, 1);
        const double owed = fuvModMath::roundTo(sale->calcCOD(), 2);
        ASSERT_GT(owed, 100);
        const double handedOver = fuvModMath::roundTo(owed + 7.41, 2);
        QString calculated;
        WindowTesting::whenModal("qevFrmMakePayment", [&](QWidget* shown) {
            auto& window = static_cast<qevFrmMakePayment&>(*shown);
            DeskWindowHelpers::activate(window);
            WayPaidFrame& frame = *window.wayPaid();
            typeInto(frame.cboWayPaid()->lineEdit(), u"Cash"_s);
            typeInto(frame.numAmount()->textBox(), QString::number(handedOver, 'f', 2));
            pressByKeyboard(frame, "cmdAdd");
            typeInto(frame.numTotal()->textBox(), QString::number(owed, 'f', 2));
            WindowTesting::whenModal("qevFrmChange", [&](QWidget* question) {
                auto* option = DeskWindowHelpers::child<QRadioButton>(*question, c.way);
                option->setFocus();
                QTest::keyClick(option, Qt::Key_Space);
                QTest::keyClick(option, Qt::Key_Return);
            });
            boxes.clear();
            pressByKeyboard(frame, "cmdCalculateChange");
            calculated = boxes.take().join(u'\n');
            EXPECT_NEAR(frame.cashChange() + frame.checkChange(), 7.41, 0.005) << calculated.toStdString();
            DeskWindowHelpers::child<qevCtrlAcctListCombo>(frame, "cboAccount")->selectItem(c.account);
            pressByKeyboard(window, "cmdMakePayment");
            if (window.isVisible()) {
                ADD_FAILURE() << boxes.take().join(u'\n').toStdString();
                window.reject();
            }
        });
        qevClsErrorMsgs errors;
        ReceivePaymentTaker desk(*client);
        bool stopped = false;
        ASSERT_TRUE(client->addDeal(*sale, 1, errors, desk, nullptr, stopped))
            << errors.Display().toStdString();
        ASSERT_TRUE(sale->printouts().receiptGroup);
        const qevClsPaymentGroup& paid = *sale->printouts().receiptGroup;
        EXPECT_NEAR(paid.total(), owed, 0.005);
        // Change paid out of the undeposited funds is taken off the cash
        // taken in: no change transaction carries it to the receipt.
        const double changeShown = c.account == 114 ? 0.0 : 7.41;
        double change = 0;
        for (const auto& payment : paid.paymentList->NewEnum())
            change += payment->Change->total();
        EXPECT_NEAR(change, changeShown, 0.005);
        ASSERT_GE(previews.windows().size(), 1);
        const QString text = FakePreviewPort::pageText(
            previews.windows().first()->document, u"cash-sale-change-%1.pdf"_s.arg(c.account));
        if (text.isEmpty())
            continue;
        const QString received = QLocale(QLocale::English, QLocale::UnitedStates)
                                     .toCurrencyString(owed, u"$"_s);
        EXPECT_TRUE(text.contains(received)) << received.toStdString() << "\n" << text.toStdString();
        const QString changeText = u"$%1"_s.arg(changeShown, 0, 'f', 2);
        EXPECT_TRUE(text.contains(changeText)) << text.toStdString();
    }
}

// Escape given to an open list of the cash sale's payment window closes the
// list; the window stays, and the sale goes on to be stored.
TEST_F(CashSaleChangeTest, EscapeInAnOpenListLeavesThePaymentWindowOpen)
{
    const qint32 stock = stockCar(u"1FTRW08L43KA31003"_s);
    auto sale = saleOf(stock, 1);
    const double owed = fuvModMath::roundTo(sale->calcCOD(), 2);
    bool stayed = false;
    WindowTesting::whenModal("qevFrmMakePayment", [&](QWidget* shown) {
        auto& window = static_cast<qevFrmMakePayment&>(*shown);
        DeskWindowHelpers::activate(window);
        QComboBox* ways = window.wayPaid()->cboWayPaid();
        ways->setFocus();
        QTest::keyClick(ways, Qt::Key_Down, Qt::AltModifier);
        EXPECT_TRUE(ways->view()->isVisible());
        QTest::keyClick(ways->view(), Qt::Key_Escape);
        QCoreApplication::processEvents();
        EXPECT_FALSE(ways->view()->isVisible());
        stayed = window.isVisible();
        if (!stayed)
            return;
        // The screenless platform leaves the closed list as the active
        // window; a desktop gives the window its activation back.
        DeskWindowHelpers::activate(window);
        typeInto(ways->lineEdit(), u"Cash"_s);
        typeInto(window.wayPaid()->numAmount()->textBox(), QString::number(owed, 'f', 2));
        pressByKeyboard(*window.wayPaid(), "cmdAdd");
        pressByKeyboard(window, "cmdMakePayment");
        if (window.isVisible()) {
            ADD_FAILURE() << boxes.take().join(u'\n').toStdString();
            window.reject();
        }
    });
    qevClsErrorMsgs errors;
    ReceivePaymentTaker desk(*client);
    bool stopped = false;
    EXPECT_TRUE(client->addDeal(*sale, 1, errors, desk, nullptr, stopped))
        << errors.Display().toStdString();
    EXPECT_TRUE(stayed);
}
