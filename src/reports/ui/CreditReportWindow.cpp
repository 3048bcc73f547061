#include "reports/ui/CreditReportWindow.h"

#include "common/qevClsErrorMsgs.h"
#include "common/ui/modMainForm.h"
#include "controls/fuvModControls.h"
#include "deal/QXVmodReports.h"
#include "platform/MessageBox.h"
#include "platform/ui/TableWidgetGridSink.h"
#include "reports/CreditReport.h"
#include "reports/ui/QXVfrmCreditFilter.h"

#include <QDateEdit>
#include <QKeyEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <optional>

namespace CreditReportWindowLayout {

constexpr int kInsideWidth = 10485;
constexpr int kInsideHeight = 7965;
// The sizable window's border and title bar, which the placement rules count in.
constexpr int kFrameWidth = 165;
constexpr int kFrameHeight = 405;

std::optional<QDate>& fixedToday()
{
    static std::optional<QDate> day;
    return day;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption)
{
    auto* control = new QPushButton(caption, parent);
    control->setObjectName(name);
    control->setAutoDefault(false);
    return control;
}

} // namespace CreditReportWindowLayout

CreditReportWindow::CreditReportWindow(qevClsVoreClient& client, qint32 user, const QString& name,
                                       const QString& caption, const QStringList& headings,
                                       QWidget* parent)
    : ReportWindow(client, user, parent)
{
    using namespace CreditReportWindowLayout;
    setObjectName(name);
    setWindowTitle(caption);
    StartDate = CreditReport::zeroDate();
    EndDate = CreditReport::zeroDate();
    m_picker = new QDateEdit(this);
    m_picker->setObjectName(QStringLiteral("DTPicker1"));
    m_picker->setDisplayFormat(QStringLiteral("MM/yyyy"));
    m_picker->setDate(previousMonth(today()));
    m_picker->hide();
    prgProgress()->hide();
    m_editFilter = button(this, QStringLiteral("cmdEditFilter"), QStringLiteral("Edit Filter"));
    m_calculate = button(this, QStringLiteral("cmbCalculate"), QStringLiteral("Calculate"));
    m_print = button(this, QStringLiteral("cmbPrint"), QStringLiteral("Print"));
    placeAt(MSFlexGrid1(), 240, 240, 9975, 6855);
    placeAt(m_picker, 240, 7320, 1695, 375);
    placeAt(prgProgress(), 2160, 7320, 3255, 255);
    placeAt(m_editFilter, 5640, 7320, 1455, 375);
    placeAt(m_calculate, 7200, 7320, 1455, 375);
    placeAt(m_print, 8760, 7320, 1455, 375);
    setTabOrder(MSFlexGrid1(), m_editFilter);
    setTabOrder(m_editFilter, m_calculate);
    setTabOrder(m_calculate, m_print);

    QTableWidget* grid = MSFlexGrid1();
    grid->setColumnCount(int(headings.size()));
    grid->setRowCount(1);
    TableWidgetGridSink sink(grid);
    for (int column = 0; column < headings.size(); ++column)
        sink.setText(0, column, headings.at(column));
    QXVmodReports::sizeGridColumns(sink, 0);
    // Without a current cell the grid, given the focus, takes one at its
    // far end and scrolls the headings out of sight.
    grid->setCurrentCell(0, 0);
    shadeFixedCells();

    connect(m_editFilter, &QPushButton::clicked, this, &CreditReportWindow::EditFilter);
    connect(m_calculate, &QPushButton::clicked, this, [this] { Calculate(); });
    connect(m_print, &QPushButton::clicked, this, [this] { Print(); });
    sizeInside(kInsideWidth, kInsideHeight);
    watchKeys();
}

CreditReportWindow::~CreditReportWindow() = default;

void CreditReportWindow::setToday(const QDate& day)
{
    if (day.isValid())
        CreditReportWindowLayout::fixedToday() = day;
    else
        CreditReportWindowLayout::fixedToday().reset();
}

QDate CreditReportWindow::today()
{
    return CreditReportWindowLayout::fixedToday().value_or(QDate::currentDate());
}

QDate CreditReportWindow::previousMonth(const QDate& day)
{
    const QDate first(day.year(), day.month(), 1);
    return first.addMonths(-1);
}

void CreditReportWindow::EditFilter()
{
    // Only Calculate is turned away while busy: the criteria may be changed,
    // and the Calculate that follows does nothing then.
    {
        QXVfrmCreditFilter filter(*this);
        filter.setCallingForm(callingForm());
        if (callingForm() == QStringLiteral("Good"))
            filter.loadGoodDefaults();
        else
            filter.loadBadDefaults();
        filter.exec();
    }
    Calculate();
}

void CreditReportWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    ReportWindow::keyPressEvent(event);
}

bool CreditReportWindow::calculateBusy(const std::function<bool(qevClsErrorMsgs&)>& operation,
                                       const std::function<void()>& fill,
                                       bool messagesOnNextLine)
{
    qevClsErrorMsgs errors;
    modMainForm::beginBusy(this);
    const bool succeeded = operation(errors);
    if (succeeded)
        fill();
    else
        MessageBox::show(QStringLiteral("An Error Has Occured: ") +
                             (messagesOnNextLine ? QStringLiteral("\r\n") : QString()) +
                             errors.Display(),
                         QStringLiteral("Error."));
    modMainForm::endBusy(this);
    return succeeded;
}

void CreditReportWindow::copyCriteria(CreditReport& report) const
{
    report.ActiveAccounts = ActiveAccounts;
    report.StartDate = StartDate;
    report.EndDate = EndDate;
    report.MinMonths = MinMonths;
    report.MaxDaysLAte = MaxDaysLAte;
    report.MaxPmtsLAte = MaxPmtsLAte;
    report.setToday(today());
}

void CreditReportWindow::clearRows()
{
    MSFlexGrid1()->setRowCount(1);
}

QString CreditReportWindow::titleMonth() const
{
    return m_picker->date().toString(QStringLiteral("MM/yyyy"));
}

void CreditReportWindow::placeControls(int width, int height)
{
    using namespace CreditReportWindowLayout;
    using fuvModControls::twipsToPixelsX;
    using fuvModControls::twipsToPixelsY;
    width += kFrameWidth;
    height += kFrameHeight;
    // A window this small keeps its last layout.
    if (height <= 1455 || width <= 3345)
        return;
    MSFlexGrid1()->resize(twipsToPixelsX(width - 530), twipsToPixelsY(height - 1455));
    const int top = twipsToPixelsY(height - 990);
    for (QWidget* control : {static_cast<QWidget*>(m_picker), static_cast<QWidget*>(prgProgress())})
        control->move(control->x(), top);
    m_editFilter->move(twipsToPixelsX(width - 4935), top);
    m_calculate->move(twipsToPixelsX(width - 3375), top);
    m_print->move(twipsToPixelsX(width - 1815), top);
}
