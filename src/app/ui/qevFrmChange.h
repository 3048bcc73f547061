#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QRadioButton;
class fuvCtlNumberBox;

// Asks how the change of a payment is handed back: in cash or by check. The
// answer goes into the caller's flag when "OK" is pressed; closing the
// dialog otherwise leaves the flag as it was. No mark counts as a check.
class qevFrmChange : public QDialog {
    Q_OBJECT
public:
    qevFrmChange(bool& CashChange, QWidget* parent = nullptr);

    // The change due, shown and not editable.
    void setChangeDue(double amount);
    fuvCtlNumberBox* numChangeDue() const { return m_numChangeDue; }
    // The Spanish captions; the dialog runs it itself when it opens in Spanish.
    void SetSpanish();

private:
    void okClicked();

    bool& m_cashChange;
    QRadioButton* m_optCash = nullptr;
    QRadioButton* m_optCheck = nullptr;
    QPushButton* m_cmdOK = nullptr;
    fuvCtlNumberBox* m_numChangeDue = nullptr;
    QLabel* m_lblChangeDue = nullptr;
    QLabel* m_lblDIST = nullptr;
};
