#pragma once

#include "reports/ui/ReportWindow.h"

#include <QDate>

class QDateEdit;
class QLabel;
class QPushButton;
class fuvCtlNumberBox;

// The collections desk's late report: three thresholds and a date, the late
// accounts listed by days behind when "Create Report" is pressed, and the
// list printed under "Late Report for mm/yyyy".
class QXVfrmLateReport : public ReportWindow {
    Q_OBJECT
public:
    QXVfrmLateReport(qevClsVoreClient& client, qint32 user, QWidget* parent = nullptr);
    ~QXVfrmLateReport() override;

    fuvCtlNumberBox* nbxMinBehindAmt() const { return m_minAmount; }
    fuvCtlNumberBox* nbxMinDaysSincePmt() const { return m_minSincePayment; }
    fuvCtlNumberBox* nbxMinDaysLAte() const { return m_minDaysLate; }
    QDateEdit* DTPicker1() const { return m_picker; }
    QPushButton* Command1() const { return m_create; }
    QPushButton* cmdPrint() const { return m_print; }

    // The day the lateness is measured against; today unless a test fixes it.
    void setToday(const QDate& today) { m_today = today; }
    // The first day of the month before the given day's month.
    static QDate firstOfPreviousMonth(const QDate& day);
    // The title of the printed list for the chosen date.
    QString printTitle() const;

    void CreateReport();
    void PrintList();

protected:
    void placeControls(int width, int height) override;

private:
    void build();
    void writeHeadings();
    void setSpanish();
    void sortByDaysBehind();

    QLabel* m_amountLabel = nullptr;
    QLabel* m_sinceLabel = nullptr;
    QLabel* m_daysLabel = nullptr;
    QLabel* m_dateLabel = nullptr;
    fuvCtlNumberBox* m_minAmount = nullptr;
    fuvCtlNumberBox* m_minSincePayment = nullptr;
    fuvCtlNumberBox* m_minDaysLate = nullptr;
    QDateEdit* m_picker = nullptr;
    QPushButton* m_create = nullptr;
    QPushButton* m_print = nullptr;
    QDate m_today = QDate::currentDate();
};
