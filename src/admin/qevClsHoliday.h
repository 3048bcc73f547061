#pragma once

#include "common/ValueText.h"

#include <QDate>
#include <QString>

class qevClsErrorMsgs;

// A holiday of tblHolidays: days on which the daily print tasks do not run
// (every year when isAnnual is set).
class qevClsHoliday {
public:
    static constexpr int kSeparatorCode = 128;

    qint32 id = -1;
    QString description;
    // A new holiday's days are the zero date.
    QDate StartDate = ValueText::zeroDate();
    QDate EndDate = ValueText::zeroDate();
    bool isAnnual = false;

    // Same days, description (exact) and annual flag; the id is not compared.
    bool equals(const qevClsHoliday& other) const;
    // An end before the start, a description over 50 characters, a new
    // holiday without one: one message each; true when the list is empty.
    bool verifyClass(qevClsErrorMsgs& errmsgs) const;
    // Whether the day lies within the holiday, both bounds included. An
    // annual holiday is taken in the day's year; one that ends before it
    // starts (12/31 to 1/1) runs on into the next year.
    bool contains(const QDate& day) const;

    // Inserts a new holiday (highest id + 1, 1 in an empty table) or updates
    // a stored one under its row lock; a stored holiday saved without a
    // description is deleted under that lock. "Holdiay cannot be zero
    // length." for a new one without a description.
    bool addToDB(qevClsErrorMsgs& errmsgs);

    // The description (blanks marked), end date, start date, id, annual flag,
    // joined by character 128.
    QString ToString() const;
    void FromString(const QString& text);
};
