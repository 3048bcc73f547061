#pragma once

#include "common/qevClsErrorMsgs.h"
#include "service/qevClsVoreClient.h"
#include "support/ScriptedMessageBox.h"
#include "support/StoredSale.h"
#include "support/TestDatabase.h"

#include <QDate>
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

    // A car taken into inventory with the given title type (2 clear, 1
    // salvage, ...); returns its stock number.
    qint64 addCar(const QString& vin, qint64 titleType = 2);
    // A status change of the stock number on the date.
    void addStatus(qint64 stockNumber, int statusId, const QDate& date);
    // Marks the stay as sold on the date, with the given deal type.
    void markSold(qint64 stockNumber, int dealType, const QDate& sellDay);
    // Every posting role bound to an account of its own (id 100 + role), as
    // a sale books its opening entries on them.
    void bindEveryPostingRole();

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

    // The car and sale maker on a connection of its own, made on first use.
    StoredSale& storedSale();

private:
    std::shared_ptr<DbConnection> m_connection;
    std::unique_ptr<StoredSale> m_storedSale;
};
