#pragma once

#include "app/ui/MainFormFeatures.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QTimeEdit;
class fuvClsContractPrinters;
class fuvCtlCheckList;
class fuvCtlNumberBox;
class qevClsCounties;
class qevClsEmployeeList;
class qevClsLateHandler;
class qevClsLocationList;
class qevClsPerson;
class qevClsPrintDays;
class qevClsTaxJurisdictions;
class qevClsVoreClient;
class qevClsholidays;
class qevFrmContractCfg;
class VehicleListFrames;
class fuvCtlPreferences;

// The administrator's one window over the reference data and the program-wide
// settings: employees, fees and settings, counties and tax jurisdictions,
// locations, the error-printing schedule with its holidays and the contract
// defaults. Every write goes through the facade as the logged-in employee.
// Not modal: the opener keeps the main window busy until `unloaded`.
class qevFrmEditPreferences : public QWidget {
    Q_OBJECT
public:
    qevFrmEditPreferences(qevClsVoreClient& client, fuvClsContractPrinters& printers, qint32 user,
                          QWidget* parent = nullptr);
    ~qevFrmEditPreferences() override;

    // The Administration button: opens the window for the logged-in
    // employee and leaves the main window busy until the window closes.
    static MainFormFeatures::Opener opener();

    // The empty page of the "Vehicle" tab that hosts the vehicle list frames
    // and the classification editor.
    QWidget* vehicleListsPage() const { return m_vehicleListsPage; }
    VehicleListFrames* vehicleListFrames() const { return m_vehicleFrames; }
    fuvCtlPreferences* classificationEditor() const { return prfPreferences; }
    // Brings the tab to the front whenever the control gets the focus, so
    // that moving through the controls with the keyboard shows them.
    void selectTabOnFocus(QWidget* control, int tab);
    // A pick list that takes typed text, opens its list when it gets the
    // focus and, when left, completes the text to the entry it names or
    // begins (letter case ignored), which runs its selection handling.
    void pickListOnFocus(QComboBox* combo);

    qint32 numuser() const { return m_user; }
    // The answer slot of the change review.
    bool editconfirmed() const { return m_editconfirmed; }
    void setEditconfirmed(bool confirmed) { m_editconfirmed = confirmed; }
    // The busy flag: handlers ignore clicks and the window does not close.
    bool disabled() const;
    // The classification editor reports when it starts and ends writing:
    // meanwhile the tabs, Exit and Reset are off and the window stays open.
    void updatingDatabase(bool busy);

    // Refills every list and setting; with reloadAll also the locations,
    // late-fee defaults, holidays and print schedule. Does nothing while
    // the window is busy, so a handler ends its busy state first.
    void loadPreferences(bool reloadAll);
    void SetSpanish();

    qevFrmContractCfg* contractSettings() const { return m_contract; }

signals:
    // The window closed for good; the opener clears the main window's busy
    // state on it.
    void unloaded();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Layout, one builder per tab.
    void buildVehicleTab(QWidget* tab);
    void buildEmployeesTab(QWidget* tab);
    void buildDefaultsTab(QWidget* tab);
    void buildPlacesFrames(QWidget* host);
    void buildLocationTab(QWidget* tab);
    void buildPrintingTab(QWidget* tab);
    void buildContractTab(QWidget* tab, fuvClsContractPrinters& printers);
    // Registers the English and Spanish texts of a caption and shows the
    // English one.
    void caption(QWidget* control, const QString& english, const QString& spanish);
    QLabel* label(const QString& name, const QString& english, const QString& spanish);

    // Employees.
    void clearEmployeeFields();
    void loadEmployees();
    void employeeChosen();
    void ssnChanged();
    void phoneKindChosen();
    void addEmployeeClicked();
    void editEmployeeClicked();
    bool passwordsDiffer() const;
    void fillEmployeeRecord(class qevClsEmployee& employee, qint32 id) const;
    // keepRefused: a masked box the person has no value for keeps its text.
    void showPerson(const qevClsPerson& person, bool withSsn, bool keepRefused);

    // Settings.
    void loadSettings();
    void updateFeesClicked();
    void editLateInfoClicked();
    void updateAcvClicked();
    void updateAdminPwdClicked();
    void updateReportDefaultsClicked();

    // Counties and tax jurisdictions: the pick lists of both frames and of
    // the location frame, refilled on every load.
    void loadPlaces();
    void clearCountyFields();
    void clearTaxJurisdictionFields();
    void countyChosen();
    void taxJurisdictionChosen();
    void addCountyClicked();
    void taxJurisdictionClicked();

    // Locations.
    void clearLocationFields();
    // The names, address and numbers of a location are shown, not edited,
    // once the location has been set up; a location that has never passed
    // its own check (the one a new database starts with) takes them here.
    void openLocationIdentity(bool open);
    void locationChosen();
    void addLocationClicked();
    bool refetchLocations();

    // Holidays and the print schedule.
    void showHolidays();
    void showPrintSchedule();
    void holidayPicked();
    void editExistingHolidayClicked();
    void holidayClicked();
    void updatePrintingClicked();

    qevClsVoreClient& m_client;
    qint32 m_user;
    bool m_editconfirmed = false;
    bool m_updating = false;
    bool m_ssnLookUp = false;
    QString m_passwordPlaceholder;

    std::unique_ptr<qevClsEmployeeList> m_employees;
    std::unique_ptr<qevClsLateHandler> m_late;
    std::unique_ptr<qevClsLocationList> m_locations;
    std::unique_ptr<qevClsTaxJurisdictions> m_jurisdictions;
    std::unique_ptr<qevClsCounties> m_counties;
    std::unique_ptr<qevClsholidays> m_holidays;
    std::unique_ptr<qevClsPrintDays> m_printDays;
    std::shared_ptr<qevClsPerson> m_savedPerson;
    bool m_override = false;

    QHash<QObject*, int> m_focusTabs;
    QList<QObject*> m_pickLists;
    struct Caption {
        QWidget* control;
        QString english;
        QString spanish;
    };
    QList<Caption> m_captions;

    QTabWidget* tabCategories = nullptr;
    QPushButton* cmdExit = nullptr;
    QPushButton* cmdReset = nullptr;
    QProgressBar* prgProgress = nullptr;
    QWidget* m_vehicleListsPage = nullptr;
    VehicleListFrames* m_vehicleFrames = nullptr;
    fuvCtlPreferences* prfPreferences = nullptr;

    // Employees tab.
    QGroupBox* fmeNewEmployee = nullptr;
    QComboBox* cboEmployeeDisplayID = nullptr;
    QPushButton* cmdAddEmployee = nullptr;
    QPushButton* cmdEditEmployee = nullptr;
    QCheckBox* chkEditPersonFromDB = nullptr;
    QLineEdit* txtDisplayID = nullptr;
    QCheckBox* chkCurrentEmployee = nullptr;
    QLineEdit* txtEmployeeFirstName = nullptr;
    QLineEdit* txtEmployeeLastName = nullptr;
    QLineEdit* txtEmployeeStreet = nullptr;
    QLineEdit* txtEmployeeCity = nullptr;
    QComboBox* cboEmployeeState = nullptr;
    QLineEdit* mskEmployeeZip = nullptr;
    QComboBox* cboPhone = nullptr;
    QLineEdit* mskEmployeeHomePhone = nullptr;
    QLineEdit* mskEmployeePhoneOther = nullptr;
    QLineEdit* mskEmployeeSSN = nullptr;
    QLineEdit* mskEmployeeDL = nullptr;
    QDateEdit* calDateOfBirth = nullptr;
    QDateEdit* dtpDateHired = nullptr;
    QDateEdit* dtpDateFired = nullptr;
    QLineEdit* txtPassword = nullptr;
    QLineEdit* txtConfirmPass = nullptr;
    fuvCtlCheckList* cklPrivs = nullptr;

    // Default values tab: settings.
    fuvCtlNumberBox* numAddInventoryTax = nullptr;
    fuvCtlNumberBox* numAddCarSalesTax = nullptr;
    fuvCtlNumberBox* numSalesTax = nullptr;
    fuvCtlNumberBox* numRepoFee = nullptr;
    QPushButton* cmdUpdateFees = nullptr;
    fuvCtlNumberBox* numLateRate = nullptr;
    fuvCtlNumberBox* numMinLateAmount = nullptr;
    fuvCtlNumberBox* numMinLateDays = nullptr;
    QCheckBox* chkChargeLateFees = nullptr;
    QPushButton* cmdEditDefaultLateInfo = nullptr;
    QRadioButton* optShowPriceForNonAdmin = nullptr;
    QRadioButton* optshowACV = nullptr;
    QPushButton* cmdUpdateACV = nullptr;
    QLineEdit* txtCurrentAdminPwd = nullptr;
    QLineEdit* txtAdminPwd = nullptr;
    QLineEdit* txtConfirmAdminPwd = nullptr;
    QPushButton* cmdUpdatePwd = nullptr;
    fuvCtlNumberBox* numMaxMonthsGood = nullptr;
    fuvCtlNumberBox* numMaxMonthsBad = nullptr;
    fuvCtlNumberBox* numMaxDaysGood = nullptr;
    fuvCtlNumberBox* numMaxDaysBAd = nullptr;
    fuvCtlNumberBox* numMaxNumberGood = nullptr;
    fuvCtlNumberBox* numMaxNumberBad = nullptr;
    QPushButton* cmdUpdateReportDefaults = nullptr;

    // Default values tab: counties and jurisdictions.
    QComboBox* cboExistingCounties = nullptr;
    QCheckBox* chkEditExistingCounty = nullptr;
    QLineEdit* txtCounty = nullptr;
    QLineEdit* txtTaxAssessor = nullptr;
    QLineEdit* mskTaxPhone = nullptr;
    QLineEdit* txtAssessorStreet = nullptr;
    QLineEdit* txtAssessorCity = nullptr;
    QComboBox* cboAssessorState = nullptr;
    QLineEdit* mskAssessorZip = nullptr;
    QLineEdit* txtAppraisalDistrictName = nullptr;
    QLineEdit* txtAppraisalDistrictAccountNumber = nullptr;
    QLineEdit* mskAppraisalPhone = nullptr;
    QLineEdit* txtTaxAppraiserStreet = nullptr;
    QLineEdit* txtAppraiserCity = nullptr;
    QComboBox* cboAppraiserState = nullptr;
    QLineEdit* mskAppraiserZip = nullptr;
    QPushButton* cmdAddCounty = nullptr;
    QComboBox* cboExistingTaxJurisdiction = nullptr;
    QCheckBox* chkEditExistingTaxJurisdiction = nullptr;
    QLineEdit* txtTaxJurisdiction = nullptr;
    QComboBox* cboTaxJurisdictionInventoryTax = nullptr;
    QPushButton* cmdTaxJurisdiction = nullptr;

    // Location tab.
    QListWidget* lstCurrentLocations = nullptr;
    QLineEdit* txtLocationID = nullptr;
    QLineEdit* txtLocationName = nullptr;
    QLineEdit* txtCompanyNAme = nullptr;
    QLineEdit* txtCompanyOwner = nullptr;
    QLineEdit* txtStreet = nullptr;
    QLineEdit* txtCity = nullptr;
    QComboBox* cboState = nullptr;
    QLineEdit* mskZip = nullptr;
    QLineEdit* mskPhone0 = nullptr;
    QLineEdit* mskPhone1 = nullptr;
    QLineEdit* mskFax = nullptr;
    QLineEdit* txtDealerNumber = nullptr;
    QLineEdit* txtTaxNumber = nullptr;
    QComboBox* cboCounty = nullptr;
    QComboBox* cboTaxJurisdiction = nullptr;
    QComboBox* cboCarSalesTax = nullptr;
    QComboBox* cboLocationSalesTax = nullptr;
    fuvCtlNumberBox* numPort = nullptr;
    QLineEdit* txtLocationPassword = nullptr;
    QCheckBox* chkIsActive = nullptr;
    QPushButton* cmdAddLocation = nullptr;

    // Error printing tab.
    QTableWidget* grdExistingHolidays = nullptr;
    QWidget* fmeNoHolidays = nullptr;
    QLineEdit* txtholidayDescription = nullptr;
    QDateEdit* dtpStartDate = nullptr;
    QDateEdit* dtpEndDate = nullptr;
    QCheckBox* chkYearly = nullptr;
    QCheckBox* chkEditExistingHoliday = nullptr;
    QLineEdit* txtExistingHoliday = nullptr;
    QPushButton* cmdHoldiay = nullptr;
    QList<QCheckBox*> chkNoPrint;
    QList<QTimeEdit*> dtpMinDayTime;
    QList<QTimeEdit*> dtpMaxDayTime;
    QCheckBox* chkOverRideHolidaysAndPrintSchedule = nullptr;
    QCheckBox* chkResetPrintTasks = nullptr;
    QPushButton* cmdUpdate = nullptr;

    // Contract defaults tab.
    QLineEdit* Text1 = nullptr;
    qevFrmContractCfg* m_contract = nullptr;
};
