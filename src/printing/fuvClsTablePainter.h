#pragma once

#include <QFont>
#include <QList>
#include <QObject>
#include <QString>
#include <memory>

class fuvClsRectangle;
class fuvCtlPainter;

// Prints a table of texts over as many pages as it needs. Columns are as wide
// as their widest cell and rows as tall as their tallest; the body rows are
// cut into bands that fit the page height and the body columns into bands
// that fit its width, one page per pair of bands (down first, then across),
// with the fixed rows and columns repeated on every page. The interface
// follows the flex grid's so that owners copy a grid into it one to one.
class fuvClsTablePainter : public QObject {
    Q_OBJECT
public:
    explicit fuvClsTablePainter(QObject* parent = nullptr);
    ~fuvClsTablePainter() override;

    void RedimensionArrays();

    // Alignment in the flex grid's codes (0-2 left, 3-5 centre, 6-8 right).
    int ColAlignment(int index) const;
    void setColAlignment(int index, int gridAlignment);

    double Left() const { return m_left; }
    void setLeft(double left) { m_left = left; }
    double Top() const { return m_top; }
    void setTop(double top) { m_top = top; }

    double Width(fuvCtlPainter& painter);
    double Height(fuvCtlPainter& painter);

    int FixedRows() const { return m_fixedRows; }
    void setFixedRows(int fixedRows);
    int FixedCols() const { return m_fixedCols; }
    void setFixedCols(int fixedCols);

    QFont Font() const { return m_font; }
    void setFont(const QFont& font) { m_font = font; }

    int Rows() const { return m_rows; }
    void setRows(int rows);
    int Cols() const { return m_cols; }
    void setCols(int cols);

    double ColWidth(int index) const;
    double RowHeight(int index) const;
    fuvClsRectangle* Margins() const { return m_margins.get(); }
    int PageCount() const { return int(m_pages.size()); }

    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);

    void Paint(int page, fuvCtlPainter& painter);
    void Paginate(fuvCtlPainter& painter);

    // The body rows and columns of one page (first row, first column, last
    // row, last column); a band without rows (or columns) has last < first.
    struct PageRecord {
        int firstRow;
        int firstCol;
        int lastRow;
        int lastCol;
    };
    const QList<PageRecord>& pages() const { return m_pages; }

private:
    struct Band {
        int first;
        int last;
    };

    void drawPage(const PageRecord& record, fuvCtlPainter& painter);
    void drawRow(int row, const PageRecord& record, fuvCtlPainter& painter);
    void drawCell(int row, int col, fuvCtlPainter& painter);
    void appendPage(int firstRow, int firstCol, int lastRow, int lastCol);
    void crossBands(const QList<Band>& rowBands, const QList<Band>& colBands);
    void measure(fuvCtlPainter& painter);
    QList<Band> bandsOf(int firstBody, int count, const QList<double>& sizes,
                        double available) const;
    QString cellText(int row, int col) const;
    void checkIndex(int row, int col) const;

    double m_left = 0;
    double m_top = 0;
    int m_fixedRows = 0;
    int m_fixedCols = 0;
    QFont m_font;
    int m_rows = 0;
    int m_cols = 0;
    std::unique_ptr<fuvClsRectangle> m_margins;
    QList<PageRecord> m_pages;
    double m_totalWidth = 0;
    double m_totalHeight = 0;
    QList<QString> m_texts; // (rows + 1) x (cols + 1), row by row
    QList<double> m_colWidths;
    QList<int> m_colAlignments;
    QList<double> m_rowHeights;
    bool m_measured = false;
};
