#pragma once

#include "contract/fuvClsContractWizPage.h"
#include "contract/ui/fuvFrmPlaceholderPage.h"

// Stands in for the trade-in page until it is part of the program.
class fuvFrmTradeInPlaceholder : public fuvFrmPlaceholderPage<fuvClsContractWizPage> {
public:
    fuvFrmTradeInPlaceholder() : fuvFrmPlaceholderPage(QStringLiteral("Enter Trade-In Data")) {}
};
