#pragma once

#include "accounting/ui/FundsChoosers.h"
#include "accounting/ui/PartyWindowsJournalChooser.h"

class qevClsVoreClient;

// The funds windows' choosers: the program's customer and company windows,
// the vehicle search and the shared results window, acting for one
// employee.
class PartyWindowsFundsChoosers final : public FundsChoosers {
public:
    PartyWindowsFundsChoosers(qevClsVoreClient& client, qint32 user)
        : m_client(client), m_user(user), m_checkPayees(client, [user] { return user; })
    {}

    bool choosePerson(QWidget* parent, bool allowNew, qint32 passTo, qevClsPerson& person) override;
    bool chooseCompany(QWidget* parent, CompanyKind kind, qevClsCompany& company) override;
    void chooseVehicle(QWidget* parent) override;
    void chooseRecord(QWidget* parent, qint32 resultsAction, const Found& found) override;
    JournalPartyChooser* checkPayees() override { return &m_checkPayees; }
    std::shared_ptr<qevClsDeal> chooseLineVehicle() override;
    bool chooseCheckOtherName(QWidget* parent, std::shared_ptr<qevClsOtherName>& other) override;

private:
    qevClsVoreClient& m_client;
    qint32 m_user;
    PartyWindowsJournalChooser m_checkPayees;
};
