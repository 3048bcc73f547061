#pragma once

#include <QDialog>
#include <array>

class QCheckBox;
class QLabel;
class QPagedPaintDevice;
class QTableWidget;
class qevClsPersonList;

// The customers a browse search found, one row each, with columns the user
// shows or hides, sorting by a heading, details of a row, copying and print.
class yoxFrmCustList : public QDialog {
    Q_OBJECT
public:
    static constexpr int columnCount = 14;

    explicit yoxFrmCustList(QWidget* parent = nullptr);

    void setPersonList(const qevClsPersonList& persons);
    void hideCol(int column);
    void showCol(int column);
    void AutosizeCols();
    // Sorts by the column as a double-click on its heading does.
    void sortBy(int column);
    // Prints the grid as shown under the title with today's date.
    void printList(QPagedPaintDevice& device);

    QTableWidget* grid() const { return m_mfgCustList; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showDetails(int row);
    static QString title();

    std::array<bool, columnCount> m_visible{};
    std::array<int, columnCount> m_sortCount{};
    int m_anchorRow = 0;
    int m_anchorCol = 0;
    QLabel* m_lblCount = nullptr;
    QTableWidget* m_mfgCustList = nullptr;
};
