#include "contract/fuvClsUnsubmittedContracts.h"

#include <gtest/gtest.h>

// The folder the Unsubmitted Contracts window searches always ends in exactly
// one separator, however the setting spells its end.
TEST(UnsubmittedContracts, TheFolderEndsInExactlyOneSeparator)
{
    const struct {
        const char* given;
        const char* kept;
    } folders[] = {{"/dealer/Contracts", "/dealer/Contracts/"},
                   {"/dealer/Contracts/", "/dealer/Contracts/"},
                   {"/dealer/Contracts\\", "/dealer/Contracts/"},
                   {"C:/Dealer/Contracts", "C:/Dealer/Contracts/"}};
    for (const auto& f : folders)
        EXPECT_EQ(fuvClsUnsubmittedContracts::folderWithSeparator(QString::fromUtf8(f.given)),
                  QString::fromUtf8(f.kept))
            << f.given;
}
