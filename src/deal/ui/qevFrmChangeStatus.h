#pragma once

#include <QDate>
#include <QDialog>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class fuvCtlNumberBox;
class qevClsDeal;
class qevClsErrorMsgs;
class qevClsVoreClient;

// Changes the account status of one deal: the user picks the deal, the new
// status and its date and, when the car comes back into inventory, the
// restock details (and for a repossession the repo fee charged). The window
// checks the choice against the status rules, asks for confirmation and
// hands everything to the facade.
class qevFrmChangeStatus : public QDialog {
    Q_OBJECT
public:
    // What the facade's changeStatus is given.
    struct Request {
        qint32 stockNumber = -1;
        qint32 newStatus = 0;
        bool restock = false;
        double repoFee = 0;
        QDate plateExpiration;
        QDate inspectionExpiration;
        QString plates;
        QString location;
        qint32 mileage = 0;
        QString stockId;
        qint32 user = -1;
        bool giveBack = false;
        QDate statusDate;
        double blueBook = 0;
    };
    using StatusChanger = std::function<bool(const Request& request, qevClsErrorMsgs& errmsgs)>;
    // Picks a sold deal (an unsold one when the car goes back to its
    // customer); none when the user chose nothing.
    using DealChooser = std::function<std::shared_ptr<qevClsDeal>(QWidget* parent, bool unsold)>;

    static constexpr int narrowWidth = 236;
    static constexpr int wideWidth = 476;

    qevFrmChangeStatus(qint32 user, DealChooser chooser, StatusChanger changer,
                       QWidget* parent = nullptr);
    ~qevFrmChangeStatus() override;

    static StatusChanger facadeChanger(qevClsVoreClient& client);

    // The car is given back to its customer: the status boxes are hidden.
    void setReturnToCustomer();
    void getDeal();
    // Selects the first status whose description matches, letter case
    // ignored; nothing changes when none does.
    void selectStatus(const QString& description);
    std::shared_ptr<qevClsDeal> deal() const { return m_deal; }
    void clearDeal();
    void okClicked();

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void fillStatuses(bool cashOnly);
    void statusChosen();
    void leaveList(QComboBox* list);
    void restockClicked();
    qint32 selectedStatus() const;
    void setWide(bool wide);

    qint32 m_numUser;
    DealChooser m_chooser;
    StatusChanger m_changer;
    std::shared_ptr<qevClsDeal> m_deal;
    // Hidden: set when the window takes a car back to its customer.
    QRadioButton* m_optReturnToCust = nullptr;

    QPushButton* m_cmdGetDeal = nullptr;
    QPlainTextEdit* m_txtDeal = nullptr;
    QLabel* m_lblCurrentStatus = nullptr;
    QLineEdit* m_txtCurrentStatus = nullptr;
    QLabel* m_lblNewStatus = nullptr;
    QComboBox* m_cboNewStatus = nullptr;
    QDateEdit* m_dtpDate = nullptr;
    QCheckBox* m_chkRestock = nullptr;
    QGroupBox* m_fmeRestockInfo = nullptr;
    QLineEdit* m_txtStockID = nullptr;
    QLineEdit* m_mskPlates = nullptr;
    QComboBox* m_cboNewLocation = nullptr;
    QDateEdit* m_dtpPlateExpiration = nullptr;
    QDateEdit* m_dtbInspectionExpiration = nullptr;
    fuvCtlNumberBox* m_numMileage = nullptr;
    fuvCtlNumberBox* m_numBlueBook = nullptr;
    QGroupBox* m_fmeRepo = nullptr;
    fuvCtlNumberBox* m_numOurRepoFee = nullptr;
    QPushButton* m_cmdOK = nullptr;
    QPushButton* m_cmdExit = nullptr;
    QProgressBar* m_prgProgress = nullptr;
};
