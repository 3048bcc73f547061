#pragma once

#include "reports/ui/ReportWindow.h"

class QDateEdit;
class QLabel;
class QMenu;
class QPushButton;

// The car principal balances of the active note accounts at the end of the
// picked month, with their total and count, computed when "Calculate" is
// pressed; a right click on the grid offers "Copy".
class QXVfrmNotePrincipalReport : public ReportWindow {
    Q_OBJECT
public:
    QXVfrmNotePrincipalReport(qevClsVoreClient& client, qint32 user, QWidget* parent = nullptr);
    ~QXVfrmNotePrincipalReport() override;

    QDateEdit* DTPicker1() const { return m_picker; }
    QPushButton* cmbCalculate() const { return m_calculate; }
    QPushButton* cmdPrint() const { return m_print; }
    QLabel* lblAccCount() const { return m_count; }
    QLabel* lblTotalValue() const { return m_total; }
    QMenu* mnuEdit() const { return m_edit; }

    void Calculate();
    void Print();
    // Puts the selected cells on the clipboard: tabs between cells, a
    // carriage return between rows.
    void Copy();
    QString printTitle() const;

protected:
    bool event(QEvent* event) override;
    void placeControls(int width, int height) override;

private:
    void writeHeadings();
    void showResult();

    QDateEdit* m_picker = nullptr;
    QPushButton* m_calculate = nullptr;
    QPushButton* m_print = nullptr;
    QLabel* m_count = nullptr;
    QLabel* m_total = nullptr;
    QMenu* m_edit = nullptr;
};
