#pragma once

#include <QString>
#include <QTime>

// One weekday of the print schedule (a row of tblPrintTable, id 1 = Sunday
// to 7 = Saturday): whether nothing is printed that day and the earliest
// and latest time of printing.
class qevClsPrintDay {
public:
    static constexpr int kSeparatorCode = 128;

    qint32 id = 0;
    QString description;
    bool doNotPrint = false;
    QTime StartTime{0, 0};
    QTime EndTime{0, 0};

    // The day name, do-not-print flag, end time, start time (blanks marked) and
    // id, joined by character 128.
    QString ToString() const;
    void FromString(const QString& text);
};
