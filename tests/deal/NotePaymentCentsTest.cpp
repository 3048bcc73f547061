#include "deal/NotePaymentCents.h"

#include <QString>
#include <gtest/gtest.h>

// The cent of the sale invoice's principal a payoff pays beyond the note:
// only the cent the books' split of the opening tax leaves above the rows,
// and only where the note's payoff does not already reach it.
TEST(NotePaymentCentsTest, ThePrincipalBeyondTheNoteIsTheCentItsPayoffDoesNotReach)
{
    struct Case {
        double openPrincipal;
        double rowsPrincipal;
        double notePayoff;
        double beyond;
    };
    const Case cases[] = {
        // The invoice a cent above the rows, nothing else to pay it from.
        {1075.17, 1075.1642974, 1075.16, 0.01},
        // Interest in the payoff pays it.
        {1075.17, 1075.1642974, 1085.16, 0},
        {1075.17, 1075.1642974, 1075.17, 0},
        // The rows and the invoice agree.
        {1075.16, 1075.1642974, 1075.16, 0},
        // The invoice below the rows.
        {1075.15, 1075.1642974, 1075.16, 0},
        // More than the cent is the invoice's own (a deferred payment still
        // to come), not the note's.
        {1175.16, 1075.1642974, 1075.16, 0},
        // Rows paid off leave the invoice's cent to pay on its own.
        {0.01, 0, 0, 0.01},
        // Rows paid past zero owe nothing more.
        {0, -0.01, -0.01, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QString::number(NotePaymentCents::principalBeyond(c.openPrincipal,
                                                                    c.rowsPrincipal, c.notePayoff),
                                  'f', 2),
                  QString::number(c.beyond, 'f', 2))
            << c.openPrincipal << " " << c.rowsPrincipal << " " << c.notePayoff;
}
