#include "parties/ui/qevFrmConfirmRemove.h"

#include "PartyWindowsFixture.h"
#include "accounting/qevClsAccountDetail.h"

#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Stands in for the check-writing window: answers each opened check with the
// next scripted outcome and remembers what was opened.
class ScriptedCheckEditor final : public CheckEditor {
public:
    Outcome editCheck(qint32 checkId, qint64 stocknum, QWidget*) override
    {
        opened.append({checkId, stocknum});
        return outcomes.isEmpty() ? Outcome{} : outcomes.takeFirst();
    }
    QList<Outcome> outcomes;
    QList<QPair<qint32, qint64>> opened;
};

CheckEditor::Outcome cleared()
{
    CheckEditor::Outcome outcome;
    outcome.loaded = true;
    outcome.namesCar = false;
    return outcome;
}

class ConfirmRemoveTest : public PartyWindowsFixture {
protected:
    ConfirmRemoveTest() : window(confirmed, editor)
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
        window.show();
    }

    void chooseRow(int row) { grid()->setCurrentCell(row, 0); }
    QTableWidget* grid() { return window.findChild<QTableWidget*>(u"grdChecks"_s); }
    QPushButton* button(const QString& name) { return window.findChild<QPushButton*>(name); }

    bool confirmed = false;
    ScriptedCheckEditor editor;
    qevFrmConfirmRemove window;
};

} // namespace

TEST_F(ConfirmRemoveTest, ClearingEveryCheckConfirmsAndTurnsUpdateIntoExit)
{
    saveScreenshot(window, u"qevFrmConfirmRemove.png"_s);
    editor.outcomes = {cleared(), cleared()};
    chooseRow(2);
    button(u"cmdUpdateCheck"_s)->click();
    EXPECT_EQ(editor.opened.first(), (QPair<qint32, qint64>{42, 1234}));
    ASSERT_EQ(window.checks().Count(), 1);
    EXPECT_FALSE(confirmed);

    // A double click on a row acts as Update Check on that row.
    const QPoint firstRow = grid()->visualItemRect(grid()->item(1, 0)).center();
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, firstRow);
    QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {}, firstRow);
    EXPECT_EQ(editor.opened.last().first, 41);
    EXPECT_EQ(window.checks().Count(), 0);
    EXPECT_TRUE(confirmed);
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
    CheckEditor::Outcome voided;
    voided.loaded = true;
    voided.namesCar = true;
    voided.id = 41;
    voided.lineCount = 2;
    voided.number = u"1041"_s;
    voided.payee = u"Tire Town"_s;
    voided.total = 80.25;
    voided.date = QDate(2026, 4, 1);
    editor.outcomes = {voided};
    chooseRow(1);
    button(u"cmdUpdateCheck"_s)->click();

    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown().first().text.startsWith(
        u"You did not completely remove this deal from the transaction."_s));
    ASSERT_EQ(window.checks().Count(), 2);
    const auto entry = window.checks().item(1);
    EXPECT_EQ(entry->account, u"-Split-"_s);
    EXPECT_EQ(entry->Payee, u"Tire Town"_s);
    EXPECT_DOUBLE_EQ(entry->Payment, 80.25);
    EXPECT_EQ(grid()->item(1, 2)->text(), u"Tire Town"_s);
    EXPECT_FALSE(confirmed);
}

TEST_F(ConfirmRemoveTest, NoRowOrAnUnloadableCheckKeepsTheCar)
{
    chooseRow(0);
    button(u"cmdUpdateCheck"_s)->click();
    EXPECT_TRUE(editor.opened.isEmpty());
    ASSERT_EQ(shownBoxes(), QStringList{u"Error|Please choose a transaction to modify"_s});

    CheckEditor::Outcome unreadable;
    unreadable.errorText = u"Check not found."_s;
    editor.outcomes = {unreadable};
    chooseRow(1);
    button(u"cmdUpdateCheck"_s)->click();
    EXPECT_EQ(window.checks().Count(), 2);
    EXPECT_FALSE(confirmed);
    EXPECT_EQ(shownBoxes().last(), u"Error.|Check not found."_s);

    button(u"cmdCancel"_s)->click();
    EXPECT_EQ(window.result(), QDialog::Rejected);
    EXPECT_FALSE(confirmed);
}
