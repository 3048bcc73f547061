#pragma once

#include "InventoryWindowsFixture.h"
#include "inventory/ui/qevFrmAddVehicleToInventory.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTest>
#include <memory>

class QComboBox;

// Lets the events run until the condition holds; false when it never does.
// (QTRY_VERIFY would only return from the test, unseen by gtest.)
template <typename Condition>
bool eventually(Condition condition)
{
    return QTest::qWaitFor([&] { return bool(condition()); });
}

// The add-car window on the inventory windows' fresh database, shown and
// active, with a companion program that only records how it was started.
class AddVehicleWindowTest : public InventoryWindowsTest {
protected:
    struct Launch {
        QString program;
        QStringList arguments;
    };

    void SetUp() override;

    template <typename Widget>
    Widget* box(const char* name) const
    {
        return child<Widget>(*window, name);
    }

    void typeVin(const QString& keys);
    // The text of a line box or caption of that name.
    QString shown(const char* name) const;
    // Everything but the VIN, typed and picked as a clerk would.
    void fillRest(bool withBuyDate = true);
    qint64 storedCars() const { return count(QStringLiteral("tblCar")); }
    // The centre of a combo box's arrow, where a click opens its list.
    static QPoint comboArrow(QComboBox* combo);

    const QString companionPath = QStringLiteral("/opt/trevalin/companion/sticker");
    bool launcherWorks = true;
    QList<Launch> launches;
    std::unique_ptr<qevFrmAddVehicleToInventory> window;
};
