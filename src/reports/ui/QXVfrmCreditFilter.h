#pragma once

#include <QDialog>

class CreditReportWindow;
class QDateEdit;
class QLabel;
class QPushButton;
class QRadioButton;
class fuvCtlNumberBox;

// The criteria of a credit report: the accounts paid off between two dates
// or the active ones, and the three thresholds prefilled from the stored
// defaults of the calling report. OK writes them into the window the
// calling name names and closes; closing otherwise leaves the window's
// criteria as they were.
class QXVfrmCreditFilter : public QDialog {
    Q_OBJECT
public:
    explicit QXVfrmCreditFilter(CreditReportWindow& caller);
    ~QXVfrmCreditFilter() override;

    const QString& CallingForm() const { return m_callingForm; }
    void setCallingForm(const QString& name) { m_callingForm = name; }

    // The thresholds of the good or the bad report into the three boxes.
    void loadGoodDefaults();
    void loadBadDefaults();

    QRadioButton* optPaidOff() const { return m_paidOff; }
    QRadioButton* OptActive() const { return m_active; }
    QDateEdit* dtpStarting() const { return m_starting; }
    QDateEdit* dtpEnding() const { return m_ending; }
    fuvCtlNumberBox* nbxMinMonths() const { return m_minMonths; }
    fuvCtlNumberBox* nbxMaxDaysLate() const { return m_maxDaysLate; }
    fuvCtlNumberBox* nbxMaxPmtsLate() const { return m_maxPmtsLate; }
    QPushButton* cmdOK() const { return m_ok; }

    void OK();

protected:
    // The dialog has no Cancel button: a stray Escape closes nothing.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setBoxes(int payments, int days, int months);
    // The report window the calling name names.
    CreditReportWindow* target() const;

    CreditReportWindow& m_caller;
    QString m_callingForm;
    QRadioButton* m_paidOff = nullptr;
    QRadioButton* m_active = nullptr;
    QDateEdit* m_starting = nullptr;
    QDateEdit* m_ending = nullptr;
    fuvCtlNumberBox* m_minMonths = nullptr;
    fuvCtlNumberBox* m_maxDaysLate = nullptr;
    fuvCtlNumberBox* m_maxPmtsLate = nullptr;
    QPushButton* m_ok = nullptr;
};
