#include "controls/fuvCtlTable.h"

#include "common/TableItem.h"
#include "common/TableSource.h"
#include "deal/qevClsDealListPrintout.h"
#include "platform/MessageBox.h"
#include "printing/fuvClsPreviewWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QTreeWidget>

// What the table hands on: its rows as text on the clipboard, single cells,
// and its printout.

// --- copying and cells

QString fuvCtlTable::lineOf(const QList<int>& visible,
                            const std::function<QString(int)>& cell) const
{
    QStringList cells;
    for (const int column : visible)
        cells.append(cell(column));
    return cells.join(QLatin1Char('\t')) + QStringLiteral("\r\n");
}

void fuvCtlTable::CopyToClipboard(bool selectionOnly) const
{
    QList<int> visible;
    for (int n = 1; n <= m_lvw->columnCount(); ++n)
        if (columnWidth(n) > 0)
            visible.append(n - 1);
    const QTreeWidgetItem* header = m_lvw->headerItem();
    QString text = lineOf(visible, [header](int column) { return header->text(column); });
    for (int row = 0; row < m_lvw->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = m_lvw->topLevelItem(row);
        if (selectionOnly && !item->isSelected())
            continue;
        text += lineOf(visible, [item](int column) { return item->text(column); });
    }
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setText(text);
}

QString fuvCtlTable::CellText(int row, int col) const
{
    const QTreeWidgetItem* item =
        row >= 1 && row <= MaxRowIndex() ? m_lvw->topLevelItem(row - 1) : nullptr;
    if (!item || col < 1 || col > MaxColIndex())
        return {};
    return item->text(col - 1);
}

void fuvCtlTable::setCellText(int row, int col, const QString& text)
{
    QTreeWidgetItem* item =
        row >= 1 && row <= MaxRowIndex() ? m_lvw->topLevelItem(row - 1) : nullptr;
    if (item && col >= 1 && col <= MaxColIndex())
        item->setText(col - 1, text);
}

int fuvCtlTable::MaxColIndex() const
{
    return m_lvw->columnCount();
}

int fuvCtlTable::MaxRowIndex() const
{
    return m_lvw->topLevelItemCount();
}

void fuvCtlTable::DisplayDimensions() const
{
    const QString crlf = QStringLiteral("\r\n");
    const QString count = QString::number(MaxRowIndex());
    const QString subItems = QString::number(MaxRowIndex() > 0 ? MaxColIndex() - 1 : 0);
    MessageBox::show(QStringLiteral("lvw.ListItems.Count = ") + count + crlf +
                         QStringLiteral("lvw.ListItems(1).ListSubItems.Count = ") + subItems +
                         crlf + QStringLiteral("lvw.ListItems(1) = ") + CellText(1, 1) + crlf +
                         QStringLiteral("lvw.ListItems(1).ListSubItems(1) = ") + CellText(1, 2),
                     MessageBox::programTitle());
}

// --- printing

fuvClsPreviewWindow& fuvCtlTable::LoadPreview(const QString& caption, const QString& backCaption)
{
    if (m_frmPrintPreview && m_frmPrintPreview->isOpen()) {
        m_frmPrintPreview->setFocus();
        return *m_frmPrintPreview;
    }
    m_frmPrintPreview.reset();
    QList<qint16> visible;
    for (int n = 1; n <= m_lvw->columnCount(); ++n)
        if (columnWidth(n) > 0)
            visible.append(qint16(n - 1));
    m_tablePainter = std::make_unique<qevClsDealListPrintout>(*m_collection, visible);
    fuvClsPreviewPort::Document document =
        m_tablePainter->previewDocument(QStringLiteral("Print Preview - ") + caption);
    if (!backCaption.isEmpty()) {
        document.enableEdit = true;
        document.backCaption = backCaption;
    }
    m_frmPrintPreview = fuvClsPreviewPort::current().create(document);
    return *m_frmPrintPreview;
}

void fuvCtlTable::ShowPreview(const QString& caption, std::optional<double> left,
                              std::optional<double> top, std::optional<double> width,
                              std::optional<double> height, QObject* owner,
                              const QString& backCaption)
{
    LoadPreview(caption, backCaption).displaySized(left, top, width, height, owner, true);
}

bool fuvCtlTable::PrintDocument(const QString& caption)
{
    const bool printed = LoadPreview(caption).printDocument();
    m_frmPrintPreview.reset();
    m_tablePainter.reset();
    return printed;
}
