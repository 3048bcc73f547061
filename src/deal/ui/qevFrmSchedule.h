#pragma once

#include "deal/MiscChargeSchedule.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class fuvCtlNumberBox;
class qevClsArray;
class qevClsErrorMsgs;
class qevClsMiscRecords;
class qevClsVoreClient;

// Splits one misc charge of an account into instalments: by a number of
// equal payments or by a maximum payment, from a start date and a number of
// days apart. Each instalment may then be moved between its neighbours and
// its amount changed; the schedule is set only while it adds up to the
// charge.
class qevFrmSchedule : public QDialog {
    Q_OBJECT
public:
    // Stores the instalments (dates and amounts as the lists show them); the
    // misc rows of the account come back whatever the result.
    using Scheduler = std::function<bool(const qevClsArray& dates, const qevClsArray& amounts,
                                         qevClsMiscRecords& rows, qevClsErrorMsgs& errmsgs)>;

    // The charge: its due date, description and amount.
    struct Charge {
        QDate dueDate;
        QString paymentFor;
        double amount = 0;
    };

    qevFrmSchedule(Scheduler scheduler, const Charge& charge, QWidget* parent = nullptr);
    ~qevFrmSchedule() override;

    // The facade's scheduleMiscCharge for one charge of a stock number.
    static Scheduler facadeScheduler(qevClsVoreClient& client, qint32 user, qint32 stockNumber,
                                     qint32 id, qint32 paymentNumber);

    // The misc rows handed back by a successful Set Schedule.
    const qevClsMiscRecords& miscAccount() const { return *m_miscAccount; }

    // Lists the 30 start dates from the charge's due date.
    void filldates();
    void calculate();
    void editRow(int row);
    void putEditedBack();
    void setSchedule();
    const QList<MiscChargeSchedule::Instalment>& rows() const { return m_rows; }

    void done(int result) override;

private:
    void build();
    void chooseByCount(bool byCount);
    void showRows();
    // Writes the total in its box and sets Set Schedule by it.
    void setTotal(double total);
    void updateTotal();
    void enableScroll();

    Scheduler m_scheduler;
    Charge m_charge;
    QList<MiscChargeSchedule::Instalment> m_rows;
    int m_editing = -1;
    std::unique_ptr<qevClsMiscRecords> m_miscAccount;

    QLineEdit* m_txtPaymentFor = nullptr;
    QLineEdit* m_txtTotalPayment = nullptr;
    QComboBox* m_cmbStartDate = nullptr;
    fuvCtlNumberBox* m_numNumberofDaysApart = nullptr;
    QRadioButton* m_optNumberOfPayments = nullptr;
    QRadioButton* m_optMaxPayemntAmount = nullptr;
    fuvCtlNumberBox* m_txtNumberofPayments = nullptr;
    fuvCtlNumberBox* m_txtMaximumPaymentAmount = nullptr;
    QPushButton* m_cmdCalculatePaymentSchedule = nullptr;
    QListWidget* m_lstScheduleDate = nullptr;
    QListWidget* m_lstScheduleAmt = nullptr;
    QPushButton* m_cmdUp = nullptr;
    QPushButton* m_cmdDown = nullptr;
    QLabel* m_lblTotal = nullptr;
    QLineEdit* m_txtTotal = nullptr;
    QComboBox* m_cmbDate = nullptr;
    QLineEdit* m_txtAmount = nullptr;
    QPushButton* m_cmdEditPayment = nullptr;
    QPushButton* m_cmdSetSchedule = nullptr;
    QPushButton* m_cmdExit = nullptr;
    // Handed to the save; the stand-alone facade reports no progress on it.
    QProgressBar* m_prgSet = nullptr;
};
