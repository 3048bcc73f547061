#pragma once

#include "accounting/ui/FundsChoosers.h"

class qevClsVoreClient;

// The funds windows' choosers: the program's customer and company windows,
// the vehicle search and the shared results window, acting for one
// employee.
class PartyWindowsFundsChoosers final : public FundsChoosers {
public:
    PartyWindowsFundsChoosers(qevClsVoreClient& client, qint32 user)
        : m_client(client), m_user(user)
    {}

    bool choosePerson(QWidget* parent, bool allowNew, qevClsPerson& person) override;
    bool chooseCompany(QWidget* parent, CompanyKind kind, qevClsCompany& company) override;
    void chooseVehicle(QWidget* parent) override;
    void chooseRecord(QWidget* parent, qint32 resultsAction, const Found& found) override;

private:
    qevClsVoreClient& m_client;
    qint32 m_user;
};
