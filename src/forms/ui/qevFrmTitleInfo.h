#pragma once

#include <QDialog>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QRadioButton;
class TitleApplicationForm;
class fuvCtlNumberBox;
class qevClsDeal;

// "Title Application Information": the answers of the title application that
// the deal does not hold, written into the application on OK, and the
// choice of the deal it is printed for. Closing it acts as OK until its
// opener lets it go; it keeps what was typed for the next Edit.
class qevFrmTitleInfo : public QDialog {
    Q_OBJECT
public:
    // Picks a sold vehicle's deal; an empty deal when nothing was chosen.
    using DealPicker = std::function<std::shared_ptr<const qevClsDeal>()>;
    using DealChanged = std::function<void(std::shared_ptr<const qevClsDeal>)>;

    explicit qevFrmTitleInfo(DealPicker picker, QWidget* parent = nullptr);
    ~qevFrmTitleInfo() override;

    const std::shared_ptr<const qevClsDeal>& deal() const { return m_deal; }
    void setDeal(std::shared_ptr<const qevClsDeal> deal);
    void setVehicle(const QString& text);
    // The application the answers go to, and what follows a changed deal.
    void attach(TitleApplicationForm* form, DealChanged changed);
    // The lien holder boxes and date from the application.
    void fillLienHolder(const TitleApplicationForm& form);
    bool okToQuit = false;

    // OK: false (and the message) without a deal.
    bool ok();
    void changeVehicle();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    fuvCtlNumberBox* numberBox(const char* name, const char* format, double max, int left, int top);
    void writeTo(TitleApplicationForm& form) const;

    DealPicker m_picker;
    DealChanged m_changed;
    TitleApplicationForm* m_form = nullptr;
    std::shared_ptr<const qevClsDeal> m_deal;
    fuvCtlNumberBox* m_numWeight = nullptr;
    fuvCtlNumberBox* m_numCapacity = nullptr;
    fuvCtlNumberBox* m_numTonage = nullptr;
    fuvCtlNumberBox* m_numFairMarketValue = nullptr;
    fuvCtlNumberBox* m_numTaxPaidToState = nullptr;
    fuvCtlNumberBox* m_numRebate = nullptr;
    QLineEdit* m_txtVehicleUnitNumber = nullptr;
    QLineEdit* m_txtApplicantcounty = nullptr;
    QLineEdit* m_txtState = nullptr;
    QLineEdit* m_txtPreviousState = nullptr;
    QComboBox* m_cboExemption = nullptr;
    QLineEdit* m_txtPermit = nullptr;
    QLineEdit* m_txtVehicle = nullptr;
    QRadioButton* m_optNone = nullptr;
    QRadioButton* m_opt5 = nullptr;
    QRadioButton* m_opt10 = nullptr;
    QRadioButton* m_optNoEmmis = nullptr;
    QRadioButton* m_opt2 = nullptr;
    QRadioButton* m_opt1Emmis = nullptr;
    QLineEdit* m_txtPhysicalLocation = nullptr;
    QLineEdit* m_txtName = nullptr;
    QLineEdit* m_txtRegistrantStreet = nullptr;
    QLineEdit* m_txtCityStateZipRegistrant = nullptr;
    QLineEdit* m_txtRegistrantCounty = nullptr;
    QCheckBox* m_chkOdoExempt = nullptr;
    QLineEdit* m_txtLienName = nullptr;
    QLineEdit* m_txtLienStreet = nullptr;
    QLineEdit* m_txtLienAddress = nullptr;
    QDateEdit* m_dtpLienDate = nullptr;
};
