#include "common/fuvClsDataPair.h"
#include "common/fuvModConstructors.h"
#include "contract/fuvClsAmountFinanced.h"
#include "contract/fuvClsContract.h"
#include "contract/ui/fuvFrmAmountFinanced.h"
#include "platform/MessageBox.h"

#include <QComboBox>
#include <QStringList>

// The dealer's inventory-tax choice of the amount-financed page.

namespace {
const QString inventoryTaxCrLf = QStringLiteral("\r\n");

// A rate as the inventory-tax choice lists it: " 0.0000%".
QString inventoryTaxRateText(double rate)
{
    return QLatin1Char(' ') + QString::number(rate * 100, 'f', 4) + QLatin1Char('%');
}
} // namespace

void fuvFrmAmountFinanced::setDefaultInventoryTaxRate(double rate)
{
    m_defaultInventoryTaxRate = rate < 0 || rate > 1 ? 0 : rate;
}

void fuvFrmAmountFinanced::setShowDealersInventoryTaxRate(bool show)
{
    cboDealersInventoryTaxRate->setVisible(show);
}

bool fuvFrmAmountFinanced::ShowDealersInventoryTaxRate() const
{
    return !cboDealersInventoryTaxRate->isHidden();
}

void fuvFrmAmountFinanced::fillInventoryTaxRates()
{
    cboDealersInventoryTaxRate->clear();
    cboDealersInventoryTaxRate->addItems(
        {QStringLiteral(" None"), inventoryTaxRateText(m_defaultInventoryTaxRate)});
    cboDealersInventoryTaxRate->setCurrentIndex(-1);
    applyInventoryTaxChoice();
}

void fuvFrmAmountFinanced::applyInventoryTaxChoice()
{
    if (!contract())
        return;
    const QSharedPointer<fuvClsDataPair> rate = af().DealersInventoryTaxRate();
    const double held = rate ? rate->value().toDouble() : 0;
    const auto setRate = [this, &rate](double value) {
        if (rate)
            rate->setValue(value);
        else
            af().setDealersInventoryTaxRate(fuvModConstructors::newDataPair(0, value));
    };
    const QString chosen = cboDealersInventoryTaxRate->currentText();
    if (cboDealersInventoryTaxRate->currentIndex() < 0 || chosen == QStringLiteral(" None")) {
        if (held != 0)
            setRate(0);
    } else if (chosen != inventoryTaxRateText(m_defaultInventoryTaxRate)) {
        const double typed = chosen.left(chosen.size() - 1).trimmed().toDouble() / 100;
        if (typed != held)
            setRate(typed);
        warnUnusualInventoryTaxRate();
    } else if (held != m_defaultInventoryTaxRate) {
        setRate(m_defaultInventoryTaxRate);
    }
}

void fuvFrmAmountFinanced::cboDealersInventoryTaxRate_Display()
{
    if (!contract())
        return;
    const QSharedPointer<fuvClsDataPair> rate = af().DealersInventoryTaxRate();
    const double held = rate ? rate->value().toDouble() : 0;
    const QString text = held == 0 ? QStringLiteral(" None") : inventoryTaxRateText(held);
    if (held != 0 && held != m_defaultInventoryTaxRate)
        cboDealersInventoryTaxRate->addItem(text);
    selectInventoryTaxRate(text);
}

void fuvFrmAmountFinanced::selectInventoryTaxRate(const QString& text)
{
    // A selection made here is a choice like a click on the entry.
    cboDealersInventoryTaxRate->setCurrentIndex(
        cboDealersInventoryTaxRate->findText(text, Qt::MatchExactly));
    applyInventoryTaxChoice();
}

bool fuvFrmAmountFinanced::checkInventoryTaxRate()
{
    if (!ShowDealersInventoryTaxRate() || cboDealersInventoryTaxRate->currentIndex() >= 0)
        return true;
    const QStringList lines{
        QStringLiteral("Please select the appropriate Dealer's Inventory Tax  "),
        QStringLiteral("Rate for this vehicle.  Select the rate from the box  "),
        QStringLiteral("to the right of Dealer's Inventory Tax.       "),
        QString(),
        QStringLiteral("Note: Dealer's Inventory Tax Rate should be None for  "),
        QStringLiteral("vehicles that have been financed by a different Customer "),
        QStringLiteral("during the current calendar year.")};
    MessageBox::show(lines.join(inventoryTaxCrLf),
                     QStringLiteral("Unspecified Dealer's Inventory Tax Rate"));
    cboDealersInventoryTaxRate->setFocus();
    return false;
}

void fuvFrmAmountFinanced::warnUnusualInventoryTaxRate()
{
    const QStringList lines{QStringLiteral("The contract you have loaded is not consistent  "),
                            QStringLiteral("with the default Dealer's Inventory Tax Rate.   "),
                            QStringLiteral("Please check the Dealer's Inventory Tax Rate,   "),
                            QStringLiteral("shown to the right of Dealer's Inventory Tax.   "),
                            QString(),
                            QStringLiteral("This contract may have been created at another  "),
                            QStringLiteral("Location with a different Dealer's Inventory Tax"),
                            QStringLiteral("Rate, or it may have been created before the    "),
                            QStringLiteral("current default rate was set.")};
    MessageBox::show(lines.join(inventoryTaxCrLf),
                     QStringLiteral("Unusual Dealer's Inventory Tax Rate"));
    if (ShowDealersInventoryTaxRate())
        cboDealersInventoryTaxRate->setFocus();
}
