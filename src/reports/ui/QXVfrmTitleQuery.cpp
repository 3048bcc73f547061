#include "reports/ui/QXVfrmTitleQuery.h"

#include "common/qevClsErrorMsgs.h"
#include "inventory/qevClsTitle.h"
#include "platform/MessageBox.h"
#include "platform/ui/ListWidgetSink.h"
#include "reports/QXVclsTitleQuery.h"
#include "reports/fuvClsTitleQueryList.h"
#include "reports/ui/QueryCriteria.h"
#include "service/qevClsVoreClient.h"

#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>

QXVfrmTitleQuery::QXVfrmTitleQuery(qevClsVoreClient& client, qint32 user, QWidget* parent)
    : QueryPagesWindow(client, user, QStringLiteral("Title Query"), parent)
{
    setObjectName(QStringLiteral("QXVfrmTitleQuery"));
    auto* grid = new QGridLayout(fra());
    auto* label1 = new QLabel(QStringLiteral("Changed After"), fra());
    label1->setObjectName(QStringLiteral("Label1"));
    m_dtpAfter = new QDateEdit(fra());
    m_dtpAfter->setObjectName(QStringLiteral("dtpAfter"));
    m_dtpAfter->setCalendarPopup(true);
    auto* label2 = new QLabel(QStringLiteral("Changed Before"), fra());
    label2->setObjectName(QStringLiteral("Label2"));
    m_dtpBefore = new QDateEdit(fra());
    m_dtpBefore->setObjectName(QStringLiteral("dtpBefore"));
    m_dtpBefore->setCalendarPopup(true);
    auto* label3 = new QLabel(QStringLiteral("Title Type"), fra());
    label3->setObjectName(QStringLiteral("Label3"));
    m_lstTitleType = new QListWidget(fra());
    m_lstTitleType->setObjectName(QStringLiteral("lstTitleType"));
    grid->addWidget(label1, 0, 0);
    grid->addWidget(m_dtpAfter, 0, 1);
    grid->addWidget(label2, 1, 0);
    grid->addWidget(m_dtpBefore, 1, 1);
    grid->setRowStretch(2, 1);
    grid->addWidget(label3, 0, 2);
    grid->addWidget(m_lstTitleType, 1, 2, 2, 1);
    grid->setColumnStretch(2, 1);

    ListWidgetSink types(m_lstTitleType);
    qevClsTitle::fillTitleCombo(types);
    QueryCriteria::makeCheckable(m_lstTitleType);
    m_dtpAfter->setDate(QDate::currentDate());
    m_dtpBefore->setDate(QDate::currentDate());
    // The title window offers copying the whole table first.
    contextMenu()->setDefaultAction(contextMenu()->actions().value(0));
}

QXVfrmTitleQuery::~QXVfrmTitleQuery() = default;

std::shared_ptr<TableSource> QXVfrmTitleQuery::runQuery()
{
    QXVclsTitleQuery query;
    query.setAfterDate(m_dtpAfter->date().startOfDay());
    query.setOnOrBeforeDate(m_dtpBefore->date().startOfDay());
    query.setStatusList(QueryCriteria::tickedList(m_lstTitleType));
    qevClsErrorMsgs errors;
    if (!client().getTitleQueryResults(user(), query, errors)) {
        // The window stays on its criteria; a refusal or a database failure
        // is told rather than passed over.
        if (!errors.Display().isEmpty())
            MessageBox::error(errors.Display());
        return nullptr;
    }
    return query.queryList();
}
