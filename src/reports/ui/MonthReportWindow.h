#pragma once

#include <QDate>
#include <QDialog>

class GridSink;
class QDateEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;
class qevClsErrorMsgs;
class qevClsVoreClient;

// What the two note-portfolio report windows share: the report grid with its
// heading row and label column, the month picker that every activation sets
// back to the previous month, Calculate inside the busy state, the copy keys
// (Ctrl+C from the cell last pressed, Ctrl+A to the last cell) that the
// window sees before its controls, and no closing while busy.
class MonthReportWindow : public QDialog {
    Q_OBJECT
public:
    ~MonthReportWindow() override;

    QTableWidget* MSFlexGrid1() const { return m_grid; }
    QDateEdit* monthPicker() const { return m_picker; }
    QPushButton* cmbCalculate() const { return m_calculate; }
    QProgressBar* prgProgress() const { return m_progress; }
    bool disabled() const;

    // Runs the report of the picked month into the grid.
    void Calculate();
    // The first day of the month before today's, which every activation
    // proposes.
    static QDate previousMonth(const QDate& today);

protected:
    MonthReportWindow(qevClsVoreClient& client, qint32 user, const QString& pickerName,
                      QWidget* parent);

    qevClsVoreClient& client() const { return m_client; }
    qint32 user() const { return m_user; }
    // The first day of the picked month.
    QDate pickedMonth() const;

    // Computes the report of the month through the facade; false with the
    // messages when it failed.
    virtual bool calculateReport(const QDate& month, qevClsErrorMsgs& errors) = 0;
    // Lays the computed report out; false (with the message shown) when there
    // is nothing to show.
    virtual bool fillGrid(GridSink& grid, const qevClsErrorMsgs& errors) = 0;
    // Sets a control's design place, in twips.
    static void placeAt(QWidget* control, int left, int top, int width, int height);
    // Places the controls for the window's width and height in twips.
    virtual void placeControls(int width, int height) = 0;

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Sends every key press of the controls through the window first.
    void watchKeys();

private:
    void shadeFixedCells();

    qevClsVoreClient& m_client;
    qint32 m_user;
    QTableWidget* m_grid = nullptr;
    QDateEdit* m_picker = nullptr;
    QPushButton* m_calculate = nullptr;
    QProgressBar* m_progress = nullptr;
    int m_anchorRow = 0;
    int m_anchorCol = 0;
};
