#pragma once

#include "app/ui/MainFormFeatures.h"
#include "inventory/VehicleSearch.h"

#include <QDialog>
#include <functional>

class DealSearchPort;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class RecordPickerServices;
class fuvCtlNumberBox;
class qevFrmQueryResults;

// The program's one vehicle and deal picker. The caller sets the action
// code, the limits and hidden options it needs, and shows it; Search lists
// the matches in the results window, whose OK hands the chosen record to the
// window the action code names.
class qevFrmQueriesFindVehicle : public QDialog {
    Q_OBJECT
public:
    // A main-window button that opens the picker under the action code; the
    // purpose, when there is one, follows the caption.
    static MainFormFeatures::Opener
    opener(qint32 action, const QString& purpose,
           std::function<void(qevFrmQueriesFindVehicle&)> setUp = {});
    // "Remove Car From Inventory": cars in stock only, through the server.
    static MainFormFeatures::Opener removeCarOpener();
    // "Edit Vehicle and Customer": every car, with all its colours.
    static MainFormFeatures::Opener editVehicleOpener();

    qevFrmQueriesFindVehicle(DealSearchPort& search, RecordPickerServices& services,
                             QWidget* parent = nullptr);
    ~qevFrmQueriesFindVehicle() override;

    qint32 action() const { return m_action; }
    void setAction(qint32 action) { m_action = action; }

    // Set by the caller before showing; the search reads them.
    VehicleSearch::Options options;
    double numUser = 0;
    bool hidePrices = false;
    bool showCombo = false;
    bool disabled = false;

    void allowSoldVehiclesOnly();
    void allowUnSoldVehiclesOnly(bool allowBuyer = false);
    // Selects the location matching the main window's current location;
    // otherwise "Any" stays.
    void allowCurrLocationOnly();
    void chooseServer();
    void chooseLocal();
    QGroupBox* fmeConnect() const { return m_fmeConnect; }
    // Shows the "menu" box, ticked as options.chkMnu stands, so the user
    // decides whether the results window shows its View menu.
    void showMenuBox();

    // The criteria as the boxes show them.
    VehicleSearch::Criteria criteria() const;
    // The Search button.
    void search();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void load();
    void SetSpanish();
    void dateRangeAll(QCheckBox* all, QDateEdit* after, QDateEdit* before);
    void makeChosen();
    void showYearText(bool shown);
    void lock(QWidget* control);
    void showResults(const std::shared_ptr<class qevClsDealList>& deals);
    void endBusy();

    DealSearchPort& m_search;
    RecordPickerServices& m_services;
    qint32 m_action = 0;
    bool m_yearEntered = false;

    QLineEdit* m_mskVin = nullptr;
    QLineEdit* m_txtExcelID = nullptr;
    fuvCtlNumberBox* m_numYear = nullptr;
    QComboBox* m_cboMake = nullptr;
    QComboBox* m_cboModel = nullptr;
    QComboBox* m_cboBody = nullptr;
    QComboBox* m_cboColor = nullptr;
    QLineEdit* m_mskPlates = nullptr;
    QComboBox* m_cboFeature = nullptr;
    QComboBox* m_cboLocation = nullptr;
    QComboBox* m_cboOwnership = nullptr;
    QGroupBox* m_fmeBuyer = nullptr;
    QLineEdit* m_txtBuyerFirstName = nullptr;
    QLineEdit* m_txtBuyerLastName = nullptr;
    QGroupBox* m_fraCompanyPurchased = nullptr;
    QDateEdit* m_dtpPurchasedAfter = nullptr;
    QDateEdit* m_dtpPurchasedBefore = nullptr;
    QCheckBox* m_chkPurchased = nullptr;
    QDateEdit* m_dtpSoldAfter = nullptr;
    QDateEdit* m_dtpSoldBefore = nullptr;
    QCheckBox* m_chkSold = nullptr;
    QGroupBox* m_fraSource = nullptr;
    QComboBox* m_cboAuction = nullptr;
    QComboBox* m_cboDealer = nullptr;
    QLineEdit* m_txtLastName = nullptr;
    QComboBox* m_cboBuyer = nullptr;
    QGroupBox* m_fmeConnect = nullptr;
    QRadioButton* m_optServer = nullptr;
    QRadioButton* m_optLocal = nullptr;
    QCheckBox* m_chkMnu = nullptr;
    QPushButton* m_cmdSearch = nullptr;
    QPushButton* m_cmdCancel = nullptr;
    QProgressBar* m_prgProgress = nullptr;
};
