#include "DealFixture.h"
#include "common/qevClsErrorMsgs.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealList.h"
#include "printing/ui/fuvClsPreviewWindowPort.h"
#include "printing/ui/fuvFrmPrintPreview.h"
#include "support/FakePreviewPort.h"
#include "support/WindowTesting.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

class qevClsDealListPreviewTest : public DealTest {
protected:
    // A list of the given number of sold deals.
    void fillWithSales(qevClsDealList& list, int sales)
    {
        for (int n = 0; n < sales; ++n) {
            auto deal = saleOf(
                stockCar(QStringLiteral("1FTEX%1AAA10101").arg(n, 4, 10, QLatin1Char('0'))), 1);
            qevClsErrorMsgs errors;
            ASSERT_EQ(sell(*deal, errors), 1) << errors.Display().toStdString();
        }
        list.fillDealList();
        ASSERT_EQ(list.Count(), sales);
    }
};

TEST_F(qevClsDealListPreviewTest, OnePreviewAtATimeAndANewOneAfterClosing)
{
    FakePreviewPort port;
    qevClsDealList list;
    fillWithSales(list, 2);
    QObject owner;
    list.printDealList(std::nullopt, std::nullopt, &owner);
    ASSERT_EQ(port.windows().size(), 1);
    FakePreviewPort::Record& first = *port.windows().first();
    EXPECT_EQ(first.document.caption, QStringLiteral("Print Preview - Deal List"));
    EXPECT_FALSE(first.document.enableEdit);
    EXPECT_EQ(first.document.paperSize, 1);
    EXPECT_EQ(first.document.minMargins, 360);
    EXPECT_EQ(first.displays, 1);
    EXPECT_TRUE(first.modal);
    EXPECT_EQ(first.owner, &owner);
    EXPECT_TRUE(list.previewOpen());

    list.printDealList(); // only brings the open preview forward
    EXPECT_EQ(port.windows().size(), 1);
    EXPECT_EQ(first.focuses, 1);
    EXPECT_EQ(first.displays, 1);

    FakePreviewPort::close(first);
    EXPECT_FALSE(list.previewOpen());
    list.printDealList();
    EXPECT_EQ(port.windows().size(), 2);
}

TEST_F(qevClsDealListPreviewTest, ThePreviewWindowPaginatesTheTableOfTheList)
{
    fuvClsPreviewWindowPort port;
    fuvClsPreviewPort::install(&port);
    qevClsDealList list;
    fillWithSales(list, 2);
    QWidget owner;
    owner.show();
    fuvFrmPrintPreview* shown = nullptr;
    QTimer::singleShot(0, [&] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* preview = qobject_cast<fuvFrmPrintPreview*>(window);
                preview && preview->isVisible())
                shown = preview;
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->windowTitle(), QStringLiteral("Print Preview - Deal List"));
        EXPECT_EQ(shown->EnableEdit(), QStringLiteral("False"));
        EXPECT_EQ(shown->PageCount(), 1);
        WindowTesting::saveScreenshot(*shown, QStringLiteral("DealListPreview.png"));
        shown->close();
    });
    list.printDealList(std::nullopt, std::nullopt, &owner);
    fuvClsPreviewPort::install(nullptr);
    EXPECT_NE(shown, nullptr);
    EXPECT_FALSE(list.previewOpen());
}

// Every page is titled "Deal List"; a list of more than one page numbers
// its pages at the bottom, and a list of one page does not.
TEST_F(qevClsDealListPreviewTest, APrintoutOfThreePagesNumbersEachPage)
{
    struct Case {
        int deals;
        int pages;
    };
    // Some sixty rows fit on a page: 200 deals fill three.
    for (const Case c : {Case{200, 3}, Case{0, 1}}) {
        SCOPED_TRACE(c.deals);
        FakePreviewPort port;
        qevClsDealList list;
        for (qint32 stock = 1; stock <= c.deals; ++stock) {
            qevClsDeal deal;
            deal.setStocknum(stock);
            list.addDeal(deal, QString::number(stock));
        }
        list.printDealList();
        ASSERT_EQ(port.windows().size(), 1);
        const QString text = FakePreviewPort::pdfText(FakePreviewPort::paintPdf(
            port.windows().first()->document, QStringLiteral("DealListPages.pdf")));
        if (text.isEmpty())
            GTEST_SKIP() << "pdftotext is missing";
        QStringList pages = text.split(QLatin1Char('\f'));
        pages.removeAll(QString());
        ASSERT_EQ(pages.size(), c.pages);
        for (int page = 1; page <= c.pages; ++page) {
            SCOPED_TRACE(page);
            EXPECT_TRUE(pages.at(page - 1).contains(QStringLiteral("Deal List")));
            EXPECT_EQ(pages.at(page - 1).contains(QStringLiteral("Page ") + QString::number(page)),
                      c.pages > 1);
        }
    }
}
