#include "reports/ui/QXVfrmBadCreditReport.h"

#include "common/ui/GridCopyAnchor.h"
#include "common/qevClsErrorMsgs.h"
#include "controls/fuvModControls.h"
#include "deal/QXVmodReports.h"
#include "platform/DataFolder.h"
#include "platform/MessageBox.h"
#include "platform/ui/TableWidgetGridSink.h"
#include "printing/ui/GridTablePreview.h"
#include "reports/CreditReportExport.h"
#include "reports/QXVclsBadCreditReport.h"
#include "service/qevClsVoreClient.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QTableWidget>
#include <tuple>

namespace QXVfrmBadCreditReportLayout {

QStringList headings()
{
    return {QStringLiteral("Location"),
            QStringLiteral("Status"),
            QStringLiteral("Last Name"),
            QStringLiteral("First Name"),
            QStringLiteral("Street Address"),
            QStringLiteral("City, State ZIP"),
            QStringLiteral("SSN"),
            QStringLiteral("Past Due"),
            QStringLiteral("Note Balance"),
            QStringLiteral("High Credit"),
            QStringLiteral("# of Payments past 30 days late"),
            QStringLiteral("First Missed Payment Date"),
            QStringLiteral("Last Name 2"),
            QStringLiteral("First Name 2"),
            QStringLiteral("SSN 2"),
            QStringLiteral("Contract Date"),
            QStringLiteral("Report Date"),
            QStringLiteral("Ending Balance"),
            QStringLiteral("Last Payment"),
            QStringLiteral("Date Closed"),
            QStringLiteral("Contracted Number of Payments"),
            QStringLiteral("Payments per Year"),
            QString(),
            QStringLiteral("Payment Amount"),
            QString()};
}

// The stock number column stays out of sight.
constexpr int kStockColumn = 22;
constexpr int kLocationColumn = 0;
constexpr int kAddressColumn = 5;
constexpr int kPastDueColumn = 7;
// After an export the location column is all but closed.
constexpr int kExportedLocationWidth = 22;

bool isNegativeAmount(const QString& text)
{
    bool ok = false;
    double value = QLocale().toDouble(text.trimmed(), &ok);
    if (!ok)
        value = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok && value < 0;
}

} // namespace QXVfrmBadCreditReportLayout

QXVfrmBadCreditReport::QXVfrmBadCreditReport(qevClsVoreClient& client, qint32 user, QWidget* parent)
    : CreditReportWindow(client, user, QStringLiteral("QXVfrmBadCreditReport"),
                         QStringLiteral("Bad Credit Report"),
                         QXVfrmBadCreditReportLayout::headings(), parent)
{
    ActiveAccounts = true;
    MSFlexGrid1()->setColumnHidden(QXVfrmBadCreditReportLayout::kStockColumn, true);
    m_edit = new QMenu(QStringLiteral("Edit"), this);
    m_edit->setObjectName(QStringLiteral("mnuEdit"));
    m_copy = m_edit->addAction(QStringLiteral("Copy"));
    m_copy->setObjectName(QStringLiteral("mnuCopy"));
    connect(m_copy, &QAction::triggered, this, &QXVfrmBadCreditReport::Copy);
    // The right button's press itself offers the menu (see eventFilter).
    MSFlexGrid1()->setContextMenuPolicy(Qt::PreventContextMenu);
    m_printout = new GridTablePreview(this);
}

QXVfrmBadCreditReport::~QXVfrmBadCreditReport() = default;

bool QXVfrmBadCreditReport::eventFilter(QObject* watched, QEvent* event)
{
    // A right press offers Copy over the selection as it is: it does not
    // move the selection, and the copy then starts from the grid's current
    // cell, as after a press of any button.
    if (watched == MSFlexGrid1()->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::RightButton) {
            m_edit->popup(press->globalPosition().toPoint());
            copyAnchor().anchorAtCurrentCell();
            return true;
        }
    }
    return CreditReportWindow::eventFilter(watched, event);
}

fuvFrmPrintPreview* QXVfrmBadCreditReport::frmPrintPreview() const
{
    return m_printout->preview();
}

std::pair<QDate, QDate> QXVfrmBadCreditReport::period(const QDate& day, const QDate& start,
                                                      const QDate& end)
{
    // Until the criteria dialog has set a period, the report is for the
    // month before.
    const QDate reportDate = day.addMonths(-1);
    const QDate first =
        start == CreditReport::zeroDate() ? QDate(reportDate.year(), reportDate.month(), 1) : start;
    const QDate last = end == CreditReport::zeroDate() ? first.addMonths(1).addDays(-1) : end;
    return {first, last};
}

void QXVfrmBadCreditReport::Calculate()
{
    if (disabled())
        return;
    QXVclsBadCreditReport report;
    const QDate now = today();
    report.setReportdate(now.addMonths(-1));
    copyCriteria(report);
    std::tie(report.StartDate, report.EndDate) = period(now, StartDate, EndDate);
    QTableWidget* grid = MSFlexGrid1();
    // The rows are written while the window is still busy; the bureau file
    // is written from what the grid holds, also when the calculation failed
    // and the grid kept the rows it showed.
    calculateBusy(
        [this, &report](qevClsErrorMsgs& list) {
            return client().getbadCreditREport(user(), report, list);
        },
        [this, &report, grid] {
            // The rows of an earlier calculation give way to this one's; a
            // failed calculation leaves them.
            clearRows();
            TableWidgetGridSink sink(grid);
            report.FillGrid(sink);
            QXVmodReports::sizeGridColumns(sink, 1);
            if (grid->rowCount() > 1)
                grid->setCurrentCell(1, 0);
            // Three rows high for the wrapped headings; counted from the
            // usual row height so that a second calculation does not grow it
            // again.
            grid->setRowHeight(0, 3 * grid->verticalHeader()->defaultSectionSize());
            grid->setColumnHidden(QXVfrmBadCreditReportLayout::kStockColumn, true);
            shadeFixedCells();
        },
        true);
    QString failure;
    if (!CreditReportExport::write(exportRows(*grid), DataFolder::current().path(), now,
                                   &failure))
        MessageBox::error(failure);
    markExported(*grid);
}

QList<QStringList> QXVfrmBadCreditReport::exportRows(const QTableWidget& grid)
{
    QList<QStringList> rows;
    for (int row = 1; row < grid.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < QXVclsBadCreditReport::kCells; ++column) {
            const QTableWidgetItem* item = grid.item(row, column);
            cells.append(item ? item->text() : QString());
        }
        rows.append(cells);
    }
    return rows;
}

void QXVfrmBadCreditReport::markExported(QTableWidget& grid)
{
    using namespace QXVfrmBadCreditReportLayout;
    // The grid shows the rows as the bureau file has them: no negative
    // amount past due, and the address with the blank the file's city
    // starts with.
    for (int row = 1; row < grid.rowCount(); ++row) {
        if (QTableWidgetItem* pastDue = grid.item(row, kPastDueColumn);
            pastDue && isNegativeAmount(pastDue->text()))
            pastDue->setText(QStringLiteral("0"));
        if (QTableWidgetItem* address = grid.item(row, kAddressColumn))
            address->setText(QLatin1Char(' ') + address->text());
    }
    // Narrower than the header's usual least width.
    grid.horizontalHeader()->setMinimumSectionSize(0);
    grid.setColumnWidth(kLocationColumn, fuvModControls::twipsToPixelsX(kExportedLocationWidth));
}

void QXVfrmBadCreditReport::Print()
{
    GridTablePreview::Table table;
    table.rightColumns = {7, 8, 9, 10, 11, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
    table.landscape = true;
    table.atOwner = true;
    const QString month = titleMonth();
    m_printout->show(*MSFlexGrid1(), table,
                     QStringLiteral("Print Preview - Bad Credit Report - ") + month,
                     QStringLiteral("Bad Credit Report for ") + month);
}

void QXVfrmBadCreditReport::Copy()
{
    const QList<QTableWidgetSelectionRange> ranges = MSFlexGrid1()->selectedRanges();
    QString text;
    if (!ranges.isEmpty()) {
        const QTableWidgetSelectionRange& range = ranges.first();
        QStringList lines;
        for (int row = range.topRow(); row <= range.bottomRow(); ++row) {
            QStringList cells;
            for (int column = range.leftColumn(); column <= range.rightColumn(); ++column) {
                const QTableWidgetItem* item = MSFlexGrid1()->item(row, column);
                cells.append(item ? item->text() : QString());
            }
            lines.append(cells.join(QLatin1Char('\t')));
        }
        text = lines.join(QLatin1Char('\r'));
    }
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setText(text);
}
