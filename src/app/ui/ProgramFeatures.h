#pragma once

#include "accounting/ui/PartyWindowsJournalChooser.h"
#include "app/ui/MainFormFeatures.h"
#include "deal/CashSaleDealPrintouts.h"

#include <functional>
#include <memory>

class SalePaymentTaker;
class qevClsVoreClient;

// The feature windows of the program's main window, one opener per button,
// and what the openers share (the journal's party windows, the sale's
// payment desk and papers). A window is registered here once it is part of
// the program; until then its button says it is not available yet.
class ProgramFeatures {
public:
    // The current user is whoever is logged in when a window opens.
    ProgramFeatures(qevClsVoreClient& client, std::function<qint32()> currentUser);
    ~ProgramFeatures();
    ProgramFeatures(const ProgramFeatures&) = delete;
    ProgramFeatures& operator=(const ProgramFeatures&) = delete;

    const MainFormFeatures& features() const { return m_features; }

private:
    void addInventoryAndRepairs();
    void addSalesAndAccounts();

    PartyWindowsJournalChooser m_journalParties;
    std::unique_ptr<SalePaymentTaker> m_salePayments;
    CashSaleDealPrintouts m_salePrintouts;
    MainFormFeatures m_features;
};
