#pragma once

#include <QDialog>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QProgressBar;
class QPushButton;
class fuvCtlNumberBox;
class PayoffSource;

// Tells how much pays a financed deal off on a chosen date, ordinarily or by
// special credit, and what the customer saves against the balance still
// scheduled. Each calculation holds the deal's buyer rows; the window gives
// them back before the next calculation and however it closes.
class qevFrmPayoff : public QDialog {
    Q_OBJECT
public:
    qevFrmPayoff(PayoffSource& source, qint32 user, qint32 stockNumber, QWidget* parent = nullptr);
    ~qevFrmPayoff() override;

    void setDescription(const QString& description);
    bool tableLocked() const { return m_tableLocked; }
    void calculate();

    void done(int result) override;

private:
    void build();
    void SetSpanish();
    bool releaseLock();

    PayoffSource& m_source;
    qint32 m_user;
    qint32 m_stockNumber;
    bool m_tableLocked = false;

    QDateEdit* m_dtpPayoffDate = nullptr;
    QLineEdit* m_txtDescription = nullptr;
    QCheckBox* m_chkSpecialCredit = nullptr;
    fuvCtlNumberBox* m_numPayoff = nullptr;
    fuvCtlNumberBox* m_numSaved = nullptr;
    QPushButton* m_cmdCalculate = nullptr;
    QPushButton* m_cmdExit = nullptr;
    QProgressBar* m_prgProgress = nullptr;
};
