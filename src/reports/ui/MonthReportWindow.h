#pragma once

#include "reports/ui/ReportWindow.h"

#include <QDate>

class GridSink;
class QDateEdit;
class QPushButton;

// What the two note-portfolio report windows add to a report window: a
// label column beside the heading row, the month picker that every
// activation sets back to the previous month, and Calculate.
class MonthReportWindow : public ReportWindow {
    Q_OBJECT
public:
    ~MonthReportWindow() override;

    QDateEdit* monthPicker() const { return m_picker; }
    QPushButton* cmbCalculate() const { return m_calculate; }

    // Runs the report of the picked month into the grid.
    void Calculate();
    // The first day of the month before today's, which every activation
    // proposes.
    static QDate previousMonth(const QDate& today);

protected:
    MonthReportWindow(qevClsVoreClient& client, qint32 user, const QString& pickerName,
                      QWidget* parent);

    // The first day of the picked month.
    QDate pickedMonth() const;
    // Whether Calculate is greyed out while the report is computed; the
    // busy flag alone turns further clicks away otherwise.
    void setCalculateDisabledWhileBusy(bool disable) { m_disableCalculate = disable; }
    // Whether the report is laid out in the grid before the busy state ends
    // (the hourglass stays while a long report is laid out) or after it.
    void setFilledWhileBusy(bool value) { m_fillWhileBusy = value; }

    // Computes the report of the month through the facade; false with the
    // messages when it failed.
    virtual bool calculateReport(const QDate& month, qevClsErrorMsgs& errors) = 0;
    // Lays the computed report out; false (with the message shown) when there
    // is nothing to show.
    virtual bool fillGrid(GridSink& grid, const qevClsErrorMsgs& errors) = 0;

    bool event(QEvent* event) override;

private:
    QDateEdit* m_picker = nullptr;
    QPushButton* m_calculate = nullptr;
    bool m_disableCalculate = true;
    bool m_fillWhileBusy = false;
};
