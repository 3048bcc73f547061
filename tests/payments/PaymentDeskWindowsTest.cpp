#include "DeskWindowHelpers.h"
#include "FakeDeskNavigator.h"
#include "accounting/ui/qevCtrlAcctListCombo.h"
#include "common/qevClsErrorMsgs.h"
#include "controls/fuvCtlNumberBox.h"
#include "payments/ui/qevFrmRefund.h"
#include "payments/ui/qevFrmSearchByCustomer.h"
#include "platform/DbConnection.h"
#include "platform/MessageBox.h"
#include "service/qevClsVoreClient.h"
#include "support/PaymentDeskRows.h"
#include "support/ScriptedMessageBox.h"
#include "support/TestDatabase.h"
#include "support/WindowScreenshot.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

// The customer search and the refund window on a fresh database, driven
// through their controls.

namespace {

class PaymentDeskWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto connection = db.connect();
        PaymentDeskRows rows(*connection);
        rows.person(5, QStringLiteral("Ann"), QStringLiteral("O'Neil"), {},
                    QStringLiteral("123-45-6789"));
        rows.person(6, QStringLiteral("Bo"), QStringLiteral("O'Neill"), {},
                    QStringLiteral("123-45-6790"));
        rows.person(7, QStringLiteral("Cy"), QStringLiteral("Oneida"), {},
                    QStringLiteral("123-45-6791"));
        rows.person(8, QString(), QString(), QStringLiteral("Acme Hauling"),
                    QStringLiteral("98-7654321"));
        for (const auto& [stock, buyer] : {std::pair{20, 5}, std::pair{21, 6}, std::pair{22, 7}}) {
            rows.vehicle(stock, QStringLiteral("VIN%1").arg(stock),
                         QStringLiteral("S%1").arg(stock), 2004, 3);
            connection->execute(
                QStringLiteral("UPDATE tblDeal SET Buyer_1 = ? WHERE Stock_Number = ?"),
                {buyer, stock});
            connection->execute(QStringLiteral("INSERT INTO tblStatusChange (Status_ID, "
                                               "Stock_Number, Date_of_Status_Change, "
                                               "New_Status_Type) VALUES (?, ?, ?, ?)"),
                                {stock, stock, QDate(2026, 1, 2), stock == 22 ? 7 : 1});
        }
        rows.account(10, QStringLiteral("Parts"), 10);
        rows.account(12, QStringLiteral("Bank"));
        rows.transaction(1, {{10, 100}}, 5, -1, {}, 12);
        rows.transaction(2, {{10, 0.3}}, 5, -1, {}, 12);
    }

    static void activate(QWidget& window) { DeskWindowHelpers::activate(window); }

    template <typename Widget>
    static Widget* child(const QWidget& window, const char* name)
    {
        return DeskWindowHelpers::child<Widget>(window, name);
    }

    QStringList shownTexts() const
    {
        QStringList texts;
        for (const auto& request : boxes.shown())
            texts.append(request.title + QStringLiteral(": ") + request.text);
        return texts;
    }

    static constexpr qint32 cashier = 1;
    TestDatabase db;
    ScriptedMessageBox boxes;
    qevClsVoreClient client;
    FakeDeskNavigator navigator;
};

} // namespace

TEST_F(PaymentDeskWindowsTest, TheCustomerSearchFindsOneNeilByTheStartOfTheName)
{
    qevFrmSearchByCustomer window(navigator, cashier);
    activate(window);
    auto* lastName = child<QLineEdit>(window, "txtLastName");
    lastName->setFocus();
    QTest::keyClicks(lastName, QStringLiteral("o'neil"));
    saveWindowScreenshot(window, QStringLiteral("customer-search.png"));
    // O'Neil and O'Neill both begin so: the cashier picks the first.
    navigator.rowToChoose = 1;
    QTest::keyClick(lastName, Qt::Key_Return);
    EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join(u'\n').toStdString();
    ASSERT_EQ(navigator.asked,
              (QStringList{QStringLiteral("Choose Customer"), QStringLiteral("note")}));
    EXPECT_EQ(navigator.lastGrid.rowCount(), 3);
    ASSERT_TRUE(navigator.payer);
    EXPECT_EQ(navigator.payer->LastName(), QStringLiteral("O'Neil"));
    EXPECT_EQ(navigator.stock, -1);
    EXPECT_EQ(navigator.users, QList<qint32>{cashier});
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

TEST_F(PaymentDeskWindowsTest, ACustomerWithAClosedAccountOrNoMatchIsNotOffered)
{
    qevFrmSearchByCustomer window(navigator, cashier);
    activate(window);
    child<QLineEdit>(window, "txtLastName")->setText(QStringLiteral("Oneida"));
    window.cmdSearchClick();
    EXPECT_EQ(shownTexts(),
              QStringList{QStringLiteral("Error.: No Person Found with name:  Oneida")});
    EXPECT_TRUE(navigator.asked.isEmpty());

    // Wildcard characters are letters of the name.
    boxes.clear();
    child<QLineEdit>(window, "txtLastName")->setText(QStringLiteral("O%"));
    window.cmdSearchClick();
    EXPECT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(navigator.asked.isEmpty());
    EXPECT_TRUE(window.isVisible());
}

TEST_F(PaymentDeskWindowsTest, TheKindOfPaymentDecidesTheNextWindow)
{
    qevFrmSearchByCustomer window(navigator, cashier);
    activate(window);
    auto* byCar = child<QPushButton>(window, "cmdSearchByCar");
    EXPECT_TRUE(byCar->isVisible());
    QTest::mouseClick(window.optDeposit(), Qt::LeftButton);
    EXPECT_FALSE(byCar->isVisible());
    QTest::mouseClick(window.optNote(), Qt::LeftButton);
    EXPECT_TRUE(byCar->isVisible());
    QTest::mouseClick(window.optRefund(), Qt::LeftButton);
    window.cmdSearchClick();
    EXPECT_EQ(navigator.asked, QStringList{QStringLiteral("refund")});

    // A company customer is searched by the company name.
    qevFrmSearchByCustomer company(navigator, cashier);
    activate(company);
    QTest::mouseClick(company.optBuyerCompany(), Qt::LeftButton);
    EXPECT_TRUE(child<QWidget>(company, "fmeCompany")->isVisible());
    child<QLineEdit>(company, "txtCompanyName")->setText(QStringLiteral("acme"));
    QTest::mouseClick(child<QPushButton>(company, "cmdGetCompany"), Qt::LeftButton);
    EXPECT_EQ(company.person()->companyName(), QStringLiteral("Acme Hauling"));

    // Through the vehicle: buyer 1 of the chosen deal, without a search.
    qevFrmSearchByCustomer vehicle(navigator, cashier);
    activate(vehicle);
    navigator.noteDeal = 21;
    navigator.asked.clear();
    QTest::mouseClick(child<QPushButton>(vehicle, "cmdSearchByCar"), Qt::LeftButton);
    EXPECT_EQ(navigator.asked, (QStringList{QStringLiteral("vehicle"), QStringLiteral("note")}));
    EXPECT_EQ(navigator.payer->LastName(), QStringLiteral("O'Neill"));
    EXPECT_EQ(navigator.stock, 21);
}

TEST_F(PaymentDeskWindowsTest, ARefundOfExactlyThePaymentIsTakenToTheCent)
{
    // 0.10 in cash and 0.20 by check give back a payment of 0.30 whole.
    qevFrmRefund window(client, navigator, cashier);
    activate(window);
    QTest::mouseClick(child<QPushButton>(window, "cmdAddRefund"), Qt::LeftButton);
    navigator.madePayment = 2;
    QTest::mouseClick(child<QPushButton>(window, "cmdGetMadePayment"), Qt::LeftButton);
    child<qevCtrlAcctListCombo>(window, "cboAccount")->pickAcct(QStringLiteral("Bank"));
    child<fuvCtlNumberBox>(window, "numCash")->setValue(0.1);
    child<fuvCtlNumberBox>(window, "numcheck")->setValue(0.2);
    QTest::mouseClick(child<QPushButton>(window, "cmdOK"), Qt::LeftButton);
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Success!: Refund Added!")});
}

TEST_F(PaymentDeskWindowsTest, ARefundIsCheckedRecordedFoundAndDeletedForTheCashier)
{
    qevFrmRefund window(client, navigator, cashier);
    activate(window);
    QTest::mouseClick(child<QPushButton>(window, "cmdAddRefund"), Qt::LeftButton);
    EXPECT_FALSE(window.fmeChoose()->isVisible());
    EXPECT_TRUE(window.fmeAddRefund()->isVisible());

    // Every problem in one box; nothing stored.
    child<fuvCtlNumberBox>(window, "numCash")->setValue(10);
    QTest::mouseClick(child<QPushButton>(window, "cmdOK"), Qt::LeftButton);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(
        boxes.shown().first().text,
        QStringLiteral("Refund must be less than or equal to 0\r\nPlease choose an account to "
                       "deposit to."));

    navigator.madePayment = 1;
    QTest::mouseClick(child<QPushButton>(window, "cmdGetMadePayment"), Qt::LeftButton);
    EXPECT_EQ(child<QLineEdit>(window, "txtMadePayment")->text(),
              QStringLiteral("Bank 100 1/5/2026"));
    auto* account = child<qevCtrlAcctListCombo>(window, "cboAccount");
    account->pickAcct(QStringLiteral("Bank"));
    ASSERT_NE(account->ListIndex(), -1);
    child<fuvCtlNumberBox>(window, "numCash")->setValue(60);
    EXPECT_NEAR(child<fuvCtlNumberBox>(window, "numTotalRefund")->value(), 60.00, 0.005);
    saveWindowScreenshot(window, QStringLiteral("refund.png"));
    boxes.clear();
    QTest::mouseClick(child<QPushButton>(window, "cmdOK"), Qt::LeftButton);
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Success!: Refund Added!")});
    boxes.clear();
    QTest::mouseClick(child<QPushButton>(window, "cmdOK"), Qt::LeftButton);
    EXPECT_EQ(shownTexts(),
              QStringList{QStringLiteral("Error.: Refund cannot be for more than 40")});

    qevFrmRefund removal(client, navigator, 1);
    activate(removal);
    QTest::mouseClick(child<QPushButton>(removal, "cmdDeleteRefund"), Qt::LeftButton);
    auto* remove = child<QPushButton>(removal, "cmdDelete");
    EXPECT_FALSE(remove->isEnabled());
    QTest::mouseClick(child<QPushButton>(removal, "cmdRefund"), Qt::LeftButton);
    EXPECT_EQ(child<QLineEdit>(removal, "txtRefund")->text(), QStringLiteral("Ann O'Neil-60"));
    ASSERT_TRUE(remove->isEnabled());
    boxes.clear();
    boxes.answerNext(MessageBox::Answer::No);
    QTest::mouseClick(remove, Qt::LeftButton);
    EXPECT_EQ(db.connect()->scalar(QStringLiteral("SELECT COUNT(*) FROM tblRefund")).toInt(), 1);
    boxes.clear();
    QTest::mouseClick(remove, Qt::LeftButton);
    EXPECT_EQ(shownTexts().last(), QStringLiteral("Success!: Refund Deleted!"));
    boxes.clear();
    QTest::mouseClick(remove, Qt::LeftButton);
    EXPECT_EQ(shownTexts().last(),
              QStringLiteral("Error.: The refund was not found; nothing was deleted."));
}
