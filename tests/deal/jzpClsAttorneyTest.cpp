#include "deal/jzpClsAttorney.h"

#include "DealFixture.h"
#include "deal/qevClsDeal.h"
#include "inventory/qevClsCar.h"
#include "support/FakePreviewPort.h"

// The power of attorney for the vehicle chosen in the Letters window.

namespace {

class AttorneyTest : public DealTest {
protected:
    static QString pageOf(const jzpClsAttorney& attorney, const QString& name)
    {
        fuvClsPreviewPort::Document document;
        document.paintPage = [&attorney](qint16, fuvCtlPainter& painter) {
            attorney.paint(painter);
        };
        return FakePreviewPort::pageText(document, name).simplified();
    }
};

} // namespace

TEST_F(AttorneyTest, TheChosenVehicleIsWrittenIntoItsSixBoxes)
{
    auto deal = saleOf(stockCar(QStringLiteral("1FTEX15H1RKA00002")), 1);
    const qevClsDeal* chosen = deal.get();
    jzpClsAttorney attorney([&chosen] { return chosen; });
    QString text = pageOf(attorney, QStringLiteral("PowerOfAttorney.pdf"));
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    for (const char* expected : {"Power of Attorney", "Year", "Body", "Plate", "VIN", "Signature",
                                 "2004", "Gamma", "Coupe", "Wagon", "1FTEX15H1RKA00002"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected;

    // No plate and no body: those boxes stay empty, the rest is drawn.
    deal->car().setBody(QString());
    text = pageOf(attorney, QStringLiteral("PowerOfAttorney-no-body.pdf"));
    EXPECT_FALSE(text.contains(QStringLiteral("Coupe")));
    EXPECT_TRUE(text.contains(QStringLiteral("Wagon")));

    // Nothing chosen: the blank form.
    qevClsDeal none;
    chosen = &none;
    text = pageOf(attorney, QStringLiteral("PowerOfAttorney-blank.pdf"));
    EXPECT_TRUE(text.contains(QStringLiteral("Power of Attorney")));
    EXPECT_FALSE(text.contains(QStringLiteral("Gamma")));
}

TEST_F(AttorneyTest, ThePreviewIsModalOnLetterPaperAndOpenedOnce)
{
    FakePreviewPort port;
    qevClsDeal none;
    jzpClsAttorney attorney([&none] { return &none; });
    attorney.printPreview();
    attorney.printPreview();
    ASSERT_EQ(port.windows().size(), 1);
    const auto& window = *port.windows().first();
    EXPECT_EQ(window.document.caption, QStringLiteral("Print Preview - Power of Attorney"));
    EXPECT_TRUE(window.modal);
    EXPECT_EQ(window.document.paperSize, 1);
    EXPECT_EQ(window.document.minMargins, 360);
    EXPECT_EQ(window.focuses, 1);
}
