#include "repairs/ui/qevFrmInsideLaborTrackingSheet.h"

#include "controls/fuvCtlNumberBox.h"
#include "deal/qevClsDeal.h"
#include "inventory/qevClsCar.h"
#include "platform/DbConnection.h"
#include "platform/DbValue.h"
#include "platform/MessageBox.h"
#include "repairs/RepairFixture.h"
#include "repairs/qevClsLaborTrackingList.h"
#include "service/qevClsVoreClient.h"
#include "support/EmployeeRows.h"
#include "support/ScriptedMessageBox.h"
#include "support/WindowScreenshot.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

// The inside labour sheet offscreen on a fresh database: add, search,
// change and remove entries, with the vehicle handed back as the
// find-vehicle window would.

namespace {

constexpr qint32 kAdmin = 1;
constexpr qint32 kLaborStock = 30;

class LaborSheetTest : public RepairFixture {
protected:
    void SetUp() override
    {
        RepairFixture::SetUp();
        m_mechanic = EmployeeRows::add(*db.connect(), QStringLiteral("Mech"), QString(), {});
        addDeal(kLaborStock, 0, QDate());
        window = std::make_unique<qevFrmInsideLaborTrackingSheet>(client);
        window->setNumUser(kAdmin);
        // The find-vehicle window hands back the deal or car of the stock
        // number, or nothing when the test says it was cancelled.
        window->setFindVehicle([this](qint32 action) {
            ++searches;
            if (cancelSearch)
                return;
            auto deal = std::make_shared<qevClsDeal>();
            deal->fromStock(kLaborStock, errors, false);
            if (action == qevFrmInsideLaborTrackingSheet::kFindEntryVehicle)
                window->receiveDeal(qevFrmInsideLaborTrackingSheet::kDealAction, deal);
            else
                window->receiveCar(action == qevFrmInsideLaborTrackingSheet::kFindEditVehicle
                                       ? qevFrmInsideLaborTrackingSheet::kEditCarAction
                                       : qevFrmInsideLaborTrackingSheet::kSearchCarAction,
                                   std::shared_ptr<qevClsCar>(deal, &deal->car()));
        });
        window->show();
    }

    void chooseMechanic(QComboBox* combo) const
    {
        combo->setCurrentIndex(combo->findText(QStringLiteral("Mech")));
    }
    void fillEntry(double hours, double rate)
    {
        window->cmdGetVehicle_Click();
        chooseMechanic(window->cboEmployee());
        window->dtpDate()->setDate(QDate(2024, 5, 6));
        window->txtDescription()->setFocus();
        QTest::keyClicks(window->txtDescription(), QStringLiteral("a b"));
        window->numHoursWorked()->setValue(hours);
        window->numHourlyWages()->setValue(rate);
    }
    double storedAmount() const
    {
        return DbValue::toDouble(value(QStringLiteral("SELECT Amount FROM tblLaborLog")));
    }

    qevClsVoreClient client;
    ScriptedMessageBox boxes;
    std::unique_ptr<qevFrmInsideLaborTrackingSheet> window;
    qint32 m_mechanic = -1;
    int searches = 0;
    bool cancelSearch = false;
};

} // namespace

TEST_F(LaborSheetTest, AnEntryIsAddedSearchedChangedAndRemoved)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Inside Labor Tracking Sheet"));
    EXPECT_TRUE(window->fmeNotLoaded()->isVisible());
    fillEntry(7.5, 10.333);
    EXPECT_NEAR(window->numLabor()->value(), 77.4975, 0.00001);
    EXPECT_FALSE(window->txtVehicle()->text().isEmpty());
    window->cmdAddLaborEntry_Click();
    ASSERT_FALSE(boxes.shown().isEmpty());
    EXPECT_EQ(boxes.shown().last().title, QStringLiteral("Success!"));
    EXPECT_EQ(boxes.shown().last().text, QStringLiteral("Labor Entry Added."));
    EXPECT_NEAR(storedAmount(), 77.4975, 0.00001);

    // The grid is covered after a store: Edit asks for a choice first.
    window->cmdEdit_Click();
    EXPECT_EQ(boxes.shown().last().text, QStringLiteral("Please choose an entry to edit."));
    EXPECT_EQ(boxes.shown().last().title, QStringLiteral("Please Choose."));

    QTest::mouseClick(window->cmdLoadExisting(), Qt::LeftButton);
    EXPECT_FALSE(window->fmeNotLoaded()->isVisible());
    ASSERT_EQ(window->grdExistingEntries()->rowCount(), 2);
    saveWindowScreenshot(*window, QStringLiteral("qevFrmInsideLaborTrackingSheet.png"));

    window->grdExistingEntries()->setCurrentCell(1, 1);
    window->grdExistingEntries_Click();
    EXPECT_EQ(window->SSTab1()->currentIndex(), 1);
    EXPECT_NEAR(window->numEditHoursWorked()->value(), 1, 0.001);
    EXPECT_NEAR(window->numTotalEditLabor()->value(), 77.4975, 0.00001);
    EXPECT_EQ(window->cboEditEmployee()->currentText(), QStringLiteral("Mech"));
    EXPECT_EQ(window->txtEditDescription()->text(), QStringLiteral("a b"));

    window->numEditHourlyWages()->setValue(150);
    boxes.answerNext(MessageBox::Answer::Yes);
    window->cmdEdit_Click();
    const QString changeQuestion = boxes.shown().at(boxes.shown().size() - 2).text;
    EXPECT_TRUE(changeQuestion.startsWith(QStringLiteral("You wish to change [77.4975 5/6/2024 Mech ")));
    // The stored entry ends its own line before "] to".
    EXPECT_TRUE(changeQuestion.contains(QStringLiteral("\r\n] to\r\n[150 5/6/2024 Mech ")))
        << changeQuestion.toStdString();
    EXPECT_TRUE(changeQuestion.endsWith(QStringLiteral("], Correct?")));
    EXPECT_EQ(boxes.shown().last().text, QStringLiteral("Labor Entry Edited"));
    EXPECT_NEAR(storedAmount(), 150, 0.001);
    EXPECT_TRUE(window->fmeNotLoaded()->isVisible());

    // Hours 0: the entry is removed after the removal question.
    window->cmdLoadExisting_Click();
    window->grdExistingEntries()->setCurrentCell(1, 1);
    window->grdExistingEntries_Click();
    window->numEditHoursWorked()->setValue(0);
    boxes.answerNext(MessageBox::Answer::Yes);
    window->cmdEdit_Click();
    EXPECT_TRUE(
        boxes.shown()
            .at(boxes.shown().size() - 2)
            .text.startsWith(QStringLiteral("You wish to remove Labor Entry [150 5/6/2024 Mech ")));
    EXPECT_EQ(boxes.shown().last().text, QStringLiteral("Labor Entry Edited"));
    EXPECT_EQ(count(QStringLiteral("tblLaborLog")), 0);
}

TEST_F(LaborSheetTest, BadEntriesAreRefusedWithTheirMessages)
{
    cancelSearch = true;
    window->cmdGetVehicle_Click();
    EXPECT_EQ(searches, 1);
    EXPECT_TRUE(window->txtVehicle()->text().isEmpty());
    window->cmdAddLaborEntry_Click();
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().last().title, QStringLiteral("Error."));
    EXPECT_EQ(boxes.shown().last().text,
              QStringLiteral("Employee is missing from Labor Entry.\r\nVehicle is missing from "
                             "Labor Entry.\r\nLabor must be greater than 0."));
    EXPECT_EQ(count(QStringLiteral("tblLaborLog")), 0);

    // Nothing found: the message with an empty title, the grid stays covered.
    window->cmdLoadExisting_Click();
    EXPECT_EQ(boxes.shown().last().text, QStringLiteral("There are no existing labor entries."));
    EXPECT_TRUE(boxes.shown().last().title.isEmpty());
    EXPECT_TRUE(window->fmeNotLoaded()->isVisible());

    // Typed search amounts stay within 1,000; the edit rate within 99,999.99.
    window->numMaxAmount()->setValue(5000);
    EXPECT_NEAR(window->numMaxAmount()->value(), 1000, 0.001);
    window->numEditHourlyWages()->setValue(250000);
    EXPECT_NEAR(window->numEditHourlyWages()->value(), 99999.99, 0.001);
}

TEST_F(LaborSheetTest, APickedEntryAboveTheRateRangeShowsTheLargestRate)
{
    fillEntry(10, 15000);
    window->cmdAddLaborEntry_Click();
    EXPECT_NEAR(storedAmount(), 150000, 0.001);
    window->cmdLoadExisting_Click();
    window->grdExistingEntries()->setCurrentCell(1, 1);
    window->grdExistingEntries_Click();
    EXPECT_NEAR(window->numEditHoursWorked()->value(), 1, 0.001);
    EXPECT_NEAR(window->numEditHourlyWages()->value(), 99999.99, 0.001);
    EXPECT_NEAR(window->numTotalEditLabor()->value(), 99999.99, 0.001);
}

TEST_F(LaborSheetTest, AFailedStoreLeavesTheGridShown)
{
    fillEntry(2, 50);
    window->cmdAddLaborEntry_Click();
    window->cmdLoadExisting_Click();
    ASSERT_FALSE(window->fmeNotLoaded()->isVisible());
    // Another workstation holds the row: the change is refused.
    db.connect()->execute(QStringLiteral("UPDATE tblLaborLog SET Locked_By = 'desk-7'"));
    window->grdExistingEntries()->setCurrentCell(1, 1);
    window->grdExistingEntries_Click();
    window->numEditHourlyWages()->setValue(60);
    boxes.answerNext(MessageBox::Answer::Yes);
    window->cmdEdit()->setFocus();
    QTest::keyClick(window->cmdEdit(), Qt::Key_Space);
    EXPECT_TRUE(boxes.shown().last().text.startsWith(QStringLiteral("An Error Has Occured: ")))
        << boxes.shown().last().text.toStdString();
    EXPECT_EQ(boxes.shown().last().title, QStringLiteral("Error."));
    EXPECT_FALSE(window->fmeNotLoaded()->isVisible());
    EXPECT_EQ(window->grdExistingEntries()->rowCount(), 2);
    EXPECT_NEAR(storedAmount(), 100, 0.001);
}

TEST_F(LaborSheetTest, EmployeeListsOpenOnTheFocusAndCompleteWhenLeft)
{
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    const struct {
        QWidget* before;
        QComboBox* list;
    } cases[] = {{window->txtVehicle(), window->cboEmployee()},
                 {window->txtVehicle(), window->cboSearchEmployee()}};
    for (const auto& c : cases) {
        window->SSTab1()->setCurrentIndex(0);
        c.before->setFocus();
        QCoreApplication::processEvents();
        c.list->setCurrentIndex(-1);
        c.list->setEditText(QString());
        QWidget::setTabOrder(c.before, c.list);
        QTest::keyClick(c.before, Qt::Key_Tab);
        QCoreApplication::processEvents();
        EXPECT_TRUE(c.list->view()->isVisible()) << "the list opens on the focus";
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("me"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
        EXPECT_FALSE(c.list->view()->isVisible());
        EXPECT_EQ(c.list->currentText(), QStringLiteral("Mech"));
        EXPECT_EQ(c.list->currentData().toInt(), m_mechanic);
    }
}

// Return in an open employee list is the list's: it takes the entry chosen
// with the arrows (or keeps what was typed) and closes the list; no button
// of the window is pressed.
TEST_F(LaborSheetTest, ReturnInAnOpenEmployeeListClosesItAndPressesNoButton)
{
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    int pressed = 0;
    for (QPushButton* button : window->findChildren<QPushButton*>())
        QObject::connect(button, &QPushButton::clicked, window.get(), [&pressed] { ++pressed; });
    const struct {
        QComboBox* list;
        const char* typed;
        bool arrow;
    } cases[] = {{window->cboEmployee(), "me", false},
                 {window->cboEmployee(), "", true},
                 {window->cboSearchEmployee(), "me", false},
                 {window->cboSearchEmployee(), "", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.list->objectName().toStdString()) + " typed '" + c.typed +
                     "'" + (c.arrow ? " arrow" : ""));
        window->SSTab1()->setCurrentIndex(0);
        window->txtVehicle()->setFocus();
        QCoreApplication::processEvents();
        c.list->setCurrentIndex(-1);
        c.list->setEditText(QString());
        QWidget::setTabOrder(window->txtVehicle(), c.list);
        QTest::keyClick(window->txtVehicle(), Qt::Key_Tab);
        ASSERT_TRUE(QTest::qWaitFor([&] { return c.list->view()->isVisible(); }));
        QTest::keyClicks(c.list->view(), QString::fromLatin1(c.typed));
        if (c.arrow)
            QTest::keyClick(c.list->view(), Qt::Key_Down);
        const QModelIndex highlighted = c.list->view()->currentIndex();
        QTest::keyClick(c.list->view(), Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !c.list->view()->isVisible(); }));
        QCoreApplication::processEvents();
        EXPECT_EQ(pressed, 0);
        EXPECT_TRUE(boxes.shown().isEmpty());
        EXPECT_EQ(searches, 0);
        EXPECT_TRUE(c.list->hasFocus());
        if (c.arrow)
            EXPECT_EQ(c.list->currentIndex(), highlighted.row());
        else
            EXPECT_TRUE(c.list->currentText().startsWith(QString::fromLatin1(c.typed),
                                                         Qt::CaseInsensitive));
    }
}

TEST_F(LaborSheetTest, TheTotalIsHoursTimesRateShownToTheCentAndStoredWhole)
{
    const struct {
        double hours;
        double rate;
        const char* shown;
        double stored;
    } cases[] = {{7.5, 10.00, "$75.00", 75.00}, {7.5, 10.333, "$77.50", 77.4975}};
    for (const auto& c : cases) {
        fillEntry(c.hours, c.rate);
        EXPECT_EQ(window->numLabor()->textBox()->text(), QString::fromLatin1(c.shown)) << c.rate;
        window->cmdAddLaborEntry_Click();
        EXPECT_NEAR(DbValue::toDouble(value(QStringLiteral(
                        "SELECT Amount FROM tblLaborLog WHERE ID = (SELECT MAX(ID) FROM "
                        "tblLaborLog)"))),
                    c.stored, 0.00001)
            << c.rate;
    }
}

TEST_F(LaborSheetTest, AClickOnTheSearchDatesTextTicksUseDate)
{
    window->chkUseDate()->setChecked(false);
    auto* text = window->dtpMinDate()->findChild<QLineEdit*>();
    ASSERT_TRUE(text);
    QTest::mouseClick(text, Qt::LeftButton);
    EXPECT_TRUE(window->chkUseDate()->isChecked());
}
