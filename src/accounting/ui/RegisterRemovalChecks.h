#pragma once

#include "inventory/PickerReceivers.h"
#include "parties/ui/CheckEditor.h"

#include <functional>

class JournalPartyChooser;
class qevClsPreferences;
class qevClsVoreClient;

// Removing an unsold car that checks still name: the removal confirmation
// lists those checks and opens each in the check writer, locked to it,
// acting for whoever is logged in when it opens and with the program's
// preferences of that moment (none before the main window is up).
class RegisterRemovalChecks final : public RemovalConfirmation, public CheckEditor {
public:
    RegisterRemovalChecks(qevClsVoreClient& client, std::function<qint32()> currentUser,
                          JournalPartyChooser* chooser,
                          std::function<qevClsPreferences*()> currentPrefs = {});

    bool confirmChecks(const qevclsAccountDetailList& checks, qint32 stockNumber,
                       const QString& message) override;
    Outcome editCheck(qint32 checkId, qint64 stocknum, QWidget* parent) override;

private:
    qevClsVoreClient& m_client;
    std::function<qint32()> m_currentUser;
    JournalPartyChooser* m_chooser;
    std::function<qevClsPreferences*()> m_currentPrefs;
};
