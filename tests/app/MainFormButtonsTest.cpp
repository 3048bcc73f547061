// Each feature button the program registers, clicked in the main window of
// an administrator on a fresh database: the window it opens (or the message
// it gives instead) is the one the button stands for.
#include "AppWindowsFixture.h"
#include "app/ui/ProgramFeatures.h"
#include "app/ui/qevFrmMainForm.h"
#include "inventory/RecordPickerTargets.h"
#include "parties/ui/EditWindowOpener.h"
#include "support/FakePreviewPort.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

struct ButtonCase {
    const char* button;
    // The class of the window the click opens first and its title.
    const char* window;
    const char* title;
    // The box shown before the window opens ("title|text"), or empty.
    const char* box;
};

constexpr const char* kFinder = "qevFrmQueriesFindVehicle";

void PrintTo(const ButtonCase& row, std::ostream* out)
{
    *out << row.button;
}

// What a click opened: the windows (modal ones are looked at and closed
// while the click waits for them, modeless ones after it) as "class|title".
class OpenedWindows {
public:
    OpenedWindows(const QString& shotName, std::function<void()> firstOpened)
        : m_shotName(shotName), m_firstOpened(std::move(firstOpened))
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            m_before.insert(window);
        m_poll.setInterval(10);
        QObject::connect(&m_poll, &QTimer::timeout, &m_poll, [this] {
            if (QWidget* modal = QApplication::activeModalWidget())
                takeIn(modal);
        });
        m_poll.start();
    }

    // The modeless windows the click left open, looked at and closed.
    QStringList finish()
    {
        m_poll.stop();
        for (QWidget* window : QApplication::topLevelWidgets())
            if (!m_before.contains(window) && window->isVisible())
                takeIn(window);
        return m_seen;
    }

private:
    void takeIn(QWidget* window)
    {
        if (m_taken.contains(window))
            return;
        m_taken.insert(window);
        m_seen.append(QString::fromUtf8(window->metaObject()->className()) + QLatin1Char('|') +
                      window->windowTitle());
        if (m_seen.size() == 1) {
            m_firstOpened();
            AppWindowsFixture::saveScreenshot(*window, m_shotName);
        }
        const QPointer<QWidget> closing(window);
        window->close();
        if (closing && closing->isVisible())
            closing->hide();
    }

    QString m_shotName;
    std::function<void()> m_firstOpened;
    QSet<QWidget*> m_before;
    QSet<QWidget*> m_taken;
    QStringList m_seen;
    QTimer m_poll;
};

} // namespace

class MainFormButtonsTest : public AppWindowsFixture,
                            public ::testing::WithParamInterface<ButtonCase> {
protected:
    MainFormButtonsTest()
    {
        bindAllPostingRoles();
        RecordPickerTargets::program().editWindow = &m_editWindow;
    }
    ~MainFormButtonsTest() override { RecordPickerTargets::program().editWindow = nullptr; }

    // The main window under test, for the buttons that search from it.
    qevFrmMainForm* shownForm = nullptr;
    // The openers the program's start registers.
    const ProgramFeatures program{client, [] { return 1; },
                                  [this] {
                                      return shownForm;
                                  }};

private:
    EditWindowOpener m_editWindow{client, [] {
                                      return 1;
                                  }};
    FakePreviewPort m_previews;
};

TEST_P(MainFormButtonsTest, OpensItsWindowOnAFreshDatabase)
{
    const ButtonCase& row = GetParam();
    const QString button = QString::fromUtf8(row.button);
    qevFrmMainForm form(client, logIn(1, QString()), program.features());
    shownForm = &form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_TRUE(form.button(button)->isEnabled()) << "registered, so enabled";

    // Closing a window may ask more; what counts is what came before it.
    QStringList boxesBefore;
    OpenedWindows windows(QStringLiteral("main-button-%1.png").arg(button),
                          [&] { boxesBefore = shownBoxes(); });
    QTest::mouseClick(form.button(button), Qt::LeftButton);
    const QStringList opened = windows.finish();

    ASSERT_FALSE(opened.isEmpty()) << "boxes: " << shownBoxes().join(u", ").toStdString();
    EXPECT_EQ(opened.first().toStdString(), std::string(row.window) + '|' + row.title)
        << opened.join(u", ").toStdString();
    const QString box = QString::fromUtf8(row.box);
    // (The wizard's word about the printers that follows depends on the
    // machine's printers.)
    EXPECT_EQ(boxesBefore.value(0).toStdString(), box.toStdString())
        << boxesBefore.join(u", ").toStdString();
    if (box.isEmpty()) {
        EXPECT_TRUE(boxesBefore.isEmpty()) << boxesBefore.join(u", ").toStdString();
    }
}

// The buttons the program registers and what each opens on a fresh database.
const ButtonCase kProgramButtons[] = {
    {"cmdAccounting", "qevFrmAccounting", "Accounting", ""},
    {"cmdAddCarToInventory", "qevFrmAddVehicleToInventory", "Add New Car to Inventory", ""},
    {"cmdTransferVehicleLocation", kFinder,
     "Find Using Vehicle Description - Transfer Car to Location", ""},
    {"cmdTrackLabor", kFinder, "Find Using Vehicle Description - Track Labor", ""},
    {"cmdAddRepair", "qevFrmRepair", "Repair", ""},
    {"cmdReports", "qevFrmReports", "Reports", ""},
    // Letters and the window sticker ask first whether to choose a car.
    {"cmdLetters", kFinder, "Find Using Vehicle Description",
     "A Response Is Required.|Would you like to choose a vehicle?"},
    // The state forms' searches keep the finder's own caption.
    {"cmdPrintTitleApp", kFinder, "Find Using Vehicle Description", ""},
    {"cmdBuyersGuide", kFinder, "Find Using Vehicle Description", ""},
    {"cmdPrintRepoAffidavit", kFinder, "Find Using Vehicle Description", ""},
    {"jzp_projectearnings", kFinder, "Find Using Vehicle Description",
     "A Response Is Required.|Would you like to choose a vehicle?"},
    {"cmdQueries", "qevFrmQueries", "Queries", ""},
    {"cmdRemoveCar", kFinder, "Find Using Vehicle Description - Remove Car From Inventory", ""},
    {"cmdEditVehicle", kFinder, "Find Using Vehicle Description - Edit Vehicle and Customer", ""},
    {"cmdAddNewDoc", kFinder, "Find Using Vehicle Description", ""},
    {"cmdViewDoc", "qevFrmShowDoc", "Document", ""},
    // A fresh database carries contract settings (no printer chosen yet), so
    // the contract defaults tab and the wizard load them without a message.
    {"cmdAdministration", "qevFrmEditPreferences", "Edit Preferences", ""},
    {"cmdViewAccount", kFinder, "Find Using Vehicle Description - View Account/Make Comments", ""},
    {"cmdCashDeal", kFinder, "Find Using Vehicle Description - Cash Deal", ""},
    // The test machine has no printer: the wizard's print page prints to a
    // file without a word about it.
    {"cmdNoteDeal", "fuvFrmSalesperson", "Contract Wizard", ""},
    {"cmdUnsubmittedContracts", "fuvFrmSubmitContracts", "Unsubmitted Contracts", ""},
    {"cmdRemoveDeal", kFinder, "Find Using Vehicle Description - Edit/Remove Deal", ""},
    {"cmdDriveOut", kFinder, "Find Using Vehicle Description - Drive Out", ""},
    {"cmdCalculatePayoff", kFinder, "Find Using Vehicle Description - Calculate Payoff", ""},
    {"cmdStatusChange", kFinder, "Find Using Vehicle Description", ""},
    {"cmdPutACarUpForRepo", kFinder, "Find Using Vehicle Description", ""},
    {"cmdRepoCar", kFinder, "Find Using Vehicle Description", ""},
    {"cmdReturnCar", kFinder, "Find Using Vehicle Description", ""},
    {"cmdMakePayment", "qevFrmSearchByCustomer", "Customer Search", ""},
    {"cmdAddMiscCharge", kFinder, "Find Using Vehicle Description - Misc Charges", ""},
    {"cmdRemoveLastPayment", kFinder, "Find Using Vehicle Description - Remove Last Payment", ""},
    {"cmdTransferDeposit", "qevFrmTransferDeposit", "Transfer Deposit", ""},
    // Asks how many contract backs to print (closed unanswered: none printed).
    {"cmdPreprintContracts", "QInputDialog", "Pre-print Contract Backs", ""},
};

// Every button the program registers; a new registration gets a row here.
INSTANTIATE_TEST_SUITE_P(ProgramButtons, MainFormButtonsTest, ::testing::ValuesIn(kProgramButtons),
                         [](const ::testing::TestParamInfo<ButtonCase>& info) {
                             return std::string(info.param.button);
                         });

TEST_F(MainFormButtonsTest, EveryRegisteredButtonHasARow)
{
    const MainFormFeatures& features = program.features();
    QStringList rows;
    for (const ButtonCase& row : kProgramButtons)
        rows.append(QString::fromUtf8(row.button));
    for (const QString& name : qevFrmMainForm::featureButtons())
        EXPECT_EQ(features.has(name), rows.contains(name)) << name.toStdString();
}
