#include "reports/InventoryTaxStatementForm.h"

#include "common/TextForm.h"
#include "forms/ScannedFormPainter.h"
#include "reports/QXVclsInventoryTaxReport.h"
#include "reports/ui/QXVfrmVehicleInventoryTax.h"

#include <QLocale>
#include <QStringList>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// The statement's pages written through a painter that records every text
// with its point, as the form images' pixels place them.

namespace {

class RecordingPainter final : public ScannedFormPainter {
public:
    struct Text {
        int x;
        int y;
        QString text;
        bool right;
    };
    void setFontHeight(int pixels) override { height = pixels; }
    void setRightAligned(bool right) override { m_right = right; }
    void drawText(int x, int y, const QString& text) override
    {
        texts.append({x, y, text, m_right});
    }
    QString at(int x, int y) const
    {
        for (const Text& t : texts)
            if (t.x == x && t.y == y)
                return t.text;
        return u"<none>"_s;
    }
    QStringList all() const
    {
        QStringList list;
        for (const Text& t : texts)
            list.append(t.text);
        return list;
    }

    int height = 0;
    QList<Text> texts;

private:
    bool m_right = false;
};

// A statement of n sales, each of price 12345.6 with a twelfth of it as
// unit property tax, read from its text form.
QXVclsInventoryTaxReport statementOf(int n)
{
    VehiclesSold list;
    for (int i = 0; i < n; ++i)
        list.Add(QDate(2024, 3, 1 + i % 28), 2019, u"Ford"_s, u"VIN%1"_s.arg(i),
                 u"Buyer %1"_s.arg(i), u"MV"_s, 12345.6, 12345.6 / 12, QString::number(i),
                 QString::number(i));
    QStringList fields(30);
    fields[0] = list.ToString();
    fields[1] = u"01"_s;
    fields[3] = u"3/14/2024"_s;
    fields[4] = u"12/30/1899"_s;
    fields[14] = u"Best Cars"_s;
    fields[15] = u"ACC-9"_s;
    fields[16] = u"9 Lot Rd"_s;
    fields[17] = u"Plano, TX 75023"_s;
    fields[18] = u"0.0021"_s;
    fields[19] = u"P12345"_s;
    fields[20] = QString::number(n * 12345.6 / 12, 'g', 17);
    for (int i = 21; i <= 28; ++i)
        fields[i] = u"0"_s;
    fields[21] = QString::number(n);
    fields[25] = QString::number(n * 12345.6, 'g', 17);
    fields[29] = QString::number(2 + (n + 18) / 19);
    QString text;
    for (const QString& field : fields)
        text += field + TextForm::separator(128);
    QXVclsInventoryTaxReport statement;
    statement.FromString(text);
    return statement;
}

class StatementForm : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override { QLocale::setDefault(m_locale); }

    static RecordingPainter drawn(const QXVclsInventoryTaxReport& statement, int page)
    {
        RecordingPainter painter;
        InventoryTaxStatementForm::draw(painter, statement, page, u"Pat"_s, u"Owner"_s);
        return painter;
    }

private:
    QLocale m_locale;
};

} // namespace

TEST_F(StatementForm, TheFirstPageAndItsPageCount)
{
    const QXVclsInventoryTaxReport statement = statementOf(20);
    ASSERT_EQ(statement.NumPages(), 4);
    const RecordingPainter page = drawn(statement, 1);
    EXPECT_EQ(page.height, 37);
    EXPECT_EQ(page.at(1190, 450), u"03"_s);
    EXPECT_EQ(page.at(1475, 450), u"2024"_s);
    EXPECT_EQ(page.at(1845, 450), u"1"_s);
    EXPECT_EQ(page.at(2180, 450), u"4"_s);
    EXPECT_EQ(page.at(50, 2420), u"Best Cars"_s);
    EXPECT_EQ(page.at(50, 2800), u"Pat"_s);
    EXPECT_EQ(page.at(1680, 2800), u"Owner"_s);
}

TEST_F(StatementForm, ContinuationLinesTotalsAndTheGrandTotalOnlyWhenThereAreTwoPagesOfLines)
{
    struct Case {
        int sales;
        int page;
        int lines;
        bool grandTotal;
    };
    for (const Case& c : {Case{19, 2, 19, false}, Case{20, 2, 19, false}, Case{20, 3, 1, true},
                          Case{39, 3, 19, false}, Case{39, 4, 1, true}}) {
        const QXVclsInventoryTaxReport statement = statementOf(c.sales);
        const RecordingPainter page = drawn(statement, c.page);
        int lines = 0;
        for (int k = 0; k < 19; ++k)
            if (page.at(1720, InventoryTaxStatementForm::lineY(k)) == u"MV"_s)
                ++lines;
        EXPECT_EQ(lines, c.lines) << c.sales << " sales, page " << c.page;
        EXPECT_EQ(page.at(1720, 1360 + 75 * (c.lines - 1)), u"MV"_s);
        EXPECT_EQ(page.at(1860, 1360), u"12,345.60"_s);
        EXPECT_EQ(page.at(2100, 1360), u"1,028.80"_s);
        EXPECT_EQ(page.at(40, 2910), u"0.0021"_s);
        EXPECT_EQ(page.at(2100, 2800), QLocale().toString(c.lines * 1028.8, 'f', 2));
        EXPECT_EQ(page.at(2000, 2910) != u"<none>"_s, c.grandTotal) << c.sales << " " << c.page;
        if (c.grandTotal) {
            EXPECT_EQ(page.at(2000, 2910),
                      u"Total   "_s + QLocale().toString(c.sales * 1028.8, 'f', 2));
        }
        EXPECT_EQ(page.at(40, 530), u"9 Lot Rd, Plano, TX 75023"_s);
        EXPECT_EQ(page.at(50, 1175), u"Pat"_s);
    }
}

TEST_F(StatementForm, TheLastPageBreaksTheSalesDown)
{
    const QXVclsInventoryTaxReport statement = statementOf(0);
    ASSERT_EQ(statement.NumPages(), 2);
    EXPECT_EQ(InventoryTaxStatementForm::kindOf(2, 2), InventoryTaxStatementForm::Kind::Last);
    const RecordingPainter page = drawn(statement, 2);
    EXPECT_EQ(page.all(), (QStringList{u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0.00"_s, u"0.00"_s,
                                       u"0.00"_s, u"0.00"_s}));
    const RecordingPainter twenty = drawn(statementOf(20), 4);
    EXPECT_EQ(twenty.at(75, 350), u"20"_s);
    EXPECT_EQ(twenty.at(75, 580), u"246,912.00"_s);
    EXPECT_FALSE(drawn(statementOf(0), 2).all().contains(u"Pat"_s));
}

TEST(StatementPageSize, AScreenOf1080PixelsAndTheZoom)
{
    EXPECT_EQ(QXVfrmVehicleInventoryTax::pageSize(1080, 1.0), QSize(835, 1080));
    EXPECT_EQ(QXVfrmVehicleInventoryTax::pageSize(1080, 1.4), QSize(1169, 1512));
}
