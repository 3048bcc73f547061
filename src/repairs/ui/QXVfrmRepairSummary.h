#pragma once

#include <QDialog>
#include <memory>

class GridCopyAnchor;
class QDateEdit;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;
class GridTablePreview;
class fuvFrmPrintPreview;
class qevClsVoreClient;

// The repair summary window: pick the first day of a month, calculate the
// report into the grid and print the grid through the print preview. The
// period always ends one month after the start less one day; the end-date
// box shows last month's end when the window is activated and is not read.
class QXVfrmRepairSummary : public QDialog {
    Q_OBJECT
public:
    explicit QXVfrmRepairSummary(qevClsVoreClient& client, QWidget* parent = nullptr);
    ~QXVfrmRepairSummary() override;

    QDateEdit* DTPicker1() const { return m_start; }
    QDateEdit* DTPicker2() const { return m_end; }
    QPushButton* cmbCalculate() const { return m_calculate; }
    QPushButton* cmbPrint() const { return m_print; }
    QTableWidget* MSFlexGrid1() const { return m_grid; }
    fuvFrmPrintPreview* frmPrintPreview() const;
    bool disabled() const { return m_disabled; }

    void Calculate();
    void Print();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The window's design size, in twips.
    static constexpr int designWidth = 13500;
    static constexpr int designHeight = 7800;

    // Sets a control's design place, in twips.
    static void placeAt(QWidget* control, int left, int top, int width, int height);
    void shadeHeadingRow();
    void setTexts();
    void resetDates();
    void setBusy(bool busy);
    static QString title();

    qevClsVoreClient& m_client;
    QLabel* m_label1 = nullptr;
    QLabel* m_label2 = nullptr;
    QDateEdit* m_start = nullptr;
    QDateEdit* m_end = nullptr;
    QPushButton* m_calculate = nullptr;
    QPushButton* m_print = nullptr;
    QProgressBar* m_progress = nullptr;
    QTableWidget* m_grid = nullptr;
    GridTablePreview* m_printout = nullptr;
    bool m_disabled = false;
    GridCopyAnchor* m_copyAnchor = nullptr;
};
