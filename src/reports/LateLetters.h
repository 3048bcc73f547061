#pragma once

#include "letters/LetterFieldValues.h"
#include "letters/LetterMergeData.h"

#include <QDate>
#include <QStringList>
#include <memory>

class qevClsDealList;
struct LetterLayout;

// The late letter sent to every account of the late report: the template
// "lateletter.ltr" merged with the account's cells of the report row and
// with the current location's company data, and the comment that records
// on each account that the letter went out.
class LateLetters {
public:
    static QString templateName() { return QStringLiteral("lateletter.ltr"); }

    // The values of the template's merge fields for one report row (its 16
    // cells); company is absent when the location's row could not be read.
    // A code the letter does not know, and an empty value, print as three
    // blanks.
    static LetterFieldValues merge(const LetterLayout& layout, const QStringList& cells,
                                   const LetterMergeData::Company* company, const QDate& today);

    // "Late Letter sent " and the day in the short date form.
    static QString commentText(const QDate& day);

    // One deal per report row, by the stock number of cell 6 and the stock
    // id of cell 1, in row order. A cell 6 that is not a whole number is
    // skipped and counted in skipped.
    static std::unique_ptr<qevClsDealList> dealsOf(const QList<QStringList>& rows,
                                                   int* skipped = nullptr);
};
