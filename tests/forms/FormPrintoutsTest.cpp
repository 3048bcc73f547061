#include "../printing/PdfText.h"
#include "FormDeals.h"
#include "deal/qevClsDeal.h"
#include "forms/ScannedFormBlank.h"
#include "forms/fuvClsCountyOfTitleIssuance.h"
#include "forms/jzpClsPrintDown.h"
#include "forms/jzpClsPrintPrivacy.h"
#include "platform/DataFolder.h"
#include "platform/DbConnection.h"
#include "support/FakePreviewPort.h"
#include "support/ScriptedMessageBox.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The forms printed through the print preview: the county of title
// issuance form, the privacy notice and the window sticker.

namespace FormPrintoutsTesting {

class FormPrintoutsTest : public ::testing::Test {
protected:
    FormPrintoutsTest() : m_before(DataFolder::current().path())
    {
        DataFolder::setCurrent(folder.path());
        db.connect()->execute(QStringLiteral("UPDATE tblLocation SET Name_of_Company = ?, Street = "
                                             "?, City = ?, State = ?, Zip = ? WHERE "
                                             "Location_ID = ?"),
                              {QStringLiteral("Lone Star Motors"), QStringLiteral("12 Elm St"),
                               QStringLiteral("Austin"), QStringLiteral("TX"),
                               QStringLiteral("78701"), QStringLiteral("01")});
    }
    ~FormPrintoutsTest() override { DataFolder::setCurrent(m_before); }

    static QString pageText(const std::function<void(fuvCtlPainter&)>& paint, const QString& name)
    {
        fuvClsPreviewPort::Document document;
        document.paintPage = [&paint](qint16, fuvCtlPainter& painter) {
            paint(painter);
        };
        return FakePreviewPort::pageText(document, name);
    }

    TestDatabase db;
    QTemporaryDir folder;
    ScriptedMessageBox boxes;
    FakePreviewPort port;

private:
    QString m_before;
};

} // namespace FormPrintoutsTesting

using FormPrintoutsTesting::FormPrintoutsTest;

TEST_F(FormPrintoutsTest, ThePrivacyNoticeNamesTheCompanySevenTimes)
{
    std::shared_ptr<qevClsDeal> deal = FormDeals::sale(10000, QStringLiteral("Note"));
    jzpClsPrintPrivacy privacy;
    privacy.setDeal(deal);
    EXPECT_EQ(jzpClsPrintPrivacy::notice(QStringLiteral("C")).count(QStringLiteral("C ")), 6);
    const QString text = pageText([&privacy](fuvCtlPainter& painter) { privacy.paint(painter); },
                                  QStringLiteral("privacy.pdf"));
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_EQ(text.count(QStringLiteral("Lone Star Motors")), 7);
    EXPECT_TRUE(text.contains(QStringLiteral("12 Elm St, Austin TX, 78701")));
    EXPECT_TRUE(text.contains(QStringLiteral("Customer Privacy Notice")));
    EXPECT_TRUE(text.contains(QStringLiteral("*Information about the customer's transactions")));

    privacy.printPreview();
    ASSERT_EQ(port.windows().size(), 1);
    EXPECT_EQ(port.windows().first()->document.caption, QStringLiteral("Print Preview - Privacy"));
    EXPECT_EQ(port.windows().first()->document.minMargins, 720);
    EXPECT_TRUE(port.windows().first()->modal);
}

TEST_F(FormPrintoutsTest, AnUnknownLocationGivesABlankPage)
{
    // Without pdftotext every page reads empty, so nothing would be checked.
    if (!PdfText::available())
        GTEST_SKIP() << "pdftotext is not installed";
    for (const char* location : {"", "ZZ", "0"}) {
        std::shared_ptr<qevClsDeal> deal = FormDeals::sale(10000, QStringLiteral("Note"));
        deal->setLocation(QString::fromLatin1(location));
        jzpClsPrintPrivacy privacy;
        privacy.setDeal(deal);
        const QString text =
            pageText([&privacy](fuvCtlPainter& painter) { privacy.paint(painter); },
                     QStringLiteral("privacy-blank.pdf"));
        EXPECT_TRUE(text.trimmed().isEmpty()) << location;
    }
}

TEST_F(FormPrintoutsTest, TheStickerWritesItsAmountsShortest)
{
    std::unique_ptr<qevClsDeal> deal = FormDeals::sale(10000, QStringLiteral("Retail"));
    jzpClsPrintDown sticker([&deal] { return jzpClsPrintDown::Values{deal.get(), 1499.5, 1500}; });
    const QString text = pageText([&sticker](fuvCtlPainter& painter) { sticker.paint(painter); },
                                  QStringLiteral("sticker.pdf"));
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    for (const char* expected : {"$1500", "$1499.5", "DOWN", "Gamma", "Wagon", "1FTEX15H1RKA00002",
                                 "81234", "Model:", "Price:"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected;
}

TEST_F(FormPrintoutsTest, AStickerWithoutAVehicleIsForAnUnknownCar)
{
    jzpClsPrintDown sticker([] { return jzpClsPrintDown::Values{nullptr, 0, 0}; });
    const QString text = pageText([&sticker](fuvCtlPainter& painter) { sticker.paint(painter); },
                                  QStringLiteral("sticker-unknown.pdf"));
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_EQ(text.count(QStringLiteral("unknown")), 2);
    EXPECT_TRUE(text.contains(QStringLiteral("$0")));
}

TEST_F(FormPrintoutsTest, WithoutItsImageTheCountyFormIsTheProgramsBlank)
{
    {
        fuvClsCountyOfTitleIssuance county;
        EXPECT_TRUE(county.hasImage());
        county.printPreview();
        ASSERT_EQ(port.windows().size(), 1);
        EXPECT_EQ(port.windows().first()->document.caption,
                  QStringLiteral("Print Preview - County of Title Issuance"));
        EXPECT_TRUE(boxes.shown().isEmpty());
        FakePreviewPort::close(*port.windows().first());
    }
    port.windows().clear();
    const QImage blank = fuvClsCountyOfTitleIssuance::blank().render();
    EXPECT_EQ(blank.size(), QSize(2550, 3300));
    EXPECT_EQ(blank.pixelColor(10, 10), QColor(Qt::white));
    // The dealer's image, once it is in the data folder, is the form.
    QImage form(170, 220, QImage::Format_RGB32);
    form.fill(Qt::darkGray);
    ASSERT_TRUE(form.save(folder.filePath(QStringLiteral("County of title issuance.jpg")), "JPG"));
    fuvClsCountyOfTitleIssuance county;
    county.printPreview();
    county.printPreview();
    ASSERT_EQ(port.windows().size(), 1);
    EXPECT_EQ(port.windows().first()->document.caption,
              QStringLiteral("Print Preview - County of Title Issuance"));
    EXPECT_EQ(port.windows().first()->focuses, 1);
    EXPECT_TRUE(boxes.shown().isEmpty());
    // A file of that name that is no picture is told, and nothing opens.
    QFile broken(folder.filePath(QStringLiteral("County of title issuance.jpg")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("not a picture");
    broken.close();
    fuvClsCountyOfTitleIssuance unreadable;
    EXPECT_FALSE(unreadable.hasImage());
    unreadable.printPreview();
    EXPECT_EQ(port.windows().size(), 1);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown().first().text.contains(QStringLiteral("cannot be read")));
}
