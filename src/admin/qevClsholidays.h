#pragma once

#include "common/RecordList.h"

#include <QList>
#include <memory>

class qevClsHoliday;

// Every stored holiday, by start date.
class qevClsholidays : public RecordList<qevClsHoliday> {
public:
    void fillList();
};
