#include "reports/ui/QXVfrmStatusQuery.h"

#include "common/qevClsErrorMsgs.h"
#include "deal/qevClsStatus.h"
#include "platform/MessageBox.h"
#include "platform/ui/ListWidgetSink.h"
#include "reports/QXVclsStatusQuery.h"
#include "reports/fuvClsStatusQueryList.h"
#include "reports/ui/QueryCriteria.h"
#include "service/qevClsVoreClient.h"

#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

QXVfrmStatusQuery::QXVfrmStatusQuery(qevClsVoreClient& client, qint32 user, QWidget* parent)
    : QueryPagesWindow(client, user, QStringLiteral("Status Query"), parent)
{
    setObjectName(QStringLiteral("QXVfrmStatusQuery"));
    auto* grid = new QGridLayout(fra());
    m_optCurrentStatus = new QRadioButton(QStringLiteral("Current Status"), fra());
    m_optCurrentStatus->setObjectName(QStringLiteral("optCurrentStatus"));
    m_optDateRange = new QRadioButton(QStringLiteral("Status During Date Range:"), fra());
    m_optDateRange->setObjectName(QStringLiteral("optStatusDuringDateRange"));
    m_lblStartDate = new QLabel(QStringLiteral("Beginning"), fra());
    m_lblStartDate->setObjectName(QStringLiteral("lblStartDate"));
    m_dtpStartDate = new QDateEdit(fra());
    m_dtpStartDate->setObjectName(QStringLiteral("dtpStartDate"));
    m_dtpStartDate->setCalendarPopup(true);
    m_lblEndDate = new QLabel(QStringLiteral("Ending"), fra());
    m_lblEndDate->setObjectName(QStringLiteral("lblEndDate"));
    m_dtpEndDate = new QDateEdit(fra());
    m_dtpEndDate->setObjectName(QStringLiteral("dtpEndDate"));
    m_dtpEndDate->setCalendarPopup(true);
    auto* label4 = new QLabel(QStringLiteral("Status"), fra());
    label4->setObjectName(QStringLiteral("Label4"));
    m_lstStatus = new QListWidget(fra());
    m_lstStatus->setObjectName(QStringLiteral("lstStatus"));
    grid->addWidget(m_optCurrentStatus, 0, 0, 1, 2);
    grid->addWidget(m_optDateRange, 1, 0, 1, 2);
    grid->addWidget(m_lblStartDate, 2, 0);
    grid->addWidget(m_dtpStartDate, 2, 1);
    grid->addWidget(m_lblEndDate, 3, 0);
    grid->addWidget(m_dtpEndDate, 3, 1);
    grid->setRowStretch(4, 1);
    grid->addWidget(label4, 0, 2);
    grid->addWidget(m_lstStatus, 1, 2, 4, 1);
    grid->setColumnStretch(2, 1);

    ListWidgetSink statuses(m_lstStatus);
    qevClsStatus().fillComboBox(statuses, false);
    QueryCriteria::makeCheckable(m_lstStatus);
    const QDate today = QDate::currentDate();
    m_dtpStartDate->setDate(monthBefore(today));
    m_dtpEndDate->setDate(today);
    m_optCurrentStatus->setChecked(true);
    connect(m_optCurrentStatus, &QRadioButton::toggled, this, &QXVfrmStatusQuery::enableDates);
    enableDates();
}

QXVfrmStatusQuery::~QXVfrmStatusQuery() = default;

QDate QXVfrmStatusQuery::monthBefore(const QDate& day)
{
    // QDate::addMonths already keeps within the shorter month.
    return day.addMonths(-1);
}

void QXVfrmStatusQuery::enableDates()
{
    const bool range = m_optDateRange->isChecked();
    for (QWidget* widget :
         {static_cast<QWidget*>(m_lblStartDate), static_cast<QWidget*>(m_dtpStartDate),
          static_cast<QWidget*>(m_lblEndDate), static_cast<QWidget*>(m_dtpEndDate)})
        widget->setEnabled(range);
}

std::shared_ptr<TableSource> QXVfrmStatusQuery::runQuery()
{
    QXVclsStatusQuery query;
    query.setCurrentStatus(m_optCurrentStatus->isChecked());
    query.setStartDate(m_dtpStartDate->date().startOfDay());
    query.setEndDate(m_dtpEndDate->date().startOfDay());
    query.setStatusList(QueryCriteria::tickedList(m_lstStatus));
    qevClsErrorMsgs errors;
    if (!client().getStatusQueryResults(user(), query, errors)) {
        // The window stays on its criteria; a refusal or a database failure
        // is told rather than passed over.
        if (!errors.Display().isEmpty())
            MessageBox::error(errors.Display());
        return nullptr;
    }
    return query.queryList();
}
