#pragma once

#include "accounting/ui/FundsChoosers.h"

class qevClsVoreClient;

// The funds windows' choosers: the program's customer and company windows,
// the vehicle finder and the results list, acting for one employee.
class PartyWindowsFundsChoosers final : public FundsChoosers {
public:
    PartyWindowsFundsChoosers(qevClsVoreClient& client, qint32 user)
        : m_client(client), m_user(user)
    {}

    bool choosePerson(QWidget* parent, bool allowNew, qevClsPerson& person) override;
    bool chooseCompany(QWidget* parent, CompanyKind kind, qevClsCompany& company) override;
    bool chooseVehicle(QWidget* parent, qint32& stockNumber, QString& description) override;
    int chooseRow(QWidget* parent, const QString& caption, const GridFill& fill) override;

private:
    qevClsVoreClient& m_client;
    qint32 m_user;
};
