#pragma once

#include "deal/CashSaleRates.h"
#include "inventory/PickerReceivers.h"
#include "parties/CompanyReceiver.h"
#include "parties/PersonReceiver.h"

#include <QDialog>
#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class CashSalePrintouts;
class SalePaymentTaker;
class fuvCtlCheckList;
class qevClsPaymentGroupList;
class fuvCtlNumberBox;
class qevClsCar;
class qevClsCompany;
class qevClsDeal;
class qevClsErrorMsgs;
class qevClsPerson;
class qevClsPersonList;
class qevClsLongList;
class qevClsVoreClient;

// Records a cash sale (retail or wholesale) of one car: the customers, the
// trade-ins, the price, fees and taxes, the sale type and salesperson. Every
// typed figure goes straight into the deal, whose arithmetic gives the
// totals shown. Commit stores the sale through the facade and prints its
// papers; Cancel can keep the unfinished sale as a file. A stored sale is
// shown read-only and can be removed so that the car can be sold anew.
class qevFrmBOSSaleInfo : public QDialog,
                          public CompanyReceiver,
                          public PersonReceiver,
                          public BillOfSaleReceiver {
    Q_OBJECT
public:
    // Lets the user pick one of several persons a name search found
    // (results action 50 for the first customer, 51 for the second). The
    // pick comes back either as the result or through receivePerson; none
    // when nothing was chosen.
    using CustomerChooser = std::function<std::shared_ptr<qevClsPerson>(
        QWidget* parent, std::shared_ptr<qevClsPersonList> persons, int action)>;
    // Starts the companion program; false with the reason when it failed.
    using CompanionStarter = std::function<bool(qint32 stockNumber, QString* reason)>;

    struct Services {
        SalePaymentTaker* payments = nullptr;
        // None until the printouts are part of the program.
        CashSalePrintouts* printouts = nullptr;
        CompanionStarter companion;
        CustomerChooser chooseCustomer;
        // Where an unfinished sale is kept.
        QString unsubmittedFolder;
        // The location the main window shows; a trade-in taken in here
        // stands there.
        QString currentLocation;
    };

    static constexpr int customerAction1 = 50;
    static constexpr int customerAction2 = 51;

    qevFrmBOSSaleInfo(qevClsVoreClient& client, qint32 user, Services services,
                      QWidget* parent = nullptr);
    ~qevFrmBOSSaleInfo() override;

    // --- opening
    std::shared_ptr<qevClsDeal> deal() const { return m_deal; }
    void setDeal(std::shared_ptr<qevClsDeal> deal);
    // The contract settings' rates and fees a cash sale starts with.
    const CashSaleRates& settings() const { return m_settings; }
    void setSettings(const CashSaleRates& settings) { m_settings = settings; }
    // The deposits held on the car, listed on the "Deposit History" tab.
    const qevClsPaymentGroupList& deposits() const { return *m_deposits; }
    void setDeposits(const qevClsPaymentGroupList& deposits);
    // Never shown: the employee id of the user, passed to the facade.
    qint32 numUser() const;
    void setNumUser(qint32 user);
    // Set while the window shows a stored sale.
    bool optReadOnly() const;
    // The auction company the car is sold through (id -1: none), the
    // company chosen for a customer, and the working copies of the buyers.
    std::shared_ptr<qevClsCompany> Auction() const { return m_Auction; }
    void setAuction(std::shared_ptr<qevClsCompany> company);
    std::shared_ptr<qevClsCompany> Company() const { return m_Company; }
    void setCompany(std::shared_ptr<qevClsCompany> company);
    std::shared_ptr<qevClsPerson> cust1() const { return m_cust1; }
    void setCust1(std::shared_ptr<qevClsPerson> person) { m_cust1 = std::move(person); }
    std::shared_ptr<qevClsPerson> cust2() const { return m_cust2; }
    void setCust2(std::shared_ptr<qevClsPerson> person) { m_cust2 = std::move(person); }
    // A stored sale: read-only, removable.
    void showStored();
    // Whether the car itself carries inventory tax; the box is never shown.
    void setChargeInvTax(bool charged);
    void fromDeal();
    void deal_NumberChange();

    // --- actions (the buttons)
    void commitClicked();
    void cancelClicked();
    void printPreviewClicked();
    void readOnlyClicked();
    void addTradeIn();
    void editTradeIn();
    void removeTradeIn();
    void moveTradeIn(bool up);
    void searchCustomer(int tab);
    void resetCustomer(int tab);
    void chooseAuction();
    void vinLeft();
    void platesLeft();
    void tabLeft(int leftTab);

    bool tiReadOnly() const { return m_tiReadOnly; }
    void setTiReadOnly(bool readOnly);

    void receiveCompany(CompanyChooserMode::Mode mode,
                        std::shared_ptr<qevClsCompany> company) override;
    // The record pickers: a customer picked for tab 0 (action 50) or tab 1
    // (51), and the car of a cash sale.
    void receivePerson(qint32 passTo, std::shared_ptr<qevClsPerson> person) override;
    void receiveSaleCar(std::shared_ptr<qevClsCar> car, qint32 stockNumber) override;
    void done(int result) override;

protected:
    // Entering some boxes brings their tab to the front and selects their
    // text.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Escape is the Cancel button: the unfinished sale is offered for
    // saving, never dropped unasked.
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct CustomerTab;

    void build();
    QWidget* buildCustomerPage(int tab);
    QWidget* buildVehiclePage();
    QWidget* buildTradeInPage();
    QWidget* buildDepositPage();
    void SetSpanish();
    void loadLists();
    void connectAmounts();
    void watchFocus();
    void lockFields(bool locked);
    // A locked pick list keeps its choice and text but stays enabled.
    void lockCombo(QComboBox* combo, bool locked);
    void enableTradeInButtons(bool enabled);
    void styleReadOnly();
    void showTradeIns();
    void writeTradeInRow(int row);
    int currentTradeInRow() const;
    void showNetCredit();
    void saleTypeClicked(bool retail);
    // The sale type the deal carries, chosen as a click would choose it.
    void showSaleType();
    // The settings' sales and inventory tax into the deal.
    void takeCurrentTaxes();
    void paymentShown(bool shown);
    void paymentChanged();
    void dueDateChanged();
    void dueDateClicked();
    void outOfStateClicked();
    void etagClicked();
    void salespersonChosen();
    void auctionTextChanged();
    void auctionClicked();
    void clearCustomer(int tab, bool clearSsn, bool clearCompany);
    void showCustomer(int tab);
    void watchVinKeys();
    void ssnChanged(int tab);
    void companyChanged(int tab);
    bool formToDeal(bool previewOnly, qevClsErrorMsgs& errors);
    void customerToDeal(int tab);
    bool commitDeal();
    void afterCommit();
    std::shared_ptr<qevClsPerson>& customer(int tab);
    // The tab's flag in one of the two per-tab lists.
    static bool tabFlag(const qevClsLongList& flags, int tab);
    static void setTabFlag(qevClsLongList& flags, int tab, bool on);

    qevClsVoreClient& m_client;
    Services m_services;
    CashSaleRates m_settings;
    std::shared_ptr<qevClsDeal> m_deal;
    std::unique_ptr<qevClsPaymentGroupList> m_deposits;
    std::shared_ptr<qevClsCompany> m_Auction;
    std::shared_ptr<qevClsCompany> m_Company;
    std::shared_ptr<qevClsPerson> m_cust1;
    std::shared_ptr<qevClsPerson> m_cust2;
    // Per customer tab, keyed "0" and "1": 1 while the tab shows a found or
    // chosen customer; 1 after the user erased characters of the company
    // name, so that showing a customer leaves that box alone.
    std::unique_ptr<qevClsLongList> m_filledFromSelection;
    std::unique_ptr<qevClsLongList> m_keepCompanyText;
    bool m_tiReadOnly = false;
    bool m_loadingCustomer = false;
    // The taxes the deal carried when the window was filled.
    struct ChargedTaxes {
        qint32 salesTaxId = 0;
        double salesTaxRate = 0;
        qint32 inventoryTaxId = 0;
        double inventoryTaxRate = 0;
    } m_chargedTaxes;
    std::array<std::unique_ptr<CustomerTab>, 2> m_tabs;

    QTabWidget* m_tabVehicalInformation = nullptr;
    QTabWidget* m_SSTab1 = nullptr;
    QCheckBox* m_chkBuyer2 = nullptr;
    QCheckBox* m_chkOnTitle = nullptr;
    QCheckBox* m_chkSoldThroughAuction = nullptr;
    QPushButton* m_cmdChooseAuction = nullptr;
    QLineEdit* m_txtAuction = nullptr;
    QCheckBox* m_chkReadOnly = nullptr;
    // Never shown: the flag that the window shows a stored sale, and the
    // user's id.
    QRadioButton* m_optReadOnly = nullptr;
    fuvCtlNumberBox* m_numUser = nullptr;
    QPushButton* m_comPrint = nullptr;
    QPushButton* m_cmdPrintPreview = nullptr;
    QPushButton* m_cmdExit = nullptr;

    // Vehicle tab.
    QLineEdit* m_txtYear = nullptr;
    QLineEdit* m_txtMake = nullptr;
    QLineEdit* m_txtModel = nullptr;
    QLineEdit* m_txtVin = nullptr;
    QLineEdit* m_txtPlates = nullptr;
    QLineEdit* m_txtVehicleColor = nullptr;
    QLineEdit* m_txtVStockID = nullptr;
    fuvCtlNumberBox* m_numPrice = nullptr;
    fuvCtlNumberBox* m_numOptionalEquipandAccessories = nullptr;
    fuvCtlNumberBox* m_numTradeInAllowance = nullptr;
    fuvCtlNumberBox* m_numLessLien = nullptr;
    fuvCtlNumberBox* m_numTitleFee = nullptr;
    fuvCtlNumberBox* m_numLicenseFee = nullptr;
    fuvCtlNumberBox* m_numRecordingFee = nullptr;
    fuvCtlNumberBox* m_numEtagFee = nullptr;
    fuvCtlNumberBox* m_numSalesTax = nullptr;
    fuvCtlNumberBox* m_numINVTax = nullptr;
    fuvCtlNumberBox* m_numDeposit = nullptr;
    fuvCtlNumberBox* m_numPayment = nullptr;
    fuvCtlNumberBox* m_numCashOnDelivery = nullptr;
    fuvCtlNumberBox* m_numTotal = nullptr;
    fuvCtlNumberBox* m_numBalance = nullptr;
    fuvCtlNumberBox* m_numStockNumber = nullptr;
    QLineEdit* m_txtSavedBody = nullptr;
    QLineEdit* m_txtSavedMiles = nullptr;
    QGroupBox* m_fmeSaleType = nullptr;
    QRadioButton* m_optRetail = nullptr;
    QRadioButton* m_optWholesale = nullptr;
    QCheckBox* m_chkEtagFee = nullptr;
    QCheckBox* m_chkInvTaxChargedToCust = nullptr;
    QCheckBox* m_chkChargeINVTax = nullptr;
    QCheckBox* m_chkOutOfStateSale = nullptr;
    QCheckBox* m_optAddPayment = nullptr;
    QLabel* m_lblPayment = nullptr;
    QLabel* m_lblPaymentDate = nullptr;
    QDateEdit* m_calPaymentDate = nullptr;
    QDateEdit* m_dtpSellDate = nullptr;
    QComboBox* m_cboSalesperson = nullptr;

    // Trade In tab.
    QGroupBox* m_fraTradeInDetails = nullptr;
    QGroupBox* m_fraTradeInList = nullptr;
    fuvCtlNumberBox* m_numTradeInYear = nullptr;
    QComboBox* m_cboTradeInMake = nullptr;
    QComboBox* m_cboTradeInModel = nullptr;
    QComboBox* m_cboTradeInBody = nullptr;
    QLineEdit* m_mskTradeInVin = nullptr;
    QLineEdit* m_mskTradeInPlates = nullptr;
    fuvCtlNumberBox* m_numTradeInMileage = nullptr;
    fuvCtlCheckList* m_lstTradeInColors = nullptr;
    fuvCtlCheckList* m_lstTradeInFeatures = nullptr;
    // Never shown: the ids behind the two check lists, position by position.
    QListWidget* m_lstColorIDs = nullptr;
    QListWidget* m_lstFeaturesiD = nullptr;
    QComboBox* m_cboTradeInTitle = nullptr;
    QLineEdit* m_txtTradeInTitleRemarks = nullptr;
    QDateEdit* m_dtpTradeInRegistration = nullptr;
    QDateEdit* m_dtpTradeInInspection = nullptr;
    QLineEdit* m_txtTradeInStockId = nullptr;
    fuvCtlNumberBox* m_numTradeInCredit = nullptr;
    fuvCtlNumberBox* m_numTradeInPayoff = nullptr;
    fuvCtlNumberBox* m_numTradeInBlueBook = nullptr;
    fuvCtlNumberBox* m_numNetTradeInCredit = nullptr;
    QPushButton* m_cmdAddTradeIn = nullptr;
    QTableWidget* m_flxTradeInList = nullptr;
    fuvCtlNumberBox* m_numNetCredit = nullptr;
    QPushButton* m_cmdEditTradeIn = nullptr;
    QPushButton* m_cmdRemoveTradeIn = nullptr;
    QPushButton* m_cmdMoveUp = nullptr;
    QPushButton* m_cmdMoveDown = nullptr;

    // Deposit History tab.
    QTableWidget* m_grdDepositHistory = nullptr;
    QGroupBox* m_fmeNoDeposit = nullptr;
};
