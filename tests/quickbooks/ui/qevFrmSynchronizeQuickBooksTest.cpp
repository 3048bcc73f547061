#include "quickbooks/ui/qevFrmSynchronizeQuickBooks.h"

#include "parties/qevClsAddress.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsCompanyList.h"
#include "parties/qevClsOtherName.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPhoneNumbers.h"
#include "quickbooks/ui/FakeQuickBooksSync.h"
#include "support/ScriptedMessageBox.h"
#include "support/TestDatabase.h"
#include "support/WindowScreenshot.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

std::shared_ptr<qevClsPerson> customer(const QString& last, const QString& first,
                                       const QString& ssn = {}, const QString& company = {})
{
    auto p = std::make_shared<qevClsPerson>();
    p->setLastName(last);
    p->setFirstName(first);
    p->setSSN(ssn);
    p->setCompanyName(company);
    return p;
}

class SynchronizeQuickBooksTest : public ::testing::Test {
protected:
    SynchronizeQuickBooksTest()
    {
        // Three pairs: the first with an SSN on the program's side, the
        // second a company, the third with neither.
        sync.customers = std::make_shared<qevClsPersonCompareList>();
        sync.customers->Add(customer(u"Adams"_s, u"Ann"_s, u"123-45-6789"_s),
                            customer(u"Adams"_s, u"Anne"_s));
        sync.customers->Add(customer({}, {}, {}, u"Baker Co"_s),
                            customer({}, {}, {}, u"Baker Company"_s));
        sync.customers->Add(customer(u"Cole"_s, {}), customer(u"Cole"_s, u"Cy"_s));
        sync.customers->item(3)->qbPerson()->address()->setCity(u"Austin"_s);
        window.show();
    }

    void click(const QString& name)
    {
        // An option takes clicks on its mark and caption only, at its left.
        QAbstractButton* button = window.control<QAbstractButton>(name);
        const QPoint at = qobject_cast<QRadioButton*>(button) ? QPoint(8, button->height() / 2)
                                                              : button->rect().center();
        QTest::mouseClick(button, Qt::LeftButton, {}, at);
    }
    void clickRow(QTableWidget* grid, int row)
    {
        grid->setCurrentCell(row, 0);
        grid->scrollToItem(grid->item(row, 0));
        const QRect cell = grid->visualItemRect(grid->item(row, 0));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }
    QTableWidget* grid(const QString& name) { return window.control<QTableWidget>(name); }
    bool covered(const QString& name) { return window.control<QFrame>(name)->isVisible(); }

    TestDatabase db;
    ScriptedMessageBox boxes;
    FakeQuickBooksSync sync;
    qevFrmSynchronizeQuickBooks window{sync};
};

TEST_F(SynchronizeQuickBooksTest, OpensOnCustomersWithNothingLoaded)
{
    saveWindowScreenshot(window, u"qevFrmSynchronizeQuickBooks-open.png"_s);
    EXPECT_EQ(window.windowTitle(), u"Synchronize Quickbooks"_s);
    EXPECT_EQ(window.tabs()->currentIndex(), 0);
    EXPECT_EQ(window.kind(), qevFrmSynchronizeQuickBooks::Kind::Customer);
    EXPECT_TRUE(covered(u"fmeNotLoaded"_s));
    EXPECT_FALSE(window.control<QGroupBox>(u"fmeSortBy"_s)->isEnabled());
    EXPECT_FALSE(window.control<QPushButton>(u"cmdLoadNext"_s)->isEnabled());
    EXPECT_TRUE(window.control<QRadioButton>(u"optManual"_s)->isChecked());
    EXPECT_EQ(grid(u"grdItemsToUpdate"_s)->columnCount(), 15);
    EXPECT_EQ(grid(u"grdItemsToUpdate"_s)->rowCount(), 1);

    window.tabs()->setCurrentIndex(1);
    EXPECT_EQ(window.tabs()->currentIndex(), 0);
    EXPECT_EQ(boxes.take(),
              QStringList{u"Error.|Please click load and choose an object to synchronize"_s});
    click(u"cmdLoadNext"_s);
    click(u"cmdUpdate"_s);
    EXPECT_EQ(boxes.take(), QStringList{u"Error.|Please add items to the list to be updated."_s});
    EXPECT_EQ(sync.sentCount, -1) << "nothing sent";
}

TEST_F(SynchronizeQuickBooksTest, FocusEnteringAControlShowsItsTab)
{
    click(u"cmdLoad"_s);
    ASSERT_TRUE(boxes.take().isEmpty());
    struct FocusCase {
        QString control;
        int tab;
    };
    const QList<FocusCase> cases = {
        {u"optCustomer"_s, 0},          {u"cmdLoadNext"_s, 0}, {u"optUseApp"_s, 1},
        {u"cmdDiffNext"_s, 1},          {u"mskBuyerSSN"_s, 2}, {u"txtCompanyNAme"_s, 2},
        {u"cmdSynchronizePerson"_s, 2},
    };
    for (const FocusCase& focus : cases) {
        window.tabs()->setCurrentIndex(3);
        QWidget* target = window.control<QWidget>(focus.control);
        ASSERT_NE(target, nullptr) << focus.control.toStdString();
        QFocusEvent entered(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(target, &entered);
        EXPECT_EQ(window.tabs()->currentIndex(), focus.tab) << focus.control.toStdString();
    }
    EXPECT_TRUE(boxes.take().isEmpty());
}

TEST_F(SynchronizeQuickBooksTest, AFailedLoadShowsTheFacadesWordsAndLoadsNothing)
{
    sync.loadError = u"Quickbooks option is turned OFF."_s;
    QTest::keyClicks(window.control<QLineEdit>(u"txtStartsWith"_s), u"A"_s);
    click(u"cmdLoad"_s);
    EXPECT_EQ(
        boxes.take(),
        QStringList{u"Trevalin DXM|An Error Has Occured: :Quickbooks option is turned OFF."_s});
    EXPECT_EQ(sync.calls, QStringList{u"customers A- 100"_s});
    EXPECT_TRUE(covered(u"fmeNotLoaded"_s));
    EXPECT_EQ(window.personCompareList->Count(), 0);
    EXPECT_FALSE(window.control<QGroupBox>(u"fmeSortBy"_s)->isEnabled());

    sync.loadError.clear();
    sync.customers = std::make_shared<qevClsPersonCompareList>();
    click(u"cmdLoad"_s);
    EXPECT_EQ(boxes.take(), QStringList{u"|No Unsynchcronized Customers found."_s});
}

TEST_F(SynchronizeQuickBooksTest, LoadSelectAndResolveByHand)
{
    click(u"cmdLoad"_s);
    EXPECT_TRUE(boxes.take().isEmpty());
    QTableWidget* pairs = grid(u"grdUnsynchroniziedData"_s);
    ASSERT_EQ(pairs->rowCount(), 10);
    EXPECT_FALSE(covered(u"fmeNotLoaded"_s));
    EXPECT_TRUE(window.control<QGroupBox>(u"fmeSortBy"_s)->isEnabled());
    EXPECT_EQ(window.personCompare, sync.customers->item(1)) << "the first pair is selected";
    EXPECT_EQ(grid(u"grdDifferenceSummary"_s)->item(1, 0)->text(), u"First Name"_s);
    saveWindowScreenshot(window, u"qevFrmSynchronizeQuickBooks-loaded.png"_s);

    clickRow(pairs, 4);
    EXPECT_EQ(window.personCompare, sync.customers->item(2));
    clickRow(pairs, 5);
    EXPECT_EQ(window.personCompare, sync.customers->item(2));
    EXPECT_EQ(window.person, sync.customers->item(2)->dbPerson()) << "the program's data";
    clickRow(pairs, 6);
    EXPECT_NE(window.personCompare, sync.customers->item(2));
    EXPECT_EQ(grid(u"grdDifferenceSummary"_s)->rowCount(), 1);
    window.tabs()->setCurrentIndex(2);
    EXPECT_TRUE(covered(u"fmeNoResolution"_s));
    EXPECT_FALSE(window.control<QPushButton>(u"cmdSynchronizePerson"_s)->isVisible())
        << "nothing to add before a record is chosen";
    window.tabs()->setCurrentIndex(0);
    click(u"cmdLoadNext"_s);
    EXPECT_EQ(boxes.take(), QStringList{u"Trevalin DXM|Please choose a value to synchronize."_s});

    // The package's data of the third pair, corrected by hand.
    clickRow(pairs, 8);
    EXPECT_EQ(window.personCompare, sync.customers->item(3));
    window.tabs()->setCurrentIndex(1);
    click(u"optUseQB"_s);
    EXPECT_EQ(window.person, sync.customers->item(3)->qbPerson());
    saveWindowScreenshot(window, u"qevFrmSynchronizeQuickBooks-differences.png"_s);
    click(u"cmdDiffNext"_s);
    EXPECT_EQ(window.tabs()->currentIndex(), 2);
    EXPECT_EQ(window.control<QLineEdit>(u"txtBuyerCity"_s)->text(), u"Austin"_s);
    EXPECT_EQ(window.control<QLineEdit>(u"txtBuyerFirstName"_s)->text(), u"Cy"_s);
    QLineEdit* street1 = window.control<QLineEdit>(u"txtBuyer1Street1"_s);
    QLineEdit* street2 = window.control<QLineEdit>(u"txtBuyerStreet2"_s);
    street1->clear();
    QTest::keyClicks(street1, u"a "_s);
    QTest::keyClicks(street2, u" b"_s);
    saveWindowScreenshot(window, u"qevFrmSynchronizeQuickBooks-resolve.png"_s);
    click(u"cmdSynchronizePerson"_s);
    EXPECT_TRUE(boxes.take().isEmpty());
    EXPECT_EQ(window.tabs()->currentIndex(), 3);
    ASSERT_EQ(window.PersonList->Count(), 1);
    EXPECT_EQ(window.PersonList->item(1)->address()->Street(), u"a   b"_s);
    EXPECT_EQ(window.PersonList->item(1)->address()->City(), u"Austin"_s);
    EXPECT_EQ(window.control<QLineEdit>(u"txtBuyerCity"_s)->text(), QString())
        << "the panel is cleared";
    saveWindowScreenshot(window, u"qevFrmSynchronizeQuickBooks-update-list.png"_s);

    click(u"cmdUpdate"_s);
    EXPECT_EQ(boxes.take(), QStringList{u"Success!|Updated!"_s});
    EXPECT_EQ(sync.sentCount, 1);
    EXPECT_EQ(window.PersonList->Count(), 0) << "the window starts over";
    EXPECT_TRUE(covered(u"fmeNotLoaded"_s));
}

TEST_F(SynchronizeQuickBooksTest, AResolutionOptionOpensThePanelOnTheSelectedPair)
{
    click(u"cmdLoad"_s);
    // A pair's empty row selects no pair and covers the panels; a resolution
    // option then opens them on the (empty) selected pair's record.
    clickRow(grid(u"grdUnsynchroniziedData"_s), 6);
    window.tabs()->setCurrentIndex(2);
    ASSERT_TRUE(covered(u"fmeNoResolution"_s));
    window.tabs()->setCurrentIndex(1);
    click(u"optUseQB"_s);
    EXPECT_EQ(window.person, window.personCompare->qbPerson());
    window.tabs()->setCurrentIndex(2);
    EXPECT_FALSE(covered(u"fmeNoResolution"_s));
    EXPECT_TRUE(window.control<QPushButton>(u"cmdSynchronizePerson"_s)->isVisible());
    EXPECT_EQ(window.control<QLineEdit>(u"txtBuyerLastName"_s)->text(), QString());
}

TEST_F(SynchronizeQuickBooksTest, AnSsnMissingADigitIsRefusedAndThePanelKept)
{
    click(u"cmdLoad"_s);
    window.tabs()->setCurrentIndex(2);
    QLineEdit* ssn = window.control<QLineEdit>(u"mskBuyerSSN"_s);
    ssn->clear();
    ssn->setCursorPosition(0);
    QTest::keyClicks(ssn, u"12345678"_s);
    click(u"cmdSynchronizePerson"_s);
    const QStringList shown = boxes.take();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().startsWith(u"Error.|"_s)) << shown.first().toStdString();
    EXPECT_EQ(window.PersonList->Count(), 0);
    EXPECT_EQ(window.tabs()->currentIndex(), 2);
    EXPECT_EQ(ssn->displayText(), u"123-45-678_"_s);
    EXPECT_EQ(window.control<QLineEdit>(u"txtBuyerLastName"_s)->text(), u"Adams"_s);
}

TEST_F(SynchronizeQuickBooksTest, OneSideForAllAndTheConfirmation)
{
    click(u"cmdLoad"_s);
    click(u"optUseTDXMInfo"_s);
    // The program's records with an SSN or a company name.
    EXPECT_EQ(window.PersonList->Count(), 2);
    EXPECT_EQ(grid(u"grdItemsToUpdate"_s)->rowCount(), 3);
    click(u"cmdDiffNext"_s);
    EXPECT_EQ(window.tabs()->currentIndex(), 3);

    boxes.answerNext(MessageBoxPort::Answer::No);
    click(u"optUseQBData"_s);
    EXPECT_EQ(boxes.take(),
              QStringList{u"Confirm Changes|Any changes you have already made will "
                          u"be lost if you continue. \r\nDo you wish to continue?"_s});
    EXPECT_EQ(window.PersonList->Count(), 2);
    EXPECT_EQ(grid(u"grdItemsToUpdate"_s)->rowCount(), 3);
    EXPECT_TRUE(window.control<QRadioButton>(u"optUseQBData"_s)->isChecked())
        << "the option just chosen stays marked";

    click(u"optUseQBData"_s);
    boxes.take();
    // The package's records with a first name or a company name.
    EXPECT_EQ(window.PersonList->Count(), 3);
}

TEST_F(SynchronizeQuickBooksTest, FailedEntriesStayMarkedWhileOthersLeave)
{
    click(u"cmdLoad"_s);
    for (int i = 1; i <= 5; ++i)
        window.PersonList->addPerson(
            *customer(u"Last"_s + QString::number(i), u"First"_s,
                      i % 2 == 0 ? u"12-345"_s : u"123-45-678"_s + QString::number(i)),
            {});
    click(u"cmdUpdate"_s);
    ASSERT_EQ(boxes.take().size(), 1);
    EXPECT_EQ(sync.sentCount, -1);
    ASSERT_TRUE(window.withErrs);
    EXPECT_EQ(*window.withErrs, (QList<qint32>{2, 4}));
    EXPECT_TRUE(window.control<QPushButton>(u"cmdRemoveErrors"_s)->isEnabled());
    QTableWidget* items = grid(u"grdItemsToUpdate"_s);
    EXPECT_EQ(items->item(2, 0)->foreground().color(), QColor(Qt::red)) << "failed: red";
    EXPECT_NE(items->item(3, 0)->foreground().color(), QColor(Qt::red));

    window.tabs()->setCurrentIndex(3);
    saveWindowScreenshot(window, u"qevFrmSynchronizeQuickBooks-errors.png"_s);
    grid(u"grdItemsToUpdate"_s)->setCurrentCell(3, 0);
    click(u"cmdRemove"_s);
    EXPECT_EQ(*window.withErrs, (QList<qint32>{2, 3}));
    EXPECT_EQ(window.PersonList->Count(), 4);
    click(u"cmdRemoveErrors"_s);
    EXPECT_EQ(window.PersonList->Count(), 2);
    EXPECT_EQ(window.PersonList->item(2)->LastName(), u"Last5"_s);
    click(u"cmdRemoveErrors"_s);
    EXPECT_EQ(window.PersonList->Count(), 2) << "a second press removes nothing";
    click(u"cmdUpdate"_s);
    EXPECT_EQ(boxes.take(), QStringList{u"Success!|Updated!"_s});
    EXPECT_EQ(sync.sentCount, 2);
}

TEST_F(SynchronizeQuickBooksTest, ARefusedUpdateKeepsTheList)
{
    sync.updateAnswer = false;
    click(u"cmdLoad"_s);
    click(u"optUseTDXMInfo"_s);
    click(u"cmdUpdate"_s);
    EXPECT_EQ(boxes.take(), QStringList{u"Error.|An Error Has Occured: \r\nQuickbooks Option is "
                                        u"not turned on."_s});
    EXPECT_EQ(window.PersonList->Count(), 2);
}

TEST_F(SynchronizeQuickBooksTest, VendorsAskBeforeTheFundTransferCompanyIsSent)
{
    sync.vendors = std::make_shared<qevClsCompanyCompareList>();
    auto transfers = std::make_shared<qevClsCompany>();
    transfers->companyid = 3;
    transfers->companyName = u"Transfers"_s;
    auto packageSide = std::make_shared<qevClsCompany>();
    packageSide->companyName = u"Transfers Inc"_s;
    sync.vendors->Add(packageSide, transfers);
    click(u"optVendor"_s);
    EXPECT_FALSE(window.control<QGroupBox>(u"fmeCompany"_s)->isHidden());
    EXPECT_TRUE(window.control<QGroupBox>(u"fmeCustomer"_s)->isHidden());
    click(u"cmdLoad"_s);
    EXPECT_EQ(grid(u"grdUnsynchroniziedData"_s)->rowCount(), 4);
    click(u"optUseTDXMInfo"_s);
    ASSERT_EQ(window.companyList->Count(), 1);
    boxes.answerNext(MessageBoxPort::Answer::No);
    click(u"cmdUpdate"_s);
    const QStringList asked = boxes.take();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked.first().startsWith(u"|Company: Transfers should not be modified"_s))
        << asked.first().toStdString();
    EXPECT_EQ(sync.sentCount, -1) << "No: nothing sent";
    click(u"cmdUpdate"_s);
    EXPECT_EQ(boxes.take().value(1), u"Success!|Updated!"_s);
    EXPECT_EQ(sync.sentCount, 1);
    EXPECT_EQ(window.kind(), qevFrmSynchronizeQuickBooks::Kind::Customer)
        << "the window starts over on customers";
}

TEST_F(SynchronizeQuickBooksTest, EditFillsThePanelWithoutClearingItFirst)
{
    click(u"cmdLoad"_s);
    clickRow(grid(u"grdUnsynchroniziedData"_s), 8);
    window.tabs()->setCurrentIndex(1);
    click(u"optUseQB"_s);
    click(u"cmdDiffNext"_s);
    click(u"cmdSynchronizePerson"_s);
    ASSERT_EQ(window.PersonList->Count(), 1);
    window.tabs()->setCurrentIndex(2);
    QLineEdit* street2 = window.control<QLineEdit>(u"txtBuyerStreet2"_s);
    QTest::keyClicks(street2, u"Apt 4"_s);

    window.tabs()->setCurrentIndex(3);
    grid(u"grdItemsToUpdate"_s)->setCurrentCell(1, 0);
    click(u"cmdEdit"_s);
    EXPECT_EQ(window.tabs()->currentIndex(), 2);
    EXPECT_EQ(window.control<QLineEdit>(u"txtBuyerCity"_s)->text(), u"Austin"_s);
    EXPECT_EQ(street2->text(), u"Apt 4"_s) << "the entry's panel leaves the second street box";
}

TEST_F(SynchronizeQuickBooksTest, AnAddKeepsTheRepeatedBoxesAndCoversOnlyAfterAnEdit)
{
    sync.vendors = std::make_shared<qevClsCompanyCompareList>();
    auto packageSide = std::make_shared<qevClsCompany>();
    packageSide->companyName = u"Able Parts Inc"_s;
    auto programSide = std::make_shared<qevClsCompany>();
    programSide->companyName = u"Able Parts"_s;
    sync.vendors->Add(packageSide, programSide);
    click(u"optVendor"_s);
    click(u"cmdLoad"_s);
    clickRow(grid(u"grdUnsynchroniziedData"_s), 1);
    window.tabs()->setCurrentIndex(2);
    ASSERT_FALSE(covered(u"fmeNoResolution"_s));
    QTest::keyClicks(window.control<QLineEdit>(u"txtCompanyStreet"_s), u"1 Main St"_s);
    QTest::keyClicks(window.control<QLineEdit>(u"txtcompanyCity"_s), u"Austin"_s);
    window.control<QComboBox>(u"cboCompanyState"_s)->setCurrentText(u"TX"_s);
    click(u"cmdSynchronizePerson"_s);
    ASSERT_EQ(window.companyList->Count(), 1);
    EXPECT_EQ(window.control<QLineEdit>(u"txtCompanyStreet"_s)->text(), u"1 Main St"_s);
    EXPECT_EQ(window.control<QComboBox>(u"cboCompanyState"_s)->currentText(), u"TX"_s);
    EXPECT_EQ(window.control<QLineEdit>(u"txtcompanyCity"_s)->text(), QString());
    EXPECT_EQ(window.control<QLineEdit>(u"txtCompanyCompanyName"_s)->text(), QString());
    window.tabs()->setCurrentIndex(2);
    EXPECT_FALSE(covered(u"fmeNoResolution"_s)) << "no cover after an Add outside an edit";

    window.tabs()->setCurrentIndex(3);
    grid(u"grdItemsToUpdate"_s)->setCurrentCell(1, 0);
    click(u"cmdEdit"_s);
    EXPECT_EQ(window.tabs()->currentIndex(), 2);
    EXPECT_EQ(window.companyList->Count(), 0);
    click(u"cmdSynchronizePerson"_s);
    EXPECT_EQ(window.companyList->Count(), 1);
    window.tabs()->setCurrentIndex(2);
    EXPECT_TRUE(covered(u"fmeNoResolution"_s)) << "the edited entry is back: covered";
}

TEST_F(SynchronizeQuickBooksTest, AnOtherNameAddKeepsStreetStateAndNames)
{
    sync.otherNames = std::make_shared<qevClsOtherNameCompareList>();
    auto db = std::make_shared<qevClsOtherName>();
    db->setLastName(u"Cole"_s);
    db->setFirstName(u"Cy"_s);
    db->address()->setStreet(u"2 Elm St"_s);
    db->address()->setCity(u"Waco"_s);
    sync.otherNames->Add(db, std::make_shared<qevClsOtherName>());
    click(u"optOther"_s);
    click(u"cmdLoad"_s);
    clickRow(grid(u"grdUnsynchroniziedData"_s), 1);
    window.tabs()->setCurrentIndex(2);
    ASSERT_EQ(window.control<QLineEdit>(u"txtOtherLastName"_s)->text(), u"Cole"_s);
    click(u"cmdSynchronizePerson"_s);
    ASSERT_EQ(window.otherlist->Count(), 1);
    EXPECT_EQ(window.control<QLineEdit>(u"txtOtherStreet"_s)->text(), u"2 Elm St"_s);
    EXPECT_EQ(window.control<QLineEdit>(u"txtOtherLastName"_s)->text(), u"Cole"_s);
    EXPECT_EQ(window.control<QLineEdit>(u"txtOtherFirstName"_s)->text(), u"Cy"_s);
    EXPECT_EQ(window.control<QLineEdit>(u"txtOtherCity"_s)->text(), QString());
}

TEST_F(SynchronizeQuickBooksTest, OtherNamesSortByEitherSide)
{
    sync.otherNames = std::make_shared<qevClsOtherNameCompareList>();
    for (const auto& [program, package] :
         {std::pair{u"Cole"_s, u"Able"_s}, std::pair{u"Adams"_s, u"Zed"_s}}) {
        auto db = std::make_shared<qevClsOtherName>();
        db->setLastName(program);
        auto qb = std::make_shared<qevClsOtherName>();
        qb->setLastName(package);
        sync.otherNames->Add(db, qb);
    }
    click(u"optOther"_s);
    click(u"cmdLoad"_s);
    QTableWidget* pairs = grid(u"grdUnsynchroniziedData"_s);
    ASSERT_EQ(pairs->rowCount(), 7);
    EXPECT_EQ(pairs->item(1, 0)->text(), u"  Cole"_s) << "in the facade's order";
    click(u"optSortByTDXM"_s);
    EXPECT_EQ(pairs->item(1, 0)->text(), u"  Adams"_s);
    click(u"optWB"_s);
    EXPECT_EQ(pairs->item(2, 0)->text(), u"  Able"_s);
    EXPECT_EQ(pairs->item(1, 0)->text(), u"  Cole"_s);
    EXPECT_EQ(pairs->item(2, 0)->foreground().color(), QColor(0, 128, 0));

    // A change of kind covers the grid; a sort draws it again and shows it.
    click(u"optVendor"_s);
    EXPECT_TRUE(covered(u"fmeNotLoaded"_s));
    EXPECT_FALSE(pairs->isVisible());
    click(u"optWB"_s);
    EXPECT_FALSE(covered(u"fmeNotLoaded"_s));
    EXPECT_TRUE(pairs->isVisible());
}

} // namespace

TEST_F(SynchronizeQuickBooksTest, ThePhoneBoxFollowsEveryChangeOfThePhoneChoice)
{
    const QStringList boxesInOrder{u"mskBuyerHomePhone"_s, u"mskBuyerPhoneWork"_s,
                                   u"mskBuyerPhoneOther"_s, u"mskPhone"_s, u"mskFax"_s};
    auto* phones = window.control<QComboBox>(u"cboPhone"_s);
    // Set by the program as well as picked by the user.
    for (const int chosen : {2, 4, 0}) {
        phones->setCurrentIndex(chosen);
        for (int i = 0; i < boxesInOrder.size(); ++i)
            EXPECT_EQ(window.control<QLineEdit>(boxesInOrder.at(i))->isHidden(), i != chosen)
                << boxesInOrder.at(i).toStdString() << " with item " << chosen;
    }
}

TEST_F(SynchronizeQuickBooksTest, ARefusedVendorUpdateAfterTheQuestionKeepsItsLines)
{
    sync.vendors = std::make_shared<qevClsCompanyCompareList>();
    auto transfers = std::make_shared<qevClsCompany>();
    transfers->companyid = 3;
    transfers->companyName = u"Transfers"_s;
    sync.vendors->Add(std::make_shared<qevClsCompany>(), transfers);
    sync.updateAnswer = false;
    click(u"optVendor"_s);
    click(u"cmdLoad"_s);
    click(u"optUseTDXMInfo"_s);
    ASSERT_EQ(window.companyList->Count(), 1);
    boxes.answerNext(MessageBoxPort::Answer::Yes);
    click(u"cmdUpdate"_s);
    const QStringList shown = boxes.take();
    ASSERT_EQ(shown.size(), 2);
    // The facade's messages follow the question's lines in the one list.
    EXPECT_EQ(shown.at(1),
              u"Error.|An Error Has Occured: \r\nCompany: Transfers should not be modified, it is "
              u"used for fund transfers between this companies account.\r\n   Do you wish to "
              u"Continue?\r\nQuickbooks Option is not turned on."_s);
    EXPECT_EQ(window.companyList->Count(), 1);
}
