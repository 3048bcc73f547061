#pragma once

#include "parties/CompanyChoiceQuery.h"
#include "parties/CompanyChooserMode.h"

#include <QDialog>
#include <memory>

class QKeyEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class CompanyReceiver;
class fuvCtlNumberBox;
class qevClsCompany;
class qevClsVoreClient;

// Picks a company of the role the opener's mode lists, narrowing the list
// as the user types the start of a name; companies are added or corrected
// through the company window. The chosen company goes to the opener (its
// CompanyReceiver) or to the shared company, as the mode says.
class qevFrmChooseCompany : public QDialog {
    Q_OBJECT
public:
    qevFrmChooseCompany(qevClsVoreClient& client, qint32 user, QWidget* parent = nullptr);
    ~qevFrmChooseCompany() override;

    // The opener's settings, before loadUpDB and the search text. The mode
    // checks its option button of the hidden frame "Options".
    void setMode(CompanyChooserMode::Mode mode);
    CompanyChooserMode::Mode mode() const;
    void setReceiver(CompanyReceiver* receiver) { m_receiver = receiver; }
    void renameCompany(const QString& roleCode);
    // Puts the role code into txtRenameCompany.
    void setRoleCode(const QString& roleCode);
    // Lists the mode's companies.
    void loadUpDB();
    // Sets the search text, which narrows the list at once.
    void setSearchText(const QString& text);

    // The controls that openers and the company window write. Never shown:
    // the operating user's number (the constructor's), the role code, the
    // name of the company the company window saved (empty until then), and
    // the mode's option buttons.
    fuvCtlNumberBox* numUser() const { return m_numUser; }
    QLineEdit* txtRenameCompany() const { return m_txtRenameCompany; }
    QLineEdit* txtNameLike() const { return m_txtNameLike; }
    QLineEdit* txtSavedName() const { return m_txtSavedName; }
    QRadioButton* option(CompanyChooserMode::Mode mode) const { return m_options.at(mode); }

    std::shared_ptr<qevClsCompany> tcompany() const { return m_company; }
    void setTcompany(std::shared_ptr<qevClsCompany> company) { m_company = std::move(company); }
    const QList<CompanyChoiceRow>& rows() const { return m_rows; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void build();
    // The load-time Spanish captions.
    void SetSpanish();
    void showRows(QList<CompanyChoiceRow> rows);
    void typeAhead(const QString& text);
    void resetClicked();
    void okClicked();
    void addClicked();
    void handTo(CompanyChooserMode::Target target);

    void buildHidden();
    qint32 user() const;

    qevClsVoreClient& m_client;
    CompanyReceiver* m_receiver = nullptr;
    std::shared_ptr<qevClsCompany> m_company;
    QList<CompanyChoiceRow> m_rows;

    QLabel* m_lblNameLike = nullptr;
    QLabel* m_lblChooseCompany = nullptr;
    QLineEdit* m_txtNameLike = nullptr;
    QTableWidget* m_DBGrid1 = nullptr;
    QPushButton* m_cmdReset = nullptr;
    QPushButton* m_cmdAddNewCompany = nullptr;
    QPushButton* m_cmdDone = nullptr;
    fuvCtlNumberBox* m_numUser = nullptr;
    QLineEdit* m_txtRenameCompany = nullptr;
    QLineEdit* m_txtSavedName = nullptr;
    QGroupBox* m_fmeOptions = nullptr;
    // The mode's buttons, in the order of the modes.
    QList<QRadioButton*> m_options;
};
