#include "DealFixture.h"
#include "common/qevClsErrorMsgs.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealList.h"
#include "printing/ui/fuvClsWindowPreviewPort.h"
#include "printing/ui/fuvFrmPrintPreview.h"
#include "support/WindowTesting.h"

#include <QTimer>
#include <QWidget>

class qevClsDealListPreviewTest : public DealTest {
protected:
    void SetUp() override
    {
        DealTest::SetUp();
        fuvClsPreviewPort::install(&port);
    }
    void TearDown() override
    {
        fuvClsPreviewPort::install(nullptr);
        DealTest::TearDown();
    }

    fuvClsWindowPreviewPort port;
};

TEST_F(qevClsDealListPreviewTest, TheListOpensOnePreviewAndLetsItGoWhenClosed)
{
    for (const QString& vin :
         {QStringLiteral("1FTEX1010AAA10101"), QStringLiteral("1FTEX2020AAA20202")}) {
        auto deal = saleOf(stockCar(vin), 1);
        qevClsErrorMsgs errors;
        ASSERT_EQ(sell(*deal, errors), 1) << errors.Display().toStdString();
    }
    qevClsDealList list;
    list.fillDealList();
    ASSERT_EQ(list.Count(), 2);
    QWidget owner;
    owner.show();
    fuvFrmPrintPreview* shown = nullptr;
    QTimer::singleShot(0, [&] {
        shown = port.window(&list);
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(list.previewOpen());
        EXPECT_EQ(shown->windowTitle(), QStringLiteral("Print Preview - Deal List"));
        EXPECT_EQ(shown->EnableEdit(), QStringLiteral("False"));
        EXPECT_EQ(shown->PageCount(), 1);
        list.printDealList(std::nullopt, std::nullopt, &owner); // only brings it forward
        EXPECT_EQ(port.window(&list), shown);
        WindowTesting::saveScreenshot(*shown, QStringLiteral("DealListPreview.png"));
        shown->close();
    });
    list.printDealList(std::nullopt, std::nullopt, &owner);
    EXPECT_NE(shown, nullptr);
    EXPECT_FALSE(list.previewOpen());
    EXPECT_EQ(port.window(&list), nullptr);
}

TEST_F(qevClsDealListPreviewTest, WithoutAPreviewPortNothingOpens)
{
    fuvClsPreviewPort::install(nullptr);
    qevClsDealList list;
    list.printDealList();
    EXPECT_FALSE(list.previewOpen());
}
