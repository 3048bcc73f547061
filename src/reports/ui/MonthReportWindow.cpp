#include "reports/ui/MonthReportWindow.h"

#include "common/qevClsErrorMsgs.h"
#include "deal/QXVmodReports.h"
#include "platform/ui/TableWidgetGridSink.h"

#include <QDateEdit>
#include <QEvent>
#include <QPushButton>
#include <QTableWidget>

MonthReportWindow::MonthReportWindow(qevClsVoreClient& client, qint32 user,
                                     const QString& pickerName, QWidget* parent)
    : ReportWindow(client, user, parent)
{
    MSFlexGrid1()->setRowCount(2);
    setFixedCells(1, 1);
    m_picker = new QDateEdit(this);
    m_picker->setObjectName(pickerName);
    m_picker->setDisplayFormat(QStringLiteral("MM/yyyy"));
    m_picker->setCalendarPopup(true);
    m_picker->setDate(previousMonth(QDate::currentDate()));
    m_calculate = new QPushButton(this);
    m_calculate->setObjectName(QStringLiteral("cmbCalculate"));
    m_calculate->setAutoDefault(false);
    connect(m_calculate, &QPushButton::clicked, this, &MonthReportWindow::Calculate);
}

MonthReportWindow::~MonthReportWindow() = default;

QDate MonthReportWindow::pickedMonth() const
{
    const QDate picked = m_picker->date();
    return QDate(picked.year(), picked.month(), 1);
}

void MonthReportWindow::Calculate()
{
    if (disabled())
        return;
    if (m_disableCalculate)
        m_calculate->setEnabled(false);
    qevClsErrorMsgs errors;
    const auto fill = [this, &errors] {
        TableWidgetGridSink grid(MSFlexGrid1());
        if (fillGrid(grid, errors)) {
            QXVmodReports::sizeGridColumns(grid, 1);
            shadeFixedCells();
        }
    };
    // The grid keeps the report it showed when the calculation fails.
    const bool calculated =
        runReport([this](qevClsErrorMsgs& list) { return calculateReport(pickedMonth(), list); },
                  errors, false, m_fillWhileBusy ? std::function<void()>(fill) : nullptr);
    if (calculated && !m_fillWhileBusy)
        fill();
    if (m_disableCalculate)
        m_calculate->setEnabled(true);
}

QDate MonthReportWindow::previousMonth(const QDate& today)
{
    const QDate lastMonth = today.addMonths(-1);
    return QDate(lastMonth.year(), lastMonth.month(), 1);
}

bool MonthReportWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        m_picker->setDate(previousMonth(QDate::currentDate()));
    return ReportWindow::event(event);
}
