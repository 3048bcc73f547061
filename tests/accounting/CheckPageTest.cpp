#include "accounting/CheckPage.h"

#include "accounting/RegisterFixture.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionLine.h"
#include "accounting/qevClsTransactionLineList.h"
#include "accounting/ui/CheckDemoFeature.h"
#include "accounting/ui/qevFrmTransaction.h"
#include "parties/qevClsCompany.h"
#include "printing/PdfText.h"
#include "printing/fuvClsCanvas.h"
#include "printing/fuvClsPagedMedia.h"
#include "printing/fuvClsRectangle.h"
#include "printing/fuvCtlPainter.h"
#include "support/FakePreviewPort.h"

#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

// The check on check paper: the words, and what reaches the printer where.

using namespace Qt::Literals::StringLiterals;

namespace {

using CheckPageTest = RegisterTest;

struct Word {
    QString text;
    double left;
    double top;
};

// The words of the one-page PDF with their positions in points.
QList<Word> printedWords(const qevClsTransaction& check, const QString& name)
{
    // The other engine's run of the same test writes the same file name.
    const QString path = PdfText::outputFolder() + u'/' + name;
    QFile::remove(path);
    {
        QPdfWriter writer(path);
        fuvCtlPainter painter;
        fuvClsPagedMedia media(&writer);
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
    made->transactiondate = QDate(2026, 3, 5);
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
    CheckPage::printChecks({single}, nullptr);
    CheckPage::printChecks({CheckDemoFeature::sample(u"Transaction"_s, u"One"_s, false),
                            CheckDemoFeature::sample(u"Transaction"_s, u"Two"_s, false)},
                           nullptr);
    ASSERT_EQ(previews.windows().size(), 2);
    EXPECT_EQ(previews.windows().at(0)->document.pageCount, 1);
    EXPECT_EQ(previews.windows().at(0)->document.caption, u"Print Preview - Transaction"_s);
    EXPECT_EQ(previews.windows().at(1)->document.pageCount, 2);
    EXPECT_EQ(previews.windows().at(1)->document.caption, u"Print Preview - Transaction List"_s);
}

} // namespace
