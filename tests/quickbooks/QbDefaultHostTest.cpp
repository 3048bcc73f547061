#include "quickbooks/QbDefaultHost.h"

#include "support/ScriptedMessageBox.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(QbDefaultHostTest, OnlyAnAdministratorIsAskedAndAnswers)
{
    ScriptedMessageBox boxes;
    QbDefaultHost clerk(false);
    EXPECT_FALSE(clerk.administratorConfirms(u"Delete every bill?"_s));
    EXPECT_TRUE(boxes.shown().isEmpty());

    QbDefaultHost administrator(true);
    boxes.answerNext(MessageBoxPort::Answer::No);
    EXPECT_FALSE(administrator.administratorConfirms(u"Delete every bill?"_s));
    boxes.answerNext(MessageBoxPort::Answer::Yes);
    EXPECT_TRUE(administrator.administratorConfirms(u"Delete every bill?"_s));
    ASSERT_EQ(boxes.shown().size(), 2);
    EXPECT_EQ(boxes.shown().first().text, u"Delete every bill?"_s);
}

} // namespace
