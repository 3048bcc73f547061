#include "repairs/ui/RepairFeatures.h"

#include "app/ui/qevFrmMainForm.h"
#include "controls/fuvCtlNumberBox.h"
#include "deal/qevClsDeal.h"
#include "inventory/ui/qevFrmQueriesFindVehicle.h"
#include "inventory/ui/qevFrmQueryResults.h"
#include "parties/qevClsEmployee.h"
#include "platform/DbConnection.h"
#include "platform/MessageBox.h"
#include "repairs/RepairFixture.h"
#include "repairs/ui/RepairRecordPicker.h"
#include "repairs/ui/qevFrmRepairBill.h"
#include "repairs/ui/qevfrmRemoveREpair.h"
#include "service/LoginOutcome.h"
#include "service/qevClsVoreClient.h"
#include "support/ScriptedMessageBox.h"
#include "support/WindowScreenshot.h"
#include "support/WindowTesting.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

// The repair menu's windows connected to the real vehicle finder, its
// results and the bill and misc-row lists, offscreen on a fresh database.

namespace {

constexpr qint32 kFeatureUser = 1;
constexpr qint32 kSoldCar = 700;

class RepairFeaturesTest : public RepairFixture {
protected:
    void SetUp() override
    {
        RepairFixture::SetUp();
        addDeal(kSoldCar, 1, QDate::currentDate());
        db.connect()->execute(QStringLiteral("INSERT INTO tblPerson (ID, First_Name, Last_Name) "
                                             "VALUES (5, 'Bo', 'Buyer')"));
        db.connect()->execute(
            QStringLiteral("UPDATE tblLocation SET Current_Sales_Tax_ID = ? WHERE Location_ID = ?"),
            {kTaxId, QStringLiteral("01")});
        LoginOutcome login;
        login.isAdmin = true;
        login.numUserID = kFeatureUser;
        form = std::make_unique<qevFrmMainForm>(client, login, MainFormFeatures());
        menu = std::make_unique<qevFrmRepair>(client, QStringLiteral("01"), form.get());
        menu->setNumUserID(kFeatureUser);
        menu->setPickers(RepairFeatures::pickers(*form));
    }

    // What the find-vehicle window and its results looked like.
    struct Search {
        QString title;
        qint32 findAction = -1;
        qint32 resultsAction = -1;
        bool showCurrent = true;
        bool ignoreZero = false;
        bool connectShown = true;
    };
    // Searches every vehicle once the finder is up and takes the first row.
    std::shared_ptr<Search> pickFirstVehicle()
    {
        auto seen = std::make_shared<Search>();
        WindowTesting::whenModal("qevFrmQueriesFindVehicle", [seen](QWidget* widget) {
            auto* finder = static_cast<qevFrmQueriesFindVehicle*>(widget);
            seen->title = finder->windowTitle();
            seen->findAction = finder->action();
            seen->showCurrent = finder->options.optShowCurrent;
            seen->ignoreZero = finder->options.optIngnore0;
            seen->connectShown = !finder->fmeConnect()->isHidden();
            WindowTesting::whenModal("qevFrmQueryResults", [seen](QWidget* shown) {
                auto* results = static_cast<qevFrmQueryResults*>(shown);
                seen->resultsAction = results->action();
                QTest::mouseClick(results->findChild<QPushButton*>(QStringLiteral("cmdOK")),
                                  Qt::LeftButton);
            });
            QTest::mouseClick(finder->findChild<QPushButton*>(QStringLiteral("cmdSearch")),
                              Qt::LeftButton);
        });
        return seen;
    }

    qevClsVoreClient client;
    ScriptedMessageBox boxes;
    std::unique_ptr<qevFrmMainForm> form;
    std::unique_ptr<qevFrmRepair> menu;
};

} // namespace

TEST_F(RepairFeaturesTest, AddRepairFindsTheVehicleFillsTheBillAndStoresItOnce)
{
    const auto search = pickFirstVehicle();
    struct Bill {
        QString vin;
        bool charged = false;
        bool okAfter = true;
    };
    auto bill = std::make_shared<Bill>();
    WindowTesting::whenModal("qevFrmRepairBill", [bill](QWidget* widget) {
        auto* window = static_cast<qevFrmRepairBill*>(widget);
        bill->vin = window->txtVin()->text();
        bill->charged = !window->chkDontChargeCustomer()->isChecked();
        window->mskRepairMade()->setText(QStringLiteral("Brakes"));
        window->checkOurRepairMan()->setChecked(true);
        window->numLabor()->setValue(100);
        QTest::mouseClick(window->cmdOK(), Qt::LeftButton);
        bill->okAfter = window->cmdOK()->isEnabled();
        saveWindowScreenshot(*window, QStringLiteral("RepairFeatures-bill.png"));
        window->close();
    });
    menu->show();
    menu->cmdAddRepair_Click();

    EXPECT_EQ(search->title, QStringLiteral("Find Using Vehicle Description - Add Repair"));
    EXPECT_EQ(search->findAction, 7);
    EXPECT_EQ(search->resultsAction, 24);
    EXPECT_EQ(bill->vin, QStringLiteral("VIN%1").arg(kSoldCar));
    EXPECT_TRUE(bill->charged);
    EXPECT_FALSE(bill->okAfter);
    ASSERT_FALSE(boxes.shown().isEmpty());
    EXPECT_EQ(boxes.shown().last().text, QStringLiteral("Repair Bill Entered"));
    EXPECT_EQ(count(QStringLiteral("tblRepairs"), QStringLiteral("Stock_Number = ?"), {kSoldCar}),
              1);
}

TEST_F(RepairFeaturesTest, ClosingTheFinderOpensNoBill)
{
    WindowTesting::whenModal("qevFrmQueriesFindVehicle", [](QWidget* finder) { finder->close(); });
    bool billShown = false;
    menu->show();
    menu->cmdAddRepair_Click();
    billShown = menu->openBill() != nullptr;
    EXPECT_FALSE(billShown);
    EXPECT_EQ(count(QStringLiteral("tblRepairs")), 0);
}

TEST_F(RepairFeaturesTest, RemovalPicksTheAccountItsBillAndItsMiscCharge)
{
    auto stored = exampleBill(kSoldCar, QDate::currentDate());
    stored->ourRepairMan()->setId(0);
    ASSERT_TRUE(client.addRepair(kFeatureUser, *stored, errors)) << shown();

    qevfrmRemoveREpair* removal = nullptr;
    QStringList infos;
    QString billDetail;
    qint32 repairAction = -1;
    qint32 miscAction = -1;
    WindowTesting::whenModal("qevfrmRemoveREpair", [&](QWidget* widget) {
        removal = static_cast<qevfrmRemoveREpair*>(widget);
        const auto search = pickFirstVehicle();
        removal->cmdGetAccount_Click();
        EXPECT_EQ(search->title, QStringLiteral("Find Using Vehicle Description - Remove Repair"));
        EXPECT_EQ(search->findAction, 17);
        EXPECT_EQ(search->resultsAction, 21);
        WindowTesting::whenModal("RepairRecordPicker", [&](QWidget* shown) {
            auto* picker = static_cast<RepairRecordPicker*>(shown);
            repairAction = picker->action();
            billDetail = picker->lblDetail()->text();
            saveWindowScreenshot(*picker, QStringLiteral("RepairRecordPicker.png"));
            QTest::mouseClick(picker->cmdOK(), Qt::LeftButton);
        });
        removal->cmdGetRepair_Click();
        WindowTesting::whenModal("RepairRecordPicker", [&](QWidget* shown) {
            auto* picker = static_cast<RepairRecordPicker*>(shown);
            miscAction = picker->action();
            QTest::mouseClick(picker->cmdOK(), Qt::LeftButton);
        });
        removal->cmdGetMiscCharge_Click();
        infos = {removal->txtDealInfo()->text(), removal->txtRepairInfo()->text(),
                 removal->txtMiscCharge()->text()};
        removal->cmdRemoveRepair_Click();
    });
    menu->show();
    menu->cmdRemoveRepair_Click();

    EXPECT_EQ(repairAction, 20);
    EXPECT_EQ(miscAction, 13);
    EXPECT_TRUE(billDetail.contains(QStringLiteral("Total: 110.71"))) << billDetail.toStdString();
    ASSERT_EQ(infos.size(), 3);
    EXPECT_TRUE(infos.at(0).contains(QStringLiteral("Buyer"))) << infos.at(0).toStdString();
    EXPECT_TRUE(infos.at(1).endsWith(QStringLiteral(" $110.71"))) << infos.at(1).toStdString();
    EXPECT_TRUE(infos.at(2).endsWith(QStringLiteral(" $110.71"))) << infos.at(2).toStdString();
    ASSERT_FALSE(boxes.shown().isEmpty());
    EXPECT_EQ(boxes.shown().last().text, QStringLiteral("Repair removed!"));
    EXPECT_EQ(count(QStringLiteral("tblRepairs")), 0);
}

TEST_F(RepairFeaturesTest, TheLabourSheetGetsItsVehiclesFromTheFinder)
{
    const auto entry = pickFirstVehicle();
    std::shared_ptr<Search> searched;
    std::shared_ptr<Search> edited;
    QStringList vehicles;
    WindowTesting::whenModal("qevFrmInsideLaborTrackingSheet", [&](QWidget* widget) {
        auto* sheet = static_cast<qevFrmInsideLaborTrackingSheet*>(widget);
        vehicles.append(sheet->txtVehicle()->text());
        searched = pickFirstVehicle();
        sheet->cmdGetSearchVehicle_Click();
        vehicles.append(sheet->txtSearchVehicle()->text());
        edited = pickFirstVehicle();
        sheet->cmdGetEditVehicle_Click();
        vehicles.append(sheet->txtEditVehicle()->text());
        EXPECT_EQ(sheet->numUser(), kFeatureUser);
        sheet->close();
    });
    qevClsErrorMsgs openErrors;
    RepairFeatures::trackLabor()(*form, openErrors);

    EXPECT_EQ(entry->title, QStringLiteral("Find Using Vehicle Description - Track Labor"));
    EXPECT_EQ(entry->findAction, 10);
    EXPECT_EQ(entry->resultsAction, 37);
    EXPECT_TRUE(entry->ignoreZero);
    EXPECT_TRUE(entry->showCurrent);
    ASSERT_TRUE(searched && edited);
    EXPECT_EQ(searched->findAction, 13);
    EXPECT_EQ(searched->resultsAction, 39);
    EXPECT_FALSE(searched->showCurrent);
    EXPECT_TRUE(searched->connectShown);
    EXPECT_EQ(edited->findAction, 20);
    EXPECT_EQ(edited->resultsAction, 38);
    EXPECT_FALSE(edited->showCurrent);
    EXPECT_FALSE(edited->connectShown);
    ASSERT_EQ(vehicles.size(), 3);
    for (const QString& vehicle : vehicles)
        EXPECT_FALSE(vehicle.isEmpty());
    EXPECT_EQ(vehicles.at(1), vehicles.at(0));
    EXPECT_EQ(vehicles.at(2), vehicles.at(0));
}
