#include "reports/ui/QueryCriteria.h"

#include <QListWidget>

namespace QueryCriteria {

void makeCheckable(QListWidget* list)
{
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem* item = list->item(i);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

QString tickedList(const QListWidget* list)
{
    QString chosen;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked)
            chosen += list->item(i)->text() + QLatin1Char('*');
    return chosen;
}

} // namespace QueryCriteria
