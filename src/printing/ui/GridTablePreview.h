#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <memory>

class QTableWidget;
class QWidget;
class fuvClsTablePainter;
class fuvCtlPainter;
class fuvFrmPrintPreview;

// A report grid printed as a table through the print preview: the cells as
// the grid shows them in "Tahoma" 8 on letter paper, a centred title above
// the table on every page and, for a table of more than one page, a centred
// "Page n" below it. The preview is modal over its owner; while it is open a
// further show only brings it forward.
class GridTablePreview : public QObject {
    Q_OBJECT
public:
    struct Table {
        int fixedRows = 1;
        int fixedCols = 0;
        // Every column after the first right-aligned, as the report grids
        // show their figures.
        bool figuresRight = false;
        // Further columns right-aligned, by index.
        QList<int> rightColumns = {};
        // Landscape paper instead of portrait.
        bool landscape = false;
        // The preview opens at the owner's own left and top.
        bool atOwner = false;
    };

    explicit GridTablePreview(QWidget* owner);
    ~GridTablePreview() override;

    // The open preview, none while no preview is open.
    fuvFrmPrintPreview* preview() const { return m_preview; }

    // Opens the preview of the grid in its current state and returns when it
    // has closed.
    void show(const QTableWidget& grid, const Table& table, const QString& caption,
              const QString& title);

private:
    void paintPage(qint16 page, fuvCtlPainter* painter);
    void drawCentred(fuvCtlPainter& painter, const QString& text, double top, double height);

    QWidget* m_owner;
    fuvFrmPrintPreview* m_preview = nullptr;
    std::unique_ptr<fuvClsTablePainter> m_table;
    QString m_title;
};
