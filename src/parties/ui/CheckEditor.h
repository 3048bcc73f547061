#pragma once

#include <QtGlobal>
#include <memory>

class qevClsErrorMsgs;
class qevClsTransaction;
class qevFrmConfirmRemove;

// The check-writing window as the removal confirmation uses it: it loads a
// stored check and opens it, locked to that check, so the user can delete
// it or move its lines off the car.
class CheckEditor {
public:
    virtual ~CheckEditor() = default;
    // The stored check of that id; one that cannot be found comes back
    // empty (id -1, no lines).
    virtual std::shared_ptr<qevClsTransaction> loadCheck(qint32 checkId,
                                                         qevClsErrorMsgs& errmsgs) = 0;
    // Shows that very check object modally; the user's edits are written
    // into it, and whenever the check window records it, it tells confirm's
    // hasDeal whether the check still has a line naming stocknum.
    virtual void editCheck(const std::shared_ptr<qevClsTransaction>& check, qint64 stocknum,
                           qevFrmConfirmRemove& confirm) = 0;
};
