#pragma once

#include "reports/ui/MonthReportWindow.h"

#include <memory>

class QXVclsSNReportList;

// The detailed summary by stock number: one block of rows per note account
// in progress in the picked month. English only; it copies, it does not
// print.
class QXVfrmBigReportSN : public MonthReportWindow {
    Q_OBJECT
public:
    QXVfrmBigReportSN(qevClsVoreClient& client, qint32 user, QWidget* parent = nullptr);
    ~QXVfrmBigReportSN() override;

    QDateEdit* DTPicker1() const { return monthPicker(); }

protected:
    bool calculateReport(const QDate& month, qevClsErrorMsgs& errors) override;
    bool fillGrid(GridSink& grid, const qevClsErrorMsgs& errors) override;
    void placeControls(int width, int height) override;

private:
    std::unique_ptr<QXVclsSNReportList> m_list;
};
