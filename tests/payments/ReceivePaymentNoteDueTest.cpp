#include "DeskWindowHelpers.h"
#include "FakeDeskNavigator.h"
#include "SoldNoteFixture.h"
#include "payments/ui/qevFrmMakePayment.h"
#include "service/qevClsVoreClient.h"
#include "support/ScriptedMessageBox.h"
#include "support/WindowScreenshot.h"

#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

// The Payment Due frame of a note account as the cashier reads it.

namespace {

class ReceivePaymentNoteDueTest : public SoldNoteTest {
protected:
    QString shown(const QWidget& window, const char* name) const
    {
        const QString objectName = QString::fromLatin1(name);
        if (const auto* label = window.findChild<QLabel*>(objectName))
            return label->text();
        if (const auto* box = window.findChild<QLineEdit*>(objectName))
            return box->text();
        ADD_FAILURE() << name;
        return {};
    }

    ScriptedMessageBox boxes;
    FakeDeskNavigator navigator;
};

} // namespace

// Two installments of 220.00 fell due and were not paid: nothing more is
// due today, so the note amount due now is 0 and the arrears stand under
// "Amount behind" and in the total. Every amount reads in its US form.
TEST_F(ReceivePaymentNoteDueTest, ANoteBehindShowsItsAmountsInTheirUsForm)
{
    Terms terms;
    // Due 45 days ago and a month later: two in the past, the next in the
    // future, whatever today's day of the month.
    terms.firstDue = QDate::currentDate().addDays(-45);
    terms.sold = terms.firstDue.addDays(-30);
    terms.price = 3000;
    terms.financed = 2400;
    terms.count = 12;
    terms.payment = 220;
    terms.paymentPT = 220;
    terms.apr = 0.18;
    const qint32 stock = sellNote(QStringLiteral("1FTRW08L43KA12345"), terms);
    qevClsVoreClient client;
    qevFrmMakePayment window(client, navigator, 1);
    ASSERT_TRUE(window.prepareNote(DeskWindowHelpers::buyerOf(stock), stock));
    DeskWindowHelpers::activate(window);
    saveWindowScreenshot(window, QStringLiteral("receive-payment-note-behind.png"));
    EXPECT_EQ(shown(window, "lblNoteDue"), QStringLiteral("Next Note Payment"));
    EXPECT_EQ(shown(window, "txtNoteAmountDue"), QStringLiteral("0.00"));
    EXPECT_EQ(shown(window, "lblBehindAhead"), QStringLiteral("Amount behind"));
    EXPECT_EQ(shown(window, "txtAmountBehind"), QStringLiteral("440.00"));
    EXPECT_EQ(shown(window, "txtDateDue"),
              QDate::currentDate().toString(QStringLiteral("M/d/yyyy")));
    EXPECT_EQ(shown(window, "txtTotaldue"), QStringLiteral("440.00"));
    window.reject();
}
