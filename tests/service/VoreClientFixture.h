#pragma once

#include "common/qevClsErrorMsgs.h"
#include "service/qevClsVoreClient.h"
#include "support/ScriptedMessageBox.h"
#include "support/TestDatabase.h"

#include <QList>
#include <QPair>
#include <QSignalSpy>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

class DbConnection;

// A facade on a fresh database with the changes it announces recorded, and
// employees to act with: the administrator (id 1, every privilege), a clerk
// with only the given privileges, and a former employee.
class VoreClientFixture : public ::testing::Test {
public:
    using Change = qevClsVoreClient::Change;
    using Notice = QPair<Change, qint64>;

protected:
    void SetUp() override;

    // From now on an employee's own flags decide what the employee may do.
    void protectWithAdminPassword();
    // A current employee holding just these privilege columns.
    qint32 addClerk(const QString& displayId, const QStringList& privileges);
    qint32 addFormerEmployee();

    // The announced changes since the last call.
    QList<Notice> takeChanges();
    std::string shownErrors() const { return errors.Display().toStdString(); }
    qint64 count(const QString& table, const QString& condition = {},
                 const QVariantList& values = {}) const;
    QVariant value(const QString& statement, const QVariantList& values = {}) const;

    static constexpr qint32 admin = 1;
    static constexpr qint32 nobody = 404;

    TestDatabase db;
    ScriptedMessageBox boxes;
    qevClsVoreClient client;
    qevClsErrorMsgs errors;
    std::unique_ptr<QSignalSpy> spy;
};
