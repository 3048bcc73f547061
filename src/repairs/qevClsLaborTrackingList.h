#pragma once

#include "common/EmptyDates.h"
#include "common/RecordList.h"

#include <QDate>
#include <QList>
#include <QString>
#include <memory>

class qevClsLaborTrackingEntry;

// The inside-labour log under the filters that are set (empty text, -1,
// 1/1/1900 unset), newest first.
class qevClsLaborTrackingList : public RecordList<qevClsLaborTrackingEntry> {
public:
    QString employee; // display id
    QDate minDate = EmptyDates::noDate();
    QDate maxDate = EmptyDates::noDate();
    double minAmount = -1;
    double maxAmount = -1;
    qint32 stocknum = -1;

    void fillList();
};
