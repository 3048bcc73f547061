#include "accounting/CheckPage.h"

#include "accounting/RegisterFixture.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionLine.h"
#include "accounting/qevClsTransactionLineList.h"
#include "accounting/qevClsTransactionList.h"
#include "accounting/ui/CheckDemoFeature.h"
#include "accounting/ui/qevFrmTransaction.h"
#include "parties/qevClsCompany.h"
#include "platform/DataFolder.h"
#include "printing/PdfText.h"
#include "printing/fuvClsCanvas.h"
#include "printing/fuvClsPagedMedia.h"
#include "printing/fuvClsRectangle.h"
#include "printing/fuvCtlPainter.h"
#include "support/FakePreviewPort.h"
#include "support/FormImageProbe.h"
#include "support/TemporaryRegistry.h"

#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>

// The check on check paper: the words, and what reaches the printer where.

using namespace Qt::Literals::StringLiterals;

namespace {

using CheckPageTest = RegisterTest;

struct Word {
    QString text;
    double left;
    double top;
};

// A PDF page that takes the drawing meant for the screen.
class CheckScreenPdfMedia final : public fuvClsPagedMedia {
public:
    using fuvClsPagedMedia::fuvClsPagedMedia;
    bool isPrinter() const override { return false; }
};

// The words of the one-page PDF with their positions in points: what the
// printer writes, or with `screen` what the preview shows.
QList<Word> printedWords(const qevClsTransaction& check, const QString& name, bool screen = false)
{
    // The other engine's run of the same test writes the same file name.
    const QString path = PdfText::outputFolder() + u'/' + name;
    QFile::remove(path);
    {
        QPdfWriter writer(path);
        fuvCtlPainter painter;
        std::unique_ptr<fuvClsPagedMedia> made;
        if (screen)
            made = std::make_unique<CheckScreenPdfMedia>(&writer);
        else
            made = std::make_unique<fuvClsPagedMedia>(&writer);
        fuvClsPagedMedia& media = *made;
        media.setPaper(1, 1);
        painter.Canvas()->setMedia(&media);
        EXPECT_TRUE(media.beginPage());
        QFont font(u"Times New Roman"_s);
        font.setPointSize(14);
        CheckPage().paint(check, painter, font);
        media.endPage();
        media.endDoc();
    }
    QProcess process;
    process.start(u"pdftotext"_s, {u"-bbox"_s, path, u"-"_s});
    process.waitForFinished();
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    static const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>([^<]*)</word>)re"));
    QList<Word> words;
    for (auto match = word.globalMatch(html); match.hasNext();) {
        const auto found = match.next();
        words.append(
            {found.captured(3), found.captured(1).toDouble(), found.captured(2).toDouble()});
    }
    return words;
}

QList<Word> find(const QList<Word>& words, const QString& text)
{
    QList<Word> found;
    for (const Word& word : words) {
        if (word.text == text)
            found.append(word);
    }
    return found;
}

TEST_F(CheckPageTest, TheAmountInWordsEndsInCents)
{
    struct Case {
        double total;
        QString words;
    };
    for (const Case& c : {Case{1234.56, u"One Thousand, Two Hundred Thirty-Four and 56/100"_s},
                          Case{20.05, u"Twenty and 05/100"_s}, Case{0, u"and 00/100"_s},
                          Case{1.29, u"One and 29/100"_s}})
        EXPECT_EQ(CheckPage::wordsOf(c.total), c.words) << c.total;
    const QString padded = qevFrmTransaction::wordsOf(100);
    EXPECT_EQ(padded.size(), 74);
    EXPECT_TRUE(padded.startsWith(u"One hundred"_s)) << padded.toStdString();
    EXPECT_TRUE(padded.contains(u"dollars and 00/100*"_s)) << padded.toStdString();
    EXPECT_EQ(qevFrmTransaction::wordsOf(1000000000.0), QString(74, u'*'));
}

TEST_F(CheckPageTest, APrintedCheckCarriesItsFieldsAndTwoStubsButNoNumber)
{
    if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    auto made = check(bank, {{1000, expense}, {234.56, inventory}}, u"1001"_s);
    made->PaymentTo().companyid = 9;
    made->PaymentTo().companyName = u"Acme"_s;
    made->transactiondate = QDate(2026, 3, 5).startOfDay();
    made->list().item(1)->account->acctName = u"Office"_s;
    made->list().item(2)->account->acctName = u"Inventory"_s;
    const QList<Word> words = printedWords(*made, u"check-page.pdf"_s);
    ASSERT_FALSE(words.isEmpty());
    const auto payee = find(words, u"Acme"_s);
    ASSERT_EQ(payee.size(), 3);
    // The payee stands 180 + 1330 twips from the paper's left edge.
    EXPECT_NEAR(payee.first().left, (180 + 1330) / 20.0, 2);
    EXPECT_LT(payee.at(0).top, payee.at(1).top);
    EXPECT_NEAR(payee.at(2).top - payee.at(1).top, (11170 - 5585) / 20.0, 2);
    EXPECT_EQ(find(words, u"1,234.56"_s).size(), 3);
    EXPECT_EQ(find(words, u"3/5/2026"_s).size(), 3);
    EXPECT_EQ(find(words, u"56/100"_s).size(), 3);
    EXPECT_EQ(find(words, u"For:"_s).size(), 2);
    EXPECT_EQ(find(words, u"Office,"_s).size(), 3);
    EXPECT_TRUE(find(words, u"1001"_s).isEmpty());
    EXPECT_TRUE(find(words, u"SELLER"_s).isEmpty());
}

TEST_F(CheckPageTest, TheSamplesStandOneLineBelowTheOtherOnTheScreen)
{
    if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    auto made = check(bank, {{20, expense}}, u"-1"_s);
    const QList<Word> words = printedWords(*made, u"check-screen.pdf"_s, true);
    const auto seller = find(words, u"SELLER"_s);
    const auto bank = find(words, u"BANK"_s);
    const auto street = find(words, u"ANY"_s);
    const auto another = find(words, u"ANOTHER"_s);
    const auto routing = find(words, u"00-0000/0000"_s);
    ASSERT_EQ(seller.size(), 1);
    ASSERT_EQ(bank.size(), 1);
    ASSERT_EQ(street.size(), 1);
    ASSERT_EQ(another.size(), 1);
    ASSERT_EQ(routing.size(), 1);
    EXPECT_GT(street.first().top, seller.first().top + 5) << "the address under the name";
    EXPECT_GT(another.first().top, bank.first().top + 4);
    EXPECT_GT(routing.first().top, another.first().top + 12) << "the fourth line of the bank";
    EXPECT_EQ(find(words, u"?"_s).size(), 1) << "the number -1 shows as ?";
}

TEST_F(CheckPageTest, AStubKeepsThePayeeWordsAndAccountsOnLinesOfTheirOwn)
{
    if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    // 120 lines: the account names fill the stub's For box and go on one
    // more line below it; a payee two lines long pushes the words down.
    std::vector<Line> lines;
    for (int index = 0; index < 120; ++index)
        lines.push_back({0.25, expense});
    auto made = check(bank, lines, u"1001"_s);
    for (qint32 index = 1; index <= made->list().Count(); ++index) {
        auto account = std::make_shared<qevClsAccount>();
        account->id = expense;
        account->acctName = u"Supplies"_s + QString::number(index);
        made->list().item(index)->account = account;
    }
    made->PaymentTo().companyid = 9;
    made->PaymentTo().companyName = QString(u"Wide Payee Name "_s).repeated(6).trimmed();
    const QList<Word> words = printedWords(*made, u"check-stub-flow.pdf"_s);
    const auto paid = find(words, u"Paid"_s);
    const auto twenty = find(words, u"Thirty"_s);
    const auto forLabel = find(words, u"For:"_s);
    ASSERT_EQ(paid.size(), 2);
    ASSERT_EQ(twenty.size(), 3);
    ASSERT_EQ(forLabel.size(), 2);
    QList<Word> cut;
    for (const Word& word : words) {
        if (word.text.endsWith(QChar(0x2026)))
            cut.append(word);
    }
    ASSERT_EQ(cut.size(), 3) << "the memo line and the two stubs end in an ellipsis";
    for (int stub = 0; stub < 2; ++stub) {
        // The payee takes the first two lines of the stub, the words the third.
        EXPECT_GT(twenty.at(stub + 1).top - paid.at(stub).top, 24) << stub;
        // The rest of the names stands below the last line of the For box.
        EXPECT_GT(cut.at(stub + 1).top - forLabel.at(stub).top, 100) << stub;
    }
}

TEST_F(CheckPageTest, OneCheckPreviewsAsATransactionAndAListAsATransactionList)
{
    FakePreviewPort previews;
    auto single = check(bank, {{25, expense}}, u"7"_s);
    single->PrintCheck();
    qevClsTransactionList list;
    list.addTransaction(*single);
    list.printChecks();
    ASSERT_EQ(previews.windows().size(), 2);
    for (const auto& window : previews.windows()) {
        EXPECT_EQ(window->document.pageCount, 1);
        EXPECT_FALSE(window->document.enableEdit);
        EXPECT_EQ(window->document.minMargins.value_or(0), 360);
        EXPECT_EQ(window->owner, nullptr);
    }
    EXPECT_EQ(previews.windows().at(0)->document.caption, u"Print Preview - Transaction"_s);
    EXPECT_EQ(previews.windows().at(1)->document.caption, u"Print Preview - Transaction List"_s);
}

} // namespace

namespace {

TEST_F(CheckPageTest, TheDemoButtonsPreviewOneAndTwoSampleChecks)
{
    FakePreviewPort previews;
    MainFormFeatures features;
    CheckDemoFeature::addTo(features);
    ASSERT_NE(features.opener(u"cmdPrintCheck"_s), nullptr);
    ASSERT_NE(features.opener(u"cmdPrintChecks"_s), nullptr);
    const auto single = CheckDemoFeature::sample(u"Sample Insurance"_s, u"Company"_s, true);
    EXPECT_EQ(single->list().Count(), 99);
    EXPECT_NEAR(single->total(), 99 * 341.73, 0.005);
    single->PrintCheck();
    CheckPage::printChecks({CheckDemoFeature::sample(u"Transaction"_s, u"One"_s, false),
                            CheckDemoFeature::sample(u"Transaction"_s, u"Two"_s, false)},
                           std::nullopt, std::nullopt, nullptr);
    ASSERT_EQ(previews.windows().size(), 2);
    EXPECT_EQ(previews.windows().at(0)->document.pageCount, 1);
    EXPECT_EQ(previews.windows().at(0)->document.caption, u"Print Preview - Transaction"_s);
    EXPECT_EQ(previews.windows().at(1)->document.pageCount, 2);
    EXPECT_EQ(previews.windows().at(1)->document.caption, u"Print Preview - Transaction List"_s);
}

} // namespace

// The check picture is one of the dealer's form images: it is read from the
// data folder, as every other one, its name matched without regard to case.
TEST(CheckPicture, ComesFromTheDataFolder)
{
    const QString before = DataFolder::current().path();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    DataFolder::setCurrent(folder.path());
    FormImageProbe::placeRedImage(folder.path(), u"CHECK.JPG"_s);
    const QImage picture = CheckPage::checkPicture();
    DataFolder::setCurrent(before);
    ASSERT_FALSE(picture.isNull());
    EXPECT_TRUE(FormImageProbe::isRed(picture.pixelColor(picture.width() / 2, picture.height() / 2)));
}

// The picture is read on a check's first paint and stays with that check for
// every later paint and preview of it; another check reads the folder anew,
// so a picture the dealer puts in or takes out shows on the next check.
TEST(CheckPicture, IsReadOnTheFirstPaintOfACheckAndKeptWithIt)
{
    TemporaryRegistry registry;
    FakePreviewPort previews;
    const QString before = DataFolder::current().path();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    DataFolder::setCurrent(folder.path());
    FormImageProbe::placeRedImage(folder.path(), u"Check.jpg"_s);
    // A point of the check face that no field covers.
    const auto faceIsRed = [](const std::function<void(fuvCtlPainter&)>& paint) {
        const FormImageProbe::Sheet sheet = FormImageProbe::paint(paint);
        return FormImageProbe::isRed(
            sheet.at(180 - sheet.marginLeft + 6000, 180 - sheet.marginTop + 3000));
    };
    qevClsTransaction first;
    const bool firstRed = faceIsRed([&first](fuvCtlPainter& p) { first.paintCheck(p); });
    ASSERT_TRUE(QFile::remove(folder.filePath(u"Check.jpg"_s)));
    const bool firstAgainRed = faceIsRed([&first](fuvCtlPainter& p) { first.paintCheck(p); });
    first.PrintCheck();
    qevClsTransaction second;
    const bool secondRed = faceIsRed([&second](fuvCtlPainter& p) { second.paintCheck(p); });
    DataFolder::setCurrent(before);
    EXPECT_TRUE(firstRed);
    EXPECT_TRUE(firstAgainRed);
    EXPECT_FALSE(secondRed);
    ASSERT_EQ(previews.windows().size(), 1);
    const auto& document = previews.windows().at(0)->document;
    EXPECT_TRUE(faceIsRed([&document](fuvCtlPainter& p) { document.paintPage(1, p); }));
}
