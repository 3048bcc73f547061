#pragma once

#include "inventory/PickerReceivers.h"
#include "parties/ui/CheckEditor.h"

#include <functional>

class JournalPartyChooser;
class qevClsVoreClient;

// Removing an unsold car that checks still name: the removal confirmation
// lists those checks and opens each in the check writer, locked to it,
// acting for whoever is logged in when it opens.
class RegisterRemovalChecks final : public RemovalConfirmation, public CheckEditor {
public:
    RegisterRemovalChecks(qevClsVoreClient& client, std::function<qint32()> currentUser,
                          JournalPartyChooser* chooser);

    bool confirmChecks(const qevclsAccountDetailList& checks, qint32 stockNumber,
                       const QString& message) override;
    Outcome editCheck(qint32 checkId, qint64 stocknum, QWidget* parent) override;

private:
    qevClsVoreClient& m_client;
    std::function<qint32()> m_currentUser;
    JournalPartyChooser* m_chooser;
};
