#pragma once

#include <QDialog>
#include <functional>
#include <memory>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class fuvCtlNumberBox;
class qevClsDeal;

// The drive-out calculator of a retail sale: from the amount the customer
// pays at delivery it solves the price that, with sales tax, inventory tax
// and fees, less the deposits taken, comes to that amount; then it goes on
// into the bill of sale with the deal it prepared.
class qevFrmDriveOut : public QDialog {
    Q_OBJECT
public:
    // Opens the bill of sale on the deal (the same object), retail chosen,
    // for the user, and returns once it has closed.
    using BillOfSaleOpener =
        std::function<void(std::shared_ptr<qevClsDeal> deal, bool retail, qint32 user)>;

    qevFrmDriveOut(std::shared_ptr<qevClsDeal> deal, qint32 user, BillOfSaleOpener billOfSale,
                   QWidget* parent = nullptr);
    ~qevFrmDriveOut() override;

    // The sales-tax rate the opener gave the deal, restored when "Out of
    // State" is cleared.
    void setSavedSalesTax(double rate, qint32 id);
    qevClsDeal& deal() const { return *m_deal; }
    // Shows the deal's figures; it never solves the price again.
    void deal_NumberChange();

    void done(int result) override;

private:
    void build();
    void SetSpanish();
    void solvePrice();
    void etagClicked();
    void outOfStateClicked();
    void continueClicked();

    std::shared_ptr<qevClsDeal> m_deal;
    qint32 m_user;
    BillOfSaleOpener m_billOfSale;
    double m_savedSalesTaxRate = 0;
    qint32 m_savedSalesTaxid = 0;

    fuvCtlNumberBox* m_numCashOnDelivery = nullptr;
    fuvCtlNumberBox* m_numPrice = nullptr;
    fuvCtlNumberBox* m_numOptionalEquipandAccessories = nullptr;
    fuvCtlNumberBox* m_numTradeInAllowance = nullptr;
    fuvCtlNumberBox* m_numRecordingFee = nullptr;
    fuvCtlNumberBox* m_numLicenseFee = nullptr;
    fuvCtlNumberBox* m_numTitleFee = nullptr;
    fuvCtlNumberBox* m_numINVTax = nullptr;
    fuvCtlNumberBox* m_numSalesTax = nullptr;
    fuvCtlNumberBox* m_numDeposit = nullptr;
    fuvCtlNumberBox* m_numEtagFee = nullptr;
    QCheckBox* m_chkEtagFee = nullptr;
    QCheckBox* m_chkOutOfStateDeal = nullptr;
    QGroupBox* m_fmeDealType = nullptr;
    QRadioButton* m_optRetail = nullptr;
    QPushButton* m_cmdContinue = nullptr;
    QPushButton* m_cmdExit = nullptr;
};
