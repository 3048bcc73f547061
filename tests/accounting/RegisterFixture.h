#pragma once

#include "accounting/AccountingFixture.h"
#include "support/VehicleRows.h"

#include <QString>
#include <memory>
#include <vector>

class qevClsTransaction;

// The register's accounts (a bank, a card, Inventory Asset bound to role 1,
// Cost of Goods bound to role 13 and an expense account) and helpers that
// build and store checks through the record's own save.
class RegisterTest : public AccountingTest {
protected:
    void SetUp() override;
    void TearDown() override;

    struct Line {
        double amount;
        qint32 account;
        qint32 stock = -1;
        QString memo = {};
    };
    // A check on the account, dated 2024-03-01, paid to nobody in particular.
    static std::unique_ptr<qevClsTransaction> check(qint32 account, const std::vector<Line>& lines,
                                                    const QString& number = {});
    // Stores it; fails the test when the save fails. Returns the id.
    qint32 store(qevClsTransaction& transaction);
    // A sold vehicle whose cost-of-goods entry (id entryId) holds amount.
    void soldWithEntry(qint32 stock, qint32 entryId, double amount);
    double entryAmount(qint32 entryId) const;

    qint32 bank = -1;
    qint32 card = -1;
    qint32 inventory = -1;
    qint32 costOfGoods = -1;
    qint32 expense = -1;
    std::unique_ptr<VehicleRows> vehicles;
};
