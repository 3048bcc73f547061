#include "WizardPageShots.h"
#include "common/LanguageSwitch.h"
#include "contract/ui/fuvFrmAmountFinanced.h"
#include "contract/ui/fuvFrmContractSummary.h"
#include "contract/ui/fuvFrmPaymentSchedule.h"
#include "support/ScriptedMessageBox.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace WizardSpanishTest {

// The language switch on for one test.
struct SpanishOn {
    SpanishOn() { LanguageSwitch::setSpanish(true); }
    ~SpanishOn() { LanguageSwitch::setSpanish(false); }
};

bool hasLabel(QWidget& page, const QString& text)
{
    for (const QLabel* label : page.findChildren<QLabel*>())
        if (label->text() == text)
            return true;
    return false;
}

} // namespace WizardSpanishTest

TEST(WizardSpanish, TheFinancePagesTakeTheirSpanishCaptions)
{
    const WizardSpanishTest::SpanishOn spanish;
    ScriptedMessageBox boxes;

    fuvFrmAmountFinanced amount;
    for (const char* text :
         {"Precio al Contado", "Cargo sobre Impuesto", "Cantidad Financiada", "Cuota por Licencia"})
        EXPECT_TRUE(WizardSpanishTest::hasLabel(amount, QString::fromUtf8(text))) << text;
    EXPECT_EQ(wizardChild<QComboBox>(amount, QStringLiteral("cboLicenseFee"))->itemText(1),
              QStringLiteral(" Predeterminado"));
    EXPECT_EQ(wizardChild<QPushButton>(amount, QStringLiteral("cmdNext"))->text(),
              QStringLiteral("Siguiente"));
    EXPECT_EQ(
        wizardChild<QListWidget>(amount, QStringLiteral("lstDeferredDownpayment"))->item(0)->text(),
        QStringLiteral("Impuesto de venta en enganche"));
    // The sales-tax choice keeps its entries.
    EXPECT_EQ(wizardChild<QComboBox>(amount, QStringLiteral("cboSalesTaxRate"))->itemText(1),
              QStringLiteral(" None"));

    fuvFrmPaymentSchedule schedule;
    EXPECT_TRUE(WizardSpanishTest::hasLabel(schedule, QStringLiteral("Fecha de Contrato")));
    EXPECT_EQ(wizardChild<QPushButton>(schedule, QStringLiteral("cmdNext"))->text(),
              QStringLiteral("Calcular"));
    EXPECT_EQ(wizardChild<QComboBox>(schedule, QStringLiteral("cboPaymentPeriod"))->itemText(3),
              QStringLiteral("Pagos Semanales"));
    auto* tabs = schedule.findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->tabText(2), QStringLiteral("Tabla Pr\u00e9stamo"));

    fuvFrmContractSummary summary;
    EXPECT_TRUE(WizardSpanishTest::hasLabel(summary, QStringLiteral("Cargo de Financiandendo")));
    EXPECT_TRUE(WizardSpanishTest::hasLabel(summary, QStringLiteral("Vendedor")));
    EXPECT_EQ(wizardChild<QPushButton>(summary, QStringLiteral("cmdPrintSample"))->text(),
              QStringLiteral("Imprimir Muestra"));
    // The buttons of a submitted contract have no Spanish form.
    EXPECT_EQ(wizardChild<QPushButton>(summary, QStringLiteral("cmdRemoveContract"))->text(),
              QStringLiteral("&Remove Contract"));
}
