#pragma once

#include "contract/fuvClsAmountFinancedPage.h"
#include "contract/ui/fuvFrmWizardPageWindow.h"

#include <QList>
#include <QMetaObject>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QToolButton;
class fuvFrmDeferredOptions;
class fuvClsAmountFinanced;
class fuvClsTradeIn;
class fuvCtlNumberBox;

// Page 5 of the contract wizard: the itemization of the amount financed,
// with the sales-tax and licence-fee choices, the Etag fee, the red marking
// of invalid items and the deferred-options panel.
class fuvFrmAmountFinanced : public fuvFrmWizardPageWindow<fuvClsAmountFinancedPage> {
public:
    explicit fuvFrmAmountFinanced(QWidget* parent = nullptr);
    ~fuvFrmAmountFinanced() override;

    void setDefaultLicenseFee(double fee) override;
    double DefaultLicenseFee() const { return m_defaultLicenseFee; }
    void setDefaultInventoryTaxRate(double rate) override;
    double DefaultInventoryTaxRate() const { return m_defaultInventoryTaxRate; }
    void setDefaultSalesTaxRate(double rate) override;
    double DefaultSalesTaxRate() const { return m_defaultSalesTaxRate; }
    void setShowDeferredOptions(bool show) override;
    bool ShowDeferredOptions() const;
    // The contract's first trade-in; null when it has none.
    QSharedPointer<fuvClsTradeIn> TradeIn() const;
    QSharedPointer<fuvClsAmountFinanced> AmountFinanced() const;
    bool ReadOnly() const { return m_readOnly; }
    void setShowDealersInventoryTaxRate(bool show) override;
    bool ShowDealersInventoryTaxRate() const;
    // The inventory-tax choice: " None" and the default rate; a caller that
    // shows the choice fills it first.
    void fillInventoryTaxRates();
    // Shows the contract's rate in the choice (an unusual rate as an extra entry).
    void cboDealersInventoryTaxRate_Display();
    void setTradeInBoxesEnabled(bool enabled) override;
    void cboLicenseFee_Display() override;
    void setReadOnly(bool readOnly) override;
    // Drops the deferred-options panel down over the deferred row.
    void showDeferredOptions();
    // The model's own verdict on the itemization.
    bool isValid() const;
    // Leaves the cash price focused for the next visit (not in read-only mode).
    void focusCashPrice();

protected:
    void contractChanged() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeRequested(bool* cancel) override;

private:
    struct Item;

    void buildWindow();
    fuvClsAmountFinanced& af() const;
    void refresh();
    void itemChanged(const Item& item);
    QWidget* markInvalidItems(std::optional<bool> marking = std::nullopt);
    bool checkCashDownpayment();
    // Leaving the cash down payment box: the check, and when it passes the
    // box's amount is written into the contract and the items re-marked.
    void cashDownpaymentLeft();
    bool checkLicenseFee();
    void applySalesTaxChoice();
    void SetSpanish();
    void applyInventoryTaxChoice();
    bool checkInventoryTaxRate();
    void warnUnusualInventoryTaxRate();
    // Locks the licence-fee box, or opens it for " Other..." on an editable
    // page; true when it is open.
    bool lockOrOpenLicenseFee();
    void lockLicenseFee();
    void unlockLicenseFee();
    // The choices' entries, the licence fee's in the page's language.
    void fillSalesTaxRates();
    void fillLicenseFeeChoices();
    static QStringList licenseFeeChoices();
    // The licence-fee entry of a choice (0 none, 1 default, 2 other) found by
    // its text; none selected when no entry has it.
    void selectLicenseFeeChoice(int choice);
    // The inventory-tax entry with this text, or none, chosen as by a click.
    void selectInventoryTaxRate(const QString& text);
    void applyLicenseFeeChoice();
    void clickNext();
    // A choice entered with nothing chosen takes its first entry and opens.
    void choiceEntered(QComboBox* choice);

    QSharedPointer<fuvClsContract> m_watched;
    QMetaObject::Connection m_changeConnection;
    QList<Item> m_items;
    bool m_marking = false;
    bool m_readOnly = false;
    bool m_refreshing = false;
    bool m_tradeInBoxesEnabled = false;
    double m_defaultLicenseFee = 0;
    double m_defaultInventoryTaxRate = 0;
    double m_defaultSalesTaxRate = 0;

    QComboBox* cboSalesTaxRate = nullptr;
    QComboBox* cboDealersInventoryTaxRate = nullptr;
    QComboBox* cboLicenseFee = nullptr;
    QCheckBox* chkChargeEtagFee = nullptr;
    QWidget* fraHeader = nullptr;
    QPushButton* cmdDeferredOptions = nullptr;
    QToolButton* picDownArrow = nullptr;
    fuvFrmDeferredOptions* m_deferredOptions = nullptr;
    QPushButton* cmdBack = nullptr;
    QPushButton* cmdNext = nullptr;
    QWidget* fraNavigation = nullptr;
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdEditContract = nullptr;
};
