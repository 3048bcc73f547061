#include "reports/SellerFinancedReturnLines.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

class SellerFinancedReturn : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override { QLocale::setDefault(m_locale); }

private:
    QLocale m_locale;
};

} // namespace

TEST_F(SellerFinancedReturn, LinesTwoToTenFromTheShownTaxableTotal)
{
    struct Case {
        const char* name;
        QString taxable;
        double rate;
        QDate today;
        QStringList lines; // #2 to #10
    };
    const Case cases[] = {
        {"on the 19th the discount applies",
         u"16,000.00"_s,
         0.0625,
         QDate(2024, 4, 19),
         {u"16,000.00"_s, u"0.0625"_s, u"1,000.00"_s, u"0.00"_s, u"1,000.00"_s, u"5.00"_s,
          u"995.00"_s, u"0.00"_s, u"995.00"_s}},
        {"on the 20th it does not",
         u"16,000.00"_s,
         0.0625,
         QDate(2024, 4, 20),
         {u"16,000.00"_s, u"0.0625"_s, u"1,000.00"_s, u"0.00"_s, u"1,000.00"_s, u"0.00"_s,
          u"1,000.00"_s, u"0.00"_s, u"1,000.00"_s}},
        {"a half cent rounds away from zero",
         u"1,975.20"_s,
         0.0625,
         QDate(2024, 4, 1),
         {u"1,975.20"_s, u"0.0625"_s, u"123.45"_s, u"0.00"_s, u"123.45"_s, u"0.62"_s, u"122.83"_s,
          u"0.00"_s, u"122.83"_s}},
        {"no rate",
         u"500.00"_s,
         0,
         QDate(2024, 4, 1),
         {u"500.00"_s, u"0"_s, u"0.00"_s, u"0.00"_s, u"0.00"_s, u"0.00"_s, u"0.00"_s, u"0.00"_s,
          u"0.00"_s}},
    };
    for (const Case& c : cases) {
        const SellerFinancedReturnLines l =
            SellerFinancedReturnLines::compute(c.taxable, c.rate, c.today);
        EXPECT_EQ((QStringList{l.totalTaxable, l.taxRate, l.totalTax, l.prepayments, l.netTax,
                               l.onTimeDiscount, l.totalTaxDue, l.penalty, l.amountDue}),
                  c.lines)
            << c.name;
    }
}

TEST_F(SellerFinancedReturn, TheTotalAddsTheShownAmounts)
{
    const QString shown = SellerFinancedReturnLines::standard(0.334);
    EXPECT_EQ(shown, u"0.33"_s);
    EXPECT_EQ(SellerFinancedReturnLines::totalOfShown({shown, shown, shown}), u"0.99"_s);
    EXPECT_EQ(SellerFinancedReturnLines::standard(1234.5), u"1,234.50"_s);
    EXPECT_EQ(SellerFinancedReturnLines::standard(-0.004), u"0.00"_s);
    EXPECT_EQ(SellerFinancedReturnLines::standard(-1234.565), u"-1,234.57"_s);
    EXPECT_EQ(SellerFinancedReturnLines::standard(0.125), u"0.13"_s);
    EXPECT_EQ(SellerFinancedReturnLines::shown(u"1,234.50"_s), 1234.5);
    EXPECT_EQ(SellerFinancedReturnLines::shown(QString()), 0.0);
}
