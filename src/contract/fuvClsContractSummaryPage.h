#pragma once

#include "contract/fuvClsContractWizPage.h"

// What the controller sets on the summary page when the contract's submitted
// state changes: the Remove Contract and Print Reciept buttons are shown only
// for a submitted contract, and Next reads "&Submit" (bold) until then and
// "&Next >" afterwards.
class fuvClsContractSummaryPage : public fuvClsContractWizPage {
public:
    virtual void setSubmitted(bool submitted) = 0;
};
