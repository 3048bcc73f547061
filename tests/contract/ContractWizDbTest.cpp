#include "WizardFakes.h"
#include "contract/fuvClsCompany.h"
#include "contract/fuvClsContract.h"
#include "contract/fuvClsContractWizCfg.h"
#include "contract/fuvClsInsurance.h"
#include "contract/fuvClsPerson.h"
#include "contract/fuvClsPhone.h"
#include "contract/fuvClsVehicle.h"
#include "support/ScriptedMessageBox.h"
#include "support/TemporaryRegistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace ContractWizDbTest {

using Answer = MessageBoxPort::Answer;

struct Wizard {
    QTemporaryDir folder;
    TemporaryRegistry registry;
    ScriptedMessageBox boxes;
    WizardFakePages pages;
    WizardFakeHost host;
    std::unique_ptr<fuvClsContractWizDb> wizard;

    explicit Wizard(std::unique_ptr<fuvClsContractWizCfg> settings = nullptr)
    {
        wizard = std::make_unique<fuvClsContractWizDb>(
            std::move(settings), pages, host, folder.filePath(QStringLiteral("Contracts")));
        wizard->setAppTitle(QStringLiteral("Contract Wizard"));
        wizard->Show();
    }
    void goTo(qint16 page)
    {
        while (wizard->pageShown() < page)
            wizard->ShowNext();
    }
    QString file(const QString& name) const
    {
        return folder.filePath(QStringLiteral("Contracts/") + name);
    }
    void setStock(qint32 stock) const { wizard->Contract()->vehicle()->setStockNumber(stock); }
};

TEST(ContractWizDb, EveryPageHoldsTheOneContractAndTheTitle)
{
    Wizard w;
    EXPECT_EQ(w.pages.salesperson->contract, w.wizard->Contract());
    EXPECT_EQ(w.pages.print->contract, w.wizard->Contract());
    EXPECT_EQ(w.pages.summary->wizard, w.wizard.get());
    EXPECT_EQ(w.pages.buyer->caption, QStringLiteral("Contract Wizard"));
    EXPECT_TRUE(w.pages.salesperson->shown);
    EXPECT_FALSE(w.pages.summary->submittedLook);
}

TEST(ContractWizDb, ASampleIsPrintedThroughThePrintPage)
{
    Wizard w;
    w.goTo(fuvClsContractWizDb::ContractSummaryPage);
    w.wizard->PrintSample();
    EXPECT_EQ(w.pages.print->samples, 1);
}

TEST(ContractWizDb, FinishOnTheSalespersonPageClosesWithoutAskingOrWriting)
{
    Wizard w;
    w.wizard->Finish();
    EXPECT_TRUE(w.boxes.shown().isEmpty());
    EXPECT_FALSE(w.wizard->Active());
    EXPECT_EQ(w.host.calls, QStringList({QStringLiteral("queryUnload"), QStringLiteral("unload")}));
    EXPECT_FALSE(QDir(w.folder.filePath(QStringLiteral("Contracts"))).exists() &&
                 !QDir(w.folder.filePath(QStringLiteral("Contracts"))).isEmpty());
}

TEST(ContractWizDb, SaveBeforeClosingWritesTheContractUnderItsStockNumber)
{
    Wizard w;
    w.setStock(123);
    w.goTo(fuvClsContractWizDb::SelectBuyerPage);
    w.boxes.answerNext(Answer::Yes);
    w.wizard->Finish();
    EXPECT_EQ(w.boxes.shown().at(0).title, QStringLiteral("Save Before Closing?"));
    EXPECT_TRUE(QFile::exists(w.file(QStringLiteral("123.xml"))));
}

TEST(ContractWizDb, CancelAnsweredNoKeepsTheWizardOpen)
{
    Wizard w;
    w.boxes.answerNext(Answer::No);
    bool cancel = false;
    w.wizard->Cancel(&cancel);
    EXPECT_TRUE(cancel);
    EXPECT_TRUE(w.wizard->Active());
    w.boxes.answerNext(Answer::Yes);
    w.wizard->Cancel();
    EXPECT_FALSE(w.wizard->Active());
    EXPECT_TRUE(w.host.calls.contains(QStringLiteral("unload")));
}

TEST(ContractWizDb, MovingOntoTheVehiclePageWithoutAMakeSearchesOnlyGoingForward)
{
    Wizard w;
    w.goTo(fuvClsContractWizDb::SelectVehiclePage);
    EXPECT_EQ(w.pages.vehicle->searches, 1);
    w.wizard->ShowNext();
    w.wizard->ShowPrev();
    EXPECT_EQ(w.pages.vehicle->searches, 1);
}

TEST(ContractWizDb, HostResultsAtTheSummaryPage)
{
    struct Case {
        qint32 result;
        Answer continueAnswer;
        qint16 pageAfter;
        bool submitted;
        int questions;
    };
    const Case cases[] = {
        {1, Answer::Yes, fuvClsContractWizDb::PrintContractPage, true, 0},
        {-1, Answer::Yes, fuvClsContractWizDb::ContractSummaryPage, false, 0},
        {0, Answer::No, fuvClsContractWizDb::ContractSummaryPage, false, 1},
        {0, Answer::Yes, fuvClsContractWizDb::PrintContractPage, false, 1},
    };
    for (const Case& c : cases) {
        Wizard w;
        w.setStock(77);
        w.host.submitResult = c.result;
        w.goTo(fuvClsContractWizDb::ContractSummaryPage);
        w.boxes.clear();
        w.boxes.answerNext(c.continueAnswer);
        w.wizard->ShowNext();
        EXPECT_EQ(w.wizard->pageShown(), c.pageAfter) << c.result;
        EXPECT_EQ(w.wizard->Submitted(), c.submitted) << c.result;
        EXPECT_EQ(w.wizard->ReadOnly(), c.submitted) << c.result;
        EXPECT_EQ(w.boxes.shown().size(), c.questions) << c.result;
        // The backup is kept unless the contract was stored.
        EXPECT_EQ(QFile::exists(w.file(QStringLiteral("77.xml"))), !c.submitted) << c.result;
    }
}

TEST(ContractWizDb, AStoredDealCarriesAgentPlaceholdersThePagesDoNotKeepAfterAFailure)
{
    for (const qint32 result : {1, 0}) {
        Wizard w;
        QString seenName;
        QString seenPhone;
        w.host.submitResult = result;
        w.host.onSubmit = [&](fuvClsContractWizDb& wizard) {
            seenName = wizard.Contract()->Insurance()->Agent()->Name();
            seenPhone = wizard.Contract()->Insurance()->Agent()->Phone()->Number();
        };
        w.goTo(fuvClsContractWizDb::ContractSummaryPage);
        w.boxes.answerNext(Answer::No);
        w.wizard->ShowNext();
        EXPECT_EQ(seenName, QStringLiteral("Unknown"));
        EXPECT_EQ(seenPhone, QStringLiteral("(000) 000-0000"));
        const auto agent = w.wizard->Contract()->Insurance()->Agent();
        EXPECT_EQ(agent->Name().isEmpty(), result != 1);
    }
}

// The host fills and stores the deal the controller hands it; the controller
// keeps it as the deal stored since the wizard opened, and lets it go when
// the submission fails or the stored contract is removed again.
TEST(ContractWizDb, TheControllerHoldsTheDealStoredSinceTheWizardOpened)
{
    for (const qint32 result : {1, 0, -1}) {
        Wizard w;
        w.setStock(77);
        w.host.submitResult = result;
        w.goTo(fuvClsContractWizDb::ContractSummaryPage);
        if (result == 0)
            w.boxes.answerNext(Answer::No); // not going on unsubmitted
        w.wizard->ShowNext();
        ASSERT_NE(w.host.submittedDeal, nullptr) << result;
        if (result != 1) {
            EXPECT_EQ(w.wizard->deal(), nullptr) << result;
            continue;
        }
        ASSERT_NE(w.wizard->deal(), nullptr);
        EXPECT_EQ(w.wizard->deal().get(), w.host.submittedDeal);
        w.boxes.answerNext(Answer::Yes);
        w.wizard->setReadOnly(false);
        EXPECT_FALSE(w.wizard->Submitted());
        EXPECT_EQ(w.wizard->deal(), nullptr);
    }
}

TEST(ContractWizDb, SubmittingAReopenedContractDeletesItsOldFileAndTheBackup)
{
    Wizard w;
    w.setStock(123);
    QString oldPath;
    ASSERT_TRUE(w.wizard->ExportContractFile(oldPath));
    ASSERT_TRUE(w.wizard->ImportContractFile(oldPath));
    w.setStock(456);
    w.goTo(fuvClsContractWizDb::ContractSummaryPage);
    w.wizard->ShowNext();
    EXPECT_TRUE(w.wizard->Submitted());
    EXPECT_FALSE(QFile::exists(w.file(QStringLiteral("123.xml"))));
    EXPECT_FALSE(QFile::exists(w.file(QStringLiteral("456.xml"))));
    // A submitted contract moves on without being submitted again.
    w.wizard->ShowPrev();
    w.wizard->ShowNext();
    EXPECT_EQ(w.host.calls.count(QStringLiteral("submit")), 1);
}

// One file a stock number: a contract without a vehicle goes under -1, and
// a later save overwrites it.
TEST(ContractWizDb, AContractWithoutAVehicleIsSavedUnderMinusOne)
{
    Wizard w;
    ASSERT_EQ(w.wizard->Contract()->vehicle()->StockNumber(), -1);
    w.wizard->Contract()->Buyer1()->setLastName(QStringLiteral("Garza"));
    QString first;
    ASSERT_TRUE(w.wizard->ExportContractFile(first));
    EXPECT_EQ(first, w.file(QStringLiteral("-1.xml")));
    w.wizard->Contract()->Buyer1()->setLastName(QStringLiteral("Ibarra"));
    QString again;
    ASSERT_TRUE(w.wizard->ExportContractFile(again));
    EXPECT_EQ(again, first);
    fuvClsContract read;
    ASSERT_TRUE(read.ImportDocument(again));
    EXPECT_EQ(read.Buyer1()->LastName(), QStringLiteral("Ibarra"));
}

TEST(ContractWizDb, RemovingASubmittedContract)
{
    struct Case {
        Answer answer;
        qint32 hostResult;
        bool removed;
    };
    for (const Case& c :
         {Case{Answer::No, 1, false}, Case{Answer::Yes, 0, false}, Case{Answer::Yes, 1, true}}) {
        Wizard w;
        w.setStock(55);
        w.wizard->setSubmitted(true);
        w.host.removeResult = c.hostResult;
        w.boxes.answerNext(c.answer);
        w.wizard->setReadOnly(false);
        EXPECT_EQ(w.boxes.shown().at(0).title, QStringLiteral("Remove Contract From Database?"));
        EXPECT_EQ(w.wizard->Submitted(), !c.removed);
        EXPECT_EQ(w.wizard->ReadOnly(), !c.removed);
        EXPECT_EQ(w.pages.buyer->readOnly, !c.removed);
        EXPECT_EQ(QFile::exists(w.file(QStringLiteral("55.xml"))), c.removed);
    }
}

TEST(ContractWizDb, OnlyAChangedPrinterIsWrittenToThisWorkstationsSettings)
{
    for (const bool printerChanged : {false, true}) {
        Wizard w;
        if (printerChanged)
            w.pages.print->printer = QStringLiteral("Office Laser");
        else
            w.pages.print->copies = 5;
        w.wizard->Finish();
        fuvClsContractWizCfg stored;
        EXPECT_EQ(stored.LoadReg(fuvModRegistry::RootKey::ClassesRoot,
                                 fuvModRegistry::contractSettingsKey(),
                                 fuvClsContractWizCfg::registryValueName(), true, false, true),
                  printerChanged);
        if (printerChanged) {
            EXPECT_EQ(stored.ContractPrinter(), QStringLiteral("Office Laser"));
        }
    }
}

TEST(ContractWizDb, APrinterChangeThatCannotBeWrittenIsReported)
{
    Wizard w;
    // A settings file nobody can write.
    RegistryStore unwritable(QStringLiteral("/proc/dxm-no-such-folder/registry.ini"));
    RegistryStore::setCurrent(&unwritable);
    w.pages.print->printer = QStringLiteral("Office Laser");
    w.wizard->Finish();
    RegistryStore::setCurrent(&w.registry.store());
    ASSERT_EQ(w.boxes.shown().size(), 1);
    EXPECT_EQ(w.boxes.shown().at(0).title, QStringLiteral("Contract Settings Not Saved"));
}

TEST(ContractWizDb, ADamagedContractFileIsReportedAndTheContractKept)
{
    Wizard w;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bad.xml"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<Contract><oops");
    file.close();
    const auto before = w.wizard->Contract();
    EXPECT_FALSE(w.wizard->ImportContractFile(path));
    EXPECT_EQ(w.wizard->Contract(), before);
    EXPECT_EQ(w.boxes.shown().size(), 1);
}

} // namespace ContractWizDbTest
