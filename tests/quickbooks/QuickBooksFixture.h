#pragma once

#include "quickbooks/QbLedger.h"
#include "quickbooks/QbLinkHost.h"
#include "quickbooks/QuickBooksSettings.h"
#include "quickbooks/qevClsQuickBooks.h"
#include "support/CapturedNotices.h"
#include "support/ScriptedMessageBox.h"
#include "support/TestDatabase.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// A host that records what the link asks of it.
class RecordingHost final : public QbLinkHost {
public:
    void endProgram(const QString& reason) override { ends.append(reason); }
    bool administratorConfirms(const QString& question) override
    {
        questions.append(question);
        return confirm;
    }

    bool confirm = true;
    QStringList ends;
    QStringList questions;
};

// A fresh database, a settings file of its own, a stand-in ledger and a
// link on them; message boxes and printed pages are captured.
class QuickBooksFixture : public ::testing::Test {
protected:
    QuickBooksFixture();

    // Writes a tblInitialValues column for the link built next.
    void setInitialValue(const QString& column, const QVariant& value);
    // Stores an account of the program's chart; returns its record id.
    qint32 programAccount(const QString& name, qint32 type, const QString& number = {},
                          qint32 parent = -1);
    // A link built on the current settings (not yet loaded).
    qevClsQuickBooks& link();
    // A link past Loaded; fails the test when it did not load.
    qevClsQuickBooks& loaded();
    // The texts of the boxes shown so far, in order, and forgets them.
    QStringList texts();

    TestDatabase db;
    ScriptedMessageBox boxes;
    CapturedNotices notices;
    QTemporaryDir folder;
    QuickBooksSettings settings;
    std::shared_ptr<QbLedger> ledger;
    RecordingHost host;
    std::unique_ptr<qevClsQuickBooks> m_link;
};
