#include "DealFixture.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsItemizedCharges.h"
#include "deal/qevClsTradeInList.h"
#include "inventory/qevClsCar.h"
#include "parties/qevClsPerson.h"
#include "platform/MessageBox.h"
#include "printing/PdfText.h"
#include "support/FakeDirectPrintPort.h"
#include "support/ScriptedMessageBox.h"

// The car invoice and bill of sale printed straight to the printer.

namespace {

class DirectBillOfSaleTest : public DealTest {
protected:
    std::unique_ptr<qevClsDeal> sale()
    {
        auto deal = saleOf(stockCar(QStringLiteral("1FTEX15H1RKA00003")), 1);
        deal->setLocation(QStringLiteral("01"));
        deal->setSellDate(QDate(2024, 3, 15));
        deal->itemized().setAmount(qevClsItemizedCharges::DocumentaryFeeCode, 150);
        auto traded = newCar(QStringLiteral("TRADEVIN00000009"));
        deal->TradeIn().Add(1000, false, true, traded, 0, 0, 0, 0, -1, -1, -1);
        deal->buyer().Buyer1().setDriversLicense(QStringLiteral("TX998877"));
        return deal;
    }
    static QString textOf(const FakeDirectPrintPort::Job& job)
    {
        return PdfText::available() ? PdfText::text(job.path).simplified() : QString();
    }
    ScriptedMessageBox boxes;
};

} // namespace

TEST_F(DirectBillOfSaleTest, TheDefaultAnswerPrintsTwoCopiesOfTheFullPage)
{
    FakeDirectPrintPort printer(QStringLiteral("DirectBillOfSale"));
    boxes.answerNext(MessageBox::Answer::No);
    auto deal = sale();
    deal->PrintBillOfSale(false);
    ASSERT_EQ(printer.prompts(),
              QStringList{QStringLiteral(
                  "Bill of Sale: How many copies of Bill of Sale do you wish to print?")});
    ASSERT_EQ(printer.jobs().size(), 1);
    EXPECT_EQ(printer.jobs().first().copies, 2);
    EXPECT_TRUE(printer.jobs().first().ended);
    EXPECT_EQ(printer.jobs().first().documentName, QStringLiteral("Bill of Sale"));
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().first().text,
              QStringLiteral("Do you wish to print the Bill of Sale again?"));
    EXPECT_EQ(boxes.shown().first().title, QStringLiteral("Confirmation Required."));

    const QString text = textOf(printer.jobs().first());
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    for (const char* expected :
         {"CAR INVOICE", "BILL OF SALE", "Dana Rivera", "123-45-6789", "TX998877", "3/15/2024",
          "1FTEX15H1RKA00003", "TRADEVIN00000009", "10000.00", "1000.00", "150.00", "SOLD AS IS",
          "ODOMETER DISCLOSURE STAEMENT", "Seller's Signature"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected;
    // The buyer's number prints as it is stored, not masked.
    EXPECT_FALSE(text.contains(QStringLiteral("***-**-")));
    EXPECT_FALSE(text.contains(QStringLiteral("CASH DEAL PREVIEW")));
}

TEST_F(DirectBillOfSaleTest, AnswersThatAreNoCountPrintNothing)
{
    auto deal = sale();
    for (const std::optional<QString>& answer :
         {std::optional<QString>(QStringLiteral("0")), std::optional<QString>(QString()),
          std::optional<QString>(), std::optional<QString>(QStringLiteral("two")),
          std::optional<QString>(QStringLiteral("40000"))}) {
        FakeDirectPrintPort printer(QStringLiteral("DirectBillOfSale-none"));
        printer.answerNext(answer);
        deal->PrintBillOfSale(false);
        EXPECT_TRUE(printer.jobs().isEmpty())
            << answer.value_or(QStringLiteral("<cancel>")).toStdString();
    }
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(DirectBillOfSaleTest, PrintingAgainAsksTheCopiesAnewAndThePreviewPageIsReduced)
{
    FakeDirectPrintPort printer(QStringLiteral("DirectBillOfSale-preview"));
    printer.answerNext(QStringLiteral("2.5")); // half to even: 2
    printer.answerNext(QStringLiteral("3"));
    boxes.answerNext(MessageBox::Answer::Yes);
    boxes.answerNext(MessageBox::Answer::No);
    auto deal = sale();
    deal->PrintBillOfSale(true);
    ASSERT_EQ(printer.jobs().size(), 2);
    EXPECT_EQ(printer.jobs().at(0).copies, 2);
    EXPECT_EQ(printer.jobs().at(1).copies, 3);
    const QString text = textOf(printer.jobs().first());
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_TRUE(text.contains(QStringLiteral("CASH DEAL PREVIEW")));
    EXPECT_TRUE(text.contains(QStringLiteral("Price of Vehicle")));
    for (const char* absent : {"CAR INVOICE", "S.S. No.", "SOLD AS IS", "Seller's Signature"})
        EXPECT_FALSE(text.contains(QString::fromLatin1(absent))) << absent;
}

TEST_F(DirectBillOfSaleTest, TheTradeInAllowanceIsTheSumOfEveryCredit)
{
    auto deal = sale();
    const auto first = newCar(QStringLiteral("TRADEVIN00000010"));
    const auto second = newCar(QStringLiteral("TRADEVIN00000011"));
    const struct {
        int tradeIns;
        const char* allowance;
    } cases[] = {{0, "Trade-In Allowance 0.00"},
                 {1, "Trade-In Allowance 1000.00"},
                 {2, "Trade-In Allowance 1500.00"}};
    for (const auto& c : cases) {
        FakeDirectPrintPort printer(QStringLiteral("DirectBillOfSale-allowance"));
        boxes.answerNext(MessageBox::Answer::No);
        deal->TradeIn().Clear();
        if (c.tradeIns > 0)
            deal->TradeIn().Add(1000, false, true, first, 0, 0, 0, 0, -1, -1, -1);
        if (c.tradeIns > 1)
            deal->TradeIn().Add(500, false, true, second, 0, 0, 0, 0, -1, -1, -1);
        deal->PrintBillOfSale(false);
        ASSERT_EQ(printer.jobs().size(), 1);
        const QString text = textOf(printer.jobs().first());
        if (text.isEmpty())
            GTEST_SKIP() << "pdftotext is not installed";
        EXPECT_TRUE(text.contains(QString::fromLatin1(c.allowance))) << c.tradeIns;
        // Only the first trade-in's details are printed.
        EXPECT_EQ(text.contains(QStringLiteral("TRADEVIN00000010")), c.tradeIns > 0);
        EXPECT_FALSE(text.contains(QStringLiteral("TRADEVIN00000011")));
    }
}

TEST_F(DirectBillOfSaleTest, AnAmountTooWideForItsColumnEndsWithTheErrorMessage)
{
    auto deal = sale();
    // 13 characters or more: a thousand million, or minus a hundred million.
    for (const double price : {1000000000.0, -100000000.0}) {
        FakeDirectPrintPort printer(QStringLiteral("DirectBillOfSale-overflow"));
        boxes.clear();
        deal->setPrice(price);
        deal->PrintBillOfSale(false);
        ASSERT_EQ(boxes.shown().size(), 1) << price;
        EXPECT_EQ(boxes.shown().first().title, QStringLiteral("Error."));
        EXPECT_EQ(boxes.shown().first().text, QStringLiteral("Error printing Contract: Overflow"));
    }
}
