#include "accounting/ui/RegisterRemovalChecks.h"
#include "app/DatabaseBootstrap.h"
#include "app/DatabaseSetting.h"
#include "app/SingleInstance.h"
#include "app/StartSwitches.h"
#include "app/StartUpOrder.h"
#include "app/ui/ProgramApplication.h"
#include "app/ui/ProgramFeatures.h"
#include "app/ui/StartUpSequence.h"
#include "app/ui/qevFrmMainForm.h"
#include "common/ReceiptSwitches.h"
#include "controls/DateTypingEverywhere.h"
#include "db/fuvModVersion.h"
#include "inventory/RecordPickerTargets.h"
#include "letters/LetterTemplates.h"
#include "letters/ui/LetterPrinting.h"
#include "parties/ui/EditWindowOpener.h"
#include "platform/DataFolder.h"
#include "platform/MessageBox.h"
#include "platform/SettingsFile.h"
#include "platform/ui/WidgetMessageBoxPort.h"
#include "printing/fuvModFonts.h"
#include "printing/ui/PrinterNoticePort.h"
#include "printing/ui/fuvClsDirectPrintWindowsPort.h"
#include "printing/ui/fuvClsPreviewWindowPort.h"
#include "printing/ui/fuvClsProgramPrinter.h"
#include "service/qevClsVoreClient.h"

#include <QApplication>
#include <QDir>
#include <QSettings>

int main(int argc, char** argv)
{
    ProgramApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Trevalin"));
    QApplication::setApplicationName(QStringLiteral("DXM"));
    QApplication::setApplicationVersion(QStringLiteral(DXM_BUILD));

    WidgetMessageBoxPort messageBoxes;
    MessageBox::setPort(&messageBoxes);
    fuvClsProgramPrinter::install();
    PrinterNoticePort notices;
    NoticePrinter::setPort(&notices);
    fuvClsPreviewWindowPort previews;
    fuvClsPreviewPort::install(&previews);
    fuvClsDirectPrintWindowsPort directPrinting;
    fuvClsDirectPrintPort::install(&directPrinting);

    fuvModFonts::installSubstitutes();
    DateTypingEverywhere::install(app);

    const QStringList arguments = QApplication::arguments();
    QString reason;
    if (!StartSwitches::check(arguments, &reason)) {
        MessageBox::error(reason);
        return 1;
    }
    ReceiptSwitches::set(arguments);
    const QSettings settings;
    if (!SettingsFile::keepPrivate(settings.fileName())) {
        MessageBox::error(QStringLiteral("The settings file '%1' cannot be made private to this "
                                         "user. Check the permissions of its folder.")
                              .arg(settings.fileName()));
        return 1;
    }
    const DataFolder folder(DataFolder::choose(arguments));
    // The program's folder is stored, then the language switch is read, and
    // only then do the bootstrap's upgrades run.
    DataFolder::setCurrent(folder.path());
    fuvModVersion::readSpanishSwitch();

    DatabaseConfig config;
    if (!DatabaseSetting::choose(arguments, folder, settings, &config, &reason)) {
        MessageBox::error(reason);
        return 1;
    }

    // The upgrades run on every start, a second copy's too, before the
    // single-instance check ends that copy.
    SingleInstance instance(folder.path());
    DatabaseBootstrap bootstrap;
    switch (StartUpOrder::prepareThenClaim(bootstrap, instance, folder, config)) {
    case StartUpOrder::Outcome::Ready:
        break;
    case StartUpOrder::Outcome::Failed:
        MessageBox::error(bootstrap.message());
        return 1;
    case StartUpOrder::Outcome::Aborted:
        return 1;
    case StartUpOrder::Outcome::SecondCopy:
        MessageBox::show(SingleInstance::message(), MessageBox::programTitle());
        return 1;
    }

    qevClsVoreClient client;
    // The journal lines' party windows act for whoever is logged in when
    // they open; the main window that knows it comes later.
    const StartUpSequence* running = nullptr;
    const auto currentUser = [&running] {
        return running && running->mainForm() ? running->mainForm()->numUserID() : -1;
    };
    // The results of a vehicle search open the edit window for the deal chosen.
    EditWindowOpener editWindow(client, currentUser);
    RecordPickerTargets::program().editWindow = &editWindow;
    // The standard letters a dealer has not made his own yet; a template
    // that cannot be written is told when a letter asks for it.
    LetterTemplates::installMissing(folder.lettersFolder());
    // Status changes, cash sales and payments print their letters here.
    LetterPrinting::install(client, currentUser);
    ProgramFeatures program(client, currentUser,
                            [&running] { return running ? running->mainForm() : nullptr; });
    // Removing an unsold car that checks name opens those checks first.
    RegisterRemovalChecks removalChecks(
        client, currentUser, &program.journalParties(), [&running]() -> qevClsPreferences* {
            return running && running->mainForm() ? &running->mainForm()->prefs() : nullptr;
        });
    RecordPickerTargets::program().confirmRemove = &removalChecks;
    StartUpSequence startUp(
        client, program.features(),
        {QDir::currentPath(), QApplication::applicationDirPath(), folder.path()});
    running = &startUp;
    QObject::connect(&startUp, &StartUpSequence::finished, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    if (!startUp.start())
        return 1;
    return QApplication::exec();
}
