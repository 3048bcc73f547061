#include "repairs/ui/QXVfrmRepairSummary.h"

#include "common/LanguageSwitch.h"
#include "common/ValueText.h"
#include "common/qevClsErrorMsgs.h"
#include "common/ui/GridCopyAnchor.h"
#include "controls/fuvModControls.h"
#include "deal/QXVmodReports.h"
#include "platform/MessageBox.h"
#include "platform/ui/TableWidgetGridSink.h"
#include "printing/ui/GridTablePreview.h"
#include "repairs/QXVclsRepairSummary.h"
#include "reports/ui/ReportWindow.h"
#include "service/qevClsVoreClient.h"

#include <QCloseEvent>
#include <QDateEdit>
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
    // One fixed heading row of empty cells until the first Calculate: that
    // is what a Print before it prints.
    m_grid->setRowCount(1);
    for (int column = 0; column < m_grid->columnCount(); ++column)
        m_grid->setItem(0, column, new QTableWidgetItem);
    shadeHeadingRow();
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

    // The controls stand at their design places, in twips; resizing moves
    // only what the resize rule names.
    placeAt(m_grid, 315, 240, designWidth - 630, designHeight - 1680);
    placeAt(m_label1, 315, designHeight - 1095, 900, 255);
    placeAt(m_start, 1260, designHeight - 1215, 1575, 375);
    placeAt(m_label2, 3000, designHeight - 1095, 900, 255);
    placeAt(m_end, 3945, designHeight - 1215, 1575, 375);
    placeAt(m_calculate, designWidth - 3645, designHeight - 1215, 1575, 375);
    placeAt(m_print, designWidth - 1965, designHeight - 1215, 1575, 375);
    placeAt(m_progress, 315, designHeight - 735, designWidth - 630, 255);
    resize(fuvModControls::twipsToPixelsX(designWidth),
           fuvModControls::twipsToPixelsY(designHeight));

    connect(m_calculate, &QPushButton::clicked, this, &QXVfrmRepairSummary::Calculate);
    connect(m_print, &QPushButton::clicked, this, &QXVfrmRepairSummary::Print);
    // Row 0 holds the headings: ordinary cells, shaded as a heading.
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
        shadeHeadingRow();
    } else {
        MessageBox::error(QStringLiteral("An Error Has Occured: ") + errors.Display());
    }
    setBusy(false);
}

void QXVfrmRepairSummary::shadeHeadingRow()
{
    const QBrush shade = palette().button();
    for (int column = 0; column < m_grid->columnCount(); ++column)
        if (QTableWidgetItem* cell = m_grid->item(0, column))
            cell->setBackground(shade);
}

void QXVfrmRepairSummary::placeAt(QWidget* control, int left, int top, int width, int height)
{
    control->setGeometry(fuvModControls::twipsToPixelsX(left), fuvModControls::twipsToPixelsY(top),
                         fuvModControls::twipsToPixelsX(width),
                         fuvModControls::twipsToPixelsY(height));
}

void QXVfrmRepairSummary::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    const int w = int(width() * fuvModControls::twipsPerPixelX());
    const int h = int(height() * fuvModControls::twipsPerPixelY());
    if (w <= 1965 || h <= 1680)
        return;
    using fuvModControls::twipsToPixelsX;
    using fuvModControls::twipsToPixelsY;
    m_grid->resize(twipsToPixelsX(w - 630), twipsToPixelsY(h - 1680));
    m_print->move(twipsToPixelsX(w - 1965), twipsToPixelsY(h - 1215));
    m_calculate->move(twipsToPixelsX(w - 3645), twipsToPixelsY(h - 1215));
    m_progress->move(m_progress->x(), twipsToPixelsY(h - 735));
    for (QWidget* picker : {m_start, m_end})
        picker->move(picker->x(), twipsToPixelsY(h - 1215));
    for (QWidget* label : {m_label1, m_label2})
        label->move(label->x(), twipsToPixelsY(h - 1095));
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
