#include "controls/fuvCtlTable.h"

#include "common/RaisedError.h"
#include "common/TableDateText.h"
#include "common/TableItem.h"
#include "common/TableSource.h"
#include "common/fuvClsCollectionView.h"
#include "controls/fuvFrmChooseColumns.h"
#include "controls/fuvModControls.h"
#include "deal/qevClsDealListPrintout.h"
#include "printing/fuvClsPreviewWindow.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <algorithm>

namespace fuvCtlTableParts {

constexpr int keyRole = Qt::UserRole + 1;
constexpr int firstHiddenEntry = 10; // the column menu lists columns 1 to 9

// Every row of the list is 17 pixels high.
class FixedRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(fuvCtlTable::rowHeightPixels);
        return size;
    }
};

QColor colourOf(quint32 code, const QColor& system)
{
    if (code & 0x80000000u)
        return system;
    return QColor(int(code & 0xff), int((code >> 8) & 0xff), int((code >> 16) & 0xff));
}

Qt::Alignment alignmentOf(int align)
{
    switch (align) {
    case 1:
        return Qt::AlignRight | Qt::AlignVCenter;
    case 2:
        return Qt::AlignCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// A row of the list. A sort compares each row's key, set for the sort at
// hand (the cell's text, or the sortable form of a date), instead of
// reading both cells through the model at every comparison.
class TableRow : public QTreeWidgetItem {
public:
    static constexpr int rowType = QTreeWidgetItem::UserType + 1;

    TableRow() : QTreeWidgetItem(rowType) {}

    QString sortKey;

    bool operator<(const QTreeWidgetItem& other) const override
    {
        if (other.type() == rowType)
            return sortKey < static_cast<const TableRow&>(other).sortKey;
        return QTreeWidgetItem::operator<(other);
    }
};

} // namespace fuvCtlTableParts

using namespace fuvCtlTableParts;

fuvCtlTable::fuvCtlTable(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("fuvCtlTable"));
    m_lvw = new QTreeWidget(this);
    m_lvw->setObjectName(QStringLiteral("lvw"));
    m_lvw->setRootIsDecorated(false);
    m_lvw->setUniformRowHeights(true);
    m_lvw->setItemDelegate(new FixedRowDelegate(m_lvw));
    // The rows show the ledger bands behind them (applyColours).
    m_lvw->setAlternatingRowColors(false);
    m_lvw->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_lvw->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_lvw->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lvw->setColumnCount(0);
    m_lvw->header()->setStretchLastSection(false);
    m_lvw->header()->setSectionsMovable(false);
    m_lvw->header()->setMinimumSectionSize(0);
    m_lvw->header()->setSectionsClickable(true);
    m_lvw->header()->setContextMenuPolicy(Qt::CustomContextMenu);
    m_lvw->installEventFilter(this);
    m_lvw->viewport()->installEventFilter(this);
    connect(m_lvw->header(), &QHeaderView::sectionClicked, this,
            [this](int logical) { setSortedColumn(logical + 1); });
    connect(m_lvw->header(), &QHeaderView::customContextMenuRequested, this,
            [this](const QPoint& pos) { ShowColumnMenu(m_lvw->header()->mapToGlobal(pos)); });
    connect(m_lvw, &QTreeWidget::itemClicked, this, [this] { raiseItemSelected(); });
    connect(m_lvw, &QTreeWidget::currentItemChanged, this, &fuvCtlTable::currentRowMoved);
    buildMenus();
    applyColours();
}

fuvCtlTable::~fuvCtlTable()
{
    // A table that ends while bound leaves its collection's views.
    if (m_collection)
        m_collection->CollectionView().Remove(this);
}

void fuvCtlTable::buildMenus()
{
    m_contextMenu = new QMenu(QStringLiteral("Context Menu"), this);
    m_contextMenu->setObjectName(QStringLiteral("mnuContextMenu"));
    m_contextMenu->addAction(QStringLiteral("Context Item"))
        ->setObjectName(QStringLiteral("mnuContextItem(1)"));
    m_contextMenu->addSeparator();
    QAction* copy = m_contextMenu->addAction(QStringLiteral("Copy to Clipboard"));
    copy->setObjectName(QStringLiteral("mnuContextCopyToClipboard"));
    connect(copy, &QAction::triggered, this, [this] { CopyToClipboard(true); });
    m_contextMenu->addSeparator();
    m_contextMenu->addAction(QStringLiteral("Properties"))
        ->setObjectName(QStringLiteral("mnuContextProperties"));

    m_columnMenu = new QMenu(QStringLiteral("Column Menu"), this);
    m_columnMenu->setObjectName(QStringLiteral("mnuColumnMenu"));
    QAction* first = m_columnMenu->addAction(QStringLiteral("Column Header"));
    first->setCheckable(true);
    first->setData(0);
    m_columnEntries.append(first);
    nameColumnEntries();
    m_moreSeparator = m_columnMenu->addSeparator();
    m_moreSeparator->setObjectName(QStringLiteral("mnuMoreColumnHeadersSeparator"));
    m_moreSeparator->setVisible(false);
    m_more = m_columnMenu->addAction(QStringLiteral("More..."));
    m_more->setObjectName(QStringLiteral("mnuMoreColumnHeaders"));
    m_more->setVisible(false);
    connect(m_more, &QAction::triggered, this, &fuvCtlTable::chooseColumns);
    connect(m_columnMenu, &QMenu::triggered, this, [this](QAction* action) {
        const int n = int(m_columnEntries.indexOf(action)) + 1;
        if (n < 1)
            return;
        // The check mark flipped already: it tells what the user asked for.
        ShowColumn(n, action->isChecked());
    });
}

// --- properties

void fuvCtlTable::setAppearance(int appearance)
{
    m_appearance = appearance;
    applyBorder();
    setBackColor(m_backColor);
    layoutList();
    emit PropertyChanged(QStringLiteral("Appearance"));
}

void fuvCtlTable::applyBorder()
{
    // No border at all without a border style; with one, a flat single
    // line or the three-dimensional border as the appearance says.
    if (m_borderStyle == 0) {
        m_lvw->setFrameStyle(QFrame::NoFrame);
    } else if (m_appearance == 0) {
        m_lvw->setFrameStyle(QFrame::Box | QFrame::Plain);
        m_lvw->setLineWidth(1);
    } else {
        m_lvw->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    }
}

void fuvCtlTable::setBackColor(quint32 colour)
{
    m_backColor = colour;
    applyColours();
    emit PropertyChanged(QStringLiteral("BackColor"));
}

void fuvCtlTable::setBackColorLedger(quint32 colour)
{
    m_backColorLedger = colour;
    applyColours();
    emit PropertyChanged(QStringLiteral("BackColorLedger"));
}

void fuvCtlTable::setBorderStyle(int style)
{
    m_borderStyle = style;
    applyBorder();
    layoutList();
    emit PropertyChanged(QStringLiteral("BorderStyle"));
}

void fuvCtlTable::setEnabledProperty(bool enabled)
{
    m_enabled = enabled;
    emit PropertyChanged(QStringLiteral("Enabled"));
}

QFont fuvCtlTable::Font() const
{
    return m_lvw->font();
}

void fuvCtlTable::setFontProperty(const QFont& font)
{
    m_lvw->setFont(font);
    emit PropertyChanged(QStringLiteral("Font"));
}

void fuvCtlTable::setForeColor(quint32 colour)
{
    m_foreColor = colour;
    applyColours();
    emit PropertyChanged(QStringLiteral("ForeColor"));
}

bool fuvCtlTable::MultiSelect() const
{
    return m_lvw->selectionMode() != QAbstractItemView::SingleSelection;
}

void fuvCtlTable::setMultiSelect(bool multiSelect)
{
    m_lvw->setSelectionMode(multiSelect ? QAbstractItemView::ExtendedSelection
                                        : QAbstractItemView::SingleSelection);
    emit PropertyChanged(QStringLiteral("MultiSelect"));
}

bool fuvCtlTable::Sortable() const
{
    return m_lvw->header()->sectionsClickable();
}

void fuvCtlTable::setSortable(bool sortable)
{
    m_lvw->header()->setSectionsClickable(sortable);
    m_lvw->header()->update();
    emit PropertyChanged(QStringLiteral("Sortable"));
}

void fuvCtlTable::applyColours()
{
    QPalette palette = m_lvw->palette();
    const QPalette system = QApplication::palette();
    // Once the bands are painted, a later change of the two back colours
    // leaves them as they are.
    if (!m_ledgerBuilt)
        palette.setColor(QPalette::Base, colourOf(m_backColor, system.color(QPalette::Base)));
    palette.setColor(QPalette::Text, colourOf(m_foreColor, system.color(QPalette::Text)));
    m_lvw->setPalette(palette);
}

void fuvCtlTable::SetLedgerBackground()
{
    if (m_ledgerBuilt)
        return;
    m_ledgerBuilt = true;
    QPalette palette = m_lvw->palette();
    const QPalette system = QApplication::palette();
    const QColor back = colourOf(m_backColor, system.color(QPalette::Base));
    const QColor ledger = colourOf(m_backColorLedger, system.color(QPalette::Base));
    // The ledger picture: a band of each colour, one row (255 twips) high,
    // tiled over the whole list, so the bands run on below the last row and
    // show in an empty table too.
    const int band = fuvModControls::twipsToPixelsY(255);
    QImage tile(8, 2 * band, QImage::Format_RGB32);
    tile.fill(back);
    for (int y = band; y < 2 * band; ++y)
        for (int x = 0; x < tile.width(); ++x)
            tile.setPixelColor(x, y, ledger);
    palette.setBrush(QPalette::Base, QBrush(tile));
    palette.setColor(QPalette::AlternateBase, ledger);
    m_lvw->setPalette(palette);
}

void fuvCtlTable::ReadProperties(const PropertyBag& bag)
{
    const QFont ambient = parentWidget() ? parentWidget()->font() : QApplication::font();
    setAppearance(bag.ReadProperty(QStringLiteral("Appearance"), 1).toInt());
    setBackColor(bag.ReadProperty(QStringLiteral("BackColor"), systemWindow).toUInt());
    setBackColorLedger(bag.ReadProperty(QStringLiteral("BackColorLedger"), systemWindow).toUInt());
    setBorderStyle(bag.ReadProperty(QStringLiteral("BorderStyle"), 1).toInt());
    setEnabledProperty(bag.ReadProperty(QStringLiteral("Enabled"), true).toBool());
    QFont font;
    font.fromString(bag.ReadProperty(QStringLiteral("Font"), ambient.toString()).toString());
    setFontProperty(font);
    setForeColor(bag.ReadProperty(QStringLiteral("ForeColor"), systemWindowText).toUInt());
    setMultiSelect(bag.ReadProperty(QStringLiteral("MultiSelect"), true).toBool());
    setSortable(bag.ReadProperty(QStringLiteral("Sortable"), true).toBool());
    layoutList();
}

void fuvCtlTable::WriteProperties(PropertyBag& bag) const
{
    const QFont ambient = parentWidget() ? parentWidget()->font() : QApplication::font();
    bag.WriteProperty(QStringLiteral("Appearance"), m_appearance, 1);
    bag.WriteProperty(QStringLiteral("BackColor"), m_backColor, systemWindow);
    bag.WriteProperty(QStringLiteral("BackColorLedger"), m_backColorLedger, systemWindow);
    bag.WriteProperty(QStringLiteral("BorderStyle"), m_borderStyle, 1);
    bag.WriteProperty(QStringLiteral("Enabled"), m_enabled, true);
    bag.WriteProperty(QStringLiteral("Font"), Font().toString(), ambient.toString());
    bag.WriteProperty(QStringLiteral("ForeColor"), m_foreColor, systemWindowText);
    bag.WriteProperty(QStringLiteral("MultiSelect"), MultiSelect(), true);
    bag.WriteProperty(QStringLiteral("Sortable"), Sortable(), true);
}

// --- binding and rows

void fuvCtlTable::setCollection(std::shared_ptr<TableSource> collection)
{
    if (collection == m_collection)
        return;
    if (m_collection)
        m_collection->CollectionView().Remove(this);
    Clear();
    m_collection = std::move(collection);
    if (!m_collection)
        return;
    m_collection->CollectionView().Add(this);
    AddColumns(m_collection->Columns());
    AddRows(*m_collection);
}

void fuvCtlTable::setRedraw(bool redraw)
{
    m_redraw = redraw;
    m_lvw->setUpdatesEnabled(redraw);
}

QTreeWidgetItem* fuvCtlTable::rowOf(int index) const
{
    return index >= 1 && index <= m_rows.size() ? m_rows.at(index - 1) : nullptr;
}

QString fuvCtlTable::rowKeyAt(int row) const
{
    const QTreeWidgetItem* item = m_lvw->topLevelItem(row - 1);
    return item ? RowKey(item->data(0, keyRole).toInt()) : QString();
}

TableItem* fuvCtlTable::SelectedItem() const
{
    const QTreeWidgetItem* current = m_lvw->currentItem();
    if (!current || !m_collection || m_lvw->topLevelItemCount() == 0)
        return nullptr;
    return &m_collection->item(current->data(0, keyRole).toInt());
}

QList<TableItem*> fuvCtlTable::SelectedItems() const
{
    QList<TableItem*> items;
    if (!m_collection)
        return items;
    if (!MultiSelect()) {
        if (TableItem* item = SelectedItem())
            items.append(item);
        return items;
    }
    for (int n = 1; n <= m_rows.size(); ++n)
        items.append(&m_collection->item(n));
    return items;
}

void fuvCtlTable::Clear()
{
    const QScopedValueRollback quiet(m_quietCurrent, true);
    m_rows.clear();
    m_lvw->clear();
}

namespace {

// A broadcast names a row the table does not show: the broadcaster's fault,
// told to it as a missing list entry is.
[[noreturn]] void noSuchRow()
{
    throw RaisedError(RaisedError::ElementNotFound, QStringLiteral("Element not found"));
}

// The list's own numbers for a key given twice and a column it does not have.
constexpr qint32 kKeyNotUnique = 35602;
constexpr qint32 kIndexOutOfBounds = 35600;

} // namespace

void fuvCtlTable::rekey(int from, int to)
{
    QTreeWidgetItem* item = rowOf(from);
    if (!item)
        noSuchRow();
    item->setData(0, keyRole, to);
}

void fuvCtlTable::AppendItem(int index)
{
    // The row's key must be new to the list.
    if (rowOf(index))
        throw RaisedError(kKeyNotUnique, QStringLiteral("Key is not unique in collection"));
    AddRow(index, m_collection->item(index));
    setCurrentRow(rowOf(index));
}

void fuvCtlTable::InsertItem(int index)
{
    const int count = m_collection->Count();
    for (int k = count - 1; k >= index; --k)
        rekey(k, k + 1);
    AddRow(index, m_collection->item(index));
    setCurrentRow(rowOf(index));
}

void fuvCtlTable::RemoveItem(int index)
{
    QTreeWidgetItem* gone = rowOf(index);
    if (!gone)
        noSuchRow();
    m_rows.removeAt(index - 1);
    const QScopedValueRollback quiet(m_quietCurrent, true);
    delete gone; // the list lets go of a deleted row
    const int count = m_collection ? m_collection->Count() : int(m_rows.size());
    for (int k = index; k <= count && k <= m_rows.size(); ++k)
        rekey(k, k);
}

void fuvCtlTable::ChangeItem(int index)
{
    if (!m_collection)
        noSuchRow();
    const TableItem& item = m_collection->item(index);
    if (!rowOf(index))
        noSuchRow();
    SetRow(index, item);
    setCurrentRow(rowOf(index));
}

void fuvCtlTable::AddRow(int index, const TableItem& item)
{
    auto* row = new TableRow;
    row->setData(0, keyRole, index);
    const QScopedValueRollback quiet(m_quietCurrent, true);
    m_lvw->insertTopLevelItem(std::min(index - 1, m_lvw->topLevelItemCount()), row);
    m_rows.insert(std::min(index - 1, int(m_rows.size())), row);
    SetRow(index, item);
}

QList<QVariant> fuvCtlTable::cellAlignments() const
{
    // Left is every cell's own alignment: only the others are stored.
    const QTreeWidgetItem* header = m_lvw->headerItem();
    QList<QVariant> alignments(m_lvw->columnCount());
    for (int k = 0; k < alignments.size(); ++k)
        if (header->data(k, keyRole).toInt() != 0)
            alignments[k] = QVariant::fromValue(Qt::Alignment(header->textAlignment(k)));
    return alignments;
}

void fuvCtlTable::fillCells(QTreeWidgetItem& row, const TableItem& item,
                            const QList<QVariant>& alignments) const
{
    for (int k = 0; k < alignments.size(); ++k) {
        row.setText(k, item.Column(qint16(k)));
        if (alignments.at(k).isValid())
            row.setData(k, Qt::TextAlignmentRole, alignments.at(k));
    }
}

void fuvCtlTable::SetRow(int index, const TableItem& item)
{
    QTreeWidgetItem* row = rowOf(index);
    if (!row)
        noSuchRow();
    fillCells(*row, item, cellAlignments());
    if (m_redraw)
        m_lvw->viewport()->update();
}

void fuvCtlTable::AddRows(const TableSource& collection)
{
    setRedraw(false);
    Clear();
    setSortedColumn(0);
    QList<QTreeWidgetItem*> rows;
    const int count = collection.Count();
    rows.reserve(count);
    const QList<QVariant> alignments = cellAlignments();
    for (int i = 1; i <= count; ++i) {
        auto* row = new TableRow;
        row->setData(0, keyRole, i);
        fillCells(*row, collection.item(i), alignments);
        rows.append(row);
    }
    {
        const QScopedValueRollback quiet(m_quietCurrent, true);
        m_lvw->addTopLevelItems(rows);
    }
    m_rows = rows;
    setRedraw(true);
}

// --- columns

void fuvCtlTable::nameColumnEntries()
{
    for (int n = 1; n <= m_columnEntries.size(); ++n)
        m_columnEntries.at(n - 1)->setObjectName(QStringLiteral("mnuColumnHeader(%1)").arg(n));
}

QAction* fuvCtlTable::columnEntry(int index) const
{
    return index >= 1 && index <= m_columnEntries.size() ? m_columnEntries.at(index - 1) : nullptr;
}

void fuvCtlTable::AddColumns(const QList<fuvClsColumn>& columns)
{
    m_lvw->setColumnCount(0);
    while (m_columnEntries.size() > 1)
        delete m_columnEntries.takeLast();
    m_columnEntries.first()->setText(QStringLiteral("No Columns"));
    for (const fuvClsColumn& column : columns)
        AddColumn(column.Index, column.Text, column.Width, column.Align);
    nameColumnEntries();
}

void fuvCtlTable::AddColumn(int index, const QString& text, int width, int align)
{
    const int n = index + 1;
    if (m_lvw->columnCount() < n)
        m_lvw->setColumnCount(n);
    QTreeWidgetItem* header = m_lvw->headerItem();
    header->setText(index, text);
    header->setTextAlignment(index, alignmentOf(align));
    header->setData(index, keyRole, align);
    setColumnTwips(n, width);
    if (n > 1 && n <= m_columnEntries.size())
        delete m_columnEntries.takeAt(n - 1);
    QAction* entry = n == 1 ? m_columnEntries.first() : new QAction(m_columnMenu);
    if (n > 1) {
        entry->setCheckable(true);
        entry->setData(0);
        m_columnMenu->insertAction(m_moreSeparator, entry);
        m_columnEntries.insert(std::min(n - 1, int(m_columnEntries.size())), entry);
        nameColumnEntries();
    }
    entry->setText(text);
    entry->setChecked(width > 0);
    entry->setVisible(n < firstHiddenEntry);
    if (m_columnEntries.size() >= firstHiddenEntry) {
        m_moreSeparator->setVisible(true);
        m_more->setVisible(true);
    }
}

void fuvCtlTable::setColumnTwips(int index, int twips)
{
    const int column = index - 1;
    m_lvw->setColumnHidden(column, twips <= 0);
    if (twips > 0)
        m_lvw->setColumnWidth(column, (twips + twipsPerPixel / 2) / twipsPerPixel);
}

int fuvCtlTable::columnWidth(int index) const
{
    const int column = index - 1;
    if (column < 0 || column >= m_lvw->columnCount() || m_lvw->isColumnHidden(column))
        return 0;
    return m_lvw->columnWidth(column) * twipsPerPixel;
}

int fuvCtlTable::AutoColumnWidth(int index) const
{
    const int column = index - 1;
    // Measured in the font of the window the table sits on, as the window
    // measures its own texts.
    const QFontMetrics metrics(window()->font());
    int widest = metrics.horizontalAdvance(m_lvw->headerItem()->text(column));
    for (int row = 0; row < m_lvw->topLevelItemCount(); ++row)
        widest =
            std::max(widest, metrics.horizontalAdvance(m_lvw->topLevelItem(row)->text(column)));
    return widest * twipsPerPixel + 180;
}

int fuvCtlTable::VisibleColumnCount() const
{
    int visible = 0;
    for (int n = 1; n <= m_lvw->columnCount(); ++n)
        visible += columnWidth(n) > 0 ? 1 : 0;
    return visible;
}

void fuvCtlTable::ShowColumn(int index, bool show)
{
    if (m_lvw->columnCount() == 0)
        return;
    // A column the list does not have is the caller's error, as the list's.
    QAction* entry = columnEntry(index);
    if (!entry || index < 1 || index > m_lvw->columnCount())
        throw RaisedError(kIndexOutOfBounds, QStringLiteral("Index out of bounds"));
    if (show) {
        if (entry->data().toInt() == 0)
            entry->setData(AutoColumnWidth(index));
        setColumnTwips(index, entry->data().toInt());
    } else {
        entry->setData(columnWidth(index));
        setColumnTwips(index, 0);
    }
    entry->setChecked(columnWidth(index) > 0);
}

void fuvCtlTable::ShowColumnMenu(const QPoint& globalPos)
{
    if (m_lvw->columnCount() == 0)
        return;
    for (int n = 1; n < firstHiddenEntry && n <= m_lvw->columnCount(); ++n)
        if (QAction* entry = columnEntry(n))
            entry->setChecked(columnWidth(n) > 0);
    m_columnMenu->popup(globalPos);
}

void fuvCtlTable::chooseColumns()
{
    fuvFrmChooseColumns chooser(fuvModControls::findParentForm(this));
    for (const QAction* entry : m_columnEntries)
        chooser.AddColumn(entry->text(), entry->isChecked());
    connect(&chooser, &fuvFrmChooseColumns::ShowColumn, this,
            [this](int index) { ShowColumn(index, true); });
    connect(&chooser, &fuvFrmChooseColumns::HideColumn, this,
            [this](int index) { HideColumn(index); });
    // The open chooser, while it is open.
    frmChooseColumns = &chooser;
    chooser.exec();
    frmChooseColumns = nullptr;
}

// --- sorting

void fuvCtlTable::ShowColumnHeaderSortIcon(int column, int icon, bool show)
{
    QHeaderView* header = m_lvw->header();
    if (column < 1 || column > m_lvw->columnCount())
        return;
    if (!show) {
        if (header->sortIndicatorSection() == column - 1)
            header->setSortIndicatorShown(false);
        return;
    }
    header->setSortIndicatorShown(true);
    // Icon 0 is the arrow pointing up, 1 the one pointing down. The header
    // paints its ascending indicator as an arrow pointing down (and the
    // descending one up), so the order handed to it is the other one; the
    // header only paints it, the table sorts by its own order.
    header->setSortIndicator(column - 1, icon == 0 ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void fuvCtlTable::setSortedColumn(int column)
{
    if (column <= 0) {
        if (m_sortedColumn > 0)
            ShowColumnHeaderSortIcon(m_sortedColumn, 0, false);
        m_sortedColumn = 0;
        return;
    }
    if (column == m_sortedColumn) {
        m_sortOrder = m_sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    } else {
        if (m_sortedColumn > 0)
            ShowColumnHeaderSortIcon(m_sortedColumn, 0, false);
        m_sortOrder = Qt::AscendingOrder;
    }
    m_sortedColumn = column;
    setRedraw(false);
    ConvertDateColumn(column, true);
    m_lvw->sortItems(column - 1, m_sortOrder);
    ConvertDateColumn(column, false);
    setRedraw(true);
    m_lvw->viewport()->update();
    if (QTreeWidgetItem* current = m_lvw->currentItem())
        m_lvw->scrollToItem(current);
    ShowColumnHeaderSortIcon(column, m_sortOrder == Qt::AscendingOrder ? 0 : 1, true);
}

void fuvCtlTable::ConvertDateColumn(int column, bool toSortable)
{
    // Before the sort a date takes its year/month/day form, so that the
    // texts sort by date; after it every date reads m/d/yyyy. Any other
    // text stays as it reads. The cells are rewritten while the list does
    // not draw: one repaint after the sort shows them, instead of one
    // change notice per cell.
    const QSignalBlocker quiet(m_lvw->model());
    const int at = column - 1;
    // Many rows share a day: each text is converted once.
    QHash<QString, QString> converted;
    for (int row = 0; row < m_lvw->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = m_lvw->topLevelItem(row);
        const QString text = item->text(at);
        auto known = converted.constFind(text);
        if (known == converted.constEnd())
            known = converted.insert(text, toSortable ? TableDateText::ToSortableDate(text)
                                                      : TableDateText::ToDisplayDate(text));
        if (*known != text)
            item->setText(at, *known);
        // The sort compares the cell's text as it now stands.
        if (toSortable && item->type() == TableRow::rowType)
            static_cast<TableRow*>(item)->sortKey = *known;
    }
}


// --- mouse, keys and layout

void fuvCtlTable::setCurrentRow(QTreeWidgetItem* row)
{
    const QScopedValueRollback quiet(m_quietCurrent, true);
    m_lvw->setCurrentItem(row);
}

void fuvCtlTable::currentRowMoved()
{
    if (!m_quietCurrent && !m_buttonDown)
        raiseItemSelected();
}

void fuvCtlTable::raiseItemSelected()
{
    const QList<QTreeWidgetItem*> selected = m_lvw->selectedItems();
    const QTreeWidgetItem* current = m_lvw->currentItem();
    const bool otherSelected = std::any_of(selected.begin(), selected.end(),
                                           [current](auto* item) { return item != current; });
    emit ItemSelected(MultiSelect() && otherSelected ? nullptr : SelectedItem());
}

bool fuvCtlTable::mousePress(QMouseEvent* event)
{
    m_lvw->setFocus();
    QTreeWidgetItem* row = m_lvw->itemAt(event->position().toPoint());
    if (event->button() != Qt::RightButton)
        return false;
    if (row && row->isSelected()) {
        emit RightClick();
    } else if (row) {
        m_lvw->clearSelection();
        setCurrentRow(row);
        row->setSelected(true);
        raiseItemSelected();
        emit RightClick();
    }
    // The list never sees the right button go down.
    return true;
}

bool fuvCtlTable::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_lvw->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            m_buttonDown = true;
            return mousePress(static_cast<QMouseEvent*>(event));
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            m_buttonDown = false;
            raiseItemSelected();
        }
    }
    if (watched == m_lvw && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_C && key->modifiers().testFlag(Qt::ControlModifier)) {
            CopyToClipboard(true);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void fuvCtlTable::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutList();
}

void fuvCtlTable::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    SetLedgerBackground();
}

void fuvCtlTable::layoutList()
{
    // Flat, the list's last pixel on the right and below falls outside.
    const int extra = m_appearance == 0 ? 1 : 0;
    m_lvw->setGeometry(0, 0, width() + extra, height() + extra);
}
