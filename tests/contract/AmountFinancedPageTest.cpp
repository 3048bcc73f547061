#include "ContractFixture.h"
#include "WizardPageShots.h"
#include "common/LanguageSwitch.h"
#include "common/fuvModMath.h"
#include "contract/fuvClsDeferredDownpayment.h"
#include "contract/fuvClsDeposit.h"
#include "contract/fuvClsDepositList.h"
#include "contract/ui/fuvFrmAmountFinanced.h"
#include "contract/ui/fuvFrmDeferredOptions.h"
#include "controls/fuvCtlNumberBox.h"
#include "support/ScriptedMessageBox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class AmountFinancedPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        ContractTerms terms = usedCar;
        terms.cashPrice = 8000;
        terms.documentaryFee = 150;
        contract = makeContract(terms);
        page.setContract(contract);
        page.setDefaultSalesTaxRate(0.0625);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    }

    template <class T>
    T* child(const QString& name)
    {
        return wizardChild<T>(page, name);
    }

    void typeAmount(const char* item, const QString& text)
    {
        typeAndLeave(child<fuvCtlNumberBox>(QStringLiteral("num") + QLatin1String(item))->textBox(),
                     text);
    }

    bool isRed(const char* item)
    {
        return child<QLabel>(QStringLiteral("lbl") + QLatin1String(item))
                   ->palette()
                   .color(QPalette::Window) == QColor(192, 0, 0);
    }

    void chooseLicenseFee(int entry)
    {
        auto* choice = child<QComboBox>(QStringLiteral("cboLicenseFee"));
        choice->setCurrentIndex(entry);
        emit choice->activated(entry);
    }

    ScriptedMessageBox boxes;
    QSharedPointer<fuvClsContract> contract;
    fuvFrmAmountFinanced page;
};

} // namespace

TEST_F(AmountFinancedPage, ANegativeUnpaidBalanceMarksSixItems)
{
    chooseLicenseFee(0);
    typeAmount("CashPrice", QStringLiteral("10000"));
    typeAmount("CashDownpayment", QStringLiteral("11000"));
    QTest::mouseClick(child<QPushButton>(QStringLiteral("cmdNext")), Qt::LeftButton);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().first().title, QStringLiteral("Negative Unpaid Balance"));
    const char* red[] = {"CashDownpayment", "DeferredDownpayment", "ManufacturersRebate",
                         "TradeInCredit",   "CashToBuyer",         "TradeInPayoff"};
    for (const char* item : red)
        EXPECT_TRUE(isRed(item)) << item;
    EXPECT_FALSE(isRed("CashPrice"));
    EXPECT_FALSE(isRed("DocumentaryFee"));
    EXPECT_EQ(QApplication::focusWidget(),
              child<fuvCtlNumberBox>(QStringLiteral("numCashDownpayment"))->textBox());
    EXPECT_TRUE(saveWizardPageShot(page, QStringLiteral("wizard-page5-amount-financed.png")));

    typeAmount("CashDownpayment", QStringLiteral("2000"));
    for (const char* item : red)
        EXPECT_FALSE(isRed(item)) << item;
}

TEST_F(AmountFinancedPage, ADownPaymentBelowTheDepositsIsRestored)
{
    auto deposit = QSharedPointer<fuvClsDeposit>::create();
    deposit->setAmount(500);
    contract->AmountFinanced()->DepositList()->Append(deposit);
    typeAmount("CashDownpayment", QStringLiteral("300"));
    ASSERT_FALSE(boxes.shown().isEmpty());
    EXPECT_EQ(boxes.shown().first().title, QStringLiteral("Insufficient Cash Downpayment"));
    EXPECT_TRUE(boxes.shown().first().text.contains(QStringLiteral("$500.00")));
    EXPECT_DOUBLE_EQ(contract->AmountFinanced()->CashDownpayment(), 500.00);
    EXPECT_DOUBLE_EQ(child<fuvCtlNumberBox>(QStringLiteral("numCashDownpayment"))->value(), 500.00);
}

// Next only checks the down payment against the deposits; the amount is written
// when the user leaves its box. A contract figured before the page is passed
// again keeps its figures, so the schedule page offers Next, not Figure.
TEST_F(AmountFinancedPage, NextChecksTheDownPaymentWithoutWritingIt)
{
    chooseLicenseFee(0);
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    child<fuvCtlNumberBox>(QStringLiteral("numCashPrice"))->textBox()->setFocus();
    ASSERT_TRUE(contract->Figure());
    ASSERT_TRUE(contract->Figured());
    int changes = 0;
    QObject::connect(contract.data(), &fuvClsContract::Change, [&changes] { ++changes; });
    QTest::mouseClick(child<QPushButton>(QStringLiteral("cmdNext")), Qt::LeftButton);
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_TRUE(contract->Figured());
    EXPECT_EQ(changes, 0);
    EXPECT_DOUBLE_EQ(contract->AmountFinanced()->CashDownpayment(), 1000.00);

    // Leaving the box still writes what it holds.
    typeAmount("CashDownpayment", QStringLiteral("1500"));
    EXPECT_DOUBLE_EQ(contract->AmountFinanced()->CashDownpayment(), 1500.00);
    EXPECT_FALSE(contract->Figured());
}

TEST_F(AmountFinancedPage, NextAsksForTheLicenseFeeChoice)
{
    QTest::mouseClick(child<QPushButton>(QStringLiteral("cmdNext")), Qt::LeftButton);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().first().title, QStringLiteral("Unspecified License Fee"));
}

TEST_F(AmountFinancedPage, DeferringTheDocumentaryFeeLowersTheAmountFinanced)
{
    const auto af = contract->AmountFinanced();
    const double before = af->AmountFinanced();
    page.showDeferredOptions();
    auto* rows = child<QListWidget>(QStringLiteral("lstDeferredDownpayment"));
    ASSERT_EQ(rows->count(), 14);
    EXPECT_EQ(child<fuvCtlNumberBox>(QStringLiteral("numDocumentaryFee"))->value(), 150.00);
    rows->item(fuvClsDeferredDownpayment::DocumentaryFeeItem)->setCheckState(Qt::Checked);
    EXPECT_DOUBLE_EQ(af->DeferredDownpayment()->DeferredDownpayment(), 150.00);
    EXPECT_DOUBLE_EQ(fuvModMath::roundTo(before - af->AmountFinanced(), 2), 150.00);
    EXPECT_DOUBLE_EQ(child<fuvCtlNumberBox>(QStringLiteral("numDeferredDownpayment"))->value(),
                     150.00);
    // Clearing it undoes both.
    rows->item(fuvClsDeferredDownpayment::DocumentaryFeeItem)->setCheckState(Qt::Unchecked);
    EXPECT_DOUBLE_EQ(af->DeferredDownpayment()->DeferredDownpayment(), 0.00);
    EXPECT_DOUBLE_EQ(fuvModMath::roundTo(before - af->AmountFinanced(), 2), 0.00);
}

TEST_F(AmountFinancedPage, SalesTaxRowsSplitTheTaxOnTheDownPayment)
{
    const auto af = contract->AmountFinanced();
    EXPECT_DOUBLE_EQ(fuvModMath::roundTo(af->SalesTaxOnCashDownpayment(), 2), 62.50);
    EXPECT_DOUBLE_EQ(fuvModMath::roundTo(af->SalesTaxAfterCashDownpayment(), 2), 437.50);
    page.showDeferredOptions();
    EXPECT_EQ(child<fuvCtlNumberBox>(QStringLiteral("numSalesTaxOnCashDownpayment"))->Text(),
              QStringLiteral("62.50"));
    EXPECT_EQ(child<fuvCtlNumberBox>(QStringLiteral("numSalesTaxAfterCashDownpayment"))->Text(),
              QStringLiteral("437.50"));
    auto* rows = child<QListWidget>(QStringLiteral("lstDeferredDownpayment"));
    rows->item(0)->setCheckState(Qt::Checked);
    rows->item(1)->setCheckState(Qt::Checked);
    EXPECT_DOUBLE_EQ(af->DeferredDownpayment()->DeferredDownpayment(), 500.00);
}

TEST_F(AmountFinancedPage, TheDeferredPanelHighlightsRowZeroAndClosesWhenTheUserGoesBack)
{
    auto* options = child<QPushButton>(QStringLiteral("cmdDeferredOptions"));
    QTest::mouseClick(options, Qt::LeftButton);
    auto* panel = page.findChild<fuvFrmDeferredOptions*>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel));
    // Its top row repeats the page's row, with its own arrow.
    EXPECT_NE(panel->findChild<QToolButton*>(QStringLiteral("picUpArrow")), nullptr);
    auto* rows = panel->findChild<QListWidget*>(QStringLiteral("lstDeferredDownpayment"));
    auto* first =
        panel->findChild<fuvCtlNumberBox*>(QStringLiteral("numSalesTaxOnCashDownpayment"));
    const QColor highlight = panel->palette().color(QPalette::Active, QPalette::Highlight);
    // Shown editable, the list has the focus with row 0 current and its box highlighted.
    EXPECT_EQ(rows->currentRow(), 0);
    EXPECT_EQ(first->textBox()->palette().color(QPalette::Base), highlight);
    QTest::keyClick(rows, Qt::Key_Down);
    EXPECT_EQ(rows->currentRow(), 1);
    EXPECT_NE(first->textBox()->palette().color(QPalette::Base), highlight);
    // Space checks the current row.
    QTest::keyClick(rows, Qt::Key_Space);
    EXPECT_TRUE(contract->AmountFinanced()->DeferredDownpayment()->SalesTaxAfterCashDownpayment());
    saveWizardPageShot(*panel, QStringLiteral("wizard-page5-deferred-options.png"));

    // The other deferred amount adds to the deferred down payment unchanged.
    typeAndLeave(panel->findChild<fuvCtlNumberBox*>(QStringLiteral("numOtherDeferred"))->textBox(),
                 QStringLiteral("100"));
    EXPECT_DOUBLE_EQ(contract->AmountFinanced()->DeferredDownpayment()->otherDeferred(), 100.00);

    // The panel's own Options button hides it.
    QTest::mouseClick(panel->findChild<QPushButton*>(QStringLiteral("cmdDeferredOptions")),
                      Qt::LeftButton);
    EXPECT_FALSE(panel->isVisible());
    // A click back on the page (outside the panel, which holds the mouse
    // while it is open) hides it too.
    QTest::mouseClick(options, Qt::LeftButton);
    EXPECT_TRUE(panel->isVisible());
    QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(-20, -20));
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(AmountFinancedPage, TheDeferredPanelInReadOnlyModeChangesNothing)
{
    contract->AmountFinanced()->DeferredDownpayment()->setDeferred(
        fuvClsDeferredDownpayment::DocumentaryFeeItem, true);
    page.setReadOnly(true);
    page.showDeferredOptions();
    auto* panel = page.findChild<fuvFrmDeferredOptions*>();
    ASSERT_NE(panel, nullptr);
    auto* rows = panel->findChild<QListWidget*>(QStringLiteral("lstDeferredDownpayment"));
    EXPECT_FALSE(rows->isEnabled());
    EXPECT_EQ(rows->item(fuvClsDeferredDownpayment::DocumentaryFeeItem)->checkState(), Qt::Checked);
    EXPECT_EQ(rows->currentRow(), -1);
    QTest::mouseClick(panel->findChild<QToolButton*>(QStringLiteral("picUpArrow")), Qt::LeftButton);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(contract->AmountFinanced()->DeferredDownpayment()->DocumentaryFee());
}

TEST_F(AmountFinancedPage, DefaultsAndTheLicenseFeeChoice)
{
    const struct {
        double given, kept;
    } fees[] = {{-5, 0}, {12.349, 12.34}, {45, 45}};
    for (const auto& f : fees) {
        page.setDefaultLicenseFee(f.given);
        EXPECT_DOUBLE_EQ(page.DefaultLicenseFee(), f.kept) << f.given;
    }
    chooseLicenseFee(1);
    EXPECT_DOUBLE_EQ(contract->AmountFinanced()->LicenseFee(), 45.00);
    chooseLicenseFee(0);
    EXPECT_DOUBLE_EQ(contract->AmountFinanced()->LicenseFee(), 0.00);
    EXPECT_FALSE(child<fuvCtlNumberBox>(QStringLiteral("numLicenseFee"))->isEnabled());
    page.setDefaultSalesTaxRate(1.5);
    EXPECT_DOUBLE_EQ(page.DefaultSalesTaxRate(), 0.0);
}

// " Default" chosen again puts in the fee the contract already has: the
// figured contract stays figured.
TEST_F(AmountFinancedPage, DefaultChosenAgainLeavesAFiguredContractFigured)
{
    page.setDefaultLicenseFee(45);
    chooseLicenseFee(1);
    ASSERT_DOUBLE_EQ(contract->AmountFinanced()->LicenseFee(), 45.00);
    ASSERT_TRUE(contract->Figure());
    ASSERT_TRUE(contract->Figured());
    chooseLicenseFee(1);
    EXPECT_TRUE(contract->Figured());
    EXPECT_DOUBLE_EQ(contract->AmountFinanced()->LicenseFee(), 45.00);
}

// A loaded contract's licence fee labels the choice, and the chosen entry
// locks or opens the fee box as choosing it would; the fee itself stays.
TEST_F(AmountFinancedPage, ALoadedLicenseFeeLabelsTheChoiceAndOpensTheBoxForOther)
{
    page.setDefaultLicenseFee(45);
    const struct {
        double fee;
        bool readOnly;
        const char* shown;
        bool boxOpen;
    } cases[] = {{0, false, " None", false},
                 {45, false, " Default", false},
                 {12.34, false, " Other...", true},
                 {12.34, true, " Other...", false},
                 {45, true, " Default", false}};
    auto* choice = child<QComboBox>(QStringLiteral("cboLicenseFee"));
    auto* box = child<fuvCtlNumberBox>(QStringLiteral("numLicenseFee"));
    for (const auto& c : cases) {
        page.setReadOnly(false);
        chooseLicenseFee(0);
        contract->AmountFinanced()->setLicenseFee(c.fee);
        page.setReadOnly(c.readOnly);
        page.cboLicenseFee_Display();
        EXPECT_EQ(choice->currentText(), QLatin1String(c.shown)) << c.fee << c.readOnly;
        EXPECT_EQ(box->isEnabled(), c.boxOpen) << c.fee << c.readOnly;
        EXPECT_EQ(box->focusPolicy() == Qt::StrongFocus, c.boxOpen) << c.fee << c.readOnly;
        EXPECT_DOUBLE_EQ(contract->AmountFinanced()->LicenseFee(), c.fee) << c.fee << c.readOnly;
    }
}

// The fixture's contract comes without an Etag fee, as a new one does: 8,000.00
// less 1,000.00 down, 500.00 sales tax and a 150.00 documentary fee.
TEST_F(AmountFinancedPage, ANewContractIsChargedTheEtagFeeUnlessTheBoxIsCleared)
{
    auto* box = child<QCheckBox>(QStringLiteral("chkChargeEtagFee"));
    const auto feeOf = [](double fee) {
        auto given = makeContract(usedCar);
        given->AmountFinanced()->setCashPrice(8000);
        given->AmountFinanced()->setEtagFee(fee);
        return given;
    };
    enum class Step { None, ToggleBox, SetContractWithFee, SetContractWithoutFee };
    struct Case {
        const char* what;
        Step step;
        bool checked;
        double etag, itemized, financed;
    };
    const Case cases[] = {
        {"a new contract", Step::None, true, 5.00, 155.00, 7655.00},
        {"the box cleared", Step::ToggleBox, false, 0.00, 150.00, 7650.00},
        {"the box checked again", Step::ToggleBox, true, 5.00, 155.00, 7655.00},
        {"a contract without the fee, box checked", Step::SetContractWithoutFee, true, 5.00, 155.00,
         7655.00},
        {"the box cleared on it", Step::ToggleBox, false, 0.00, 150.00, 7650.00},
        {"a contract without the fee, box clear", Step::SetContractWithoutFee, false, 0.00, 150.00,
         7650.00},
        {"a contract with the fee, box clear", Step::SetContractWithFee, true, 5.00, 155.00,
         7655.00},
    };
    QSharedPointer<fuvClsContract> shown = contract;
    for (const Case& c : cases) {
        switch (c.step) {
        case Step::None:
            break;
        case Step::ToggleBox:
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Space);
            break;
        case Step::SetContractWithFee:
            shown = feeOf(5.00);
            page.setContract(shown);
            break;
        case Step::SetContractWithoutFee:
            shown = feeOf(0);
            page.setContract(shown);
            break;
        }
        const auto af = shown->AmountFinanced();
        EXPECT_EQ(box->isChecked(), c.checked) << c.what;
        EXPECT_DOUBLE_EQ(fuvModMath::roundTo(af->EtagFee(), 2), c.etag) << c.what;
        EXPECT_DOUBLE_EQ(fuvModMath::roundTo(af->TotalItemizedCharges(), 2), c.itemized) << c.what;
        EXPECT_DOUBLE_EQ(fuvModMath::roundTo(af->AmountFinanced(), 2), c.financed) << c.what;
        EXPECT_DOUBLE_EQ(child<fuvCtlNumberBox>(QStringLiteral("numTotalItemizedCharges"))->value(),
                         c.itemized)
            << c.what;
        EXPECT_DOUBLE_EQ(child<fuvCtlNumberBox>(QStringLiteral("numAmountFinanced"))->value(),
                         c.financed)
            << c.what;
    }
}

TEST_F(AmountFinancedPage, TheInventoryTaxChoiceWhenItIsShown)
{
    auto* choice = child<QComboBox>(QStringLiteral("cboDealersInventoryTaxRate"));
    // The wizard keeps it hidden: Next never asks for a rate.
    EXPECT_FALSE(page.ShowDealersInventoryTaxRate());
    page.setDefaultInventoryTaxRate(0.002);
    page.setShowDealersInventoryTaxRate(true);
    page.fillInventoryTaxRates();
    EXPECT_EQ(choice->count(), 2);
    EXPECT_EQ(choice->itemText(1), QStringLiteral(" 0.2000%"));
    // Nothing chosen: no rate, and Next asks for one.
    EXPECT_EQ(contract->AmountFinanced()->DealersInventoryTaxRate()->value().toDouble(), 0);
    chooseLicenseFee(0);
    child<QPushButton>(QStringLiteral("cmdNext"))->click();
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().at(0).title, QStringLiteral("Unspecified Dealer's Inventory Tax Rate"));

    // The default rate charges the tax: 8,000.00 x 0.2% = 16.00.
    choice->setCurrentIndex(1);
    emit choice->activated(1);
    EXPECT_NEAR(contract->AmountFinanced()->DealersInventoryTax(), 16.00, 0.005);

    // A contract of another rate shows it as an extra entry, chosen as a
    // click would choose it: the notice warns of the unusual rate.
    contract->AmountFinanced()->DealersInventoryTaxRate()->setValue(0.0025);
    boxes.clear();
    page.cboDealersInventoryTaxRate_Display();
    EXPECT_EQ(choice->currentText(), QStringLiteral(" 0.2500%"));
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().at(0).title, QStringLiteral("Unusual Dealer's Inventory Tax Rate"));
    EXPECT_NEAR(contract->AmountFinanced()->DealersInventoryTax(), 20.00, 0.005);
    boxes.clear();
    emit choice->activated(choice->currentIndex());
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().at(0).title, QStringLiteral("Unusual Dealer's Inventory Tax Rate"));

    choice->setCurrentIndex(0);
    emit choice->activated(0);
    EXPECT_NEAR(contract->AmountFinanced()->DealersInventoryTax(), 0.00, 0.005);
}

TEST_F(AmountFinancedPage, TheTwoTotalsShowWithTheirCaptionsOnlyForAPricedVehicle)
{
    const auto totalsShown = [this] {
        QStringList shown;
        for (const char* name : {"lblTotalItemizedCharges", "numTotalItemizedCharges",
                                 "lblAmountFinanced", "numAmountFinanced"})
            if (child<QWidget>(QString::fromLatin1(name))->isVisible())
                shown << QString::fromLatin1(name);
        return shown;
    };
    EXPECT_EQ(totalsShown().size(), 4);
    typeAmount("CashPrice", QStringLiteral("0"));
    EXPECT_EQ(totalsShown(), QStringList());
    typeAmount("CashPrice", QStringLiteral("8000"));
    EXPECT_EQ(totalsShown().size(), 4);
}

TEST_F(AmountFinancedPage, AChoiceEnteredWithNothingChosenTakesItsFirstEntryAndOpens)
{
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    page.setDefaultInventoryTaxRate(0.002);
    page.setShowDealersInventoryTaxRate(true);
    page.fillInventoryTaxRates();
    page.setDefaultLicenseFee(45);
    for (const char* name : {"cboLicenseFee", "cboDealersInventoryTaxRate"}) {
        auto* choice = child<QComboBox>(QString::fromLatin1(name));
        ASSERT_EQ(choice->currentIndex(), -1) << name;
        choice->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(choice->currentIndex(), 0) << name;
        EXPECT_TRUE(QTest::qWaitFor([choice] { return choice->view()->isVisible(); })) << name;
        choice->hidePopup();
    }
    EXPECT_DOUBLE_EQ(contract->AmountFinanced()->LicenseFee(), 0.00);
    EXPECT_FALSE(child<fuvCtlNumberBox>(QStringLiteral("numLicenseFee"))->isEnabled());
}

TEST_F(AmountFinancedPage, BackAndCloseLeaveTheCashPriceFocusedWithoutAnyCheck)
{
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    auto* cashPrice = child<fuvCtlNumberBox>(QStringLiteral("numCashPrice"));
    for (const char* button : {"cmdBack", "cmdClose"}) {
        child<fuvCtlNumberBox>(QStringLiteral("numTitleFee"))->textBox()->setFocus();
        QTest::mouseClick(child<QPushButton>(QString::fromLatin1(button)), Qt::LeftButton);
        QWidget* focused = QApplication::focusWidget();
        EXPECT_TRUE(focused == cashPrice || cashPrice->isAncestorOf(focused)) << button;
    }
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(AmountFinancedPage, TheCashPriceAndItsCaptionExplainThemselves)
{
    const QString tip = QStringLiteral("The retail cash price of the vehicle being sold.");
    EXPECT_EQ(child<fuvCtlNumberBox>(QStringLiteral("numCashPrice"))->toolTip(), tip);
    EXPECT_EQ(child<QLabel>(QStringLiteral("lblCashPrice"))->toolTip(), tip);
    const QString options =
        QStringLiteral("These options will assist you in figuring the Deferred Downpayment.");
    EXPECT_EQ(child<QPushButton>(QStringLiteral("cmdDeferredOptions"))->toolTip(), options);
    EXPECT_EQ(child<QToolButton>(QStringLiteral("picDownArrow"))->toolTip(), options);
}

TEST(AmountFinancedSpanish, TheDeferredOptionsDialogKeepsItsEnglishCaptions)
{
    LanguageSwitch::setSpanish(true);
    fuvFrmAmountFinanced page;
    LanguageSwitch::setSpanish(false);
    auto* dialog = page.findChild<fuvFrmDeferredOptions*>();
    ASSERT_NE(dialog, nullptr);
    const auto* dialogLabel = dialog->findChild<QLabel*>(QStringLiteral("lblDeferredDownpayment"));
    const auto* dialogButton =
        dialog->findChild<QPushButton*>(QStringLiteral("cmdDeferredOptions"));
    ASSERT_NE(dialogLabel, nullptr);
    ASSERT_NE(dialogButton, nullptr);
    EXPECT_EQ(dialogLabel->text(), QStringLiteral(" Deferred Downpayment"));
    EXPECT_EQ(dialogButton->text(), QStringLiteral("&Options   "));
    // The page's own label of that name is Spanish.
    bool pageLabelSeen = false;
    for (const QLabel* label : page.findChildren<QLabel*>(QStringLiteral("lblDeferredDownpayment")))
        if (label->window() == &page) {
            pageLabelSeen = true;
            EXPECT_EQ(label->text(), QStringLiteral("Enganche Diferido"));
        }
    EXPECT_TRUE(pageLabelSeen);
}
