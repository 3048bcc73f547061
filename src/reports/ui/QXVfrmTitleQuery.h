#pragma once

#include "reports/ui/QueryPagesWindow.h"

class QDateEdit;
class QListWidget;

// The title query: the vehicles by their title type, limited to the ticked
// types.
class QXVfrmTitleQuery : public QueryPagesWindow {
    Q_OBJECT
public:
    QXVfrmTitleQuery(qevClsVoreClient& client, qint32 user, QWidget* parent = nullptr);
    ~QXVfrmTitleQuery() override;

    QListWidget* lstTitleType() const { return m_lstTitleType; }
    QDateEdit* dtpAfter() const { return m_dtpAfter; }
    QDateEdit* dtpBefore() const { return m_dtpBefore; }

protected:
    std::shared_ptr<TableSource> runQuery() override;

private:
    QListWidget* m_lstTitleType = nullptr;
    QDateEdit* m_dtpAfter = nullptr;
    QDateEdit* m_dtpBefore = nullptr;
};
