#include "app/ui/ProgramApplication.h"
#include "controls/DateTypingEverywhere.h"
#include "parties/PasswordHash.h"
#include "platform/DataFolder.h"
#include "printing/fuvModFonts.h"
#include "support/EscapedFailureCheck.h"
#include "support/StatementLog.h"
#include "support/TestDatabase.h"
#include "support/WindowTesting.h"

#include <QApplication>
#include <QTemporaryDir>
#include <ctime>
#include <gtest/gtest.h>

namespace {

// Writes the processor time the program used into its test report (beside
// the wall time gtest writes), so that scripts/test-times.py can tell a run
// that works from one that waits.
class ProcessorTimeRecord : public ::testing::Environment {
public:
    void TearDown() override
    {
        const double used = double(std::clock()) / CLOCKS_PER_SEC;
        ::testing::Test::RecordProperty("processor_seconds",
                                        QString::number(used, 'f', 2).toStdString());
    }
};

} // namespace

// Every test program runs with the program's own application object on the
// offscreen platform, so window tests and painting tests work without a
// display and an exception out of a handler meets the program's last resort
// (and fails the test that let it out).
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ProgramApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("TrevalinTest"));
    QApplication::setApplicationName(QStringLiteral("DXM-tests"));
    fuvModFonts::installSubstitutes();
    // Date boxes take typed dates as in the program.
    DateTypingEverywhere::install(app);
    // Passwords are hashed at libsodium's lowest cost: at the program's own a
    // fixture that stores one and signs in with it spends 64 MiB and a good
    // part of a second on hashing. PasswordHashTest checks the program's cost.
    PasswordHash::setLowestCost(true);
    // Files the program keeps beside its data (receipts, letters) go to a
    // folder of this run, not into the folder the tests start in.
    const QTemporaryDir dataFolder;
    DataFolder::setCurrent(dataFolder.path());
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new ProcessorTimeRecord); // gtest owns it
    StatementLog::installFromEnvironment();
    EscapedFailureCheck::install();
    WindowTesting::installTestEndCleanup();
    const int result = RUN_ALL_TESTS();
    StatementLog::writeFile();
    TestDatabase::finishAll();
    return result;
}
