#pragma once

#include "parties/CompanyChoiceQuery.h"
#include "parties/CompanyChooserMode.h"

#include <QDialog>
#include <memory>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class CompanyReceiver;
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

    // The opener's settings, before loadUpDB and the search text.
    void setMode(CompanyChooserMode::Mode mode);
    void setReceiver(CompanyReceiver* receiver) { m_receiver = receiver; }
    void renameCompany(const QString& roleCode);
    void setRoleCode(const QString& roleCode) { m_roleCode = roleCode; }
    // Lists the mode's companies.
    void loadUpDB();
    // Sets the search text, which narrows the list at once.
    void setSearchText(const QString& text);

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

    qevClsVoreClient& m_client;
    qint32 m_user;
    CompanyChooserMode::Mode m_mode = CompanyChooserMode::optTransaction;
    CompanyReceiver* m_receiver = nullptr;
    QString m_roleCode;
    std::shared_ptr<qevClsCompany> m_company;
    QList<CompanyChoiceRow> m_rows;

    QLabel* m_lblNameLike = nullptr;
    QLabel* m_lblChooseCompany = nullptr;
    QLineEdit* m_txtNameLike = nullptr;
    QTableWidget* m_DBGrid1 = nullptr;
    QPushButton* m_cmdReset = nullptr;
    QPushButton* m_cmdAddNewCompany = nullptr;
    QPushButton* m_cmdDone = nullptr;
};
