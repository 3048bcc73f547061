#pragma once

#include "common/qevClsErrorMsgs.h"
#include "deal/MiscLedgerRow.h"
#include "support/TestDatabase.h"

#include <QDate>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

// A fresh database with one deal (stock 100, sold 1 March 2024, with its
// buyer row) and helpers that lay out misc-ledger rows and read them back.
class qevClsInvoice;

class MiscLedgerTest : public ::testing::Test {
public:
    static constexpr qint32 kStock = 100;
    // The deal's customer and the accounts of the chart the tests post on.
    static constexpr qint32 kCustomer = 7;
    static constexpr qint32 kReceivable = 11;
    static constexpr qint32 kLateFeeReceivable = 12;
    static constexpr qint32 kFeeAccount = 40;
    static constexpr qint32 kRepairAccount = 50;
    static constexpr qint32 kRepairTaxAccount = 51;
    static QDate day(int month, int dayOfMonth) { return QDate(2024, month, dayOfMonth); }
    static QStringList messages(const qevClsErrorMsgs& errors);

protected:
    void SetUp() override;

    // Adds a stored row to the deal's ledger.
    void addRow(const MiscLedgerRow& row, qint32 stock = kStock);
    // An open charge row as posting writes it.
    static MiscLedgerRow charge(qint32 number, qint32 id, qint32 forId, double amount,
                                const QDate& due, double dueSum, double total);
    // An instalment or open row.
    static MiscLedgerRow dueRow(qint32 number, qint32 id, qint32 forId, double due,
                                const QDate& dateDue, double dueSum, double total);
    // Row i of a ledger of open rows of 10.00 each, due a day apart from
    // 1 April, written straight to the table.
    void addRowsInBulk(qint32 i);
    std::optional<MiscLedgerRow> row(qint32 number, qint32 stock = kStock) const;
    QList<MiscLedgerRow> rows(qint32 stock = kStock) const;
    qint64 count(const QString& table, const QString& condition = {},
                 const QVariantList& values = {}) const;
    // A new invoice of the deal's customer owed into the receivable account.
    static std::unique_ptr<qevClsInvoice> newInvoice(const QDate& tDate, const QDate& dueDate);
    static void addLine(qevClsInvoice& invoice, double amount, qint32 account, qint32 role,
                        qint32 forId, const QString& description);
    // A stored invoice of the deal for the charge, with one line.
    qint32 addInvoice(qint32 miscId, double amount, qint32 receivable, const QString& qbid);

    std::unique_ptr<TestDatabase> db;
};

// Money compared to the cent.
#define EXPECT_MONEY(actual, expected) EXPECT_NEAR((actual), (expected), 0.005)
