#include "reports/ui/ReportMonthDialog.h"

#include "common/LanguageSwitch.h"
#include "controls/fuvModControls.h"
#include "reports/ui/MonthReportWindow.h"

#include <QDateEdit>
#include <QEvent>
#include <QPushButton>

ReportMonthDialog::ReportMonthDialog(qevClsVoreClient& client, qint32 user, const Names& names,
                                     QWidget* parent)
    : QDialog(parent), m_client(client), m_user(user)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint &
                   ~Qt::WindowMaximizeButtonHint & ~Qt::WindowMinimizeButtonHint);
    m_picker = new QDateEdit(this);
    m_picker->setObjectName(names.picker);
    m_picker->setDisplayFormat(QStringLiteral("MM/yyyy"));
    m_picker->setCalendarPopup(true);
    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cancel->setObjectName(names.cancel);
    m_cancel->setAutoDefault(false);
    m_ok = new QPushButton(this);
    m_ok->setObjectName(names.ok);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, [this] {
        showReport(m_picker->date());
        accept();
    });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

ReportMonthDialog::~ReportMonthDialog() = default;

void ReportMonthDialog::placeAt(QWidget* control, int left, int top, int width, int height)
{
    using fuvModControls::twipsToPixelsX;
    using fuvModControls::twipsToPixelsY;
    control->setGeometry(twipsToPixelsX(left), twipsToPixelsY(top), twipsToPixelsX(width),
                         twipsToPixelsY(height));
}

QDate ReportMonthDialog::proposedDate(const QDate& today) const
{
    return MonthReportWindow::previousMonth(today);
}

bool ReportMonthDialog::event(QEvent* event)
{
    // Proposed once unless the dialog asks for every activation: otherwise a
    // later activation (the report window closing) keeps the month picked.
    if (event->type() == QEvent::WindowActivate && (m_everyActivation || !m_proposed)) {
        m_proposed = true;
        m_picker->setDate(proposedDate(QDate::currentDate()));
        if (LanguageSwitch::isSpanish())
            SetSpanish();
    }
    return QDialog::event(event);
}
