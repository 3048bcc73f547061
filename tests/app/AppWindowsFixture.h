#pragma once

#include "app/ui/MainFormFeatures.h"
#include "common/LanguageSwitch.h"
#include "platform/DataFolder.h"
#include "service/LoginOutcome.h"
#include "service/qevClsVoreClient.h"
#include "support/ScriptedMessageBox.h"
#include "support/TemporaryRegistry.h"
#include "support/TestDatabase.h"

#include <QStringList>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

// The windows of start-up, login and the main window on a fresh database,
// with scripted message boxes and a settings store of their own.
class AppWindowsFixture : public ::testing::Test {
public:
    // Runs the action on the next modal window of the type once it is up.
    static void whenModal(const char* className, std::function<void(QWidget*)> action);
    static void saveScreenshot(QWidget& window, const QString& fileName);

protected:
    AppWindowsFixture();
    ~AppWindowsFixture() override;

    // Employees beside the administrator of a new database.
    qint32 addEmployee(const QString& displayId, const QString& password,
                       const QStringList& privileges, bool current = true);
    void setAdminPassword(const QString& password);
    void bindAllPostingRoles();

    // A log-in decided by the facade; fails the test when refused.
    LoginOutcome logIn(qint32 employeeId, const QString& password);

    // Every feature button opens a stand-in that records the click.
    MainFormFeatures recordingFeatures();

    // Texts of the boxes shown so far, "title|text" each.
    QStringList shownBoxes() const;

    TestDatabase db;
    ScriptedMessageBox boxes;
    TemporaryRegistry registry;
    qevClsVoreClient client;
    QStringList opened;           // feature buttons whose stand-in ran
    QStringList openedWithErrors; // the click's error list each stand-in got
    QList<int> printedCopies;

private:
    bool m_spanish;
    DataFolder m_folder;
};
