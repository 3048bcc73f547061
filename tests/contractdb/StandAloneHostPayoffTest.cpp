#include "CompleteContract.h"
#include "NoteDealMainWindow.h"
#include "RecordingNoteDealPrintouts.h"
#include "app/ui/qevFrmMainForm.h"
#include "common/qevClsErrorMsgs.h"
#include "contract/fuvClsContract.h"
#include "contract/fuvClsContractWizCfg.h"
#include "contract/fuvClsContractWizDb.h"
#include "contract/fuvClsPaymentSchedule.h"
#include "contract/fuvClsTradeIn.h"
#include "contract/fuvClsTradeInList.h"
#include "contract/fuvClsVehicle.h"
#include "contract/ui/fuvClsMainFormWizardHost.h"
#include "contract/ui/fuvFrmMain.h"
#include "payments/ui/PaymentDeskWindows.h"
#include "platform/DataFolder.h"
#include "platform/DbConnection.h"
#include "service/LoginOutcome.h"
#include "service/SalePaymentTaker.h"
#include "service/qevClsVoreClient.h"
#include "support/ScriptedMessageBox.h"
#include "support/StoredSale.h"
#include "support/TemporaryRegistry.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The stand-alone host of the contract wizard reopens a contract whose
// trade-in was sold here on a note: its trade-in page confirms the payoff
// with the data service, as in the main window.

namespace StandAloneHostPayoffTest {

using Answer = MessageBoxPort::Answer;

const QString kVin = QStringLiteral("1FTRX18W1XKA12345");

class StandAloneHostPayoff : public NoteDealMainWindow {
protected:
    // The car sold through Note Deal on its complete contract, nothing down.
    void sellOnANote()
    {
        const qint32 stock = StoredSale(*db.connect()).addCar(kVin);
        auto* noteDeal = form->findChild<QPushButton*>(QStringLiteral("cmdNoteDeal"));
        ASSERT_NE(noteDeal, nullptr);
        noteDeal->click();
        auto* host = form->findChild<fuvClsMainFormWizardHost*>();
        ASSERT_NE(host, nullptr);
        CompleteContract::fill(*host->wizard()->Contract(), stock, kVin, 0);
        ASSERT_EQ(host->wizard()->SubmitContractResult(), 1);
        boxes.answerNext(Answer::Yes);
        host->wizard()->Cancel();
        QApplication::processEvents();
        boxes.clear();
    }
};

TEST_F(StandAloneHostPayoff, AReopenedTradeInTakesThePayoffStillOwedOnItsNote)
{
    sellOnANote();
    qevClsErrorMsgs errors;
    const double owed = client.getTradePayoff(kVin, QDate::currentDate(), 0, errors);
    ASSERT_GT(owed, 1.0) << errors.Display().toStdString();

    QTemporaryDir current;
    ASSERT_TRUE(current.isValid());
    struct BackAtTheEnd {
        QString path = QDir::currentPath();
        ~BackAtTheEnd() { QDir::setCurrent(path); }
    } before;
    ASSERT_TRUE(QDir::setCurrent(current.path()));
    {
        fuvClsContract kept;
        kept.PaymentSchedule()->setContractDate(QDate::currentDate());
        auto tradeIn = QSharedPointer<fuvClsTradeIn>::create();
        tradeIn->vehicle()->setVin(kVin);
        tradeIn->setPayoff(1.00);
        ASSERT_TRUE(kept.TradeInList()->Append(tradeIn));
        ASSERT_TRUE(
            kept.ExportDocument(QDir(current.path()).filePath(QStringLiteral("Contract.xml"))));
    }

    fuvFrmMain host(db.folder());
    fuvClsContractWizDb& wizard = *host.wizard();
    host.importXml();
    wizard.setReadOnly(true);
    boxes.clear();
    while (wizard.pageShown() < fuvClsContractWizDb::EnterTradeInPage)
        wizard.ShowNext();
    QApplication::processEvents();

    ASSERT_EQ(wizard.Contract()->TradeInList()->Count(), 1);
    EXPECT_NEAR(wizard.Contract()->TradeInList()->TradeIn(1)->Payoff(), owed, 0.005);
    ASSERT_FALSE(boxes.shown().isEmpty());
    EXPECT_EQ(boxes.shown().last().title, QStringLiteral("Trade-In Payoff Updated"));
    EXPECT_FALSE(wizard.ReadOnly());
}

} // namespace StandAloneHostPayoffTest
