#include "DealFixture.h"
#include "common/qevClsArray.h"
#include "common/qevClsErrorMsgs.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsMiscRecords.h"
#include "records/qevClsAlert.h"
#include "service/qevClsVoreClient.h"

#include <QDateTime>
#include <QLocale>

// What the payment desk and the payoff window are warned of before a
// customer pays: the account's own warnings, then its alerts.

namespace {

class OwedForDealWarningsTest : public DealTest {
protected:
    QStringList warningsOf(qint32 stock)
    {
        double payoff = 0, notePayment = 0, dueNow = 0, futureDue = 0, behind = 0, left = 0,
               payoffWsc = 0;
        qevClsMiscRecords misc;
        QDate futureDate;
        qevClsArray warnings;
        warnings.AddItem(QStringLiteral("left from before"));
        QDateTime serverTime;
        qint16 perYear = 0;
        qevClsErrorMsgs errors;
        EXPECT_TRUE(client.getOwedForDeal(stock, QDate::currentDate(), payoff, notePayment, dueNow,
                                          misc, futureDate, futureDue, 1, warnings, behind, left,
                                          false, serverTime, perYear, payoffWsc, errors))
            << errors.Display().toStdString();
        client.unlockBuyerTable(stock, errors);
        QStringList texts;
        for (int i = 0; i < warnings.getUpper(); ++i)
            texts.append(warnings.getItemAtIndex(i).toString());
        return texts;
    }

    qevClsVoreClient client;
};

} // namespace

TEST_F(OwedForDealWarningsTest, TheNotesOwnWarningsComeBeforeItsAlerts)
{
    std::unique_ptr<qevClsDeal> deal = saleOf(stockCar(QStringLiteral("1HGCM82633A004352")), 3);
    qevClsErrorMsgs errors;
    ASSERT_EQ(sell(*deal, errors), 1) << errors.Display().toStdString();
    const qint32 stock = deal->stocknum();
    qevClsAlert alert;
    alert.setAlert(QStringLiteral("Call before repossessing"));
    ASSERT_TRUE(alert.addToDB(stock, errors)) << errors.Display().toStdString();

    // An alert warns with the day it was written. The note's insurance has
    // no expiry stored: it expired on the calendar's day 0.
    const QStringList warnings = warningsOf(stock);
    const QString today = QDate::currentDate().toString(QStringLiteral("M/d/yyyy"));
    EXPECT_EQ(warnings,
              (QStringList{QStringLiteral("Insurance Expires ") +
                               QStringLiteral("12/30/1899"),
                           QStringLiteral("Insurance is of Coverage "),
                           today + QStringLiteral(" Call before repossessing")}));
}
