#pragma once

#include "common/PropertyBag.h"
#include "common/TableItem.h"
#include "common/TableView.h"
#include "common/fuvClsColumn.h"

#include <QFont>
#include <QList>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class fuvClsPreviewWindow;
class fuvFrmChooseColumns;
class qevClsDealListPrintout;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;
class TableSource;

// A multi-column list bound to one observable collection: one row per item,
// keyed "row" + its position, one column per column of the collection. It
// follows the collection's broadcasts, lets the user select rows, hide and
// show columns, sort by a heading and copy rows. Widths are twips.
class fuvCtlTable : public QWidget, public TableView {
    Q_OBJECT
public:
    static constexpr int twipsPerPixel = 15;
    static constexpr int rowHeightPixels = 17;
    // Colours as the grids have always given them: 0xBBGGRR, or a system
    // colour (window background, window text) with the high bit set.
    static constexpr quint32 systemWindow = 0x80000005;
    static constexpr quint32 systemWindowText = 0x80000008;

    explicit fuvCtlTable(QWidget* parent = nullptr);
    ~fuvCtlTable() override;

    // --- persisted properties
    int Appearance() const { return m_appearance; }
    void setAppearance(int appearance);
    quint32 BackColor() const { return m_backColor; }
    void setBackColor(quint32 colour);
    quint32 BackColorLedger() const { return m_backColorLedger; }
    void setBackColorLedger(quint32 colour);
    int BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style);
    bool Enabled() const { return m_enabled; }
    void setEnabledProperty(bool enabled);
    QFont Font() const;
    void setFontProperty(const QFont& font);
    quint32 ForeColor() const { return m_foreColor; }
    void setForeColor(quint32 colour);
    bool MultiSelect() const;
    void setMultiSelect(bool multiSelect);
    bool Sortable() const;
    void setSortable(bool sortable);
    // Reads every property (a missing one is its default) and lays out.
    void ReadProperties(const PropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;

    // --- binding
    TableSource* Collection() const { return m_collection.get(); }
    void setCollection(std::shared_ptr<TableSource> collection);
    bool Redraw() const { return m_redraw; }
    void setRedraw(bool redraw);
    // The item of the current row; null without one.
    TableItem* SelectedItem() const;
    QList<TableItem*> SelectedItems() const;
    QMenu* ContextMenu() const { return m_contextMenu; }
    // The container (the form) that holds the table.
    QWidget* Parent() const { return parentWidget(); }
    QMenu* ColumnMenu() const { return m_columnMenu; }
    QTreeWidget* list() const { return m_lvw; }

    // --- what the collection broadcasts (1-based positions)
    void Clear() override;
    void AppendItem(int index) override;
    void InsertItem(int index) override;
    void RemoveItem(int index) override;
    void ChangeItem(int index) override;

    // --- columns and rows
    void AddColumn(int index, const QString& text, int width, int align);
    void AddColumns(const QList<fuvClsColumn>& columns);
    void SetRow(int index, const TableItem& item);
    void AddRow(int index, const TableItem& item);
    void AddRows(const TableSource& collection);
    void ShowColumn(int index, bool show = true);
    void HideColumn(int index) { ShowColumn(index, false); }
    // The column's present width in twips (0 when hidden).
    int columnWidth(int index) const;
    // The widest of the heading and the cells, plus 180 twips.
    int AutoColumnWidth(int index) const;
    int VisibleColumnCount() const;
    static QString RowKey(int index) { return QStringLiteral("row") + QString::number(index); }
    // The key of the row at the list position (1-based, in the present order).
    QString rowKeyAt(int row) const;
    void ShowColumnMenu(const QPoint& globalPos);
    // Lists every column in the chooser, modally.
    void chooseColumns();

    // --- sorting, copying and cells
    // 1-based column; 0 forgets the sort.
    int SortedColumn() const { return m_sortedColumn; }
    void setSortedColumn(int column);
    void ShowColumnHeaderSortIcon(int column, int icon, bool show);
    void CopyToClipboard(bool selectionOnly = false) const;
    QString CellText(int row, int col) const;
    void setCellText(int row, int col, const QString& text);
    int MinColIndex() const { return 1; }
    int MinRowIndex() const { return 1; }
    int MaxColIndex() const;
    int MaxRowIndex() const;
    void DisplayDimensions() const;

    // --- printing: the visible columns of the bound collection in its own
    // order under "Deal List"; the caption names only the window.
    // Builds the preview, or brings the open one forward. A back caption
    // enables the preview's Edit button under that caption, and it closes
    // the preview.
    fuvClsPreviewWindow& LoadPreview(const QString& caption, const QString& backCaption = {});
    void ShowPreview(const QString& caption, std::optional<double> left = std::nullopt,
                     std::optional<double> top = std::nullopt,
                     std::optional<double> width = std::nullopt,
                     std::optional<double> height = std::nullopt, QObject* owner = nullptr,
                     const QString& backCaption = {});
    // Prints every page and closes the preview; false when nothing printed.
    bool PrintDocument(const QString& caption);

signals:
    void ItemSelected(TableItem* item);
    void RightClick();
    // A property changed, by its persisted name.
    void PropertyChanged(const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QTreeWidgetItem* rowOf(int index) const;
    // The item's texts in every column, aligned as the column's heading.
    void fillCells(QTreeWidgetItem& row, const TableItem& item,
                   const QList<QVariant>& alignments) const;
    // Each column's cell alignment, invalid for left (every cell's own).
    QList<QVariant> cellAlignments() const;
    void rekey(int from, int to);
    // The column menu's entries named by their position, 1 first.
    void nameColumnEntries();
    // The list's frame from the border style and the appearance together.
    void applyBorder();
    void raiseItemSelected();
    // A row made current by the user's keys selects its item as a click would.
    void currentRowMoved();
    void setCurrentRow(QTreeWidgetItem* row);
    bool mousePress(QMouseEvent* event);
    void layoutList();
    void applyColours();
    void SetLedgerBackground();
    void setColumnTwips(int index, int twips);
    // Rewrites the date cells of the column (from 1) in their sortable
    // form (yyyy/mm/dd), each row keyed by its cell for the sort, or in
    // their display form (m/d/yyyy).
    void ConvertDateColumn(int column, bool toSortable);
    void buildMenus();
    QAction* columnEntry(int index) const;
    QString lineOf(const QList<int>& visible, const std::function<QString(int)>& cell) const;

    QTreeWidget* m_lvw = nullptr;
    QMenu* m_contextMenu = nullptr;
    QMenu* m_columnMenu = nullptr;
    QAction* m_moreSeparator = nullptr;
    QAction* m_more = nullptr;
    QList<QAction*> m_columnEntries;
    QList<QTreeWidgetItem*> m_rows; // by key number - 1
    std::shared_ptr<TableSource> m_collection;
    std::unique_ptr<qevClsDealListPrintout> m_tablePainter;
    std::unique_ptr<fuvClsPreviewWindow> m_frmPrintPreview;
    int m_appearance = 1;
    quint32 m_backColor = systemWindow;
    quint32 m_backColorLedger = systemWindow;
    fuvFrmChooseColumns* frmChooseColumns = nullptr;
    // The ledger bands are painted from the colours of the first showing.
    bool m_ledgerBuilt = false;
    int m_borderStyle = 1;
    bool m_enabled = true;
    quint32 m_foreColor = systemWindowText;
    bool m_redraw = false;
    int m_sortedColumn = 0;
    // The current row moved by the program or under a pressed button: the
    // owner hears of it from the click or the release instead.
    bool m_quietCurrent = false;
    bool m_buttonDown = false;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};
