#pragma once

#include "common/qevClsErrorMsgs.h"
#include "support/TestDatabase.h"

#include <QDate>
#include <QVariant>
#include <gtest/gtest.h>
#include <memory>

class VehicleRows;
class qevClsRepair;

// A fresh database with the posting roles a repair charge needs (receivable,
// repair, repair tax), a 7 % sales-tax row, and helpers for deals.
class RepairFixture : public ::testing::Test {
protected:
    RepairFixture();
    ~RepairFixture() override;
    void SetUp() override;

    static constexpr qint32 kTaxId = 7;
    static constexpr double kRate = 0.07;

    // A deal row of the stock number with its buyer rows; status 1 (active)
    // unless another is given. A note deal gets instalments up to lastDue.
    void addDeal(qint32 stockNumber, qint32 saleType, const QDate& sold, qint32 status = 1,
                 const QDate& lastDue = {});
    // The bill of the worked example: labour 100, three parts at 3.335.
    static std::unique_ptr<qevClsRepair> exampleBill(qint32 stockNumber, const QDate& date);

    qint64 count(const QString& table, const QString& condition = {},
                 const QVariantList& values = {}) const;
    QVariant value(const QString& statement, const QVariantList& values = {}) const;
    std::string shown() const { return errors.Display().toStdString(); }

    TestDatabase db;
    qevClsErrorMsgs errors;

private:
    std::unique_ptr<VehicleRows> m_vehicles;
};
