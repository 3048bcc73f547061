#pragma once

#include "parties/CompanyReceiver.h"

#include <QDialog>
#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTabWidget;
class fuvCtlCheckList;
class fuvCtlNumberBox;
class qevClsCompany;
class qevClsDeal;
class qevClsErrorMsgs;
class qevClsPerson;
class qevClsVoreClient;
struct EditWindowFields;

// Corrects a stored deal after the fact: the vehicle with its sources and
// title, the two customers, the auction it was sold through and, for a note
// deal, the late-fee settings and the insurance. Opened from the results of a
// vehicle search, which fills the fields and hands over the deal; OK reviews
// every change field by field and saves through the facade.
class qevFormEdit : public QDialog, public CompanyReceiver {
    Q_OBJECT
public:
    qevFormEdit(qevClsVoreClient& client, qint32 user, QWidget* parent = nullptr);
    ~qevFormEdit() override;

    // The deal as the search loaded it; the window only reads it.
    void setDeal(std::shared_ptr<qevClsDeal> deal);
    const qevClsDeal& deal() const { return *m_deal; }
    bool& confirmed() { return m_confirmed; }

    // The sources the vehicle was bought from, and the auction the car was
    // sold through (unset until the opener or a picker sets it).
    void setDealerSource(qint32 id, const QString& name);
    void setAuctionSource(qint32 id, const QString& name);
    void setAuctionBuyer(std::shared_ptr<qevClsCompany> company);
    void receiveCompany(CompanyChooserMode::Mode mode,
                        std::shared_ptr<qevClsCompany> company) override;

    // Shows the chosen deal's values (see EditWindowFill); fields the copy
    // left unset keep what the load gave them.
    void applyFields(const EditWindowFields& fields);
    // True once an edit was saved.
    bool editCompleted() const { return m_editCompleted; }

    void SetSpanish();
    void showTab1();

    // The controls the opener fills, by the names the fields have always had.
    struct Customer {
        QGroupBox* fraBuyer1 = nullptr;
        QLineEdit* txtCustomerFirstName = nullptr;
        QLineEdit* txtCustomerLastName = nullptr;
        QLineEdit* txtCompanyName = nullptr;
        QLineEdit* txtCustomerAddress = nullptr;
        QLineEdit* txtCustomerCity = nullptr;
        QComboBox* cboCustomerState = nullptr;
        QLineEdit* mskCustomerZipCode = nullptr;
        QLineEdit* mskCustomerSocialSecurityNumber = nullptr;
        QLineEdit* mskCustomerDriverLicenseNumber = nullptr;
        QDateEdit* dtpCustomerDateOfBirth = nullptr;
        QComboBox* cboCustomerPhone = nullptr;
        QLineEdit* mskCustomerHomePhone = nullptr;
        QLineEdit* mskCustomerWorkPhone = nullptr;
        QLineEdit* mskCustomerMiscPhone = nullptr;
        QLineEdit* mskPhone = nullptr;
        QLineEdit* mskFax = nullptr;
        fuvCtlNumberBox* numCustID = nullptr;
    };
    struct Controls {
        QTabWidget* SSTab1 = nullptr;
        QWidget* fmeVehicle = nullptr;
        QLineEdit* txtStatus = nullptr;
        QLineEdit* txtStatusDate = nullptr;
        QLineEdit* txtStockID = nullptr;
        QLineEdit* mskVin = nullptr;
        QLineEdit* mskPlates = nullptr;
        QDateEdit* dtpRegistrationEXp = nullptr;
        QDateEdit* dtpInspectioneXp = nullptr;
        QComboBox* cboMake = nullptr;
        QComboBox* cboModel = nullptr;
        QComboBox* cboBody = nullptr;
        fuvCtlNumberBox* numYear = nullptr;
        fuvCtlNumberBox* numMileage = nullptr;
        fuvCtlNumberBox* numACV = nullptr;
        fuvCtlCheckList* lstColors = nullptr;
        fuvCtlCheckList* lstFeatures = nullptr;
        QListWidget* lstColorID = nullptr;
        QListWidget* lstFeatureID = nullptr;
        QDateEdit* dtpBuyDate = nullptr;
        fuvCtlNumberBox* numBuyAmount = nullptr;
        QLabel* lblBuyAmt = nullptr;
        QLineEdit* txtDealer = nullptr;
        QLineEdit* txtAuction = nullptr;
        QPushButton* cmdGetDealer = nullptr;
        QPushButton* cmdGetAuction = nullptr;
        QComboBox* cboBuyer = nullptr;
        QComboBox* cboSalesPerson = nullptr;
        QLineEdit* mskIndSSN = nullptr;
        fuvCtlNumberBox* numSellPrice = nullptr;
        QComboBox* cboTitleType = nullptr;
        QComboBox* cboTitleTransaction = nullptr;
        QDateEdit* dtpTitleDate = nullptr;
        QLineEdit* txtRemarks = nullptr;
        // The private seller's panel.
        QGroupBox* fmeIndividualSource = nullptr;
        QLineEdit* txtFirstName = nullptr;
        QLineEdit* txtLastName = nullptr;
        QLineEdit* txtStreet = nullptr;
        QLineEdit* txtCity = nullptr;
        QComboBox* cboState = nullptr;
        QLineEdit* mskZip = nullptr;
        QLineEdit* mskSSN = nullptr;
        QLineEdit* mskDL = nullptr;
        QDateEdit* dtpDateOfBirth = nullptr;
        QComboBox* cboPhone = nullptr;
        QLineEdit* mskHomePhone = nullptr;
        QLineEdit* mskWorkPhone = nullptr;
        QLineEdit* mskOtherPhone = nullptr;
        QPushButton* cmdIndSourceOK = nullptr;
        fuvCtlNumberBox* numIndividualSourceID = nullptr;
        fuvCtlNumberBox* numIndividualSourceEditSequence = nullptr;
        QLineEdit* txtIndividualSourceQBID = nullptr;
        // The customer tab.
        QLabel* fmeNoBuyer = nullptr;
        std::array<Customer, 2> customers;
        QCheckBox* chkOnTitle = nullptr;
        QGroupBox* fmeLateFees = nullptr;
        QLabel* fmenoLateFee = nullptr;
        QCheckBox* chkChargeLateFees = nullptr;
        fuvCtlNumberBox* numLateDays = nullptr;
        fuvCtlNumberBox* numLateAmount = nullptr;
        fuvCtlNumberBox* numLateRate = nullptr;
        QGroupBox* fraInsurance = nullptr;
        QLabel* fmeNoInsurance = nullptr;
        QComboBox* cboInsuranceCoverage = nullptr;
        QDateEdit* dtpInsuranceExpiration = nullptr;
        QLineEdit* txtInsuranceCompany = nullptr;
        QLineEdit* mskInsuranceCompanyPhone = nullptr;
        QLineEdit* txtInsuranceAgent = nullptr;
        QLineEdit* mskInsuranceAgentPhone = nullptr;
        QLineEdit* txtInsurancePolicyNumber = nullptr;
        QGroupBox* fmeBuyerAuction = nullptr;
        QLineEdit* txtBuyerAuction = nullptr;
        QPushButton* cmdGetBuyerAuction = nullptr;
        // Outside the tabs.
        QPushButton* cmdOK = nullptr;
        QPushButton* cmdExit = nullptr;
        fuvCtlNumberBox* numStockNum = nullptr;
        // Handed to the save (hidden); the stand-alone facade reports no
        // progress on it.
        QProgressBar* prgProgress = nullptr;
    };
    Controls& controls() { return m_ui; }

    void okClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Building and loading (qevFormEdit.cpp).
    QWidget* buildVehicleTab();
    QWidget* buildIndividualSource(QWidget* parent);
    QWidget* buildCustomerTab();
    QWidget* buildCustomer(int index, QWidget* parent);
    QWidget* buildLateFeesAndInsurance(QWidget* parent);
    void load();
    void watchFocus();
    void applyCustomerFields(const EditWindowFields& fields);

    // Entry rules (qevFormEditRules.cpp).
    void makeChosen();
    void titleTypeChosen();
    void showPhoneBox(int customer, int entry);
    void showSellerPhoneBox(int entry);
    void hideIndividualSource();
    void platesLeft();
    void customerSsnLeft(int customer);
    void sellerSsnLeft();
    void clearSeller();
    void fillCustomerFrom(int customer, const qevClsPerson& person);
    void pickCompany(CompanyChooserMode::Mode mode);
    void exitClicked();

    // Commit (qevFormEditCommit.cpp).
    bool checkSources(qevClsErrorMsgs& errors) const;
    std::shared_ptr<qevClsDeal> editedCopy() const;
    std::shared_ptr<qevClsPerson> customerCopy(int index) const;
    std::shared_ptr<qevClsPerson> sellerCopy() const;
    void askAboutChangedSsns(qevClsDeal& copy) const;
    bool review(qevClsDeal& copy);
    void save(qevClsDeal& copy);

    qevClsVoreClient& m_client;
    qint32 m_user;
    std::shared_ptr<qevClsDeal> m_deal;
    std::shared_ptr<qevClsCompany> m_dealerSource;
    std::shared_ptr<qevClsCompany> m_auctionSource;
    std::shared_ptr<qevClsCompany> m_auctionBuyer;
    bool m_confirmed = false;
    bool m_editCompleted = false;
    Controls m_ui;
};
