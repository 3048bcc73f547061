#include "inventory/ui/qevFrmQueries.h"

#include "PickerWindowsFixture.h"
#include "app/ui/qevFrmMainForm.h"
#include "common/LanguageSwitch.h"
#include "deal/qevClsDealList.h"
#include "inventory/RecordPickerCodes.h"
#include "inventory/ui/qevFrmQueriesFindVehicle.h"
#include "inventory/ui/qevFrmQueryResults.h"
#include "platform/MessageBox.h"
#include "service/LoginOutcome.h"
#include "support/WindowTesting.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>

class QueriesMenuTest : public PickerWindowsTest {
protected:
    void SetUp() override
    {
        PickerWindowsTest::SetUp();
        stock = addCar(QStringLiteral("1HGCM82633A004352"));
        menu = std::make_unique<qevFrmQueries>(*search, *services);
        activate(*menu);
    }

    qint64 stock = -1;
    std::unique_ptr<qevFrmQueries> menu;
};

TEST_F(QueriesMenuTest, TheInventorySearchIsPresetAndListsForLookingOnly)
{
    struct Seen {
        QString ownership;
        bool ownershipEnabled = true;
        bool connectVisible = true;
        bool menuBusy = false;
        qint32 action = -1;
        qint32 toShow = -1;
    };
    auto seen = std::make_shared<Seen>();
    const qevFrmQueries* shownMenu = menu.get();
    WindowTesting::whenModal("qevFrmQueriesFindVehicle", [seen, shownMenu](QWidget* widget) {
        auto* find = static_cast<qevFrmQueriesFindVehicle*>(widget);
        auto* ownership = find->findChild<QComboBox*>(QStringLiteral("cboOwnership"));
        seen->ownership = ownership->currentText();
        seen->ownershipEnabled = ownership->isEnabled();
        seen->connectVisible = find->fmeConnect()->isVisible();
        seen->menuBusy = shownMenu->disabled;
        EXPECT_EQ(find->action(), 31);
        WindowTesting::whenModal("qevFrmQueryResults", [seen](QWidget* shown) {
            auto* results = static_cast<qevFrmQueryResults*>(shown);
            seen->action = results->action();
            seen->toShow = results->ToShow();
            results->close();
        });
        QTest::mouseClick(find->findChild<QPushButton*>(QStringLiteral("cmdSearch")),
                          Qt::LeftButton);
    });
    QTest::mouseClick(child<QPushButton>(*menu, "cmdViewCarsInInventory"), Qt::LeftButton);
    EXPECT_EQ(seen->ownership, QStringLiteral("In Inventory"));
    EXPECT_FALSE(seen->ownershipEnabled);
    EXPECT_FALSE(seen->connectVisible);
    EXPECT_TRUE(seen->menuBusy);
    EXPECT_EQ(seen->action, 10);
    EXPECT_EQ(seen->toShow, 0);
    EXPECT_FALSE(menu->disabled);
    ASSERT_EQ(search->calls.size(), 1);
    EXPECT_TRUE(search->calls.at(0).inInventory);
    EXPECT_TRUE(search->calls.at(0).ignoreZero);
    EXPECT_TRUE(shownBoxes().isEmpty());
}

TEST_F(QueriesMenuTest, PresetsSetTheirQuestionAndColumns)
{
    const struct {
        const char* button;
        bool DealTypeNote;
        bool isSold;
        bool showCurrent;
        std::function<bool(const DealSearchArguments&)> question;
    } cases[] = {
        {"cmdNoTitle", false, false, true,
         [](const auto& a) {
             return a.noTitle;
         }},
        {"cmdUpForRepo", true, true, true,
         [](const auto& a) {
             return a.upForRepo;
         }},
        {"cmdRepoLessThan10", true, true, false,
         [](const auto& a) {
             return a.lessThan10SinceRepo;
         }},
        {"cmdBuySellList", false, false, false,
         [](const auto& a) {
             return a.ignoreZero;
         }},
        {"cmdViewNonTransfered", false, true, true,
         [](const auto& a) {
             return a.unTransfered;
         }},
        {"cmdViewTradeIns", false, false, true,
         [](const auto& a) {
             return a.isTradeIn;
         }},
    };
    for (const auto& c : cases) {
        qevFrmQueriesFindVehicle find(*search, *services);
        qevFrmQueries::applyPreset(QString::fromLatin1(c.button), find);
        search->calls.clear();
        search->answer = [](qevClsErrorMsgs&) {
            return std::make_shared<qevClsDealList>();
        };
        boxes.answerNext(MessageBox::Answer::Ok);
        find.search();
        ASSERT_EQ(search->calls.size(), 1) << c.button;
        const DealSearchArguments& a = search->calls.at(0);
        EXPECT_EQ(a.DealType == QStringLiteral("Note"), c.DealTypeNote) << c.button;
        EXPECT_EQ(a.isSold, c.isSold) << c.button;
        EXPECT_EQ(a.showCurrent, c.showCurrent) << c.button;
        EXPECT_TRUE(c.question(a)) << c.button;
        EXPECT_TRUE(find.options.chkMnu) << c.button;
    }
}

TEST_F(QueriesMenuTest, QueryWindowsOpenThroughTheirHooksAndSpanishKeepsThreeInEnglish)
{
    // The title and status windows keep the menu busy while open; the
    // general query does not.
    QStringList opened;
    QList<bool> busy;
    const auto hook = [&](const QString& name) {
        return [&opened, &busy, name, this](QWidget*) {
            opened.append(name);
            busy.append(menu->disabled);
        };
    };
    menu->generalQuery = hook(QStringLiteral("general"));
    menu->titleQuery = hook(QStringLiteral("title"));
    menu->statusQuery = hook(QStringLiteral("status"));
    for (const char* name : {"cmdGeneralQuery", "cmdTitleQuery", "cmdStatusQuery"}) {
        auto* button = child<QPushButton>(*menu, name);
        EXPECT_TRUE(button->isEnabled()) << name;
        button->click();
    }
    EXPECT_EQ(opened, (QStringList{QStringLiteral("general"), QStringLiteral("title"),
                                   QStringLiteral("status")}));
    EXPECT_EQ(busy, (QList<bool>{false, true, true}));
    EXPECT_FALSE(menu->disabled);
    // The receipt search is the payment desk's window, opened through the hook.
    // It keeps the menu busy while it is open.
    int reciepts = 0;
    bool recieptBusy = false;
    menu->recieptQuery = [&reciepts, &recieptBusy, this](QWidget*) {
        ++reciepts;
        recieptBusy = menu->disabled;
    };
    auto* recieptButton = child<QPushButton>(*menu, "cmdRecieptQuery");
    EXPECT_TRUE(recieptButton->isEnabled());
    recieptButton->click();
    EXPECT_EQ(reciepts, 1);
    EXPECT_TRUE(recieptBusy);
    EXPECT_FALSE(menu->disabled);
    // The customer search and the general query neither check nor set the
    // busy state; the others do nothing while the menu is busy.
    opened.clear();
    menu->disabled = true;
    for (const char* name : {"cmdGeneralQuery", "cmdTitleQuery", "cmdStatusQuery",
                             "cmdRecieptQuery"})
        child<QPushButton>(*menu, name)->click();
    menu->disabled = false;
    EXPECT_EQ(opened, QStringList{QStringLiteral("general")});
    EXPECT_EQ(reciepts, 1);
    LanguageSwitch::setSpanish(true);
    qevFrmQueries spanish(*search, *services);
    LanguageSwitch::setSpanish(false);
    EXPECT_EQ(spanish.windowTitle(), QStringLiteral("Información"));
    EXPECT_EQ(child<QPushButton>(spanish, "cmdBuySellList")->text(),
              QStringLiteral("Lista de Compra y Venta"));
    EXPECT_EQ(child<QPushButton>(spanish, "cmdNoTitle")->text(),
              QStringLiteral("View Vehicles With No Title"));
    EXPECT_EQ(child<QPushButton>(spanish, "cmdViewTradeIns")->text(),
              QStringLiteral("View TradeIns"));
}

TEST_F(QueriesMenuTest, TheMainWindowOpensTheMenuAndTheRemoveCarPicker)
{
    LoginOutcome login;
    qevClsErrorMsgs errors;
    ASSERT_TRUE(client->logIn(buyer, QString(), login, errors)) << errors.Display().toStdString();
    MainFormFeatures features;
    features.add(QStringLiteral("cmdQueries"), qevFrmQueries::opener());
    features.add(QStringLiteral("cmdRemoveCar"), qevFrmQueriesFindVehicle::removeCarOpener());
    features.add(QStringLiteral("cmdEditVehicle"), qevFrmQueriesFindVehicle::editVehicleOpener());
    qevFrmMainForm form(*client, login, features);
    form.show();
    QString opened;
    double finderUser = -1;
    WindowTesting::whenModal("qevFrmQueries", [&](QWidget* window) {
        opened = window->windowTitle();
        // A canned search leaves the finder's user as the finder loads it.
        WindowTesting::whenModal("qevFrmQueriesFindVehicle", [&finderUser](QWidget* find) {
            finderUser = static_cast<qevFrmQueriesFindVehicle*>(find)->numUser;
            find->close();
        });
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdNoTitle")),
                          Qt::LeftButton);
        window->close();
    });
    QTest::mouseClick(form.button(QStringLiteral("cmdQueries")), Qt::LeftButton);
    EXPECT_EQ(opened, QStringLiteral("Queries"));
    EXPECT_EQ(finderUser, 0);
    struct Seen {
        QString caption;
        qint32 action = -1;
        QString ownership;
        bool ownershipEnabled = true;
        bool connectVisible = true;
        bool buyerEnabled = true;
        VehicleSearch::Options options;
    };
    const auto seeOpened = [](Seen& seen) {
        WindowTesting::whenModal("qevFrmQueriesFindVehicle", [&seen](QWidget* window) {
            auto* find = static_cast<qevFrmQueriesFindVehicle*>(window);
            auto* ownership = find->findChild<QComboBox*>(QStringLiteral("cboOwnership"));
            seen.caption = find->windowTitle();
            seen.action = find->action();
            seen.ownership = ownership->currentText();
            seen.ownershipEnabled = ownership->isEnabled();
            seen.connectVisible = find->fmeConnect()->isVisible();
            seen.buyerEnabled =
                find->findChild<QWidget*>(QStringLiteral("txtBuyerLastName"))->isEnabled();
            seen.options = find->options;
            window->close();
        });
    };
    // Removing offers cars in stock only, searched through the server,
    // without the local/server choice.
    Seen removal;
    seeOpened(removal);
    QTest::mouseClick(form.button(QStringLiteral("cmdRemoveCar")), Qt::LeftButton);
    EXPECT_EQ(removal.caption,
              QStringLiteral("Find Using Vehicle Description - Remove Car From Inventory"));
    EXPECT_EQ(removal.action, 25);
    // Finder code 25 hands the chosen car to the removal of a car or deal
    // (results code 14), never to the last-payment removal (results code 25,
    // reached from finder code 8).
    EXPECT_EQ(RecordPickerCodes::resultsCodeOf(removal.action), 14);
    EXPECT_EQ(RecordPickerCodes::resultsCodeOf(8), 25);
    EXPECT_EQ(removal.ownership, QStringLiteral("In Inventory"));
    EXPECT_FALSE(removal.ownershipEnabled);
    EXPECT_FALSE(removal.buyerEnabled);
    EXPECT_FALSE(removal.connectVisible);
    EXPECT_TRUE(removal.options.optIngnore0);
    EXPECT_TRUE(removal.options.optShowCurrent);
    Seen edit;
    seeOpened(edit);
    QTest::mouseClick(form.button(QStringLiteral("cmdEditVehicle")), Qt::LeftButton);
    EXPECT_EQ(edit.caption,
              QStringLiteral("Find Using Vehicle Description - Edit Vehicle and Customer"));
    EXPECT_EQ(edit.action, 3);
    EXPECT_TRUE(edit.ownershipEnabled);
    EXPECT_FALSE(edit.connectVisible);
    EXPECT_TRUE(edit.options.optIngnore0);
    EXPECT_TRUE(edit.options.optUseAllColors);
    EXPECT_FALSE(form.isBusy());
}
