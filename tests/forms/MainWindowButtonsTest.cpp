#include "FormWindowsFixture.h"
#include "app/ui/qevFrmMainForm.h"
#include "controls/fuvCtlNumberBox.h"
#include "deal/qevClsDeal.h"
#include "forms/ui/JZPfrmDownSheet.h"
#include "forms/ui/QXVfrmBuyersGuidePrint.h"
#include "forms/ui/QXVfrmRepoAffidavit.h"
#include "forms/ui/QXVfrmTitleAppPrint.h"
#include "forms/ui/StateFormPrintouts.h"
#include "inventory/qevClsCar.h"
#include "inventory/ui/qevFrmQueriesFindVehicle.h"
#include "inventory/ui/qevFrmQueryResults.h"
#include "platform/DbConnection.h"
#include "service/LoginOutcome.h"
#include "service/qevClsVoreClient.h"
#include "support/FakePreviewPort.h"
#include "support/StoredSale.h"
#include "support/WindowTesting.h"

#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <optional>

// The main window's form buttons on a fresh database with one sold deal.

namespace MainWindowButtonsTesting {

const QString kVin = QStringLiteral("1HGCM82633A004352");

class MainWindowButtonsTest : public FormWindowsTest {
protected:
    MainWindowButtonsTest() : forms([this] { return form.get(); })
    {
        const auto connection = db.connect();
        StoredSale sale(*connection);
        sale.bindEveryPostingRole();
        sold = sale.sellRetail(sale.addCar(kVin))->stocknum();
        MainFormFeatures features;
        features.add(QStringLiteral("cmdPrintTitleApp"), forms.titleAppButton());
        features.add(QStringLiteral("cmdBuyersGuide"), forms.buyersGuideButton());
        features.add(QStringLiteral("cmdPrintRepoAffidavit"), forms.repoAffidavitButton());
        features.add(QStringLiteral("jzp_projectearnings"), forms.windowStickerButton());
        LoginOutcome login;
        login.isAdmin = true;
        login.numUserID = 1;
        form = std::make_unique<qevFrmMainForm>(client, login, std::move(features));
        form->show();
    }

    struct Search {
        qint32 findAction = -1;
        qint32 resultsAction = -1;
        bool connectShown = true;
        bool fillTradeIn = false;
        bool ignoreZero = false;
        QString caption;
    };
    // Searches once the finder is up and takes the first row, or closes
    // the finder without a choice.
    std::shared_ptr<Search> pickFirst(bool choose = true)
    {
        auto seen = std::make_shared<Search>();
        WindowTesting::whenModal("qevFrmQueriesFindVehicle", [seen, choose](QWidget* widget) {
            auto* finder = static_cast<qevFrmQueriesFindVehicle*>(widget);
            seen->findAction = finder->action();
            seen->connectShown = !finder->fmeConnect()->isHidden();
            seen->fillTradeIn = finder->options.chkFillTradeIn;
            seen->ignoreZero = finder->options.optIngnore0;
            seen->caption = finder->windowTitle();
            if (!choose) {
                finder->close();
                return;
            }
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
    // Prints the form window that comes up to the PDF and closes it.
    std::shared_ptr<QString> printAndClose(const char* className, const QString& pdf)
    {
        auto text = std::make_shared<QString>();
        WindowTesting::whenModal(className, [text, pdf](QWidget* widget) {
            auto* window = static_cast<ScannedFormWindow*>(widget);
            screenshot(*window, pdf + QStringLiteral(".png"));
            const QString path = printNextToPdf(pdf);
            window->print(0);
            *text = pdfText(path);
            if (text->isEmpty())
                *text = QStringLiteral("(no pdftotext)");
            window->done(QDialog::Accepted);
        });
        return text;
    }
    void click(const QString& button) { form->button(button)->click(); }

    qevClsVoreClient client;
    StateFormPrintouts forms;
    std::unique_ptr<qevFrmMainForm> form;
    qint32 sold = -1;
};

} // namespace MainWindowButtonsTesting

using MainWindowButtonsTesting::kVin;
using MainWindowButtonsTesting::MainWindowButtonsTest;

TEST_F(MainWindowButtonsTest, EachButtonPicksTheDealAndPrintsItsForm)
{
    struct Case {
        const char* button;
        const char* window;
        qint32 findAction;
        qint32 resultsAction;
    };
    for (const Case& c : {Case{"cmdPrintTitleApp", "QXVfrmTitleAppPrint", 12, 34},
                          Case{"cmdBuyersGuide", "QXVfrmBuyersGuidePrint", 16, 40},
                          Case{"cmdPrintRepoAffidavit", "QXVfrmRepoAffidavit", 32, 49}}) {
        const auto search = pickFirst();
        const auto printed = printAndClose(
            c.window, QStringLiteral("forms-main-%1.pdf").arg(QLatin1String(c.button)));
        click(QString::fromLatin1(c.button));
        EXPECT_EQ(search->findAction, c.findAction) << c.button;
        EXPECT_EQ(search->resultsAction, c.resultsAction) << c.button;
        EXPECT_FALSE(search->connectShown) << c.button;
        EXPECT_TRUE(search->fillTradeIn) << c.button;
        // These searches keep the finder's own caption; the title
        // application's leaves "Ignore 0" as the finder has it.
        EXPECT_EQ(search->caption, QStringLiteral("Find Using Vehicle Description")) << c.button;
        EXPECT_EQ(search->ignoreZero, c.findAction != 12) << c.button;
        ASSERT_FALSE(printed->isEmpty()) << c.button;
        if (*printed != QStringLiteral("(no pdftotext)")) {
            EXPECT_TRUE(printed->contains(kVin)) << c.button;
        }
        EXPECT_FALSE(form->isBusy()) << c.button;
    }
    // The search's own warning about searching everything is all that shows.
    for (const auto& box : boxes.shown())
        EXPECT_EQ(box.title, QStringLiteral("Warning!")) << box.text.toStdString();
}

TEST_F(MainWindowButtonsTest, ClosingThePickerOpensNothingAndClearsBusy)
{
    for (const char* button : {"cmdPrintTitleApp", "cmdBuyersGuide", "cmdPrintRepoAffidavit"}) {
        const auto search = pickFirst(false);
        bool opened = false;
        for (const char* window :
             {"QXVfrmTitleAppPrint", "QXVfrmBuyersGuidePrint", "QXVfrmRepoAffidavit"})
            WindowTesting::whenModal(window, [&opened](QWidget* shown) {
                opened = true;
                shown->close();
            });
        click(QString::fromLatin1(button));
        EXPECT_GE(search->findAction, 0) << button;
        EXPECT_FALSE(opened) << button;
        EXPECT_FALSE(form->isBusy()) << button;
        EXPECT_TRUE(boxes.shown().isEmpty()) << button;
    }
}

// The form window is loaded before its search: a form image that cannot be
// read is told before any search and no search follows. Once the image is
// gone again (the program's own blank), the search comes up as before.
TEST_F(MainWindowButtonsTest, AFormImageThatCannotBeReadIsToldBeforeTheSearch)
{
    const struct {
        const char* button;
        const char* image;
    } cases[] = {
        {"cmdBuyersGuide", "buyersguide.jpg"},
        {"cmdPrintRepoAffidavit", "VTR-264.08.2016.jpg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        boxes.clear();
        const QString image = folder.filePath(QString::fromLatin1(c.image));
        QFile broken(image);
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
        broken.write("not a picture");
        broken.close();
        const auto search = pickFirst(false);
        std::optional<qint32> searchedAtTheBox;
        boxes.onShow([&] {
            if (!searchedAtTheBox)
                searchedAtTheBox = search->findAction;
        });
        click(QString::fromLatin1(c.button));
        boxes.onShow({});
        ASSERT_EQ(boxes.shown().size(), 1) << shownTexts().toStdString();
        EXPECT_TRUE(boxes.shown().first().text.contains(QStringLiteral("cannot be read")));
        ASSERT_TRUE(searchedAtTheBox.has_value());
        EXPECT_EQ(*searchedAtTheBox, -1);
        EXPECT_EQ(search->findAction, -1);
        EXPECT_FALSE(form->isBusy());
        ASSERT_TRUE(QFile::remove(image));
        click(QString::fromLatin1(c.button));
        EXPECT_GE(search->findAction, 0);
        EXPECT_EQ(boxes.shown().size(), 1);
    }
}

TEST_F(MainWindowButtonsTest, TheStickerPicksItsCarEvenWhileTheWindowIsBusy)
{
    FakePreviewPort port;
    const auto search = pickFirst();
    auto vin = std::make_shared<QString>();
    WindowTesting::whenModal("JZPfrmDownSheet", [vin](QWidget* shown) {
        auto* sheet = static_cast<JZPfrmDownSheet*>(shown);
        *vin = sheet->deal()->car().Vin();
        sheet->sellPrice()->setValue(1499.5);
        sheet->down()->setValue(1500);
        sheet->ok();
    });
    form->beginBusy();
    click(QStringLiteral("jzp_projectearnings"));
    form->endBusy();
    EXPECT_EQ(search->findAction, 38);
    EXPECT_EQ(search->resultsAction, 63);
    // The finder keeps its own caption; the choice is the main window's deal.
    EXPECT_EQ(search->caption, QStringLiteral("Find Using Vehicle Description"));
    EXPECT_EQ(form->deal().car().Vin(), kVin);
    EXPECT_EQ(*vin, kVin);
    ASSERT_EQ(port.windows().size(), 1);
    EXPECT_EQ(port.windows().first()->document.caption,
              QStringLiteral("Print Preview - Window Sticker"));
}

TEST_F(MainWindowButtonsTest, ACancelledStickerSearchKeepsTheMainWindowsDeal)
{
    FakePreviewPort port;
    auto vins = std::make_shared<QStringList>();
    const auto printSticker = [vins] {
        WindowTesting::whenModal("JZPfrmDownSheet", [vins](QWidget* shown) {
            auto* sheet = static_cast<JZPfrmDownSheet*>(shown);
            vins->append(sheet->deal()->car().Vin());
            sheet->ok();
        });
    };
    // The first search chooses the car; the second is closed without a
    // choice, and the sticker is for the deal the main window then holds,
    // whatever put it there meanwhile.
    pickFirst();
    printSticker();
    click(QStringLiteral("jzp_projectearnings"));
    pickFirst(false);
    printSticker();
    click(QStringLiteral("jzp_projectearnings"));
    form->receiveDeal(std::make_shared<qevClsDeal>());
    pickFirst(false);
    printSticker();
    click(QStringLiteral("jzp_projectearnings"));
    EXPECT_EQ(*vins, (QStringList{kVin, kVin, form->deal().car().Vin()}));
    EXPECT_NE(form->deal().car().Vin(), kVin);
    EXPECT_EQ(port.windows().size(), 3);
}
