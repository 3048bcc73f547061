#include "inventory/CompanionProgram.h"

#include "contract/fuvClsCompanionProgram.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace CompanionProgramTest {

TEST(CompanionProgram, GetsBlueAndTheStockNumberOnlyAndNeedsAnAbsoluteExecutable)
{
    EXPECT_EQ(fuvClsCompanionProgram::arguments(4711),
              QStringList({QStringLiteral("blue"), QStringLiteral("4711")}));
    QString reason;
    // No program configured: nothing to start, nothing to report.
    EXPECT_TRUE(fuvClsCompanionProgram(QString()).start(1, &reason));
    EXPECT_TRUE(reason.isEmpty());
    for (const QString& path :
         {QStringLiteral("companion"), QStringLiteral("/no/such/companion")}) {
        reason.clear();
        EXPECT_FALSE(fuvClsCompanionProgram(path).start(1, &reason)) << path.toStdString();
        EXPECT_TRUE(reason.contains(path));
    }
}

TEST(CompanionProgram, TheSalesAndTheInventoryReadTheOneSetting)
{
    const QString before = fuvClsCompanionProgram::configuredPath();
    fuvClsCompanionProgram::setConfiguredPath(QStringLiteral("/opt/companion/run"));
    EXPECT_EQ(CompanionProgram::configuredPath(), QStringLiteral("/opt/companion/run"));
    EXPECT_EQ(fuvClsCompanionProgram::configuredPath(), QStringLiteral("/opt/companion/run"));
    fuvClsCompanionProgram::setConfiguredPath(before);
}

} // namespace CompanionProgramTest
