#pragma once

#include "accounting/ui/AccountingWindowsFixture.h"
#include "accounting/ui/FundsChoosers.h"
#include "accounting/ui/VoreFundsServices.h"
#include "service/qevClsVoreClient.h"

#include <QList>
#include <memory>

// Parties, vehicles and rows the test names in advance; an id of -1 (or row
// 0) closes the chooser without a choice.
class FakeFundsChoosers final : public FundsChoosers {
public:
    bool choosePerson(QWidget* parent, bool allowNew, qint32 passTo, qevClsPerson& person) override;
    bool chooseCompany(QWidget* parent, CompanyKind kind, qevClsCompany& company) override;
    // Hands the named vehicle (or row of the found list) to the receiver
    // of its action, as the record pickers' OK does.
    void chooseVehicle(QWidget* parent) override;
    void chooseRecord(QWidget* parent, qint32 resultsAction, const Found& found) override;
    JournalPartyChooser* checkPayees() override { return payees; }
    std::shared_ptr<qevClsDeal> chooseLineVehicle() override;
    bool chooseCheckOtherName(QWidget*, std::shared_ptr<qevClsOtherName>&) override
    {
        return false;
    }

    JournalPartyChooser* payees = nullptr;
    qint32 personId = -1;
    QString personFirst;
    QString personLast;
    qint32 companyId = -1;
    QString companyName;
    int rowToChoose = 0;
    qint32 stock = -1;
    QStringList asked;
    QList<qint32> actions;
    int rowsOffered = 0;
};

// The accounts of the funds windows on a fresh database, and the real
// facade acting for the administrator.
class FundsWindowsTest : public AccountingWindowsTest {
protected:
    void SetUp() override;
    void addDealership();
    void addPerson(qint32 id, const QString& first, const QString& last);
    void addCompany(qint32 id, const QString& name);

    qint32 charges = -1;
    qint32 checking = -1;
    qint32 savings = -1;
    qint32 equity = -1;
    qint32 expense = -1;
    qevClsVoreClient client;
    std::unique_ptr<VoreFundsServices> funds;
    FakeFundsChoosers choosers;
};
