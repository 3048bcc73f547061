#include "accounting/qevClsTransactionLine.h"

#include "accounting/qevClsAccount.h"

qevClsTransactionLine::qevClsTransactionLine() : account(std::make_shared<qevClsAccount>()) {}

qevClsTransactionLine::~qevClsTransactionLine() = default;
