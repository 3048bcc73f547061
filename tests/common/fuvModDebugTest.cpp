#include "common/fuvModDebug.h"

#include <gtest/gtest.h>

TEST(fuvModDebug, SwitchIsReadFromTheArgumentsNotFromTheProgramsOwnPath)
{
    const struct {
        QStringList arguments;
        bool debug;
    } cases[] = {
        {{QStringLiteral("/opt/dxm/trevalin-dxm"), QStringLiteral("/Debug")}, true},
        {{QStringLiteral("/opt/dxm/trevalin-dxm"), QStringLiteral("--x=/Debugging")}, true},
        {{QStringLiteral("/opt/dxm/trevalin-dxm"), QStringLiteral("/debug")}, false},
        {{QStringLiteral("/opt/dxm/trevalin-dxm")}, false},
        {{QStringLiteral("/home/lot/build/Debug/trevalin-dxm")}, false},
        {{QStringLiteral("/home/lot/build/Debug/trevalin-dxm"), QStringLiteral("--data-dir"),
          QStringLiteral("/srv/lot")},
         false},
        {{}, false},
    };
    for (const auto& [arguments, debug] : cases)
        EXPECT_EQ(fuvModDebug::isDebug(arguments), debug) << arguments.join(u' ').toStdString();
}
