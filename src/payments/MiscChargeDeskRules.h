#pragma once

#include <QString>

class qevClsErrorMsgs;
class qevClsMiscRecord;
class qevClsMiscRecords;

// What the misc charges window checks before it asks the facade: the new
// charge's description and amount, and which ledger rows may be removed or
// scheduled. Each check adds its message to the list; the caller shows them
// together.
class MiscChargeDeskRules {
public:
    static constexpr int longestDescription = 64;

    // The description may not read as a number nor name a charge the
    // program books itself, and may be at most 64 characters long; the
    // amount must be above 0; an account must be chosen.
    static void checkNewCharge(const QString& forText, double amount, bool accountChosen,
                               qevClsErrorMsgs& errmsgs);
    // Only late, misc and repossession fees with nothing paid on them are
    // removed here. selected is the chosen ledger row, null for none.
    static void checkRemoval(const qevClsMiscRecords& rows, const qevClsMiscRecord* selected,
                             qevClsErrorMsgs& errmsgs);
    // Only a charge that is still owed whole can be split into instalments.
    // noChargesShown: the window shows its no-charges notice.
    static void checkSchedule(bool accountChosen, bool noChargesShown, const qevClsMiscRecord* selected,
                              qevClsErrorMsgs& errmsgs);
};
