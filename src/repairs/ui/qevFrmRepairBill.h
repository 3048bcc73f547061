#pragma once

#include <QDialog>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTabWidget;
class RepairOrderPreview;
class SalePaymentTaker;
class fuvCtlNumberBox;
class qevClsCompany;
class qevClsDeal;
class qevClsPerson;
class qevClsRepair;
class qevClsVoreClient;

// The repair bill: one new bill for one vehicle, with its repairmen, costs,
// parts and services; the totals follow every entry. OK validates, asks
// and stores the bill through the facade. The company and customer choosers
// are opened through hooks and hand their choice back through
// receiveCompany and receivePayer.
class qevFrmRepairBill : public QDialog {
    Q_OBJECT
public:
    using Chooser = std::function<void(qevFrmRepairBill& bill)>;
    // A deal's last other receipt reprinted (the deal knows its files).
    using Reprint = std::function<void(qevClsDeal& deal)>;

    // The results window's action code that hands the chosen deal here.
    static constexpr qint32 kDealAction = 24;
    static constexpr int kMaxLines = 26;
    static constexpr int kPartPieceLength = 12;
    static constexpr int kServicePieceLength = 40;

    explicit qevFrmRepairBill(qevClsVoreClient& client, QWidget* parent = nullptr);
    ~qevFrmRepairBill() override;

    // Set by the opener before the window is shown: the chosen vehicle's
    // deal, the user, and the location and tax of the bill.
    void setUp(std::shared_ptr<qevClsDeal> deal, qint32 user, const QString& locationId);
    void setCompanyChooser(Chooser chooser) { m_chooseCompany = std::move(chooser); }
    void setPayerChooser(Chooser chooser) { m_choosePayer = std::move(chooser); }
    void setReprint(Reprint reprint) { m_reprint = std::move(reprint); }
    // The payment window that takes the payment of a bill paid at once.
    void setPaymentTaker(std::shared_ptr<SalePaymentTaker> payments)
    {
        m_payments = std::move(payments);
    }
    // The deal the find-vehicle window's results chose (before setUp).
    void receiveDeal(qint32 action, std::shared_ptr<qevClsDeal> deal);
    void receiveCompany(std::shared_ptr<qevClsCompany> company);
    void receivePayer(std::shared_ptr<qevClsPerson> payer);

    qevClsRepair& repair() const { return *m_repair; }
    qevClsDeal& deal() const { return *m_deal; }
    qevClsPerson& payer() const { return *m_payer; }
    bool disabled() const;

    // The commands.
    void cmdAddPart_Click();
    void cmdAddService_Click();
    void cmdUp_Click();
    void cmdDown_Click();
    void cmdLookUpCompany_Click();
    void cmdOK_Click();
    void cmdPrint_Click();
    void cmdPrintReciept_Click();
    void removePartAt(int line);
    void editServiceAt(int line);

    // The controls, for the tests.
    QCheckBox* chkDontChargeCustomer() const { return m_chkDontCharge; }
    QLabel* lblSalesReciept() const { return m_lblSalesReciept; }
    QLineEdit* txtPayer() const { return m_txtPayer; }
    QLineEdit* txtVin() const { return m_txtVin; }
    QDateEdit* dtpRepairDate() const { return m_dtpRepairDate; }
    QDateEdit* dtpPickUpDate() const { return m_dtpPickUpDate; }
    QLineEdit* mskRepairMade() const { return m_mskRepairMade; }
    QLineEdit* mskRemarks() const { return m_mskRemarks; }
    fuvCtlNumberBox* numLabor() const { return m_numLabor; }
    fuvCtlNumberBox* numOutsideRepair() const { return m_numOutsideRepair; }
    fuvCtlNumberBox* numTowing() const { return m_numTowing; }
    fuvCtlNumberBox* numParts() const { return m_numParts; }
    fuvCtlNumberBox* numSubTotal() const { return m_numSubTotal; }
    fuvCtlNumberBox* numTax() const { return m_numTax; }
    fuvCtlNumberBox* numTotal() const { return m_numTotal; }
    QCheckBox* chkOutsideRepairman() const { return m_chkOutside; }
    QLineEdit* txtCompanyName() const { return m_txtCompanyName; }
    QPushButton* cmdLookUpCompany() const { return m_cmdLookUpCompany; }
    QCheckBox* checkOurRepairMan() const { return m_chkOurRepairMan; }
    QComboBox* cboRepairMan() const { return m_cboRepairMan; }
    QLineEdit* txtPartDescription() const { return m_txtPartDescription; }
    QLineEdit* numPartNumber() const { return m_txtPartNumber; }
    fuvCtlNumberBox* numPartQuantity() const { return m_numPartQuantity; }
    fuvCtlNumberBox* numPartPrice() const { return m_numPartPrice; }
    fuvCtlNumberBox* numPartsTotal() const { return m_numPartsTotal; }
    QPushButton* cmdAddPart() const { return m_cmdAddPart; }
    QListWidget* lstPartDescription() const { return m_lstParts[0]; }
    QListWidget* lstPartNumber() const { return m_lstParts[1]; }
    QListWidget* lstPartQuantity() const { return m_lstParts[2]; }
    QListWidget* lstPartPrice() const { return m_lstParts[3]; }
    QListWidget* lstPartsTotal() const { return m_lstParts[4]; }
    QListWidget* lstID() const { return m_lstID; }
    QPushButton* cmdUp() const { return m_cmdUp; }
    QPushButton* cmdDown() const { return m_cmdDown; }
    QLineEdit* txtService() const { return m_txtService; }
    QPushButton* cmdAddService() const { return m_cmdAddService; }
    QListWidget* lstServices() const { return m_lstServices; }
    QPushButton* cmdOK() const { return m_cmdOK; }
    QPushButton* cmdExit() const { return m_cmdExit; }
    QPushButton* cmdPrint() const { return m_cmdPrint; }
    QPushButton* cmdPrintReciept() const { return m_cmdPrintReciept; }
    QTabWidget* SSTab1() const { return m_tabs; }
    RepairOrderPreview& orderPreview() const { return *m_orderPreview; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildBilling();
    QWidget* buildParts();
    QWidget* buildServices();
    void connectTotals();
    void setBusy(bool busy);
    // The figures shown: each put through two decimals first.
    static double cents(double value);
    void showSubTotal();
    void showTax();
    void showTotal();
    void chargeChanged();
    void ourRepairManToggled(bool on);
    void outsideRepairmanToggled(bool on);
    void repairManChosen();
    void partChanged(fuvCtlNumberBox* changed);
    void updateAddPart();
    void addPartLine(const QString& description, const QStringList& figures, const QString& key);
    void scrollParts(int step);
    void selectPartLine(int line);
    void addServiceLine(const QString& text);
    void repairMadeChanged();
    // Fills the bill's payment group with the payer's payment of its total;
    // false when the payment was not taken.
    bool takePayment(qevClsRepair& bill);

    qevClsVoreClient& m_client;
    Chooser m_chooseCompany;
    Chooser m_choosePayer;
    Reprint m_reprint;
    std::shared_ptr<SalePaymentTaker> m_payments;
    // Never shown: the logged-in employee's id, set by the opener.
    fuvCtlNumberBox* m_numUser = nullptr;
    std::unique_ptr<qevClsRepair> m_repair;
    std::shared_ptr<qevClsDeal> m_deal;
    std::shared_ptr<qevClsPerson> m_payer;
    std::unique_ptr<RepairOrderPreview> m_orderPreview;
    bool m_stored = false;
    bool m_noDeal = false;

    QTabWidget* m_tabs = nullptr;
    QCheckBox* m_chkDontCharge = nullptr;
    QLabel* m_lblSalesReciept = nullptr;
    QLabel* m_lblPayer = nullptr;
    QLineEdit* m_txtPayer = nullptr;
    QLineEdit* m_txtVin = nullptr;
    QDateEdit* m_dtpRepairDate = nullptr;
    QDateEdit* m_dtpPickUpDate = nullptr;
    QLineEdit* m_mskRepairMade = nullptr;
    QLineEdit* m_mskRemarks = nullptr;
    fuvCtlNumberBox* m_numLabor = nullptr;
    fuvCtlNumberBox* m_numOutsideRepair = nullptr;
    fuvCtlNumberBox* m_numTowing = nullptr;
    fuvCtlNumberBox* m_numParts = nullptr;
    fuvCtlNumberBox* m_numSubTotal = nullptr;
    fuvCtlNumberBox* m_numTax = nullptr;
    fuvCtlNumberBox* m_numTotal = nullptr;
    QCheckBox* m_chkOutside = nullptr;
    QFrame* m_fmeOutsideCompanySplash = nullptr;
    QLineEdit* m_txtCompanyName = nullptr;
    QPushButton* m_cmdLookUpCompany = nullptr;
    QCheckBox* m_chkOurRepairMan = nullptr;
    QFrame* m_fmeRepairPerson = nullptr;
    QComboBox* m_cboRepairMan = nullptr;
    QLineEdit* m_txtPartDescription = nullptr;
    QLineEdit* m_txtPartNumber = nullptr;
    fuvCtlNumberBox* m_numPartQuantity = nullptr;
    fuvCtlNumberBox* m_numPartPrice = nullptr;
    fuvCtlNumberBox* m_numPartsTotal = nullptr;
    QPushButton* m_cmdAddPart = nullptr;
    QListWidget* m_lstParts[5] = {};
    QListWidget* m_lstID = nullptr;
    QPushButton* m_cmdUp = nullptr;
    QPushButton* m_cmdDown = nullptr;
    QLineEdit* m_txtService = nullptr;
    QPushButton* m_cmdAddService = nullptr;
    QListWidget* m_lstServices = nullptr;
    QPushButton* m_cmdOK = nullptr;
    QPushButton* m_cmdExit = nullptr;
    QPushButton* m_cmdPrint = nullptr;
    QPushButton* m_cmdPrintReciept = nullptr;
    QProgressBar* m_progress = nullptr;
};
