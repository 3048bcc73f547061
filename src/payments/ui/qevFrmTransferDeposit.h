#pragma once

#include <QDialog>
#include <memory>

class PaymentDeskNavigator;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QTableWidget;
class qevClsDealList;
class qevClsPaymentGroup;
class qevClsVoreClient;

// Moves a customer deposit from the car it is held on to another car in
// stock, or to no car, through the facade.
class qevFrmTransferDeposit : public QDialog {
    Q_OBJECT
public:
    qevFrmTransferDeposit(qevClsVoreClient& client, PaymentDeskNavigator& navigator, qint32 user,
                          QWidget* parent = nullptr);
    ~qevFrmTransferDeposit() override;

    // The buttons' handlers.
    void chooseDeposit();
    void chooseCar();
    void transfer();
    // Puts every caption into Spanish.
    void SetSpanish();

    const std::shared_ptr<qevClsPaymentGroup>& deposit() const { return m_deposit; }
    // The chosen car's deal (its first item), empty while none is chosen.
    const qevClsDealList& deallist() const { return *m_deallist; }
    // The stock number of the chosen car, -1 while none is chosen.
    qint32 targetStock() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showNothingChosen();

    qevClsVoreClient& m_client;
    PaymentDeskNavigator& m_navigator;
    const qint32 m_user;
    std::shared_ptr<qevClsPaymentGroup> m_deposit;
    std::unique_ptr<qevClsDealList> m_deallist;

    QCheckBox* m_chkDepositNotonCar = nullptr;
    QGroupBox* m_fmeNoDeposit = nullptr;
    QTableWidget* m_grdDeposit = nullptr;
    QGroupBox* m_fmeNoCar = nullptr;
    QGroupBox* m_fmeNoDeal = nullptr;
    QTableWidget* m_grdCar = nullptr;
    QCheckBox* m_chkNODeal = nullptr;
    QPushButton* m_cmdChooseCar = nullptr;
    QPushButton* m_cmdTransferDeposit = nullptr;
    QPushButton* m_cmdExit = nullptr;
};
