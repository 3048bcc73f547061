#include "DealFixture.h"
#include "deal/BillOfSaleForm.h"
#include "deal/DealPaperForm.h"
#include "deal/NoteReceiptFigures.h"
#include "deal/ReceiptForm.h"
#include "deal/jzpClsAttorney.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealPrintouts.h"
#include "inventory/qevClsCar.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentList.h"
#include "payments/qevClsWayPaid.h"
#include "platform/DataFolder.h"
#include "printing/PdfText.h"
#include "printing/fuvClsCanvas.h"
#include "printing/fuvCtlPainter.h"
#include "support/FakePreviewPort.h"
#include "support/FormImageProbe.h"
#include "support/ScriptedMessageBox.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QRectF>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>

// The deal's printouts drawn over the dealer's own form image when the
// program folder holds it, over the program's blank when it does not.

namespace {

class DealFormImagesTest : public DealTest {
public:
    void SetUp() override
    {
        DealTest::SetUp();
        ASSERT_TRUE(m_folder.isValid());
        DataFolder::setCurrent(m_folder.path());
        deal = saleOf(stockCar(QStringLiteral("1FTEX15H1RKA00004")), 3);
    }
    std::shared_ptr<qevClsPaymentGroup> group() const
    {
        auto made = std::make_shared<qevClsPaymentGroup>();
        made->cust.set(customer(QStringLiteral("Rivera"), QStringLiteral("123-45-6789")));
        made->paymentDate = QDate(2024, 3, 15);
        made->paymentList->addTendered(qevClsWayPaid::cash, 100);
        return made;
    }
    // One payment in cash, as a payer named on the desk makes it.
    static std::shared_ptr<qevClsPaymentGroup> paidInCash(double amount)
    {
        auto made = std::make_shared<qevClsPaymentGroup>();
        made->cust.set(customer(QStringLiteral("Garcia"), QStringLiteral("123-45-6789")));
        made->paymentDate = QDate(2026, 12, 28);
        made->payerDisplay = QStringLiteral("Ana Garcia");
        made->paymentList->addTendered(qevClsWayPaid::cash, amount);
        return made;
    }

    QTemporaryDir m_folder;
    FakePreviewPort previews;
    ScriptedMessageBox boxes;
    std::unique_ptr<qevClsDeal> deal;
    qevClsErrorMsgs errors;
};

// One printout: its image file, how it is asked for (a fresh deal object
// each time, since the image is kept once read), where its image lies and
// the blank it draws without one.
struct Printout {
    const char* file;
    std::function<void(DealFormImagesTest&, qevClsDeal&)> open;
    std::function<void(qevClsDeal&, fuvCtlPainter&)> paint;
    const DealPaperForm& (*blank)();
};

} // namespace

TEST_F(DealFormImagesTest, EachPrintoutIsDrawnOverThePlacedImageElseOverItsBlank)
{
    const auto attorneyPaint = [](qevClsDeal& chosen, fuvCtlPainter& painter) {
        jzpClsAttorney attorney([&chosen] { return &chosen; });
        attorney.paint(painter);
    };
    const Printout printouts[] = {
        {"Receipt.jpg",
         [](DealFormImagesTest& t, qevClsDeal& d) {
             ASSERT_TRUE(d.printRecipt(QStringLiteral("Deposit"), false, t.group(), t.errors));
         },
         [](qevClsDeal& d, fuvCtlPainter& p) { d.ReceiptPaint(p); }, &ReceiptForm::payment},
        {"Note Receipt.jpg",
         [](DealFormImagesTest& t, qevClsDeal& d) {
             ASSERT_TRUE(d.printNoteRecipt(t.group(), NoteReceiptFigures(), t.errors));
         },
         [](qevClsDeal& d, fuvCtlPainter& p) { d.NoteReceiptPaint(p); }, &ReceiptForm::note},
        {"BoS.jpg", [](DealFormImagesTest&, qevClsDeal&) {},
         [](qevClsDeal& d, fuvCtlPainter& p) { d.BoSPaint(p); }, &BillOfSaleForm::sheet},
        {"Power of Attorney.jpg", [](DealFormImagesTest&, qevClsDeal&) {}, attorneyPaint,
         &jzpClsAttorney::sheet},
    };
    for (const Printout& printout : printouts) {
        SCOPED_TRACE(printout.file);
        const QString file = QString::fromLatin1(printout.file);
        QFile::remove(m_folder.filePath(file));
        // Without the image: the program's blank, its title inked, the
        // page white where the image would be.
        auto first = std::make_unique<qevClsDeal>();
        first->copy(*deal);
        printout.open(*this, *first);
        FormImageProbe::Sheet sheet =
            FormImageProbe::paint([&](fuvCtlPainter& p) { printout.paint(*first, p); });
        EXPECT_TRUE(sheet.inkIn(printout.blank().titleBox()));
        EXPECT_TRUE(FormImageProbe::isWhite(sheet.at(10000, 13500)));

        // The dealer's image, under any case of its name, fills the page.
        FormImageProbe::placeRedImage(m_folder.path(), file.toUpper());
        auto second = std::make_unique<qevClsDeal>();
        second->copy(*deal);
        printout.open(*this, *second);
        sheet = FormImageProbe::paint([&](fuvCtlPainter& p) { printout.paint(*second, p); });
        EXPECT_TRUE(FormImageProbe::isRed(sheet.at(10000, 13500)));
        EXPECT_TRUE(FormImageProbe::isRed(sheet.at(60, 60)));
        EXPECT_FALSE(sheet.inkIn(printout.blank().titleBox()));
        sheet.image.save(QDir(PdfText::outputFolder())
                             .filePath(file.chopped(4) + QStringLiteral("-over-image.png")));
        QFile::remove(m_folder.filePath(file.toUpper()));
    }
}

// The power of attorney reads the dealer's picture as it is made: a picture
// taken away before the page is drawn is still the one under it.
TEST_F(DealFormImagesTest, ThePowerOfAttorneyKeepsThePictureItFoundWhenMade)
{
    const QString file = QStringLiteral("Power of Attorney.jpg");
    FormImageProbe::placeRedImage(m_folder.path(), file);
    qevClsDeal* chosen = deal.get();
    jzpClsAttorney attorney([chosen] { return chosen; });
    ASSERT_TRUE(QFile::remove(m_folder.filePath(file)));
    const FormImageProbe::Sheet sheet =
        FormImageProbe::paint([&](fuvCtlPainter& p) { attorney.paint(p); });
    EXPECT_TRUE(FormImageProbe::isRed(sheet.at(10000, 13500)));
    EXPECT_FALSE(sheet.inkIn(jzpClsAttorney::sheet().titleBox()));
}

// A full seventeen-character VIN in the data font stays inside the VIN box
// of every drawn blank, and that box keeps clear of the plate box beside it.
TEST(DealPaperForms, AFullVinFitsItsBoxOnEveryBlank)
{
    fuvCtlPainter painter;
    painter.SetFont(QStringLiteral("Courier New"), 10, true, false, false, false);
    const double vinWidth = painter.TextWidth(QStringLiteral("1FTEX15H1RKA00004"));
    const struct {
        const char* name;
        const DealPaperForm& form;
    } blanks[] = {{"receipt", ReceiptForm::payment()},
                  {"note receipt", ReceiptForm::note()},
                  {"bill of sale", BillOfSaleForm::sheet()}};
    for (const auto& blank : blanks) {
        SCOPED_TRACE(blank.name);
        const DealPaperForm::Field* vin = blank.form.find(QStringLiteral("vin"));
        const DealPaperForm::Field* plate = blank.form.find(QStringLiteral("plate"));
        ASSERT_NE(vin, nullptr);
        ASSERT_NE(plate, nullptr);
        const QRectF vinFrame = vin->frame.isEmpty() ? vin->box : vin->frame;
        const QRectF plateFrame = plate->frame.isEmpty() ? plate->box : plate->frame;
        EXPECT_LE(vin->box.left() + vinWidth, vinFrame.right() + 20);
        // Each outline reaches 20 twips beyond its frame.
        EXPECT_LE(vinFrame.right() + 20, plateFrame.left() - 20);
    }
}

namespace {

// The left and right edges, in twips, of the first word of the PDF that
// reads as the text; none when the word is not there.
std::optional<std::pair<double, double>> wordEdges(const QString& pdf, const QString& text)
{
    const QString page = PdfText::run(QStringLiteral("pdftotext"),
                                      {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\"[^>]*>([^<]*)<"));
    for (auto match = word.globalMatch(page); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        if (found.captured(3) == text)
            return std::make_pair(found.captured(1).toDouble() * 20,
                                  found.captured(2).toDouble() * 20);
    }
    return std::nullopt;
}

} // namespace

// A seventeen-character VIN is drawn at the data font's own pitch, running
// on past its 1980-twip box and ending before the plate box; on our blank,
// drawn when the dealer's form image is missing, it stands inside the VIN's
// outline with room to spare, on the preview and in the PDF. VINs of the
// widest letters included.
TEST_F(DealFormImagesTest, AFullVinIsDrawnInsideItsBoxWithAMargin)
{
    struct Blank {
        const char* name;
        std::function<void(DealFormImagesTest&, qevClsDeal&)> open;
        std::function<void(qevClsDeal&, fuvCtlPainter&)> paint;
        const DealPaperForm& (*form)();
    };
    const Blank blanks[] = {
        {"receipt",
         [](DealFormImagesTest& t, qevClsDeal& d) {
             ASSERT_TRUE(d.printRecipt(QStringLiteral("Deposit"), false, t.group(), t.errors));
         },
         [](qevClsDeal& d, fuvCtlPainter& p) { d.ReceiptPaint(p); }, &ReceiptForm::payment},
        {"note receipt",
         [](DealFormImagesTest& t, qevClsDeal& d) {
             ASSERT_TRUE(d.printNoteRecipt(t.group(), NoteReceiptFigures(), t.errors));
         },
         [](qevClsDeal& d, fuvCtlPainter& p) { d.NoteReceiptPaint(p); }, &ReceiptForm::note},
        {"bill of sale", [](DealFormImagesTest&, qevClsDeal&) {},
         [](qevClsDeal& d, fuvCtlPainter& p) { d.BoSPaint(p); }, &BillOfSaleForm::sheet},
    };
    // The outline stands 20 twips outside its frame; the text keeps clear
    // of it by a small margin.
    constexpr double margin = 25;
    constexpr double vinBoxWidth = 1980;
    constexpr double plateBoxLeft = 6900;
    fuvCtlPainter measure;
    measure.SetFont(QStringLiteral("Courier New"), 10, true, false, false, false);
    for (const char* vin : {"1FTRX18L1XKB12345", "WMWMW5C5XBWM41935"}) {
        const QString text = QString::fromLatin1(vin);
        const double pitchWidth = measure.TextWidth(text);
        ASSERT_GT(pitchWidth, vinBoxWidth);
        const auto sold = saleOf(stockCar(text), 3);
        for (const Blank& blank : blanks) {
            SCOPED_TRACE(std::string(vin) + " on the " + blank.name);
            const DealPaperForm::Field* field = blank.form().find(QStringLiteral("vin"));
            ASSERT_NE(field, nullptr);
            ASSERT_EQ(field->box.width(), vinBoxWidth);
            const QRectF frame = field->frame.isEmpty() ? field->box : field->frame;
            const double outlineRight = frame.right() + 20;

            auto shown = std::make_unique<qevClsDeal>();
            shown->copy(*sold);
            blank.open(*this, *shown);
            const FormImageProbe::Sheet sheet =
                FormImageProbe::paint([&](fuvCtlPainter& p) { blank.paint(*shown, p); });
            EXPECT_TRUE(sheet.inkIn(QRectF(field->box.left(), field->box.top() + 45,
                                           field->box.width() / 2, 120)));
            // The last letter stands past the box's own right edge.
            EXPECT_TRUE(sheet.inkIn(QRectF(field->box.right() + 5, field->box.top() + 45,
                                           pitchWidth - vinBoxWidth - 20, 120)));
            EXPECT_FALSE(sheet.inkIn(QRectF(outlineRight - margin, field->box.top() + 45,
                                            margin - 15, 120)));
            sheet.image.save(QDir(PdfText::outputFolder())
                                 .filePath(QStringLiteral("vin-%1-%2.png")
                                               .arg(text, QString::fromLatin1(blank.name))));

            if (!PdfText::available())
                continue;
            fuvClsPreviewPort::Document document;
            document.paintPage = [&](qint16, fuvCtlPainter& p) { blank.paint(*shown, p); };
            const QString pdf = FakePreviewPort::paintPdf(
                document,
                QStringLiteral("vin-%1-%2.pdf").arg(text, QString::fromLatin1(blank.name)));
            const auto edges = wordEdges(pdf, text);
            ASSERT_TRUE(edges.has_value());
            // The PDF's page has its own margins: the drawn width is what counts.
            const double drawn = edges->second - edges->first;
            EXPECT_NEAR(drawn, pitchWidth, 10);
            EXPECT_LE(drawn, outlineRight - margin - field->box.left());
            EXPECT_LT(field->box.left() + drawn, plateBoxLeft);
        }
    }
}

namespace {

// The right edge, in twips of the page interior, of the rightmost word of
// the PDF that starts inside the box and whose middle lies within it; the page is placed by the VIN, whose first letter stands at its
// box's left and whose line starts at its box's top.
std::optional<double> rightmostInk(const QString& pdf, const QRectF& box, const QString& vin,
                                   const QRectF& vinBox)
{
    const QString page = PdfText::run(QStringLiteral("pdftotext"),
                                      {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">"
        "([^<]*)<"));
    struct Word {
        double left, top, right, bottom;
        QString text;
    };
    QList<Word> words;
    for (auto match = word.globalMatch(page); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        words.append({found.captured(1).toDouble() * 20, found.captured(2).toDouble() * 20,
                      found.captured(3).toDouble() * 20, found.captured(4).toDouble() * 20,
                      found.captured(5)});
    }
    const auto placed = std::find_if(words.cbegin(), words.cend(),
                                     [&vin](const Word& each) { return each.text == vin; });
    if (placed == words.cend())
        return std::nullopt;
    const double dx = placed->left - vinBox.left();
    const double dy = placed->top - vinBox.top();
    std::optional<double> right;
    for (const Word& each : words) {
        const double middle = (each.top + each.bottom) / 2 - dy;
        const double left = each.left - dx;
        if (left >= box.left() && left < box.right() && middle > box.top() &&
            middle < box.bottom())
            right = qMax(right.value_or(0), each.right - dx);
    }
    return right;
}

} // namespace

// The amounts a printout right-aligns to its box's right edge keep clear of
// the outline drawn round the box, on the preview and in the PDF; so does
// the left end of a figure as wide as its column.
TEST_F(DealFormImagesTest, RightAlignedAmountsKeepAMarginFromTheOutline)
{
    struct Box {
        const char* printout;
        const char* field;
        std::function<void(DealFormImagesTest&, qevClsDeal&)> open;
        std::function<void(qevClsDeal&, fuvCtlPainter&)> paint;
        const DealPaperForm& (*form)();
        // A column whose widest figure ("$10,000.00") fills it from edge to edge.
        bool filled = false;
    };
    const auto group = paidInCash(1486.48);
    const auto receipt = [&group](DealFormImagesTest& t, qevClsDeal& d) {
        ASSERT_TRUE(d.printRecipt(QStringLiteral("Cash deal Payment"), false, group, t.errors));
    };
    const auto noteReceipt = [&group](DealFormImagesTest& t, qevClsDeal& d) {
        ASSERT_TRUE(d.printNoteRecipt(group, NoteReceiptFigures(), t.errors));
    };
    const auto receiptPaint = [](qevClsDeal& d, fuvCtlPainter& p) { d.ReceiptPaint(p); };
    const auto notePaint = [](qevClsDeal& d, fuvCtlPainter& p) { d.NoteReceiptPaint(p); };
    const auto billOfSale = [](DealFormImagesTest&, qevClsDeal&) {};
    const auto billPaint = [](qevClsDeal& d, fuvCtlPainter& p) { d.BoSPaint(p); };
    const Box boxes[] = {
        {"receipt", "amounts", receipt, receiptPaint, &ReceiptForm::payment},
        {"note receipt", "amounts", noteReceipt, notePaint, &ReceiptForm::note},
        {"note receipt", "handedOver", noteReceipt, notePaint, &ReceiptForm::note},
        {"note receipt", "position", noteReceipt, notePaint, &ReceiptForm::note},
        {"bill of sale", "columnA", billOfSale, billPaint, &BillOfSaleForm::sheet, true},
        {"bill of sale", "columnB", billOfSale, billPaint, &BillOfSaleForm::sheet},
        {"bill of sale", "columnC", billOfSale, billPaint, &BillOfSaleForm::sheet, true},
    };
    constexpr double margin = 60;
    for (const Box& box : boxes) {
        SCOPED_TRACE(std::string(box.field) + " of the " + box.printout);
        const QString name = QString::fromLatin1(box.printout);
        const DealPaperForm& form = box.form();
        const DealPaperForm::Field* field = form.find(QString::fromLatin1(box.field));
        ASSERT_NE(field, nullptr);
        const QRectF frame = field->frame.isEmpty() ? field->box : field->frame;
        const double outlineRight = frame.right() + 20;

        auto shown = std::make_unique<qevClsDeal>();
        shown->copy(*deal);
        box.open(*this, *shown);
        const FormImageProbe::Sheet sheet =
            FormImageProbe::paint([&](fuvCtlPainter& p) { box.paint(*shown, p); });
        EXPECT_TRUE(sheet.inkIn(QRectF(field->box.right() - 600, field->box.top() + 20, 560, 150)));
        // Clear of the outlines' top and bottom lines (boxes one above the
        // other touch).
        EXPECT_FALSE(sheet.inkIn(QRectF(outlineRight - margin, frame.top() + 40, margin - 15,
                                        frame.height() - 80)));
        const double outlineLeft = frame.left() - 20;
        if (box.filled) {
            EXPECT_FALSE(sheet.inkIn(QRectF(outlineLeft + 30, frame.top() + 40, margin - 30,
                                            frame.height() - 80)));
        }
        sheet.image.save(QDir(PdfText::outputFolder())
                             .filePath(QStringLiteral("amounts-%1.png").arg(name)));

        if (!PdfText::available())
            continue;
        fuvClsPreviewPort::Document document;
        document.paintPage = [&](qint16, fuvCtlPainter& p) { box.paint(*shown, p); };
        const QString pdf =
            FakePreviewPort::paintPdf(document, QStringLiteral("amounts-%1.pdf").arg(name));
        const auto right =
            rightmostInk(pdf, QRectF(field->box.left(), frame.top(), field->box.width(),
                                     frame.height()),
                         shown->car().Vin(), form.box(QStringLiteral("vin")));
        ASSERT_TRUE(right.has_value());
        EXPECT_GT(*right, field->box.right() - 200);
        EXPECT_LE(*right, outlineRight - margin);
    }
}

// A long amount in words on the note receipt prints clear of its caption
// "Amount in words": nothing the receipt draws over the dealer's own form
// lands where the drawn blank puts that caption.
TEST_F(DealFormImagesTest, TheAmountInWordsPrintsClearOfItsCaption)
{
    const DealPaperForm::Field* amounts = ReceiptForm::note().find(QStringLiteral("amounts"));
    ASSERT_NE(amounts, nullptr);
    const int line = int(amounts->lineCaptions.indexOf(QStringLiteral("Amount in words")));
    ASSERT_GE(line, 0);
    fuvCtlPainter measure;
    measure.SetFont(QStringLiteral("Courier New"), 10, true, false, false, false);
    const double step = measure.TextHeight(QStringLiteral("Q")) * amounts->lineSpacing;
    measure.SetFont(QStringLiteral("Arial"), 6, false, false, false, false);
    const double captionWidth = measure.TextWidth(QStringLiteral("Amount in words"));
    ASSERT_EQ(amounts->lineCaptionAlignment, 0);
    const QRectF caption(amounts->lineCaptionLeft, amounts->box.top() + line * step + 30,
                         captionWidth, 190);

    const auto group = paidInCash(1486.48);
    const auto paintNote = [&](const char* name) {
        auto shown = std::make_unique<qevClsDeal>();
        shown->copy(*deal);
        EXPECT_TRUE(shown->printNoteRecipt(group, NoteReceiptFigures(), errors));
        FormImageProbe::Sheet sheet =
            FormImageProbe::paint([&](fuvCtlPainter& p) { shown->NoteReceiptPaint(p); });
        sheet.image.save(QDir(PdfText::outputFolder()).filePath(QString::fromLatin1(name)));
        return sheet;
    };
    // On the drawn blank the words are there, on their line, right of the caption.
    const FormImageProbe::Sheet blank = paintNote("note-receipt-words.png");
    EXPECT_TRUE(blank.inkIn(QRectF(amounts->box.right() - 1500, caption.top(), 1400, 150)));
    EXPECT_TRUE(blank.inkIn(caption));
    // Over a form image (no captions drawn) no ink falls in the caption's place.
    FormImageProbe::placeRedImage(m_folder.path(), QStringLiteral("Note Receipt.jpg"));
    const FormImageProbe::Sheet over = paintNote("note-receipt-words-over-image.png");
    EXPECT_TRUE(over.inkIn(QRectF(amounts->box.right() - 1500, caption.top(), 1400, 150)));
    EXPECT_FALSE(over.inkIn(caption));
    QFile::remove(m_folder.filePath(QStringLiteral("Note Receipt.jpg")));
}
