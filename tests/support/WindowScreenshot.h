#pragma once

#include "support/WindowTesting.h"

#include <QWidget>
#include <gtest/gtest.h>

// Saves a picture of a window under DXM_TEST_OUTPUT (a temporary folder when
// the tests run outside ctest), for a person to look at.
inline void saveWindowScreenshot(QWidget& window, const QString& fileName)
{
    EXPECT_TRUE(WindowTesting::saveScreenshot(window, fileName));
}
