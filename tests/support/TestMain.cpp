#include "platform/DataFolder.h"
#include "printing/fuvModFonts.h"
#include "support/StatementLog.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Every test program runs with a full QApplication on the offscreen platform,
// so window tests and painting tests work without a display.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("TrevalinTest"));
    QApplication::setApplicationName(QStringLiteral("DXM-tests"));
    fuvModFonts::installSubstitutes();
    // Files the program keeps beside its data (receipts, letters) go to a
    // folder of this run, not into the folder the tests start in.
    const QTemporaryDir dataFolder;
    DataFolder::setCurrent(dataFolder.path());
    ::testing::InitGoogleTest(&argc, argv);
    StatementLog::installFromEnvironment();
    const int result = RUN_ALL_TESTS();
    StatementLog::writeFile();
    TestDatabase::finishAll();
    return result;
}
