#include "InventoryWindowsFixture.h"

#include "platform/DbConnection.h"
#include "support/EmployeeRows.h"
#include "support/WindowTesting.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

void InventoryWindowsTest::SetUp()
{
    InventoryTest::SetUp();
    client = std::make_unique<qevClsVoreClient>();
    const auto connection = db->connect();
    buyer = EmployeeRows::add(*connection, QStringLiteral("clerk"), QString(),
                              EmployeeRows::allPrivileges());
    connection->execute(QStringLiteral("INSERT INTO tblCompanies (ID, Company_Name, isDealer, "
                                       "isAuction, isCurrent) VALUES (?, ?, ?, ?, ?)"),
                        {dealer, QStringLiteral("Lone Star Wholesale"), true, false, true});
    connection->execute(
        QStringLiteral("INSERT INTO tblLocation (Location_ID, Location_Name, isActiveLocation, "
                       "isCurrentLocation) VALUES (?, ?, ?, ?)"),
        {QStringLiteral("02"), QStringLiteral("North Lot"), true, false});
    bindInventoryAccount();
}

void InventoryWindowsTest::bindInventoryAccount()
{
    db->connect()->execute(
        QStringLiteral("INSERT INTO tblAccounts (ID, Name, bucketid) VALUES (?, ?, ?)"),
        {1, QStringLiteral("Vehicle Inventory"), 1});
}

QStringList InventoryWindowsTest::shownBoxes() const
{
    QStringList texts;
    for (const auto& box : boxes.shown())
        texts.append(box.title + QLatin1Char('|') + box.text);
    return texts;
}

void InventoryWindowsTest::activate(QWidget& window)
{
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

void InventoryWindowsTest::typeAndLeave(QWidget* widget, const QString& text)
{
    widget->setFocus();
    QTest::keyClicks(widget, text);
    QTest::keyClick(widget, Qt::Key_Tab);
    QCoreApplication::processEvents();
}
