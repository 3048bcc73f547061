#pragma once

#include "common/qevClsLongList.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class PersonReceiver;
class qevClsPerson;
class qevClsVoreClient;

// The one window for choosing, entering and correcting a customer: found by
// a complete SSN, by the start of a company name or by a name search; OK
// stores a new or changed customer and hands the customer to the receiver
// the opener's passTo code names.
class qevFrmEnterCustomerInfo : public QDialog {
    Q_OBJECT
public:
    qevFrmEnterCustomerInfo(qevClsVoreClient& client, qint32 user, QWidget* parent = nullptr);
    ~qevFrmEnterCustomerInfo() override;

    bool AllowNew() const { return m_allowNew; }
    void setAllowNew(bool allow) { m_allowNew = allow; }
    qint32 passTo() const { return m_passTo; }
    void setPassTo(qint32 code) { m_passTo = code; }
    // The window that implements the members passTo codes 0-5 and 7-9 name.
    void setReceiver(PersonReceiver* receiver) { m_receiver = receiver; }
    // 0 add, 1 select, 2 edit; sets the caption.
    qint32 action() const { return m_action; }
    void setAction(qint32 mode);
    // Item 1-8 switches on a check of the entered customer.
    // The eight checks of the entered customer, under the keys "1" to "8"
    // (full name, is a person, address, birth date, phone, licence, address
    // or phone or SSN, SSN); a check is on when its value is exactly 1.
    qevClsLongList& validationLevels() { return m_validationLevels; }
    void setValidation(int item, bool on);
    void setAllValidations(bool on);

    std::shared_ptr<qevClsPerson> person() const { return m_person; }
    void setPerson(std::shared_ptr<qevClsPerson> person) { m_person = std::move(person); }
    // Shows person in the boxes without looking anything up.
    void fromPerson();
    bool filledFromSelection() const { return m_filledFromSelection; }
    // Set by the change review's OK: the edit of a stored customer may be
    // saved.
    bool confirmed() const { return m_confirmed; }
    void setConfirmed(bool confirmed) { m_confirmed = confirmed; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Each time the window becomes the active one (also back from the list
    // or the review) the clerk starts again at the company name.
    void changeEvent(QEvent* event) override;

private:
    void build();
    void plainChange();
    void ssnChanged();
    void companyChanged();
    void fillBoxes(const qevClsPerson& customer, bool withCompany, bool withSSN);
    void fillFrom(const qevClsPerson& customer);
    void clearFields(bool clearSSN, bool clearCompany);
    void searchClicked();
    void okClicked();
    void resetClicked();
    std::shared_ptr<qevClsPerson> enteredPerson() const;
    bool validate(qevClsPerson& entered);
    bool validationOn(int item) const;
    void passBack();
    void clearPerson();

    qevClsVoreClient& m_client;
    qint32 m_user;
    bool m_allowNew = true;
    qint32 m_passTo = 0;
    qint32 m_action = 0;
    PersonReceiver* m_receiver = nullptr;
    qevClsLongList m_validationLevels;
    std::shared_ptr<qevClsPerson> m_person;
    bool m_filledFromSelection = false;
    bool m_confirmed = false;
    bool m_fillingFields = false;
    bool m_deletingText = false;

    QGroupBox* m_fmeBuyer1 = nullptr;
    QLineEdit* m_txtCustomerCompanyName = nullptr;
    QCheckBox* m_chkEditCompName = nullptr;
    QLineEdit* m_txtBuyerFirstName = nullptr;
    QLineEdit* m_txtBuyerLastName = nullptr;
    QLineEdit* m_mskBuyerSSN = nullptr;
    QCheckBox* m_chkEditSSN = nullptr;
    QLineEdit* m_txtBuyer1Street1 = nullptr;
    QLineEdit* m_txtBuyerStreet2 = nullptr;
    QLineEdit* m_txtBuyerCity = nullptr;
    QComboBox* m_cboBuyerState = nullptr;
    QLineEdit* m_mskBuyerZip = nullptr;
    QDateEdit* m_calDateOfBirth = nullptr;
    QLineEdit* m_mskBuyerDL = nullptr;
    QLineEdit* m_mskHomePhone = nullptr;
    QLineEdit* m_mskWorkPhone = nullptr;
    QLineEdit* m_mskOtherPhone = nullptr;
    QLineEdit* m_mskFax = nullptr;
    QLineEdit* m_mskPhone = nullptr;
    QProgressBar* m_prgProgress = nullptr;
};
