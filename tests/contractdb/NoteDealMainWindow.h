#pragma once

#include "RecordingNoteDealPrintouts.h"
#include "app/ui/qevFrmMainForm.h"
#include "common/qevClsErrorMsgs.h"
#include "contract/ui/fuvClsMainFormWizardHost.h"
#include "payments/ui/PaymentDeskWindows.h"
#include "platform/DataFolder.h"
#include "platform/DbConnection.h"
#include "service/LoginOutcome.h"
#include "service/SalePaymentTaker.h"
#include "service/qevClsVoreClient.h"
#include "support/ScriptedMessageBox.h"
#include "support/TemporaryRegistry.h"
#include "support/TestDatabase.h"

#include <memory>
#include <gtest/gtest.h>

// The main window on a fresh test database, signed in as employee 1, with
// Note Deal on its button and every posting role bound to an account (Note
// Deal checks that first). A test adds the other buttons it presses.
class NoteDealMainWindow : public ::testing::Test {
protected:
    TestDatabase db;
    ScriptedMessageBox boxes;
    TemporaryRegistry registry;
    DataFolder previous = DataFolder::current();
    qevClsVoreClient client;
    RecordingNoteDealPrintouts papers;
    std::unique_ptr<SalePaymentTaker> payments = PaymentDeskWindows::salePayments(client);
    fuvClsMainFormWizardHost::Services services{{payments.get(), nullptr}, &papers};
    std::unique_ptr<qevFrmMainForm> form;

    // The buttons besides Note Deal that the test's main window offers.
    virtual void addFeatures(MainFormFeatures& /*features*/) {}

    void SetUp() override
    {
        DataFolder::setCurrent(db.folder());
        const auto c = db.connect();
        c->execute(QStringLiteral("UPDATE tblInitialValues SET contractPrinter = ''"));
        for (int role = 1; role <= 24; ++role)
            c->execute(
                QStringLiteral("INSERT INTO tblAccounts (ID, Name, bucketid) VALUES (?, ?, ?)"),
                {role, QStringLiteral("Account %1").arg(role), role});
        LoginOutcome login;
        qevClsErrorMsgs errors;
        ASSERT_TRUE(client.logIn(1, QString(), login, errors)) << errors.Display().toStdString();
        MainFormFeatures features;
        features.add(QStringLiteral("cmdNoteDeal"), fuvClsMainFormWizardHost::noteDeal(services));
        addFeatures(features);
        form = std::make_unique<qevFrmMainForm>(client, login, features);
        form->show();
    }
    void TearDown() override
    {
        form.reset();
        DataFolder::setCurrent(previous.path());
    }
};
