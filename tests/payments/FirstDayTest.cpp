#include "PaymentFixture.h"
#include "app/DatabaseBootstrap.h"
#include "app/NewDatabaseSeed.h"
#include "controls/fuvCtlCheckList.h"
#include "controls/fuvCtlNumberBox.h"
#include "deal/qevClsDeal.h"
#include "inventory/qevClsCar.h"
#include "inventory/ui/qevFrmAddVehicleToInventory.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentList.h"
#include "payments/qevClsPaymentType.h"
#include "payments/qevClsWayPaid.h"
#include "platform/DbConnection.h"
#include "service/qevClsVoreClient.h"
#include "support/ScriptedMessageBox.h"
#include "support/WindowTesting.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

const TestDatabase::Builder notLaidOut = [](DbConnection&) {
};

} // namespace

// A database the program has just created, without any set-up: the first
// car is stocked through the add-car window, sold for cash, another sold on
// a note, and a payment is taken; everything books on the seeded accounts.
class FirstDayTest : public PaymentTest {
protected:
    void SetUp() override
    {
        db = std::make_unique<TestDatabase>(notLaidOut);
        DatabaseBootstrap bootstrap;
        ASSERT_EQ(bootstrap.prepare(db->config()), DatabaseBootstrap::Outcome::Ready)
            << bootstrap.message().toStdString();
        // The wholesaler the cars come from, as the company chooser adds it.
        execute(QStringLiteral("INSERT INTO tblCompanies (ID, Company_Name, isDealer, isAuction, "
                               "isCurrent) VALUES (?, ?, ?, ?, ?)"),
                {3, QStringLiteral("Lone Star Wholesale"), true, false, true});
    }

    void typeAndLeave(QWidget* widget, const QString& text)
    {
        widget->setFocus();
        QTest::keyClicks(widget, text);
        QTest::keyClick(widget, Qt::Key_Tab);
        QCoreApplication::processEvents();
    }

    // Stocks the car through the add-car window as the seeded administrator.
    qint32 stockThroughWindow(const QString& vin, const QString& model)
    {
        qevClsVoreClient client;
        qevFrmAddVehicleToInventory window(
            client, CompanionProgram(QString(), [](const QString&, const QStringList&, QString&) {
                return true;
            }));
        window.setNumUser(1);
        window.show();
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        const auto box = [&window](const char* name) {
            return window.findChild<QWidget*>(QString::fromLatin1(name));
        };
        auto* vinBox = window.findChild<QLineEdit*>(QStringLiteral("mskVin"));
        vinBox->setFocus();
        QTest::keyClicks(vinBox, vin);
        QTest::keyClick(vinBox, Qt::Key_Tab);
        typeAndLeave(box("cboMake"), QStringLiteral("hon"));
        typeAndLeave(box("cboModel"), model);
        typeAndLeave(box("cboBody"), QStringLiteral("4dr"));
        typeAndLeave(window.findChild<fuvCtlNumberBox*>(QStringLiteral("numMileage"))->textBox(),
                     QStringLiteral("120500"));
        typeAndLeave(box("cboTitleType"), QStringLiteral("clear"));
        typeAndLeave(box("cboBuyer"), QStringLiteral("admin"));
        typeAndLeave(box("cboSalesLocation"), QStringLiteral("01"));
        window.findChild<QDateEdit*>(QStringLiteral("dtpBuyDate"))->setDate(QDate(2026, 3, 10));
        typeAndLeave(window.findChild<fuvCtlNumberBox*>(QStringLiteral("numBuyAmount"))->textBox(),
                     QStringLiteral("4000"));
        window.findChild<fuvCtlCheckList*>(QStringLiteral("lstColor"))->setSelected(0, true);
        WindowTesting::whenModal("qevFrmChooseCompany", [](QWidget* chooser) {
            auto* grid = chooser->findChild<QTableWidget*>(QStringLiteral("DBGrid1"));
            ASSERT_NE(grid, nullptr);
            ASSERT_EQ(grid->rowCount(), 1);
            grid->setFocus();
            QTest::keyClick(grid, Qt::Key_Return);
        });
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("cmdFindDealerSource")),
                          Qt::LeftButton);
        EXPECT_EQ(window.findChild<QComboBox*>(QStringLiteral("cboMake"))->currentText(),
                  QStringLiteral("Honda"));
        EXPECT_EQ(window.findChild<QComboBox*>(QStringLiteral("cboModel"))->currentText(), model);
        WindowTesting::saveScreenshot(window, QStringLiteral("first-day-add-car.png"));
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
        return value(QStringLiteral("SELECT Stock_Number FROM tblDeal WHERE "
                                    "Vehicle_Identification_Number = ? AND Sale_Type = 0"),
                     {vin})
            .toInt();
    }

    ScriptedMessageBox boxes;
};

TEST_F(FirstDayTest, ACarIsStockedSoldForCashAndOnANoteAndAPaymentIsTaken)
{
    qevClsVoreClient client;
    qevClsErrorMsgs errors;
    ASSERT_TRUE(client.checkBuckets(errors)) << errors.Display().toStdString();

    // The model is listed for its make first, as the preferences window does.
    const qint64 honda = value(QStringLiteral("SELECT Make_ID FROM tblMakes WHERE Make_Type = ?"),
                               {QStringLiteral("Honda")})
                             .toLongLong();
    qint64 accord = -1;
    qint64 hondaAccord = -1;
    ASSERT_TRUE(client.addModel(1, QStringLiteral("Accord"), accord, errors))
        << errors.Display().toStdString();
    ASSERT_TRUE(client.addMakeModelCombo(1, honda, accord, hondaAccord, errors))
        << errors.Display().toStdString();
    const qint32 cash =
        stockThroughWindow(QStringLiteral("1HGCM82633A004352"), QStringLiteral("Accord"));
    ASSERT_FALSE(boxes.shown().isEmpty());
    ASSERT_GT(cash, 0) << boxes.shown().first().text.toStdString();
    EXPECT_EQ(boxes.shown().first().text, QStringLiteral("Car Added."));
    qevClsCar stocked;
    stocked.fromStock(cash);
    EXPECT_EQ(stocked.Make(), QStringLiteral("Honda"));
    EXPECT_EQ(stocked.Model(), QStringLiteral("Accord"));
    EXPECT_EQ(count(QStringLiteral("tblModels")), 1);
    // The second car of the model finds it listed as well.
    const qint32 financed =
        stockThroughWindow(QStringLiteral("1HGCM82633A004353"), QStringLiteral("Accord"));
    ASSERT_GT(financed, 0);
    EXPECT_EQ(count(QStringLiteral("tblModels")), 1);
    // One pair of its own beside the new database's catch-all pair.
    EXPECT_EQ(count(QStringLiteral("tblMakeModel"), QStringLiteral("ID <> ?"),
                    {qevClsCar::unlistedMakeModel}),
              1);

    auto sale = saleOf(cash, 1);
    ASSERT_EQ(sell(*sale, errors), 1) << errors.Display().toStdString();
    auto note = saleOf(financed, 3);
    note->dealPayment().paymentType->setId(qevClsPaymentType::down);
    note->dealPayment().paymentList->addTendered(qevClsWayPaid::cash, 5000);
    ASSERT_EQ(sell(*note, errors), 1) << errors.Display().toStdString();
    auto payment = groupOf(qevClsPaymentType::account, {{qevClsWayPaid::cash, 300}});
    ASSERT_TRUE(post(*payment, financed, errors)) << errors.Display().toStdString();

    // The sales and the payment booked on the seeded accounts, and only there.
    const QString onAccount = QStringLiteral(
        "SELECT SUM(l.amount) FROM tblMiscInvoiceLines l JOIN tblDeal d ON d.invoiceID = "
        "l.invoiceID WHERE d.Stock_Number = ? AND l.fromAccount = ?");
    EXPECT_NEAR(value(onAccount, {cash, 8}).toDouble(), 10000.00, 0.005); // Vehicle Sales
    EXPECT_NEAR(value(onAccount, {financed, 8}).toDouble(), 10000.00, 0.005);
    EXPECT_EQ(count(QStringLiteral("tblMiscInvoiceLines"),
                    QStringLiteral("toAccount NOT IN (SELECT ID FROM tblAccounts) OR fromAccount "
                                   "NOT IN (SELECT ID FROM tblAccounts)")),
              0);
    EXPECT_GT(count(QStringLiteral("tblPayment")), 0);
    EXPECT_TRUE(bookProblems().isEmpty()) << bookProblems().join(u'\n').toStdString();
}
