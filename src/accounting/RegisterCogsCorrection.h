#pragma once

#include <QtGlobal>

class RegisterVehicleRules;
class qevClsErrorMsgs;
class qevClsJournalEntryList;
class qevClsTransaction;

// Keeps the cost-of-goods entry of each vehicle sold since a stored
// transaction spent money on it through the Inventory Asset account in step
// when that transaction is saved again, voided or removed. Runs on the
// connection of the operation in progress; each vehicle once.
class RegisterCogsCorrection {
public:
    enum class Rule { Save, Void, Removal };

    RegisterCogsCorrection(const RegisterVehicleRules& rules, qevClsJournalEntryList& changed,
                           qevClsErrorMsgs& errmsgs);

    // The vehicles of the stored version's lines; `saved` is the transaction
    // being stored (Save only). False when an entry could not be written.
    bool run(const qevClsTransaction& stored, Rule rule, const qevClsTransaction* saved);

private:
    bool correct(qint32 stockNumber, double oldInv, Rule rule, const qevClsTransaction* saved);

    const RegisterVehicleRules& m_rules;
    qevClsJournalEntryList& m_changed;
    qevClsErrorMsgs& m_errmsgs;
};
