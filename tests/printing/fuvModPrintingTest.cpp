#include "printing/fuvModPrinting.h"

#include "PdfText.h"
#include "printing/fuvClsPrintSurface.h"
#include "printing/fuvClsPrinterPort.h"
#include "printing/fuvClsRectangle.h"

#include <QFile>
#include <QImage>
#include <QPdfWriter>
#include <gtest/gtest.h>

namespace {

// A printer with fixed unprintable margins, or one that does not answer
// until the user has chosen a printer.
class FakePrinterPort final : public fuvClsPrinterPort {
public:
    std::optional<QMarginsF> minMarginsTwips() override
    {
        if (!answers)
            return std::nullopt;
        return margins;
    }
    double widthTwips() override { return 12240; }
    double scaleHeightTwips() override { return 15300; }
    QString systemDefaultPrinter() override { return {}; }
    bool choosePrinter() override
    {
        ++dialogs;
        answers = confirm;
        return confirm;
    }
    QMarginsF margins{240, 240, 300, 300};
    bool answers = true;
    bool confirm = false;
    int dialogs = 0;
};

class PortScope {
public:
    explicit PortScope(fuvClsPrinterPort* port) { fuvModPrinting::setPrinterPort(port); }
    ~PortScope()
    {
        fuvModPrinting::setPrinterPort(nullptr);
        fuvModPrinting::resetOffsets();
    }
};

QImage letterImage()
{
    QImage image(850, 1100, QImage::Format_RGB32); // 100 dpi Letter
    image.setDotsPerMeterX(3937);
    image.setDotsPerMeterY(3937);
    image.fill(Qt::white);
    return image;
}

} // namespace

TEST(fuvModPrinting, PaperTable)
{
    using namespace fuvModPrinting;
    struct Row {
        int code, width, height;
    };
    const Row rows[] = {{1, 12240, 15840}, {4, 12240, 15840},  {5, 12240, 20160}, {7, 10435, 15120},
                        {9, 11904, 16836}, {19, 11904, 16836}, {20, 5935, 13680}, {27, 6235, 12470},
                        {28, 9182, 12982}, {36, 9977, 14172},  {41, 5578, 10800}, {42, 0, 0},
                        {0, 0, 0}};
    for (const Row& row : rows) {
        EXPECT_EQ(paperWidthTwips(row.code), row.width) << row.code;
        EXPECT_EQ(paperHeightTwips(row.code), row.height) << row.code;
    }
    EXPECT_DOUBLE_EQ(getPaperWidth(1, 2, scaleInches), 11);
    EXPECT_NEAR(getPaperHeight(9, 1, scaleCentimetres), 29.69, 0.01);
    EXPECT_EQ(getPaperWidth(1, 3, scaleTwips), 0);
    EXPECT_EQ(getPaperWidth(42, 1, scaleTwips), 0);
}

TEST(fuvModPrinting, ConvertsScales)
{
    using namespace fuvModPrinting;
    EXPECT_NEAR(convertScale(1, scaleInches, scaleCentimetres), 2.5397, 0.0001);
    EXPECT_DOUBLE_EQ(toTwips(2, scaleInches), 2880);
    EXPECT_DOUBLE_EQ(fromTwips(567, scaleCentimetres), 1);
    EXPECT_EQ(convertScale(1, 3, scaleTwips), 0);
    EXPECT_EQ(convertScale(1, scaleTwips, 3), 0);
}

TEST(fuvModPrinting, MinimumMarginsTurnWithTheSheet)
{
    FakePrinterPort port;
    PortScope scope(&port);
    auto portrait = fuvModPrinting::getPrinterMinMargins(1, fuvModPrinting::scaleTwips);
    EXPECT_EQ(portrait->toRectF(), QRectF(240, 240, 60, 60));
    auto landscape = fuvModPrinting::getPrinterMinMargins(2, fuvModPrinting::scaleTwips);
    EXPECT_DOUBLE_EQ(landscape->Left(), 300);
    EXPECT_DOUBLE_EQ(landscape->Top(), 240);
    EXPECT_DOUBLE_EQ(landscape->Right(), 240);
    EXPECT_DOUBLE_EQ(landscape->Bottom(), 300);
    auto inches = fuvModPrinting::getPrinterMinMargins(1, fuvModPrinting::scaleInches);
    EXPECT_DOUBLE_EQ(inches->Left(), 240.0 / 1440);
}

TEST(fuvModPrinting, SilentPrinterOffersTheDialog)
{
    FakePrinterPort port;
    PortScope scope(&port);
    port.answers = false;
    auto cancelled = fuvModPrinting::getPrinterMinMargins(1, fuvModPrinting::scaleTwips);
    EXPECT_EQ(port.dialogs, 1);
    EXPECT_EQ(cancelled->toRectF(), QRectF(0, 0, 0, 0));
    port.confirm = true;
    auto chosen = fuvModPrinting::getPrinterMinMargins(1, fuvModPrinting::scaleTwips);
    EXPECT_EQ(port.dialogs, 2);
    EXPECT_DOUBLE_EQ(chosen->Left(), 240);
}

TEST(fuvModPrinting, PrintTextAtRemembersOffsetsAndAligns)
{
    FakePrinterPort port;
    PortScope scope(&port);
    QImage image = letterImage();
    fuvClsPrintSurface surface(&image);
    fuvModPrinting::printTextAt(surface, QString(), 0, 0, QString(), 100, 200);
    fuvModPrinting::printTextAt(surface, QStringLiteral("Smith"), 1000, 2000,
                                QStringLiteral("left"));
    // Print moves to the next line: CurrentY is one line below 2200.
    const double line = surface.TextHeight(QStringLiteral(" Smith "));
    EXPECT_DOUBLE_EQ(surface.CurrentY(), 2200 + line);

    const double width = surface.TextWidth(QStringLiteral(" Smith "));
    fuvModPrinting::resetOffsets();
    struct Case {
        const char* align;
        double expectedX;
    };
    const Case cases[] = {{"RIGHT", 5000 - width}, {"Center", 5000 - width / 2}, {"middle", 5000}};
    for (const Case& c : cases) {
        // An empty page height keeps the text from printing, so CurrentX stays readable.
        port.answers = true;
        QImage probe = letterImage();
        fuvClsPrintSurface probeSurface(&probe);
        fuvModPrinting::printTextAt(probeSurface, QStringLiteral("Smith"), 5000, 20000,
                                    QString::fromLatin1(c.align));
        EXPECT_NEAR(probeSurface.CurrentX(), c.expectedX, 1e-6) << c.align;
    }
}

TEST(fuvModPrinting, TextCrossingThePageEdgeIsLeftOut)
{
    FakePrinterPort port;
    PortScope scope(&port);
    QImage image = letterImage();
    fuvClsPrintSurface surface(&image);
    const double width = surface.TextWidth(QStringLiteral(" Smith "));
    fuvModPrinting::printTextAt(surface, QStringLiteral("Smith"), 12240 - width, 1000,
                                QStringLiteral("left"));
    EXPECT_DOUBLE_EQ(surface.CurrentY(), 1000); // not printed: still on its line
    fuvModPrinting::printTextAt(surface, QStringLiteral("Smith"), 12240 - width - 1, 1000,
                                QStringLiteral("left"));
    EXPECT_GT(surface.CurrentY(), 1000);
}

TEST(fuvModPrinting, FormatsCurrencyAndPercent)
{
    FakePrinterPort port;
    PortScope scope(&port);
    QImage image = letterImage();
    fuvClsPrintSurface surface(&image);
    // Right alignment at x moves the start left by exactly the padded width.
    fuvModPrinting::printCurrencyAt(surface, -5, 6000, 20000, QStringLiteral("right"));
    EXPECT_NEAR(surface.CurrentX(), 6000 - surface.TextWidth(QStringLiteral(" -$5.00 ")), 1e-6);
    fuvModPrinting::printCurrencyAt(surface, 1234.5, 6000, 20000, QStringLiteral("right"));
    EXPECT_NEAR(surface.CurrentX(), 6000 - surface.TextWidth(QStringLiteral(" $1,234.50 ")), 1e-6);
    fuvModPrinting::printPercentAt(surface, 0.125, 6000, 20000, QStringLiteral("right"));
    EXPECT_NEAR(surface.CurrentX(), 6000 - surface.TextWidth(QStringLiteral(" 12.50% ")), 1e-6);
    // The value is a fraction: 0.075 prints as 7.50%.
    fuvModPrinting::printPercentAt(surface, 0.075, 6000, 20000, QStringLiteral("right"));
    EXPECT_NEAR(surface.CurrentX(), 6000 - surface.TextWidth(QStringLiteral(" 7.50% ")), 1e-6);
}

TEST(fuvModPrinting, AnAmountThatRoundsToNothingCarriesNoSign)
{
    // A difference of two sums of cents may come out a hair below zero; on
    // paper it is no money at all, not "-$0.00".
    const struct {
        double amount;
        const char* text;
    } cases[] = {{0.3 - 0.1 - 0.2, "$0.00"},
                 {-0.004, "$0.00"},
                 {(100.05 + 200.05) - 300.10, "$0.00"},
                 {-12.5, "-$12.50"}};
    for (const auto& c : cases)
        EXPECT_EQ(fuvModPrinting::currencyText(c.amount).toStdString(), c.text) << c.amount;
}

TEST(fuvModPrinting, AmountsRoundToTheCentTheProgramsWay)
{
    // Half a cent goes up, as every amount of the program is rounded.
    FakePrinterPort port;
    PortScope scope(&port);
    const QString path = PdfText::outputFolder() + QStringLiteral("/currency-at.pdf");
    QFile::remove(path);
    {
        QPdfWriter writer(path);
        writer.setPageSize(QPageSize(QPageSize::Letter));
        fuvClsPrintSurface surface(&writer);
        const double amounts[] = {1.005, 2.675, 1234.565, -1234.5};
        double y = 1000;
        for (double amount : amounts) {
            fuvModPrinting::printCurrencyAt(surface, amount, 1000, y, QStringLiteral("left"));
            y += 400;
        }
        surface.EndDoc();
    }
    if (!PdfText::available())
        GTEST_SKIP() << "poppler-utils not installed";
    const QStringList printed = PdfText::text(path).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QStringList amounts;
    for (const QString& line : printed) {
        if (!line.trimmed().isEmpty())
            amounts << line.trimmed();
    }
    EXPECT_EQ(amounts, (QStringList{QStringLiteral("$1.01"), QStringLiteral("$2.68"),
                                    QStringLiteral("$1,234.57"), QStringLiteral("-$1,234.50")}));
}
