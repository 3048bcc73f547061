#pragma once

#include <QDialog>
#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QProgressBar;
class OtherNameReceiver;
class qevClsOtherName;
class qevClsVoreClient;

// Finds, adds or corrects an other name (a payer or payee that is neither a
// customer nor a company) and hands it to the receiver its passTo code names.
class qevFrmEnterOtherName : public QDialog {
    Q_OBJECT
public:
    qevFrmEnterOtherName(qevClsVoreClient& client, qint32 user, QWidget* parent = nullptr);
    ~qevFrmEnterOtherName() override;

    bool AllowNew() const { return m_allowNew; }
    void setAllowNew(bool allow) { m_allowNew = allow; }
    // 0 the shared other name; 1 and 2 the receiver (check writing, find checks).
    qint32 passTo() const { return m_passTo; }
    void setPassTo(qint32 code) { m_passTo = code; }
    void setReceiver(OtherNameReceiver* receiver) { m_receiver = receiver; }
    qint32 action() const { return m_action; }
    // 0 add, 1 select, 2 edit; sets the caption.
    void setAction(qint32 mode);

    std::shared_ptr<qevClsOtherName> other() const { return m_other; }
    void setOther(std::shared_ptr<qevClsOtherName> other) { m_other = std::move(other); }
    // Shows other in the boxes.
    void fromOther();
    bool filledFromSelection() const { return m_filledFromSelection; }
    // Set by the change review's OK: the edit of a stored other name may be
    // saved.
    bool confirmed() const { return m_confirmed; }
    void setConfirmed(bool confirmed) { m_confirmed = confirmed; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void plainChange();
    void companyChanged();
    void clearFields();
    void searchClicked();
    void resetClicked();
    void okClicked();
    std::shared_ptr<qevClsOtherName> enteredOther() const;
    void passBack();

    qevClsVoreClient& m_client;
    qint32 m_user;
    bool m_allowNew = true;
    qint32 m_passTo = 0;
    qint32 m_action = 0;
    OtherNameReceiver* m_receiver = nullptr;
    std::shared_ptr<qevClsOtherName> m_other;
    bool m_filledFromSelection = false;
    bool m_fillingFields = false;
    bool m_confirmed = false;

    QLineEdit* m_txtCustomerCompanyName = nullptr;
    QCheckBox* m_chkEditCompName = nullptr;
    QLineEdit* m_txtBuyerFirstName = nullptr;
    QLineEdit* m_txtBuyerLastName = nullptr;
    QLineEdit* m_txtBuyer1Street1 = nullptr;
    QLineEdit* m_txtBuyerCity = nullptr;
    QComboBox* m_cboBuyerState = nullptr;
    QLineEdit* m_mskBuyerZip = nullptr;
    QLineEdit* m_mskPhone = nullptr;
    QLineEdit* m_mskOtherPhone = nullptr;
    QLineEdit* m_mskFax = nullptr;
    QProgressBar* m_prgProgress = nullptr;
};
