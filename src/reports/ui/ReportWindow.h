#pragma once

#include <QDialog>
#include <functional>

class GridCopyAnchor;
class QProgressBar;
class QTableWidget;
class qevClsErrorMsgs;
class qevClsVoreClient;

// What every report window shares: the report grid with its heading row,
// the progress bar handed to the facade, a computation run inside the busy
// state with the facade's failure shown as "An Error Has Occured: ", the
// copy keys (Ctrl+C from the cell last pressed, Ctrl+A to the last cell)
// that the window sees before its controls, controls placed from the
// window's size in twips, and no closing while busy.
class ReportWindow : public QDialog {
    Q_OBJECT
public:
    ~ReportWindow() override;

    QTableWidget* MSFlexGrid1() const { return m_grid; }
    QProgressBar* prgProgress() const { return m_progress; }
    bool disabled() const;
    // The grid cell of the last mouse press on the grid, the fixed corner of
    // a copy; 0 and 0 before the first press. The grid's copy anchor holds
    // it, shared with the window's other grids.
    qint16 selStartRow() const;
    qint16 selStartCol() const;

    // A number in the "Standard" form (digit grouping, two decimals); any
    // other text, the empty one included, as it is.
    static QString standard(const QString& text);

protected:
    ReportWindow(qevClsVoreClient& client, qint32 user, QWidget* parent);

    qevClsVoreClient& client() const { return m_client; }
    qint32 user() const { return m_user; }
    // The copy anchor of the grid, for a window whose other grids share it.
    const GridCopyAnchor& copyAnchor() const { return *m_copyAnchor; }
    GridCopyAnchor& copyAnchor() { return *m_copyAnchor; }

    // The width (pixels) the column's widest text needs to show whole, on
    // the screen and on the printed list; 0 for a column without text.
    int contentWidth(int column) const;
    // The heading rows and label columns that a copy puts before the cells.
    void setFixedCells(int rows, int cols);
    // Shades the heading rows and label columns like the grid's headers.
    void shadeFixedCells();
    // Runs the facade's report operation inside the busy state, and on
    // success the fill of the grid, still busy; false, with the failure and
    // the messages of the list shown before the busy state ends, when it did
    // not succeed. The messages follow "An Error Has Occured: " directly, or
    // on the next line when asked.
    bool runReport(const std::function<bool(qevClsErrorMsgs&)>& operation, qevClsErrorMsgs& errors,
                   bool messagesOnNextLine = false, const std::function<void()>& fill = {});
    // Sets a control's design place, in twips.
    static void placeAt(QWidget* control, int left, int top, int width, int height);
    // Sets the window's inside size, in twips.
    void sizeInside(int width, int height);
    // Places the controls for the window's width and height in twips.
    virtual void placeControls(int width, int height) = 0;
    // Places them again for the window's present size.
    void placeAgain();

    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Sends every key press of the controls through the window first.
    void watchKeys();
    // Whether the event is the window's first activation since it was
    // shown: coming back to it from a message box, a preview or another
    // program is no new opening, and keeps what the user chose.
    bool firstActivation(const QEvent* event);

private:
    qevClsVoreClient& m_client;
    qint32 m_user;
    QTableWidget* m_grid = nullptr;
    QProgressBar* m_progress = nullptr;
    GridCopyAnchor* m_copyAnchor = nullptr;
    int m_fixedRows = 1;
    int m_fixedCols = 0;
    bool m_activated = false;
};
