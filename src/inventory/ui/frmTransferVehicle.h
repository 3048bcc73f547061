#pragma once

#include "app/ui/MainFormFeatures.h"
#include "inventory/PickerReceivers.h"

#include <QDialog>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;
class qevClsDeal;
class qevClsErrorMsgs;
class qevClsPaymentGroupList;
class qevClsVoreClient;

// Asks for a car in stock to be moved to another lot: it shows the car, the
// lot that holds it and the deposits held on it, warns that the deposits go
// with the car, asks for confirmation and hands the move to the facade. The
// car is chosen in the find-vehicle window, whose results hand the chosen
// deal to this window while it is open.
class frmTransferVehicle : public QDialog, public DealReceiver {
    Q_OBJECT
public:
    // The find-vehicle code of the transfer and the results code under which
    // the chosen deal comes back.
    static constexpr qint32 findAction = 14;
    static constexpr qint32 resultsAction = 15;

    static QString chooserCaption();
    // What the main window's transfer button runs.
    static MainFormFeatures::Opener opener();

    explicit frmTransferVehicle(qevClsVoreClient& client, QWidget* parent = nullptr);
    ~frmTransferVehicle() override;

    // The chosen car's deal; its stock number is -1 while no car is chosen.
    std::shared_ptr<qevClsDeal> deal;
    // The deposits held on the chosen car.
    std::shared_ptr<qevClsPaymentGroupList> deposits;

    qint64 dealStock() const;
    void setNumUser(qint32 user) { m_numUser = user; }
    void receiveDeal(qint32 action, std::shared_ptr<qevClsDeal> chosen) override;

    // Starts from no car, runs the find-vehicle window (with the caption
    // given, or its own) and, when a car was chosen, reads its deposits.
    // False when no car was chosen or the reasons are in the list.
    bool chooseCar(const QString& caption, qevClsErrorMsgs& errors);
    // Shows the chosen car, its lot and its deposits.
    void showCar();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

private:
    void findCar();
    void targetPicked();
    void transfer();
    void showNoCar();
    void runFinder(const QString& caption);

    qevClsVoreClient& m_client;
    qint32 m_numUser = -1;
    DealReceiver* m_receiverBefore = nullptr;

    QLineEdit* m_txtVehicleDescription = nullptr;
    QLineEdit* m_txtTransferFrom = nullptr;
    QComboBox* m_cboTransferTo = nullptr;
    QLabel* m_lblMsg = nullptr;
    QTableWidget* m_grdDeposits = nullptr;
    QGroupBox* m_fmeNoDeposits = nullptr;
    QProgressBar* m_prgProgress = nullptr;
    QPushButton* m_cmdTransfer = nullptr;
    QPushButton* m_cmdExit = nullptr;
};
