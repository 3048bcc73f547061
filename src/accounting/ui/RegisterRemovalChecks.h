#pragma once

#include "inventory/PickerReceivers.h"
#include "parties/ui/CheckEditor.h"
#include "parties/ui/ConfirmRemoveCaller.h"

#include <functional>

class JournalPartyChooser;
class qevClsPreferences;
class qevClsVoreClient;

// Removing an unsold car that checks still name: the removal confirmation
// lists those checks and opens each in the check writer, locked to it,
// acting for whoever is logged in when it opens and with the program's
// preferences of that moment (none before the main window is up). It asks
// on the results window's behalf, so the confirmation reads and sets its
// confirmed flag.
class RegisterRemovalChecks final : public RemovalConfirmation,
                                    public CheckEditor,
                                    public ConfirmRemoveCaller {
public:
    RegisterRemovalChecks(qevClsVoreClient& client, std::function<qint32()> currentUser,
                          JournalPartyChooser* chooser,
                          std::function<qevClsPreferences*()> currentPrefs = {});

    bool confirmChecks(const qevclsAccountDetailList& checks, qint32 stockNumber,
                       const QString& message) override;
    std::shared_ptr<qevClsTransaction> loadCheck(qint32 checkId, qevClsErrorMsgs& errmsgs) override;
    void editCheck(const std::shared_ptr<qevClsTransaction>& check, qint64 stocknum,
                   qevFrmConfirmRemove& confirm) override;

private:
    qevClsVoreClient& m_client;
    std::function<qint32()> m_currentUser;
    JournalPartyChooser* m_chooser;
    std::function<qevClsPreferences*()> m_currentPrefs;
};
