#include "db/Module1.h"

#include "db/modMainForm.h"
#include "platform/MessageBox.h"
#include "platform/DbConnection.h"
#include "support/ScriptedMessageBox.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

TEST(Module1, SettingsReadersOnANewDatabase)
{
    TestDatabase db;
    EXPECT_EQ(Module1::getAdminPassword(), QString());
    EXPECT_EQ(Module1::getShowPriceSetting(), 1);
    auto connection = db.connect();
    connection->execute(QStringLiteral("UPDATE tblInitialValues SET showPrice = ?"), {true});
    EXPECT_EQ(Module1::getShowPriceSetting(), 2);
    connection->execute(QStringLiteral("UPDATE tblInitialValues SET showPrice = NULL"));
    EXPECT_EQ(Module1::getShowPriceSetting(), 1);
    connection->execute(
        QStringLiteral("UPDATE tblInitialValues SET overrideholidaysandtimes = NULL"));
    EXPECT_TRUE(modMainForm::getOverrideHolidaysSetting().isNull());
}

TEST(Module1, CurrentLocationRewritesPlainPhoneNumbersOnce)
{
    TestDatabase db;
    ScriptedMessageBox boxes;
    auto connection = db.connect();
    connection->execute(QStringLiteral("UPDATE tblLocation SET Phone_1 = '5551234567', "
                                       "Fax = '(555) 765-4321' WHERE isCurrentLocation = ?"),
                        {true});
    EXPECT_EQ(Module1::getCurrentLocationId(), QStringLiteral("01"));
    EXPECT_EQ(connection->scalar(
                  QStringLiteral("SELECT Phone_1 FROM tblLocation WHERE Location_ID = '01'")),
              QStringLiteral("(555) 123-4567"));
    EXPECT_EQ(
        connection->scalar(QStringLiteral("SELECT Fax FROM tblLocation WHERE Location_ID = '01'")),
        QStringLiteral("(555) 765-4321"));
    EXPECT_EQ(Module1::getCurrentLocationId(), QStringLiteral("01"));
    EXPECT_TRUE(boxes.shown().isEmpty());

    connection->execute(QStringLiteral("UPDATE tblLocation SET isCurrentLocation = ?"), {false});
    EXPECT_EQ(Module1::getCurrentLocationId(), QString());
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().first().text,
              QStringLiteral("Error with Location, contact administrator"));
    EXPECT_EQ(boxes.shown().first().title, QStringLiteral("Error."));
    EXPECT_EQ(boxes.shown().first().buttons, MessageBox::Buttons::Ok);
    EXPECT_EQ(boxes.shown().first().icon, MessageBox::Icon::None);
}
