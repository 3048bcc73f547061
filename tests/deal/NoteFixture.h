#pragma once

#include "common/qevClsErrorMsgs.h"
#include "deal/NoteDealFigures.h"
#include "deal/NoteRows.h"
#include "deal/qevClsAccountTable.h"
#include "support/TestDatabase.h"

#include <QDate>
#include <gtest/gtest.h>
#include <memory>

// Deal-start figures fixed by the test.
struct FixedDealFigures final : NoteDealFigures {
    double itemizedStart = 0;
    double itemizedForPayment = 0;
    double taxRate = 0;
    double invTax = 0;
    double itemizedPrincStart(qint64) const override { return itemizedStart; }
    double itemizedPrincStartForPayment(qint64) const override { return itemizedForPayment; }
    double carSalesTaxRate(qint64) const override { return taxRate; }
    double invTaxBalStart(qint64) const override { return invTax; }
};

// Terms of a test note; the defaults give the worked example's note: 5,000
// financed, of it 327.10 tax, 24 monthly installments of 300 with tax.
struct NoteTerms {
    qint32 stock = 101;
    double amountFinanced = 5000;
    double payment = 290;
    double paymentPT = 300;
    double aprPT = 0.2;
    qint16 count = 24;
    qint16 perYear = 12;
    QDate contractDate{2024, 1, 1};
    QDate firstPayment{2024, 2, 1};
    double salesTax = 327.10;
    double down = 0;
    double deferred = 0;
    double itemized = 0;
};

class NoteTest : public ::testing::Test {
public:
    static QStringList messages(const qevClsErrorMsgs& errors);

protected:
    void SetUp() override;

    // A note with the terms, stored with its installment table; fails the
    // test when the save fails.
    std::unique_ptr<qevClsAccountTable> addNote(const NoteTerms& terms = {});
    std::unique_ptr<qevClsAccountTable> noteOf(const NoteTerms& terms) const;
    QList<NoteRow> rows(qint32 stock) const;
    // The row with the number, failing the test when there is none.
    NoteRow row(qint32 stock, double number) const;
    // Posts a payment that must be accepted.
    NotePaymentFigures pay(qevClsAccountTable& note, double amount, const QDate& date,
                           bool specialCredit = false);
    qint64 count(const QString& table, const QString& condition = {},
                 const QVariantList& values = {}) const;
    void execute(const QString& statement, const QVariantList& values = {}) const;

    std::unique_ptr<TestDatabase> db;
    std::shared_ptr<FixedDealFigures> figures;
};

// Money compared to the cent.
#define EXPECT_CENTS(actual, expected) EXPECT_NEAR((actual), (expected), 0.005)
