#pragma once

#include <QString>

class QListWidget;

// Helpers of the query windows' criteria pages.
namespace QueryCriteria {

// Makes every entry of the list a check box, unticked.
void makeCheckable(QListWidget* list);
// The text of every ticked entry in list order, each followed by "*".
QString tickedList(const QListWidget* list);

} // namespace QueryCriteria
