#include "deal/ui/qevFrmChangeStatus.h"

#include "CashSaleWindowsFixture.h"
#include "common/qevClsErrorMsgs.h"
#include "common/ui/modMainForm.h"
#include "controls/fuvCtlNumberBox.h"
#include "deal/qevClsAccountTable.h"
#include "deal/qevClsDeal.h"
#include "inventory/qevClsCar.h"
#include "platform/MessageBox.h"
#include "support/TextEntryPaths.h"
#include "support/WindowScreenshot.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

// Changing an account's status: the checks, the questions and what the
// facade is given.

namespace {

class ChangeStatusWindowTest : public CashSaleWindowsTest {
protected:
    std::shared_ptr<qevClsDeal> activeNote()
    {
        std::shared_ptr<qevClsDeal> deal = saleOf(stockCar(QStringLiteral("1HGCM82633A004352")), 3);
        deal->acctTable().Status().setCurrentStatus(QStringLiteral("Active Account"));
        deal->car().setLicensePlateNumber(QStringLiteral("AB_12"));
        return deal;
    }
    std::unique_ptr<qevFrmChangeStatus> window(std::shared_ptr<qevClsDeal> deal)
    {
        auto form = std::make_unique<qevFrmChangeStatus>(
            7, [deal](QWidget*, bool) { return deal; },
            [this](const qevFrmChangeStatus::Request& request, qevClsErrorMsgs&) {
                requests.append(request);
                return true;
            });
        return form;
    }
    QList<qevFrmChangeStatus::Request> requests;
};

} // namespace

TEST_F(ChangeStatusWindowTest, ARepossessionRestocksAndPassesTheUntouchedDatesAndCleanPlates)
{
    auto deal = activeNote();
    auto form = window(deal);
    form->getDeal();
    form->selectStatus(QStringLiteral("repossessed"));
    EXPECT_TRUE(child<QCheckBox>(*form, "chkRestock")->isChecked());
    EXPECT_FALSE(child<QGroupBox>(*form, "fmeRepo")->isHidden());
    EXPECT_FALSE(child<QGroupBox>(*form, "fmeRestockInfo")->isHidden());
    EXPECT_EQ(form->width(), qevFrmChangeStatus::wideWidth);
    // 7140 twips with the restock frame, 3540 without, at 15 twips a pixel.
    EXPECT_EQ(qevFrmChangeStatus::wideWidth * 15, 7140);
    EXPECT_EQ(qevFrmChangeStatus::narrowWidth * 15, 3540);
    // A repossession always restocks.
    child<QCheckBox>(*form, "chkRestock")->click();
    EXPECT_TRUE(child<QCheckBox>(*form, "chkRestock")->isChecked());
    form->show();
    saveWindowScreenshot(*form, QStringLiteral("qevFrmChangeStatus.png"));

    QTest::mouseClick(child<QPushButton>(*form, "cmdOK"), Qt::LeftButton);
    EXPECT_EQ(takeBoxes(), (QStringList{QStringLiteral("Confirmation Required.|You wish to change "
                                                       "this account's status to: Repossessed, "
                                                       "Correct?")}));
    ASSERT_EQ(requests.size(), 1);
    const auto& request = requests[0];
    EXPECT_EQ(request.stockNumber, deal->stocknum());
    EXPECT_EQ(request.newStatus, 7);
    EXPECT_TRUE(request.restock);
    EXPECT_EQ(request.plateExpiration, QDate(1900, 1, 31));
    EXPECT_EQ(request.inspectionExpiration, QDate(1900, 1, 31));
    EXPECT_EQ(request.plates, QStringLiteral("AB12"));
    EXPECT_EQ(request.user, 7);
    EXPECT_FALSE(request.giveBack);
    EXPECT_EQ(request.statusDate, QDate::currentDate());
}

TEST_F(ChangeStatusWindowTest, WrongChoicesAreToldTogetherAndNothingIsChanged)
{
    auto form = window(nullptr);
    form->getDeal();
    form->selectStatus(QStringLiteral("Written Off"));
    QTest::mouseClick(child<QPushButton>(*form, "cmdOK"), Qt::LeftButton);
    EXPECT_EQ(takeBoxes(),
              (QStringList{QStringLiteral("Error.|Please choose a deal.\r\nYou may not change from "
                                          "one closed status to another.  Please reopen this "
                                          "account and then change to the closed status.")}));

    auto deal = activeNote();
    auto active = window(deal);
    active->getDeal();
    active->selectStatus(QStringLiteral("Inactive Account"));
    child<QCheckBox>(*active, "chkRestock")->click();
    QTest::mouseClick(child<QPushButton>(*active, "cmdOK"), Qt::LeftButton);
    EXPECT_EQ(takeBoxes(), (QStringList{QStringLiteral(
                               "Error.|You cannot restock a car with an active status.\r\nIf you "
                               "wish to restock this car, please select a non-Active status")}));
    EXPECT_TRUE(requests.isEmpty());
}

TEST_F(ChangeStatusWindowTest, AClosedStatusThatDoesNotRestockIsAskedAboutFirst)
{
    auto form = window(activeNote());
    form->getDeal();
    form->selectStatus(QStringLiteral("Written Off"));
    child<QCheckBox>(*form, "chkRestock")->click();
    EXPECT_FALSE(child<QCheckBox>(*form, "chkRestock")->isChecked());
    EXPECT_EQ(form->width(), qevFrmChangeStatus::narrowWidth);
    boxes.answerNext(MessageBox::Answer::No);
    QTest::mouseClick(child<QPushButton>(*form, "cmdOK"), Qt::LeftButton);
    EXPECT_EQ(takeBoxes(), (QStringList{QStringLiteral("Status Change|Written Off does not put car "
                                                       "into inventory.  Continue?")}));
    EXPECT_TRUE(requests.isEmpty());
}

TEST_F(ChangeStatusWindowTest, TheStatusListOpensOnTheFocusAndTheCarsLocationIsCompleted)
{
    // The car's location is completed to the first location that begins with
    // it; one that begins none leaves the box empty.
    const std::pair<QString, QString> locations[] = {{QStringLiteral("0"), QStringLiteral("01")},
                                                     {QStringLiteral("ZZ"), QString()}};
    auto deal = activeNote();
    for (const auto& [stored, shown] : locations) {
        deal->car().setLocation(stored);
        auto form = window(deal);
        form->getDeal();
        EXPECT_EQ(child<QComboBox>(*form, "cboNewLocation")->currentText(), shown)
            << stored.toStdString();
    }
    auto form = window(deal);
    form->getDeal();
    activate(*form);
    auto* status = child<QComboBox>(*form, "cboNewStatus");
    status->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_TRUE(status->view()->isVisible()) << "the list opens on the focus";
    status->hidePopup();
}

TEST_F(ChangeStatusWindowTest, EveryChangeOfTheStatusSetsTheFramesAndTypedStatusesAreCompleted)
{
    auto form = window(activeNote());
    form->getDeal();
    activate(*form);
    auto* status = child<QComboBox>(*form, "cboNewStatus");
    auto* restock = child<QCheckBox>(*form, "chkRestock");
    // Chosen by code: the frames follow the entry as a pick would.
    status->setCurrentIndex(status->findText(QStringLiteral("Repossessed")));
    EXPECT_TRUE(restock->isChecked());
    EXPECT_FALSE(child<QGroupBox>(*form, "fmeRepo")->isHidden());
    EXPECT_EQ(form->width(), qevFrmChangeStatus::wideWidth);
    status->setCurrentIndex(status->findText(QStringLiteral("Active Account")));
    EXPECT_FALSE(restock->isChecked());
    EXPECT_TRUE(child<QGroupBox>(*form, "fmeRepo")->isHidden());
    EXPECT_EQ(form->width(), qevFrmChangeStatus::narrowWidth);

    // Typed and left: the first entry that begins with the text is chosen.
    ASSERT_TRUE(status->isEditable());
    status->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    status->hidePopup();
    status->lineEdit()->clear();
    QTest::keyClicks(status->lineEdit(), QStringLiteral("repo"));
    child<QPushButton>(*form, "cmdOK")->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(status->currentText(), QStringLiteral("Repossessed"));
    EXPECT_TRUE(restock->isChecked());
    EXPECT_FALSE(child<QGroupBox>(*form, "fmeRepo")->isHidden());

    auto* location = child<QComboBox>(*form, "cboNewLocation");
    ASSERT_TRUE(location->isEditable());
    location->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    location->hidePopup();
    location->lineEdit()->clear();
    QTest::keyClicks(location->lineEdit(), QStringLiteral("0"));
    child<QPushButton>(*form, "cmdOK")->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(location->currentText(), QStringLiteral("01"));
    EXPECT_EQ(location->currentIndex(), location->findText(QStringLiteral("01")));
}

TEST_F(ChangeStatusWindowTest, PlatesTakeUpperCaseLettersAndDigitsAndAreSelectedWhenEntered)
{
    auto deal = activeNote();
    deal->car().setLicensePlateNumber(QStringLiteral("ab12"));
    auto form = window(deal);
    form->getDeal();
    form->selectStatus(QStringLiteral("Repossessed"));
    activate(*form);
    auto* plates = child<QLineEdit>(*form, "mskPlates");
    EXPECT_NE(form->findChild<QProgressBar*>(QStringLiteral("prgProgress")), nullptr);
    // The car's plate is shown as it is stored.
    EXPECT_EQ(plates->text(), QStringLiteral("ab12"));
    plates->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(plates->selectedText(), QStringLiteral("ab12"));
    plates->clear();
    QTest::keyClicks(plates, QStringLiteral("x-y_z 9"));
    EXPECT_EQ(plates->text(), QStringLiteral("XYZ9"));
    QTest::keyClicks(plates, QStringLiteral("abcd"));
    EXPECT_EQ(plates->text(), QStringLiteral("XYZ9ABC"));
    QTest::keyClick(plates, Qt::Key_Backspace);
    EXPECT_EQ(plates->text(), QStringLiteral("XYZ9AB"));
}

// The plate rule holds however the text comes: pasted or dropped text goes
// in as if typed (lower case raised, other signs left out, seven at most),
// Ctrl+V is a key the rule drops, and a full box takes nothing over its
// selection.
TEST_F(ChangeStatusWindowTest, PlatesHoldTheirRuleAgainstPasteDropAndOvertype)
{
    auto form = window(activeNote());
    form->getDeal();
    form->selectStatus(QStringLiteral("Repossessed"));
    activate(*form);
    auto* plates = child<QLineEdit>(*form, "mskPlates");
    plates->setFocus();
    QCoreApplication::processEvents();
    for (const auto& path : TextEntryPaths::pastesWithoutCtrlV()) {
        SCOPED_TRACE(path.name);
        plates->setText(QStringLiteral("AB"));
        plates->end(false);
        path.enter(plates, QStringLiteral("c-d 1234"));
        EXPECT_EQ(plates->text(), QStringLiteral("ABCD123"));

        plates->selectAll();
        path.enter(plates, QStringLiteral("x"));
        EXPECT_EQ(plates->text(), QStringLiteral("ABCD123")) << "over the selection";
    }
    plates->clear();
    TextEntryPaths::pasteByCtrlV(plates, QStringLiteral("XYZ"));
    EXPECT_EQ(plates->text(), QString()) << "Ctrl+V";
    plates->setText(QStringLiteral("ABC1234"));
    plates->selectAll();
    QTest::keyClicks(plates, QStringLiteral("x"));
    EXPECT_EQ(plates->text(), QStringLiteral("ABC1234")) << "typed over the selection";
    QTest::keyClick(plates, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(plates->text(), QStringLiteral("ABC1234")) << "Ctrl+X";
    QTest::keyClick(plates, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("ABC1234")) << "Ctrl+C";
}

// Return in the status or location box while the window's own search is still
// under way presses the window's button only once the search is over; it never
// starts a second search inside the first.
TEST_F(ChangeStatusWindowTest, ReturnWhileTheSearchIsOpenStartsNoSecondSearch)
{
    const auto deal = activeNote();
    for (const char* box : {"cboNewStatus", "cboNewLocation"}) {
        SCOPED_TRACE(box);
        int searches = 0;
        int searchesInside = 0;
        qevFrmChangeStatus* shown = nullptr;
        qevFrmChangeStatus form(
            7,
            [&](QWidget*, bool) {
                if (++searches > 1) {
                    ++searchesInside;
                    return deal;
                }
                // The clerk's Return reaches the window while the search is
                // still open; it is delivered with the next events run.
                QTimer::singleShot(0, shown, [shown, box] {
                    QTest::keyClick(child<QComboBox>(*shown, box), Qt::Key_Return);
                });
                return deal;
            },
            [](const qevFrmChangeStatus::Request&, qevClsErrorMsgs&) { return true; });
        shown = &form;
        form.show();
        activate(form);
        QTest::mouseClick(child<QPushButton>(form, "cmdGetDeal"), Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(searchesInside, 0);
        ASSERT_TRUE(form.deal());
        EXPECT_EQ(form.deal()->stocknum(), deal->stocknum());
        EXPECT_FALSE(modMainForm::isBusy(&form));
        takeBoxes();
    }
}

// Ten characters fill the stock ID whichever way they come; a full box
// then takes only copy, backspace and Ctrl+P, so nothing typed, cut or
// pasted over a selection changes it.
TEST_F(ChangeStatusWindowTest, TheStockIdHoldsTenCharactersAgainstPasteCutAndOvertype)
{
    auto form = window(activeNote());
    form->getDeal();
    form->selectStatus(QStringLiteral("Repossessed"));
    activate(*form);
    auto* stockId = child<QLineEdit>(*form, "txtStockID");
    stockId->setFocus();
    for (const auto& path : TextEntryPaths::all()) {
        SCOPED_TRACE(path.name);
        stockId->setText(QStringLiteral("R-2024/"));
        stockId->end(false);
        path.enter(stockId, QStringLiteral("a b-c"));
        EXPECT_EQ(stockId->text(), QStringLiteral("R-2024/a b"));

        stockId->selectAll();
        path.enter(stockId, QStringLiteral("x"));
        EXPECT_EQ(stockId->text(), QStringLiteral("R-2024/a b"));
    }
    stockId->setSelection(0, 3);
    QTest::keyClick(stockId, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(stockId->text(), QStringLiteral("R-2024/a b")) << "Ctrl+X";
    QTest::keyClick(stockId, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("R-2")) << "Ctrl+C";
    stockId->end(false);
    QTest::keyClick(stockId, Qt::Key_Backspace);
    EXPECT_EQ(stockId->text(), QStringLiteral("R-2024/a "));
}
