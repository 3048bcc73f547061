#include "contract/ui/fuvFrmScheduleTabs.h"

#include "common/ValueText.h"
#include "contract/fuvClsAmountFinanced.h"
#include "contract/fuvClsAprTable.h"
#include "contract/fuvClsContract.h"
#include "contract/fuvClsHalfTablePrint.h"
#include "contract/fuvClsPaymentSchedule.h"
#include "contract/ui/fuvModWizardPageLook.h"
#include "controls/fuvCtlNumberBox.h"
#include "printing/fuvClsCanvas.h"
#include "printing/fuvClsRectangle.h"
#include "printing/fuvCtlPainter.h"
#include "printing/ui/fuvFrmPrintPreview.h"

#include <QFontMetricsF>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPalette>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>
#include <utility>

namespace fuvFrmScheduleTabsParts {

// The designed widths of a schedule's columns in twips, at 15 twips a pixel.
void layoutScheduleColumns(QTableWidget& grid)
{
    const int widths[] = {360, 945, 450, 960, 960};
    for (int column = 0; column < 5; ++column)
        grid.setColumnWidth(column, widths[column] / 15 + 8);
}

// Widens a column whose texts do not fit its designed width (a date of two
// digit month and day, a balance in the ten thousands), so that no cell is
// cut to an ellipsis; a column is never made narrower than designed.
void fitColumnsToTexts(QTableWidget& grid)
{
    const QFontMetricsF metrics(grid.font());
    // An item view leaves this margin on either side of a cell's text, and
    // the grid line takes a pixel; a text is measured to its fraction of a
    // pixel, as the view measures it when it decides to cut it.
    const int margin = grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1;
    const int gridLine = grid.showGrid() ? 1 : 0;
    for (int column = 0; column < grid.columnCount(); ++column) {
        qreal widest = 0;
        for (int row = 0; row < grid.rowCount(); ++row)
            if (const QTableWidgetItem* cell = grid.item(row, column))
                widest = qMax(widest, metrics.horizontalAdvance(cell->text()));
        const int needed = int(std::ceil(widest)) + 2 * margin + gridLine;
        if (needed > grid.columnWidth(column))
            grid.setColumnWidth(column, needed);
    }
}

fuvCtlNumberBox* shownBox(QWidget* parent, const QString& name, const QString& format)
{
    auto* box = fuvModWizardPageLook::numberBox(parent, name, format, -99999999, 99999999);
    box->setEnabled(false);
    return box;
}

QLabel* label(QWidget* parent, const QString& name, const QString& text)
{
    auto* shown = new QLabel(text, parent);
    shown->setObjectName(name);
    return shown;
}

// A schedule grid's cells: right-aligned, centred vertically.
void setCell(QTableWidget* grid, int row, int column, const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->setItem(row, column, item);
}

// The schedule grids' rows before the first filling; the grid keeps at least
// these, so a short contract leaves empty rows below its last payment.
constexpr int designedScheduleRows = 12;

} // namespace fuvFrmScheduleTabsParts

using namespace fuvFrmScheduleTabsParts;

fuvFrmScheduleTabs::fuvFrmScheduleTabs(const fuvClsAprTable& aprTable, QWidget* parent)
    : QTabWidget(parent), m_aprTable(aprTable)
{
    setObjectName(QStringLiteral("tabSchedule"));
    addTab(buildAprTab(), QStringLiteral("APR Table"));
    m_loan.loan = true;
    addTab(buildScheduleTab(m_contract), QStringLiteral("Contract Schedule"));
    addTab(buildScheduleTab(m_loan), QStringLiteral("Loan Schedule"));
}

fuvFrmScheduleTabs::~fuvFrmScheduleTabs() = default;

QWidget* fuvFrmScheduleTabs::buildAprTab()
{
    auto* tab = new QWidget(this);
    auto* box = new QVBoxLayout(tab);
    auto* bands = new QGridLayout;
    const QStringList ages{QStringLiteral("Vehicle Age"), QStringLiteral(" New "),
                           QStringLiteral("1-2 years"), QStringLiteral("3-4 years"),
                           QStringLiteral("5+ years")};
    const QStringList rates{QStringLiteral("Max Add-On"), QStringLiteral("7.50% "),
                            QStringLiteral("10.00% "), QStringLiteral("12.50% "),
                            QStringLiteral("15.00% ")};
    for (int index = 0; index <= fuvClsAprTable::BandCount; ++index) {
        m_lblVehicleAge << label(tab, QStringLiteral("lblVehicleAge%1").arg(index), ages[index]);
        m_lblAddOnRate << label(tab, QStringLiteral("lblAddOnRate%1").arg(index), rates[index]);
        for (QLabel* cell : {m_lblVehicleAge.last(), m_lblAddOnRate.last()})
            cell->setAutoFillBackground(true);
        bands->addWidget(m_lblVehicleAge.last(), 0, index);
        bands->addWidget(m_lblAddOnRate.last(), 1, index);
    }
    bands->addWidget(label(tab, QStringLiteral("lblMonthlyApr"), QStringLiteral(" Months")), 2, 0);
    bands->addWidget(label(tab, QStringLiteral("lblAprPercent"), QStringLiteral("Max APR")), 2, 1,
                     1, fuvClsAprTable::BandCount, Qt::AlignHCenter);
    box->addLayout(bands);

    m_flxAprTable = new QTableWidget(m_aprTable.rows(), 5, tab);
    m_flxAprTable->setObjectName(QStringLiteral("flxAprTable"));
    m_flxAprTable->horizontalHeader()->setVisible(false);
    m_flxAprTable->verticalHeader()->setVisible(false);
    m_flxAprTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_flxAprTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_flxAprTable->setSelectionBehavior(QAbstractItemView::SelectItems);
    loadAprTable();
    m_flxAprTable->verticalHeader()->setDefaultSectionSize(22);
    box->addWidget(m_flxAprTable);
    return tab;
}

void fuvFrmScheduleTabs::loadAprTable()
{
    for (int r = 0; r < m_aprTable.rows(); ++r) {
        for (int c = 0; c < 5; ++c)
            setCell(m_flxAprTable, r, c, m_aprTable.text(r, c));
    }
    // The designed widths in twips (615 and 765), at 15 twips a pixel, with
    // the same padding as the schedule grids.
    m_flxAprTable->setColumnWidth(0, 615 / 15 + 8);
    for (int c = 1; c < 5; ++c)
        m_flxAprTable->setColumnWidth(c, 765 / 15 + 8);
}

void fuvFrmScheduleTabs::layoutContractGrid()
{
    fuvFrmScheduleTabsParts::layoutScheduleColumns(*m_contract.grid);
}

void fuvFrmScheduleTabs::layoutLoanGrid()
{
    fuvFrmScheduleTabsParts::layoutScheduleColumns(*m_loan.grid);
}

void fuvFrmScheduleTabs::layoutGrid(const Schedule& schedule)
{
    if (schedule.loan)
        layoutLoanGrid();
    else
        layoutContractGrid();
}

QWidget* fuvFrmScheduleTabs::buildScheduleTab(Schedule& schedule)
{
    const QString kind = schedule.loan ? QStringLiteral("Loan") : QStringLiteral("Contract");
    auto* tab = new QWidget(this);
    auto* box = new QVBoxLayout(tab);
    auto* boxes = new QGridLayout;
    const QString money = QStringLiteral("$#,##0.00");
    if (schedule.loan) {
        schedule.principal = shownBox(tab, QStringLiteral("numLoanPrincipal"), money);
        schedule.payment =
            shownBox(tab, QStringLiteral("numLoanPayment"), QStringLiteral("~$#,##0.00"));
        schedule.apr = shownBox(tab, QStringLiteral("numLoanApr"), QStringLiteral("0.00%"));
        boxes->addWidget(label(tab, QStringLiteral("lblLoanPrinciple"),
                               QStringLiteral(" Unpaid Balance Plus Itemized Charges")),
                         0, 0);
        boxes->addWidget(label(tab, QStringLiteral("lblLoanPayment"),
                               QStringLiteral(" Principal Portion of  Payment")),
                         1, 0);
        boxes->addWidget(
            label(tab, QStringLiteral("lblLoanApr"), QStringLiteral(" Effective Rate")), 2, 0);
    } else {
        schedule.principal = shownBox(tab, QStringLiteral("numAmountFinanced"), money);
        schedule.payment = shownBox(tab, QStringLiteral("numContractPayment"), money);
        schedule.apr = shownBox(tab, QStringLiteral("numContractApr"), QStringLiteral("0.00%"));
        boxes->addWidget(
            label(tab, QStringLiteral("lblAmountFinanced"), QStringLiteral(" Amount Financed")), 0,
            0);
        boxes->addWidget(
            label(tab, QStringLiteral("lblContractPayment"), QStringLiteral(" Payment Amount")), 1,
            0);
        boxes->addWidget(
            label(tab, QStringLiteral("lblContractApr"), QStringLiteral(" Annual Percentage Rate")),
            2, 0);
    }
    boxes->addWidget(schedule.principal, 0, 1);
    boxes->addWidget(schedule.payment, 1, 1);
    boxes->addWidget(schedule.apr, 2, 1);
    boxes->setColumnStretch(2, 1);
    box->addLayout(boxes);

    schedule.grid = new QTableWidget(designedScheduleRows, 5, tab);
    schedule.grid->setObjectName(QStringLiteral("flx") + kind + QStringLiteral("Schedule"));
    schedule.grid->horizontalHeader()->setVisible(false);
    schedule.grid->verticalHeader()->setVisible(false);
    schedule.grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    schedule.grid->verticalHeader()->setDefaultSectionSize(22);

    // The headings are labels of their own, each as wide as its column and
    // standing over it, whatever width the column takes.
    const QString prefix = QStringLiteral("lbl") + kind;
    auto* headings = new QHBoxLayout;
    headings->setSpacing(0);
    headings->setContentsMargins(schedule.grid->frameWidth(), 0, 0, 0);
    const std::pair<const char*, QString> texts[] = {
        {"PaymentNumber", QStringLiteral("#")},
        {"PaymentDate", QStringLiteral(" Date")},
        {"PaymentDays", QStringLiteral(" Days")},
        {"PaymentInterest", QStringLiteral("Interest")},
        {"Balance", QStringLiteral("Balance")}};
    for (const auto& [name, text] : texts) {
        schedule.headings << label(tab, prefix + QString::fromLatin1(name), text);
        headings->addWidget(schedule.headings.last());
    }
    headings->addStretch(1);
    box->addLayout(headings);
    connect(schedule.grid->horizontalHeader(), &QHeaderView::sectionResized, this,
            [&schedule](int column, int, int width) {
                if (column >= 0 && column < schedule.headings.size())
                    schedule.headings[column]->setFixedWidth(width);
            });
    layoutGrid(schedule);
    for (int column = 0; column < schedule.headings.size(); ++column)
        schedule.headings[column]->setFixedWidth(schedule.grid->columnWidth(column));
    box->addWidget(schedule.grid, 1);

    auto* totals = new QHBoxLayout;
    schedule.totalDays = shownBox(tab, QStringLiteral("num") + kind + QStringLiteral("TotalDays"),
                                  QStringLiteral("0"));
    schedule.totalInterest =
        shownBox(tab, QStringLiteral("num") + kind + QStringLiteral("TotalInterest"), money);
    schedule.endingBalance =
        shownBox(tab, QStringLiteral("num") + kind + QStringLiteral("EndingBalance"), money);
    totals->addStretch();
    for (fuvCtlNumberBox* total :
         {schedule.totalDays, schedule.totalInterest, schedule.endingBalance})
        totals->addWidget(total);
    box->addLayout(totals);
    return tab;
}

void fuvFrmScheduleTabs::showContract(const fuvClsContract& contract)
{
    m_contract.principal->setValue(contract.AmountFinanced()->AmountFinanced());
    m_contract.payment->setValue(contract.ContractPayment());
    m_contract.apr->setValue(contract.ContractApr());
    m_loan.principal->setValue(contract.LoanPrincipal());
    m_loan.payment->setValue(contract.LoanPayment());
    m_loan.apr->setValue(contract.LoanApr());
}

void fuvFrmScheduleTabs::showMaxApr(const fuvClsContract& contract)
{
    const auto cell = m_aprTable.markedCell(contract);
    m_flxAprTable->clearSelection();
    if (!cell) {
        // Longer than the table: nothing is marked, the last rows are shown
        // and the band labels keep their colours.
        m_flxAprTable->setCurrentItem(nullptr);
        scrollAprTableTo(m_aprTable.rows() - 6);
        return;
    }
    m_flxAprTable->setCurrentCell(cell->row, cell->column);
    highlightVehicleAge(cell->column);
    highlightAddOnRate(cell->column);
    scrollAprTableTo(cell->row >= 6 ? cell->row - 5 : 0);
}

void fuvFrmScheduleTabs::scrollAprTableTo(int topRow)
{
    m_flxAprTable->scrollToItem(m_flxAprTable->item(qMax(0, topRow), 0),
                                QAbstractItemView::PositionAtTop);
}

namespace fuvFrmScheduleTabsParts {

// The band's label in the grid's active selection colours, the others in its
// plain ones. The active colours: the tabs are disabled while the contract is
// figured.
void highlightLabels(const QTableWidget& aprGrid, const QList<QLabel*>& labels, int column)
{
    const QPalette grid = aprGrid.palette();
    for (int band = 1; band <= fuvClsAprTable::BandCount; ++band) {
        const bool marked = band == column;
        QLabel* shown = labels[band];
        QPalette colours = shown->palette();
        colours.setColor(QPalette::Window, grid.color(QPalette::Active, marked ? QPalette::Highlight
                                                                               : QPalette::Base));
        colours.setColor(
            QPalette::WindowText,
            grid.color(QPalette::Active, marked ? QPalette::HighlightedText : QPalette::Text));
        shown->setPalette(colours);
    }
}

} // namespace fuvFrmScheduleTabsParts

void fuvFrmScheduleTabs::highlightVehicleAge(int column)
{
    fuvFrmScheduleTabsParts::highlightLabels(*m_flxAprTable, m_lblVehicleAge, column);
}

void fuvFrmScheduleTabs::highlightAddOnRate(int column)
{
    fuvFrmScheduleTabsParts::highlightLabels(*m_flxAprTable, m_lblAddOnRate, column);
}

void fuvFrmScheduleTabs::clearContractSchedule(int designedRows)
{
    clearSchedule(m_contract, designedRows);
}

int fuvFrmScheduleTabs::contractGridRowCount() const
{
    return m_contract.grid->rowCount();
}

void fuvFrmScheduleTabs::clearLoanSchedule(int designedRows)
{
    clearSchedule(m_loan, designedRows);
}

void fuvFrmScheduleTabs::clearSchedule(Schedule& schedule, int designedRows)
{
    schedule.grid->scrollToTop();
    schedule.grid->clearContents();
    schedule.grid->setRowCount(designedRows);
    layoutGrid(schedule);
    for (fuvCtlNumberBox* total :
         {schedule.totalDays, schedule.totalInterest, schedule.endingBalance})
        total->setValue(0);
}

void fuvFrmScheduleTabs::fillContractSchedule(fuvClsContract& contract)
{
    fillSchedule(m_contract, contract);
}

void fuvFrmScheduleTabs::fillLoanSchedule(fuvClsContract& contract)
{
    fillSchedule(m_loan, contract);
}

void fuvFrmScheduleTabs::fillSchedule(Schedule& schedule, fuvClsContract& contract)
{
    const auto dates = contract.PaymentSchedule();
    const double payment = schedule.payment->value();
    const double apr = schedule.apr->value();
    double balance = schedule.principal->value();
    const int count = dates->NumberOfPayments();
    QTableWidget* grid = schedule.grid;
    int& rowsSeen = schedule.loan ? loanGridRowsSeen : contractGridRowsSeen;
    if (rowsSeen < 0)
        rowsSeen = grid->rowCount();
    grid->setUpdatesEnabled(false);
    grid->clearContents();
    grid->setRowCount(qMax(count, rowsSeen));
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    int totalDays = 0;
    for (int n = 1; n <= count; ++n) {
        double days = 0;
        double interest = 0;
        contract.makePayment(n, payment, days, interest, balance, apr);
        totalDays += int(days);
        const QDate due = dates->paymentDate(n);
        setCell(grid, n - 1, 0, QString::number(n));
        setCell(grid, n - 1, 1, ValueText::fromDate(due));
        setCell(grid, n - 1, 2, QLocale().toString(int(days)));
        setCell(grid, n - 1, 3, us.toString(interest, 'f', 2));
        setCell(grid, n - 1, 4, us.toString(balance, 'f', 2));
    }
    fuvFrmScheduleTabsParts::fitColumnsToTexts(*grid);
    grid->setUpdatesEnabled(true);
    schedule.totalDays->setValue(totalDays);
    schedule.totalInterest->setValue(schedule.loan ? contract.LoanInterest()
                                                   : contract.ContractInterest());
    schedule.endingBalance->setValue(balance);
}

void fuvFrmScheduleTabs::printTable(bool showPreview)
{
    const int tab = currentIndex();
    static const char* const titles[] = {"APR Table", "Contract Schedule", "Loan Schedule"};
    const QTableWidget* grid = tab == 0 ? m_flxAprTable : tab == 1 ? m_contract.grid : m_loan.grid;
    buildTablePainters(*grid, QString::fromLatin1(titles[tab]), tab == 0);
    frmPrintPreview = std::make_unique<fuvFrmPrintPreview>();
    fuvFrmPrintPreview& preview = *frmPrintPreview;
    preview.setWindowTitle(QStringLiteral("Print Preview - ") + QString::fromLatin1(titles[tab]));
    preview.setEnableEdit(QStringLiteral("False"));
    QObject::connect(&preview, &fuvFrmPrintPreview::Paginate, &preview,
                     [this, &preview](fuvCtlPainter* painter) {
                         preview.setPageCount(m_print->paginate(*painter));
                     });
    QObject::connect(
        &preview, &fuvFrmPrintPreview::PaintPage, &preview,
        [this](qint16 page, fuvCtlPainter* painter) { m_print->paintPage(page, *painter); });
    preview.Painter()->Canvas()->setPaperSize(1);
    preview.Painter()->Canvas()->MinMargins()->Adjust(360, 360, 360, 360);
    if (showPreview) {
        preview.Display(std::nullopt, std::nullopt, std::nullopt, std::nullopt, this, true);
    } else {
        qint16 last = 0;
        preview.PageCount();
        preview.PrintDocument(1, last);
    }
    // The printout is over: the page lets go of its tables and its preview.
    m_print.reset();
    frmPrintPreview.reset();
}

void fuvFrmScheduleTabs::buildTablePainters(const QTableWidget& grid, const QString& title,
                                            bool aprTable)
{
    QVector<QStringList> rows;
    for (int r = 0; r < grid.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid.columnCount(); ++c)
            cells << (grid.item(r, c) ? grid.item(r, c)->text() : QString());
        rows << cells;
    }
    const QStringList headings =
        aprTable ? QStringList{QStringLiteral("Months")}
                 : QStringList{QStringLiteral("#"), QStringLiteral("Date"), QStringLiteral("Days"),
                               QStringLiteral("Interest"), QStringLiteral("Balance")};
    m_print = std::make_unique<fuvClsHalfTablePrint>(title, rows, headings, aprTable);
}
