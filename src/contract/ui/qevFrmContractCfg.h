#pragma once

#include <QWidget>
#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class fuvClsContractPrinters;
class fuvClsContractWizCfg;
class fuvCtlNumberBox;
class qevClsVoreClient;

// The contract settings as an administrator edits them: the contract printer
// with its kind, margins and copies, the default contract type, what sales
// staff may change in the wizard, the default fees, the inventory-tax
// switches and the default deferred items. It is a panel the preferences
// window embeds; the owner calls Reset whenever it loads its data.
class qevFrmContractCfg : public QWidget {
    Q_OBJECT
public:
    qevFrmContractCfg(qevClsVoreClient& client, fuvClsContractPrinters& printers,
                      QWidget* parent = nullptr);
    ~qevFrmContractCfg() override;

    // Reloads the settings (database, then this workstation) and shows them.
    void Reset();
    // Shows the current settings in the controls.
    void callChange();
    void SetSpanish();

    fuvClsContractWizCfg* contractSettings() const { return m_settings.get(); }
    // Cleared by the owner before it loads its data; decides how Reset treats
    // the local switch.
    bool m_Loaded = false;
    // The employee who saves; the facade checks the right to change settings.
    void setUser(qint32 user) { m_user = user; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildGeneralTab(QWidget* tab);
    void buildMiscTab(QWidget* tab);
    void showSettings();
    void clickOverride();
    void printerClicked();
    void clickPrintSample();
    void clickSave();
    void setSettingsEnabled(bool enabled);
    // Brings the tab holding the control to the front when it takes the focus.
    void bringTabOf(const QWidget* focused);
    void focusControl(QWidget* control);
    std::unique_ptr<fuvClsContractWizCfg> settingsFromControls() const;
    QString chosenPrinter() const;

    qevClsVoreClient& m_client;
    fuvClsContractPrinters& m_printers;
    std::unique_ptr<fuvClsContractWizCfg> m_settings;
    bool m_loading = false;
    bool m_keepSwitch = false;
    qint32 m_user = 0;

    QTabWidget* SSTab1 = nullptr;
    QFrame* fraGeneral = nullptr;
    QFrame* fraMisc = nullptr;
    QFrame* fmeSave = nullptr;
    QCheckBox* chkOverrideGlobal = nullptr;
    QLabel* lblPrintSettings = nullptr;
    QLabel* lblContractPrinter = nullptr;
    QComboBox* cboContractPrinter = nullptr;
    QLabel* lblContractPrinterType = nullptr;
    QRadioButton* optContractPrinterType0 = nullptr;
    QRadioButton* optContractPrinterType1 = nullptr;
    QLabel* lblContractPrinterXOffset = nullptr;
    fuvCtlNumberBox* numContractPrinterXOffset = nullptr;
    QLabel* lblContractPrinterYOffset = nullptr;
    fuvCtlNumberBox* numContractPrinterYOffset = nullptr;
    QLabel* lblPrintArea0 = nullptr;
    QLabel* lblPrintArea1 = nullptr;
    QLabel* lblPrintArea2 = nullptr;
    QLabel* lblPrinterError = nullptr;
    QPushButton* cmdPrintSample = nullptr;
    QLabel* lblContractCopiesInfo = nullptr;
    fuvCtlNumberBox* numContractCopies = nullptr;
    QLabel* lblDefaultContractType = nullptr;
    QComboBox* cboContractType = nullptr;
    QCheckBox* chkHideContractType = nullptr;
    QLabel* Label1 = nullptr;
    QCheckBox* chkHideDeferredOptions = nullptr;
    QCheckBox* chkInvTaxFinanced = nullptr;
    QCheckBox* chkChargeInventoryTaxCAsh = nullptr;
    QLabel* lblDefaultItemizedCharges0 = nullptr;
    QLabel* lblDefaultItemizedCharges1 = nullptr;
    QLabel* lblDocumentaryFee = nullptr;
    fuvCtlNumberBox* numDocumentaryFee = nullptr;
    QLabel* lblTitleFee = nullptr;
    fuvCtlNumberBox* numTitleFee = nullptr;
    QLabel* lblLicenseFee = nullptr;
    fuvCtlNumberBox* numLicenseFee = nullptr;
    QLabel* lblDeferredDownpayment = nullptr;
    QLabel* lblDefaultDeferredDownpayment = nullptr;
    QListWidget* lstDefaultDeferredDownpayment = nullptr;
    QPushButton* cmdSave = nullptr;
};
