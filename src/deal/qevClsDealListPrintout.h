#pragma once

#include <memory>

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
    ~qevClsDealListPrintout();
    qevClsDealListPrintout(const qevClsDealListPrintout&) = delete;
    qevClsDealListPrintout& operator=(const qevClsDealListPrintout&) = delete;

    // Letter paper with 360 twips of margin on every side.
    static void setUpPage(fuvCtlPainter& painter);
    // The number of pages.
    int Paginate(fuvCtlPainter& painter);
    void PaintPage(int page, fuvCtlPainter& painter);

private:
    std::unique_ptr<fuvClsTablePainter> m_table;
};
