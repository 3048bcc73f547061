#include "parties/ui/qevFrmConfirmRemove.h"

#include "PartyWindowsFixture.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountDetail.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionLineList.h"
#include "common/qevClsErrorMsgs.h"
#include "parties/qevClsCompany.h"
#include "parties/ui/CheckEditor.h"
#include "parties/ui/ConfirmRemoveCaller.h"

#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

// What the user does in the check-writing window to the check it was given,
// and what that window reports back.
using CheckStep = std::function<void(qevClsTransaction&, qevFrmConfirmRemove&)>;

// Stands in for the check-writing window: loads each check as a stored one
// of its id (as nothing found for the ids listed unreadable, as a failed
// read for those listed failing), runs the
// next scripted step on the very object the window kept and remembers what
// was opened.
class ScriptedCheckEditor final : public CheckEditor {
public:
    std::shared_ptr<qevClsTransaction> loadCheck(qint32 checkId, qevClsErrorMsgs& errmsgs) override
    {
        auto check = std::make_shared<qevClsTransaction>();
        if (failing.contains(checkId))
            errmsgs.Add(u"The register could not be read."_s);
        else if (!unreadable.contains(checkId))
            check->id = checkId;
        return check;
    }
    void editCheck(const std::shared_ptr<qevClsTransaction>& check, qint64 stocknum,
                   qevFrmConfirmRemove& confirm) override
    {
        opened.append({check->id, stocknum});
        EXPECT_TRUE(confirm.hasDeal) << "a check is opened as still naming the car";
        if (!steps.isEmpty())
            steps.takeFirst()(*check, confirm);
    }
    QList<CheckStep> steps;
    QList<qint32> unreadable;
    // Ids whose reading fails with a message.
    QList<qint32> failing;
    QList<QPair<qint32, qint64>> opened;
};

// The check window recorded a check that no longer names the car.
void cleared(qevClsTransaction&, qevFrmConfirmRemove& confirm)
{
    confirm.hasDeal = false;
}

struct RemovingWindow : ConfirmRemoveCaller {};

class ConfirmRemoveTest : public PartyWindowsFixture {
protected:
    ConfirmRemoveTest() : window(editor)
    {
        qevclsAccountDetailList adl;
        for (qint32 id : {41, 42}) {
            const auto check = adl.Add();
            check->id = id;
            check->Number = QString::number(1000 + id);
            check->Payee = u"Parts Barn"_s;
            check->account = u"Repairs"_s;
            check->Payment = 125.5;
            check->tDate = QDate(2026, 3, 15).startOfDay();
        }
        window.setChecks(adl, 1234,
                         u"If you wish to remove the car from inventory: Unsold 2004 Ford "
                         "Focus you must alter the following check(s)"_s);
        window.passForm = &caller;
        window.show();
    }

    void chooseRow(int row) { grid()->setCurrentCell(row, 0); }
    QTableWidget* grid() { return window.findChild<QTableWidget*>(u"grdChecks"_s); }
    QPushButton* button(const QString& name) { return window.findChild<QPushButton*>(name); }

    RemovingWindow caller;
    ScriptedCheckEditor editor;
    qevFrmConfirmRemove window;
};

} // namespace

TEST_F(ConfirmRemoveTest, ClearingEveryCheckConfirmsAndTurnsUpdateIntoExit)
{
    saveScreenshot(window, u"qevFrmConfirmRemove.png"_s);
    editor.steps = {cleared, cleared};
    chooseRow(2);
    button(u"cmdUpdateCheck"_s)->click();
    EXPECT_EQ(editor.opened.first(), (QPair<qint32, qint64>{42, 1234}));
    ASSERT_EQ(window.adl.Count(), 1);
    EXPECT_FALSE(caller.confirmed);

    // A double click on a row acts as Update Check on that row.
    const QPoint firstRow = grid()->visualItemRect(grid()->item(1, 0)).center();
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, firstRow);
    QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {}, firstRow);
    EXPECT_EQ(editor.opened.last().first, 41);
    EXPECT_EQ(window.adl.Count(), 0);
    EXPECT_TRUE(caller.confirmed);
    EXPECT_EQ(button(u"cmdUpdateCheck"_s)->text(), u"Exit"_s);
    EXPECT_TRUE(button(u"cmdCancel"_s)->isHidden());

    button(u"cmdUpdateCheck"_s)->click();
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(editor.opened.size(), 2);
}

TEST_F(ConfirmRemoveTest, AProgressBarSitsBelowTheButtonsAndEscapeCancelsNothing)
{
    // Neither button is the cancel button: Escape leaves the window open.
    grid()->setFocus();
    QTest::keyClick(grid(), Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());

    const auto* progress = window.findChild<QProgressBar*>(u"prgProgress"_s);
    ASSERT_NE(progress, nullptr);
    EXPECT_TRUE(progress->isVisible());
    EXPECT_GE(progress->geometry().top(), button(u"cmdUpdateCheck"_s)->geometry().bottom());
}

TEST_F(ConfirmRemoveTest, ACheckStillNamingTheCarStaysRefreshed)
{
    // Saved with a changed payee and two lines, one still on the car.
    editor.steps = {[](qevClsTransaction& check, qevFrmConfirmRemove&) {
        check.CheckNumber = u"1041"_s;
        auto payee = std::make_shared<qevClsCompany>();
        payee->companyid = 7;
        payee->companyName = u"Tire Town"_s;
        check.setPaymentTo(payee);
        check.list().Add(50, QString(), std::make_shared<qevClsAccount>(), 1234);
        check.list().Add(30.25, QString(), std::make_shared<qevClsAccount>(), -1);
        check.transactiondate = QDate(2026, 4, 1).startOfDay();
    }};
    chooseRow(1);
    button(u"cmdUpdateCheck"_s)->click();

    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown().first().text.startsWith(
        u"You did not completely remove this deal from the transaction."_s));
    ASSERT_EQ(window.adl.Count(), 2);
    const auto entry = window.adl.item(1);
    EXPECT_EQ(entry->account, u"-Split-"_s);
    EXPECT_EQ(entry->Payee, u"Tire Town"_s);
    EXPECT_EQ(entry->Number, u"1041"_s);
    EXPECT_DOUBLE_EQ(entry->Payment, 80.25);
    EXPECT_EQ(entry->tDate.date(), QDate(2026, 4, 1));
    EXPECT_EQ(grid()->item(1, 2)->text(), u"Tire Town"_s);
    EXPECT_FALSE(caller.confirmed);
}

// A check deleted while its window still reports a line on the car keeps
// its entry as it was listed.
TEST_F(ConfirmRemoveTest, ADeletedCheckStillReportedOnTheCarStaysAsListed)
{
    editor.steps = {[](qevClsTransaction& check, qevFrmConfirmRemove&) {
        check.id = -1;
        check.CheckNumber = u"9999"_s;
    }};
    chooseRow(2);
    button(u"cmdUpdateCheck"_s)->click();
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown().first().text.startsWith(
        u"You did not completely remove this deal from the transaction."_s));
    ASSERT_EQ(window.adl.Count(), 2);
    EXPECT_EQ(window.adl.item(2)->Number, u"1042"_s);
    EXPECT_EQ(window.adl.item(2)->Payee, u"Parts Barn"_s);
    EXPECT_FALSE(caller.confirmed);
}

// The caller's flag is what the window reads: once it is set, Update Check
// closes the window at once.
TEST_F(ConfirmRemoveTest, UpdateCheckClosesAtOnceWhileTheCallerIsConfirmed)
{
    caller.confirmed = true;
    chooseRow(1);
    button(u"cmdUpdateCheck"_s)->click();
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_TRUE(editor.opened.isEmpty());
}

// A check removed elsewhere meanwhile opens as a new, blank check; closed,
// it names no car and leaves the list.
TEST_F(ConfirmRemoveTest, ACheckNoLongerStoredOpensBlankAndLeavesTheList)
{
    editor.unreadable = {41};
    editor.steps = {cleared};
    chooseRow(1);
    button(u"cmdUpdateCheck"_s)->click();
    ASSERT_EQ(editor.opened.size(), 1);
    EXPECT_EQ(editor.opened.first().first, -1);
    EXPECT_EQ(window.adl.Count(), 1);
    EXPECT_TRUE(shownBoxes().isEmpty()) << shownBoxes().join(u'\n').toStdString();
}

TEST_F(ConfirmRemoveTest, NoRowOrAnUnloadableCheckKeepsTheCar)
{
    chooseRow(0);
    button(u"cmdUpdateCheck"_s)->click();
    EXPECT_TRUE(editor.opened.isEmpty());
    ASSERT_EQ(shownBoxes(), QStringList{u"Error|Please choose a transaction to modify"_s});

    // A check that could not be read is never taken as cleared.
    editor.failing = {41};
    chooseRow(1);
    button(u"cmdUpdateCheck"_s)->click();
    EXPECT_TRUE(editor.opened.isEmpty());
    EXPECT_EQ(window.adl.Count(), 2);
    EXPECT_FALSE(caller.confirmed);
    EXPECT_EQ(shownBoxes().last(), u"Error.|The register could not be read."_s);

    button(u"cmdCancel"_s)->click();
    EXPECT_EQ(window.result(), QDialog::Rejected);
    EXPECT_FALSE(caller.confirmed);
}
