#include "parties/ui/qevFrmEnterCustomerInfo.h"

#include "PartyWindowsFixture.h"
#include "common/qevClsLongList.h"
#include "parties/PersonReceiver.h"
#include "parties/SharedParties.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsPerson.h"
#include "platform/DbConnection.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

class FakePersonReceiver final : public PersonReceiver {
public:
    void receivePerson(qint32 passTo, std::shared_ptr<qevClsPerson> person) override
    {
        codes.append(passTo);
        persons.append(std::move(person));
    }
    QList<qint32> codes;
    QList<std::shared_ptr<qevClsPerson>> persons;
};

class EnterCustomerInfoTest : public PartyWindowsFixture {
protected:
    void SetUp() override
    {
        SharedParties::program().reset();
        window = std::make_unique<qevFrmEnterCustomerInfo>(client, admin);
        window->setAction(1);
        window->setReceiver(&receiver);
    }
    QLineEdit* box(const QString& name) const { return window->findChild<QLineEdit*>(name); }
    void click(const QString& name) const
    {
        QTest::mouseClick(window->findChild<QPushButton*>(name), Qt::LeftButton);
    }
    void typeSSN(const QString& digits) const
    {
        QLineEdit* ssn = box(u"mskBuyerSSN"_s);
        ssn->setFocus();
        ssn->home(false);
        QTest::keyClicks(ssn, digits);
    }

    FakePersonReceiver receiver;
    std::unique_ptr<qevFrmEnterCustomerInfo> window;
};

} // namespace

TEST_F(EnterCustomerInfoTest, ACompleteSsnChoosesItsCustomerAndADeletedDigitClearsTheForm)
{
    const qint32 id = addCustomer(u"Ann"_s, u"Smith"_s, u"123-45-6789"_s, {}, u"Austin"_s);
    window->show();
    typeSSN(u"12345678"_s);
    EXPECT_EQ(window->person()->id(), -1); // an incomplete SSN looks nothing up
    QTest::keyClicks(box(u"mskBuyerSSN"_s), u"9"_s);
    EXPECT_EQ(window->person()->id(), id);
    EXPECT_EQ(box(u"txtBuyerFirstName"_s)->text(), u"Ann"_s);
    EXPECT_EQ(box(u"txtBuyerCity"_s)->text(), u"Austin"_s);
    EXPECT_TRUE(window->filledFromSelection());
    saveScreenshot(*window, u"qevFrmEnterCustomerInfo.png"_s);

    QTest::keyClick(box(u"mskBuyerSSN"_s), Qt::Key_Backspace);
    EXPECT_EQ(window->person()->id(), -1);
    EXPECT_TRUE(box(u"txtBuyerFirstName"_s)->text().isEmpty());
    EXPECT_TRUE(box(u"txtBuyerCity"_s)->text().isEmpty());
    EXPECT_FALSE(window->filledFromSelection());
}

TEST_F(EnterCustomerInfoTest, AQueuedCloseDoesNotRunInsideTheFillFromAFoundSsn)
{
    addCustomer(u"Ann"_s, u"Smith"_s, u"123-45-6789"_s, {}, u"Austin"_s);
    window->show();
    typeSSN(u"12345678"_s);
    // A close the clerk asked for just before the last digit: the fill that
    // digit starts lets events run, and the window must not go under it.
    QCoreApplication::postEvent(window.get(), new QCloseEvent);
    QTest::keyClicks(box(u"mskBuyerSSN"_s), u"9"_s);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(box(u"txtBuyerFirstName"_s)->text(), u"Ann"_s);
    EXPECT_TRUE(window->filledFromSelection());
}

TEST_F(EnterCustomerInfoTest, BecomingTheActiveWindowAgainPutsTheFocusInTheCompanyName)
{
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    box(u"mskBuyerSSN"_s)->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), box(u"mskBuyerSSN"_s));
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_EQ(QApplication::focusWidget(), box(u"txtCustomerCompanyName"_s));
}

TEST_F(EnterCustomerInfoTest, CompanyTypeAheadCompletesTheTailAndBackspaceStopsCompletion)
{
    const qint32 id = addCustomer({}, {}, {}, u"Acme Tools"_s, u"Waco"_s);
    addCustomer({}, {}, {}, u"Bolt Brothers"_s);
    window->show();
    QLineEdit* company = box(u"txtCustomerCompanyName"_s);
    QTest::keyClicks(company, u"Ac"_s);
    EXPECT_EQ(company->text(), u"Acme Tools"_s);
    EXPECT_EQ(company->selectedText(), u"me Tools"_s);
    EXPECT_EQ(window->person()->id(), id);
    EXPECT_EQ(box(u"txtBuyerCity"_s)->text(), u"Waco"_s);
    QTest::keyClick(company, Qt::Key_Backspace);
    EXPECT_EQ(company->text(), u"Ac"_s);
    EXPECT_EQ(window->person()->id(), id);
    EXPECT_EQ(box(u"mskBuyerSSN"_s)->displayText(), u"___-__-____"_s);
}

TEST_F(EnterCustomerInfoTest, SearchFindingNobodySaysSoAndClearsEveryBox)
{
    addCustomer(u"Ann"_s, u"Smith"_s);
    window->show();
    QTest::keyClicks(box(u"txtBuyerFirstName"_s), u"Zed"_s);
    QTest::keyClicks(box(u"txtBuyerLastName"_s), u"Nobody"_s);
    QTest::keyClicks(box(u"txtCustomerCompanyName"_s), u"Qq"_s);
    click(u"cmdLookUpCustomer"_s);
    EXPECT_EQ(shownBoxes(), QStringList{u"|No Customer Found with name: Zed Nobody"_s});
    EXPECT_TRUE(box(u"txtBuyerFirstName"_s)->text().isEmpty());
    EXPECT_TRUE(box(u"txtCustomerCompanyName"_s)->text().isEmpty());
}

TEST_F(EnterCustomerInfoTest, SearchFindingOneFillsThroughItsSsnAndSeveralOpenTheList)
{
    const qint32 ann = addCustomer(u"Ann"_s, u"Smith"_s, u"123-45-6789"_s);
    const qint32 bob = addCustomer(u"Bob"_s, u"Smith"_s);
    window->show();
    QTest::keyClicks(box(u"txtBuyerFirstName"_s), u"An"_s);
    click(u"cmdLookUpCustomer"_s);
    EXPECT_EQ(window->person()->id(), ann);
    EXPECT_EQ(box(u"mskBuyerSSN"_s)->displayText(), u"123-45-6789"_s);
    EXPECT_EQ(box(u"txtBuyerFirstName"_s)->text(), u"Ann"_s);

    box(u"txtBuyerFirstName"_s)->clear();
    box(u"txtBuyerLastName"_s)->setText(u"Smi"_s);
    // The program's results window lists them in its person layout, with
    // the current row's details below the grid.
    whenModal("QDialog", [](QWidget* results) {
        EXPECT_STREQ(results->metaObject()->className(), "qevFrmQueryResults");
        auto* grid = results->findChild<QTableWidget*>(u"grdResults"_s);
        auto* details = results->findChild<QWidget*>(u"fmePerson"_s);
        if (!grid || !details) {
            static_cast<QDialog*>(results)->reject();
            return;
        }
        EXPECT_TRUE(details->isVisible());
        EXPECT_EQ(grid->rowCount(), 2);
        grid->setCurrentCell(1, 0);
        saveScreenshot(*results, u"qevFrmQueryResults-customers.png"_s);
        QTest::mouseClick(results->findChild<QPushButton*>(u"cmdOK"_s), Qt::LeftButton);
    });
    click(u"cmdLookUpCustomer"_s);
    EXPECT_EQ(window->person()->id(), bob);
    EXPECT_EQ(box(u"txtBuyerFirstName"_s)->text(), u"Bob"_s);
}

TEST_F(EnterCustomerInfoTest, OkOutcomes)
{
    struct Case {
        const char* what;
        bool allowNew;
        qint32 action;
        bool choose;  // choose Ann by her SSN first
        bool change;  // then change her city
        bool confirm; // the answer in the review
        bool closes;
        qint64 addedRows;
        QString message;    // the last box shown, "title|text"
        QString storedCity; // Ann's city afterwards
    };
    const QString title = MessageBox::programTitle();
    const QList<Case> cases{
        {"nothing chosen, new barred", false, 1, false, false, false, false, 0,
         u"Error.|Please select an existing person"_s, u"Austin"_s},
        {"nothing chosen, new allowed", true, 1, false, false, false, true, 1,
         title + u"|Customer Added."_s, u"Austin"_s},
        {"chosen unchanged, select", true, 1, true, false, false, true, 0, {}, u"Austin"_s},
        {"chosen unchanged, edit", true, 2, true, false, false, true, 0,
         title + u"|Customer Edited."_s, u"Austin"_s},
        {"chosen changed, confirmed", true, 1, true, true, true, true, 0,
         title + u"|Customer Edited."_s, u"Dallas"_s},
        {"chosen changed, cancelled", true, 1, true, true, false, false, 0, {}, u"Austin"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        db.connect()->execute(u"DELETE FROM tblPerson WHERE ID > 0"_s);
        ScriptedMessageBox caseBoxes;
        const qint32 ann = addCustomer(u"Ann"_s, u"Smith"_s, u"123-45-6789"_s, {}, u"Austin"_s);
        const qint64 before = count(u"tblPerson"_s);
        FakePersonReceiver fake;
        qevFrmEnterCustomerInfo w(client, admin);
        w.setAction(c.action);
        w.setAllowNew(c.allowNew);
        w.setPassTo(9);
        w.setReceiver(&fake);
        w.show();
        auto find = [&w](const QString& name) {
            return w.findChild<QLineEdit*>(name);
        };
        if (c.choose) {
            QTest::keyClicks(find(u"mskBuyerSSN"_s), u"123456789"_s);
            ASSERT_EQ(w.person()->id(), ann);
        } else {
            QTest::keyClicks(find(u"txtBuyerFirstName"_s), u"Cy"_s);
            QTest::keyClicks(find(u"txtBuyerLastName"_s), u"Young"_s);
        }
        if (c.change) {
            find(u"txtBuyerCity"_s)->setText(u"Dallas"_s);
            whenModal("qevFrmConfirmEdit", [&c](QWidget* review) {
                auto* grid = review->findChild<QTableWidget*>(u"grdReview"_s);
                EXPECT_EQ(grid->item(0, 0)->text(), u"City"_s);
                saveScreenshot(*review, u"qevFrmConfirmEdit-customer.png"_s);
                QTest::mouseClick(
                    review->findChild<QPushButton*>(c.confirm ? u"cmdOk"_s : u"cmdCancel"_s),
                    Qt::LeftButton);
            });
        }
        QTest::mouseClick(w.findChild<QPushButton*>(u"cmdOK"_s), Qt::LeftButton);
        QStringList seen;
        for (const auto& shown : caseBoxes.shown())
            seen.append(shown.title + u'|' + shown.text);
        EXPECT_EQ(!w.isVisible(), c.closes) << seen.join(u'\n').toStdString();
        EXPECT_EQ(fake.persons.size(), c.closes ? 1 : 0);
        if (c.closes) {
            EXPECT_EQ(fake.codes.first(), 9);
            EXPECT_NE(fake.persons.first()->id(), -1);
        }
        EXPECT_EQ(count(u"tblPerson"_s), before + c.addedRows);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(caseBoxes.shown().isEmpty());
        } else {
            ASSERT_FALSE(caseBoxes.shown().isEmpty());
            EXPECT_EQ(caseBoxes.shown().last().title + u'|' + caseBoxes.shown().last().text,
                      c.message);
        }
        EXPECT_EQ(
            db.connect()->scalar(u"SELECT City FROM tblPerson WHERE ID = ?"_s, {ann}).toString(),
            c.storedCity);
    }
}

TEST_F(EnterCustomerInfoTest, ValidationLevelsAreEightKeyedSwitchesOnOnlyAtExactlyOne)
{
    for (const qint32 level : {0, 2, 1}) {
        SCOPED_TRACE(level);
        ScriptedMessageBox caseBoxes;
        qevFrmEnterCustomerInfo w(client, admin);
        qevClsLongList& levels = w.validationLevels();
        ASSERT_EQ(levels.Count(), 8);
        for (int item = 1; item <= 8; ++item)
            EXPECT_EQ(levels.item(QString::number(item))->value(), 0);
        // The SSN check, on a new customer typed without a number.
        levels.item(u"8"_s)->setValue(level);
        FakePersonReceiver fake;
        w.setAction(1);
        w.setPassTo(9);
        w.setReceiver(&fake);
        w.show();
        QTest::keyClicks(w.findChild<QLineEdit*>(u"txtBuyerFirstName"_s), u"Cy"_s);
        QTest::keyClicks(w.findChild<QLineEdit*>(u"txtBuyerLastName"_s), u"Young"_s);
        QTest::mouseClick(w.findChild<QPushButton*>(u"cmdOK"_s), Qt::LeftButton);
        ASSERT_FALSE(caseBoxes.shown().isEmpty());
        EXPECT_EQ(caseBoxes.shown().last().title == u"Error."_s, level == 1)
            << caseBoxes.shown().last().text.toStdString();
        EXPECT_EQ(fake.persons.size(), level == 1 ? 0 : 1);
    }
}

TEST_F(EnterCustomerInfoTest, PassToCodesReachTheirReceivers)
{
    const qint32 ann = addCustomer(u"Ann"_s, u"Smith"_s, u"123-45-6789"_s);
    struct Case {
        qint32 passTo;
        bool toReceiver;
        bool toShared;
    };
    const Case cases[] = {{0, true, false},  {5, true, false},  {6, false, true},
                          {9, true, false},  {10, false, true}, {11, false, false},
                          {-1, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.passTo);
        SharedParties::program().reset();
        FakePersonReceiver fake;
        qevFrmEnterCustomerInfo w(client, admin);
        w.setAction(1);
        w.setPassTo(c.passTo);
        w.setReceiver(&fake);
        w.show();
        QTest::keyClicks(w.findChild<QLineEdit*>(u"mskBuyerSSN"_s), u"123456789"_s);
        QTest::mouseClick(w.findChild<QPushButton*>(u"cmdOK"_s), Qt::LeftButton);
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(fake.persons.size(), c.toReceiver ? 1 : 0);
        if (c.toReceiver) {
            EXPECT_EQ(fake.persons.first(), w.person()); // the object itself, not a copy
        }
        EXPECT_EQ(SharedParties::program().sharedPerson->id(), c.toShared ? ann : -1);
    }
}

TEST_F(EnterCustomerInfoTest, ARefusedStoreShowsWhyKeepsTheWindowOpenAndHandsNothingBack)
{
    qevFrmEnterCustomerInfo w(client, 404); // no such employee
    w.setAction(1);
    w.setReceiver(&receiver);
    w.show();
    QTest::keyClicks(w.findChild<QLineEdit*>(u"txtBuyerFirstName"_s), u"Cy"_s);
    QTest::keyClicks(w.findChild<QLineEdit*>(u"txtBuyerLastName"_s), u"Young"_s);
    const qint64 before = count(u"tblPerson"_s);
    QTest::mouseClick(w.findChild<QPushButton*>(u"cmdOK"_s), Qt::LeftButton);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(receiver.persons.isEmpty());
    EXPECT_EQ(count(u"tblPerson"_s), before);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().first().title, u"Error."_s);
}

TEST_F(EnterCustomerInfoTest, ASecondStreetLineTypedIsNeverStored)
{
    window->setAllowNew(true);
    window->show();
    QTest::keyClicks(box(u"txtBuyerFirstName"_s), u"Cy"_s);
    QTest::keyClicks(box(u"txtBuyerLastName"_s), u"Young"_s);
    QTest::keyClicks(box(u"txtBuyer1Street1"_s), u"1 Main St"_s);
    QTest::keyClicks(box(u"txtBuyerStreet2"_s), u"Apt 2"_s);
    click(u"cmdOK"_s);
    ASSERT_EQ(receiver.persons.size(), 1);
    EXPECT_EQ(db.connect()
                  ->scalar(u"SELECT Street_Address FROM tblPerson WHERE ID = ?"_s,
                           {receiver.persons.first()->id()})
                  .toString(),
              u"1 Main St"_s);
}

TEST_F(EnterCustomerInfoTest, ATypedBirthDateAndLicenceArriveAsTyped)
{
    // The clerk clicks into each box and types what the customer's card
    // reads: the date month/day/year as the box shows it, the licence with
    // its letter.
    window->setAllowNew(true);
    window->show();
    QTest::keyClicks(box(u"txtBuyerFirstName"_s), u"Cy"_s);
    QTest::keyClicks(box(u"txtBuyerLastName"_s), u"Young"_s);
    auto* birth = window->findChild<QDateEdit*>(u"calDateOfBirth"_s);
    // No birth date yet: an empty box, not 1/1/1900.
    EXPECT_EQ(birth->text().trimmed(), QString());
    auto* birthText = birth->findChild<QLineEdit*>();
    QTest::mouseClick(birthText, Qt::LeftButton, {}, QPoint(4, birthText->height() / 2));
    QTest::keyClicks(birth, u"6/3/1990"_s);
    EXPECT_EQ(birth->date(), QDate(1990, 6, 3));
    QLineEdit* licence = box(u"mskBuyerDL"_s);
    QTest::mouseClick(licence, Qt::LeftButton, {}, QPoint(4, licence->height() / 2));
    QTest::keyClicks(licence, u"D1234567"_s);
    saveScreenshot(*window, u"qevFrmEnterCustomerInfo-typed.png"_s);
    click(u"cmdOK"_s);
    ASSERT_EQ(receiver.persons.size(), 1);
    EXPECT_EQ(receiver.persons.first()->BirthDate(), QDate(1990, 6, 3));
    EXPECT_EQ(receiver.persons.first()->DriversLicense(), u"D1234567"_s);
}

TEST_F(EnterCustomerInfoTest, AnSsnAlreadyUsedByAnotherCustomerIsRefusedAndNothingChanges)
{
    const qint32 ann = addCustomer(u"Ann"_s, u"Smith"_s, u"123-45-6789"_s);
    addCustomer(u"Bob"_s, u"Jones"_s, u"987-65-4321"_s);
    window->show();
    QTest::keyClicks(box(u"mskBuyerSSN"_s), u"123456789"_s);
    ASSERT_EQ(window->person()->id(), ann);
    window->findChild<QCheckBox*>(u"chkEditSSN"_s)->setChecked(true);
    box(u"mskBuyerSSN"_s)->setText(u"987654321"_s);
    whenModal("qevFrmConfirmEdit", [](QWidget* review) {
        QTest::mouseClick(review->findChild<QPushButton*>(u"cmdOk"_s), Qt::LeftButton);
    });
    click(u"cmdOK"_s);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(receiver.persons.isEmpty());
    ASSERT_FALSE(boxes.shown().isEmpty());
    EXPECT_TRUE(
        boxes.shown().last().text.contains(u"Customer with SSN = 987-65-4321 already exists."_s))
        << boxes.shown().last().text.toStdString();
    EXPECT_EQ(window->person()->SSN(), u"123-45-6789"_s);
    EXPECT_EQ(db.connect()
                  ->scalar(u"SELECT Social_Security_Number FROM tblPerson WHERE ID = ?"_s, {ann})
                  .toString(),
              u"123-45-6789"_s);
    EXPECT_EQ(db.connect()
                  ->scalar(u"SELECT First_Name FROM tblPerson WHERE Social_Security_Number = ?"_s,
                           {u"987-65-4321"_s})
                  .toString(),
              u"Bob"_s);
}

TEST_F(EnterCustomerInfoTest, ResetForgetsTheCustomerButKeepsTheCompanyName)
{
    const qint32 id = addCustomer({}, {}, {}, u"Acme Tools"_s, u"Waco"_s);
    window->show();
    QTest::keyClicks(box(u"txtCustomerCompanyName"_s), u"Ac"_s);
    ASSERT_EQ(window->person()->id(), id);
    click(u"cmdReset"_s);
    EXPECT_EQ(window->person()->id(), -1);
    EXPECT_EQ(box(u"txtCustomerCompanyName"_s)->text(), u"Acme Tools"_s);
    EXPECT_TRUE(box(u"txtBuyerCity"_s)->text().isEmpty());
    EXPECT_EQ(box(u"mskBuyerDL"_s)->text(), u"00000000"_s);
    EXPECT_EQ(box(u"mskBuyerZip"_s)->displayText(), u"00000"_s);
    EXPECT_TRUE(window->findChild<QComboBox*>(u"cboBuyerState"_s)->currentText().isEmpty());
    EXPECT_EQ(box(u"mskBuyerSSN"_s)->displayText(), u"___-__-____"_s);
}
