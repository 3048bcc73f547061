#include "reports/ui/QXVfrmGoodCreditReport.h"

#include "common/qevClsErrorMsgs.h"
#include "deal/QXVmodReports.h"
#include "platform/ui/TableWidgetGridSink.h"
#include "printing/ui/fuvModPrintGrid.h"
#include "reports/QXVclsGoodCreditReport.h"
#include "service/qevClsVoreClient.h"

#include <QTableWidget>

namespace QXVfrmGoodCreditReportLayout {

QStringList headings()
{
    return {QStringLiteral("Location"),
            QStringLiteral("Status"),
            QStringLiteral("Last Name"),
            QStringLiteral("First Name"),
            QStringLiteral("Street Address"),
            QStringLiteral("City, State ZIP"),
            QStringLiteral("SSN"),
            QStringLiteral("Past Due Amount"),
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
            QStringLiteral("Last Payment Date"),
            QStringLiteral("Date Closed"),
            QString()};
}

} // namespace QXVfrmGoodCreditReportLayout

QXVfrmGoodCreditReport::QXVfrmGoodCreditReport(qevClsVoreClient& client, qint32 user,
                                               QWidget* parent)
    : CreditReportWindow(client, user, QStringLiteral("QXVfrmGoodCreditReport"),
                         QStringLiteral("Good Credit Report"),
                         QXVfrmGoodCreditReportLayout::headings(), parent)
{}

QXVfrmGoodCreditReport::~QXVfrmGoodCreditReport() = default;

void QXVfrmGoodCreditReport::Calculate()
{
    if (disabled())
        return;
    QXVclsGoodCreditReport report;
    report.setReportdate(today().addMonths(-1));
    copyCriteria(report);
    calculateBusy(
        [this, &report](qevClsErrorMsgs& list) {
            return client().getGoodCreditREport(user(), report, list);
        },
        [this, &report] {
            // The rows of an earlier calculation stay above this one's.
            QTableWidget* grid = MSFlexGrid1();
            TableWidgetGridSink sink(grid);
            report.FillGrid(sink);
            QXVmodReports::sizeGridColumns(sink, 1);
            if (grid->rowCount() > 1) {
                grid->setCurrentCell(1, 0);
                grid->setRowHeight(0, 3 * grid->rowHeight(1));
            }
            shadeFixedCells();
        },
        false);
}

// The title names the hidden picker's month whatever the criteria: before
// they are confirmed the period starts at the zero date.
void QXVfrmGoodCreditReport::Print()
{
    fuvModPrintGrid::printGrid(MSFlexGrid1(),
                               QStringLiteral("Good Credit Report for ") + titleMonth());
}
