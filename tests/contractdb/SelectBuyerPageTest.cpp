#include "common/fuvClsDataPair.h"
#include "contract/fuvClsAddress.h"
#include "contract/fuvClsCompany.h"
#include "contract/fuvClsContract.h"
#include "contract/fuvClsInsurance.h"
#include "contract/fuvClsPerson.h"
#include "contract/fuvClsPhone.h"
#include "contract/ui/fuvFrmBuyerPanel.h"
#include "contract/ui/fuvFrmSelectBuyer.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPhoneNumbers.h"
#include "platform/DbConnection.h"
#include "support/ScriptedMessageBox.h"
#include "support/TestDatabase.h"
#include "support/WindowTesting.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace SelectBuyerPageTest {

using Answer = MessageBoxPort::Answer;

class SelectBuyerPage : public ::testing::Test {
protected:
    TestDatabase db;
    ScriptedMessageBox boxes;
    fuvFrmSelectBuyer page;
    QSharedPointer<fuvClsContract> contract = QSharedPointer<fuvClsContract>::create();

    void SetUp() override
    {
        db.connect()->execute(QStringLiteral(
            "INSERT INTO tblPerson (ID, Social_Security_Number, First_Name, Last_Name, City, "
            "State, Zip_Code, EditSequence) VALUES (41, '123-45-6789', 'ANA', 'GARZA', 'TYLER', "
            "'TX', '75701', 3)"));
        page.setContract(contract);
        page.show();
        page.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&page));
    }
    QLineEdit* box(const char* name) const
    {
        return page.findChild<QLineEdit*>(QString::fromLatin1(name));
    }
    void typeSsn(const char* boxName, const char* digits) const
    {
        QLineEdit* ssn = box(boxName);
        ssn->setFocus();
        ssn->selectAll();
        QTest::keyClicks(ssn, QString::fromLatin1(digits));
    }
};

TEST_F(SelectBuyerPage, CoveragesAreOfferedNoneThenLiabilityThenFull)
{
    auto* coverage = page.findChild<QComboBox*>(QStringLiteral("cboInsuranceCoverage"));
    QStringList items;
    for (int i = 0; i < coverage->count(); ++i)
        items << coverage->itemText(i);
    EXPECT_EQ(items, QStringList({QString(), QStringLiteral("None"), QStringLiteral("Liability"),
                                  QStringLiteral("Full")}));
    coverage->setCurrentIndex(3);
    EXPECT_EQ(contract->Insurance()->Coverage()->key(), 2);
    coverage->setCurrentIndex(0);
    EXPECT_EQ(contract->Insurance()->Coverage()->key(), -1);
}

TEST_F(SelectBuyerPage, AStoredCustomerIsTakenOverLockedAndANewOneOpensForEntry)
{
    typeSsn("mskBuyer1SSN", "123456789");
    EXPECT_EQ(contract->Buyer1()->id(), 41);
    EXPECT_EQ(contract->Buyer1()->FirstName(), QStringLiteral("Ana"));
    EXPECT_EQ(box("txtBuyer1LastName")->text(), QStringLiteral("Garza"));
    auto* edit = page.findChild<QCheckBox*>(QStringLiteral("chkBuyer1Edit"));
    EXPECT_TRUE(edit->isVisible());
    EXPECT_FALSE(edit->isChecked());
    EXPECT_TRUE(page.buyerPanel(1)->locked());
    WindowTesting::saveScreenshot(page, QStringLiteral("contract-wizard-buyers-page.png"));

    // Ticking Edit Customer asks first; No keeps the lock.
    boxes.answerNext(Answer::No);
    QTest::mouseClick(edit, Qt::LeftButton);
    EXPECT_EQ(boxes.shown().last().title, QStringLiteral("Edit Customer Information?"));
    EXPECT_TRUE(page.buyerPanel(1)->locked());

    typeSsn("mskBuyer2SSN", "987654321");
    EXPECT_EQ(contract->Buyer2()->id(), -1);
    EXPECT_EQ(contract->Buyer2()->SSN(), QStringLiteral("987-65-4321"));
    EXPECT_FALSE(page.buyerPanel(2)->locked());
    EXPECT_FALSE(page.findChild<QCheckBox*>(QStringLiteral("chkBuyer2Edit"))->isVisible());
}

// A stored customer given a number no customer has: Yes keeps the customer
// with the new number, No makes the particulars a new customer's.
TEST_F(SelectBuyerPage, ANewNumberForAStoredCustomerAsksWhetherToChangeIt)
{
    const struct {
        const char* typed;
        const char* shownOld;
        Answer answer;
        qint32 id;
        qint32 editSequence;
        const char* qbid;
        bool locked;
    } cases[] = {
        {"111223333", "123-45-6789", Answer::Yes, 41, 3, "QB-41", true},
        {"111224444", "111-22-3333", Answer::No, -1, 0, "", false},
    };
    typeSsn("mskBuyer1SSN", "123456789");
    ASSERT_EQ(contract->Buyer1()->id(), 41);
    contract->Buyer1()->setQbid(QStringLiteral("QB-41"));
    for (const auto& c : cases) {
        boxes.clear();
        boxes.answerNext(c.answer);
        typeSsn("mskBuyer1SSN", c.typed);
        ASSERT_EQ(boxes.shown().size(), 1) << c.typed;
        EXPECT_TRUE(boxes.shown().at(0).title.isEmpty());
        EXPECT_TRUE(boxes.shown().at(0).text.startsWith(
            QStringLiteral("Do you wish to change customer with SSN ") +
            QString::fromLatin1(c.shownOld) + QStringLiteral(" to ")))
            << boxes.shown().at(0).text.toStdString();
        const QSharedPointer<fuvClsPerson> buyer = contract->Buyer1();
        EXPECT_EQ(buyer->id(), c.id) << c.typed;
        EXPECT_EQ(buyer->EditSequence(), c.editSequence) << c.typed;
        EXPECT_EQ(buyer->qbid(), QString::fromLatin1(c.qbid)) << c.typed;
        EXPECT_EQ(buyer->LastName(), QStringLiteral("Garza")) << c.typed;
        EXPECT_EQ(page.buyerPanel(1)->locked(), c.locked) << c.typed;
    }
}

TEST_F(SelectBuyerPage, TheSameNumberForBothBuyersIsRefusedOnLeaving)
{
    typeSsn("mskBuyer1SSN", "123456789");
    typeSsn("mskBuyer2SSN", "123456789");
    box("mskBuyer1SSN")->setFocus();
    QApplication::processEvents();
    ASSERT_FALSE(boxes.shown().isEmpty());
    EXPECT_EQ(boxes.shown().last().title, QStringLiteral("Invalid Social Security Number   "));
    // One message, for the box being left; the focus goes back to it.
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown().last().text.startsWith(QStringLiteral("Buyer 1 and Customer 2")));
    EXPECT_EQ(QApplication::focusWidget(), box("mskBuyer2SSN"));

    // Enter in a partly typed box (Next is not the default then) runs the
    // same check and leaves the focus where it is.
    boxes.clear();
    QLineEdit* second = box("mskBuyer2SSN");
    second->setCursorPosition(11);
    QTest::keyClick(second, Qt::Key_Backspace);
    QTest::keyClick(second, Qt::Key_Return);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown().last().text.startsWith(QStringLiteral("Buyer 1 and Customer 2")));
    EXPECT_EQ(QApplication::focusWidget(), second);
}

TEST_F(SelectBuyerPage, NamesAreKeptByTheContractsRulesAndLimitedToFiftyCharacters)
{
    typeSsn("mskBuyer1SSN", "555443333");
    QLineEdit* first = box("txtBuyer1FirstName");
    first->setFocus();
    QTest::keyClicks(first, QStringLiteral("mary  ann"));
    EXPECT_EQ(first->text(), QStringLiteral("mary  ann")); // not redrawn while typing
    box("txtBuyer1City")->setFocus();
    EXPECT_EQ(first->text(), QStringLiteral("Mary Ann"));
    for (const char* name :
         {"txtBuyer1LastName", "txtBuyer1City", "txtBuyer2LastName", "txtBuyer2City"})
        EXPECT_EQ(box(name)->maxLength(), 50) << name;
}

// Leaving a phone box writes it even when it is not filled out: one left
// untouched stores its empty form, as the insurance phones do.
TEST_F(SelectBuyerPage, APhoneBoxLeftEmptyStoresItsEmptyForm)
{
    typeSsn("mskBuyer1SSN", "555443333");
    const QSharedPointer<fuvClsPerson> buyer = contract->Buyer1();
    const char* order[] = {"mskBuyer1HomePhone", "mskBuyer1WorkPhone", "mskBuyer1MiscPhone",
                           "txtBuyer1Street"};
    for (const char* name : order) {
        ASSERT_NE(box(name), nullptr) << name;
        box(name)->setFocus();
    }
    const QString empty = QStringLiteral("(___) ___-____");
    EXPECT_EQ(buyer->HomePhone()->Number(), empty);
    EXPECT_EQ(buyer->WorkPhone()->Number(), empty);
    EXPECT_EQ(buyer->MiscPhone()->Number(), empty);
}

// Any character other than a digit is the separator in a date of birth too,
// as in the insurance expiration.
TEST_F(SelectBuyerPage, AnyOtherCharacterInADateOfBirthMovesToTheNextDatePart)
{
    typeSsn("mskBuyer1SSN", "555443333");
    typeSsn("mskBuyer2SSN", "555443334");
    for (const char* name : {"dtpBuyer1DateOfBirth", "dtpBuyer2DateOfBirth"}) {
        auto* birth = page.findChild<QDateEdit*>(QString::fromLatin1(name));
        ASSERT_NE(birth, nullptr) << name;
        ASSERT_TRUE(birth->isEnabled()) << name;
        birth->setFocus();
        QApplication::processEvents();
        const int section = birth->currentSectionIndex();
        ASSERT_LE(section, birth->sectionCount() - 3) << name;
        const QDate before = birth->date();
        QTest::keyClick(birth, Qt::Key_Period);
        EXPECT_EQ(birth->currentSectionIndex(), section + 1) << name;
        QTest::keyClick(birth, Qt::Key_Minus);
        EXPECT_EQ(birth->currentSectionIndex(), section + 2) << name;
        EXPECT_EQ(birth->date(), before) << name;
    }
}

TEST_F(SelectBuyerPage, TheLicenceBoxTakesCapitalLettersAndDigitsOnlyAndWritesOnLeaving)
{
    const struct {
        const char* ssnBox;
        const char* digits;
        const char* licenceBox;
        const char* nextBox;
        QSharedPointer<fuvClsPerson> (fuvClsContract::*buyer)() const;
    } buyers[] = {{"mskBuyer1SSN", "555443333", "mskBuyer1DriverLicense", "txtBuyer1FirstName",
                   &fuvClsContract::Buyer1},
                  {"mskBuyer2SSN", "555443334", "mskBuyer2DriverLicense", "txtBuyer2FirstName",
                   &fuvClsContract::Buyer2}};
    for (const auto& buyer : buyers) {
        SCOPED_TRACE(buyer.licenceBox);
        typeSsn(buyer.ssnBox, buyer.digits);
        QLineEdit* licence = box(buyer.licenceBox);
        licence->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(licence, QStringLiteral("tx-12 b.7"));
        EXPECT_EQ(licence->text(), QStringLiteral("TX12B7"));
        EXPECT_TRUE(((*contract).*buyer.buyer)()->DriverLicense().isEmpty()); // written on leaving
        box(buyer.nextBox)->setFocus();
        EXPECT_EQ(((*contract).*buyer.buyer)()->DriverLicense(), QStringLiteral("TX12B7"));
        licence->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(licence, QString(25, QLatin1Char('9')));
        EXPECT_EQ(licence->text(), QString(20, QLatin1Char('9')));
    }
}

TEST_F(SelectBuyerPage, TheHeaderBandsAndTheirBoxesShowTheTitleBarColours)
{
    const QPalette system = QApplication::palette();
    for (const char* name :
         {"lblBuyer1", "chkBuyer1Edit", "lblBuyer2", "chkBuyer2Edit", "chkBuyer2IncludeOnTitle"}) {
        auto* band = page.findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(band, nullptr) << name;
        EXPECT_TRUE(band->autoFillBackground()) << name;
        EXPECT_EQ(band->palette().color(QPalette::Window),
                  system.color(QPalette::Active, QPalette::Highlight))
            << name;
        EXPECT_EQ(band->palette().color(QPalette::WindowText),
                  system.color(QPalette::Active, QPalette::HighlightedText))
            << name;
    }
}

TEST_F(SelectBuyerPage, ANewPageWorksOnAnEmptyContractOfItsOwn)
{
    fuvFrmSelectBuyer fresh;
    ASSERT_NE(fresh.Contract(), nullptr);
    EXPECT_EQ(page.Contract(), contract);
    ASSERT_NE(fresh.Buyer1(), nullptr);
    EXPECT_TRUE(fresh.Buyer1()->IncludeOnTitle()); // the refresh has run against it
    EXPECT_NE(fresh.Buyer1(), contract->Buyer1());
}

TEST_F(SelectBuyerPage, ReadOnlyLocksBothBuyersAndTheInsurance)
{
    page.setReadOnly(true);
    EXPECT_FALSE(page.buyerPanel(1)->isEnabled());
    EXPECT_FALSE(page.findChild<QFrame*>(QStringLiteral("fraInsurance"))->isEnabled());
    EXPECT_TRUE(page.findChild<QPushButton*>(QStringLiteral("cmdEditContract"))->isVisible());
    page.setReadOnly(false);
    EXPECT_TRUE(page.buyerPanel(1)->isEnabled());
    EXPECT_TRUE(page.buyerPanel(1)->locked());
}

} // namespace SelectBuyerPageTest

namespace SelectBuyerPageTest {

TEST_F(SelectBuyerPage, SearchCopiesTheChosenCustomerIntoTheBuyer)
{
    auto* search1 = page.findChild<QPushButton*>(QStringLiteral("cmdBuyer1Search"));
    ASSERT_NE(search1, nullptr);
    // Without a chooser the buttons are not offered.
    EXPECT_FALSE(search1->isVisible());
    ASSERT_NE(page.person(), nullptr);
    EXPECT_EQ(page.person()->id(), -1);

    std::shared_ptr<qevClsPerson> offered;
    int asked = 0;
    page.setCustomerChooser([&] {
        ++asked;
        return offered;
    });
    EXPECT_TRUE(search1->isVisible());
    // Its place in the tab order: after Edit Customer, before the number.
    search1->setFocus();
    QTest::keyClick(search1, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), box("mskBuyer1SSN"));
    box("mskBuyer1SSN")->setFocus();
    QTest::keyClick(box("mskBuyer1SSN"), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), search1);

    // Closed without a choice, or a customer never stored: nothing changes.
    search1->click();
    offered = std::make_shared<qevClsPerson>();
    offered->setFirstName(QStringLiteral("NOBODY"));
    search1->click();
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(contract->Buyer1()->FirstName().isEmpty());

    // A customer without a number: the fields stay as copied.
    offered->setId(57);
    offered->setFirstName(QStringLiteral("LUIS"));
    offered->setLastName(QStringLiteral("PENA"));
    offered->setEditSequence(4);
    offered->setBirthDate(QDate(1980, 5, 6));
    offered->address()->setCity(QStringLiteral("WACO"));
    offered->address()->setState(QStringLiteral("TX"));
    offered->address()->setZip(QStringLiteral("76701"));
    offered->OtherPhone()->setNumber(QStringLiteral("(254) 555-0101"));
    search1->click();
    const auto buyer = contract->Buyer1();
    EXPECT_EQ(buyer->id(), 57);
    EXPECT_EQ(buyer->Name(), QStringLiteral("Luis Pena")); // the contract's name rules
    EXPECT_EQ(buyer->EditSequence(), 4);
    EXPECT_EQ(buyer->DateOfBirth(), QDate(1980, 5, 6));
    EXPECT_EQ(buyer->address()->City(), QStringLiteral("Waco"));
    EXPECT_EQ(buyer->MiscPhone()->Number(), QStringLiteral("(254) 555-0101"));

    // A stored customer with a number: the number box shows it and the
    // buyer becomes the customer as stored.
    auto stored = std::make_shared<qevClsPerson>();
    stored->setId(41);
    stored->setSSN(QStringLiteral("123-45-6789"));
    stored->setFirstName(QStringLiteral("ANA"));
    stored->setLastName(QStringLiteral("GARZA"));
    offered = stored;
    search1->click();
    EXPECT_EQ(page.person(), stored);
    EXPECT_EQ(box("mskBuyer1SSN")->text(), QStringLiteral("123-45-6789"));
    EXPECT_EQ(contract->Buyer1()->id(), 41);
    EXPECT_EQ(contract->Buyer1()->address()->City(), QStringLiteral("Tyler"));

    // Buyer 2's Search comes between Edit Customer and the number as well
    // (usable while buyer 2's particulars are open).
    typeSsn("mskBuyer2SSN", "555443334");
    auto* search2 = page.findChild<QPushButton*>(QStringLiteral("cmdBuyer2Search"));
    ASSERT_TRUE(search2->isEnabled());
    search2->setFocus();
    QTest::keyClick(search2, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), box("mskBuyer2SSN"));
    QTest::keyClick(box("mskBuyer2SSN"), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), search2);

    // Buyer 1's Search lies outside buyer 1's frame: read-only mode leaves it
    // usable, while buyer 2's goes with buyer 2's particulars.
    page.setReadOnly(true);
    EXPECT_FALSE(page.buyerPanel(1)->isEnabled());
    EXPECT_FALSE(page.buyerPanel(1)->isAncestorOf(search1));
    EXPECT_TRUE(search1->isEnabled());
    EXPECT_FALSE(page.findChild<QPushButton*>(QStringLiteral("cmdBuyer2Search"))->isEnabled());
    offered = std::make_shared<qevClsPerson>();
    offered->setId(58);
    offered->setFirstName(QStringLiteral("ROSA"));
    search1->click();
    EXPECT_EQ(contract->Buyer1()->id(), 58);
    EXPECT_EQ(contract->Buyer1()->FirstName(), QStringLiteral("Rosa"));
}

} // namespace SelectBuyerPageTest

namespace SelectBuyerPageTest {

TEST_F(SelectBuyerPage, TheBuyersAndTheInsuranceAreTheContractsOwn)
{
    auto second = QSharedPointer<fuvClsPerson>::create();
    second->setFirstName(QStringLiteral("MARTA"));
    page.setBuyer2(second);
    EXPECT_EQ(contract->Buyer2(), second);
    EXPECT_EQ(page.Buyer2(), second);
    EXPECT_EQ(box("txtBuyer2FirstName")->text(), QStringLiteral("Marta"));

    const QSharedPointer<fuvClsPerson> before = contract->Buyer1();
    page.setBuyer1(nullptr);
    ASSERT_NE(page.Buyer1(), nullptr);
    EXPECT_NE(page.Buyer1(), before);
    EXPECT_EQ(page.Buyer1(), contract->Buyer1());
    EXPECT_EQ(page.Insurance(), contract->Insurance());
}

} // namespace SelectBuyerPageTest

namespace SelectBuyerPageTest {

TEST_F(SelectBuyerPage, AFieldTakingTheFocusSelectsItsTextOrOpensItsList)
{
    typeSsn("mskBuyer1SSN", "555443333"); // a new customer: open for entry
    QLineEdit* first = box("txtBuyer1FirstName");
    first->setFocus();
    QTest::keyClicks(first, QStringLiteral("mary"));
    box("txtBuyer1City")->setFocus();
    first->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(first->selectedText(), QStringLiteral("Mary"));

    // Letters in the state list pick a state; only the phone boxes turn
    // letters into keypad digits.
    auto* state = page.findChild<QComboBox*>(QStringLiteral("cboBuyer1State"));
    QTest::keyClick(state, Qt::Key_N);
    EXPECT_EQ(state->currentText(), QStringLiteral("NC"));
    QLineEdit* home = box("mskBuyer1HomePhone");
    home->setFocus();
    home->setCursorPosition(1);
    QTest::keyClick(home, Qt::Key_K);
    EXPECT_TRUE(home->text().startsWith(QStringLiteral("(5"))) << home->text().toStdString();

    state->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(state->view()->isVisible());
    state->hidePopup();
}

} // namespace SelectBuyerPageTest

namespace SelectBuyerPageTest {

TEST_F(SelectBuyerPage, TheInsuranceFieldsSelectOpenAndTakeKeypadLetters)
{
    QLineEdit* policy = box("txtInsurancePolicyNumber");
    policy->setFocus();
    QTest::keyClicks(policy, QStringLiteral("AB12"));
    box("txtInsuranceCompany")->setFocus();
    policy->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(policy->selectedText(), QStringLiteral("AB12"));

    QLineEdit* agentPhone = box("mskInsuranceAgentPhone");
    agentPhone->setFocus();
    agentPhone->setCursorPosition(1);
    QTest::keyClick(agentPhone, Qt::Key_K);
    EXPECT_TRUE(agentPhone->text().startsWith(QStringLiteral("(5")))
        << agentPhone->text().toStdString();

    auto* coverage = page.findChild<QComboBox*>(QStringLiteral("cboInsuranceCoverage"));
    coverage->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(coverage->view()->isVisible());
    coverage->hidePopup();
    // Typing completes the coverage from the list.
    QTest::keyClick(coverage, Qt::Key_F);
    EXPECT_EQ(coverage->currentText(), QStringLiteral("Full"));
    EXPECT_EQ(contract->Insurance()->Coverage()->key(), 2);
}

} // namespace SelectBuyerPageTest

namespace SelectBuyerPageTest {

TEST_F(SelectBuyerPage, BuyerTwoIsTakenOverUnderTheHourglass)
{
    bool hourglass = false;
    QObject::connect(contract.data(), &fuvClsContract::Change, &page, [&] {
        if (contract->Buyer2()->id() == 41 && QApplication::overrideCursor() != nullptr)
            hourglass = QApplication::overrideCursor()->shape() == Qt::WaitCursor;
    });
    typeSsn("mskBuyer2SSN", "123456789");
    EXPECT_EQ(contract->Buyer2()->id(), 41);
    EXPECT_TRUE(hourglass);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(SelectBuyerPage, InsuranceBoxesLeftEmptyStoreTheirEmptyForms)
{
    box("mskInsuranceCompanyPhone")->setFocus();
    box("txtInsuranceAgent")->setFocus();
    box("mskInsuranceAgentPhone")->setFocus();
    box("txtInsurancePolicyNumber")->setFocus();
    EXPECT_EQ(contract->Insurance()->Company()->Phone()->Number(),
              QStringLiteral("(___) ___-____"));
    EXPECT_EQ(contract->Insurance()->Agent()->Phone()->Number(), QStringLiteral("(___) ___-____"));
}

// A phone number the page shows goes back into the contract as its box shows
// it, literals and prompts included; a short number keeps its places at the
// right.
TEST_F(SelectBuyerPage, APhoneShownGoesBackIntoTheContractInItsBoxsForm)
{
    auto other = QSharedPointer<fuvClsContract>::create();
    other->Insurance()->Company()->Phone()->setNumber(QStringLiteral("9035550100"));
    other->Insurance()->Agent()->Phone()->setNumber(QStringLiteral("903555"));
    other->Insurance()->Company()->setName(QStringLiteral("Lone Star Mutual"));
    page.setContract(other);
    EXPECT_EQ(other->Insurance()->Company()->Phone()->Number(), QStringLiteral("(903) 555-0100"));
    EXPECT_EQ(other->Insurance()->Agent()->Phone()->Number(), QStringLiteral("(___) _90-3555"));
    EXPECT_EQ(other->Insurance()->Company()->Name(), QStringLiteral("Lone Star Mutual"));
    EXPECT_EQ(box("txtInsuranceCompany")->text(), QStringLiteral("Lone Star Mutual"));
}

TEST_F(SelectBuyerPage, AnyOtherCharacterInTheExpirationMovesToTheNextDatePart)
{
    auto* expiration = page.findChild<QDateEdit*>(QStringLiteral("dtpInsuranceExpiration"));
    expiration->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(expiration->currentSection(), QDateTimeEdit::MonthSection);
    const QDate before = expiration->date();
    QTest::keyClick(expiration, Qt::Key_A);
    EXPECT_EQ(expiration->currentSection(), QDateTimeEdit::DaySection);
    EXPECT_EQ(expiration->date(), before);
}

// The expiration takes a date typed at full speed, one after the other, and
// stores it on leaving; a date in the past is stored as typed, since the page
// does not compare the expiry with today.
TEST_F(SelectBuyerPage, AnExpirationTypedIsStoredAsTypedEvenInThePast)
{
    auto* expiration = page.findChild<QDateEdit*>(QStringLiteral("dtpInsuranceExpiration"));
    const struct {
        const char* typed;
        QDate date;
    } cases[] = {{"11/01/2026", QDate(2026, 11, 1)},
                 {"12/28/2027", QDate(2027, 12, 28)},
                 {"3/5/2027", QDate(2027, 3, 5)},
                 {"12282021", QDate(2021, 12, 28)}};
    for (const auto& c : cases) {
        expiration->setFocus();
        QTest::keyClicks(expiration, QString::fromLatin1(c.typed));
        QTest::keyClick(expiration, Qt::Key_Tab);
        EXPECT_FALSE(expiration->hasFocus()) << c.typed;
        EXPECT_EQ(expiration->date(), c.date) << c.typed;
        EXPECT_EQ(contract->Insurance()->Expiration(), c.date) << c.typed;
    }
}

TEST_F(SelectBuyerPage, LeavingReadOnlyAsksAboutATickedBoxOfAHiddenPage)
{
    typeSsn("mskBuyer1SSN", "123456789");
    boxes.answerNext(Answer::Yes);
    QTest::mouseClick(page.findChild<QCheckBox*>(QStringLiteral("chkBuyer1Edit")), Qt::LeftButton);
    ASSERT_FALSE(page.buyerPanel(1)->locked());
    page.setReadOnly(true);
    page.hide();
    boxes.clear();
    boxes.answerNext(Answer::No);
    page.setReadOnly(false);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().last().title, QStringLiteral("Edit Customer Information?"));
    EXPECT_TRUE(page.buyerPanel(1)->locked());
}

} // namespace SelectBuyerPageTest
