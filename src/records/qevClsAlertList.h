#pragma once

#include "common/RecordList.h"

#include <QList>
#include <memory>

class qevClsAlert;
class qevClsArray;

// The alerts of one stock number, newest first.
class qevClsAlertList : public RecordList<qevClsAlert> {
public:
    qint32 stocknum = -1;

    // Reloads the alerts of stocknum.
    void fillList();
    // Appends the text of every alert to a warning list.
    void AddToWarning(qevClsArray& warnings) const;
};
