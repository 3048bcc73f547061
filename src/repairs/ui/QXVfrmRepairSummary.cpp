#include "repairs/ui/QXVfrmRepairSummary.h"

#include "common/LanguageSwitch.h"
#include "common/ValueText.h"
#include "common/qevClsErrorMsgs.h"
#include "common/ui/GridCopyAnchor.h"
#include "deal/QXVmodReports.h"
#include "platform/MessageBox.h"
#include "platform/ui/TableWidgetGridSink.h"
#include "printing/ui/GridTablePreview.h"
#include "repairs/QXVclsRepairSummary.h"
#include "reports/ui/ReportWindow.h"
#include "service/qevClsVoreClient.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>

QXVfrmRepairSummary::QXVfrmRepairSummary(qevClsVoreClient& client, QWidget* parent)
    : QDialog(parent), m_client(client)
{
    setObjectName(QStringLiteral("QXVfrmRepairSummary"));
    m_grid = new QTableWidget(this);
    m_grid->setObjectName(QStringLiteral("MSFlexGrid1"));
    m_grid->setColumnCount(QXVclsRepairSummary::kColumns);
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_label1 = new QLabel(this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label2 = new QLabel(this);
    m_label2->setObjectName(QStringLiteral("Label2"));
    m_start = new QDateEdit(this);
    m_start->setObjectName(QStringLiteral("DTPicker1"));
    m_start->setCalendarPopup(true);
    m_end = new QDateEdit(this);
    m_end->setObjectName(QStringLiteral("DTPicker2"));
    m_end->setCalendarPopup(true);
    m_calculate = new QPushButton(this);
    m_calculate->setObjectName(QStringLiteral("cmbCalculate"));
    m_print = new QPushButton(this);
    m_print->setObjectName(QStringLiteral("cmbPrint"));
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("prgProgress"));
    m_progress->setTextVisible(false);

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_grid, 0, 0, 1, 6);
    layout->addWidget(m_label1, 1, 0);
    layout->addWidget(m_start, 1, 1);
    layout->addWidget(m_label2, 1, 2);
    layout->addWidget(m_end, 1, 3);
    layout->addWidget(m_calculate, 1, 4);
    layout->addWidget(m_print, 1, 5);
    layout->addWidget(m_progress, 2, 0, 1, 6);
    layout->setRowStretch(0, 1);
    resize(900, 520);

    connect(m_calculate, &QPushButton::clicked, this, &QXVfrmRepairSummary::Calculate);
    connect(m_print, &QPushButton::clicked, this, &QXVfrmRepairSummary::Print);
    // Row 0 holds the headings, kept as ordinary cells.
    m_copyAnchor = GridCopyAnchor::onCellGrid(m_grid, 1, 0);
    // The window sees the grid's keys first: the grid's own Ctrl+C copies
    // one cell.
    m_grid->installEventFilter(this);
    m_printout = new GridTablePreview(this);
    setTexts();
    resetDates();
}

QXVfrmRepairSummary::~QXVfrmRepairSummary() = default;

QString QXVfrmRepairSummary::title()
{
    return (LanguageSwitch::isSpanish() ? QStringLiteral("Sumario de Reparacion -- ")
                                        : QStringLiteral("Repair Summary -- ")) +
           ValueText::fromDate(QDate::currentDate());
}

void QXVfrmRepairSummary::setTexts()
{
    const bool spanish = LanguageSwitch::isSpanish();
    setWindowTitle(spanish ? QStringLiteral("Sumario de Reparacion")
                           : QStringLiteral("Repair Summary"));
    m_label1->setText(spanish ? QStringLiteral("Comenzar en") : QStringLiteral("Start Date:"));
    m_label2->setText(spanish ? QStringLiteral("Terminar en") : QStringLiteral("End Date:"));
    m_calculate->setText(spanish ? QStringLiteral("Calcular") : QStringLiteral("Calculate"));
    m_print->setText(spanish ? QStringLiteral("Imprimir") : QStringLiteral("Print"));
}

void QXVfrmRepairSummary::resetDates()
{
    const QDate lastMonth = QDate::currentDate().addMonths(-1);
    m_start->setDate(QDate(lastMonth.year(), lastMonth.month(), 1));
    m_end->setDate(QXVclsRepairSummary::endOf(m_start->date()));
}

bool QXVfrmRepairSummary::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) {
        resetDates();
        setTexts();
    }
    return QDialog::event(event);
}

void QXVfrmRepairSummary::setBusy(bool busy)
{
    m_disabled = busy;
    if (busy)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

void QXVfrmRepairSummary::Calculate()
{
    if (m_disabled)
        return;
    setBusy(true);
    QXVclsRepairSummary report;
    report.setReportdate(m_start->date());
    qevClsErrorMsgs errors;
    if (m_client.getRepairSummaryReport(report, errors)) {
        TableWidgetGridSink grid(m_grid);
        report.FillGrid(grid);
        for (int row = 1; row < m_grid->rowCount(); ++row)
            for (int column = 2; column <= 7; ++column)
                if (QTableWidgetItem* cell = m_grid->item(row, column))
                    cell->setText(ReportWindow::standard(cell->text()));
        QXVmodReports::sizeGridColumns(grid, 0);
    } else {
        MessageBox::error(QStringLiteral("An Error Has Occured: ") + errors.Display());
    }
    setBusy(false);
}

fuvFrmPrintPreview* QXVfrmRepairSummary::frmPrintPreview() const
{
    return m_printout->preview();
}

void QXVfrmRepairSummary::Print()
{
    GridTablePreview::Table table;
    table.atOwner = true;
    m_printout->show(*m_grid, table, title(), title());
}

bool QXVfrmRepairSummary::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress &&
        m_copyAnchor->handleKey(*static_cast<QKeyEvent*>(event)))
        return true;
    return QDialog::eventFilter(watched, event);
}

void QXVfrmRepairSummary::keyPressEvent(QKeyEvent* event)
{
    if (m_copyAnchor->handleKey(*event))
        return;
    QDialog::keyPressEvent(event);
}

void QXVfrmRepairSummary::closeEvent(QCloseEvent* event)
{
    if (m_disabled) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
