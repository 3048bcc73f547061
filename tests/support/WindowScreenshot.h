#pragma once

#include <QDir>
#include <QWidget>
#include <gtest/gtest.h>

// Saves a picture of a window under DXM_TEST_OUTPUT (a temporary folder when
// the tests run outside ctest), for a person to look at.
inline void saveWindowScreenshot(QWidget& window, const QString& fileName)
{
    QString folder = qEnvironmentVariable("DXM_TEST_OUTPUT");
    if (folder.isEmpty())
        folder = QDir::temp().filePath(QStringLiteral("dxm-test-output"));
    QDir().mkpath(folder);
    EXPECT_TRUE(window.grab().save(QDir(folder).filePath(fileName)));
}
