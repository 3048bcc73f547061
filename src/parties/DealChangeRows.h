#pragma once

#include "parties/ChangeReviewRows.h"

#include <QList>

class qevClsCar;
class qevClsDeal;
class qevClsErrorMsgs;

// The differences between a stored deal and its edited copy, one review row
// each, in the order the review shows them: the note's late-fee and
// insurance settings (stored note deals only), the customers, the auction the
// car was sold through, the sell price, then the vehicle. Problems that keep
// the edit from being reviewed go into the error list; nothing changed at all
// is one of them.
class DealChangeRows {
public:
    // May complete the edited car's title entry (transaction and date entered)
    // when its title type changed, so the save keeps that entry.
    static QList<ChangeReviewRows::Row> dealRows(const qevClsDeal& oldDeal, qevClsDeal& newDeal,
                                                 qevClsErrorMsgs& errors);
    // The rows before the vehicle's: the note's (with its checks), the
    // customers', the auction's and the sell price's.
    static QList<ChangeReviewRows::Row> dealSectionRows(const qevClsDeal& oldDeal,
                                                        const qevClsDeal& newDeal,
                                                        qevClsErrorMsgs& errors);
    // The vehicle's rows; may complete the edited car's title entry.
    static QList<ChangeReviewRows::Row> vehicleRows(const qevClsCar& oldCar, qevClsCar& newCar,
                                                    qevClsErrorMsgs& errors);
};
