#include "reports/ui/QXVfrmCreditFilter.h"

#include "common/ValueText.h"
#include "controls/SelectionClick.h"
#include "controls/fuvCtlNumberBox.h"
#include "controls/fuvModControls.h"
#include "reports/qevClsReportDefaults.h"
#include "reports/ui/CreditReportWindow.h"

#include <QApplication>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

namespace QXVfrmCreditFilterLayout {

constexpr int kWidth = 5880;

void place(QWidget* control, int left, int top, int width, int height)
{
    using fuvModControls::twipsToPixelsX;
    using fuvModControls::twipsToPixelsY;
    control->setGeometry(twipsToPixelsX(left), twipsToPixelsY(top), twipsToPixelsX(width),
                         twipsToPixelsY(height));
}

QLabel* label(QWidget* parent, const QString& name, const QString& text)
{
    auto* control = new QLabel(text, parent);
    control->setObjectName(name);
    return control;
}

fuvCtlNumberBox* numberBox(QWidget* parent, const QString& name, double max)
{
    auto* box = new fuvCtlNumberBox(parent);
    box->setObjectName(name);
    box->setMin(0);
    box->setMax(max);
    box->setAlignment(1); // right
    box->setLimitDecimals(0);
    return box;
}

QDateEdit* dateBox(QWidget* parent, const QString& name)
{
    auto* box = new QDateEdit(parent);
    box->setObjectName(name);
    box->setCalendarPopup(true);
    box->setDisplayFormat(QStringLiteral("M/d/yyyy"));
    return box;
}

// A whole number of a box, halves to the even number, within 16 bits.
qint16 whole(const fuvCtlNumberBox& box)
{
    const double value = std::nearbyint(box.value());
    return qint16(std::clamp(value, -32768.0, 32767.0));
}

} // namespace QXVfrmCreditFilterLayout

QXVfrmCreditFilter::QXVfrmCreditFilter(CreditReportWindow& caller)
    : QDialog(&caller), m_caller(caller)
{
    using namespace QXVfrmCreditFilterLayout;
    setObjectName(QStringLiteral("QXVfrmCreditFilter"));
    setWindowTitle(QStringLiteral("Credit Report Criteria"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setFixedSize(fuvModControls::twipsToPixelsX(kWidth), fuvModControls::twipsToPixelsY(3690));
    m_paidOff = new QRadioButton(QStringLiteral("Paid off vehicles"), this);
    m_paidOff->setObjectName(QStringLiteral("optPaidOff"));
    m_active = new QRadioButton(QStringLiteral("Active Accounts"), this);
    m_active->setObjectName(QStringLiteral("OptActive"));
    auto* label1 =
        label(this, QStringLiteral("Label1"), QStringLiteral("Vehicles Paid Off between :"));
    m_starting = dateBox(this, QStringLiteral("dtpStarting"));
    auto* label2 = label(this, QStringLiteral("Label2"), QStringLiteral("and"));
    m_ending = dateBox(this, QStringLiteral("dtpEnding"));
    auto* label3 = label(this, QStringLiteral("Label3"),
                         QStringLiteral("Minimum months since contract date :"));
    m_minMonths = numberBox(this, QStringLiteral("nbxMinMonths"), 12);
    auto* label4 = label(this, QStringLiteral("Label4"),
                         QStringLiteral("Maximum days late on each payment :  "));
    m_maxDaysLate = numberBox(this, QStringLiteral("nbxMaxDaysLate"), 1000);
    auto* label5 = label(this, QStringLiteral("Label5"),
                         QStringLiteral("Maximum number of payments late :  "));
    m_maxPmtsLate = numberBox(this, QStringLiteral("nbxMaxPmtsLate"), 1000);
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_ok->setAutoDefault(false);

    // The design places, widened where today's type needs the room.
    place(m_paidOff, 240, 600, 1800, 255);
    place(m_active, 240, 1080, 1800, 255);
    place(label1, 2400, 240, 3000, 255);
    place(m_starting, 2160, 480, 1500, 315);
    place(label2, 3720, 525, 400, 255);
    place(m_ending, 4200, 480, 1500, 315);
    place(label3, 120, 1680, 3720, 255);
    place(m_minMonths, 3960, 1680, 975, 285);
    place(label4, 120, 2040, 3720, 255);
    place(m_maxDaysLate, 3960, 2040, 975, 285);
    place(label5, 120, 2400, 3720, 255);
    place(m_maxPmtsLate, 3960, 2400, 975, 285);
    place(m_ok, 3960, 3120, 975, 375);
    for (QLabel* text : {label3, label4, label5})
        text->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // Each opening proposes the month before the current one.
    const QDate start = CreditReportWindow::previousMonth(CreditReportWindow::today());
    m_starting->setDate(start);
    m_ending->setDate(start.addMonths(1).addDays(-1));
    m_paidOff->setChecked(true);

    SelectionClick::onChosen(m_active, this, [this] {
        m_starting->setEnabled(false);
        m_ending->setEnabled(false);
    });
    SelectionClick::onChosen(m_paidOff, this, [this] {
        m_starting->setEnabled(true);
        m_ending->setEnabled(true);
    });
    connect(m_ok, &QPushButton::clicked, this, &QXVfrmCreditFilter::OK);
    setTabOrder(m_paidOff, m_active);
    setTabOrder(m_active, m_starting);
    setTabOrder(m_starting, m_ending);
    setTabOrder(m_ending, m_minMonths);
    setTabOrder(m_minMonths, m_maxDaysLate);
    setTabOrder(m_maxDaysLate, m_maxPmtsLate);
    setTabOrder(m_maxPmtsLate, m_ok);
}

QXVfrmCreditFilter::~QXVfrmCreditFilter() = default;

void QXVfrmCreditFilter::setBoxes(int payments, int days, int months)
{
    // A stored value outside a box's range shows as the nearest bound.
    const auto put = [](fuvCtlNumberBox* box, int value) {
        box->setValue(std::clamp(double(value), box->Min(), box->Max()));
    };
    put(m_maxPmtsLate, payments);
    put(m_maxDaysLate, days);
    put(m_minMonths, months);
}

void QXVfrmCreditFilter::loadGoodDefaults()
{
    qevClsReportDefaults defaults;
    defaults.fromDB();
    setBoxes(defaults.GoodMaxPayments(), defaults.GoodMaxLateDays(), defaults.GoodMaxMonths());
}

void QXVfrmCreditFilter::loadBadDefaults()
{
    qevClsReportDefaults defaults;
    defaults.fromDB();
    setBoxes(defaults.BadMaxPayments(), defaults.BadMaxLateDays(), defaults.BadMaxMonths());
}

void QXVfrmCreditFilter::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

CreditReportWindow* QXVfrmCreditFilter::target() const
{
    // Exactly "Good" names the good credit report window; any other name
    // the bad one. Without such a window open, nothing reads the criteria.
    const QString wanted =
        m_callingForm == QStringLiteral("Good") ? QStringLiteral("Good") : QStringLiteral("Bad");
    if (m_caller.callingForm() == wanted)
        return &m_caller;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* report = qobject_cast<CreditReportWindow*>(window);
            report && report->callingForm() == wanted)
            return report;
    return nullptr;
}

void QXVfrmCreditFilter::OK()
{
    using QXVfrmCreditFilterLayout::whole;
    if (CreditReportWindow* window = target()) {
        window->ActiveAccounts = m_active->isChecked();
        window->StartDate = m_starting->date();
        window->EndDate = m_ending->date();
        window->MinMonths = whole(*m_minMonths);
        window->MaxDaysLAte = whole(*m_maxDaysLate);
        window->MaxPmtsLAte = whole(*m_maxPmtsLate);
    }
    accept();
}
