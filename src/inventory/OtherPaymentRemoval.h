#pragma once

#include <QtGlobal>

class RecordPickerServices;
class qevClsReciept;

// Removing a receipt's payment group from the receipt list, for payments of
// the pay type Other only; every other payment is removed from the main
// window's Remove Payment.
class OtherPaymentRemoval {
public:
    // Whether the pay type's name (a receipt's last grid column) is Other,
    // case ignored.
    static bool isOther(const QString& payType);
    // The refusal shown for a payment of another pay type.
    static void refuse();
    // Removes the receipt's payment group through the facade for the user
    // and shows the outcome. True when the payment is gone.
    static bool remove(RecordPickerServices& services, const qevClsReciept& receipt, qint32 user);
};
