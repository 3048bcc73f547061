#pragma once

#include "app/ui/MainFormFeatures.h"

#include <QDialog>
#include <functional>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class VehicleDeposits;
class qevClsCar;
class qevClsErrorMsgs;
class qevClsVoreClient;

// Asks for a car in stock to be moved to another lot: it shows the car, the
// lot that holds it and the deposits held on it, warns that the deposits go
// with the car, asks for confirmation and hands the move to the facade.
class frmTransferVehicle : public QDialog {
    Q_OBJECT
public:
    // Lets the user pick an unsold car; the stock number, or -1.
    using CarChooser = std::function<qint64(QWidget* parent)>;

    static QString chooserCaption();
    // What the main window's transfer button runs.
    static MainFormFeatures::Opener opener();

    frmTransferVehicle(qevClsVoreClient& client, CarChooser chooser, QWidget* parent = nullptr);
    ~frmTransferVehicle() override;

    // -1 while no car is chosen.
    qint64 dealStock() const { return m_stock; }
    const VehicleDeposits& deposits() const { return *m_deposits; }
    void setNumUser(qint32 user) { m_numUser = user; }

    // Takes the car of the stock number: reads its deposits and, when they
    // could be read, shows the car, its lot and the deposits. False with the
    // reasons in the list otherwise.
    bool chooseCar(qint64 stockNumber, qevClsErrorMsgs& errors);

protected:
    void reject() override;

private:
    void findCar();
    void targetPicked();
    void transfer();
    void showNoCar();

    qevClsVoreClient& m_client;
    CarChooser m_chooser;
    qint64 m_stock = -1;
    qint32 m_numUser = -1;
    std::unique_ptr<qevClsCar> m_car;
    std::unique_ptr<VehicleDeposits> m_deposits;

    QLineEdit* m_txtVehicleDescription = nullptr;
    QLineEdit* m_txtTransferFrom = nullptr;
    QComboBox* m_cboTransferTo = nullptr;
    QLabel* m_lblMsg = nullptr;
    QTableWidget* m_grdDeposits = nullptr;
    QGroupBox* m_fmeNoDeposits = nullptr;
    QPushButton* m_cmdTransfer = nullptr;
    QPushButton* m_cmdExit = nullptr;
};
