#pragma once

#include <QtGlobal>

class RecordPickerServices;
class qevClsReciept;

// Removing a receipt's payment group from the receipt list, for payments of
// the pay type Other only; every other payment is removed from the main
// window's Remove Payment.
class OtherPaymentRemoval {
public:
    // Whether the receipt is of the pay type Other (case ignored).
    static bool isOther(const qevClsReciept& receipt);
    // Refuses a receipt of another pay type, otherwise removes its payment
    // group through the facade for the user; shows the outcome. True when
    // the payment is gone.
    static bool remove(RecordPickerServices& services, const qevClsReciept& receipt, qint32 user);
};
