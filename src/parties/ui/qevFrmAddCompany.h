#pragma once

#include "parties/CompanyRole.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class qevClsCompany;
class qevClsCompanyList;
class qevClsVoreClient;

// Adds a company or corrects a stored one for the company chooser, which
// prepares it (user, role code, name, role) and reads the saved company.
class qevFrmAddCompany : public QDialog {
    Q_OBJECT
public:
    qevFrmAddCompany(qevClsVoreClient& client, qint32 user, QWidget* parent = nullptr);
    ~qevFrmAddCompany() override;

    // Words the captions for the role code; an empty code changes nothing.
    void renameCompany(const QString& roleCode);
    void setRoleCode(const QString& roleCode) { m_roleCode = roleCode; }
    void setCompanyName(const QString& name);
    // The hidden role box the chooser ticks.
    void setRole(CompanyRole role) { m_role = role; }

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

    qevClsVoreClient& m_client;
    qint32 m_user;
    QString m_roleCode;
    CompanyRole m_role = CompanyRole::None;
    qint32 m_companyId = -1;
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
};
