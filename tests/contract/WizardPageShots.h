#pragma once

#include <QDir>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

// Saves a picture of a wizard page under the build's test output folder.
inline bool saveWizardPageShot(QWidget& page, const QString& fileName)
{
    QString folder = qEnvironmentVariable("DXM_TEST_OUTPUT");
    if (folder.isEmpty())
        folder = QDir::tempPath();
    QDir().mkpath(folder);
    return page.grab().save(QDir(folder).filePath(fileName));
}

// A named control of a page; a missing one fails the test.
template <class T>
T* wizardChild(QWidget& page, const QString& name)
{
    auto* widget = page.findChild<T*>(name);
    EXPECT_NE(widget, nullptr) << name.toStdString();
    return widget;
}

// Types into a box the way a clerk does, over what it held, then leaves it.
inline void typeAndLeave(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
}
