#include "DealFixture.h"
#include "common/ValueText.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsItemizedCharges.h"
#include "deal/qevClsMiscTable.h"
#include "deal/qevClsTradeInList.h"
#include "inventory/qevClsCar.h"
#include "printing/ui/fuvClsPreviewWindowPort.h"
#include "printing/ui/fuvFrmPrintPreview.h"
#include "support/FakePreviewPort.h"
#include "support/WindowScreenshot.h"

#include <QApplication>

// The bill of sale of a cash sale, painted on the drawn form.

namespace {

class BillOfSaleTest : public DealTest {
protected:
    void SetUp() override
    {
        DealTest::SetUp();
        execute(QStringLiteral("UPDATE tblLocation SET Street = ?, City = ?, State = ?, Zip = ?, "
                               "Phone_1 = ? WHERE Location_ID = ?"),
                {QStringLiteral("900 Lot Rd"), QStringLiteral("Waco"), QStringLiteral("TX"),
                 QStringLiteral("76701"), QStringLiteral("2545550199"), QStringLiteral("01")});
    }

    // A retail sale with fees, an 8-character stock id and the trade-ins.
    std::unique_ptr<qevClsDeal> retailSale(qint32 tradeIns)
    {
        auto deal = saleOf(stockCar(QStringLiteral("1FTEX15H1RKA00001")), 1);
        deal->car().setStockId(QStringLiteral("AB123456"));
        deal->car().setLicensePlateNumber(QStringLiteral("XYZ-123"));
        deal->setLocation(QStringLiteral("01"));
        deal->setSellDate(QDate(2024, 3, 15));
        deal->setSalesTaxRate(0.0625);
        deal->itemized().setAmount(qevClsItemizedCharges::DocumentaryFeeCode, 150);
        deal->itemized().setAmount(qevClsItemizedCharges::TitleFeeCode, 33);
        deal->itemized().setAmount(qevClsItemizedCharges::LicenseFeeCode, 65.5);
        for (qint32 index = 1; index <= tradeIns; ++index) {
            auto traded = newCar(QStringLiteral("TRADEVIN0000000%1").arg(index));
            traded->setMake(QStringLiteral("Make%1").arg(index));
            deal->TradeIn().Add(1000, false, true, traded, 250, 0, 0, 0, -1, -1, -1);
        }
        deal->miscTable().setCashDealPaymentDueDate(QDate(2024, 4, 15));
        return deal;
    }

    static QString pageOf(qevClsDeal& deal, const QString& name)
    {
        fuvClsPreviewPort::Document document;
        document.paintPage = [&deal](qint16, fuvCtlPainter& painter) {
            deal.BoSPaint(painter);
        };
        return FakePreviewPort::pageText(document, name).simplified();
    }
};

} // namespace

TEST_F(BillOfSaleTest, TheSaleIsPrintedOnTheDrawnFormWithTheBilingualNotice)
{
    auto deal = retailSale(3);
    const QString text = pageOf(*deal, QStringLiteral("BillOfSale.pdf"));
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    for (const char* expected : {"Bill of Sale",
                                 "Buyer",
                                 "Seller",
                                 "Trade-in VIN",
                                 "Balance due by",
                                 "3/15/2024",
                                 "Dana Rivera",
                                 "12 Elm St",
                                 "Dealership",
                                 "900 Lot Rd",
                                 "76701",
                                 "AB1234",
                                 "1FTEX15H1RKA00001",
                                 "XYZ-123",
                                 "TRADEVIN00000001",
                                 "Make1",
                                 "$10,000.00",
                                 "$3,000.00",
                                 "$750.00",
                                 "$150.00",
                                 "$0.00",
                                 "$33.00",
                                 "$65.50",
                                 "4/15/2024",
                                 "Documentary Fee",
                                 "A DOCUMENTARY FEE IS NOT AN OFFICAL FEE.",
                                 "ESTA NOTIFICACION ES REQUERIDA POR LA LEY."})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected;
    // Six characters of the stock id; only the first trade-in's vehicle.
    EXPECT_FALSE(text.contains(QStringLiteral("AB123456")));
    EXPECT_FALSE(text.contains(QStringLiteral("TRADEVIN00000002")));
    // Sales tax on 10,000 less 3,000 of credit at 6.25 %.
    EXPECT_NEAR(deal->calcSalesTax(), 437.50, 0.005);
    EXPECT_TRUE(text.contains(QStringLiteral("$437.50")));
}

TEST_F(BillOfSaleTest, WithoutTradeInsTheTradeLineIsEmptyAndItsAmountsZero)
{
    auto deal = retailSale(0);
    const QString text = pageOf(*deal, QStringLiteral("BillOfSale-no-trade.pdf"));
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_FALSE(text.contains(QStringLiteral("TRADEVIN")));
    EXPECT_TRUE(text.contains(QStringLiteral("$625.00"))); // 10,000 x 6.25 %
    // The due date is printed although nothing is owed later.
    EXPECT_TRUE(text.contains(QStringLiteral("4/15/2024")));
}

// The due date row is drawn whatever it holds: a sale that owes nothing
// later still prints its due date, the empty date values included.
TEST_F(BillOfSaleTest, TheBalanceDueByDateIsPrintedEvenWhenNothingIsOwed)
{
    auto deal = retailSale(0);
    ASSERT_NEAR(deal->miscTable().cashDealPayment(), 0.0, 0.005);
    for (const QDate& due : {QDate(1899, 12, 30), QDate(1900, 1, 1), QDate(2024, 4, 15)}) {
        const QString day = due.toString(Qt::ISODate);
        SCOPED_TRACE(day.toStdString());
        deal->miscTable().setCashDealPaymentDueDate(due);
        const QString text = pageOf(*deal, QStringLiteral("BillOfSale-due-date-%1.pdf").arg(day));
        if (text.isEmpty())
            GTEST_SKIP() << "pdftotext is not installed";
        EXPECT_TRUE(text.contains(QStringLiteral("Balance due by")));
        EXPECT_TRUE(text.contains(ValueText::fromDate(due))) << text.toStdString();
        // The sale's own date is still there.
        EXPECT_TRUE(text.contains(QStringLiteral("3/15/2024")));
    }
}

TEST_F(BillOfSaleTest, OnePreviewPerDealWhileItIsOpen)
{
    FakePreviewPort port;
    auto deal = retailSale(0);
    deal->PrintBillOfSale2();
    deal->PrintBillOfSale2();
    ASSERT_EQ(port.windows().size(), 1);
    auto& first = *port.windows().first();
    EXPECT_EQ(first.document.caption, QStringLiteral("Print Preview - Bill of Sale"));
    EXPECT_EQ(first.document.pageCount, 1);
    EXPECT_FALSE(first.document.enableEdit);
    EXPECT_EQ(first.displays, 1);
    EXPECT_EQ(first.focuses, 1);
    EXPECT_FALSE(first.modal);

    FakePreviewPort::close(first);
    QObject owner;
    deal->PrintBillOfSale2(std::nullopt, std::nullopt, &owner);
    ASSERT_EQ(port.windows().size(), 2);
    EXPECT_TRUE(port.windows().last()->modal);
}

TEST_F(BillOfSaleTest, TheRealPreviewWindowShowsTheBillAndClosesForGood)
{
    fuvClsPreviewWindowPort windows;
    fuvClsPreviewPort::install(&windows);
    auto deal = retailSale(1);
    deal->PrintBillOfSale2();
    fuvFrmPrintPreview* shown = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* preview = qobject_cast<fuvFrmPrintPreview*>(widget);
            preview && preview->isVisible())
            shown = preview;
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->windowTitle(), QStringLiteral("Print Preview - Bill of Sale"));
    EXPECT_EQ(shown->EnableEdit(), QStringLiteral("False"));
    saveWindowScreenshot(*shown, QStringLiteral("BillOfSalePreview.png"));
    deal->PrintBillOfSale2(); // only brings it forward
    shown->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    deal->PrintBillOfSale2();
    int open = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* preview = qobject_cast<fuvFrmPrintPreview*>(widget);
            preview && preview->isVisible())
            ++open;
    EXPECT_EQ(open, 1);
    fuvClsPreviewPort::install(nullptr);
    deal.reset();
}
