#pragma once

#include <QString>
#include <memory>

class fuvCtlPainter;
class fuvClsTablePainter;
class qevClsRecieptList;

// The printed receipt list: the six columns as a table in Tahoma 8,
// "Deal List" on top of every page and the page number below when there
// is more than one page. It holds the texts of the moment it was made.
class qevClsRecieptListPrintout {
public:
    explicit qevClsRecieptListPrintout(const qevClsRecieptList& list);
    ~qevClsRecieptListPrintout();
    qevClsRecieptListPrintout(const qevClsRecieptListPrintout&) = delete;
    qevClsRecieptListPrintout& operator=(const qevClsRecieptListPrintout&) = delete;

    // The caption of the preview window.
    static const char* previewCaption() { return "Print Preview - Reciept Query"; }
    // Letter paper with 360 twips of margin on every side.
    static void setUpPage(fuvCtlPainter& painter);
    // The number of pages.
    int Paginate(fuvCtlPainter& painter);
    void PaintPage(int page, fuvCtlPainter& painter);

private:
    void drawBand(fuvCtlPainter& painter, double top, double bottom, QString text) const;

    std::unique_ptr<fuvClsTablePainter> m_table;
};
