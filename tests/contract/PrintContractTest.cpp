#include "common/RaisedError.h"
#include "common/fuvClsDataPair.h"
#include "contract/fuvClsAmountFinanced.h"
#include "contract/fuvClsContract.h"
#include "contract/fuvClsContractFormDrawing.h"
#include "contract/fuvClsDeferredDownpayment.h"
#include "contract/fuvClsPaymentSchedule.h"
#include "contract/fuvClsPerson.h"
#include "contract/fuvClsTradeIn.h"
#include "contract/fuvClsTradeInList.h"
#include "contract/fuvClsVehicle.h"
#include "contract/fuvModPrintContract.h"
#include "platform/DataFolder.h"
#include "printing/PdfText.h"
#include "printing/fuvClsPrintSurface.h"
#include "support/FormImageProbe.h"
#include "support/ScriptedMessageBox.h"

#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace PrintContractTest {

// A monthly contract of 36 payments from 15 March 2005 with one trade-in
// whose payoff and cash to the buyer are printed on the payoff line.
QSharedPointer<fuvClsContract> fixtureContract()
{
    auto contract = QSharedPointer<fuvClsContract>::create();
    contract->setSuppressUsRuleMsgBox(true);
    contract->Buyer1()->setFirstName(QStringLiteral("Ana"));
    contract->Buyer1()->setLastName(QStringLiteral("Smith"));
    contract->Buyer2()->setFirstName(QStringLiteral("Joe"));
    contract->Buyer2()->setLastName(QStringLiteral("Smith"));
    const auto schedule = contract->PaymentSchedule();
    schedule->setContractDate(QDate(2005, 2, 15));
    schedule->setPaymentPeriod(0);
    schedule->setNumberOfPayments(36);
    schedule->setPayment1Date(QDate(2005, 3, 15));
    contract->vehicle()->setStockId(QStringLiteral("A1234567"));
    auto tradeIn = QSharedPointer<fuvClsTradeIn>::create();
    tradeIn->setCredit(5000);
    tradeIn->setPayoff(3250);
    contract->TradeInList()->Append(tradeIn);
    contract->AmountFinanced()->setCashPrice(8995);
    contract->AmountFinanced()->setCashToBuyer(150);
    return contract;
}

// A form that cannot be drawn, as a printer without the resources would fail.
class FailingForm : public fuvClsContractFormPainter {
public:
    int fronts = 0;
    void paintFront(fuvClsPrintSurface&, int, double, double) override
    {
        ++fronts;
        throw RaisedError(481, QStringLiteral("Invalid picture"), QStringLiteral("form"));
    }
    void paintBack(fuvClsPrintSurface&) override
    {
        throw RaisedError(481, QStringLiteral("Invalid picture"), QStringLiteral("form"));
    }
};

QString printToPdf(const QString& name, const fuvClsContract& contract,
                   fuvClsContractFormPainter& form, int printerType = 0)
{
    const QString path = PdfText::outputFolder() + QLatin1Char('/') + name;
    QFile::remove(path);
    QPdfWriter writer(path);
    writer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::Legal), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    fuvClsPrintSurface surface(&writer);
    fuvModPrintContract::printContractPage(&surface, &contract, false, printerType, 0, 0, form,
                                           QStringLiteral("Office"));
    surface.EndDoc();
    return path;
}

TEST(PrintContract, TheTextsOfTheFrontPage)
{
    const auto contract = fixtureContract();
    EXPECT_EQ(fuvModPrintContract::paymentDatesText(*contract),
              QStringLiteral("Monthly payments beginning 3/15/2005 and ending 2/15/2008."));
    EXPECT_EQ(fuvModPrintContract::buyerNameLine(*contract), QStringLiteral("Ana & Joe Smith"));
    contract->Buyer2()->setLastName(QStringLiteral("Brown"));
    EXPECT_EQ(fuvModPrintContract::buyerNameLine(*contract),
              QStringLiteral("Ana Smith & Joe Brown"));
    contract->Buyer2()->setFirstName(QString());
    EXPECT_EQ(fuvModPrintContract::buyerNameLine(*contract), QStringLiteral("Ana Smith"));
    struct Case {
        double payoff;
        double cash;
        const char* line;
    };
    for (const Case& c : {Case{3250, 150, "Lienholder ($3,250.00), Buyer ($150.00)"},
                          Case{0.004, 0, "---"}, Case{0, 20, "Buyer ($20.00)"}})
        EXPECT_EQ(fuvModPrintContract::payoffRecipients(c.payoff, c.cash),
                  QString::fromLatin1(c.line));
}

TEST(PrintContract, AFixtureContractPrintsItsFieldsOverTheDrawnForm)
{
    fuvModPrintContract::resetLastErrorPrinter();
    fuvClsContractFormDrawing form;
    const QString pdf = printToPdf(QStringLiteral("contract-front.pdf"), *fixtureContract(), form);
    if (!PdfText::available())
        GTEST_SKIP() << "poppler-utils not installed";
    const QString text = PdfText::text(pdf);
    EXPECT_TRUE(text.contains(
        QStringLiteral("Monthly payments beginning 3/15/2005 and ending 2/15/2008.")));
    EXPECT_TRUE(text.contains(QStringLiteral("Lienholder ($3,250.00), Buyer ($150.00)")));
    EXPECT_TRUE(text.contains(QStringLiteral("$500.00")));
    EXPECT_TRUE(text.contains(QStringLiteral("A12345")));
    EXPECT_FALSE(text.contains(QStringLiteral("A123456")));
    EXPECT_TRUE(text.contains(QStringLiteral("Itemization of Amount Financed")));

    // Fields sit at their twips positions (20 twips a point): the fixed
    // amount ends at x 11200, the payoff line starts at 1800 plus its blank.
    const QString boxes = PdfText::run(QStringLiteral("pdftotext"),
                                       {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    const auto wordAt = [&](const QString& word) {
        const QRegularExpression pattern(
            QStringLiteral("xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\"[^>]*>") +
            QRegularExpression::escape(word) + QLatin1Char('<'));
        return pattern.match(boxes);
    };
    const QRegularExpressionMatch fixed = wordAt(QStringLiteral("$500.00"));
    ASSERT_TRUE(fixed.hasMatch());
    EXPECT_LT(fixed.captured(3).toDouble() * 20, 11200);
    EXPECT_GT(fixed.captured(3).toDouble() * 20, 11200 - 300);
    EXPECT_NEAR(fixed.captured(2).toDouble() * 20, 14430, 200);
    const QRegularExpressionMatch lienholder = wordAt(QStringLiteral("Lienholder"));
    ASSERT_TRUE(lienholder.hasMatch());
    EXPECT_NEAR(lienholder.captured(1).toDouble() * 20, 1800 + 120, 120);
    EXPECT_NEAR(lienholder.captured(2).toDouble() * 20, 8540, 200);
}

TEST(PrintContract, MoreTradeInsNegativeEquityAndTheDeferredSplitOnTheFrontPage)
{
    // Three trade-ins whose payoffs exceed their credits by 500.00, and a
    // deferred down payment of 300.00 with no deferred flag set.
    fuvModPrintContract::resetLastErrorPrinter();
    const auto contract = fixtureContract();
    contract->TradeInList()->First()->setCredit(500);
    contract->TradeInList()->First()->setPayoff(2000);
    for (const char* vin : {"2FTRX18W1XCA00001", "2FTRX18W1XCA00002"}) {
        auto more = QSharedPointer<fuvClsTradeIn>::create();
        more->vehicle()->setVin(QString::fromLatin1(vin));
        more->setCredit(500);
        ASSERT_TRUE(contract->TradeInList()->Append(more));
    }
    contract->AmountFinanced()->setCashToBuyer(0);
    contract->AmountFinanced()->DeferredDownpayment()->setOtherDeferred(300);
    ASSERT_NEAR(contract->AmountFinanced()->NetTradeInCredit(), -500.00, 0.005);
    fuvClsContractFormDrawing form;
    const QString pdf = printToPdf(QStringLiteral("contract-three-trades.pdf"), *contract, form);
    if (!PdfText::available())
        GTEST_SKIP() << "poppler-utils not installed";
    const QString text = PdfText::text(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("(1 of 3)"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\\$0\\.00\\s+TT&L"))));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\\$300\\.00\\s+Other"))));

    // The trade-in debt row (right edge 9900, y 9480) shows the 500.00.
    const QString boxes = PdfText::run(QStringLiteral("pdftotext"),
                                       {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    const QRegularExpression word(QStringLiteral(
        "yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\"[^>]*>\\$500\\.00<"));
    bool debtRow = false;
    for (auto it = word.globalMatch(boxes); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const double right = m.captured(2).toDouble() * 20;
        const double top = m.captured(1).toDouble() * 20;
        debtRow = debtRow || (right < 9900 && right > 9900 - 300 && qAbs(top - 9480) < 200);
    }
    EXPECT_TRUE(debtRow) << boxes.toStdString();
}

TEST(PrintContract, AFailingFormIsReportedOncePerPrinterAndTheDataStillPrints)
{
    fuvModPrintContract::resetLastErrorPrinter();
    ScriptedMessageBox boxes;
    FailingForm form;
    const auto contract = fixtureContract();
    const QString first = printToPdf(QStringLiteral("contract-no-form.pdf"), *contract, form);
    printToPdf(QStringLiteral("contract-no-form-again.pdf"), *contract, form);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().at(0).title, QStringLiteral("Printer Error"));
    EXPECT_TRUE(
        boxes.shown().at(0).text.contains(QStringLiteral("Only contract data will be printed.")));
    EXPECT_EQ(form.fronts, 2);
    // Data-only printing never asks for the form.
    printToPdf(QStringLiteral("contract-data-only.pdf"), *contract, form, 1);
    EXPECT_EQ(form.fronts, 2);
    if (!PdfText::available())
        GTEST_SKIP() << "poppler-utils not installed";
    EXPECT_TRUE(PdfText::text(first).contains(QStringLiteral("$500.00")));
}

// A legal sheet at 96 dots an inch: 15 twips to the pixel.
QImage legalSheet()
{
    QImage sheet(816, 1344, QImage::Format_RGB32);
    sheet.setDotsPerMeterX(3780);
    sheet.setDotsPerMeterY(3780);
    sheet.fill(Qt::white);
    return sheet;
}

QColor at(const QImage& sheet, double x, double y)
{
    return sheet.pixelColor(int(x / 15), int(y / 15));
}

TEST(PrintContract, ThePagesAreDrawnOverTheDealersImagesElseOverTheDrawnForm)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    DataFolder::setCurrent(folder.path());
    fuvModPrintContract::resetLastErrorPrinter();
    ScriptedMessageBox boxes;
    fuvClsContractFormDrawing form;
    const auto contract = fixtureContract();
    struct Page {
        const char* file;
        int contractType; // -1: the back
    };
    for (const Page page : {Page{"Plain Language Contract Tax Def.jpg", 0},
                            Page{"Plain Language Contract Tax Adv.jpg", 1},
                            Page{"Plain Language Contract Back.jpg", -1}}) {
        SCOPED_TRACE(page.file);
        const auto draw = [&](QImage& sheet, int printerType) {
            fuvClsPrintSurface surface(&sheet);
            if (page.contractType < 0) {
                fuvModPrintContract::printContractBack(&surface, printerType, form,
                                                       QStringLiteral("Office"));
            } else {
                contract->setContractType(page.contractType);
                fuvModPrintContract::printContractPage(&surface, contract.get(), false, printerType,
                                                       0, 0, form, QStringLiteral("Office"));
            }
            surface.EndDoc();
        };
        // Without the image the program's form: its frame down the left edge.
        QImage blank = legalSheet();
        draw(blank, 0);
        EXPECT_LT(at(blank, 0, 10000).lightness(), 128);
        EXPECT_TRUE(FormImageProbe::isWhite(at(blank, 11000, 19000)));

        FormImageProbe::placeRedImage(folder.path(), QString::fromLatin1(page.file));
        QImage placed = legalSheet();
        draw(placed, 0);
        EXPECT_TRUE(FormImageProbe::isRed(at(placed, 11000, 19000)));
        EXPECT_TRUE(FormImageProbe::isRed(at(placed, 100, 10000)));
        // Beyond the image's 7.875 inches the sheet stays white.
        EXPECT_TRUE(FormImageProbe::isWhite(at(placed, 11500, 19000)));

        // Data only (pre-printed forms): no image, no form.
        QImage dataOnly = legalSheet();
        draw(dataOnly, 1);
        EXPECT_TRUE(FormImageProbe::isWhite(at(dataOnly, 11000, 19000)));
        EXPECT_TRUE(FormImageProbe::isWhite(at(dataOnly, 0, 10000)));
    }
    // A missing image is no failure: the program's own form is printed in
    // its place without a word.
    EXPECT_TRUE(boxes.shown().isEmpty());
    boxes.clear();

    // An image that is there but is no picture, on another printer: the page
    // prints its data alone after the printer error.
    QFile broken(folder.filePath(QStringLiteral("Plain Language Contract Tax Def.jpg")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("not a picture");
    broken.close();
    contract->setContractType(0);
    QImage sheet = legalSheet();
    {
        fuvClsPrintSurface surface(&sheet);
        fuvModPrintContract::printContractPage(&surface, contract.get(), false, 0, 0, 0, form,
                                               QStringLiteral("Back Office"));
    }
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().at(0).title, QStringLiteral("Printer Error"));
    EXPECT_TRUE(FormImageProbe::isWhite(at(sheet, 0, 10000)));
}

// A legal sheet at 200 dots an inch: 7.2 twips to the pixel.
QImage fineLegalSheet()
{
    QImage sheet(1700, 2800, QImage::Format_RGB32);
    sheet.setDotsPerMeterX(7874);
    sheet.setDotsPerMeterY(7874);
    sheet.fill(Qt::white);
    return sheet;
}

bool inked(const QImage& sheet, int x, int y)
{
    return x >= 0 && y >= 0 && x < sheet.width() && y < sheet.height() &&
           sheet.pixelColor(x, y).lightness() < 200;
}

// The twips of every spot where the data's ink lands on the form's ink.
QList<QPointF> dataOverForm(const QImage& form, const QImage& data)
{
    QList<QPointF> spots;
    for (int y = 0; y < data.height(); ++y)
        for (int x = 0; x < data.width(); ++x)
            if (inked(data, x, y) && inked(form, x, y))
                spots.append(QPointF(x * 7.2, y * 7.2));
    return spots;
}

// The program's own form holds every field of the front page in a place of
// its own: no printed figure lands on a caption or a rule of the form.
TEST(PrintContract, NoFigureIsPrintedOverTheDrawnFormsCaptions)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    DataFolder::setCurrent(folder.path());
    fuvModPrintContract::resetLastErrorPrinter();
    ScriptedMessageBox boxes;
    fuvClsContractFormDrawing form;
    const auto contract = fixtureContract();
    contract->vehicle()->setVin(QStringLiteral("1HGCM82633A004352"));
    contract->AmountFinanced()->setCashDownpayment(1500);
    contract->Figure();
    for (const int type : {0, 1}) {
        SCOPED_TRACE(type);
        contract->setContractType(type);
        QImage blank = fineLegalSheet();
        QImage data = fineLegalSheet();
        {
            fuvClsPrintSurface surface(&blank);
            fuvModPrintContract::printContractPage(&surface, nullptr, false, 0, 0, 0, form,
                                                   QStringLiteral("Office"));
        }
        {
            fuvClsPrintSurface surface(&data);
            fuvModPrintContract::printContractPage(&surface, contract.get(), false, 1, 0, 0, form,
                                                   QStringLiteral("Office"));
        }
        const QList<QPointF> spots = dataOverForm(blank, data);
        EXPECT_TRUE(spots.isEmpty()) << spots.size() << " spots, the first at x "
                                     << (spots.isEmpty() ? 0 : spots.first().x()) << " y "
                                     << (spots.isEmpty() ? 0 : spots.first().y());
    }
    // The drawn form stands in for the missing images, untold.
    EXPECT_TRUE(boxes.shown().isEmpty());
}

// The five per cent is the late charge; the fixed amount stands for the
// largest insurance deductible, and the loan rate is the effective rate of
// the loan schedule: each caption stands on the line of its figure.
TEST(PrintContract, TheFixedFiguresStandOnTheLinesOfTheirCaptions)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    DataFolder::setCurrent(folder.path());
    fuvModPrintContract::resetLastErrorPrinter();
    fuvClsContractFormDrawing form;
    const auto contract = fixtureContract();
    contract->setContractType(0);
    const QString pdf = printToPdf(QStringLiteral("contract-captions.pdf"), *contract, form);
    if (!PdfText::available())
        GTEST_SKIP() << "poppler-utils not installed";
    const QStringList lines = PdfText::text(pdf).split(QLatin1Char('\n'));
    const auto lineOf = [&](const QString& word) {
        for (const QString& line : lines)
            if (line.contains(word))
                return line;
        return QString();
    };
    EXPECT_FALSE(lineOf(QStringLiteral("$500.00")).contains(QStringLiteral("Late Charge")));
    EXPECT_TRUE(lineOf(QStringLiteral("$500.00")).contains(QStringLiteral("Deductible")));
    EXPECT_TRUE(PdfText::text(pdf).contains(QStringLiteral("Late Charge")));
    EXPECT_FALSE(PdfText::text(pdf).contains(QStringLiteral("Loan Annual Percentage Rate")));
    EXPECT_TRUE(PdfText::text(pdf).contains(QStringLiteral("Effective Rate")));
}

} // namespace PrintContractTest
