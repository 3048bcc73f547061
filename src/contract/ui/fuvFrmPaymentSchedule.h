#pragma once

#include "contract/fuvClsAprTable.h"
#include "contract/fuvClsPaymentSchedulePage.h"
#include "contract/ui/fuvFrmWizardPageWindow.h"

#include <QList>
#include <QMetaObject>
#include <memory>

class QComboBox;
class QDateEdit;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class fuvClsAmountFinanced;
class fuvClsPaymentSchedule;
class fuvClsVehicle;
class fuvCtlNumberBox;
class fuvFrmScheduleTabs;

// Page 6 of the contract wizard: how the contract is repaid (period, payment
// limit or number of payments, dates, contract type, APR limit), figuring it,
// and the APR table and the two schedules.
class fuvFrmPaymentSchedule : public fuvFrmWizardPageWindow<fuvClsPaymentSchedulePage> {
public:
    explicit fuvFrmPaymentSchedule(QWidget* parent = nullptr);
    ~fuvFrmPaymentSchedule() override;

    void selectContractType(qint32 type) override;
    void setEnableContractType(bool enable) override;
    void selectNumberOfPayments() override;
    void setReadOnly(bool readOnly) override;
    bool readOnly() const { return m_readOnly; }

    bool EnableFigure() const { return m_enableFigure; }
    void setEnableFigure(bool enable);
    bool EnableContractType() const;
    // The longest contract in years; it bounds the number of payments.
    int MaxContractYears() const { return m_maxContractYears; }
    void setMaxContractYears(int years);
    // True once the APR table has been built.
    bool AprTableLoaded() const { return m_aprTableLoaded; }
    void setAprTableLoaded(bool loaded) { m_aprTableLoaded = loaded; }
    // Shortcuts into the contract; null while it has none.
    QSharedPointer<fuvClsAmountFinanced> AmountFinanced() const;
    QSharedPointer<fuvClsPaymentSchedule> PaymentSchedule() const;
    QSharedPointer<fuvClsVehicle> vehicle() const;
    // True while the page waits for Figure.
    bool figureState() const;
    const fuvClsAprTable& aprTable() const { return m_aprTable; }
    // Prints the table of the tab shown into the program's printer.
    void printTable(bool showPreview = true);

    // The refresh from the contract, run by its change event.
    void m_Contract_Change();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contractChanged() override;
    void closeRequested(bool* cancel) override;

private:
    void buildWindow();
    void SetSpanish();
    void showFigured(bool figured);
    void showMaxApr();
    int maxPayments() const;
    double paymentForCount(int count) const;
    double minimumPaymentLimit() const;
    int paymentsForLimit(double limit) const;
    bool validateLimit();
    void selectOption(bool limit);
    void periodClicked(int index);
    void limitChanged();
    void countChanged();
    void dateLeft(QDateEdit* picker);
    void targetClicked(int index);
    void clickNext();
    void figureContract();
    void checkUsRule();
    void focusAmountField();
    void beginFiguring();
    void endFiguring();
    QList<QWidget*> lockedWhileFiguring() const;

    QSharedPointer<fuvClsContract> m_watched;
    QMetaObject::Connection m_changeConnection;
    fuvClsAprTable m_aprTable;
    bool m_refreshing = false;
    bool m_markingApr = false;
    bool m_validatingLimit = false;
    bool m_readOnly = false;
    bool m_enableFigure = true;
    bool m_enableContractType = true;
    double m_lastAmountFinanced = 0;
    int m_maxContractYears = 5;
    bool m_aprTableLoaded = false;
    // The rows flxContractSchedule was designed with, read on load; an
    // emptied schedule grid gets them back.
    int contractGridRows = 0;

    QComboBox* cboPaymentPeriod = nullptr;
    QRadioButton* optPaymentAmountLimit = nullptr;
    QRadioButton* optNumberOfPayments = nullptr;
    fuvCtlNumberBox* numPaymentAmountLimit = nullptr;
    fuvCtlNumberBox* numNumberOfPayments = nullptr;
    QDateEdit* dtpContractDate = nullptr;
    QDateEdit* dtpDeferredDate = nullptr;
    QDateEdit* dtpPayment1Date = nullptr;
    QDateEdit* dtpPayment2Date = nullptr;
    QComboBox* cboContractType = nullptr;
    QComboBox* cboTargetValue = nullptr;
    fuvCtlNumberBox* numTargetValue = nullptr;
    fuvCtlNumberBox* numVehicleYear = nullptr;
    QWidget* fraHeader = nullptr;
    QWidget* fraInputs = nullptr;
    QWidget* fraNavigation = nullptr;
    fuvCtlNumberBox* numFinanceCharge = nullptr;
    fuvCtlNumberBox* numAnnualPercentageRate = nullptr;
    fuvFrmScheduleTabs* tabSchedule = nullptr;
    QProgressBar* prgProgress = nullptr;
    QPushButton* cmdPrintTable = nullptr;
    QPushButton* cmdEditContract = nullptr;
    QPushButton* cmdBack = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdClose = nullptr;
};
