#pragma once

#include "common/qevClsErrorMsgs.h"
#include "support/TestDatabase.h"

#include <QDate>
#include <QStringList>
#include <QVariant>
#include <gtest/gtest.h>
#include <memory>

// A fresh full-schema database and small helpers that store accounts and
// postings directly, so each test states only the rows it needs.
class AccountingTest : public ::testing::Test {
public:
    static QStringList messages(const qevClsErrorMsgs& errors);

protected:
    void SetUp() override;

    // Stores an account through the record's own save; fails the test when
    // the save fails. Returns the new id.
    qint32 addAccount(const QString& name, qint32 type, const QString& number = {},
                      qint32 parent = -1);
    void bindRole(qint32 accountId, qint32 role);
    void setColumn(qint32 accountId, const QString& column, const QVariant& value);
    // A journal entry dated date with one debit and one credit line.
    void addJournal(qint32 id, const QDate& date, qint32 debitAccount, qint32 creditAccount,
                    double amount);
    qint64 count(const QString& table, const QString& condition = {},
                 const QVariantList& values = {}) const;
    QVariant value(const QString& statement, const QVariantList& values = {}) const;

    std::unique_ptr<TestDatabase> db;
};
