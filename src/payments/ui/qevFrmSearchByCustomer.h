#pragma once

#include <QDialog>
#include <memory>

class PaymentDeskNavigator;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class qevClsPerson;
class qevClsPersonList;

// The entry to the payment desk: the cashier says what the payment is for
// (a note, a deposit, another payment or a refund) and names the customer,
// a person or a company, or finds the customer through the vehicle; OK then
// opens the window that takes it.
class qevFrmSearchByCustomer : public QDialog {
    Q_OBJECT
public:
    qevFrmSearchByCustomer(PaymentDeskNavigator& navigator, qint32 user, QWidget* parent = nullptr);
    ~qevFrmSearchByCustomer() override;

    // The chosen customer; an empty person until one is found.
    const std::shared_ptr<qevClsPerson>& person() const { return m_person; }
    // The stock number of the deal chosen by its vehicle, -1 for none.
    qint32 dealStock() const { return m_dealStock; }

    QRadioButton* optNote() const { return m_optNote; }
    QRadioButton* optOther() const { return m_optOther; }
    QRadioButton* optDeposit() const { return m_optDeposit; }
    QRadioButton* optRefund() const { return m_optRefund; }
    QRadioButton* optBuyerCompany() const { return m_optBuyerCompany; }

    // The button's Click: takes the customer and opens the next window.
    void cmdSearchClick();

private:
    void setSpanishCaptions();
    void kindChosen();
    void customerTypeChosen();
    void getCompany();
    void searchByCar();
    // Runs the person list and takes its one person or the one the user
    // picks; false when nobody matched (the message is shown here).
    bool searchPersons(const QString& noneMessage);

    PaymentDeskNavigator& m_navigator;
    const qint32 m_user;
    std::shared_ptr<qevClsPerson> m_person;
    std::shared_ptr<qevClsPersonList> m_personList;
    qint32 m_dealStock = -1;

    QLineEdit* m_txtFirstname = nullptr;
    QLineEdit* m_txtLastName = nullptr;
    QLineEdit* m_txtCompanyName = nullptr;
    QRadioButton* m_optBuyerPerson = nullptr;
    QRadioButton* m_optBuyerCompany = nullptr;
    QGroupBox* m_fmeCompany = nullptr;
    QGroupBox* m_fmePaymentType = nullptr;
    QRadioButton* m_optNote = nullptr;
    QRadioButton* m_optOther = nullptr;
    QRadioButton* m_optDeposit = nullptr;
    QRadioButton* m_optRefund = nullptr;
    QRadioButton* m_optMakePayment = nullptr;
    QPushButton* m_cmdSearchByCar = nullptr;
    QPushButton* m_cmdSearch = nullptr;
};
