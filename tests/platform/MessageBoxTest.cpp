#include "platform/MessageBox.h"

#include "support/ScriptedMessageBox.h"

#include <gtest/gtest.h>

TEST(MessageBox, StandardBoxesCarryTheirTitles)
{
    ScriptedMessageBox boxes;
    MessageBox::error(QStringLiteral("boom"));
    MessageBox::success(QStringLiteral("done"));
    boxes.answerNext(MessageBox::Answer::No);
    EXPECT_FALSE(MessageBox::confirm(QStringLiteral("sure?")));
    MessageBox::inform(QStringLiteral("hello"));

    ASSERT_EQ(boxes.shown().size(), 4);
    EXPECT_EQ(boxes.shown()[0].title, QStringLiteral("Error."));
    EXPECT_EQ(boxes.shown()[1].title, QStringLiteral("Success!"));
    EXPECT_EQ(boxes.shown()[2].title, QStringLiteral("Confirmation Required."));
    EXPECT_EQ(boxes.shown()[2].buttons, MessageBox::Buttons::YesNo);
    EXPECT_EQ(boxes.shown()[3].title, QStringLiteral("Trevalin DXM"));
}
