#pragma once

#include <QDialog>
#include <memory>

class PaymentDeskNavigator;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class fuvCtlNumberBox;
class qevClsDeal;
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

    // The person search of the window: filters a search sets stay set
    // until a later search changes or clears them.
    std::shared_ptr<qevClsPersonList>& PersonList() { return m_personList; }
    // The chosen customer; an empty person until one is found.
    std::shared_ptr<qevClsPerson>& person() { return m_person; }
    const std::shared_ptr<qevClsPerson>& person() const { return m_person; }
    // The deal chosen by its vehicle; stock number -1 for none.
    std::shared_ptr<qevClsDeal>& deal() { return m_deal; }
    // True while a window opened from here runs.
    bool disabled() const;
    // The id of the employee at the keyboard, in a box no one sees.
    fuvCtlNumberBox* numUser() const { return m_numUser; }

    QRadioButton* optMakePayment() const { return m_optMakePayment; }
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

    qint32 user() const;

    PaymentDeskNavigator& m_navigator;
    std::shared_ptr<qevClsPerson> m_person;
    std::shared_ptr<qevClsPersonList> m_personList;
    std::shared_ptr<qevClsDeal> m_deal;

    fuvCtlNumberBox* m_numUser = nullptr;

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
