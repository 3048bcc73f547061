#pragma once

#include "inventory/EditWindowFields.h"

#include <memory>

class qevClsDeal;

// The copy of a chosen deal into the vehicle and customer edit window's
// fields. Each step stands alone: a value its control would refuse (a phone
// or number that does not fit the field's mask) is left out and the copy goes
// on. The edit window applies the result to its controls.
class EditWindowFill {
public:
    static EditWindowFields fromDeal(const qevClsDeal& deal, bool hidePrices, double user);
    // The same, and with an auction buyer the window's AuctionBuyer is the
    // deal's own auction company (kept alive by the deal).
    static EditWindowFields fromDeal(const std::shared_ptr<qevClsDeal>& deal, bool hidePrices,
                                     double user);

    // Whether the text fits the input mask: "#" one digit, "9" a digit or a
    // blank, every other character as written.
    static bool fitsMask(const QString& text, const QString& mask);
};
