#pragma once

#include <QDialog>
#include <memory>

class PaymentDeskNavigator;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QTableWidget;
class qevClsDealList;
class qevClsPaymentGroupList;
class fuvCtlNumberBox;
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

    // The chosen deposit (its first item, the one transferred), empty while
    // none is chosen; a picker may hand the window a list of its own.
    const std::shared_ptr<qevClsPaymentGroupList>& DepositList() const { return m_DepositList; }
    void setDepositList(std::shared_ptr<qevClsPaymentGroupList> list);
    // The chosen car's deal (its first item), empty while none is chosen.
    const std::shared_ptr<qevClsDealList>& deallist() const { return m_deallist; }
    void setDeallist(std::shared_ptr<qevClsDealList> list);
    // The id of the employee at the keyboard, in a box no one sees.
    fuvCtlNumberBox* numUser() const { return m_numUser; }
    // The stock number of the chosen car, -1 while none is chosen.
    qint32 targetStock() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showNothingChosen();
    qint32 user() const;

    qevClsVoreClient& m_client;
    PaymentDeskNavigator& m_navigator;
    std::shared_ptr<qevClsPaymentGroupList> m_DepositList;
    std::shared_ptr<qevClsDealList> m_deallist;

    fuvCtlNumberBox* m_numUser = nullptr;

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
