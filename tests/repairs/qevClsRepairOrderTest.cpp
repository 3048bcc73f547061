#include "common/qevClsStringList.h"
#include "deal/qevClsDealer.h"
#include "deal/qevClsTax.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsEmployee.h"
#include "platform/DataFolder.h"
#include "platform/DbConnection.h"
#include "printing/PdfText.h"
#include "printing/fuvClsCanvas.h"
#include "printing/fuvClsPagedMedia.h"
#include "printing/fuvClsPrintSurface.h"
#include "printing/fuvClsRectangle.h"
#include "printing/fuvCtlPainter.h"
#include "repairs/RepairFixture.h"
#include "repairs/RepairOrderForm.h"
#include "repairs/qevClsRepair.h"
#include "repairs/qevClsRepairParts.h"
#include "support/FormImageProbe.h"
#include "support/ScriptedMessageBox.h"

#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

// The repair order painted on paper: the drawn form and the bill's data.

namespace {

class RepairOrderTest : public RepairFixture {
protected:
    // The other engine's run of the same test writes the same file names.
    static QString outputFolder() { return PdfText::outputFolder(); }
    // Paints the bill on one PDF page and returns the page's text.
    static QString paintedText(const qevClsRepair& bill, const QString& name)
    {
        const QString path = outputFolder() + QLatin1Char('/') + name;
        QFile::remove(path);
        {
            QPdfWriter writer(path);
            fuvCtlPainter painter;
            fuvClsPagedMedia media(&writer);
            media.setPaper(1, 1);
            painter.Canvas()->setMedia(&media);
            EXPECT_TRUE(media.beginPage());
            bill.RepairPaint(painter);
            media.endPage();
            media.endDoc();
        }
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            return {};
        QProcess process;
        process.start(QStringLiteral("pdftotext"),
                      {QStringLiteral("-layout"), path, QStringLiteral("-")});
        process.waitForFinished();
        return QString::fromUtf8(process.readAllStandardOutput());
    }
};

} // namespace

TEST_F(RepairOrderTest, TheFormCarriesACaptionedBoxForEveryField)
{
    QStringList fields;
    for (const auto& field : RepairOrderForm::fields()) {
        EXPECT_FALSE(field.caption.isEmpty()) << field.field.toStdString();
        EXPECT_FALSE(field.box.isEmpty()) << field.field.toStdString();
        fields.append(field.field);
    }
    EXPECT_EQ(fields.removeDuplicates(), 0);
    EXPECT_EQ(RepairOrderForm::fieldBox(QStringLiteral("labor")), QRectF(10380, 11940, 1020, 330));
}

TEST_F(RepairOrderTest, TheBillsDataIsPrintedOverTheDrawnForm)
{
    addDeal(400, 1, QDate(2024, 3, 1));
    const auto connection = db.connect();
    connection->execute(QStringLiteral(
        "INSERT INTO tblPerson (ID, First_Name, Last_Name, Street_Address, City, State, Zip_Code, "
        "Home_Phone_Number, phone) VALUES (5, 'Ann', 'Adams', '12 Elm St', 'Springfield', 'IL', "
        "'62701', '(217) 555-0101', '(217) 555-0199')"));
    connection->execute(QStringLiteral("UPDATE tblCar SET Year_of_Vehicle = 2005 WHERE "
                                       "Vehicle_Identification_Number = 'VIN400'"));
    auto bill = exampleBill(400, QDate(2024, 3, 10));
    bill->parts()->Add(QStringLiteral("X9"), QStringLiteral("Alternator"), 1234.5, 2);
    bill->services()->Add(QStringLiteral("Charging system tested"), 1);
    const QString text = paintedText(*bill, QStringLiteral("repair-order.pdf"));
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    for (const char* expected :
         {"Repair Order", "Customer",    "Dealer",         "VIN",
          "Part No.",     "Services",    "Outside repair", "3/10/2024",
          "Ann Adams",    "Springfield", "62701",          "VIN400",
          "Alternator",   "1,234.50",    "2,469.00",       "Charging system tested",
          "100.00",       "2,479.01",    "173.53",         "2,752.54"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected;
    // The customer block's phone line is the buyer's "Phone"; the home phone
    // has no place on the order.
    EXPECT_TRUE(text.contains(QStringLiteral("(217) 555-0199")));
    EXPECT_FALSE(text.contains(QStringLiteral("(217) 555-0101")));
}

// A deal row the load cannot read whole (a car in stock without a title
// type) still gives its page: the car's own columns, read first, are drawn,
// and no message comes out of the paint.
TEST_F(RepairOrderTest, ACarWithoutATitleTypeIsDrawnWithWhatCouldBeRead)
{
    addDeal(410, 0, QDate(2024, 3, 1));
    db.connect()->execute(
        QStringLiteral("UPDATE tblDeal SET Title_Type = NULL WHERE Stock_Number = ?"), {410});
    ScriptedMessageBox boxes;
    auto bill = exampleBill(410, QDate(2024, 3, 10));
    QString text;
    EXPECT_NO_THROW(text = paintedText(*bill, QStringLiteral("repair-order-no-title-type.pdf")));
    EXPECT_TRUE(boxes.shown().isEmpty());
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    for (const char* expected : {"Repair Order", "VIN410", "3/10/2024", "100.00"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected;
}

TEST_F(RepairOrderTest, AnEmptyBillShowsZeroTotals)
{
    const qevClsRepair bill;
    const QString text = paintedText(bill, QStringLiteral("repair-order-empty.pdf"));
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_GE(text.count(QStringLiteral("0.00")), 5);
    EXPECT_TRUE(text.contains(QStringLiteral("Repair Order")));
}

// Rows have no limit: part k is drawn at 2520 + 280 * (k - 1) twips however
// far down the page that is, and the stock id shows its first six characters.
TEST_F(RepairOrderTest, FortyPartsRunDownThePageAndTheStockIdShowsSixCharacters)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    DataFolder::setCurrent(folder.path());
    // Over a plain red image only the bill's data is dark.
    FormImageProbe::placeRedImage(folder.path(), QStringLiteral("repair order.jpg"));
    addDeal(410, 1, QDate(2024, 3, 1));
    db.connect()->execute(
        QStringLiteral("UPDATE tblDeal SET Old_System_ID = 'ABCDEFGHIJ' WHERE Stock_Number = 410"));
    auto bill = exampleBill(410, QDate(2024, 3, 10));
    bill->parts()->Clear();
    for (int k = 1; k <= 40; ++k)
        bill->parts()->Add(QStringLiteral("N%1").arg(k), QStringLiteral("Hose %1").arg(k), 1, 1);
    const FormImageProbe::Sheet sheet =
        FormImageProbe::paint([&bill](fuvCtlPainter& p) { bill->RepairPaint(p); });
    const double fortieth = 2520 + 280 * 39;
    EXPECT_EQ(fortieth, 13440);
    EXPECT_TRUE(sheet.inkIn(QRectF(4695, fortieth, 1400, 280)));
    EXPECT_FALSE(sheet.inkIn(QRectF(4695, fortieth + 280, 1400, 280)));

    const QString text = paintedText(*bill, QStringLiteral("repair-order-forty.pdf"));
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_TRUE(text.contains(QStringLiteral("N40")));
    EXPECT_TRUE(text.contains(QStringLiteral("ABCDEF")));
    EXPECT_FALSE(text.contains(QStringLiteral("ABCDEFG")));
}

TEST_F(RepairOrderTest, TheDealersRepairOrderImageIsDrawnUnderTheBillElseTheBlank)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    DataFolder::setCurrent(folder.path());
    const QRectF title(4000, 0, 2700, 330);
    {
        const qevClsRepair bill;
        const FormImageProbe::Sheet sheet =
            FormImageProbe::paint([&bill](fuvCtlPainter& p) { bill.RepairPaint(p); });
        EXPECT_TRUE(sheet.inkIn(title));
        EXPECT_TRUE(FormImageProbe::isWhite(sheet.at(11400, 15000)));
    }
    FormImageProbe::placeRedImage(folder.path(), QStringLiteral("Repair Order.JPG"));
    const qevClsRepair bill;
    const FormImageProbe::Sheet sheet =
        FormImageProbe::paint([&bill](fuvCtlPainter& p) { bill.RepairPaint(p); });
    EXPECT_FALSE(sheet.inkIn(title));
    EXPECT_TRUE(FormImageProbe::isRed(sheet.at(11400, 15000)));
    EXPECT_TRUE(FormImageProbe::isRed(sheet.at(60, 60)));
}

TEST_F(RepairOrderTest, TheDirectPrintoutDrawsItsOwnFormWithTheBuyersSsn)
{
    addDeal(401, 1, QDate(2024, 3, 1));
    db.connect()->execute(QStringLiteral("INSERT INTO tblPerson (ID, First_Name, Last_Name, "
                                         "Social_Security_Number) VALUES (5, 'Ann', 'Adams', "
                                         "'123-45-6789')"));
    auto bill = exampleBill(401, QDate(2024, 3, 10));
    bill->laborCost = 123.4;
    bill->ourRepairMan()->setDisplay_ID(QStringLiteral("Mike"));
    bill->outsideRepairMan()->companyid = 0;
    const QString path = outputFolder() + QStringLiteral("/repair-order-direct.pdf");
    QFile::remove(path);
    ScriptedMessageBox boxes;
    {
        QPdfWriter writer(path);
        fuvClsPrintSurface surface(&writer);
        bill->PrintRepairOrder(surface);
    }
    EXPECT_TRUE(boxes.shown().isEmpty());
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    process.waitForFinished();
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    for (const char* expected : {"Repair Order", "123-45-6789", "Ann Adams", "TOTAL LABOR",
                                 "123.40", "REPAIR DESCRIPTION", "Mike", "mechanic's lien"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected;
    EXPECT_FALSE(text.contains(QStringLiteral("***")));

    // An amount too wide for its column stops the printout with a message.
    bill->laborCost = 12345678901.0;
    {
        QPdfWriter writer(outputFolder() + QStringLiteral("/repair-order-refused.pdf"));
        fuvClsPrintSurface surface(&writer);
        bill->PrintRepairOrder(surface);
    }
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(
        boxes.shown().at(0).text.startsWith(QStringLiteral("Repair Order could not be printed: ")));
    EXPECT_EQ(boxes.shown().at(0).title, QStringLiteral("Error."));
}

TEST_F(RepairOrderTest, TheDirectPrintoutShowsTheFirstTenCharactersOfTheColours)
{
    const auto connection = db.connect();
    connection->execute(QStringLiteral(
        "INSERT INTO tblCarColors (ID, Color) VALUES (1, 'Red'), (2, 'Green'), (3, 'Silver')"));
    // A sold vehicle and one still in stock. The printout takes the colours
    // text stored with the car; the colour rows, which hold only Silver, are
    // not read again.
    // A car stored without a colours text prints none.
    const struct {
        qint32 stock;
        qint32 saleType;
        const char* stored;
        const char* printed;
    } vehicles[] = {{402, 1, "Red, Green, Silver", "Red, Green"},
                    {403, 0, "Red, Green, Silver", "Red, Green"},
                    {404, 0, nullptr, nullptr}};
    qint32 colourId = 0;
    for (const auto& [stock, saleType, stored, printed] : vehicles) {
        addDeal(stock, saleType, saleType == 0 ? QDate() : QDate(2024, 3, 1));
        const QString vin = QStringLiteral("VIN%1").arg(stock);
        if (stored)
            connection->execute(QStringLiteral("UPDATE tblCar SET Colors = ? WHERE "
                                               "Vehicle_Identification_Number = ?"),
                                {QString::fromLatin1(stored), vin});
        connection->execute(
            QStringLiteral("INSERT INTO tblCarColor (ID, Color_ID, Vin) VALUES (?, 3, ?)"),
            {++colourId, vin});
        auto bill = exampleBill(stock, QDate(2024, 3, 10));
        const QString path =
            outputFolder() + QStringLiteral("/repair-order-colours-%1.pdf").arg(stock);
        QFile::remove(path);
        ScriptedMessageBox boxes;
        {
            QPdfWriter writer(path);
            fuvClsPrintSurface surface(&writer);
            bill->PrintRepairOrder(surface);
        }
        EXPECT_TRUE(boxes.shown().isEmpty());
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "pdftotext is not installed";
        QProcess process;
        process.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
        process.waitForFinished();
        const QString text = QString::fromUtf8(process.readAllStandardOutput());
        if (printed)
            EXPECT_TRUE(text.contains(QString::fromLatin1(printed))) << stock;
        else
            EXPECT_FALSE(text.contains(QStringLiteral("Red"))) << stock;
        EXPECT_FALSE(text.contains(QStringLiteral("Silver"))) << stock;
    }
}

// A full seventeen-character VIN in the data font stays inside the VIN
// box's drawn outline, and that outline keeps clear of the plate box's.
TEST(RepairOrderBlank, AFullVinFitsItsBox)
{
    fuvCtlPainter painter;
    painter.SetFont(QStringLiteral("Courier New"), 10, true, false, false, false);
    const double vinWidth = painter.TextWidth(QStringLiteral("1FTEX15H1RKA00004"));
    const QRectF vin = RepairOrderForm::fieldBox(QStringLiteral("vin"));
    const QRectF vinOutline = RepairOrderForm::outlineBox(QStringLiteral("vin"));
    const QRectF plateOutline = RepairOrderForm::outlineBox(QStringLiteral("plate"));
    // The value is still drawn where it always was.
    EXPECT_EQ(vin, QRectF(4810, 1851, 1980, 330));
    EXPECT_LE(vin.left() + vinWidth, vinOutline.right());
    EXPECT_LT(vinOutline.right(), plateOutline.left());
    EXPECT_EQ(vinOutline.top(), plateOutline.top());
}
