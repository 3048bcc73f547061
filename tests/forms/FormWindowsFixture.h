#pragma once

#include "support/ScriptedMessageBox.h"
#include "support/TestDatabase.h"

#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class QWidget;

// The forms' windows on a fresh database, with the program folder in a
// temporary folder (no form images: the program's own blanks), scripted
// message boxes and prints going to PDF files.
class FormWindowsTest : public ::testing::Test {
protected:
    FormWindowsTest();
    ~FormWindowsTest() override;

    // The next print dialog is confirmed with a PDF file of the name under
    // the test output; its path.
    static QString printNextToPdf(const QString& fileName);
    // The next print dialog is confirmed without a printer or file.
    static void printNextNowhere();
    static QString pdfText(const QString& path);
    static void screenshot(QWidget& window, const QString& fileName);
    // Shows the window and waits until it is the active one.
    static void showActive(QWidget& window);
    QString shownTexts() const;

    TestDatabase db;
    QTemporaryDir folder;
    ScriptedMessageBox boxes;

private:
    QString m_before;
};
