#include "contract/fuvClsAmountFinanced.h"
#include "contract/fuvClsContract.h"
#include "contract/fuvClsContractWizCfg.h"
#include "contract/fuvClsDeferredDownpayment.h"
#include "printing/fuvClsPrinterPort.h"
#include "printing/fuvModPrinting.h"
#include "support/ScriptedMessageBox.h"
#include "support/TemporaryRegistry.h"

#include <QDir>
#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

namespace ContractWizCfgTest {

const QString kHeader = QStringLiteral("Manual Contract Settings File v.1\r\n");

// Settings as the database left them, for the override cases.
void loadDatabaseValues(fuvClsContractWizCfg& cfg)
{
    cfg.setContractPrinter(QStringLiteral("Front Desk"));
    cfg.setContractType(1);
    cfg.setContractCopies(3);
}

TEST(ContractWizCfg, NewSettingsHoldTheCreationValues)
{
    const fuvClsContractWizCfg cfg;
    EXPECT_EQ(cfg.ContractCopies(), 2);
    EXPECT_EQ(cfg.ContractPrinterType(), 1);
    EXPECT_EQ(cfg.ContractPrinterXOffset(), 0.0);
    EXPECT_EQ(cfg.ContractType(), 0);
    EXPECT_TRUE(cfg.ShowDeferredOptions());
    EXPECT_TRUE(cfg.EnableContractType());
    EXPECT_FALSE(cfg.OverRideGlobalSettings());
    EXPECT_EQ(cfg.InstallDate(), QDate::currentDate());
}

// A machine whose default printer has a name of its own.
class DefaultPrinterPort final : public fuvClsPrinterPort {
public:
    std::optional<QMarginsF> minMarginsTwips() override { return QMarginsF(); }
    double widthTwips() override { return 12240; }
    double scaleHeightTwips() override { return 15840; }
    bool choosePrinter() override { return false; }
    QString systemDefaultPrinter() override { return QStringLiteral("Front Office Laser"); }
};

TEST(ContractWizCfg, ANewSettingsObjectPrintsOnTheSystemsDefaultPrinter)
{
    DefaultPrinterPort port;
    fuvModPrinting::setPrinterPort(&port);
    const fuvClsContractWizCfg cfg;
    fuvModPrinting::setPrinterPort(nullptr);
    EXPECT_EQ(cfg.ContractPrinter(), QStringLiteral("Front Office Laser"));
    EXPECT_TRUE(
        cfg.settingsText().contains(QStringLiteral("\r\nContractPrinter=Front Office Laser\r\n")));
}

TEST(ContractWizCfg, AssignmentsThatAreIgnored)
{
    fuvClsContractWizCfg cfg;
    QSignalSpy changes(&cfg, &fuvClsContractWizCfg::Change);
    cfg.setContractCopies(0);
    cfg.setContractCopies(-1);
    cfg.setContractType(0);
    cfg.setInstallDate(QDate(1899, 12, 30));
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(cfg.ContractCopies(), 2);
    cfg.setContractCopies(3);
    cfg.setContractType(5);
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(cfg.ContractCopies(), 3);
    EXPECT_EQ(cfg.ContractType(), 5);
}

TEST(ContractWizCfg, TheSettingsTextKeepsNoPasswordAndUsesTheFixedNumberForm)
{
    fuvClsContractWizCfg cfg;
    cfg.setPassword(QStringLiteral("secret"));
    cfg.setContractPrinterXOffset(0.25);
    cfg.setInstallDate(QDate(2024, 3, 15));
    const QString text = cfg.settingsText();
    EXPECT_FALSE(text.contains(QStringLiteral("secret")));
    EXPECT_TRUE(text.startsWith(kHeader + QStringLiteral("Password=\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("ContractPrinterXOffset=0.25\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("InstallDate=3/15/2024\r\n")));
    EXPECT_EQ(text.count(QStringLiteral("\r\n")), 11);
}

TEST(ContractWizCfg, ReadingTheSettingsText)
{
    const QString fullTrue =
        kHeader +
        QStringLiteral(
            "Password=old\r\nOverRideGlobalSettings=True\r\nContractFilePath=\r\n"
            "ContractPrinter=Back=Office\r\nContractPrinterType=0\r\nContractPrinterXOffset=0.5\r\n"
            "ContractPrinterYOffset=-0.25\r\nContractCopies=4\r\nInstallDate=3/15/2024\r\n"
            "ContractType=0\r\n");
    struct Case {
        const char* name;
        QString text;
        bool result;
        bool overRide;
        QString printer;
        qint32 type;
        qint16 copies;
    };
    const Case cases[] = {
        {"other header",
         QStringLiteral("Program Preferences File v.1\r\nPassword=\r\n"
                        "OverRideGlobalSettings=True\r\n"),
         true, false, QStringLiteral("Front Desk"), 1, 3},
        {"short text, False",
         kHeader + QStringLiteral("Password=\r\nOverRideGlobalSettings=False\r\n"), true, false,
         QStringLiteral("Front Desk"), 1, 3},
        {"short text, True",
         kHeader + QStringLiteral("Password=\r\nOverRideGlobalSettings=True\r\n"), false, true,
         QStringLiteral("Front Desk"), 1, 3},
        {"override on", fullTrue, true, true, QStringLiteral("Back=Office"), 0, 4},
        {"override off",
         QString(fullTrue).replace(QStringLiteral("=True"), QStringLiteral("=False")), true, false,
         QStringLiteral("Front Desk"), 1, 3},
        {"no contract type line", QString(fullTrue).remove(QStringLiteral("ContractType=0\r\n")),
         true, true, QStringLiteral("Back=Office"), 1, 4},
        {"misspelt keys",
         QString(fullTrue)
             .replace(QStringLiteral("OverRideGlobal"), QStringLiteral("Overide"))
             .replace(QStringLiteral("ContractCopies"), QStringLiteral("Copys")),
         true, true, QStringLiteral("Back=Office"), 0, 4},
        {"printer line without =",
         QString(fullTrue).replace(QStringLiteral("ContractPrinter=Back=Office"),
                                   QStringLiteral("Printer")),
         true, true, QString(), 0, 4},
        {"copies 0",
         QString(fullTrue).replace(QStringLiteral("Copies=4"), QStringLiteral("Copies=0")), true,
         true, QStringLiteral("Back=Office"), 0, 3},
        {"bad switch", QString(fullTrue).replace(QStringLiteral("=True"), QStringLiteral("=Maybe")),
         false, false, QStringLiteral("Front Desk"), 1, 3},
        {"bad number", QString(fullTrue).replace(QStringLiteral("=0.5"), QStringLiteral("=half")),
         false, true, QStringLiteral("Back=Office"), 1, 3},
        // The lines read before the text ends are kept.
        {"ends after the printer line",
         kHeader +
             QStringLiteral("Password=\r\nOverRideGlobalSettings=True\r\nContractFilePath=\r\n"
                            "ContractPrinter=Back=Office\r\n"),
         false, true, QStringLiteral("Back=Office"), 1, 3},
    };
    for (const Case& c : cases) {
        fuvClsContractWizCfg cfg;
        loadDatabaseValues(cfg);
        EXPECT_EQ(cfg.readSettingsText(c.text, false, false), c.result) << c.name;
        EXPECT_EQ(cfg.OverRideGlobalSettings(), c.overRide) << c.name;
        EXPECT_EQ(cfg.ContractPrinter(), c.printer) << c.name;
        EXPECT_EQ(cfg.ContractType(), c.type) << c.name;
        EXPECT_EQ(cfg.ContractCopies(), c.copies) << c.name;
        EXPECT_TRUE(cfg.Password().isEmpty()) << c.name;
    }
}

TEST(ContractWizCfg, AnInstallDateOfTheFirstOf1900BecomesToday)
{
    fuvClsContractWizCfg cfg;
    cfg.setOverRideGlobalSettings(true);
    cfg.setInstallDate(QDate(2024, 3, 15));
    QString text = cfg.settingsText();
    text.replace(QStringLiteral("3/15/2024"), QStringLiteral("1/1/1900"));
    ASSERT_TRUE(cfg.readSettingsText(text, false, false));
    EXPECT_EQ(cfg.InstallDate(), QDate::currentDate());
}

TEST(ContractWizCfg, KeepGlobalAndForceLocal)
{
    fuvClsContractWizCfg local;
    local.setContractPrinter(QStringLiteral("Desk Two"));
    const QString text = local.settingsText(); // override line False
    fuvClsContractWizCfg kept;
    loadDatabaseValues(kept);
    EXPECT_TRUE(kept.readSettingsText(text, false, true));
    EXPECT_EQ(kept.ContractPrinter(), QStringLiteral("Desk Two"));
    fuvClsContractWizCfg global;
    loadDatabaseValues(global);
    local.setOverRideGlobalSettings(true);
    EXPECT_TRUE(global.readSettingsText(local.settingsText(), true, false));
    EXPECT_EQ(global.ContractPrinter(), QStringLiteral("Front Desk"));
    EXPECT_TRUE(global.OverRideGlobalSettings());
}

TEST(ContractWizCfg, TheRegistryValueRoundTripsAndAMissingOrDamagedOneChangesNothing)
{
    TemporaryRegistry registry;
    const auto root = fuvModRegistry::RootKey::ClassesRoot;
    const QString key = fuvModRegistry::contractSettingsKey();
    const QString name = fuvClsContractWizCfg::registryValueName();
    fuvClsContractWizCfg fresh;
    loadDatabaseValues(fresh);
    EXPECT_FALSE(fresh.LoadReg(root, key, name, true));
    EXPECT_EQ(fresh.ContractPrinter(), QStringLiteral("Front Desk"));

    fuvClsContractWizCfg saved;
    saved.setOverRideGlobalSettings(true);
    saved.setContractPrinter(QStringLiteral("Desk Two"));
    saved.setContractPrinterYOffset(-1.5);
    saved.SaveReg(root, key, name, true);
    fuvClsContractWizCfg loaded;
    loadDatabaseValues(loaded);
    EXPECT_TRUE(loaded.LoadReg(root, key, name, true));
    EXPECT_EQ(loaded.ContractPrinter(), QStringLiteral("Desk Two"));
    EXPECT_DOUBLE_EQ(loaded.ContractPrinterYOffset(), -1.5);

    fuvModRegistry::writeValue(root, key, name, QStringLiteral("not packed at all"));
    fuvClsContractWizCfg damaged;
    loadDatabaseValues(damaged);
    EXPECT_FALSE(damaged.LoadReg(root, key, name, false));
    EXPECT_EQ(damaged.ContractPrinter(), QStringLiteral("Front Desk"));
}

TEST(ContractWizCfg, TheSettingsFileRoundTripsPlainAndPacked)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const bool packed : {false, true}) {
        const QString path =
            folder.filePath(packed ? QStringLiteral("packed.esf") : QStringLiteral("plain.txt"));
        fuvClsContractWizCfg saved;
        saved.setOverRideGlobalSettings(true);
        saved.setContractPrinter(QStringLiteral("Desk Two"));
        saved.setContractPrinterXOffset(0.75);
        saved.setContractCopies(3);
        ASSERT_TRUE(saved.SaveFile(path, packed)) << packed;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_EQ(bytes.startsWith("Manual Contract Settings File v.1\r\n"), !packed);

        fuvClsContractWizCfg loaded;
        loadDatabaseValues(loaded);
        QSignalSpy changes(&loaded, &fuvClsContractWizCfg::Change);
        ScriptedMessageBox boxes;
        ASSERT_TRUE(loaded.LoadFile(path, packed)) << packed;
        EXPECT_TRUE(boxes.take().isEmpty());
        EXPECT_GE(changes.count(), 1);
        EXPECT_EQ(loaded.ContractPrinter(), QStringLiteral("Desk Two"));
        EXPECT_DOUBLE_EQ(loaded.ContractPrinterXOffset(), 0.75);
        EXPECT_EQ(loaded.ContractCopies(), 3);
    }
}

TEST(ContractWizCfg, ADamagedOrMissingSettingsFileChangesNothingAndAFailedSaveKeepsTheOldFile)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString cut = folder.filePath(QStringLiteral("cut.esf"));
    {
        QFile file(cut);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("\x40\x00\x00\x00"
                              "abc",
                              7));
    }
    const QString broken = folder.filePath(QStringLiteral("broken.txt"));
    {
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(
            "Manual Contract Settings File v.1\r\nPassword=\r\nOverRideGlobalSettings=Maybe\r\n");
    }
    ScriptedMessageBox boxes;
    fuvClsContractWizCfg cfg;
    loadDatabaseValues(cfg);
    int ends = 0;
    cfg.endProgram = [&ends] {
        ++ends;
    };
    // Each failure is told as a corrupted settings file, then the program ends.
    const QString told =
        QStringLiteral("Error Loading Settings|Settings file corrupted. Unable to continue.");
    EXPECT_FALSE(cfg.LoadFile(cut, true));
    EXPECT_EQ(boxes.take(), QStringList{told});
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(cfg.LoadFile(folder.filePath(QStringLiteral("none.txt")), false));
    EXPECT_EQ(boxes.take(), QStringList{told});
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(cfg.LoadFile(broken, false));
    EXPECT_EQ(boxes.take(), QStringList{told});
    EXPECT_EQ(ends, 3);
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("none.txt"))));
    EXPECT_EQ(cfg.ContractPrinter(), QStringLiteral("Front Desk"));

    // A folder where the file should be cannot be written over.
    const QString blocked = folder.filePath(QStringLiteral("blocked"));
    ASSERT_TRUE(QDir().mkpath(blocked + QStringLiteral("/inside")));
    EXPECT_FALSE(cfg.SaveFile(blocked, false));
    EXPECT_FALSE(cfg.SaveFile(blocked, true));
    EXPECT_TRUE(QFileInfo(blocked).isDir());
    EXPECT_FALSE(cfg.SaveFile(folder.filePath(QStringLiteral("no/such/folder.txt")), false));
}

// An unreadable settings file ends the program at once, after its message:
// nothing after the failed load runs on settings it did not give.
TEST(ContractWizCfg, AnUnreadableSettingsFileEndsTheProgramAtOnce)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString missing = folder.filePath(QStringLiteral("none.txt"));
    EXPECT_EXIT(
        {
            ScriptedMessageBox boxes;
            fuvClsContractWizCfg cfg;
            cfg.LoadFile(missing, false);
            std::fputs("went on", stderr);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(1), "");
}

// The settings have no XML content: the element is empty and reading one
// changes nothing.
TEST(ContractWizCfg, TheXmlElementIsEmptyAndReadingOneChangesNothing)
{
    fuvClsContractWizCfg cfg;
    loadDatabaseValues(cfg);
    const QDomElement element = cfg.ExportElement(QStringLiteral("Settings"));
    EXPECT_EQ(element.tagName(), QStringLiteral("Settings"));
    EXPECT_TRUE(element.text().isEmpty());
    EXPECT_FALSE(element.hasChildNodes());
    EXPECT_FALSE(element.hasAttributes());

    const QString before = cfg.ToString();
    QDomDocument document;
    ASSERT_TRUE(document.setContent(QStringLiteral(
        "<Settings><ContractPrinter>Other</ContractPrinter><ContractCopies>9</ContractCopies>"
        "</Settings>")));
    QSignalSpy changes(&cfg, &fuvClsContractWizCfg::Change);
    cfg.ImportElement(document.documentElement());
    EXPECT_EQ(cfg.ToString(), before);
    EXPECT_EQ(changes.count(), 0);
}

TEST(ContractWizCfg, TheSeparatedFormCarries28FieldsAndReadsBack)
{
    fuvClsContractWizCfg cfg;
    cfg.setContractPrinter(QStringLiteral("HP Laser Jet"));
    cfg.setContractPrinterXOffset(0.1234);
    cfg.setContractType(1);
    cfg.setShowDeferredOptions(false);
    const auto amount = cfg.Contract()->AmountFinanced();
    amount->setInvTaxChargedToCustomer(true);
    amount->setInvTaxChargedToCustomerCash(false);
    amount->setLicenseFee(65.5);
    amount->setTitleFee(33);
    amount->setDocumentaryFee(150.25);
    amount->DeferredDownpayment()->setGapInsurance(true);
    const QString text = cfg.ToString();
    const QStringList fields = text.split(QChar(0x20AC));
    ASSERT_EQ(fields.size(), 28);
    EXPECT_EQ(fields[1], QStringLiteral("HP\u00FELaser\u00FEJet"));

    fuvClsContractWizCfg back;
    ASSERT_TRUE(back.FromString(text));
    EXPECT_EQ(back.ContractPrinter(), QStringLiteral("HP Laser Jet"));
    EXPECT_DOUBLE_EQ(back.ContractPrinterXOffset(), 0.1234);
    EXPECT_EQ(back.ContractType(), 1);
    EXPECT_FALSE(back.ShowDeferredOptions());
    const auto backAmount = back.Contract()->AmountFinanced();
    EXPECT_TRUE(backAmount->invTaxChargedToCustomer());
    EXPECT_FALSE(backAmount->invTaxChargedToCustomerCash());
    EXPECT_NEAR(backAmount->LicenseFee(), 65.50, 0.005);
    EXPECT_NEAR(backAmount->TitleFee(), 33.00, 0.005);
    EXPECT_NEAR(backAmount->DocumentaryFee(), 150.25, 0.005);
    EXPECT_TRUE(backAmount->DeferredDownpayment()->GapInsurance());
    EXPECT_EQ(back.ToString(), text);

    // Cut short, the text fails at the field it lacks; the ones before it
    // are taken.
    fuvClsContractWizCfg cut;
    EXPECT_FALSE(cut.FromString(fields.mid(0, 27).join(QChar(0x20AC))));
    EXPECT_EQ(cut.ContractPrinter(), QStringLiteral("HP Laser Jet"));
    EXPECT_NEAR(cut.Contract()->AmountFinanced()->DocumentaryFee(), 150.25, 0.005);
    EXPECT_TRUE(cut.Contract()->AmountFinanced()->invTaxChargedToCustomer());
}

} // namespace ContractWizCfgTest
