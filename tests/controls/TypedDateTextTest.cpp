#include "controls/TypedDateText.h"

#include <gtest/gtest.h>

// Dates typed digit by digit, read in the order of the box's format.

namespace {

using State = TypedDateText::State;

struct TypedCase {
    const char* format;
    const char* typed;
    State state;
    QDate date;
};

void PrintTo(const TypedCase& c, std::ostream* out)
{
    *out << c.format << " \"" << c.typed << '"';
}

class TypedDateTextTest : public ::testing::TestWithParam<TypedCase> {};

const QDate lowest(1900, 1, 1);
const QDate highestDate(2099, 12, 31);

} // namespace

TEST_P(TypedDateTextTest, ReadsTheTypedTextAsTheBoxShowsDates)
{
    const TypedCase& c = GetParam();
    const TypedDateText::Reading reading =
        TypedDateText(QString::fromLatin1(c.format), lowest, highestDate)
            .read(QString::fromLatin1(c.typed));
    EXPECT_EQ(reading.state, c.state);
    if (c.state == State::Whole) {
        EXPECT_EQ(reading.date, c.date);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Typed, TypedDateTextTest,
    ::testing::Values(
        // With separators, without, and with one-digit months and days.
        TypedCase{"M/d/yyyy", "11/01/2026", State::Whole, QDate(2026, 11, 1)},
        TypedCase{"M/d/yyyy", "11012026", State::Whole, QDate(2026, 11, 1)},
        TypedCase{"M/d/yyyy", "3/5/2027", State::Whole, QDate(2027, 3, 5)},
        TypedCase{"M/d/yyyy", "352027", State::Whole, QDate(2027, 3, 5)},
        TypedCase{"M/d/yyyy", "12/28/2027", State::Whole, QDate(2027, 12, 28)},
        TypedCase{"M/d/yyyy", "1/5/2027", State::Whole, QDate(2027, 1, 5)},
        TypedCase{"MM/dd/yyyy", "06/03/1990", State::Whole, QDate(1990, 6, 3)},
        TypedCase{"MM/dd/yyyy", "6-3-1990", State::Whole, QDate(1990, 6, 3)},
        // A month/year box stands for the month's first day.
        TypedCase{"MM/yyyy", "062027", State::Whole, QDate(2027, 6, 1)},
        TypedCase{"MM/yyyy", "6/2027", State::Whole, QDate(2027, 6, 1)},
        TypedCase{"M/yyyy", "11/2026", State::Whole, QDate(2026, 11, 1)},
        // Day first where the box shows the day first.
        TypedCase{"dd.MM.yyyy", "05.03.2027", State::Whole, QDate(2027, 3, 5)},
        // A box that names its months reads digits month/day/year.
        TypedCase{"d MMM yyyy", "12/25/2001", State::Whole, QDate(2001, 12, 25)},
        // Not whole yet.
        TypedCase{"M/d/yyyy", "11/01/20", State::Partial, {}},
        TypedCase{"M/d/yyyy", "1", State::Partial, {}},
        TypedCase{"M/d/yyyy", "6/3/", State::Partial, {}},
        // No longer a date.
        TypedCase{"M/d/yyyy", "13", State::Wrong, {}},
        TypedCase{"M/d/yyyy", "2/30/2001", State::Wrong, {}},
        TypedCase{"M/d/yyyy", "6/3/26/", State::Wrong, {}},
        TypedCase{"M/d/yyyy", "00", State::Wrong, {}},
        TypedCase{"M/d/yyyy", "6/3/1889", State::Wrong, {}},
        TypedCase{"MM/yyyy", "0620270", State::Wrong, {}}));
