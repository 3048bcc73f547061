#pragma once

#include "common/qevClsErrorMsgs.h"
#include "parties/PartiesTestSupport.h"
#include "support/TestDatabase.h"

#include <QVariant>
#include <gtest/gtest.h>
#include <memory>

class qevClsCar;

// A fresh full-schema database and the few helpers the deal-part tests
// share: counting and reading rows, and cars ready to store.
class DealPartsTest : public ::testing::Test {
protected:
    void SetUp() override;

    qint64 count(const QString& table, const QString& condition = {},
                 const QVariantList& values = {}) const;
    QVariant value(const QString& statement, const QVariantList& values = {}) const;
    void execute(const QString& statement, const QVariantList& values = {}) const;

    // A car that the vehicle save accepts, at location "01".
    std::shared_ptr<qevClsCar> newCar(const QString& vin) const;
    // Adds a status change of the stock number with the next Status_ID.
    void addStatus(qint64 stockNumber, int statusId, const QDate& date) const;

    std::unique_ptr<TestDatabase> db;
    qint64 makeId = -1, modelId = -1, bodyId = -1;
};
