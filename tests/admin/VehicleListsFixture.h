#pragma once

#include "AdminRecordsFixture.h"
#include "common/qevClsErrorMsgs.h"
#include "inventory/qevClsColor.h"
#include "inventory/qevClsVehicleFeature.h"
#include "platform/DbConnection.h"
#include "service/qevClsVoreClient.h"
#include "support/EmployeeRows.h"
#include "support/ScriptedMessageBox.h"

#include <QApplication>
#include <QSqlQuery>
#include <QTest>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;

// The vehicle pick lists on a fresh database, written through the real
// facade as the administrator every new database has, with the message
// boxes answered from a script. The widgets under test sit in a shown host.
class VehicleListsTest : public AdminRecordsTest {
protected:
    static constexpr qint32 administrator = 1;

    void SetUp() override
    {
        AdminRecordsTest::SetUp();
        client = std::make_unique<qevClsVoreClient>();
        host = std::make_unique<QWidget>();
        host->resize(760, 520);
    }
    void TearDown() override
    {
        host.reset();
        AdminRecordsTest::TearDown();
    }
    void showHost()
    {
        host->show();
        QApplication::setActiveWindow(host.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(host.get()));
    }

    qint64 make(const QString& name)
    {
        qint64 id = -1;
        EXPECT_TRUE(client->addMake(administrator, name, id, errors))
            << errors.Display().toStdString();
        return id;
    }
    qint64 model(const QString& name, qint64 makeId)
    {
        qint64 id = -1;
        qint64 link = -1;
        EXPECT_TRUE(client->addModel(administrator, name, id, errors))
            << errors.Display().toStdString();
        EXPECT_TRUE(client->addMakeModelCombo(administrator, makeId, id, link, errors));
        return id;
    }
    void body(const QString& name)
    {
        qint64 id = -1;
        EXPECT_TRUE(client->addbody(administrator, name, id, errors))
            << errors.Display().toStdString();
    }
    void color(const QString& name)
    {
        qevClsColor stored(name, -1);
        EXPECT_TRUE(client->addcolor(administrator, stored, errors))
            << errors.Display().toStdString();
    }
    void feature(const QString& name)
    {
        qevClsVehicleFeature stored(name, -1);
        EXPECT_TRUE(client->addFeature(administrator, stored, errors))
            << errors.Display().toStdString();
    }
    // Without an administrator password everybody acts as an administrator;
    // with one, an employee needs the privilege.
    void requireLogIn()
    {
        EXPECT_TRUE(client->setFirstAdminPwd(u"Sesame4711"_s, u"Sesame4711"_s, errors))
            << errors.Display().toStdString();
    }
    // "id name" of every row of a pick list table, by id.
    QStringList rows(const char* table, const char* idColumn, const char* nameColumn) const
    {
        QStringList found;
        const auto db = connection();
        QSqlQuery query = db->run(
            QStringLiteral("SELECT %1, %2 FROM %3 ORDER BY %1")
                .arg(QLatin1String(idColumn), QLatin1String(nameColumn), QLatin1String(table)));
        while (query.next())
            found.append(query.value(0).toString() + u' ' + query.value(1).toString());
        return found;
    }

    std::unique_ptr<qevClsVoreClient> client;
    std::unique_ptr<QWidget> host;
    ScriptedMessageBox boxes;
    qevClsErrorMsgs errors;
};
