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
#include "repairs/qevClsRepair.h"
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
#include <QPointer>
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
        MainFormFeatures features;
        features.add(QStringLiteral("cmdAddRepair"), RepairFeatures::repairMenu());
        form = std::make_unique<qevFrmMainForm>(client, login, features);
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

    // A bill of 110.71 charged to the sold car's buyer.
    void storeChargedBill()
    {
        auto stored = exampleBill(kSoldCar, QDate::currentDate());
        stored->ourRepairMan()->setId(0);
        ASSERT_TRUE(client.addRepair(kFeatureUser, *stored, errors)) << shown();
    }

    // Opens Remove Repair from the main window's Repair button, runs the
    // steps in the removal window once it is up, then closes the menu.
    void fromMainWindow(const std::function<void(qevfrmRemoveREpair&)>& steps)
    {
        form->show();
        WindowTesting::whenModal("qevFrmRepair", [&steps](QWidget* widget) {
            auto* repairMenu = static_cast<qevFrmRepair*>(widget);
            WindowTesting::whenModal("qevfrmRemoveREpair", [&steps](QWidget* removal) {
                QPointer<qevfrmRemoveREpair> window = static_cast<qevfrmRemoveREpair*>(removal);
                steps(*window);
                if (window)
                    window->close();
            });
            QTest::mouseClick(repairMenu->cmdRemoveRepair(), Qt::LeftButton);
            repairMenu->reject();
        });
        QTest::mouseClick(form->button(QStringLiteral("cmdAddRepair")), Qt::LeftButton);
    }

    // What the results window showed, and how the user answered it: OK
    // pressed from the keyboard, a double click on the first row, or Cancel.
    enum class Answer { Ok, DoubleClick, Cancel };
    struct Shown {
        qint32 action = -1;
        QString repairDate;
        double total = 0;
        QStringList firstRow;
    };
    static std::shared_ptr<Shown> answerResults(Answer answer, const QString& screenshot = {})
    {
        auto seen = std::make_shared<Shown>();
        WindowTesting::whenModal("qevFrmQueryResults", [seen, answer, screenshot](QWidget* widget) {
            auto* results = static_cast<qevFrmQueryResults*>(widget);
            auto* grid = results->findChild<QTableWidget*>(QStringLiteral("grdResults"));
            seen->action = results->action();
            seen->repairDate =
                results->findChild<QLineEdit*>(QStringLiteral("txtRepairDate"))->text();
            seen->total = results->findChild<fuvCtlNumberBox*>(QStringLiteral("numTotal"))->value();
            for (int column = 0; column < grid->columnCount(); ++column)
                seen->firstRow.append(grid->item(0, column) ? grid->item(0, column)->text()
                                                            : QString());
            if (!screenshot.isEmpty())
                saveWindowScreenshot(*results, screenshot);
            const QRect first = grid->visualRect(grid->model()->index(0, 0));
            switch (answer) {
            case Answer::Ok: {
                auto* ok = results->findChild<QPushButton*>(QStringLiteral("cmdOK"));
                ok->setFocus();
                QTest::keyClick(ok, Qt::Key_Space);
                break;
            }
            case Answer::DoubleClick:
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, first.center());
                QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, first.center());
                break;
            case Answer::Cancel:
                QTest::mouseClick(results->findChild<QPushButton*>(QStringLiteral("cmdExit")),
                                  Qt::LeftButton);
                break;
            }
            if (results->isVisible()) {
                ADD_FAILURE() << "the results window stayed open";
                static_cast<QDialog*>(results)->reject();
            }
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

TEST_F(RepairFeaturesTest, RemovalFromTheMainWindowTakesTheBillAndItsChargeFromTheResultsWindow)
{
    storeChargedBill();
    std::shared_ptr<Search> search;
    std::shared_ptr<Shown> bills;
    std::shared_ptr<Shown> charges;
    QStringList infos;
    fromMainWindow([&](qevfrmRemoveREpair& removal) {
        search = pickFirstVehicle();
        QTest::mouseClick(removal.cmdGetAccount(), Qt::LeftButton);
        bills = answerResults(Answer::Ok, QStringLiteral("RepairFeatures-bills.png"));
        QTest::mouseClick(removal.cmdGetRepair(), Qt::LeftButton);
        charges = answerResults(Answer::DoubleClick, QStringLiteral("RepairFeatures-charges.png"));
        QTest::mouseClick(removal.cmdGetMiscCharge(), Qt::LeftButton);
        infos = {removal.txtDealInfo()->text(), removal.txtRepairInfo()->text(),
                 removal.txtMiscCharge()->text()};
        saveWindowScreenshot(removal, QStringLiteral("RepairFeatures-removal.png"));
        QTest::mouseClick(removal.cmdRemoveRepair(), Qt::LeftButton);
    });

    ASSERT_TRUE(search && bills && charges);
    EXPECT_EQ(search->title, QStringLiteral("Find Using Vehicle Description - Remove Repair"));
    EXPECT_EQ(search->findAction, 17);
    EXPECT_EQ(search->resultsAction, 21);
    EXPECT_EQ(bills->action, 20);
    EXPECT_EQ(bills->repairDate, QDate::currentDate().toString(QStringLiteral("M/d/yyyy")));
    EXPECT_NEAR(bills->total, 110.71, 0.005);
    EXPECT_EQ(charges->action, 13);
    EXPECT_EQ(charges->firstRow.value(2), QStringLiteral("-110.71"))
        << charges->firstRow.join(u'|').toStdString();
    ASSERT_EQ(infos.size(), 3);
    EXPECT_TRUE(infos.at(0).contains(QStringLiteral("Buyer"))) << infos.at(0).toStdString();
    EXPECT_TRUE(infos.at(1).endsWith(QStringLiteral(" $110.71"))) << infos.at(1).toStdString();
    EXPECT_TRUE(infos.at(2).endsWith(QStringLiteral(" $110.71"))) << infos.at(2).toStdString();
    ASSERT_FALSE(boxes.shown().isEmpty());
    EXPECT_EQ(boxes.shown().last().text, QStringLiteral("Repair removed!"));
    EXPECT_EQ(count(QStringLiteral("tblRepairs")), 0);
}

TEST_F(RepairFeaturesTest, CancellingTheResultsWindowChoosesNothingAndRemovesNothing)
{
    storeChargedBill();
    QStringList refusals;
    fromMainWindow([&](qevfrmRemoveREpair& removal) {
        pickFirstVehicle();
        QTest::mouseClick(removal.cmdGetAccount(), Qt::LeftButton);
        answerResults(Answer::Cancel);
        QTest::mouseClick(removal.cmdGetRepair(), Qt::LeftButton);
        EXPECT_TRUE(removal.txtRepairInfo()->text().isEmpty());
        QTest::mouseClick(removal.cmdRemoveRepair(), Qt::LeftButton);
        refusals.append(boxes.shown().value(boxes.shown().size() - 1).text);

        answerResults(Answer::Ok);
        QTest::mouseClick(removal.cmdGetRepair(), Qt::LeftButton);
        answerResults(Answer::Cancel);
        QTest::mouseClick(removal.cmdGetMiscCharge(), Qt::LeftButton);
        EXPECT_TRUE(removal.txtMiscCharge()->text().isEmpty());
        QTest::mouseClick(removal.cmdRemoveRepair(), Qt::LeftButton);
        refusals.append(boxes.shown().value(boxes.shown().size() - 1).text);
    });

    EXPECT_EQ(refusals, (QStringList{QStringLiteral("No repair bill chosen."),
                                     QStringLiteral("No misc charge chosen.")}));
    EXPECT_EQ(count(QStringLiteral("tblRepairs")), 1);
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
