#include "reports/ui/QXVfrmNotePrincipalReport.h"

#include "common/qevClsErrorMsgs.h"
#include "controls/fuvModControls.h"
#include "platform/MessageBox.h"
#include "platform/ui/TableWidgetGridSink.h"
#include "printing/ui/fuvModPrintGrid.h"
#include "reports/QXVclsNotePrincipalBalReport.h"
#include "reports/ReportCells.h"
#include "service/qevClsVoreClient.h"

#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <cmath>

namespace QXVfrmNotePrincipalReportLayout {

constexpr int kColumns = QXVclsNotePrincipalBalReport::kCells;
constexpr int kBalance = kColumns - 1;

QLabel* label(QWidget* parent, const QString& name, const QString& text)
{
    auto* control = new QLabel(text, parent);
    control->setObjectName(name);
    return control;
}

} // namespace QXVfrmNotePrincipalReportLayout

QXVfrmNotePrincipalReport::QXVfrmNotePrincipalReport(qevClsVoreClient& client, qint32 user,
                                                     QWidget* parent)
    : ReportWindow(client, user, parent)
{
    using namespace QXVfrmNotePrincipalReportLayout;
    setObjectName(QStringLiteral("QXVfrmNotePrincipalReport"));
    setWindowTitle(QStringLiteral("Note Principal Balance Report"));
    MSFlexGrid1()->setColumnCount(kColumns);
    m_picker = new QDateEdit(QDate::currentDate(), this);
    m_picker->setObjectName(QStringLiteral("DTPicker1"));
    m_picker->setDisplayFormat(QStringLiteral("M/d/yyyy"));
    m_picker->setCalendarPopup(true);
    m_calculate = new QPushButton(QStringLiteral("Calculate"), this);
    m_calculate->setObjectName(QStringLiteral("cmbCalculate"));
    m_print = new QPushButton(QStringLiteral("Print"), this);
    m_print->setObjectName(QStringLiteral("cmdPrint"));
    for (QPushButton* button : {m_calculate, m_print})
        button->setAutoDefault(false);
    QLabel* totalCaption = label(this, QStringLiteral("lblTotal"), QStringLiteral("Total :  "));
    m_total = label(this, QStringLiteral("lblTotalValue"), QString());
    QLabel* countCaption =
        label(this, QStringLiteral("Label1"), QStringLiteral("Active Accounts :  "));
    m_count = label(this, QStringLiteral("lblAccCount"), QString());
    for (QLabel* caption : {totalCaption, countCaption})
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    placeAt(MSFlexGrid1(), 240, 240, 6135, 4815);
    // Wider than the classic picker: the full date must show.
    placeAt(m_picker, 240, 5280, 1575, 375);
    placeAt(totalCaption, 1920, 5280, 960, 375);
    placeAt(m_total, 2880, 5280, 1215, 375);
    placeAt(m_calculate, 4320, 5280, 975, 375);
    placeAt(m_print, 5400, 5280, 975, 375);
    placeAt(countCaption, 1440, 5640, 1440, 375);
    placeAt(m_count, 2880, 5640, 1215, 375);
    placeAt(prgProgress(), 120, 6000, 6375, 255);
    prgProgress()->hide();
    m_edit = new QMenu(QStringLiteral("Edit"), this);
    m_edit->setObjectName(QStringLiteral("mnuEdit"));
    QAction* copy = m_edit->addAction(QStringLiteral("Copy"));
    copy->setObjectName(QStringLiteral("mnuCopy"));
    connect(copy, &QAction::triggered, this, &QXVfrmNotePrincipalReport::Copy);
    MSFlexGrid1()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(MSFlexGrid1(), &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        m_edit->popup(MSFlexGrid1()->viewport()->mapToGlobal(at));
    });
    connect(m_calculate, &QPushButton::clicked, this, &QXVfrmNotePrincipalReport::Calculate);
    connect(m_print, &QPushButton::clicked, this, &QXVfrmNotePrincipalReport::Print);
    writeHeadings();
    setFixedSize(fuvModControls::twipsToPixelsX(6630), fuvModControls::twipsToPixelsY(6300));
    watchKeys();
}

QXVfrmNotePrincipalReport::~QXVfrmNotePrincipalReport() = default;

void QXVfrmNotePrincipalReport::writeHeadings()
{
    QTableWidget* grid = MSFlexGrid1();
    grid->clearContents();
    grid->setRowCount(1);
    TableWidgetGridSink sink(grid);
    const QStringList headings{QStringLiteral("Stock ID"), QStringLiteral("Last Name"),
                               QStringLiteral("First Name"), QStringLiteral("Principal Balance")};
    for (int column = 0; column < headings.size(); ++column)
        sink.setText(0, column, headings.at(column));
}

void QXVfrmNotePrincipalReport::Calculate()
{
    if (disabled())
        return;
    writeHeadings();
    QXVclsNotePrincipalBalReport report;
    report.setReportdate(m_picker->date());
    qevClsErrorMsgs errors;
    const bool calculated = runReport(
        [this, &report](qevClsErrorMsgs& list) {
            return client().getNotePrincipalBallanceReport(user(), report, list);
        },
        errors, false,
        [this, &report] {
            TableWidgetGridSink grid(MSFlexGrid1());
            report.FillGrid(grid);
            showResult();
        });
    m_count->setText(QString::number(MSFlexGrid1()->rowCount() - 1));
    // The report still shows when its check list could not be written.
    if (calculated && !report.checkListFailure().isEmpty())
        MessageBox::error(QStringLiteral("The check list ") + report.checkListFile() +
                          QStringLiteral(" could not be written: ") + report.checkListFailure());
}

void QXVfrmNotePrincipalReport::showResult()
{
    using namespace QXVfrmNotePrincipalReportLayout;
    QTableWidget* grid = MSFlexGrid1();
    const double widthTwips = grid->width() * fuvModControls::twipsPerPixelX();
    for (int column = 0; column < kColumns; ++column) {
        if (QTableWidgetItem* heading = grid->item(0, column))
            heading->setTextAlignment(Qt::AlignCenter);
        grid->setColumnWidth(column, fuvModControls::twipsToPixelsX(
                                         int(std::lround((widthTwips - 400) / kColumns))));
    }
    double total = 0;
    for (int row = 1; row < grid->rowCount(); ++row) {
        QTableWidgetItem* cell = grid->item(row, kBalance);
        if (!cell)
            continue;
        cell->setText(standard(cell->text()));
        cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The total adds the balances as they are shown, so it always agrees
        // with the column a dealer adds up by hand.
        bool isNumber = false;
        const double value = QLocale().toDouble(cell->text(), &isNumber);
        if (isNumber)
            total += value;
    }
    m_total->setText(ReportCells::standard(total));
    shadeFixedCells();
}

QString QXVfrmNotePrincipalReport::printTitle() const
{
    return QStringLiteral("Note Principal Balance Report for ") +
           m_picker->date().toString(QStringLiteral("MM/yyyy"));
}

void QXVfrmNotePrincipalReport::Print()
{
    fuvModPrintGrid::printGrid(MSFlexGrid1(), printTitle());
}

void QXVfrmNotePrincipalReport::Copy()
{
    QTableWidget* grid = MSFlexGrid1();
    // The clipboard is emptied first, so nothing selected copies nothing.
    QApplication::clipboard()->clear();
    const QList<QTableWidgetSelectionRange> ranges = grid->selectedRanges();
    if (ranges.isEmpty())
        return;
    const QTableWidgetSelectionRange& range = ranges.first();
    QStringList rows;
    for (int row = range.topRow(); row <= range.bottomRow(); ++row) {
        QStringList cells;
        for (int column = range.leftColumn(); column <= range.rightColumn(); ++column) {
            const QTableWidgetItem* cell = grid->item(row, column);
            cells.append(cell ? cell->text() : QString());
        }
        rows.append(cells.join(QLatin1Char('\t')));
    }
    QApplication::clipboard()->setText(rows.join(QLatin1Char('\r')));
}

bool QXVfrmNotePrincipalReport::event(QEvent* event)
{
    if (firstActivation(event))
        m_picker->setDate(QDate::currentDate());
    return ReportWindow::event(event);
}

void QXVfrmNotePrincipalReport::placeControls(int width, int height)
{
    // The window keeps its size: nothing moves.
    Q_UNUSED(width);
    Q_UNUSED(height);
}
