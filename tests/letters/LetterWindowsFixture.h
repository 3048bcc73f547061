#pragma once

#include "support/ScriptedMessageBox.h"
#include "support/TestDatabase.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class qevClsVoreClient;

// A fresh database with one sold car (to Dana Rivera), the shipped letter
// templates in a letters folder of the test's own, and the program's printer
// sent to a PDF file.
class LetterWindowsFixture : public ::testing::Test {
protected:
    LetterWindowsFixture();
    ~LetterWindowsFixture() override;

    QString lettersFolder() const;
    QString letter(const QString& name) const;
    QString pdfPath() const { return m_pdf; }
    QString pdfText() const;
    // The texts of the comments on the stock number, newest first.
    QStringList comments(qint32 stockNumber) const;
    // Types the answer into the next copies question and presses Enter.
    static void answerCopies(const QString& answer);

    TestDatabase db;
    ScriptedMessageBox boxes;
    std::unique_ptr<qevClsVoreClient> client;
    qint32 stockNumber = -1;
    qint32 user = 1;

private:
    QString m_previousFolder;
    QTemporaryDir m_data;
    QString m_pdf;
};
