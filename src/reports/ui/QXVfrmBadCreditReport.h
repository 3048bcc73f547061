#pragma once

#include "reports/ui/CreditReportWindow.h"

#include <utility>

class GridTablePreview;
class QAction;
class QMenu;
class QTableWidget;
class fuvFrmPrintPreview;

// The bad credit report in a grid of 25 columns: every Calculate shows the
// accounts of the criteria (the previous month's accounts in progress until
// the criteria dialog has been confirmed) and writes them to the credit
// bureau export; Print previews the grid as a landscape table; a right click
// on the grid offers Copy.
class QXVfrmBadCreditReport : public CreditReportWindow {
    Q_OBJECT
public:
    QXVfrmBadCreditReport(qevClsVoreClient& client, qint32 user, QWidget* parent = nullptr);
    ~QXVfrmBadCreditReport() override;

    QString callingForm() const override { return QStringLiteral("Bad"); }

    QMenu* mnuEdit() const { return m_edit; }
    QAction* mnuCopy() const { return m_copy; }
    fuvFrmPrintPreview* frmPrintPreview() const;

    // The period of a calculation on the day: the window's dates, or where
    // they are the zero date, the month before the day's month.
    static std::pair<QDate, QDate> period(const QDate& day, const QDate& start, const QDate& end);

    void Calculate() override;
    void Print() override;
    // Puts the selected cells on the clipboard as the grid holds them,
    // hidden columns included: tabs between cells, carriage returns between
    // rows.
    void Copy();

    // After an export: a negative amount past due shows as 0, the address
    // gains the blank in front that the export's city has, and the location
    // column narrows to 22 twips.
    static void markExported(QTableWidget& grid);
    // The data rows of the grid (row 1 on), 25 cells each, as the export
    // reads them.
    static QList<QStringList> exportRows(const QTableWidget& grid);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMenu* m_edit = nullptr;
    QAction* m_copy = nullptr;
    GridTablePreview* m_printout = nullptr;
};
