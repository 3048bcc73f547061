#pragma once

#include "common/RecordList.h"

#include <QDateTime>
#include <QList>
#include <memory>

class qevClsHoliday;

// Every stored holiday, by start date.
class qevClsholidays : public RecordList<qevClsHoliday> {
public:
    void fillList();
    // Whether the moment lies between a holiday's start and end, bounds
    // included; a yearly holiday is taken in the moment's year.
    bool isHoliday(const QDateTime& when) const;
};
