#pragma once

#include <QDialog>
#include <QSharedPointer>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableWidget;
class fuvCtlNumberBox;
class qevClsCar;
class qevClsCarList;
class qevClsVoreClient;

// A small car picker: the clerk narrows the cars by VIN ending, model year,
// make, model, body, colour and stock ID, searches here or through the
// facade, and picks one; a single hit is taken at once. The chosen car goes
// to the window the pass-to code names, and the window closes.
class qevFrmFindCar : public QDialog {
    Q_OBJECT
public:
    // Code 1 hands the car to the vehicle value report window.
    static constexpr qint32 toVehicleValueReport = 1;
    using Receiver = std::function<void(const QSharedPointer<qevClsCar>&)>;

    explicit qevFrmFindCar(qevClsVoreClient& client, QWidget* parent = nullptr);
    ~qevFrmFindCar() override;

    // Set by the opener between loading and showing.
    qint32 passTo = 0;
    // The vehicle value report window's receiving end, used under code 1.
    void setReceiver(Receiver receiver) { m_receiver = std::move(receiver); }
    const QSharedPointer<qevClsCar>& car() const { return m_car; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void load();
    void SetSpanish();
    void makeTyped();
    void search();
    void choose();
    void returnCar();
    void reset();
    void showList();

    qevClsVoreClient& m_client;
    Receiver m_receiver;
    QSharedPointer<qevClsCar> m_car;
    std::unique_ptr<qevClsCarList> m_carList;

    QLineEdit* m_mskVin = nullptr;
    fuvCtlNumberBox* m_numYear = nullptr;
    QComboBox* m_cboMake = nullptr;
    QComboBox* m_cboModel = nullptr;
    QComboBox* m_cboBody = nullptr;
    QComboBox* m_cboColor = nullptr;
    QLineEdit* m_txtStockID = nullptr;
    QCheckBox* m_chkOnlyINV = nullptr;
    QRadioButton* m_optLocal = nullptr;
    QRadioButton* m_optServer = nullptr;
    QPushButton* m_cmdSearch = nullptr;
    QPushButton* m_cmdReset = nullptr;
    QPushButton* m_cmdGoTo = nullptr;
    QPushButton* m_cmdExit = nullptr;
    QTableWidget* m_grdCars = nullptr;
    QProgressBar* m_prgProgress = nullptr;
};
