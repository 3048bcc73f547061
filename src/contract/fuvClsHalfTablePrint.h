#pragma once

#include "printing/fuvClsTablePainter.h"

#include <QString>
#include <QStringList>
#include <QVector>

class fuvCtlPainter;

// A long narrow table printed as two halves side by side (the left half takes
// the extra row), under a centred title, with a page footer when it runs over
// more than one page. The APR table gets a grey "Max APR" band over its rate
// columns.
class fuvClsHalfTablePrint {
public:
    fuvClsHalfTablePrint(const QString& title, const QVector<QStringList>& rows,
                         const QStringList& headings, bool aprTable);

    int halfRows() const { return m_half; }
    fuvClsTablePainter& leftTable() { return m_leftTable; }
    fuvClsTablePainter& rightTable() { return m_rightTable; }

    // Returns the page count (that of the left half).
    int paginate(fuvCtlPainter& painter);
    void paintPage(int page, fuvCtlPainter& painter);

private:
    void fill(fuvClsTablePainter& table, const QVector<QStringList>& rows, int first,
              const QStringList& headings);
    void paintRateBand(fuvClsTablePainter& table, fuvCtlPainter& painter);

    QString m_title;
    bool m_aprTable;
    int m_half = 0;
    fuvClsTablePainter m_leftTable;
    fuvClsTablePainter m_rightTable;
};
