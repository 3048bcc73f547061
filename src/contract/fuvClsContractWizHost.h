#pragma once

#include <QtGlobal>

class fuvClsContractWizDb;
class qevClsDeal;

// The window that opened the contract wizard. The wizard stores and removes
// no deal itself; it asks its host, which answers with a result: 1 or more
// done, -1 not done and the user already told why, any other value not done.
class fuvClsContractWizHost {
public:
    virtual ~fuvClsContractWizHost() = default;

    // Fills the new, empty deal from the wizard's contract, checks and stores
    // it. The wizard owns the deal and keeps it once it is stored.
    virtual qint32 submitContract(fuvClsContractWizDb& wizard, qevClsDeal& deal) = 0;
    // Removes the stored deal of that stock number.
    virtual qint32 removeContract(fuvClsContractWizDb& wizard, qint32 stockNumber) = 0;
    // Before the wizard closes; true keeps it open.
    virtual bool queryUnload(fuvClsContractWizDb& wizard) = 0;
    // After the wizard was cancelled or finished, while its pages still exist.
    virtual void unload(fuvClsContractWizDb& wizard) = 0;
};
