#pragma once

#include "support/TestDatabase.h"

#include <QDate>
#include <QVariant>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

class DbConnection;

// A fresh full-schema database and helpers that write the rows the account
// figures read, straight into their tables.
class FiguresTest : public ::testing::Test {
protected:
    void SetUp() override;
    // Drops the database and starts a fresh one (for tables of cases).
    void freshDatabase();

    struct Deal {
        qint64 stock = 1;
        double price = 10000;
        double carTaxRate = 0; // 0: no sales tax row
        double invTaxRate = 0; // 0: no inventory tax row
        bool invTaxCharged = false;
        QDate sold = QDate(2024, 1, 15);
        QString vin = QStringLiteral("VIN00000000000001");
        QString location = QStringLiteral("01");
        int saleType = 3;
        std::optional<QDate> closed = std::nullopt;
    };
    void addDeal(const Deal& deal);
    void addItemized(qint64 stock, int code, double amount);
    void addDeferred(qint64 stock, int code, double amount);
    void addTradeIn(qint64 stock, double payoff);
    void addNote(qint64 stock, double rate);

    struct NoteRow {
        double number = 0;
        QDate due = {};
        QDate paid = {};
        QVariant pmtAmt = {};
        QVariant intPmt = {};
        QVariant princPmt = {};
        QVariant taxPmt = {};
        QVariant principal = {};
        QVariant shortInt = {};
        QVariant totalTax = {};
        QVariant fcr = {};
        QVariant intTaxCar = {};
        QVariant ideal = {};
    };
    void addNoteRow(qint64 stock, const NoteRow& row);

    struct MiscRow {
        QVariant forId = {};
        double amount = 0;
        QDate posted = {};
        QDate paid = {};
        QDate due = {};
        double miscTotal = 0;
    };
    void addMiscRow(qint64 stock, const MiscRow& row);

    std::shared_ptr<DbConnection> connection() const;

    std::unique_ptr<TestDatabase> db;

private:
    int m_nextId = 1;
    QHash<qint64, int> m_miscNumber;
};

// Money compared to the cent.
#define EXPECT_MONEY(actual, expected) EXPECT_NEAR((actual), (expected), 0.005)
