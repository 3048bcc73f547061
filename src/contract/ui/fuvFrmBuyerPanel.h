#pragma once

#include <QFrame>
#include <QSharedPointer>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class fuvClsContract;
class fuvClsPerson;

// One customer of the buyers page: the Social Security number that
// identifies the customer, the Edit Customer lock over a stored customer's
// particulars, and the particulars themselves, written straight into the
// contract's buyer 1 or buyer 2.
class fuvFrmBuyerPanel : public QFrame {
    Q_OBJECT
public:
    // buyer is 1 or 2; updating is the page's flag that keeps the contract's
    // change notice from redrawing the page while a field writes.
    fuvFrmBuyerPanel(int buyer, bool& updating, QWidget* parent = nullptr);

    void setContract(QSharedPointer<fuvClsContract> contract);
    // Redraws every field from the contract.
    void refresh();
    void setReadOnly(bool readOnly);
    // Edit Contract: the Edit Customer box is shown (still disabled while
    // read-only).
    void showEditBox();
    void setSpanish();

    QLineEdit* ssnBox() const { return m_ssn; }
    QCheckBox* editBox() const { return m_edit; }
    QPushButton* searchButton() const { return m_search; }
    bool locked() const;
    // Asks before a stored customer's particulars are opened to changes, when
    // the Edit Customer box is ticked and shown; false, with the box cleared,
    // unless the clerk says Yes.
    bool confirmEditCustomer();
    // The particulars of this buyer (not the SSN box) as a stored customer
    // shows them, or open to typing.
    void lockBuyer();
    void unlockBuyer();

signals:
    // Enter is to leave the page only while no SSN is half typed.
    void nextIsDefault(bool isDefault);
    // Search: the page asks the customer chooser for this buyer.
    void searchRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSharedPointer<fuvClsPerson> buyer() const;
    void setBuyer(QSharedPointer<fuvClsPerson> person);
    void ssnChanged();
    bool ssnLeaving();
    bool takingFocusBack() const;
    bool isPhone(const QObject* control) const;
    // The ZIP and phone boxes, written on leaving through their focus.
    bool isMasked(const QObject* control) const;
    // Shows the message when both buyers carry the same number.
    bool warnSameNumber() const;
    bool enterGoesToNext() const;
    bool sameNumberAsOtherBuyer() const;
    void editClicked();
    void showParticularsEditable(bool editable);
    void writeField(QObject* control, bool quiet);
    void write(QObject* control);
    QLineEdit* addText(const QString& name, const QString& caption, int maxLength, int row,
                       int column);
    QLineEdit* addPhone(const QString& name, const QString& caption, int row, int column);

    int m_buyer;
    bool& m_updating;
    QSharedPointer<fuvClsContract> m_contract;
    QLabel* m_header = nullptr;
    QCheckBox* m_edit = nullptr;
    QCheckBox* m_includeOnTitle = nullptr;
    QLabel* m_ssnLabel = nullptr;
    QLineEdit* m_ssn = nullptr;
    QFrame* m_information = nullptr;
    QLineEdit* m_license = nullptr;
    QDateEdit* m_dateOfBirth = nullptr;
    QLineEdit* m_firstName = nullptr;
    QLineEdit* m_lastName = nullptr;
    QLineEdit* m_street = nullptr;
    QLineEdit* m_city = nullptr;
    QComboBox* m_state = nullptr;
    QLineEdit* m_zip = nullptr;
    QLineEdit* m_homePhone = nullptr;
    QLineEdit* m_workPhone = nullptr;
    QLineEdit* m_miscPhone = nullptr;
    QPushButton* m_search = nullptr;
    QList<QLabel*> m_labels;
    bool m_readOnly = false;
};
