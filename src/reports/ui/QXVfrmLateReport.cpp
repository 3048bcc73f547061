#include "reports/ui/QXVfrmLateReport.h"
#include "reports/ui/WrappedCaptionButton.h"

#include "common/LanguageSwitch.h"
#include "common/qevClsErrorMsgs.h"
#include "controls/fuvCtlNumberBox.h"
#include "controls/fuvModControls.h"
#include "deal/qevClsDealList.h"
#include "letters/LetterAccount.h"
#include "letters/LetterFile.h"
#include "letters/LetterPainter.h"
#include "letters/LetterTemplates.h"
#include "letters/ui/LetterLocation.h"
#include "letters/ui/PreviewLetterSurface.h"
#include "platform/DataFolder.h"
#include "platform/MessageBox.h"
#include "platform/ui/TableWidgetGridSink.h"
#include "printing/ui/fuvCtlPrintPreview.h"
#include "printing/ui/fuvModPrintGrid.h"
#include "records/qevClsComment.h"
#include "reports/LateLetters.h"
#include "reports/QXVclsLateReport.h"
#include "service/qevClsVoreClient.h"

#include <QDateEdit>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>
#include <cmath>

namespace QXVfrmLateReportLayout {

constexpr int kColumns = QXVclsLateReport::kCells;
constexpr int kMinWidth = 7695;
constexpr int kMinHeight = 8580;
// The sizable window's border and title bar, which the placement rules count in.
constexpr int kFrameWidth = 165;
constexpr int kFrameHeight = 405;
// The progress bar's height (twips): it ends inside the window's lower edge,
// 240 twips below its top.
constexpr int kBarHeight = 225;
constexpr int kDaysColumn = 3;
// The width (twips) of the columns that only the letters read.
constexpr int kNarrowColumn = 2;
// Everything on a late letter stands this far (twips) below its template
// place, clear of the letterhead paper's own heading.
constexpr float kLetterOffset = 1008;

struct Heading {
    int column;
    const char16_t* english;
    const char16_t* spanish;
};

// Columns 6 to 13 carry the letter's address and due figures and stay
// out of sight, without a heading.
constexpr Heading kHeadings[] = {
    {0, u"Customer Name", u"Nombre de Cliente"},
    {1, u"Stock ID", u"No. de Almacenaje"},
    {2, u"Vehicle Info", u"Informacion del Vehículo"},
    {3, u"Days Behind", u"Dias Atrasados"},
    {4, u"Last Actual Payment", u"Ultimo Pago Hecho"},
    {5, u"Amount Behind", u"Cantidad Atrazada"},
    {14, u"Payoff Today", u"Saldo Actual"},
    {15, u"Total Balance", u"Balance Total"},
};

template <typename Control>
Control* named(QWidget* parent, const QString& name, const QString& text)
{
    auto* control = new Control(text, parent);
    control->setObjectName(name);
    return control;
}

fuvCtlNumberBox* numberBox(QWidget* parent, const QString& name, const QString& format)
{
    auto* box = new fuvCtlNumberBox(parent);
    box->setObjectName(name);
    box->setMin(0);
    box->setMax(10000);
    box->setAlignment(1); // right
    if (!format.isEmpty())
        box->setDataFormat(format);
    return box;
}

// While it lives, the letter's hidden columns are the grid's own again, at
// their narrow width: a copy takes their cells as it takes every other
// column's. Nothing is painted meanwhile.
class LetterColumnsInSight {
public:
    LetterColumnsInSight(QTableWidget& grid, bool (*isLetterColumn)(int))
        : m_grid(grid), m_isLetterColumn(isLetterColumn)
    {
        showLetterColumns(true);
    }
    ~LetterColumnsInSight() { showLetterColumns(false); }
    LetterColumnsInSight(const LetterColumnsInSight&) = delete;
    LetterColumnsInSight& operator=(const LetterColumnsInSight&) = delete;

private:
    void showLetterColumns(bool shown)
    {
        for (int column = 0; column < m_grid.columnCount(); ++column)
            if (m_isLetterColumn(column))
                m_grid.setColumnHidden(column, !shown);
    }

    QTableWidget& m_grid;
    bool (*m_isLetterColumn)(int);
};

// The copy key (Ctrl+C), as the grid's copy takes it.
bool isCopyKey(const QEvent& event)
{
    if (event.type() != QEvent::KeyPress)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(event);
    const Qt::KeyboardModifiers held = key.modifiers() & ~Qt::KeypadModifier;
    return key.key() == Qt::Key_C && held.testFlag(Qt::ControlModifier) &&
           !held.testFlag(Qt::AltModifier);
}

// A threshold typed with a fraction: halves go to the even neighbour.
qint32 wholeDays(double value)
{
    return qint32(std::nearbyint(value));
}

} // namespace QXVfrmLateReportLayout

QXVfrmLateReport::QXVfrmLateReport(qevClsVoreClient& client, qint32 user, QWidget* parent)
    : ReportWindow(client, user, parent)
{
    using namespace QXVfrmLateReportLayout;
    setObjectName(QStringLiteral("QXVfrmLateReport"));
    setWindowTitle(QStringLiteral("Late Report"));
    build();
    writeHeadings();
    // Writing the headings left the grid on the last one.
    MSFlexGrid1()->setCurrentCell(0, kColumns - 1);
    // The chooser opens on the first day of last month, the usual period of
    // the comments that the letters leave.
    m_picker->setDate(firstOfPreviousMonth(QDate::currentDate()));
    if (LanguageSwitch::isSpanish())
        SetSpanish();
    connect(m_create, &QPushButton::clicked, this, &QXVfrmLateReport::CreateReport);
    connect(m_print, &QPushButton::clicked, this, &QXVfrmLateReport::PrintList);
    connect(m_printLetters, &QPushButton::clicked, this, &QXVfrmLateReport::PrintLetters);
    connect(m_preview, &fuvCtlPrintPreview::Paint, this, &QXVfrmLateReport::paintLetter);
    setMinimumSize(smallestWidth(), fuvModControls::twipsToPixelsY(kMinHeight - kFrameHeight));
    sizeInside(kMinWidth - kFrameWidth, kMinHeight - kFrameHeight);
    watchKeys();
}

QXVfrmLateReport::~QXVfrmLateReport() = default;

QDate QXVfrmLateReport::firstOfPreviousMonth(const QDate& day)
{
    const QDate first(day.year(), day.month(), 1);
    return first.addMonths(-1);
}

void QXVfrmLateReport::build()
{
    using namespace QXVfrmLateReportLayout;
    QTableWidget* grid = MSFlexGrid1();
    grid->setColumnCount(kColumns);
    grid->setRowCount(1);
    // The letter's columns are narrower than a header section usually goes.
    grid->horizontalHeader()->setMinimumSectionSize(1);
    // Narrower than a pixel they would still draw their lines, a grey strip
    // between "Amount Behind" and "Payoff Today": they are hidden instead,
    // and keep their cells for the letters.
    for (int column = 0; column < kColumns; ++column)
        grid->setColumnHidden(column, isLetterColumn(column));
    // On paper they are part of the list, as narrow as ever.
    grid->setProperty(fuvModPrintGrid::hiddenColumnTwipsProperty, kNarrowColumn);
    m_amountLabel =
        named<QLabel>(this, QStringLiteral("Label5"), QStringLiteral("Minimum Amount Behind"));
    m_sinceLabel = named<QLabel>(this, QStringLiteral("Label4"),
                                 QStringLiteral("Minimum Days Since Last Payment"));
    m_daysLabel =
        named<QLabel>(this, QStringLiteral("Label3"), QStringLiteral("Minimum Days Late"));
    m_dateLabel =
        named<QLabel>(this, QStringLiteral("Label2"), QStringLiteral("Date for Account Comments"));
    m_minAmount = numberBox(this, QStringLiteral("nbxMinBehindAmt"), QStringLiteral("$#,##0.00"));
    m_minSincePayment = numberBox(this, QStringLiteral("nbxMinDaysSincePmt"), QString());
    m_minDaysLate = numberBox(this, QStringLiteral("nbxMinDaysLAte"), QString());
    m_picker = new QDateEdit(this);
    m_picker->setObjectName(QStringLiteral("DTPicker1"));
    m_picker->setCalendarPopup(true);
    m_create =
        named<WrappedCaptionButton>(this, QStringLiteral("Command1"), QStringLiteral("Create Report"));
    m_print = named<WrappedCaptionButton>(this, QStringLiteral("cmdPrint"), QStringLiteral("Print List"));
    m_print->setEnabled(false);
    m_printLetters = named<WrappedCaptionButton>(this, QStringLiteral("cmdPrintLetters"),
                                        QStringLiteral("Print Late Letters"));
    m_printLetters->setEnabled(false);
    for (WrappedCaptionButton* button : {m_create, m_print, m_printLetters})
        button->setAutoDefault(false);
    // The surface the letters are painted on, small among the lower
    // controls; not a place to read them.
    m_preview = new fuvCtlPrintPreview(this);
    m_preview->setObjectName(QStringLiteral("fuvCtlPrintPreview1"));
    for (QLabel* label : {m_amountLabel, m_sinceLabel, m_daysLabel, m_dateLabel})
        label->setWordWrap(true);
    for (QLabel* label : {m_amountLabel, m_sinceLabel, m_daysLabel, m_dateLabel})
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placeAt(m_amountLabel, 240, 0, 1575, 660);
    placeAt(m_minAmount, 1860, 0, 1095, 315);
    placeAt(m_sinceLabel, 3060, 0, 1755, 660);
    placeAt(m_minSincePayment, 4860, 0, 1035, 315);
    placeAt(m_daysLabel, 240, 0, 1575, 660);
    placeAt(m_minDaysLate, 1860, 0, 960, 315);
    // The date box is wide enough for a whole M/d/yyyy date and ends just
    // clear of the buttons at the window's smallest width; its label starts
    // where the narrower number box beside it ends, so the English caption
    // wraps onto two lines above the progress bar.
    placeAt(m_dateLabel, 2880, 0, 1620, 660);
    placeAt(m_picker, 4530, 0, 1455, 315);
    placeAt(m_create, 0, 0, 1455, 315);
    placeAt(m_print, 0, 0, 1455, 315);
    placeAt(m_printLetters, 0, 0, 1530, 315);
    placeAt(m_preview, 6000, 0, 375, 255);
    // The design widths come from another font: the date box is never
    // narrower than its own text needs. The buttons keep theirs, so that
    // they stand inside the window, and fit their captions to them.
    m_picker->resize(std::max(m_picker->width(), m_picker->sizeHint().width()), m_picker->height());
    placeAt(grid, 240, 240, 0, 0);
    placeAt(prgProgress(), 240, 0, 0, kBarHeight);
    setTabOrder(m_minAmount, m_minSincePayment);
    setTabOrder(m_minSincePayment, m_minDaysLate);
    setTabOrder(m_minDaysLate, m_picker);
    setTabOrder(m_picker, m_create);
    setTabOrder(m_create, m_print);
    setTabOrder(m_print, m_printLetters);
    setTabOrder(m_printLetters, grid);
}

void QXVfrmLateReport::writeHeadings()
{
    const bool spanish = LanguageSwitch::isSpanish();
    QTableWidget* grid = MSFlexGrid1();
    for (int column = 0; column < grid->columnCount(); ++column)
        grid->setItem(0, column, new QTableWidgetItem());
    for (const auto& heading : QXVfrmLateReportLayout::kHeadings)
        grid->item(0, heading.column)
            ->setText(QString::fromUtf16(spanish ? heading.spanish : heading.english));
    shadeFixedCells();
}

void QXVfrmLateReport::SetSpanish()
{
    setWindowTitle(QStringLiteral("Reporte de Restraso"));
    m_amountLabel->setText(QStringLiteral("Cantidad Minima Atrasada"));
    m_sinceLabel->setText(QStringLiteral("Dias Minimos Despues de Ultimo Pago"));
    m_daysLabel->setText(QStringLiteral("Dias Minimos de Atraso"));
    m_dateLabel->setText(QStringLiteral("Fecha de Comentarios en Cuenta"));
    m_create->setText(QStringLiteral("Crear Reporte"));
    m_print->setText(QStringLiteral("Imprimir Reporte"));
    m_printLetters->setText(QStringLiteral("Imprimir Carta de Refraso"));
    // Its caption stands on two lines.
    m_printLetters->resize(m_printLetters->width(), fuvModControls::twipsToPixelsY(450));
}

int QXVfrmLateReport::smallestWidth() const
{
    using namespace QXVfrmLateReportLayout;
    return fuvModControls::twipsToPixelsX(kMinWidth - kFrameWidth);
}

void QXVfrmLateReport::CreateReport()
{
    using QXVfrmLateReportLayout::wholeDays;
    if (disabled())
        return;
    QTableWidget* grid = MSFlexGrid1();
    grid->clearContents();
    grid->setRowCount(1);
    writeHeadings();
    grid->setCurrentCell(0, 0);
    QXVclsLateReport report;
    report.setReportdate(m_picker->date());
    report.setToday(m_today);
    report.MinAmountLate = m_minAmount->value();
    report.MinDaysLate = wholeDays(m_minDaysLate->value());
    report.MinDaysSinceLastPmt = wholeDays(m_minSincePayment->value());
    qevClsErrorMsgs errors;
    runReport([this, &report](
                  qevClsErrorMsgs& list) { return client().getLateREport(user(), report, list); },
              errors, false,
              [this, grid, &report] {
                  TableWidgetGridSink sink(grid);
                  report.FillGrid(sink);
                  sortByDaysBehind();
                  grid->setCurrentCell(0, 0);
              });
    if (grid->rowCount() >= 2) {
        m_print->setEnabled(true);
        m_printLetters->setEnabled(true);
    }
}

void QXVfrmLateReport::sortByDaysBehind()
{
    QTableWidget* grid = MSFlexGrid1();
    QList<QStringList> rows;
    for (int row = 1; row < grid->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < grid->columnCount(); ++column) {
            const QTableWidgetItem* item = grid->item(row, column);
            cells.append(item ? item->text() : QString());
        }
        rows.append(cells);
    }
    std::stable_sort(rows.begin(), rows.end(), [](const QStringList& a, const QStringList& b) {
        using QXVfrmLateReportLayout::kDaysColumn;
        return a.at(kDaysColumn).toLongLong() < b.at(kDaysColumn).toLongLong();
    });
    for (int row = 0; row < rows.size(); ++row)
        for (int column = 0; column < grid->columnCount(); ++column) {
            QTableWidgetItem* item = grid->item(row + 1, column);
            if (!item) {
                item = new QTableWidgetItem();
                grid->setItem(row + 1, column, item);
            }
            item->setText(rows.at(row).at(column));
        }
}

QString QXVfrmLateReport::printTitle() const
{
    return QStringLiteral("Late Report for ") +
           m_picker->date().toString(QStringLiteral("MM/yyyy"));
}

void QXVfrmLateReport::PrintList()
{
    fuvModPrintGrid::printGrid(MSFlexGrid1(), printTitle());
}

void QXVfrmLateReport::PrintLetters()
{
    QTableWidget* grid = MSFlexGrid1();
    LetterMergeData location;
    LetterAccount::readCompany(location, LetterLocation::shown());
    m_letterFont = QFont(QStringLiteral("Arial"));
    m_letterFont.setPointSize(10);
    m_preview->setZoom(0.8);
    LetterLayout letter;
    LetterFile::load(
        LetterTemplates::find(DataFolder::current().lettersFolder(), LateLetters::templateName()),
        letter);
    // The loader has told why the template cannot be used.
    if (!letter.valid)
        return;
    QList<QStringList> sent;
    for (int row = 1; row < grid->rowCount(); ++row) {
        grid->setCurrentCell(row, grid->currentColumn() < 0 ? 0 : grid->currentColumn());
        QStringList cells;
        for (int column = 0; column < grid->columnCount(); ++column) {
            const QTableWidgetItem* item = grid->item(row, column);
            cells.append(item ? item->text() : QString());
        }
        // Every letter is laid out from the template's own places.
        m_letter = letter;
        m_mergeValues =
            LateLetters::merge(m_letter, cells, location.hasCompany ? &location.company : nullptr,
                               QDate::currentDate());
        m_preview->Refresh();
        if (!m_preview->PrintPage()) {
            MessageBox::error(QStringLiteral("An Error Has Occured: ") +
                              QStringLiteral("The printer did not take the late letter for ") +
                              cells.value(0) + QStringLiteral("."));
            break;
        }
        sent.append(cells);
    }
    if (sent.isEmpty())
        return;
    qevClsComment comment;
    comment.setcomment(LateLetters::commentText(m_picker->date()));
    comment.setcommentDate(QDateTime(m_picker->date(), QTime(0, 0)));
    const std::unique_ptr<qevClsDealList> deals = LateLetters::dealsOf(sent);
    qevClsErrorMsgs errors;
    if (!client().addComments(*deals, comment, user(), errors))
        MessageBox::error(QStringLiteral("An Error Has Occured: ") + errors.Display());
}

void QXVfrmLateReport::paintLetter()
{
    PreviewLetterSurface surface(*m_preview);
    LetterPainter::printLetter(surface, m_letterFont, m_letter, m_mergeValues,
                               QXVfrmLateReportLayout::kLetterOffset);
}

bool QXVfrmLateReport::eventFilter(QObject* watched, QEvent* event)
{
    if (!QXVfrmLateReportLayout::isCopyKey(*event))
        return ReportWindow::eventFilter(watched, event);
    // The letter's columns are copied with the rest, hidden as they are.
    const QXVfrmLateReportLayout::LetterColumnsInSight inSight(*MSFlexGrid1(), &isLetterColumn);
    return ReportWindow::eventFilter(watched, event);
}

void QXVfrmLateReport::placeControls(int width, int height)
{
    using namespace QXVfrmLateReportLayout;
    using fuvModControls::twipsToPixelsX;
    using fuvModControls::twipsToPixelsY;
    const int w = width + kFrameWidth;
    const int h = height + kFrameHeight;
    QTableWidget* grid = MSFlexGrid1();
    const int gridWidth = std::max(0, w - 600);
    grid->resize(twipsToPixelsX(gridWidth), twipsToPixelsY(std::max(0, h - 2205)));
    const auto top = [](QWidget* control, int twips) {
        control->move(control->x(), twipsToPixelsY(twips));
    };
    for (WrappedCaptionButton* button : {m_create, m_print, m_printLetters})
        button->move(twipsToPixelsX(w - 1695), button->y());
    for (QWidget* control : std::initializer_list<QWidget*>{m_create, m_amountLabel, m_sinceLabel,
                                                            m_minAmount, m_minSincePayment})
        top(control, h - 1860);
    top(m_print, h - 1505);
    // Below the amount box, above the days box, clear of the grid.
    m_preview->move(twipsToPixelsX(1860), twipsToPixelsY(h - 1500));
    for (QWidget* control : std::initializer_list<QWidget*>{m_printLetters, m_daysLabel,
                                                            m_dateLabel, m_picker, m_minDaysLate})
        top(control, h - 1140);
    top(prgProgress(), h - 645);
    prgProgress()->resize(twipsToPixelsX(std::max(0, w - 600)), prgProgress()->height());
    for (int column = 0; column < kColumns; ++column)
        grid->setColumnWidth(column, shownWidth(column, gridWidth));
}

bool QXVfrmLateReport::isLetterColumn(int column)
{
    return column >= 6 && column <= 13;
}

// A column's width (pixels) in a grid the given twips wide: the letter's
// columns (hidden) keep the narrow width; the shown ones share the grid's
// width alike.
int QXVfrmLateReport::shownWidth(int column, int gridWidth) const
{
    using namespace QXVfrmLateReportLayout;
    using fuvModControls::twipsToPixelsX;
    if (isLetterColumn(column))
        return std::max(1, twipsToPixelsX(kNarrowColumn));
    const int wide = int(std::lround(double(gridWidth) / (kColumns - 8))) - 60;
    return twipsToPixelsX(std::max(0, wide));
}
