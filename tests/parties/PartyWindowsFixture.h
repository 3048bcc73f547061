#pragma once

#include "service/qevClsVoreClient.h"
#include "support/ScriptedMessageBox.h"
#include "support/TestDatabase.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

class QWidget;

// The party windows on a fresh database, driven as the administrator (id 1)
// with scripted message boxes.
class PartyWindowsFixture : public ::testing::Test {
protected:
    static constexpr qint32 admin = 1;

    // Runs the action on the next modal window of the class once it shows.
    static void whenModal(const char* className, std::function<void(QWidget*)> action);
    static void saveScreenshot(QWidget& window, const QString& fileName);

    qint32 addCompany(qint32 id, const QString& name, const QString& roles = {},
                      bool current = true);
    // A customer row; returns its id.
    qint32 addCustomer(const QString& first, const QString& last, const QString& ssn = {},
                       const QString& company = {}, const QString& city = {});
    qint64 count(const QString& table) const;
    // "title|text" of every box shown so far.
    QStringList shownBoxes() const;

    TestDatabase db;
    ScriptedMessageBox boxes;
    qevClsVoreClient client;
};
