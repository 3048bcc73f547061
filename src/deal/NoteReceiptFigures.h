#pragma once

#include "common/EmptyDates.h"
#include "deal/qevClsMiscRecords.h"
#include "payments/qevClsAccountPaymentList.h"

#include <QDate>
#include <memory>

// What a note receipt prints besides the payment: the misc charges before
// and after it, the note's figures, the account's position and the misc
// items the payment paid. amtbehindahead is positive when the account is
// ahead, as the facade computes it. The values are copied with the figures;
// the three lists are shared, so a receipt keeps the caller's own lists.
struct NoteReceiptFigures {
    std::shared_ptr<qevClsMiscRecords> miscListBeforePayment =
        std::make_shared<qevClsMiscRecords>();
    std::shared_ptr<qevClsMiscRecords> misclistAfterPayment =
        std::make_shared<qevClsMiscRecords>();
    double noteDueBeforePayment = 0;
    double NoteDueAfterPayment = 0;
    QDate LastPaymentDate = EmptyDates::noDate();
    double intTaxCar = 0;
    QDate nextpaymentdate = EmptyDates::noDate();
    double amtbehindahead = 0;
    // Not saved in the receipt file.
    bool skipBallInfo = false;
    double paidOnMisc = 0;
    std::shared_ptr<qevClsAccountPaymentList> miscPaidList =
        std::make_shared<qevClsAccountPaymentList>();
};
