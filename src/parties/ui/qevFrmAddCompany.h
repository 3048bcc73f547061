#pragma once

#include "parties/CompanyRole.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class fuvCtlNumberBox;
class qevClsCompany;
class qevClsCompanyList;
class qevClsVoreClient;

// Adds a company or corrects a stored one for the company chooser, which
// writes its hidden user number, role code and role check box and its
// company name before showing it, and reads the saved company.
class qevFrmAddCompany : public QDialog {
    Q_OBJECT
public:
    explicit qevFrmAddCompany(qevClsVoreClient& client, QWidget* parent = nullptr);
    ~qevFrmAddCompany() override;

    // Words the captions for the role code; an empty code changes nothing.
    void renameCompany(const QString& roleCode);

    // The controls the chooser writes. Never shown: the operating user's
    // number, the role code ("Auction", "Dealer", "Investor", "Payee" or
    // empty) and the role check boxes of the frame "CompanyType".
    fuvCtlNumberBox* numUser() const { return m_numUser; }
    QLineEdit* txtNAmeToUSe() const { return m_txtNAmeToUSe; }
    QLineEdit* txtCompanyName() const { return m_txtCompanyName; }
    QCheckBox* chkInvestor() const { return m_chkInvestor; }
    QCheckBox* chkBank() const { return m_chkBank; }
    QCheckBox* chkTransferCompany() const { return m_chkTransferCompany; }
    QCheckBox* chkRepairman() const { return m_chkRepairman; }
    QCheckBox* chkInsuranceCo() const { return m_chkInsuranceCo; }
    QCheckBox* chkPayee() const { return m_chkPayee; }
    QCheckBox* chkAuction() const { return m_chkAuction; }
    QCheckBox* chkDealer() const { return m_chkDealer; }
    // The role check box of a role; none for CompanyRole::None.
    QCheckBox* roleBox(CompanyRole role) const;

    // The company stored by OK; null when the window closed without a save.
    std::shared_ptr<qevClsCompany> savedCompany() const { return m_saved; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void build();
    void clearFields();
    void companyPicked(int index);
    // The company of that name in the list; none when the list holds no such
    // name.
    std::shared_ptr<qevClsCompany> listedCompany(const QString& name) const;
    void okClicked();
    void cancelClicked();

    void buildHidden();
    QList<CompanyRole> tickedRoles() const;

    qevClsVoreClient& m_client;
    std::unique_ptr<qevClsCompanyList> m_companies;
    std::shared_ptr<qevClsCompany> m_saved;

    QGroupBox* m_fmeCompany = nullptr;
    QLineEdit* m_txtCompanyName = nullptr;
    QLineEdit* m_txtCompanyStreet1 = nullptr;
    QLineEdit* m_txtCompanyStreet2 = nullptr;
    QLineEdit* m_txtCompanyCity = nullptr;
    QComboBox* m_cboCompanyState = nullptr;
    QLineEdit* m_mskCompanyZip = nullptr;
    QLineEdit* m_mskCompanyPhone = nullptr;
    QLineEdit* m_mskCompanyFax = nullptr;
    QCheckBox* m_chkUseExistingCompany = nullptr;
    QComboBox* m_cboCompany = nullptr;
    // Never shown.
    fuvCtlNumberBox* m_numUser = nullptr;
    QLineEdit* m_txtNAmeToUSe = nullptr;
    // The id of the company being edited, -1 for a new one.
    fuvCtlNumberBox* m_numCompanyID = nullptr;
    QGroupBox* m_fmeCompanyType = nullptr;
    QCheckBox* m_chkInvestor = nullptr;
    QCheckBox* m_chkBank = nullptr;
    QCheckBox* m_chkTransferCompany = nullptr;
    QCheckBox* m_chkRepairman = nullptr;
    QCheckBox* m_chkInsuranceCo = nullptr;
    QCheckBox* m_chkPayee = nullptr;
    QCheckBox* m_chkAuction = nullptr;
    QCheckBox* m_chkDealer = nullptr;
};
