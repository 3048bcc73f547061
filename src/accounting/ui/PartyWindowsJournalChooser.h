#pragma once

#include "accounting/ui/JournalPartyChooser.h"

#include <QtGlobal>
#include <functional>

class qevClsVoreClient;
class qevFrmChooseCompany;

// The journal lines' customer and vendor come from the program's own party
// windows: the customer window in select mode and the company chooser
// listing the current payees. Both hand their choice back through the
// shared party slots, which are emptied before each opening. A check's
// payee box chooses among every company.
class PartyWindowsJournalChooser final : public JournalPartyChooser {
public:
    // actingUser answers the logged-in employee's id when a window opens, so
    // one chooser serves whoever is logged in at the time.
    PartyWindowsJournalChooser(qevClsVoreClient& client, std::function<qint32()> actingUser);

    bool chooseCustomer(QWidget* parent, qevClsPerson& person) override;
    bool chooseVendor(QWidget* parent, qevClsCompany& company) override;
    bool choosePayeeVendor(QWidget* parent, qevClsCompany& company,
                           const QString& typedKey) override;

private:
    bool pickVendor(QWidget* parent, qevClsCompany& company, const QString& startText, bool typing);
    static void startSearch(qevFrmChooseCompany& window, const QString& startText, bool typing);

    qevClsVoreClient& m_client;
    std::function<qint32()> m_actingUser;
};
