#pragma once

#include "contract/fuvClsContractSummaryPage.h"
#include "contract/ui/fuvFrmPlaceholderPage.h"

// Stands in for the summary page until it is part of the program. Its Next
// button submits the contract, as the real page's does.
class fuvFrmContractSummaryPlaceholder : public fuvFrmPlaceholderPage<fuvClsContractSummaryPage> {
public:
    fuvFrmContractSummaryPlaceholder() : fuvFrmPlaceholderPage(QStringLiteral("Contract Summary"))
    {}
    void showSubmitted(bool submitted) override
    {
        if (auto* next = findChild<QPushButton*>(QStringLiteral("cmdNext")))
            next->setText(submitted ? QStringLiteral("&Next >") : QStringLiteral("&Submit"));
    }
};
