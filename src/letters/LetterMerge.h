#pragma once

#include "letters/LetterFieldValues.h"
#include "letters/LetterMergeData.h"

#include <QStringList>

struct LetterLayout;

// Fills the fields of a letter from a fixed table of exact codes. A merged
// value is plain text: it is drawn as it stands and never looked at as a
// code again. An empty value prints as three blanks.
class LetterMerge {
public:
    // The full merge, or for a vehicle row without a buyer the vehicle,
    // date, location and option codes with two blanks for the rest.
    static LetterFieldValues merge(const LetterLayout& layout, const LetterMergeData& data);
    // The full merge: without an account row only the location and option
    // codes are filled.
    static LetterFieldValues mergeFields(const LetterLayout& layout, const LetterMergeData& data);
    // The merge for an account row without a buyer: the vehicle, date,
    // location and option codes, two blanks for every other code.
    static LetterFieldValues mergeVehicleFields(const LetterLayout& layout,
                                                const LetterMergeData& data);
    // Sets every "<Option1>" and "<Option2>" entry to the option texts as
    // they stand (an empty text stays empty).
    static void refreshOptionValues(LetterFieldValues& values, const QString& option1,
                                    const QString& option2);
    // The codes the merge knows, in the order the editor offers them.
    static const QStringList& codes();
    // A value as the letter shows it: 15 significant digits, no grouping.
    static QString amountText(double amount);
    // "<Company CityStZip>": the city, ", Texas " and the ZIP code.
    static QString companyCityStateZip(const LetterMergeData::Company& company);
};
