#include "deal/qevClsDealPrintouts.h"

#include "printing/fuvClsPreviewWindow.h"

qevClsDealPrintouts::qevClsDealPrintouts() = default;
qevClsDealPrintouts::~qevClsDealPrintouts() = default;
