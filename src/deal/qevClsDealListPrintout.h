#pragma once

#include "printing/fuvClsPreviewPort.h"

#include <QList>
#include <memory>

class TableSource;
class fuvCtlPainter;
class fuvClsTablePainter;
class qevClsDealList;

// The printed deal list: the switched-on columns of the list as a table,
// "Deal List" on top of every page and the page number below when there is
// more than one page. It holds the texts of the moment it was made; the
// preview window asks it to paginate and to paint each page.
class qevClsDealListPrintout {
public:
    explicit qevClsDealListPrintout(const qevClsDealList& list);
    // The given columns (0-based, in that order) of any collection a table
    // shows, with no fixed column.
    qevClsDealListPrintout(const TableSource& source, const QList<qint16>& columns);
    ~qevClsDealListPrintout();
    qevClsDealListPrintout(const qevClsDealListPrintout&) = delete;
    qevClsDealListPrintout& operator=(const qevClsDealListPrintout&) = delete;

    // Letter paper with 360 twips of margin on every side.
    static void setUpPage(fuvCtlPainter& painter);
    // The number of pages.
    int Paginate(fuvCtlPainter& painter);
    void PaintPage(int page, fuvCtlPainter& painter);
    // The preview of this printout under the window caption: letter paper,
    // no Edit button. The printout must outlive the window.
    fuvClsPreviewPort::Document previewDocument(const QString& caption);

private:
    void fill(const TableSource& source, const QList<qint16>& columns, int fixedCols);

    std::unique_ptr<fuvClsTablePainter> m_table;
};
