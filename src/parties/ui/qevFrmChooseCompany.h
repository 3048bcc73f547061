#pragma once

#include <QDialog>
#include <memory>

class QListWidget;
class qevClsCompany;
class qevClsCompanyList;

// Picks one of the current companies of a role ("Auction" or "Dealer"),
// ordered by name. Closing it without a choice hands nothing over.
class qevFrmChooseCompany : public QDialog {
    Q_OBJECT
public:
    explicit qevFrmChooseCompany(QWidget* parent = nullptr);
    ~qevFrmChooseCompany() override;

    // Sets the captions for the role and lists its companies.
    void loadUpDB(const QString& role);
    // The confirmed company, or none.
    std::shared_ptr<qevClsCompany> chosen() const { return m_chosen; }

private:
    void confirm();

    QListWidget* m_lstCompanies = nullptr;
    std::unique_ptr<qevClsCompanyList> m_companies;
    std::shared_ptr<qevClsCompany> m_chosen;
};
