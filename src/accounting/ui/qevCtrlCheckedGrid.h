#pragma once

#include <QList>
#include <QWidget>

class QTableWidget;

// A grid whose data rows each carry a tick box in column 0, all ticked when
// the rows are made; Clicked is raised whenever the ticks change.
class qevCtrlCheckedGrid : public QWidget {
    Q_OBJECT
public:
    explicit qevCtrlCheckedGrid(QWidget* parent = nullptr);

    // The row count includes the heading row 0.
    int Rows() const;
    void setRows(int rows);
    int Cols() const;
    void setCols(int columns);
    void letTextMatrix(int row, int column, const QString& text);
    QString getTextMatrix(int row, int column) const;
    // Column widths in twips.
    void letColWidth(int column, qint32 width);
    qint32 getColWidth(int column) const;
    void Clear();
    // Selects data row 1 and handles it as a click on the grid (toggles its
    // box); a grid without that row's box is left as it is.
    void loadCtrl();
    bool Checked(int row) const;
    // Throws std::out_of_range for a row without a tick box.
    void setChecked(int row, bool ticked);
    void checkAll();
    void uncheckAll();
    QTableWidget* grid() const { return m_grid; }

signals:
    void Clicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void setAll(bool ticked);
    void toggle(int row);
    void setBox(int row, bool ticked);

    QTableWidget* m_grid = nullptr;
    bool m_filling = false;
    // The row boxes by row (index 0 unused): a box made for a row stays,
    // with its tick, when the row count is lowered, until Clear.
    QList<bool> m_boxes{false};
};
