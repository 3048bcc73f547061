#pragma once

#include <QDialog>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QRadioButton;
struct PersonSearchRec;

// Browses the customers by name, company, address, phone, licence, SSN and
// birthday, and lists those found in the customer list window.
class yoxFrmCustSearch : public QDialog {
    Q_OBJECT
public:
    explicit yoxFrmCustSearch(QWidget* parent = nullptr);

    // The criteria the boxes and the birthday choice make.
    PersonSearchRec criteria() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void searchClicked();
    // The Spanish captions, when the program's texts are Spanish.
    void SetSpanish();

    // Set while the window itself moves a picker to keep a span in order.
    bool m_keepingOrder = false;

    QLineEdit* m_txtCompany = nullptr;
    QLineEdit* m_txtFirstName = nullptr;
    QLineEdit* m_txtLastName = nullptr;
    QLineEdit* m_txtAddress = nullptr;
    QLineEdit* m_txtCity = nullptr;
    QLineEdit* m_txtState = nullptr;
    QLineEdit* m_txtZIP = nullptr;
    QLineEdit* m_txtPhone = nullptr;
    QLineEdit* m_txtTXDL = nullptr;
    QLineEdit* m_txtSSN = nullptr;
    QRadioButton* m_optBDNone = nullptr;
    QRadioButton* m_optBDMonth = nullptr;
    QRadioButton* m_optBDBetween = nullptr;
    QRadioButton* m_optBDBetweenYear = nullptr;
    QComboBox* m_cboMonth = nullptr;
    QDateEdit* m_dtpBirthdayFrom = nullptr;
    QDateEdit* m_dtpBirthdayTo = nullptr;
    QDateEdit* m_dtpBirthdayYearFrom = nullptr;
    QDateEdit* m_dtpBirthdayYearTo = nullptr;
};
