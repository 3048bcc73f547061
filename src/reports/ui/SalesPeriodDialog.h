#pragma once

#include <QDate>
#include <QDialog>

class QComboBox;
class QKeyEvent;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class qevClsVoreClient;

// What the sales commission and vehicles sold dialogs share: a location
// (or all), a period and a type of sale; OK, enabled once a location is
// chosen and the period ends after it starts, shows the dialog's report
// window and closes when that window has closed.
class SalesPeriodDialog : public QDialog {
    Q_OBJECT
public:
    ~SalesPeriodDialog() override;

    struct Choice {
        QDate start;
        QDate end;
        QString location; // "*" for all
        QString type;     // "*" for all
    };

    QComboBox* cboLocation() const { return m_location; }
    QDateEdit* dtpStarting() const { return m_starting; }
    QDateEdit* dtpEnding() const { return m_ending; }
    QPushButton* cmbMonthly() const { return m_monthly; }
    QPushButton* cmbWeekly() const { return m_weekly; }
    QRadioButton* optAll() const { return m_all; }
    QRadioButton* optNote() const { return m_note; }
    QRadioButton* optRetail() const { return m_retail; }
    QRadioButton* optWholesale() const { return m_wholesale; }
    QPushButton* cmdOk() const { return m_ok; }
    QPushButton* cmdCancel() const { return m_cancel; }

    // The previous month of today's: its first day to its last.
    void Monthly();
    Choice choice() const;

protected:
    struct Texts {
        QString caption;
        QString spanishCaption;
        QString spanishAll;
        bool withNA;
    };
    SalesPeriodDialog(qevClsVoreClient& client, qint32 user, const Texts& texts, QWidget* parent);

    qevClsVoreClient& client() const { return m_client; }
    qint32 user() const { return m_user; }
    // Shows the report window of the choice modally.
    virtual void showReport(const Choice& choice) = 0;

    void keyPressEvent(QKeyEvent* event) override;

private:
    void build();
    void place();
    void setSpanish(const Texts& texts);
    void updateOk();

    qevClsVoreClient& m_client;
    qint32 m_user;
    QLabel* m_locationLabel = nullptr;
    QComboBox* m_location = nullptr;
    QLabel* m_startingLabel = nullptr;
    QDateEdit* m_starting = nullptr;
    QLabel* m_throughLabel = nullptr;
    QDateEdit* m_ending = nullptr;
    QPushButton* m_monthly = nullptr;
    QPushButton* m_weekly = nullptr;
    QGroupBox* m_types = nullptr;
    QRadioButton* m_all = nullptr;
    QRadioButton* m_note = nullptr;
    QRadioButton* m_retail = nullptr;
    QRadioButton* m_wholesale = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};
