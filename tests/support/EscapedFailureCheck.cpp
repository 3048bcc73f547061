#include "support/EscapedFailureCheck.h"

#include "app/ui/ProgramApplication.h"

#include <QtGlobal>
#include <cstring>
#include <gtest/gtest.h>

namespace {

QtMessageHandler g_previous = nullptr;

void check(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (context.category && std::strcmp(context.category, ProgramApplication::logCategory()) == 0 &&
        ::testing::UnitTest::GetInstance()->current_test_info())
        ADD_FAILURE() << "A failure escaped an event handler: " << message.toStdString();
    if (g_previous)
        g_previous(type, context, message);
}

} // namespace

namespace EscapedFailureCheck {

void install()
{
    g_previous = qInstallMessageHandler(check);
}

} // namespace EscapedFailureCheck
