#include "deal/qevClsDealPrintouts.h"

#include "payments/qevClsPaymentGroup.h"
#include "printing/fuvClsPreviewWindow.h"

qevClsDealPrintouts::qevClsDealPrintouts() = default;
qevClsDealPrintouts::~qevClsDealPrintouts() = default;
