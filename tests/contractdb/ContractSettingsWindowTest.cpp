#include "../contract/FakeContractPrinters.h"
#include "common/LanguageSwitch.h"
#include "common/fuvModRegistry.h"
#include "contract/fuvClsContractWizCfg.h"
#include "contract/ui/qevFrmContractCfg.h"
#include "controls/fuvCtlNumberBox.h"
#include "controls/fuvModControls.h"
#include "platform/DbConnection.h"
#include "service/qevClsVoreClient.h"
#include "support/ScriptedMessageBox.h"
#include "support/TemporaryRegistry.h"
#include "support/TestDatabase.h"
#include "support/WindowScreenshot.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace ContractSettingsWindowTest {

class ContractSettingsWindow : public ::testing::Test {
protected:
    TestDatabase db;
    ScriptedMessageBox boxes;
    TemporaryRegistry registry;
    qevClsVoreClient client;
    FakeContractPrinters printers;

    void SetUp() override
    {
        printers.names = {QStringLiteral("Front Desk"), QStringLiteral("Back Office")};
        printers.currentName = QStringLiteral("Back Office");
        db.connect()->execute(
            QStringLiteral("UPDATE tblInitialValues SET Title_Fee = 33, Document_Fee = 150, "
                           "License_Fee = 65.5, chargeInvTaxToCustFinanced = ?, "
                           "chargeInvTaxToCustCash = ?, contractPrinter = ?, "
                           "ContractPrinterType = 0, LeftMargin = 0.25, TopMargin = -0.5, "
                           "Contract_Type_ID = 1, Default_Contract_Copies = 3"),
            {true, false, QStringLiteral("Front Desk")});
    }
    // The window as the preferences window loads it: cleared, then Reset.
    std::unique_ptr<qevFrmContractCfg> open()
    {
        auto window = std::make_unique<qevFrmContractCfg>(client, printers);
        window->setUser(1);
        window->m_Loaded = false;
        window->Reset();
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }
    template <class T>
    static T* child(QWidget& window, const char* name)
    {
        auto* found = window.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QVariant column(const char* name) const
    {
        return db.connect()->scalar(
            QStringLiteral("SELECT %1 FROM tblInitialValues").arg(QLatin1String(name)));
    }
    QStringList titles() const
    {
        QStringList shown;
        for (const auto& request : boxes.shown())
            shown.append(request.title.isEmpty() ? request.text : request.title);
        return shown;
    }
};

} // namespace ContractSettingsWindowTest

using ContractSettingsWindowTest::ContractSettingsWindow;

TEST_F(ContractSettingsWindow, TheFirstResetShowsTheDatabaseSettings)
{
    const auto window = open();
    EXPECT_FALSE(child<QCheckBox>(*window, "chkOverrideGlobal")->isChecked());
    EXPECT_EQ(child<QComboBox>(*window, "cboContractPrinter")->currentText(),
              QStringLiteral(" Front Desk"));
    EXPECT_EQ(child<fuvCtlNumberBox>(*window, "numContractCopies")->value(), 3);
    EXPECT_DOUBLE_EQ(child<fuvCtlNumberBox>(*window, "numContractPrinterYOffset")->value(), -0.5);
    EXPECT_DOUBLE_EQ(child<fuvCtlNumberBox>(*window, "numLicenseFee")->value(), 65.5);
    EXPECT_EQ(child<QComboBox>(*window, "cboContractType")->currentIndex(), 1);
    EXPECT_TRUE(child<QCheckBox>(*window, "chkInvTaxFinanced")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(*window, "chkChargeInventoryTaxCAsh")->isChecked());
    // The printable area of 8.5 by 17 inch paper is large enough: no marks.
    EXPECT_TRUE(child<QLabel>(*window, "lblPrintArea2")->isHidden());
    EXPECT_TRUE(boxes.shown().isEmpty());
    saveWindowScreenshot(*window, QStringLiteral("contract-settings.png"));
}

TEST_F(ContractSettingsWindow, SharedSettingsGoToTheDatabaseAndLocalOnesStayHere)
{
    const auto window = open();
    auto* documentary = child<fuvCtlNumberBox>(*window, "numDocumentaryFee");
    documentary->setValue(1500);
    EXPECT_DOUBLE_EQ(documentary->value(), 1000); // the box's limit
    child<QListWidget>(*window, "lstDefaultDeferredDownpayment")
        ->item(4)
        ->setCheckState(Qt::Checked);
    child<QPushButton>(*window, "cmdSave")->click();
    EXPECT_EQ(titles(), QStringList{QStringLiteral("Success!")});
    EXPECT_DOUBLE_EQ(column("Document_Fee").toDouble(), 1000);
    EXPECT_TRUE(db.connect()
                    ->scalar(QStringLiteral("SELECT Default_Deferred FROM tblItemizedCodes "
                                            "WHERE ID = 4"))
                    .toBool());

    // The local switch: this workstation's printer settings, the shared
    // ones while none are stored; unsaved edits are dropped.
    boxes.clear();
    documentary->setValue(10);
    auto* local = child<QCheckBox>(*window, "chkOverrideGlobal");
    local->click();
    EXPECT_TRUE(local->isChecked());
    EXPECT_DOUBLE_EQ(documentary->value(), 1000);
    child<QComboBox>(*window, "cboContractPrinter")->setCurrentIndex(1);
    child<QPushButton>(*window, "cmdSave")->click();
    EXPECT_EQ(titles(), QStringList{QStringLiteral("Success!")});
    EXPECT_EQ(column("contractPrinter").toString(), QStringLiteral("Front Desk"));
    fuvClsContractWizCfg stored;
    stored.LoadReg(fuvModRegistry::RootKey::ClassesRoot, fuvModRegistry::contractSettingsKey(),
                   fuvClsContractWizCfg::registryValueName(), true);
    EXPECT_TRUE(stored.OverRideGlobalSettings());
    EXPECT_EQ(stored.ContractPrinter(), QStringLiteral("Back Office"));

    // Opened again, the workstation's stored switch decides.
    const auto again = open();
    EXPECT_TRUE(child<QCheckBox>(*again, "chkOverrideGlobal")->isChecked());
    EXPECT_EQ(child<QComboBox>(*again, "cboContractPrinter")->currentText(),
              QStringLiteral(" Back Office"));
}

// Fees are kept to the cent by cutting, margins to four decimals by rounding,
// whether typed, pasted or set, so the box never shows what is not saved.
TEST_F(ContractSettingsWindow, FeesKeepWholeCentsAndMarginsFourDecimals)
{
    const auto window = open();
    struct Case {
        const char* box;
        double set;
        double kept;
    };
    const Case cases[] = {
        {"numDocumentaryFee", 150.999, 150.99}, {"numTitleFee", 33.456, 33.45},
        {"numLicenseFee", 65.5099, 65.50},      {"numContractPrinterXOffset", 0.12346, 0.1235},
        {"numContractPrinterYOffset", -0.56784, -0.5678},
    };
    for (const Case& c : cases) {
        auto* box = child<fuvCtlNumberBox>(*window, c.box);
        box->setValue(c.set);
        EXPECT_NEAR(box->value(), c.kept, 1e-9) << c.box;
    }
    // Typed into the fee box from the keyboard.
    auto* title = child<fuvCtlNumberBox>(*window, "numTitleFee");
    title->setFocus(Qt::TabFocusReason);
    title->textBox()->selectAll();
    QTest::keyClicks(title->textBox(), QStringLiteral("12.349"));
    QTest::keyClick(title->textBox(), Qt::Key_Tab);
    EXPECT_NEAR(title->value(), 12.34, 1e-9);
    child<QPushButton>(*window, "cmdSave")->click();
    EXPECT_NEAR(column("Title_Fee").toDouble(), 12.34, 1e-9);
    EXPECT_NEAR(column("Document_Fee").toDouble(), 150.99, 1e-9);
    EXPECT_NEAR(column("LeftMargin").toDouble(), 0.1235, 1e-9);
}

TEST_F(ContractSettingsWindow, APrinterNotInstalledHereCannotBeSaved)
{
    struct Case {
        const char* saved;
        const char* shown;
    };
    const Case cases[] = {
        {"Warehouse", ""}, {"front", " Front Desk"}, {"back off", " Back Office"}};
    for (const Case& c : cases) {
        db.connect()->execute(QStringLiteral("UPDATE tblInitialValues SET contractPrinter = ?"),
                              {QString::fromLatin1(c.saved)});
        boxes.clear();
        const auto window = open();
        EXPECT_EQ(child<QComboBox>(*window, "cboContractPrinter")->currentText(),
                  QString::fromLatin1(c.shown))
            << c.saved;
        child<QPushButton>(*window, "cmdSave")->click();
        const QString expected = *c.shown ? QStringLiteral("Success!")
                                          : QStringLiteral("Please choose a contract printer.");
        EXPECT_EQ(titles(), QStringList{expected}) << c.saved;
    }
    // The last save stored the printer the window found for "back off".
    EXPECT_EQ(column("contractPrinter").toString(), QStringLiteral("Back Office"));
}

TEST_F(ContractSettingsWindow, ASmallPrintableAreaIsMarkedAndTheSamplePrints)
{
    printers.printable.insert(QStringLiteral("Back Office"), QSizeF(8.0 * 1440, 16.5 * 1440));
    const auto window = open();
    child<QComboBox>(*window, "cboContractPrinter")->setCurrentIndex(1);
    auto* area = child<QLabel>(*window, "lblPrintArea1");
    EXPECT_FALSE(area->isHidden());
    EXPECT_EQ(area->text(), QStringLiteral(" 8.0\" x 16.5\""));
    EXPECT_EQ(area->palette().color(QPalette::Window), QColor(192, 0, 0));
    EXPECT_FALSE(child<QLabel>(*window, "lblPrintArea2")->isHidden());
    EXPECT_EQ(printers.paper, QSizeF(12240, 24480));
    child<QPushButton>(*window, "cmdPrintSample")->click();
    EXPECT_EQ(printers.documents, QList<int>{1});
    // The sample goes on legal paper, not the 8.5 x 17 of the check, and
    // letter paper is put back.
    EXPECT_EQ(printers.printedOn, QList<QSizeF>{QSizeF(12240, 20160)});
    EXPECT_EQ(printers.paper, QSizeF(12240, 15840));

    child<QComboBox>(*window, "cboContractPrinter")->setCurrentIndex(-1);
    child<QPushButton>(*window, "cmdPrintSample")->click();
    EXPECT_EQ(titles(), QStringList{QStringLiteral("Choose Printer!")});
    EXPECT_EQ(printers.documents, QList<int>{1});
}

TEST_F(ContractSettingsWindow, AControlTakingTheFocusBringsItsTabToTheFront)
{
    const auto window = open();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto* tabs = child<QTabWidget>(*window, "SSTab1");
    auto* printer = child<QComboBox>(*window, "cboContractPrinter");

    // The owner reloads while the other tab is in front: the printer the
    // settings name is chosen, and the focus goes to the printer list.
    tabs->setCurrentIndex(1);
    db.connect()->execute(QStringLiteral("UPDATE tblInitialValues SET contractPrinter = ?"),
                          {QStringLiteral("Back Office")});
    window->m_Loaded = false;
    window->Reset();
    EXPECT_EQ(printer->currentText(), QStringLiteral(" Back Office"));
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_TRUE(printer->hasFocus());

    const struct {
        const char* control;
        int tab;
    } cases[] = {{"numLicenseFee", 1},
                 {"cboContractType", 0},
                 {"lstDefaultDeferredDownpayment", 1},
                 {"numContractCopies", 0}};
    for (const auto& c : cases) {
        auto* control = child<QWidget>(*window, c.control);
        control->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(tabs->currentIndex(), c.tab) << c.control;
    }
}

TEST_F(ContractSettingsWindow, SpanishCaptionsAndTheWidthsTheyNeed)
{
    struct SpanishOn {
        SpanishOn() { LanguageSwitch::setSpanish(true); }
        ~SpanishOn() { LanguageSwitch::setSpanish(false); }
    } const spanish;
    const auto window = open();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

    auto* tabs = child<QTabWidget>(*window, "SSTab1");
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Preferencias Generales"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Preferencias Varias"));
    EXPECT_EQ(child<QPushButton>(*window, "cmdSave")->text(), QStringLiteral("Guardar"));
    EXPECT_EQ(child<QListWidget>(*window, "lstDefaultDeferredDownpayment")->item(12)->text(),
              QStringLiteral("Plan de Protección Contra Robo"));
    EXPECT_EQ(child<QLabel>(*window, "lblPrintArea2")->text(),
              QStringLiteral("Debe ser 8.25 x 16.25"));

    // The Spanish captions are longer: these controls widen to the twips
    // given for them.
    const struct {
        const char* control;
        double twips;
    } widths[] = {{"cboContractType", 4440},
                  {"cmdPrintSample", 3240},
                  {"lblContractPrinterXOffset", 1815},
                  {"lblContractPrinterYOffset", 1815}};
    for (const auto& width : widths)
        EXPECT_GE(child<QWidget>(*window, width.control)->width(),
                  fuvModControls::twipsToPixelsX(width.twips))
            << width.control;
}
