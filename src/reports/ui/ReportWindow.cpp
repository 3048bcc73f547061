#include "reports/ui/ReportWindow.h"

#include "common/qevClsErrorMsgs.h"
#include "common/ui/GridCopyAnchor.h"
#include "common/ui/modMainForm.h"
#include "controls/fuvModControls.h"
#include "platform/MessageBox.h"
#include "printing/ui/fuvModPrintGrid.h"
#include "reports/ReportCells.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QProgressBar>
#include <QTableWidget>
#include <algorithm>

ReportWindow::ReportWindow(qevClsVoreClient& client, qint32 user, QWidget* parent)
    : QDialog(parent), m_client(client), m_user(user)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_grid = new QTableWidget(1, 2, this);
    m_grid->setObjectName(QStringLiteral("MSFlexGrid1"));
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A report cell is one line: an amount broken at its comma ("7," over
    // "865.47") reads as two numbers.
    m_grid->setWordWrap(false);
    m_grid->setProperty(fuvModPrintGrid::fixedRowsProperty, m_fixedRows);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("prgProgress"));
    m_progress->setTextVisible(false);
    m_copyAnchor = GridCopyAnchor::onCellGrid(m_grid, m_fixedRows, m_fixedCols);
    modMainForm::installBusyCloseGuard(this);
}

ReportWindow::~ReportWindow() = default;

bool ReportWindow::disabled() const
{
    return modMainForm::isBusy(this);
}

qint16 ReportWindow::selStartRow() const
{
    return qint16(m_copyAnchor->row());
}

qint16 ReportWindow::selStartCol() const
{
    return qint16(m_copyAnchor->column());
}

QString ReportWindow::standard(const QString& text)
{
    bool isNumber = false;
    const double value = text.toDouble(&isNumber);
    if (!isNumber)
        return text;
    return ReportCells::standard(value);
}

int ReportWindow::contentWidth(int column) const
{
    const QFontMetrics metrics(m_grid->font());
    int widest = 0;
    for (int row = 0; row < m_grid->rowCount(); ++row)
        if (const QTableWidgetItem* cell = m_grid->item(row, column))
            widest = std::max(widest, metrics.horizontalAdvance(cell->text()));
    // The cell's own margins, and room for the printer's font, which runs a
    // little wider than the screen's.
    return widest == 0 ? 0 : widest + 2 * metrics.averageCharWidth();
}

void ReportWindow::setFixedCells(int rows, int cols)
{
    m_fixedRows = rows;
    m_fixedCols = cols;
    m_copyAnchor->setFixedCells(rows, cols);
    m_grid->setProperty(fuvModPrintGrid::fixedRowsProperty, rows);
}

void ReportWindow::shadeFixedCells()
{
    const QBrush shade = palette().button();
    for (int row = 0; row < m_grid->rowCount(); ++row)
        for (int column = 0; column < m_grid->columnCount(); ++column)
            if (row < m_fixedRows || column < m_fixedCols)
                if (QTableWidgetItem* cell = m_grid->item(row, column))
                    cell->setBackground(shade);
}

bool ReportWindow::runReport(const std::function<bool(qevClsErrorMsgs&)>& operation,
                             qevClsErrorMsgs& errors, bool messagesOnNextLine,
                             const std::function<void()>& fill)
{
    modMainForm::beginBusy(this);
    const bool succeeded = operation(errors);
    if (succeeded && fill)
        fill();
    if (!succeeded)
        MessageBox::show(QStringLiteral("An Error Has Occured: ") +
                             (messagesOnNextLine ? QStringLiteral("\r\n") : QString()) +
                             errors.Display(),
                         QStringLiteral("Error."));
    modMainForm::endBusy(this);
    return succeeded;
}

void ReportWindow::placeAt(QWidget* control, int left, int top, int width, int height)
{
    using fuvModControls::twipsToPixelsX;
    using fuvModControls::twipsToPixelsY;
    control->setGeometry(twipsToPixelsX(left), twipsToPixelsY(top), twipsToPixelsX(width),
                         twipsToPixelsY(height));
}

void ReportWindow::sizeInside(int width, int height)
{
    resize(fuvModControls::twipsToPixelsX(width), fuvModControls::twipsToPixelsY(height));
}

void ReportWindow::watchKeys()
{
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

bool ReportWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        if (m_copyAnchor->handleKey(*static_cast<QKeyEvent*>(event)))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void ReportWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    placeAgain();
}

void ReportWindow::placeAgain()
{
    placeControls(int(width() * fuvModControls::twipsPerPixelX()),
                  int(height() * fuvModControls::twipsPerPixelY()));
}

bool ReportWindow::firstActivation(const QEvent* event)
{
    if (event->type() == QEvent::Hide)
        m_activated = false;
    if (event->type() != QEvent::WindowActivate || m_activated)
        return false;
    m_activated = true;
    return true;
}
