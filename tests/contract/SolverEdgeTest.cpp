#include "ContractFixture.h"
#include "QtPrinters.h"
#include "common/fuvModMath.h"
#include "contract/fuvClsDeferredDownpayment.h"
#include "contract/fuvClsProgressIndicator.h"
#include "platform/MessageBox.h"
#include "support/ScriptedMessageBox.h"

#include <QDomElement>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class CountingIndicator : public fuvClsProgressIndicator {
public:
    int value() const override { return m_value; }
    void setValue(int value) override
    {
        m_value = value;
        ++steps;
    }
    int minimum() const override { return 0; }
    int maximum() const override { return 5; }
    int steps = 0;

private:
    int m_value = 0;
};

TEST(SolverEdgeTest, ZeroAprLimitMovesTheRemainderIntoOtherDeferred)
{
    ScriptedMessageBox boxes;
    ContractTerms terms = usedCar;
    terms.target = 2;
    terms.targetValue = 0;
    const auto contract = makeContract(terms);
    const double financedBefore = contract->AmountFinanced()->AmountFinanced();
    const double minimum = contract->MinContractPayment();
    const double shortfall = fuvModMath::roundTo(financedBefore - 24 * minimum, 2);
    ASSERT_GT(shortfall, 0.004);

    ASSERT_TRUE(contract->Figure());
    EXPECT_DOUBLE_EQ(contract->ContractPayment(), minimum);
    EXPECT_EQ(contract->ContractApr(), 0);
    EXPECT_EQ(contract->LoanApr(), 0);
    EXPECT_NEAR(contract->AmountFinanced()->DeferredDownpayment()->otherDeferred(), shortfall,
                0.005);
    EXPECT_NEAR(contract->AmountFinanced()->AmountFinanced(), financedBefore - shortfall, 0.005);
    EXPECT_NEAR(contract->ContractBalance(), 0, 0.004);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().at(0).title, MessageBox::programTitle());
    const QString amount = QStringLiteral("$%1").arg(shortfall, 0, 'f', 2);
    EXPECT_EQ(boxes.shown().at(0).text,
              QStringLiteral("Figuring 24 equal payments for this   \r\n"
                             "contract at 0% APR would result in  \r\n"
                             "an unpaid balance of ") +
                  amount +
                  QStringLiteral(".\r\n\r\n"
                                 "In order to zero the balance of this   \r\n"
                                 "contract, ") +
                  amount +
                  QStringLiteral(" has been added to   \r\n"
                                 "the Deferred Downpayment as \r\n"
                                 "Other Deferred."));
}

TEST(SolverEdgeTest, PaymentLimitBelowTheMinimumMakesAZeroRateContract)
{
    ScriptedMessageBox boxes;
    ContractTerms terms = usedCar;
    terms.target = 3;
    terms.targetValue = 50;
    const auto contract = makeContract(terms);
    const double minimum = contract->MinContractPayment();
    ASSERT_TRUE(contract->Figure());
    EXPECT_DOUBLE_EQ(contract->ContractPayment(), minimum);
    EXPECT_EQ(contract->ContractApr(), 0);
    EXPECT_EQ(contract->FinanceCharge(), 0);
    EXPECT_TRUE(contract->ValidFinanceCharge());
    EXPECT_TRUE(contract->ValidLoanBalance());
}

TEST(SolverEdgeTest, LateFirstPaymentBreaksTheUsRule)
{
    for (const bool suppress : {false, true}) {
        ScriptedMessageBox boxes;
        ContractTerms terms = usedCar;
        terms.payments = 2;
        const auto contract = makeContract(terms);
        contract->setSuppressUsRuleMsgBox(suppress);
        contract->PaymentSchedule()->setPayment1Date(QDate(2034, 3, 15));
        contract->Figure();
        EXPECT_FALSE(contract->Figured());
        EXPECT_GT(contract->ContractPayment(), 0) << "the figures stay readable";
        EXPECT_TRUE(contract->UsRuleViolation());
        const qsizetype expected = suppress ? 0 : 2;
        ASSERT_EQ(boxes.shown().size(), expected);
        if (!suppress) {
            EXPECT_EQ(boxes.shown().at(0).title, QStringLiteral("U.S. Rule"));
            EXPECT_TRUE(boxes.shown().at(0).text.startsWith(
                QStringLiteral("The First Payment Date has   \r\nbeen overextended.")));
            EXPECT_TRUE(
                boxes.shown().at(0).text.endsWith(QStringLiteral("exceed the payment amount.   ")));
        }
    }
}

TEST(SolverEdgeTest, ScheduleEndingOnTheContractDateIsRefusedAndFiguringCanResume)
{
    ScriptedMessageBox boxes;
    ContractTerms terms = usedCar;
    terms.payments = 1;
    const auto contract = makeContract(terms);
    contract->PaymentSchedule()->setPayment1Date(terms.contractDate);
    ASSERT_EQ(contract->PaymentSchedule()->Days(), 0);

    EXPECT_FALSE(contract->Figure());
    EXPECT_FALSE(contract->Figured());
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().at(0).title, QStringLiteral("Payment Schedule"));

    contract->PaymentSchedule()->setNumberOfPayments(24);
    ASSERT_TRUE(contract->Figure());
    ASSERT_TRUE(contract->Figured());
    contract->AmountFinanced()->setCashPrice(9500);
    EXPECT_FALSE(contract->Figured()) << "resets work again after the refusal";
}

TEST(SolverEdgeTest, AmountBeyondCentPrecisionIsReportedNotLoopedOn)
{
    ScriptedMessageBox boxes;
    ContractTerms terms = usedCar;
    terms.cashPrice = 1e17;
    terms.contractType = 1;
    const auto contract = makeContract(terms);
    EXPECT_FALSE(contract->Figure());
    EXPECT_FALSE(contract->Figured());
    ASSERT_FALSE(boxes.shown().isEmpty());
    EXPECT_EQ(boxes.shown().last().title, QStringLiteral("Contract Not Figured"));
    contract->AmountFinanced()->setCashPrice(8995);
    EXPECT_TRUE(contract->Figure());
}

TEST(SolverEdgeTest, ScheduleArithmetic)
{
    const auto contract = makeContract(usedCar);
    EXPECT_DOUBLE_EQ(contract->BalanceAfter(0, 100, 1234.56789, 0.2), 1234.5679);
    double interval = 0;
    double interest = 0;
    double balance = 1000;
    contract->makePayment(1, 100, interval, interest, balance, 0.365);
    EXPECT_EQ(interval, 31); // 15 March to 15 April
    EXPECT_DOUBLE_EQ(interest, 0.365 * 1000 * 31 / 365);
    EXPECT_DOUBLE_EQ(balance, 1000 + interest - 100);
    EXPECT_DOUBLE_EQ(contract->BalanceAfter(1, 100, 1000, 0.365), fuvModMath::roundTo(balance, 4));
}

TEST(SolverEdgeTest, ProgressIndicatorIsSteppedAndRemembered)
{
    ScriptedMessageBox boxes;
    const auto contract = makeContract(usedCar);
    CountingIndicator indicator;
    ASSERT_TRUE(contract->Figure(&indicator));
    EXPECT_GT(indicator.steps, 1);
    EXPECT_EQ(indicator.value(), 0);

    contract->AmountFinanced()->setCashPrice(9100);
    const int before = indicator.steps;
    indicator.setValue(3);
    ASSERT_TRUE(contract->Figure());
    EXPECT_GT(indicator.steps, before + 1) << "the remembered indicator keeps stepping";
}

class ContractDocumentTest : public ::testing::Test {
protected:
    QString path() const { return dir.filePath(QStringLiteral("Contract.xml")); }
    QTemporaryDir dir;
    ScriptedMessageBox boxes;
};

TEST_F(ContractDocumentTest, UnfiguredContractReadsBackUnfigured)
{
    const auto contract = makeContract(usedCar);
    ASSERT_TRUE(contract->ExportDocument(path()));
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.startsWith("<?xml version=\"1.0\"?>"));
    EXPECT_TRUE(text.contains("\r\n\t<Salesperson"));

    fuvClsContract read;
    ASSERT_TRUE(read.ImportDocument(path()));
    EXPECT_FALSE(read.Figured());
    EXPECT_EQ(read.ContractPayment(), 0);
    EXPECT_DOUBLE_EQ(read.AddOnRate(), read.MaxAddOnRate());
    EXPECT_NEAR(read.AmountFinanced()->AmountFinanced(),
                contract->AmountFinanced()->AmountFinanced(), 0.005);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(ContractDocumentTest, SavedFiguresAreComparedAtFourDecimals)
{
    const auto contract = makeContract(usedCar);
    ASSERT_TRUE(contract->Figure());
    const double loanApr = contract->LoanApr();
    const auto importWithLoanApr = [&](double saved) {
        QDomElement element = contract->ExportElement(QStringLiteral("SavedDeal"));
        element.firstChildElement(QStringLiteral("LoanApr"))
            .firstChild()
            .setNodeValue(QString::number(saved, 'g', 15));
        boxes.clear();
        fuvClsContract read;
        read.setSuppressUsRuleMsgBox(true);
        EXPECT_TRUE(read.ImportElement(element));
        EXPECT_TRUE(read.Figured());
        EXPECT_DOUBLE_EQ(read.LoanApr(), loanApr) << "the recomputed figures stand";
    };

    importWithLoanApr(fuvModMath::truncateTo(loanApr, 4));
    EXPECT_TRUE(boxes.shown().isEmpty());

    importWithLoanApr(loanApr + 0.001);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().at(0).title, QStringLiteral("Contract Data Mismatch"));
    EXPECT_EQ(boxes.shown().at(0).text, QStringLiteral("The following imported contract data   \r\n"
                                                       "do not match the calculated data:   \r\n"
                                                       "    Loan APR\r\n    "));
}

TEST_F(ContractDocumentTest, ContractThatCannotBeFiguredOnImportReportsWhyAndTheMismatch)
{
    const auto contract = makeContract(usedCar);
    ASSERT_TRUE(contract->Figure());
    QDomElement element = contract->ExportElement(QStringLiteral("Contract"));
    // A saved schedule whose only payment falls on the contract date.
    QDomElement schedule = element.firstChildElement(QStringLiteral("PaymentSchedule"));
    const auto setText = [&schedule](const char* child, const QString& text) {
        schedule.firstChildElement(QString::fromLatin1(child)).firstChild().setNodeValue(text);
    };
    setText("NumberOfPayments", QStringLiteral("1"));
    setText("Payment1Date", QStringLiteral("3/15/2024"));
    setText("Days", QStringLiteral("0"));
    setText("Months", QStringLiteral("1"));
    setText("Years", QStringLiteral("0"));
    boxes.clear();

    fuvClsContract read;
    ASSERT_TRUE(read.ImportElement(element));
    EXPECT_FALSE(read.Figured());
    ASSERT_EQ(boxes.shown().size(), 2);
    EXPECT_EQ(boxes.shown().at(0).title, QStringLiteral("Payment Schedule"));
    // The saved figures are still held against what the failed figuring left.
    EXPECT_EQ(boxes.shown().at(1).title, QStringLiteral("Contract Data Mismatch"));
    EXPECT_TRUE(boxes.shown().at(1).text.contains(QStringLiteral("\r\n    Contract Payment")));
}

TEST_F(ContractDocumentTest, UnknownTargetInTheFileKeepsTheContractsTarget)
{
    const auto contract = makeContract(usedCar);
    QDomElement element = contract->ExportElement(QStringLiteral("Contract"));
    element.firstChildElement(QStringLiteral("SelectedTarget"))
        .firstChild()
        .setNodeValue(QStringLiteral("7"));
    fuvClsContract read;
    read.setSelectedTarget(2);
    ASSERT_TRUE(read.ImportElement(element));
    EXPECT_EQ(read.selectedTarget(), 2);

    element.removeChild(element.firstChildElement(QStringLiteral("Vehicle")));
    EXPECT_FALSE(fuvClsContract().ImportElement(element));
    EXPECT_FALSE(fuvClsContract().ImportDocument(dir.filePath(QStringLiteral("missing.xml"))));
}

TEST_F(ContractDocumentTest, ImportRefusesAmountsAndCountsThatAreNoNumbers)
{
    const auto contract = makeContract(usedCar);
    ASSERT_TRUE(contract->Figure());
    const struct {
        const char* part;
        const char* child;
        const char* text;
    } cases[] = {
        {"AmountFinanced", "CashPrice", "NaN"},
        {"AmountFinanced", "CashPrice", "inf"},
        {"AmountFinanced", "CashPrice", "-Infinity"},
        {"PaymentSchedule", "NumberOfPayments", "twelve"},
        {"PaymentSchedule", "NumberOfPayments", "NaN"},
    };
    for (const auto& c : cases) {
        QDomElement element = contract->ExportElement(QStringLiteral("Contract"));
        QDomElement part = element.firstChildElement(QString::fromLatin1(c.part));
        ASSERT_FALSE(part.isNull()) << c.part;
        QDomElement child = part.firstChildElement(QString::fromLatin1(c.child));
        ASSERT_FALSE(child.isNull()) << c.child;
        child.firstChild().setNodeValue(QString::fromLatin1(c.text));
        EXPECT_FALSE(fuvClsContract().ImportElement(element)) << c.child << " " << c.text;
    }
}

} // namespace
