#include "deal/qevClsDeal.h"
#include "inventory/qevClsCar.h"

#include <QLocale>
#include <gtest/gtest.h>

// Amounts in the deal list and the one-line summary are plain numbers: a
// round price of a hundred thousand or more must not turn into "1e+05".
TEST(qevClsDealColumnAmounts, RoundAndLargeAmountsStayPlainNumbers)
{
    const QString point = QLocale().decimalPoint();
    struct Case {
        double amount;
        QString text;
    };
    const QList<Case> cases{{100000, QStringLiteral("100000")},
                            {200000, QStringLiteral("200000")},
                            {1000000, QStringLiteral("1000000")},
                            {250000.5, QStringLiteral("250000") + point + QStringLiteral("5")},
                            {950.5, QStringLiteral("950") + point + QStringLiteral("5")},
                            {0.1 + 0.2, QStringLiteral("0") + point + QStringLiteral("3")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        qevClsDeal deal;
        deal.setSellPrice(c.amount);
        deal.setDebtAtPurchaseTime(c.amount);
        deal.car().setAcv(c.amount);
        deal.car().setBuyAmount(c.amount);
        EXPECT_EQ(deal.Column(13), c.text);
        EXPECT_EQ(deal.Column(5), c.text);
        qevClsDeal::setHidePrices(true);
        EXPECT_EQ(deal.Column(3), c.text);
        qevClsDeal::setHidePrices(false);
        EXPECT_EQ(deal.getPrintOut(true, false, false, false, false, false, false, false, false,
                                   false, false, false, false),
                  QStringLiteral(" Buy Amount: ") + c.text);
    }
}
