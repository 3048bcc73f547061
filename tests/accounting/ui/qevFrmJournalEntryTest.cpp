#include "accounting/ui/qevFrmJournalEntry.h"

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsJournalEntryLine.h"
#include "accounting/qevClsJournalEntryLineList.h"
#include "accounting/ui/AccountingWindowsFixture.h"
#include "accounting/ui/VoreAccountingServices.h"
#include "accounting/ui/qevCtlQBGrid.h"
#include "accounting/ui/qevCtrlAcctListCombo.h"
#include "common/ui/modMainForm.h"
#include "controls/fuvCtlNumberBox.h"
#include "platform/MessageBox.h"
#include "service/qevClsVoreClient.h"
#include "support/WindowScreenshot.h"

#include <QDateEdit>
#include <QPushButton>

// The journal-entry window: what it refuses, what it stores, what it deletes.

namespace {

class JournalEntryWindowTest : public AccountingWindowsTest {
protected:
    void SetUp() override
    {
        AccountingWindowsTest::SetUp();
        bank = addAccount(QStringLiteral("Checking"), 2, QStringLiteral("1010"));
        equity = addAccount(QStringLiteral("Owner Equity"), 5);
        receivable = addAccount(QStringLiteral("Customer Notes"), 1);
    }

    std::unique_ptr<qevFrmJournalEntry> openWindow(AccountingServices& with)
    {
        auto window = std::make_unique<qevFrmJournalEntry>(with, &chooser);
        window->show();
        return window;
    }
    // Fills the grid's rows in order, one (account, debit, credit) per row.
    struct Row {
        QString account;
        double debit;
        double credit;
    };
    static void fill(qevFrmJournalEntry& window, const QList<Row>& rows)
    {
        qevCtlQBGrid& grid = *window.grid();
        int at = 1;
        for (const Row& row : rows) {
            grid.setRow(at, 0);
            if (!row.account.isEmpty())
                grid.picker()->setListIndex(grid.picker()->acct(row.account)->ListPosition);
            // Typed over whatever the new row was offered.
            grid.debitBox()->setValue(row.debit);
            grid.creditBox()->setValue(row.credit);
            ++at;
        }
    }

    qint32 bank = -1, equity = -1, receivable = -1;
};

const QString balanceMessage = QStringLiteral(
    "The transaction is not in balance. Please make sure the total amount in the debit column "
    "equals the total amount in the credit column.");

} // namespace

// Totals more than a cent apart, as their subtraction gives it, are not saved.
TEST_F(JournalEntryWindowTest, AnEntryMoreThanACentOutIsNotSaved)
{
    const struct {
        QList<double> debits;
        double credit;
        bool saved;
    } cases[] = {
        {{100.00}, 99.98, false},
        {{10.01}, 10.00, true},
        {{100.00}, 99.99, false},
        {{0.1, 0.2}, 0.3, true},
    };
    for (const auto& c : cases) {
        auto window = openWindow(services);
        QList<Row> rows;
        for (const double debit : c.debits)
            rows.append({QStringLiteral("Checking"), debit, 0});
        rows.append({QStringLiteral("Owner Equity"), 0, c.credit});
        fill(*window, rows);
        clearBoxes();
        EXPECT_EQ(window->saveNew(), c.saved) << c.credit;
        if (c.saved) {
            EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Success!|Journal Entry Added")});
            EXPECT_EQ(window->grid()->je->list()->Count(), 0);
        } else {
            EXPECT_EQ(shownTexts(),
                      QStringList{MessageBox::programTitle() + u'|' + balanceMessage});
            // The user's entry stays on screen.
            EXPECT_EQ(window->grid()->je->list()->Count(), c.debits.size() + 1);
        }
    }
    EXPECT_EQ(services.calls.count(QStringLiteral("addJournalEntry")), 2);
}

TEST_F(JournalEntryWindowTest, LineFaultsAreToldOnceEachInLineOrder)
{
    auto window = openWindow(services);
    fill(*window, {{QStringLiteral("Customer Notes"), 20, 0},
                   {QString(), 0, 10},
                   {QString(), 0, 10},
                   {QStringLiteral("Customer Notes"), 5, 0},
                   {QStringLiteral("Checking"), 0, 5}});
    EXPECT_FALSE(window->saveNew());
    EXPECT_EQ(shownTexts().join(u'#').toStdString(),
              QString(MessageBox::programTitle() + u'|' +
                      QStringLiteral("Transactions to accounts recievable must include a "
                                     "customer\r\nJournal Transactions require an account on "
                                     "each line with an amount"))
                  .toStdString());
    EXPECT_TRUE(services.calls.isEmpty());
}

TEST_F(JournalEntryWindowTest, AFreshWindowHandsAnEntryWithoutLinesToTheFacade)
{
    auto window = openWindow(services);
    EXPECT_TRUE(window->saveNew());
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Success!|Journal Entry Added")});
    ASSERT_EQ(services.calls.count(QStringLiteral("addJournalEntry")), 1);
    ASSERT_EQ(services.entries.size(), 1);
    EXPECT_EQ(services.entries.begin().value()->list()->Count(), 0);
}

TEST_F(JournalEntryWindowTest, SaveAndCloseClosesWhetherOrNotTheEntryWasStored)
{
    // Refused by the checks: the messages are shown, then the window closes.
    auto window = openWindow(services);
    fill(*window, {{QStringLiteral("Checking"), 50, 0}, {QStringLiteral("Owner Equity"), 0, 40}});
    clearBoxes();
    window->cmdSaveClose()->click();
    EXPECT_EQ(shownTexts(), QStringList{MessageBox::programTitle() + u'|' + balanceMessage});
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(services.calls.isEmpty());

    // Refused by the facade: likewise.
    window = openWindow(services);
    services.refuseWith = QStringLiteral("The employee may not do this.");
    fill(*window, {{QStringLiteral("Checking"), 40, 0}, {QStringLiteral("Owner Equity"), 0, 40}});
    clearBoxes();
    window->cmdSaveClose()->click();
    EXPECT_EQ(shownTexts(), QStringList{MessageBox::programTitle() +
                                        QStringLiteral("|The employee may not do this.")});
    EXPECT_FALSE(window->isVisible());

    // Stored: the success message, then the window closes.
    window = openWindow(services);
    services.refuseWith.clear();
    fill(*window, {{QStringLiteral("Checking"), 40, 0}, {QStringLiteral("Owner Equity"), 0, 40}});
    clearBoxes();
    window->cmdSaveClose()->click();
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Success!|Journal Entry Added")});
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(services.entries.size(), 1);
}

namespace {
// Notes, for every box shown, whether the window was busy behind it.
class BusyWatchingBox final : public MessageBoxPort {
public:
    explicit BusyWatchingBox(const QWidget& window)
        : m_window(window), m_previous(MessageBox::port())
    {
        MessageBox::setPort(this);
    }
    ~BusyWatchingBox() override { MessageBox::setPort(m_previous); }
    BusyWatchingBox(const BusyWatchingBox&) = delete;
    BusyWatchingBox& operator=(const BusyWatchingBox&) = delete;
    Answer ask(const Request& request) override
    {
        busyBehind.append(
            request.title + u'|' +
            (modMainForm::isBusy(&m_window) ? QStringLiteral("busy") : QStringLiteral("free")));
        return Answer::Ok;
    }
    QStringList busyBehind;

private:
    const QWidget& m_window;
    MessageBoxPort* m_previous;
};
} // namespace

TEST_F(JournalEntryWindowTest, TheAnswerOfTheFacadeIsShownWhileTheWindowIsStillBusy)
{
    auto window = openWindow(services);
    BusyWatchingBox watch(*window);
    // Refused by the window's own checks: before the window turns busy.
    fill(*window, {{QStringLiteral("Checking"), 50, 0}, {QStringLiteral("Owner Equity"), 0, 40}});
    window->saveNew();
    services.refuseWith = QStringLiteral("The employee may not do this.");
    window->grid()->setRow(2, 2);
    window->grid()->creditBox()->setValue(50);
    window->saveNew();
    services.refuseWith.clear();
    window->saveNew();
    EXPECT_EQ(watch.busyBehind.join(u'#').toStdString(),
              QStringList({MessageBox::programTitle() + QStringLiteral("|free"),
                           MessageBox::programTitle() + QStringLiteral("|busy"),
                           QStringLiteral("Success!|busy")})
                  .join(u'#')
                  .toStdString());
    EXPECT_FALSE(modMainForm::isBusy(window.get()));
}

TEST_F(JournalEntryWindowTest, ZeroLinesAreLeftOutOfTheStoredEntryOnly)
{
    auto window = openWindow(services);
    fill(*window, {{QStringLiteral("Checking"), 30, 0},
                   {QStringLiteral("Owner Equity"), 0, 0},
                   {QStringLiteral("Owner Equity"), 0, 31}});
    EXPECT_FALSE(window->saveNew());
    // The refused entry keeps its zero line, so rows and lines agree.
    EXPECT_EQ(window->grid()->je->list()->Count(), 3);
    EXPECT_EQ(window->grid()->cellText(2, 1), QStringLiteral("0.00"));
    window->grid()->setRow(3, 2);
    window->grid()->creditBox()->setValue(30);
    ASSERT_TRUE(window->saveNew());
    ASSERT_EQ(services.entries.size(), 1);
    const auto stored = services.entries.begin().value();
    EXPECT_EQ(stored->list()->Count(), 2);
    EXPECT_FALSE(stored->internal);
}

TEST_F(JournalEntryWindowTest, TheRealFacadeStoresReloadsAndDeletesAnEntry)
{
    qevClsVoreClient client;
    VoreAccountingServices real(client, 1);
    auto window = openWindow(real);
    window->dateBox()->setDate(QDate(2024, 6, 3));
    fill(*window,
         {{QStringLiteral("Checking"), 125.40, 0}, {QStringLiteral("Owner Equity"), 0, 125.40}});
    saveWindowScreenshot(*window, QStringLiteral("qevFrmJournalEntry.png"));
    ASSERT_TRUE(window->saveNew()) << shownTexts().join(u'\n').toStdString();
    EXPECT_EQ(count(QStringLiteral("tblJournalEntry")), 1);
    EXPECT_EQ(count(QStringLiteral("tblJournalEntryLines")), 2);
    const qint32 id = value(QStringLiteral("SELECT id FROM tblJournalEntry")).toInt();
    EXPECT_NEAR(value(QStringLiteral("SELECT SUM(amount) FROM tblJournalEntryLines WHERE "
                                     "subtracted = ?"),
                      {true})
                    .toDouble(),
                125.40, 0.005);

    auto entry = std::make_shared<qevClsJournalEntry>();
    qevClsErrorMsgs errmsgs;
    ASSERT_TRUE(real.loadJE(id, *entry, errmsgs));
    window->je = entry;
    window->fromJE();
    EXPECT_EQ(window->dateBox()->date(), QDate(2024, 6, 3));
    EXPECT_FALSE(window->cmdSaveNew()->isEnabled());
    EXPECT_FALSE(window->cmdSaveClose()->isEnabled());
    EXPECT_TRUE(window->cmdDelete()->isEnabled());
    EXPECT_EQ(window->grid()->cellText(1, 0), QStringLiteral("Checking"));
    EXPECT_EQ(window->grid()->cellText(2, 2), QStringLiteral("125.4"));
    saveWindowScreenshot(*window, QStringLiteral("qevFrmJournalEntry-view.png"));

    window->cmdDelete()->click();
    EXPECT_EQ(entry->id, -1);
    EXPECT_EQ(count(QStringLiteral("tblJournalEntry")), 0);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->cmdDelete()->isEnabled());
}

TEST_F(JournalEntryWindowTest, TheSystemsOwnEntryIsKept)
{
    addJournal(7, QDate(2024, 3, 1), bank, equity, 80);
    qevClsVoreClient client;
    VoreAccountingServices real(client, 1);
    auto window = openWindow(real);
    auto entry = std::make_shared<qevClsJournalEntry>();
    qevClsErrorMsgs errmsgs;
    ASSERT_TRUE(real.loadJE(7, *entry, errmsgs));
    window->je = entry;
    window->fromJE();
    window->cmdDelete()->click();
    EXPECT_EQ(shownTexts(),
              QStringList{QStringLiteral("Error.|This journal entry cannot be removed, it is a "
                                         "neccesary part of a deal or other transaction.")});
    EXPECT_EQ(count(QStringLiteral("tblJournalEntry")), 1);

    // The facade keeps it too, whoever asks.
    EXPECT_FALSE(real.deleteJE(7, errmsgs));
    EXPECT_EQ(count(QStringLiteral("tblJournalEntry")), 1);
}
