#pragma once

#include "app/ui/MainFormFeatures.h"

#include <QDialog>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableWidget;
class fuvCtlNumberBox;
class qevClsCar;
class qevClsDeal;
class qevClsLaborTrackingEntry;
class qevClsLaborTrackingList;
class qevClsVoreClient;

// The inside labour sheet: log an employee's hours on a vehicle at an
// hourly wage, search the log, and change or remove an entry. Every read
// and write goes through the facade; the vehicles come from the
// find-vehicle window, which hands them back through receiveDeal and
// receiveCar.
class qevFrmInsideLaborTrackingSheet : public QDialog {
    Q_OBJECT
public:
    // The find-vehicle actions of the three "Get Vehicle" buttons and the
    // results-window actions that hand the record back.
    static constexpr qint32 kFindEntryVehicle = 10;
    static constexpr qint32 kFindSearchVehicle = 13;
    static constexpr qint32 kFindEditVehicle = 20;
    static constexpr qint32 kDealAction = 37;
    static constexpr qint32 kEditCarAction = 38;
    static constexpr qint32 kSearchCarAction = 39;
    // Opens the find-vehicle window modally under the action code.
    using FindVehicle = std::function<void(qint32 action)>;

    // Makes the find-vehicle hook of a sheet the main window opens.
    using Finder =
        std::function<FindVehicle(qevFrmMainForm& form, qevFrmInsideLaborTrackingSheet& sheet)>;

    explicit qevFrmInsideLaborTrackingSheet(qevClsVoreClient& client, QWidget* parent = nullptr);
    // The main window's "Track Labor" button: the vehicle is asked for
    // first, then the sheet opens modally for the logged-in user.
    static MainFormFeatures::Opener opener(Finder finder = {});
    ~qevFrmInsideLaborTrackingSheet() override;

    void setFindVehicle(FindVehicle find) { m_findVehicle = std::move(find); }
    void setNumUser(qint32 user) { m_user = user; }
    qint32 numUser() const { return m_user; }

    // What the results window hands back.
    void receiveDeal(qint32 action, std::shared_ptr<qevClsDeal> deal);
    void receiveCar(qint32 action, std::shared_ptr<qevClsCar> car);

    // The public fields.
    qevClsDeal& deal() const { return *m_deal; }
    qevClsCar& car() const { return *m_car; }
    qevClsCar& searchCar() const { return *m_searchCar; }
    qevClsLaborTrackingList& laborlist() const { return *m_laborlist; }
    bool disabled() const;

    // Shows the entry vehicle chosen before the window opened.
    void showEntryVehicle();

    // The buttons.
    void cmdGetVehicle_Click();
    void cmdGetSearchVehicle_Click();
    void cmdGetEditVehicle_Click();
    void cmdAddLaborEntry_Click();
    void cmdLoadExisting_Click();
    void cmdEdit_Click();
    void grdExistingEntries_Click();

    // The controls, for the tests.
    QLineEdit* txtVehicle() const { return m_txtVehicle; }
    QComboBox* cboEmployee() const { return m_cboEmployee; }
    QDateEdit* dtpDate() const { return m_dtpDate; }
    QLineEdit* txtDescription() const { return m_txtDescription; }
    fuvCtlNumberBox* numHoursWorked() const { return m_numHoursWorked; }
    fuvCtlNumberBox* numHourlyWages() const { return m_numHourlyWages; }
    fuvCtlNumberBox* numLabor() const { return m_numLabor; }
    QPushButton* cmdAddLaborEntry() const { return m_cmdAdd; }
    QTabWidget* SSTab1() const { return m_tabs; }
    QComboBox* cboSearchEmployee() const { return m_cboSearchEmployee; }
    QCheckBox* chkUseDate() const { return m_chkUseDate; }
    QDateEdit* dtpMinDate() const { return m_dtpMinDate; }
    QDateEdit* dtpMaxDate() const { return m_dtpMaxDate; }
    QCheckBox* chkUseAmount() const { return m_chkUseAmount; }
    fuvCtlNumberBox* numMinAmount() const { return m_numMinAmount; }
    fuvCtlNumberBox* numMaxAmount() const { return m_numMaxAmount; }
    QLineEdit* txtSearchVehicle() const { return m_txtSearchVehicle; }
    QPushButton* cmdLoadExisting() const { return m_cmdLoad; }
    QLineEdit* txtEditVehicle() const { return m_txtEditVehicle; }
    QComboBox* cboEditEmployee() const { return m_cboEditEmployee; }
    QDateEdit* dtpEditDate() const { return m_dtpEditDate; }
    QLineEdit* txtEditDescription() const { return m_txtEditDescription; }
    fuvCtlNumberBox* numEditHoursWorked() const { return m_numEditHours; }
    fuvCtlNumberBox* numEditHourlyWages() const { return m_numEditWages; }
    fuvCtlNumberBox* numTotalEditLabor() const { return m_numEditTotal; }
    QPushButton* cmdEdit() const { return m_cmdEdit; }
    QTableWidget* grdExistingEntries() const { return m_grid; }
    QFrame* fmeNotLoaded() const { return m_fmeNotLoaded; }
    QPushButton* cmdExit() const { return m_cmdExit; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void nameControls();
    QWidget* buildNewEntry();
    QWidget* buildExisting();
    QWidget* buildSearchTab();
    QWidget* buildEditTab();
    void fillEmployees();
    void setBusy(bool busy);
    void showNotLoaded(bool shown);
    // Runs the find-vehicle window for a button; false while busy.
    void findVehicle(qint32 action);
    bool store(qevClsLaborTrackingEntry& entry, const QString& success);
    static QString describe(const qevClsLaborTrackingEntry& entry);

    qevClsVoreClient& m_client;
    FindVehicle m_findVehicle;
    qint32 m_user = -1;
    std::shared_ptr<qevClsDeal> m_deal;
    std::shared_ptr<qevClsCar> m_car;
    std::shared_ptr<qevClsCar> m_searchCar;
    std::unique_ptr<qevClsLaborTrackingList> m_laborlist;

    QLineEdit* m_txtVehicle = nullptr;
    QComboBox* m_cboEmployee = nullptr;
    QDateEdit* m_dtpDate = nullptr;
    QLineEdit* m_txtDescription = nullptr;
    fuvCtlNumberBox* m_numHoursWorked = nullptr;
    fuvCtlNumberBox* m_numHourlyWages = nullptr;
    fuvCtlNumberBox* m_numLabor = nullptr;
    QPushButton* m_cmdGetVehicle = nullptr;
    QPushButton* m_cmdAdd = nullptr;
    QTabWidget* m_tabs = nullptr;
    QComboBox* m_cboSearchEmployee = nullptr;
    QCheckBox* m_chkUseDate = nullptr;
    QDateEdit* m_dtpMinDate = nullptr;
    QDateEdit* m_dtpMaxDate = nullptr;
    QCheckBox* m_chkUseAmount = nullptr;
    fuvCtlNumberBox* m_numMinAmount = nullptr;
    fuvCtlNumberBox* m_numMaxAmount = nullptr;
    QPushButton* m_cmdGetSearchVehicle = nullptr;
    QLineEdit* m_txtSearchVehicle = nullptr;
    QPushButton* m_cmdLoad = nullptr;
    QPushButton* m_cmdGetEditVehicle = nullptr;
    QLineEdit* m_txtEditVehicle = nullptr;
    QComboBox* m_cboEditEmployee = nullptr;
    QDateEdit* m_dtpEditDate = nullptr;
    QLineEdit* m_txtEditDescription = nullptr;
    fuvCtlNumberBox* m_numEditHours = nullptr;
    fuvCtlNumberBox* m_numEditWages = nullptr;
    fuvCtlNumberBox* m_numEditTotal = nullptr;
    QPushButton* m_cmdEdit = nullptr;
    QTableWidget* m_grid = nullptr;
    QFrame* m_fmeNotLoaded = nullptr;
    QPushButton* m_cmdExit = nullptr;
    QProgressBar* m_progress = nullptr;
};
