#pragma once

#include "accounting/ui/PartyWindowsJournalChooser.h"
#include "app/ui/MainFormFeatures.h"
#include "deal/CashSaleDealPrintouts.h"
#include "forms/ui/StateFormPrintouts.h"

#include <functional>
#include <memory>

class AddDocumentOpener;
class SalePaymentTaker;
class qevClsVoreClient;

// The feature windows of the program's main window, one opener per button,
// and what the openers share (the journal's party windows, the sale's
// payment desk and papers). A window is registered here once it is part of
// the program; until then its button says it is not available yet.
class ProgramFeatures {
public:
    // The current user is whoever is logged in when a window opens; the
    // state forms' buttons search from the main window once it is open.
    ProgramFeatures(qevClsVoreClient& client, std::function<qint32()> currentUser,
                    StateFormPrintouts::MainForm mainForm);
    ~ProgramFeatures();
    ProgramFeatures(const ProgramFeatures&) = delete;
    ProgramFeatures& operator=(const ProgramFeatures&) = delete;

    const MainFormFeatures& features() const { return m_features; }
    // The journal lines' party windows, shared with the check writer.
    PartyWindowsJournalChooser& journalParties() { return m_journalParties; }

private:
    void addInventoryAndRepairs();
    void addSalesAndAccounts();
    void addStateForms();

    PartyWindowsJournalChooser m_journalParties;
    std::unique_ptr<SalePaymentTaker> m_salePayments;
    CashSaleDealPrintouts m_salePrintouts;
    // The state and disclosure forms follow a cash sale and a note deal.
    StateFormPrintouts m_stateForms;
    // Where the vehicle search hands the deal for a new document.
    std::unique_ptr<AddDocumentOpener> m_addDocument;
    MainFormFeatures m_features;
};
