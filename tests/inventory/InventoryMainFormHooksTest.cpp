#include "InventoryWindowsFixture.h"
#include "app/ui/qevFrmMainForm.h"
#include "inventory/ui/frmTransferVehicle.h"
#include "inventory/ui/qevFrmAddVehicleToInventory.h"
#include "platform/DbConnection.h"
#include "service/LoginOutcome.h"
#include "support/WindowTesting.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

class InventoryMainFormHooksTest : public InventoryWindowsTest {
protected:
    void SetUp() override
    {
        InventoryWindowsTest::SetUp();
        const auto connection = db->connect();
        for (int role = 2; role <= 24; ++role)
            connection->execute(
                QStringLiteral("INSERT INTO tblAccounts (ID, Name, bucketid) VALUES (?, ?, ?)"),
                {role, QStringLiteral("Account %1").arg(role), role});
        LoginOutcome login;
        qevClsErrorMsgs errors;
        ASSERT_TRUE(client->logIn(buyer, QString(), login, errors))
            << errors.Display().toStdString();
        MainFormFeatures features;
        features.add(QStringLiteral("cmdAddCarToInventory"), qevFrmAddVehicleToInventory::opener());
        features.add(QStringLiteral("cmdTransferVehicleLocation"), frmTransferVehicle::opener());
        form = std::make_unique<qevFrmMainForm>(*client, login, features);
        form->show();
    }

    std::unique_ptr<qevFrmMainForm> form;
};

TEST_F(InventoryMainFormHooksTest, AddCarOpensTheWindowForTheLoggedInEmployee)
{
    qint32 user = 0;
    WindowTesting::whenModal("qevFrmAddVehicleToInventory", [&](QWidget* window) {
        user = static_cast<qevFrmAddVehicleToInventory*>(window)->numUser();
        WindowTesting::saveScreenshot(*window, QStringLiteral("add-car-opened.png"));
        // Escape keeps the window; its Cancel button closes it.
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdExit")),
                          Qt::LeftButton);
    });
    QTest::mouseClick(form->button(QStringLiteral("cmdAddCarToInventory")), Qt::LeftButton);
    EXPECT_EQ(user, buyer);
    EXPECT_FALSE(form->isBusy());
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(InventoryMainFormHooksTest, TransferFirstAsksForACarInStock)
{
    const qint64 stock = addCar(QStringLiteral("1HGCM82633A004352"));
    bool transferShown = false;
    QString caption;
    WindowTesting::whenModal("qevFrmQueriesFindVehicle", [&](QWidget* find) {
        caption = find->windowTitle();
        WindowTesting::whenModal("qevFrmQueryResults", [&](QWidget* results) {
            WindowTesting::whenModal("frmTransferVehicle", [&](QWidget* window) {
                transferShown = true;
                EXPECT_EQ(static_cast<frmTransferVehicle*>(window)->dealStock(), stock);
                EXPECT_EQ(window->findChild<QLineEdit*>(QStringLiteral("txtTransferFrom"))->text(),
                          QStringLiteral("01"));
                static_cast<QDialog*>(window)->reject();
            });
            QTest::mouseClick(results->findChild<QPushButton*>(QStringLiteral("cmdOK")),
                              Qt::LeftButton);
        });
        QTest::mouseClick(find->findChild<QPushButton*>(QStringLiteral("cmdSearch")),
                          Qt::LeftButton);
    });
    QTest::mouseClick(form->button(QStringLiteral("cmdTransferVehicleLocation")), Qt::LeftButton);
    EXPECT_EQ(caption, frmTransferVehicle::chooserCaption());
    EXPECT_TRUE(transferShown);
    EXPECT_FALSE(form->isBusy());
}

TEST_F(InventoryMainFormHooksTest, TransferWithNoCarChosenShowsNothing)
{
    addCar(QStringLiteral("1HGCM82633A004352"));
    WindowTesting::whenModal("qevFrmQueriesFindVehicle",
                             [](QWidget* find) { QTest::keyClick(find, Qt::Key_Escape); });
    QTest::mouseClick(form->button(QStringLiteral("cmdTransferVehicleLocation")), Qt::LeftButton);
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_FALSE(form->isBusy());
}
