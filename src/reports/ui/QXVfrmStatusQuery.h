#pragma once

#include "reports/ui/QueryPagesWindow.h"

class QDateEdit;
class QLabel;
class QListWidget;
class QRadioButton;

// The status query: current status of each vehicle, or the status changes
// of a date range, limited to the ticked statuses.
class QXVfrmStatusQuery : public QueryPagesWindow {
    Q_OBJECT
public:
    QXVfrmStatusQuery(qevClsVoreClient& client, qint32 user, QWidget* parent = nullptr);
    ~QXVfrmStatusQuery() override;

    // Today less one calendar month; a day the earlier month lacks becomes
    // that month's last day.
    static QDate monthBefore(const QDate& day);

    QRadioButton* optCurrentStatus() const { return m_optCurrentStatus; }
    QRadioButton* optStatusDuringDateRange() const { return m_optDateRange; }
    QListWidget* lstStatus() const { return m_lstStatus; }
    QDateEdit* dtpStartDate() const { return m_dtpStartDate; }
    QDateEdit* dtpEndDate() const { return m_dtpEndDate; }

protected:
    std::shared_ptr<TableSource> runQuery() override;

private:
    void enableDates();

    QRadioButton* m_optCurrentStatus = nullptr;
    QRadioButton* m_optDateRange = nullptr;
    QListWidget* m_lstStatus = nullptr;
    QLabel* m_lblStartDate = nullptr;
    QLabel* m_lblEndDate = nullptr;
    QDateEdit* m_dtpStartDate = nullptr;
    QDateEdit* m_dtpEndDate = nullptr;
};
