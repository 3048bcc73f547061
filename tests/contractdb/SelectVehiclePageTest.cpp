#include "common/EmptyDates.h"
#include "common/fuvClsDataPair.h"
#include "contract/fuvClsContract.h"
#include "contract/fuvClsVehicle.h"
#include "contract/ui/fuvFrmSelectVehicle.h"
#include "support/ScriptedMessageBox.h"

#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace SelectVehiclePageTest {

QString textOf(const QWidget& page, const char* box)
{
    return page.findChild<QLineEdit*>(QString::fromLatin1(box))->text();
}

TEST(SelectVehiclePage, TheChosenCarIsShownReadOnlyWithUnavailableDates)
{
    ScriptedMessageBox boxes;
    fuvFrmSelectVehicle page;
    auto contract = QSharedPointer<fuvClsContract>::create();
    page.setContract(contract);
    page.show();
    EXPECT_FALSE(page.findChild<QFrame*>(QStringLiteral("fraVehicleDetails"))->isVisible());
    EXPECT_TRUE(page.findChild<QLabel*>(QStringLiteral("lblNoVehicle"))->isVisible());

    const auto car = contract->vehicle();
    auto make = QSharedPointer<fuvClsDataPair>::create();
    make->setValue(QStringLiteral("FORD"));
    car->setMake(make);
    car->setYear(2018);
    car->setVin(QStringLiteral("1FTRX18W1XKA12345"));
    car->setRegistration(EmptyDates::noDate());
    car->setInspection(QDate(2025, 3, 15));
    EXPECT_TRUE(page.findChild<QFrame*>(QStringLiteral("fraVehicleDetails"))->isVisible());
    EXPECT_EQ(textOf(page, "numVehicleYear"), QStringLiteral("2018"));
    EXPECT_EQ(textOf(page, "txtVehicleRegistration"), QStringLiteral("Unavailable"));
    EXPECT_EQ(textOf(page, "txtVehicleInspection"), QStringLiteral("3/15/2025"));
    EXPECT_EQ(textOf(page, "txtVehicleTitleRemarks"), QStringLiteral("Unavailable"));
    EXPECT_FALSE(page.findChild<QLineEdit*>(QStringLiteral("txtVehicleStockId"))->isVisible());
    QString folder = qEnvironmentVariable("DXM_TEST_OUTPUT");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        EXPECT_TRUE(page.grab().save(
            QDir(folder).filePath(QStringLiteral("contract-wizard-vehicle-page.png"))));
    }

    page.setReadOnly(true);
    EXPECT_FALSE(page.findChild<QPushButton*>(QStringLiteral("cmdSearch"))->isEnabled());
    EXPECT_TRUE(page.findChild<QPushButton*>(QStringLiteral("cmdEditContract"))->isVisible());
}

} // namespace SelectVehiclePageTest
