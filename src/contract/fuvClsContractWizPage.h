#pragma once

#include "contract/fuvClsWizardPage.h"

#include <QSharedPointer>

class fuvClsContract;
class fuvClsContractWizDb;

// A page of the contract wizard as its controller sees it. Every page edits
// the one contract it is handed and calls back into the controller through
// its typed members (ShowNext, ShowPrev, Cancel, Finish, setReadOnly).
class fuvClsContractWizPage : public fuvClsWizardPage {
public:
    virtual void setContract(QSharedPointer<fuvClsContract> contract) = 0;
    // The controller the page's buttons call back into (not owned).
    virtual void setContractWizard(fuvClsContractWizDb* wizard) = 0;
    // Pages 1 to 6 show the contract without letting it change; the summary
    // and print pages have no read-only mode and ignore it.
    virtual void setReadOnly(bool readOnly) = 0;
};
