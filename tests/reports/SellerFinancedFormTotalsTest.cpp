#include "reports/SellerFinancedFormTotals.h"

#include "common/TextForm.h"
#include "reports/QXVclsSFTRSingleCounty.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// A county whose taxable total is the given amount, read from a text form.
QXVclsSFTRSingleCounty countyOf(double taxable, double r25, double s25, double r1, double s1)
{
    QStringList fields{u"QXVclsSFTRSingleCounty"_s,
                       u"1"_s,
                       u"0"_s,
                       QString::number(taxable),
                       u"False"_s,
                       u"True"_s,
                       u"3/1/2024"_s};
    for (int i = 7; i <= 16; ++i)
        fields << u"0"_s;
    fields << QString() << QString() << QString() << QString() << QString();
    fields << QString::number(r25) << QString::number(s25) << QString::number(r1)
           << QString::number(s1);
    QString text;
    for (const QString& field : fields)
        text += field + TextForm::separator(128);
    QXVclsSFTRSingleCounty county;
    county.FromString(text);
    return county;
}

} // namespace

TEST(SellerFinancedFormTotals, DiscountsOnTheNineteenthAndNoneOnTheTwentieth)
{
    const QXVclsSFTRSingleCounty a = countyOf(10000, 1000, 25, 400, 4);
    const QXVclsSFTRSingleCounty b = countyOf(6000, 0, 0, 600, 6);
    struct Case {
        QDate today;
        double taxDiscount;
        double surchargeDiscount;
    };
    for (const Case& c : {Case{QDate(2024, 4, 19), 16000 * 0.005 * 0.0625, 35 * 0.005},
                          Case{QDate(2024, 4, 20), 0, 0}, Case{QDate(2024, 4, 30), 0, 0}}) {
        const SellerFinancedFormTotals t = SellerFinancedFormTotals::of({&a, &b}, 0.0625, c.today);
        EXPECT_NEAR(t.taxable, 16000, 0.005);
        EXPECT_NEAR(t.receipts25, 1000, 0.005);
        EXPECT_NEAR(t.surcharge25, 25, 0.005);
        EXPECT_NEAR(t.receipts1, 1000, 0.005);
        EXPECT_NEAR(t.surcharge1, 10, 0.005);
        EXPECT_NEAR(t.tax, 1000, 0.005);
        EXPECT_NEAR(t.taxDiscount, c.taxDiscount, 0.005) << c.today.day();
        EXPECT_NEAR(t.surchargeDiscount, c.surchargeDiscount, 0.005) << c.today.day();
        EXPECT_NEAR(t.taxDue(), 1000 - c.taxDiscount, 0.005);
        EXPECT_NEAR(t.surchargeDue(), 35 - c.surchargeDiscount, 0.005);
        EXPECT_NEAR(t.amountDue(), 1035 - c.taxDiscount - c.surchargeDiscount, 0.005);
    }
    // On the 19th the surcharge due is 99.5 % of the total surcharge.
    const auto early = SellerFinancedFormTotals::of({&a, &b}, 0.0625, QDate(2024, 4, 19));
    EXPECT_NEAR(early.surchargeDue(), 35 * 0.995, 1e-9);
    const auto none = SellerFinancedFormTotals::of({}, 0.0625, QDate(2024, 4, 19));
    EXPECT_EQ(none.amountDue(), 0.0);
}
