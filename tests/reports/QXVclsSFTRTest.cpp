#include "reports/QXVclsSFTR.h"

#include "../printing/PdfText.h"
#include "NoteBook.h"
#include "common/qevClsErrorMsgs.h"
#include "forms/ScannedFormImage.h"
#include "platform/DataFolder.h"
#include "platform/DbConnection.h"
#include "printing/ui/fuvClsPreviewWindowPort.h"
#include "printing/ui/fuvFrmPrintPreview.h"
#include "service/qevClsVoreClient.h"
#include "support/FakePreviewPort.h"
#include "support/ScriptedMessageBox.h"
#include "support/WindowTesting.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

// The state's seller-financed tax form in the preview over the note book of
// March 2024: both locations in the county "Dallas", a car sales tax of
// 6.25 %, Baker's car down payment (941.18) the only 2.5 % surcharge
// receipts, at 2.495 % (23.48).

namespace {

// A word the form drew and where it stands, in twips of the page.
struct Word {
    QString text;
    double left;
    double top;
    double right;
};

class SFTRForm : public NoteBook {
protected:
    void SetUp() override
    {
        NoteBook::SetUp();
        addBook();
        const auto c = connection();
        c->execute(u"INSERT INTO tblCounties (ID, County) VALUES (7, 'Dallas')"_s);
        c->execute(u"INSERT INTO tblCarSalesTax (ID, Tax_Rate) VALUES (90, 0.0625)"_s);
        c->execute(u"UPDATE tblLocation SET County = 7, Street = '1 Main St', City = 'Plano', "
                   "State = 'TX', Zip = '75023', Phone_1 = '555-0101', Tax_Number = 'T-77' "
                   "WHERE Location_ID IN ('01', '02')"_s);
        c->execute(u"UPDATE tblLocation SET Current_Car_Sales_Tax_ID = 90 "
                   "WHERE Location_ID = '01'"_s);
        c->execute(u"UPDATE tblInitialValues SET Company_Owner = 'Pat Owner'"_s);
    }
    // The form of March 2024 calculated, judged on the given day.
    std::unique_ptr<QXVclsSFTR> calculated(const QDate& today, qint32 user = 1)
    {
        auto form = std::make_unique<QXVclsSFTR>(client, user);
        form->setRDate(QDate(2024, 3, 17));
        form->setToday(today);
        form->CalculateAll();
        return form;
    }
    // The words of the form as printed, read back from a PDF.
    static QList<Word> printedWords(const QXVclsSFTR& form, const QString& fileName)
    {
        fuvClsPreviewPort::Document document;
        document.paperSize = 1;
        document.paintPage = [&form](qint16, fuvCtlPainter& painter) {
            form.paint(painter);
        };
        const QString pdf = FakePreviewPort::paintPdf(document, fileName);
        const QString boxes = PdfText::run(u"pdftotext"_s, {u"-bbox"_s, pdf, u"-"_s});
        static const QRegularExpression word(
            uR"re(xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)"[^>]*>([^<]*)<)re"_s);
        QList<Word> words;
        for (auto it = word.globalMatch(boxes); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            words.append({m.captured(4), m.captured(1).toDouble() * 20,
                          m.captured(2).toDouble() * 20, m.captured(3).toDouble() * 20});
        }
        return words;
    }
    // The texts drawn on the line whose box starts at the top (twips from the
    // corner of the area inside the margins), left to right.
    static QStringList lineAt(const QList<Word>& words, double top)
    {
        QList<Word> on;
        for (const Word& w : words)
            if (std::abs(w.top - (kMargin + top)) < 90)
                on.append(w);
        std::sort(on.begin(), on.end(),
                  [](const Word& a, const Word& b) { return a.left < b.left; });
        QStringList texts;
        for (const Word& w : on)
            texts.append(w.text);
        return texts;
    }
    // The word of that text on the line at the top, right-aligned at the
    // right edge (both in twips inside the margins).
    static bool drawnAt(const QList<Word>& words, const QString& text, double top, double right)
    {
        for (const Word& w : words)
            if (w.text == text && std::abs(w.top - (kMargin + top)) < 90 &&
                std::abs(w.right - (kMargin + right)) < 60)
                return true;
        return false;
    }

    static constexpr double kMargin = 770;
    ScriptedMessageBox boxes;
    qevClsVoreClient client;
};

} // namespace

TEST_F(SFTRForm, TheCountyRowAndTheTotalsWithTheDiscountsOnlyBeforeTheTwentieth)
{
    if (!PdfText::available())
        GTEST_SKIP() << "poppler-utils not installed";
    struct Case {
        QDate today;
        QStringList taxColumn;       // lines 0, 2, 4, 6, 8, 9 of the tax column
        QStringList surchargeColumn; // lines 0, 2, 3, 4, 6, 8, 9 of the last column
        QString amountDue;
    };
    // Tax 2,045.18 x 6.25 % = 127.82, its discount 0.64; surcharge 23.48,
    // its discount 0.12.
    const QList<Case> cases{
        {QDate(2024, 4, 19),
         {u"2,045.18"_s, u"127.82"_s, u"0.00"_s, u"127.82"_s, u"0.64"_s, u"127.18"_s},
         {u"0.00"_s, u"0.00"_s, u"23.48"_s, u"0.00"_s, u"23.48"_s, u"0.12"_s, u"23.36"_s},
         u"150.55"_s},
        {QDate(2024, 4, 20),
         {u"2,045.18"_s, u"127.82"_s, u"0.00"_s, u"127.82"_s, u"0.00"_s, u"127.82"_s},
         {u"0.00"_s, u"0.00"_s, u"23.48"_s, u"0.00"_s, u"23.48"_s, u"0.00"_s, u"23.48"_s},
         u"151.31"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString());
        const auto form = calculated(c.today);
        ASSERT_EQ(form->rows().size(), 1);
        EXPECT_TRUE(boxes.shown().isEmpty());
        const QList<Word> words = printedWords(*form, u"sftr-form-%1.pdf"_s.arg(c.today.day()));
        // Header: tax number and month, then the owner block and the signature line.
        EXPECT_EQ(lineAt(words, 1719), (QStringList{u"T-77"_s, u"03/2024"_s}));
        EXPECT_EQ(lineAt(words, 2554), (QStringList{u"Pat"_s, u"Owner"_s}));
        const Word* street = nullptr;
        for (const Word& w : words)
            if (w.text == u"Main"_s)
                street = &w;
        ASSERT_NE(street, nullptr);
        EXPECT_GT(street->top, kMargin + 2554 + 90);
        EXPECT_LT(street->top, kMargin + 2554 + 1125);
        EXPECT_EQ(lineAt(words, 11700), (QStringList{u"Pat"_s, u"Owner"_s}));
        // The county row: name, gross, taxable, 2.5 % and 1 % receipts.
        EXPECT_EQ(lineAt(words, 5420),
                  (QStringList{u"Dallas"_s, u"2,365.00"_s, u"2,045.18"_s, u"941.18"_s, u"0.00"_s}));
        EXPECT_TRUE(drawnAt(words, u"2,045.18"_s, 5420, 5070 + 1560));
        EXPECT_TRUE(drawnAt(words, u"0.00"_s, 5420, 8570 + 1590));
        const QList<double> taxTops{7375, 7807, 8239, 8671, 9103, 9319};
        for (int i = 0; i < taxTops.size(); ++i)
            EXPECT_TRUE(drawnAt(words, c.taxColumn.at(i), taxTops.at(i), 5185 + 1455))
                << c.taxColumn.at(i).toStdString() << " at " << taxTops.at(i);
        EXPECT_TRUE(drawnAt(words, u"0.00"_s, 10280, 5185 + 1455));
        EXPECT_TRUE(drawnAt(words, c.taxColumn.last(), 10595, 5185 + 1455));
        // The 2.5 % column: the receipts and the surcharge.
        EXPECT_TRUE(drawnAt(words, u"941.18"_s, 7375, 6880 + 1530));
        EXPECT_TRUE(drawnAt(words, u"23.48"_s, 7807, 6880 + 1530));
        const QList<double> surchargeTops{7375, 7807, 8023, 8239, 8671, 9103, 9319};
        for (int i = 0; i < surchargeTops.size(); ++i)
            EXPECT_TRUE(drawnAt(words, c.surchargeColumn.at(i), surchargeTops.at(i), 8710 + 1455))
                << c.surchargeColumn.at(i).toStdString() << " at " << surchargeTops.at(i);
        EXPECT_TRUE(drawnAt(words, u"0.00"_s, 10280, 8710 + 1455));
        EXPECT_TRUE(drawnAt(words, c.surchargeColumn.last(), 10595, 8710 + 1455));
        EXPECT_TRUE(drawnAt(words, c.amountDue, 11220, 8660 + 1500));
    }
    // Each painting takes the current rate: 2,045.18 x 8 % = 163.61.
    const auto form = calculated(QDate(2024, 4, 20));
    connection()->execute(u"UPDATE tblCarSalesTax SET Tax_Rate = 0.08 WHERE ID = 90"_s);
    const QList<Word> words = printedWords(*form, u"sftr-form-new-rate.pdf"_s);
    EXPECT_TRUE(drawnAt(words, u"163.61"_s, 7807, 5185 + 1455));
}

TEST_F(SFTRForm, OnlyTheFirstCalculationCountsAndThePreviewOpensOnce)
{
    FakePreviewPort port;
    const auto form = calculated(QDate(2024, 4, 19));
    form->setRDate(QDate(2024, 5, 1));
    connection()->execute(u"UPDATE tblCounties SET County = 'Collin' WHERE ID = 7"_s);
    form->CalculateAll();
    ASSERT_EQ(form->rows().size(), 1);
    EXPECT_EQ(form->rows().first().name, u"Dallas"_s);
    EXPECT_NEAR(form->rows().first().figures.TaxableTot(), 2045.18, 0.005);

    QObject owner;
    form->printPreview(100, 200, &owner);
    ASSERT_EQ(port.windows().size(), 1);
    FakePreviewPort::Record& window = *port.windows().first();
    EXPECT_EQ(window.document.caption, u"Print Preview - Seller Finance Tax Report"_s);
    EXPECT_FALSE(window.document.enableEdit);
    EXPECT_EQ(window.document.pageCount, 1);
    EXPECT_EQ(window.document.paperSize, 1);
    EXPECT_EQ(window.document.minMargins, 360);
    EXPECT_TRUE(window.modal);
    EXPECT_EQ(window.owner, &owner);
    form->printPreview();
    EXPECT_EQ(port.windows().size(), 1);
    EXPECT_EQ(window.focuses, 1);
    FakePreviewPort::close(window);
    EXPECT_FALSE(form->previewOpen());
    form->printPreview();
    EXPECT_EQ(port.windows().size(), 2);
}

TEST_F(SFTRForm, ElevenCountiesDrawTheEleventhRowOverTheFirstTotalsLine)
{
    if (!PdfText::available())
        GTEST_SKIP() << "poppler-utils not installed";
    FakePreviewPort port;
    const auto c = connection();
    for (int county = 10; county < 20; ++county) {
        const QString id = u"%1"_s.arg(county);
        c->execute(u"INSERT INTO tblCounties (ID, County) VALUES (?, ?)"_s,
                   {county, QString(u"County "_s + id)});
        addLocation(id);
        c->execute(u"UPDATE tblLocation SET County = ?, isActiveLocation = ? "
                   "WHERE Location_ID = ?"_s,
                   {county, true, id});
    }
    const auto form = calculated(QDate(2024, 4, 19));
    ASSERT_EQ(form->rows().size(), 11);
    form->printPreview();
    EXPECT_EQ(port.windows().size(), 1);
    EXPECT_TRUE(boxes.shown().isEmpty());
    const QList<Word> words = printedWords(*form, u"sftr-form-eleven.pdf"_s);
    // Every row has its county's name at 5420 + 195 x (i - 1): the
    // eleventh at 7370, on the first totals line.
    const QString eleventh = form->rows().at(10).name;
    bool drawn = false;
    for (const Word& w : words)
        drawn = drawn || (w.text == eleventh.section(u' ', -1) &&
                          std::abs(w.top - (kMargin + 7370)) < 90 && w.left < 2550);
    EXPECT_TRUE(drawn) << eleventh.toStdString();
    EXPECT_TRUE(lineAt(words, 7370).contains(u"0.00"_s)) << "the totals line is drawn as well";
}

TEST_F(SFTRForm, WithoutAnActiveCountyOnlyZeroTotalsAreDrawn)
{
    if (!PdfText::available())
        GTEST_SKIP() << "poppler-utils not installed";
    connection()->execute(u"UPDATE tblLocation SET isActiveLocation = ?"_s, {false});
    const auto form = calculated(QDate(2024, 4, 19));
    EXPECT_TRUE(form->rows().isEmpty());
    const QList<Word> words = printedWords(*form, u"sftr-form-empty.pdf"_s);
    ASSERT_FALSE(words.isEmpty());
    for (const Word& w : words)
        EXPECT_EQ(w.text, u"0.00"_s) << "at " << w.top;
    EXPECT_TRUE(lineAt(words, 1719).isEmpty());
    // No row set the right alignment, so the totals stand at their boxes' left.
    const auto leftAt = [&words](double top, double left) {
        return std::any_of(words.begin(), words.end(), [&](const Word& w) {
            return std::abs(w.top - (kMargin + top)) < 90 &&
                   std::abs(w.left - (kMargin + left)) < 60;
        });
    };
    EXPECT_TRUE(leftAt(7375, 5185));
    EXPECT_TRUE(leftAt(7807, 6880));
    EXPECT_TRUE(leftAt(10595, 8710));
    EXPECT_TRUE(leftAt(11220, 8660));
}

TEST_F(SFTRForm, ARefusedRequestIsToldAndLeavesNoRows)
{
    const auto form = calculated(QDate(2024, 4, 19), 999);
    EXPECT_TRUE(form->rows().isEmpty());
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown().first().text.startsWith(u"An Error Has Occured: "_s));
    EXPECT_TRUE(boxes.shown().first().text.contains(u"999"_s));
    EXPECT_EQ(boxes.shown().first().title, u"Error."_s);
}

TEST_F(SFTRForm, AnUnreadableScanOfTheFormIsToldAndNoPreviewOpens)
{
    FakePreviewPort port;
    const auto form = calculated(QDate(2024, 4, 19));
    QTemporaryDir folder;
    const QString scanPath = QDir(folder.path()).filePath(QXVclsSFTR::imageFile());
    {
        QFile scan(scanPath);
        ASSERT_TRUE(scan.open(QIODevice::WriteOnly));
        scan.write("not a picture");
    }
    const QString before = DataFolder::current().path();
    DataFolder::setCurrent(folder.path());
    form->printPreview();
    DataFolder::setCurrent(before);
    EXPECT_TRUE(port.windows().isEmpty());
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().first().text, ScannedFormImage::unreadable(scanPath));
}

TEST_F(SFTRForm, ThePreviewWindowShowsTheForm)
{
    fuvClsPreviewWindowPort port;
    fuvClsPreviewPort::install(&port);
    const auto form = calculated(QDate(2024, 4, 19));
    QWidget owner;
    owner.show();
    bool seen = false;
    QTimer::singleShot(0, [&] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* preview = qobject_cast<fuvFrmPrintPreview*>(window);
                preview && preview->isVisible()) {
                seen = true;
                EXPECT_EQ(preview->windowTitle(), u"Print Preview - Seller Finance Tax Report"_s);
                EXPECT_EQ(preview->EnableEdit(), u"False"_s);
                EXPECT_EQ(preview->PageCount(), 1);
                EXPECT_TRUE(WindowTesting::saveScreenshot(*preview, u"SFTRFormPreview.png"_s));
                preview->close();
            }
    });
    form->printPreview(std::nullopt, std::nullopt, &owner);
    fuvClsPreviewPort::install(nullptr);
    EXPECT_TRUE(seen);
    EXPECT_FALSE(form->previewOpen());
}

namespace {

// Refuses the computation of one county, as a failing facade would.
class RefusingOneCounty final : public qevClsVoreClient {
public:
    explicit RefusingOneCounty(const QString& county) : m_county(county) {}
    bool getSellerFinancedTaxReport(qint32 user, QXVclsSFTRSingleCounty& county,
                                    qevClsErrorMsgs& errmsgs) const override
    {
        if (county.CountyID() == m_county) {
            errmsgs.Add(u"Refused"_s);
            return false;
        }
        return qevClsVoreClient::getSellerFinancedTaxReport(user, county, errmsgs);
    }

private:
    QString m_county;
};

} // namespace

TEST_F(SFTRForm, AFailedFirstCountyLeavesTheOwnerHeaderEmpty)
{
    if (!PdfText::available())
        GTEST_SKIP() << "poppler-utils not installed";
    const auto c = connection();
    c->execute(u"INSERT INTO tblCounties (ID, County) VALUES (5, 'Collin')"_s);
    c->execute(u"UPDATE tblLocation SET County = 5 WHERE Location_ID = '01'"_s);
    const RefusingOneCounty refusing(u"5"_s);
    QXVclsSFTR form(refusing, 1);
    form.setRDate(QDate(2024, 3, 17));
    form.setToday(QDate(2024, 4, 19));
    form.CalculateAll();
    ASSERT_EQ(form.rows().size(), 2);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().first().text, u"An Error Has Occured: Refused"_s);
    const QList<Word> words = printedWords(form, u"sftr-form-first-failed.pdf"_s);
    // The header is the first county's, which holds no owner data and no month.
    EXPECT_TRUE(lineAt(words, 1719).isEmpty()) << lineAt(words, 1719).join(u' ').toStdString();
    EXPECT_TRUE(lineAt(words, 2554).isEmpty());
    EXPECT_TRUE(lineAt(words, 11700).isEmpty());
    EXPECT_EQ(lineAt(words, 5420),
              (QStringList{u"Collin"_s, u"0.00"_s, u"0.00"_s, u"0.00"_s, u"0.00"_s}));
    EXPECT_EQ(lineAt(words, 5420 + 195).first(), u"Dallas"_s);
}
