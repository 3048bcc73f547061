#pragma once

#include <QDir>
#include <QString>
#include <QWidget>

// Saves a picture of a wizard page under the build's test output folder.
inline bool saveWizardPageShot(QWidget& page, const QString& fileName)
{
    QString folder = qEnvironmentVariable("DXM_TEST_OUTPUT");
    if (folder.isEmpty())
        folder = QDir::tempPath();
    QDir().mkpath(folder);
    return page.grab().save(QDir(folder).filePath(fileName));
}
