#include "service/ReceiptNotice.h"

#include "common/qevClsErrorMsgs.h"
#include "platform/MessageBox.h"

QString ReceiptNotice::title()
{
    return QStringLiteral("Receipt Not Printed.");
}

QString ReceiptNotice::text(const QString& booked, const qevClsErrorMsgs& problems)
{
    return booked + QStringLiteral(" Its receipt could not be saved or printed:\r\n") +
           problems.Display();
}

void ReceiptNotice::show(const QString& booked, const qevClsErrorMsgs& problems)
{
    if (problems.Count() == 0)
        return;
    MessageBox::show(text(booked, problems), title(), MessageBox::Buttons::Ok,
                     MessageBox::Icon::Warning);
}
