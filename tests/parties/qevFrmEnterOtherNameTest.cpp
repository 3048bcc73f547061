#include "parties/ui/qevFrmEnterOtherName.h"

#include "PartyWindowsFixture.h"
#include "inventory/ui/qevFrmQueryResults.h"
#include "parties/OtherNameReceiver.h"
#include "parties/SharedParties.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsOtherName.h"
#include "parties/qevClsOtherNameList.h"
#include "parties/qevClsPerson.h"
#include "parties/ui/qevFrmSelectOtherCompanyPerson.h"
#include "platform/DbConnection.h"
#include "platform/MessageBox.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

class FakeOtherNameReceiver final : public OtherNameReceiver {
public:
    void receiveOtherName(qint32 passTo, std::shared_ptr<qevClsOtherName> other) override
    {
        codes.append(passTo);
        others.append(std::move(other));
    }
    QList<qint32> codes;
    QList<std::shared_ptr<qevClsOtherName>> others;
};

class EnterOtherNameTest : public PartyWindowsFixture {
protected:
    void SetUp() override
    {
        SharedParties::program().reset();
        window = std::make_unique<qevFrmEnterOtherName>(client, admin);
        window->setAction(1);
        window->setReceiver(&receiver);
    }
    qint32 addOther(qint32 id, const QString& first, const QString& last,
                    const QString& company = {})
    {
        db.connect()->execute(u"INSERT INTO tblOtherName (ID, FirstName, LastName, companyname, "
                              u"City) VALUES (?, ?, ?, ?, ?)"_s,
                              {id, first, last, company, u"Tyler"_s});
        return id;
    }
    QLineEdit* box(const QString& name) const { return window->findChild<QLineEdit*>(name); }
    void click(const QString& name) const
    {
        QTest::mouseClick(window->findChild<QPushButton*>(name), Qt::LeftButton);
    }

    FakeOtherNameReceiver receiver;
    std::unique_ptr<qevFrmEnterOtherName> window;
};

} // namespace

TEST_F(EnterOtherNameTest, AQueuedCloseDoesNotRunInsideTheFillFromAMatchingCompany)
{
    addOther(5, u"Pat"_s, u"Lee"_s, u"Lee Hauling"_s);
    window->show();
    // A close asked for just before the company was typed: the fill the
    // match starts lets events run, and the window must not go under it.
    QCoreApplication::postEvent(window.get(), new QCloseEvent);
    box(u"txtCustomerCompanyName"_s)->setText(u"Le"_s);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(box(u"txtBuyerFirstName"_s)->text(), u"Pat"_s);
    EXPECT_TRUE(window->filledFromSelection());
}

TEST_F(EnterOtherNameTest, ACompanyMatchingOneOtherNameFillsTheWindowAndStopsLookingUp)
{
    addOther(5, u"Pat"_s, u"Lee"_s, u"Lee Hauling"_s);
    addOther(6, u"Sam"_s, u"Ray"_s, u"Ray Towing"_s);
    window->show();
    box(u"txtCustomerCompanyName"_s)->setText(u"Le"_s);
    EXPECT_EQ(window->other()->id(), 5);
    EXPECT_EQ(box(u"txtBuyerFirstName"_s)->text(), u"Pat"_s);
    EXPECT_EQ(box(u"txtBuyerCity"_s)->text(), u"Tyler"_s);
    EXPECT_TRUE(window->findChild<QCheckBox*>(u"chkEditCompName"_s)->isChecked());
    saveScreenshot(*window, u"qevFrmEnterOtherName.png"_s);
    click(u"cmdOK"_s);
    // Select mode, unchanged: nothing stored, the other name handed back.
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(SharedParties::program().sharedOtherName->id(), 5);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(EnterOtherNameTest, SearchFindingNobodySaysSoAndOneFillsTheWindow)
{
    addOther(5, u"Pat"_s, u"Lee"_s);
    window->show();
    QTest::keyClicks(box(u"txtBuyerFirstName"_s), u"Zed"_s);
    click(u"cmdLookUpCustomer"_s);
    EXPECT_EQ(shownBoxes(), QStringList{u"|No Other Name Found with name: Zed "_s});
    QTest::keyClicks(box(u"txtBuyerLastName"_s), u"Le"_s);
    click(u"cmdLookUpCustomer"_s);
    EXPECT_EQ(window->other()->id(), 5);
    EXPECT_EQ(box(u"txtBuyerFirstName"_s)->text(), u"Pat"_s);
}

TEST_F(EnterOtherNameTest, SeveralHitsAreListedInTheResultsWindowWhoseOkPicksTheSharedOtherName)
{
    addOther(5, u"Pat"_s, u"Lee"_s);
    addOther(6, u"Pam"_s, u"Lee"_s);
    auto earlier = std::make_shared<qevClsOtherName>();
    earlier->setId(99);
    earlier->setFirstName(u"Earlier"_s);
    SharedParties::program().sharedOtherName = earlier;
    window->show();
    QTest::keyClicks(box(u"txtBuyerLastName"_s), u"Le"_s);
    // The program's results window, in its other-name layout, the first row
    // chosen; closing it without OK fills the window from the earlier choice.
    whenModal("QDialog", [](QWidget* results) {
        EXPECT_STREQ(results->metaObject()->className(), "qevFrmQueryResults");
        auto* grid = results->findChild<QTableWidget*>(u"grdResults"_s);
        auto* cancel = results->findChild<QPushButton*>(u"cmdExit"_s);
        if (!grid || !cancel) {
            static_cast<QDialog*>(results)->reject();
            return;
        }
        EXPECT_EQ(grid->rowCount(), 2);
        EXPECT_EQ(grid->currentRow(), 0);
        QTest::mouseClick(cancel, Qt::LeftButton);
    });
    click(u"cmdLookUpCustomer"_s);
    // The window is filled from what the shared other name holds then.
    EXPECT_EQ(window->other()->id(), 99);
    EXPECT_EQ(box(u"txtBuyerFirstName"_s)->text(), u"Earlier"_s);
    EXPECT_EQ(SharedParties::program().sharedOtherName, earlier);
    EXPECT_TRUE(window->findChild<QCheckBox*>(u"chkEditCompName"_s)->isChecked());
    EXPECT_TRUE(window->filledFromSelection());
    window->findChild<QCheckBox*>(u"chkEditCompName"_s)->setChecked(false);
    box(u"txtBuyerFirstName"_s)->clear();
    box(u"txtBuyerLastName"_s)->setText(u"Le"_s);

    std::shared_ptr<qevClsOtherName> listed;
    whenModal("QDialog", [&listed](QWidget* results) {
        auto* picker = qobject_cast<qevFrmQueryResults*>(results);
        if (!picker) {
            static_cast<QDialog*>(results)->reject();
            return;
        }
        picker->findChild<QTableWidget*>(u"grdResults"_s)->setCurrentCell(1, 0);
        saveScreenshot(*picker, u"qevFrmQueryResults-otherNames.png"_s);
        QTest::mouseClick(picker->findChild<QPushButton*>(u"cmdOK"_s), Qt::LeftButton);
        listed = picker->otherlist()->item(2);
    });
    click(u"cmdLookUpCustomer"_s);
    // "Lee, Pat" comes after "Lee, Pam"; the shared other name is the listed
    // one itself, the window's own a copy of it.
    ASSERT_TRUE(listed);
    EXPECT_EQ(SharedParties::program().sharedOtherName, listed);
    EXPECT_EQ(window->other()->id(), 5);
    EXPECT_NE(window->other(), listed);
    EXPECT_EQ(box(u"txtBuyerFirstName"_s)->text(), u"Pat"_s);
}

TEST_F(EnterOtherNameTest, OkRefusalsAndANewOtherNameStored)
{
    window->setAllowNew(false);
    window->setPassTo(2);
    window->show();
    click(u"cmdOK"_s);
    EXPECT_EQ(shownBoxes(), QStringList{u"Error.|Please select an existing other"_s});
    EXPECT_TRUE(window->isVisible());

    boxes.clear();
    window->setAllowNew(true);
    click(u"cmdOK"_s);
    EXPECT_TRUE(window->isVisible());
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(
        boxes.shown().first().text.contains(u"Please enter a First,Last, or Company Name"_s));

    boxes.clear();
    QTest::keyClicks(box(u"txtBuyerLastName"_s), u"Vance"_s);
    const qint64 before = count(u"tblOtherName"_s);
    click(u"cmdOK"_s);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(count(u"tblOtherName"_s), before + 1);
    EXPECT_EQ(boxes.shown().last().text, u"Other Name Added."_s);
    ASSERT_EQ(receiver.others.size(), 1);
    EXPECT_EQ(receiver.codes.first(), 2);
    EXPECT_NE(receiver.others.first()->id(), -1);
}

TEST_F(EnterOtherNameTest, AChangedOtherNameIsReviewedAndARefusedStoreKeepsTheWindowOpen)
{
    addOther(5, u"Pat"_s, u"Lee"_s, u"Lee Hauling"_s);
    qevFrmEnterOtherName w(client, 404); // no such employee
    w.setAction(1);
    w.setReceiver(&receiver);
    w.setPassTo(1);
    w.show();
    w.findChild<QLineEdit*>(u"txtCustomerCompanyName"_s)->setText(u"Lee"_s);
    ASSERT_EQ(w.other()->id(), 5);
    w.findChild<QLineEdit*>(u"txtBuyerCity"_s)->setText(u"Plano"_s);
    whenModal("qevFrmConfirmEdit", [](QWidget* review) {
        auto* grid = review->findChild<QTableWidget*>(u"grdReview"_s);
        EXPECT_EQ(grid->rowCount(), 1);
        EXPECT_EQ(grid->item(0, 2)->text(), u"Plano"_s);
        QTest::mouseClick(review->findChild<QPushButton*>(u"cmdOk"_s), Qt::LeftButton);
    });
    QTest::mouseClick(w.findChild<QPushButton*>(u"cmdOK"_s), Qt::LeftButton);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(receiver.others.isEmpty());
    ASSERT_FALSE(boxes.shown().isEmpty());
    EXPECT_EQ(boxes.shown().last().title, u"Error."_s);
    EXPECT_EQ(db.connect()->scalar(u"SELECT City FROM tblOtherName WHERE ID = 5"_s).toString(),
              u"Tyler"_s);
}

TEST_F(EnterOtherNameTest, ThePayerKindSelectorOpensOneChooserAndItsChoiceLandsShared)
{
    addCustomer(u"Ann"_s, u"Smith"_s, u"123-45-6789"_s);
    qevFrmSelectOtherCompanyPerson selector(client, admin);
    selector.show();
    saveScreenshot(selector, u"qevFrmSelectOtherCompanyPerson.png"_s);
    // The selector has no cancel button: Escape neither closes it nor opens a chooser.
    QTest::keyClick(selector.findChild<QRadioButton*>(u"optCust"_s), Qt::Key_Escape);
    EXPECT_TRUE(selector.isVisible());
    whenModal("qevFrmEnterCustomerInfo", [](QWidget* chooser) {
        EXPECT_EQ(chooser->windowTitle(), u"Select Customer"_s);
        QTest::keyClicks(chooser->findChild<QLineEdit*>(u"mskBuyerSSN"_s), u"123456789"_s);
        QTest::mouseClick(chooser->findChild<QPushButton*>(u"cmdOK"_s), Qt::LeftButton);
    });
    QTest::mouseClick(selector.findChild<QPushButton*>(u"cmdOK"_s), Qt::LeftButton);
    EXPECT_FALSE(selector.isVisible());
    EXPECT_EQ(SharedParties::program().sharedPerson->FirstName(), u"Ann"_s);
    EXPECT_EQ(SharedParties::program().sharedOtherName->id(), -1);

    SharedParties::program().reset();
    qevFrmSelectOtherCompanyPerson again(client, admin);
    again.show();
    again.findChild<QRadioButton*>(u"optOther"_s)->setChecked(true);
    whenModal("qevFrmEnterOtherName", [](QWidget* chooser) { chooser->close(); });
    QTest::mouseClick(again.findChild<QPushButton*>(u"cmdOK"_s), Qt::LeftButton);
    EXPECT_EQ(SharedParties::program().sharedOtherName->id(), -1);
    EXPECT_EQ(SharedParties::program().sharedPerson->id(), -1);
}

TEST_F(EnterOtherNameTest, EnteringTheZipBoxSelectsItsText)
{
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QLineEdit* zip = box(u"mskBuyerZip"_s);
    zip->setText(u"75701"_s);
    box(u"txtBuyerCity"_s)->setFocus();
    QCoreApplication::processEvents();
    zip->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(zip->selectedText(), u"75701"_s);
}
