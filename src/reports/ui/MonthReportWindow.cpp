#include "reports/ui/MonthReportWindow.h"

#include "common/qevClsErrorMsgs.h"
#include "common/ui/modMainForm.h"
#include "controls/fuvModControls.h"
#include "deal/QXVmodReports.h"
#include "platform/MessageBox.h"
#include "platform/ui/TableWidgetGridSink.h"

#include <QDateEdit>
#include <QHeaderView>
#include <QKeyEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>

MonthReportWindow::MonthReportWindow(qevClsVoreClient& client, qint32 user,
                                     const QString& pickerName, QWidget* parent)
    : QDialog(parent), m_client(client), m_user(user)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_grid = new QTableWidget(2, 2, this);
    m_grid->setObjectName(QStringLiteral("MSFlexGrid1"));
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_picker = new QDateEdit(this);
    m_picker->setObjectName(pickerName);
    m_picker->setDisplayFormat(QStringLiteral("MM/yyyy"));
    m_picker->setCalendarPopup(true);
    m_picker->setDate(previousMonth(QDate::currentDate()));
    m_calculate = new QPushButton(this);
    m_calculate->setObjectName(QStringLiteral("cmbCalculate"));
    m_calculate->setAutoDefault(false);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("prgProgress"));
    m_progress->setTextVisible(false);
    connect(m_calculate, &QPushButton::clicked, this, &MonthReportWindow::Calculate);
    connect(m_grid, &QTableWidget::cellPressed, this, [this](int row, int column) {
        m_anchorRow = row;
        m_anchorCol = column;
    });
    modMainForm::installBusyCloseGuard(this);
}

MonthReportWindow::~MonthReportWindow() = default;

bool MonthReportWindow::disabled() const
{
    return modMainForm::isBusy(this);
}

QDate MonthReportWindow::pickedMonth() const
{
    const QDate picked = m_picker->date();
    return QDate(picked.year(), picked.month(), 1);
}

void MonthReportWindow::Calculate()
{
    if (disabled())
        return;
    m_calculate->setEnabled(false);
    qevClsErrorMsgs errors;
    modMainForm::beginBusy(this);
    const bool calculated = calculateReport(pickedMonth(), errors);
    modMainForm::endBusy(this);
    if (!calculated) {
        // The grid keeps the report it showed.
        MessageBox::error(QStringLiteral("An Error Has Occured: ") + errors.Display());
    } else {
        TableWidgetGridSink grid(m_grid);
        if (fillGrid(grid, errors)) {
            QXVmodReports::sizeGridColumns(grid, 1);
            shadeFixedCells();
        }
    }
    m_calculate->setEnabled(true);
}

void MonthReportWindow::placeAt(QWidget* control, int left, int top, int width, int height)
{
    using fuvModControls::twipsToPixelsX;
    using fuvModControls::twipsToPixelsY;
    control->setGeometry(twipsToPixelsX(left), twipsToPixelsY(top), twipsToPixelsX(width),
                         twipsToPixelsY(height));
}

QDate MonthReportWindow::previousMonth(const QDate& today)
{
    const QDate lastMonth = today.addMonths(-1);
    return QDate(lastMonth.year(), lastMonth.month(), 1);
}

void MonthReportWindow::shadeFixedCells()
{
    // The heading row and the label column look like the grid's headers.
    const QBrush shade = palette().button();
    for (int row = 0; row < m_grid->rowCount(); ++row)
        for (int column = 0; column < m_grid->columnCount(); ++column)
            if (row == 0 || column == 0)
                if (QTableWidgetItem* cell = m_grid->item(row, column))
                    cell->setBackground(shade);
}

bool MonthReportWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        m_picker->setDate(previousMonth(QDate::currentDate()));
    return QDialog::event(event);
}

void MonthReportWindow::watchKeys()
{
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

bool MonthReportWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Copy)) {
            modMainForm::copyGridSelection(m_grid, m_anchorRow, m_anchorCol, 1, 1);
            return true;
        }
        if (key->matches(QKeySequence::SelectAll)) {
            modMainForm::selectAllGridCells(m_grid);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void MonthReportWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    placeControls(int(width() * fuvModControls::twipsPerPixelX()),
                  int(height() * fuvModControls::twipsPerPixelY()));
}
