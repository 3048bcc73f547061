#pragma once

#include "common/RecordList.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <memory>

class GridSink;
class qevClsHoliday;

// Every stored holiday, in id order.
class qevClsholidays : public RecordList<qevClsHoliday> {
public:
    static constexpr int kSeparatorCode = 129;

    void fillList();
    // Whether a holiday contains the day (today for the empty date 1/1/1900
    // or no date), bounds included.
    bool isHoliday(const QDate& day) const;
    // The same for the day of the moment.
    bool isHoliday(const QDateTime& when) const { return isHoliday(when.date()); }

    // Appends a new holiday and returns it.
    Item Add(const QString& description, qint32 id, const QDate& start, const QDate& end,
             bool annual);
    // Appends a copy of the holiday.
    void addHoliday(const qevClsHoliday& holiday);
    // The holiday at the 1-based position; a blank one (id -1) outside the list.
    Item item(qint32 position) const;
    void Remove(qint32 position);
    void Clear() { m_items.clear(); }

    // The holidays' texts joined by character 129; empty for no holiday.
    QString ToString() const;
    // Empties the list, then appends the holidays of the text.
    void FromString(const QString& text);
    // Headings in row 0 and holiday i in row i: description, start, end,
    // annual flag.
    void addToGrid(GridSink& grid) const;
};
