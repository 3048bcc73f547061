#include "AddVehicleWindowFixture.h"

#include "controls/fuvCtlCheckList.h"
#include "controls/fuvCtlNumberBox.h"
#include "support/WindowTesting.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableWidget>

void AddVehicleWindowTest::SetUp()
{
    InventoryWindowsTest::SetUp();
    window = std::make_unique<qevFrmAddVehicleToInventory>(
        *client, CompanionProgram(companionPath, [this](const QString& program,
                                                        const QStringList& arguments, QString&) {
            launches.append({program, arguments});
            return launcherWorks;
        }));
    window->setNumUser(buyer);
    activate(*window);
}

void AddVehicleWindowTest::typeVin(const QString& keys)
{
    auto* vin = box<QLineEdit>("mskVin");
    vin->setFocus();
    QTest::keyClicks(vin, keys);
}

QString AddVehicleWindowTest::shown(const char* name) const
{
    if (auto* line = window->findChild<QLineEdit*>(QString::fromLatin1(name)))
        return line->text();
    return box<QLabel>(name)->text();
}

void AddVehicleWindowTest::fillRest(bool withBuyDate)
{
    typeAndLeave(box<QComboBox>("cboMake"), QStringLiteral("alpha motors"));
    typeAndLeave(box<QComboBox>("cboModel"), QStringLiteral("road"));
    typeAndLeave(box<QComboBox>("cboBody"), QStringLiteral("sed"));
    typeAndLeave(box<fuvCtlNumberBox>("numMileage")->textBox(), QStringLiteral("84210"));
    typeAndLeave(box<QLineEdit>("txtStockID"), QStringLiteral("A-17"));
    box<fuvCtlCheckList>("lstColor")->setSelected(0, true);
    box<fuvCtlCheckList>("lstFeatures")->setSelected(1, true);
    typeAndLeave(box<QComboBox>("cboTitleType"), QStringLiteral("clear"));
    typeAndLeave(box<QComboBox>("cboBuyer"), QStringLiteral("clerk"));
    typeAndLeave(box<QComboBox>("cboSalesLocation"), QStringLiteral("01"));
    if (withBuyDate)
        box<QDateEdit>("dtpBuyDate")->setDate(QDate(2026, 3, 10));
    typeAndLeave(box<fuvCtlNumberBox>("numBuyAmount")->textBox(), QStringLiteral("4250.75"));
    typeAndLeave(box<fuvCtlNumberBox>("numACV")->textBox(), QStringLiteral("3900"));
    WindowTesting::whenModal("qevFrmChooseCompany", [](QWidget* chooser) {
        // Only the dealer is listed; Enter on the grid presses OK.
        EXPECT_EQ(chooser->windowTitle(), QStringLiteral("Choose Dealer"));
        auto* grid = chooser->findChild<QTableWidget*>(QStringLiteral("DBGrid1"));
        ASSERT_NE(grid, nullptr);
        ASSERT_EQ(grid->rowCount(), 1);
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Return);
    });
    QTest::mouseClick(box<QPushButton>("cmdFindDealerSource"), Qt::LeftButton);
}

QPoint AddVehicleWindowTest::comboArrow(QComboBox* combo)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    return combo->style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, combo)
        .center();
}
