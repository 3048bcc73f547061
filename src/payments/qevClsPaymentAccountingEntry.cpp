#include "payments/qevClsPaymentAccountingEntry.h"

#include "accounting/qevClsAccount.h"
#include "parties/qevClsPerson.h"

qevClsPaymentAccountingEntry::qevClsPaymentAccountingEntry() = default;
qevClsPaymentAccountingEntry::~qevClsPaymentAccountingEntry() = default;
