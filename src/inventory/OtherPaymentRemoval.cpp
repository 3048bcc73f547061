#include "inventory/OtherPaymentRemoval.h"

#include "common/LanguageSwitch.h"
#include "common/qevClsErrorMsgs.h"
#include "inventory/RecordPickerServices.h"
#include "payments/qevClsReciept.h"
#include "platform/MessageBox.h"

bool OtherPaymentRemoval::isOther(const QString& payType)
{
    return payType.toUpper() == QStringLiteral("OTHER");
}

void OtherPaymentRemoval::refuse()
{
    MessageBox::inform(QStringLiteral(
        "The currently selected payment is not of the 'Other' type.  To remove a non "
        "'Other' payment, click 'Remove Payment' from the main screen"));
}

bool OtherPaymentRemoval::remove(RecordPickerServices& services, const qevClsReciept& receipt,
                                 qint32 user)
{
    qevClsErrorMsgs errors;
    if (!services.removepayment(user, receipt.id, receipt.StockNumber, errors)) {
        MessageBox::inform(errors.Display());
        return false;
    }
    MessageBox::inform(LanguageSwitch::isSpanish() ? QStringLiteral("Pago Eliminado")
                                                   : QStringLiteral("Payment Removed"));
    return true;
}
