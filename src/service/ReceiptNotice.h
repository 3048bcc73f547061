#pragma once

#include <QString>

class qevClsErrorMsgs;

// A receipt that could not be saved or printed after its money was booked.
// The booking stands, so this is told as a receipt problem of its own (a
// warning box of its own title), never in the error list of the booking,
// which the windows read as a failed or incomplete posting.
class ReceiptNotice {
public:
    static QString title();
    // What was booked (one sentence), then the receipt's own messages.
    static QString text(const QString& booked, const qevClsErrorMsgs& problems);
    // Shows the notice when the receipt reported a problem.
    static void show(const QString& booked, const qevClsErrorMsgs& problems);
};
