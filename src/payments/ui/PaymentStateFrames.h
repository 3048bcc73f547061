#pragma once

#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class fuvCtlNumberBox;
class qevClsArray;
class qevClsMiscRecords;
class NoteDueFigures;
class PaymentResultFigures;

// The right-hand side of the Receive Payment window: six state frames of
// which one is shown at a time (0 server unreachable, 1 waiting, 2 payment
// due, 3 payment results, 4 deposit history, 5 other payment).
class PaymentStateFrames : public QWidget {
    Q_OBJECT
public:
    explicit PaymentStateFrames(QWidget* parent = nullptr);

    int visibleFrame() const { return m_visible; }
    // Shows the frame of that code; any other code hides all six.
    void setVisibleFrame(int code);
    void setInfo(const QString& caption);
    QString info() const;

    // The Payment Due frame of a loaded note account.
    void showDue(const NoteDueFigures& figures, double contractPayment, const QString& schedule,
                 const qevClsMiscRecords& miscDue, const qevClsArray& warnings);
    double totalDue() const;
    // The Payment Results frame after a payment or its removal.
    void showResults(const PaymentResultFigures& figures, const QDate& dueOn, double balance,
                     const qevClsMiscRecords& miscAfter);
    // Shows "Payment  Made" over the results of a posted payment.
    void showPaymentMade();
    // The deposits already taken on the car, filled by the caller.
    QTableWidget* grdDepositHistory() const { return m_grdDepositHistory; }
    void showDepositHistory(bool any);
    QPushButton* cmdPrintLastReciept() const { return m_cmdPrintLastReciept; }

private:
    QGroupBox* frame(const char* name, const QString& title);
    QLineEdit* display(const char* name, QWidget* parent);

    int m_visible = -1;
    QList<QWidget*> m_frames;
    QLabel* m_lblInfo = nullptr;
    fuvCtlNumberBox* m_numScheduledNotePayment = nullptr;
    QLineEdit* m_txtPaymentSchedule = nullptr;
    QLabel* m_lblBehindAhead = nullptr;
    QLineEdit* m_txtAmountBehind = nullptr;
    QLabel* m_lblNoteDue = nullptr;
    QLineEdit* m_txtNoteAmountDue = nullptr;
    QLabel* m_lblOn = nullptr;
    QLineEdit* m_txtNoteDueDate = nullptr;
    QLineEdit* m_txtDateDue = nullptr;
    QLineEdit* m_txtTotaldue = nullptr;
    QTableWidget* m_grdMiscDue = nullptr;
    QWidget* m_fmeMiscCoverBeforePayment = nullptr;
    QLabel* m_lblWarnings = nullptr;
    QTableWidget* m_grdWarnings = nullptr;
    QPushButton* m_cmdPrintLastReciept = nullptr;
    QLineEdit* m_txtNextpaymnet = nullptr;
    QLineEdit* m_txtDueOn = nullptr;
    QLabel* m_lblPaymentMAde = nullptr;
    QLabel* m_lblDate0 = nullptr;
    QLabel* m_lblBehindorAhead = nullptr;
    QLineEdit* m_txtbehindorahead = nullptr;
    QLineEdit* m_txtTotalPayment = nullptr;
    QLineEdit* m_txtBallance = nullptr;
    QTableWidget* m_grdMiscAfterPayment = nullptr;
    QWidget* m_fmeResultsMiscCover = nullptr;
    QTableWidget* m_grdDepositHistory = nullptr;
    QWidget* m_fmeNoHistory = nullptr;
};
