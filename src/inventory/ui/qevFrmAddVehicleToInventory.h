#pragma once

#include "app/ui/MainFormFeatures.h"
#include "inventory/CompanionProgram.h"
#include "parties/CompanyReceiver.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QKeyEvent;
class QShowEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class fuvCtlCheckList;
class fuvCtlNumberBox;
class qevClsCar;
class qevClsErrorMsgs;
class qevClsCompany;
class qevClsVoreClient;

// Takes a bought car into inventory: its description, title, plates and
// inspection, where it came from, who bought it, where it stands and what it
// cost. While the VIN is typed the frame "Vin Information" shows the make of
// its manufacturer prefix, its model year and its check-digit verdict. OK
// stores the car through the facade under a new stock number, starts the
// companion program and empties the window for the next car. The company
// chooser hands the chosen auction or dealer source straight to tCar.
class qevFrmAddVehicleToInventory : public QDialog, private CompanyReceiver {
    Q_OBJECT
public:
    qevFrmAddVehicleToInventory(qevClsVoreClient& client, CompanionProgram companion,
                                QWidget* parent = nullptr);
    ~qevFrmAddVehicleToInventory() override;

    // What the main window's Add Car button runs: the window for the
    // logged-in employee, shown modally, with the configured companion.
    static MainFormFeatures::Opener opener();

    qevClsCar& tCar() const { return *m_car; }
    // The logged-in employee, put here by the opener.
    void setNumUser(qint32 user) { m_numUser = user; }
    qint32 numUser() const { return m_numUser; }

    // Copies the boxes into tCar the way leaving each box does.
    void TriggerEvents();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    // The six combo boxes that open their list as they are entered.
    QList<QComboBox*> pickLists() const;
    void receiveCompany(CompanyChooserMode::Mode mode,
                        std::shared_ptr<qevClsCompany> company) override;

private:
    void buildVehicleFrame(QWidget* parent);
    void buildVinFrame(QWidget* parent);
    void buildSourceFrame(QWidget* parent);
    void buildPurchaseFrame(QWidget* parent);
    void leaveRoomForTheOpenLists();
    void load();
    void SetSpanish();

    bool vinKeyPress(const QString& text);
    void vinChanged();
    void yearCommit();
    void makeLeft();
    void makeChosen();
    void modelLeft();
    void bodyLeft();
    void titleTypeLeft();
    void locationLeft();
    void buyerLeft();
    void platesLeft();
    void buyAmountValidated();
    void surchargeClicked();
    void chooseSource(bool auction);
    void commit();
    void clearForm();
    void makeDefault(QPushButton* button);

    qevClsVoreClient& m_client;
    CompanionProgram m_companion;
    std::unique_ptr<qevClsCar> m_car;
    qint32 m_numUser = -1;

    QGroupBox* m_fmeVehicleDescription = nullptr;
    QLineEdit* m_mskVin = nullptr;
    fuvCtlNumberBox* m_numVehicleYear = nullptr;
    QComboBox* m_cboMake = nullptr;
    QComboBox* m_cboModel = nullptr;
    QComboBox* m_cboBody = nullptr;
    QLineEdit* m_mskPlates = nullptr;
    fuvCtlNumberBox* m_numMileage = nullptr;
    QDateEdit* m_dtpPlateExpiration = nullptr;
    QDateEdit* m_dtpInspectionExpiration = nullptr;
    QLineEdit* m_txtStockID = nullptr;
    fuvCtlCheckList* m_lstColor = nullptr;
    fuvCtlCheckList* m_lstFeatures = nullptr;
    QListWidget* m_lstColorID = nullptr;
    QListWidget* m_lstFeaturesID = nullptr;
    QComboBox* m_cboTitleType = nullptr;
    QLineEdit* m_txtTitleRemarks = nullptr;

    QGroupBox* m_frame1 = nullptr;
    QLineEdit* m_txtMake = nullptr;
    QLineEdit* m_txtYear = nullptr;
    QLabel* m_lblValid = nullptr;

    QGroupBox* m_fmeSourceInformation = nullptr;
    QPushButton* m_cmdFindAuctionSource = nullptr;
    QPushButton* m_cmdFindDealerSource = nullptr;
    QLineEdit* m_txtAuctionName = nullptr;
    QLineEdit* m_txtDealerName = nullptr;

    QGroupBox* m_fmeBuyInformation = nullptr;
    QComboBox* m_cboBuyer = nullptr;
    QComboBox* m_cboSalesLocation = nullptr;
    QDateEdit* m_dtpBuyDate = nullptr;
    fuvCtlNumberBox* m_numBuyAmount = nullptr;
    fuvCtlNumberBox* m_numACV = nullptr;
    QCheckBox* m_chkAddSurcharge = nullptr;
    QComboBox* m_cboSurcharge = nullptr;

    QPushButton* m_cmdOK = nullptr;
    QPushButton* m_cmdExit = nullptr;
};
