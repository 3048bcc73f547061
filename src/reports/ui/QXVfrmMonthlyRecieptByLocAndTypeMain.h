#pragma once

#include "reports/ui/ReportWindow.h"

#include <QDate>

class QPushButton;

// The month's receipts by purpose, account location, received-at location
// and way paid, computed through the facade when the window opens, copied
// from the grid and printed; computed again each time it is shown.
class QXVfrmMonthlyRecieptByLocAndTypeMain : public ReportWindow {
    Q_OBJECT
public:
    QXVfrmMonthlyRecieptByLocAndTypeMain(qevClsVoreClient& client, qint32 user,
                                         QWidget* parent = nullptr);
    ~QXVfrmMonthlyRecieptByLocAndTypeMain() override;

    const QDate& reportMonth() const { return m_reportMonth; }
    void setReportMonth(const QDate& value) { m_reportMonth = value; }
    QTableWidget* flxReportLocationPurpose() const { return MSFlexGrid1(); }
    QPushButton* cmbPrint() const { return m_print; }
    QPushButton* cmbClose() const { return m_close; }

    void Calculate();
    void Print();
    // The printed title, with the month as "MM/yyyy".
    QString printTitle() const;

protected:
    bool event(QEvent* event) override;
    void placeControls(int width, int height) override;

private:
    QDate m_reportMonth;
    QPushButton* m_print = nullptr;
    QPushButton* m_close = nullptr;
    bool m_failed = false;
};
