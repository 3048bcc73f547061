#include "accounting/ui/qevFrmAccounting.h"

#include "accounting/ui/AccountingFeature.h"
#include "accounting/ui/AccountingWindowsFixture.h"
#include "common/LanguageSwitch.h"
#include "common/ui/modMainForm.h"
#include "support/WindowScreenshot.h"

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QTimer>

// The accounting hub: its captions in both languages and the windows its
// buttons open.

namespace {

class AccountingHubTest : public AccountingWindowsTest {
protected:
    void TearDown() override
    {
        LanguageSwitch::setSpanish(false);
        AccountingWindowsTest::TearDown();
    }
};

} // namespace

TEST_F(AccountingHubTest, SpanishCaptionsLeaveTheUntranslatedOnesInEnglish)
{
    LanguageSwitch::setSpanish(true);
    qevFrmAccounting hub({});
    EXPECT_EQ(hub.windowTitle(), QStringLiteral("Contabilidad"));
    const struct {
        const char* button;
        const char* caption;
    } captions[] = {
        {"cmdMiscBankDeposit", "Deposito Bancarios Varios"},
        {"cmdCreditCard", "Transaccion con Tarjetas de Crédito"},
        {"cmdJournalEntry", "Hacer Entrado Diaria"},
        {"cmdSynchronizePerson", "Synchronize Customers/Vendors"},
        {"cmdSynchronizeAccounts", "Synchronize Accounts"},
        {"cmdEdit(1)", "Edit Fund Transfer"},
        {"cmdEdit(2)", "Editar Cuota"},
        {"cmdEdit(3)", "Editar Inversión"},
        {"cmdTransferFunds", "Transfer Funds"},
        {"cmdAddFee", "Agregar Cuotas"},
        {"cmdAddInvestment", "Agregar Inversión"},
        {"cmdMakePayment", "Escribir Cheques"},
        {"cmdDepositMoney", "Depositos Bancarios"},
        {"cmdEditAccounts", "Cuentas"},
    };
    EXPECT_EQ(qevFrmAccounting::buttonNames().size(), 14);
    for (const auto& c : captions) {
        const QPushButton* button = hub.button(QString::fromUtf8(c.button));
        ASSERT_TRUE(button) << c.button;
        EXPECT_EQ(button->text(), QString::fromUtf8(c.caption)) << c.button;
    }
    EXPECT_EQ(hub.findChild<QGroupBox*>(QStringLiteral("fmeQuickBooks"))->title(),
              QStringLiteral("Quickbooks"));
}

TEST_F(AccountingHubTest, ButtonsOpenTheirWindowsAndTheRestWait)
{
    QStringList opened;
    QList<bool> busyWhileOpen;
    qevFrmAccounting::Openers openers;
    for (const QString& name : {QStringLiteral("cmdJournalEntry"), QStringLiteral("cmdMakePayment"),
                                QStringLiteral("cmdEdit(2)")})
        openers.insert(name, [&, name](QWidget* hub) {
            opened.append(name);
            busyWhileOpen.append(modMainForm::isBusy(hub));
        });
    qevFrmAccounting hub(openers);
    hub.show();
    saveWindowScreenshot(hub, QStringLiteral("qevFrmAccounting.png"));
    EXPECT_FALSE(hub.button(QStringLiteral("cmdDepositMoney"))->isEnabled());
    EXPECT_FALSE(hub.button(QStringLiteral("cmdEdit(1)"))->isEnabled());
    // A button without its window says so, as on the main window.
    EXPECT_EQ(hub.button(QStringLiteral("cmdDepositMoney"))->toolTip(),
              QStringLiteral("This feature is not available yet."));
    EXPECT_TRUE(hub.button(QStringLiteral("cmdJournalEntry"))->toolTip().isEmpty());
    hub.button(QStringLiteral("cmdJournalEntry"))->click();
    hub.button(QStringLiteral("cmdMakePayment"))->click();
    hub.button(QStringLiteral("cmdEdit(2)"))->click();
    hub.button(QStringLiteral("cmdDepositMoney"))->click();
    EXPECT_EQ(opened,
              (QStringList{QStringLiteral("cmdJournalEntry"), QStringLiteral("cmdMakePayment"),
                           QStringLiteral("cmdEdit(2)")}));
    EXPECT_EQ(busyWhileOpen, (QList<bool>{false, true, false}));
    EXPECT_FALSE(modMainForm::isBusy(&hub));
}

TEST_F(AccountingHubTest, TheBuiltWindowsOpenFromTheHub)
{
    const auto openers = AccountingFeature::openers(services, &chooser);
    qevFrmAccounting hub(openers);
    EXPECT_TRUE(hub.button(QStringLiteral("cmdJournalEntry"))->isEnabled());
    EXPECT_TRUE(hub.button(QStringLiteral("cmdEditAccounts"))->isEnabled());
    QStringList titles;
    for (const QString& name :
         {QStringLiteral("cmdJournalEntry"), QStringLiteral("cmdEditAccounts")}) {
        auto* timer = new QTimer(&hub);
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, [&titles, timer] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                timer->stop();
                titles.append(modal->windowTitle());
                modal->close();
            }
        });
        timer->start();
        hub.open(name);
    }
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Journal Entry"), QStringLiteral("Accounts")}));
}
