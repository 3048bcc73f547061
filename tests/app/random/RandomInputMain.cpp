// The random-input driver. Without --window it is the run list: it starts
// itself once per window and seed, a few at a time, and reports every run
// that ends in an exception out of an event handler, a crash, a hang or a
// main window left busy. With --window and --seed it is one such run.
//
//   dxm_random_input [--seeds N | --seeds FIRST-LAST] [--acts N] [--jobs N]
//                    [--windows NAME,...] [--skip NAME:SEED,...] [--stocked]
//   dxm_random_input --window NAME --seed N [--acts N] [--stocked] [--trace]
//   dxm_random_input --list
#include "CatchingApplication.h"
#include "RandomRunList.h"
#include "RandomWindowRun.h"
#include "accounting/ui/RegisterRemovalChecks.h"
#include "app/ui/ProgramFeatures.h"
#include "app/ui/qevFrmMainForm.h"
#include "common/qevClsErrorMsgs.h"
#include "inventory/RecordPickerTargets.h"
#include "letters/ui/LetterPrinting.h"
#include "parties/PasswordHash.h"
#include "parties/ui/EditWindowOpener.h"
#include "platform/DataFolder.h"
#include "platform/DbConnection.h"
#include "platform/NoticePrinter.h"
#include "printing/fuvModFonts.h"
#include "printing/ui/PrinterNoticePort.h"
#include "printing/ui/fuvClsPreviewWindowPort.h"
#include "printing/ui/fuvClsProgramPrinter.h"
#include "service/LoginOutcome.h"
#include "service/qevClsVoreClient.h"
#include "support/FakeDirectPrintPort.h"
#include "support/ScriptedMessageBox.h"
#include "support/StoredSale.h"
#include "support/TemporaryRegistry.h"
#include "support/TestDatabase.h"

#include <QCommandLineParser>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qint32 kAdministrator = 1;

// Every posting role bound to an account of its own, so that the windows
// that post open without the role check's message; with stock, a car in
// stock, a car sold on a retail deal and one sold on a note deal, so that
// the vehicle searches find something to open the windows behind them with
// (the bill of sale and the contract wizard of Edit/Remove Deal among
// them), and a car in stock without a title type, whose deal row a load
// cannot read whole.
void fill(DbConnection& connection, bool stocked)
{
    StoredSale sales(connection);
    sales.bindEveryPostingRole();
    if (!stocked)
        return;
    sales.addCar(QStringLiteral("1HGCM82633A004352"));
    sales.sellRetail(sales.addCar(QStringLiteral("2T1BURHE0JC123456")));
    sales.sellOnNote(sales.addCar(QStringLiteral("3FAFP13P41R123457")));
    sales.dropTitleType(sales.addCar(QStringLiteral("4T1BF1FK5CU123458")));
}

// The program as its start puts it together, on a fresh database, with
// printing kept off any real printer; runs the action with its main window.
int withProgram(
    bool stocked,
    const std::function<int(qevClsVoreClient&, qevFrmMainForm&, const ProgramFeatures&)>& action)
{
    const QTemporaryDir dataFolder;
    DataFolder::setCurrent(dataFolder.path());
    const TemporaryRegistry registry;
    const ScriptedMessageBox quietBoxes;
    int result = 0;
    {
        const TestDatabase db;
        DataFolder::setCurrent(db.folder());
        fill(*db.connect(), stocked);
        fuvClsProgramPrinter::install();
        PrinterNoticePort notices;
        NoticePrinter::setPort(&notices);
        fuvClsPreviewWindowPort previews;
        fuvClsPreviewPort::install(&previews);
        const FakeDirectPrintPort directPrinting(QStringLiteral("random-input"));

        qevClsVoreClient client;
        const auto currentUser = [] {
            return kAdministrator;
        };
        EditWindowOpener editWindow(client, currentUser);
        RecordPickerTargets::program().editWindow = &editWindow;
        LetterPrinting::install(client, currentUser);
        QPointer<qevFrmMainForm> mainForm;
        ProgramFeatures program(client, currentUser, [&mainForm] { return mainForm.data(); });
        RegisterRemovalChecks removalChecks(client, currentUser, &program.journalParties());
        RecordPickerTargets::program().confirmRemove = &removalChecks;

        LoginOutcome login;
        qevClsErrorMsgs errors;
        if (!client.logIn(kAdministrator, QString(), login, errors)) {
            std::fprintf(stderr, "log-in refused: %s\n", qPrintable(errors.Display()));
            return 1;
        }
        mainForm = new qevFrmMainForm(client, login, program.features());
        mainForm->show();
        if (!QTest::qWaitForWindowExposed(mainForm)) {
            std::fprintf(stderr, "the main window did not come up\n");
            return 1;
        }
        result = action(client, *mainForm, program);
        delete mainForm.data();
        RecordPickerTargets::program().editWindow = nullptr;
        RecordPickerTargets::program().confirmRemove = nullptr;
        fuvClsPreviewPort::install(nullptr);
        NoticePrinter::setPort(nullptr);
    }
    TestDatabase::finishAll();
    return result;
}

QStringList windowsOfProgram()
{
    QStringList names;
    withProgram(false,
                [&names](qevClsVoreClient&, qevFrmMainForm&, const ProgramFeatures& program) {
                    names = RandomWindowRun::windows([&program](const QString& button) {
                        return program.features().has(button);
                    });
                    return 0;
                });
    return names;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // No printer of the machine is ever reached: the print system is asked
    // at a server that is not there, so the program finds no printer.
    qputenv("CUPS_SERVER", "/nonexistent/dxm-random-input.sock");
    CatchingApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("TrevalinTest"));
    QApplication::setApplicationName(QStringLiteral("DXM-random-input"));
    fuvModFonts::installSubstitutes();
    PasswordHash::setLowestCost(true);

    QCommandLineParser parser;
    parser.addOptions({
        {u"window"_s, u"Runs the one window (feature button or window class)."_s, u"name"_s},
        {u"seed"_s, u"Seed of the one run."_s, u"n"_s, u"1"_s},
        {u"acts"_s, u"Random acts in each run."_s, u"n"_s, u"300"_s},
        {u"trace"_s, u"Writes each act before it is done."_s},
        {u"stocked"_s, u"Runs on a database with cars in stock and cars sold."_s},
        {u"list"_s, u"Lists the windows a run can name."_s},
        {u"seeds"_s, u"Seeds of the run list: a count (1-N) or FIRST-LAST."_s, u"seeds"_s, u"3"_s},
        {u"jobs"_s, u"Runs side by side."_s, u"n"_s, u"2"_s},
        {u"windows"_s, u"Only these windows, comma-separated."_s, u"names"_s},
        {u"skip"_s, u"Runs left out, NAME:SEED comma-separated."_s, u"runs"_s},
    });
    parser.addHelpOption();
    parser.process(app);

    if (parser.isSet(u"list"_s)) {
        for (const QString& name : windowsOfProgram())
            std::printf("%s\n", qPrintable(name));
        return 0;
    }
    if (parser.isSet(u"window"_s)) {
        RandomWindowRun::Settings settings;
        settings.window = parser.value(u"window"_s);
        settings.seed = parser.value(u"seed"_s).toUInt();
        settings.acts = parser.value(u"acts"_s).toInt();
        settings.trace = parser.isSet(u"trace"_s);
        app.setRunName(settings.window + u" seed "_s + QString::number(settings.seed));
        return withProgram(parser.isSet(u"stocked"_s),
                           [&settings](qevClsVoreClient& client, qevFrmMainForm& mainForm,
                                       const ProgramFeatures&) {
                               RandomWindowRun run(settings);
                               return run.exec(client, mainForm);
                           });
    }
    RandomRunList::Options options;
    if (!RandomRunList::parseSeeds(parser.value(u"seeds"_s), &options.seeds)) {
        std::fprintf(stderr, "--seeds takes a count or FIRST-LAST\n");
        return 2;
    }
    options.acts = parser.value(u"acts"_s).toInt();
    options.jobs = qMax(1, parser.value(u"jobs"_s).toInt());
    options.windows = parser.value(u"windows"_s).split(u',', Qt::SkipEmptyParts);
    options.skip = parser.value(u"skip"_s).split(u',', Qt::SkipEmptyParts);
    options.stocked = parser.isSet(u"stocked"_s);
    if (options.windows.isEmpty())
        options.windows = windowsOfProgram();
    RandomRunList list(options);
    return list.exec();
}
