#include "PartyWindowsFixture.h"
#include "common/LanguageSwitch.h"
#include "common/ui/modMainForm.h"
#include "controls/fuvCtlNumberBox.h"
#include "parties/CompanyChoiceQuery.h"
#include "parties/CompanyChooserMode.h"
#include "parties/CompanyReceiver.h"
#include "parties/SharedParties.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsPhoneNumbers.h"
#include "parties/ui/qevFrmAddCompany.h"
#include "parties/ui/qevFrmChooseCompany.h"
#include "platform/DbConnection.h"
#include "platform/MessageBox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Stands in for the windows that open the chooser.
class FakeCompanyReceiver final : public CompanyReceiver {
public:
    void receiveCompany(CompanyChooserMode::Mode mode,
                        std::shared_ptr<qevClsCompany> company) override
    {
        modes.append(mode);
        companies.append(std::move(company));
    }
    QList<CompanyChooserMode::Mode> modes;
    QList<std::shared_ptr<qevClsCompany>> companies;
};

class CompanyChooserTest : public PartyWindowsFixture {
protected:
    void SetUp() override
    {
        SharedParties::program().reset();
        addCompany(4, u"Alpha Auction"_s, u"isAuction"_s);
        addCompany(5, u"Dan's Dealer"_s, u"isDealer isPayee"_s);
        addCompany(6, u"Fix It Garage"_s, u"isRepairman"_s);
        addCompany(7, u"Ivy Investors"_s, u"isInvestor"_s);
        addCompany(8, u"Old Auction"_s, u"isAuction"_s, false);
        addCompany(9, u"O'Neil Motors"_s, u"isDealer isPayee"_s);
        addCompany(10, u"100% Cars"_s, u"isPayee"_s);
        addCompany(11, u"A_B Sales"_s, u"isPayee"_s);
        addCompany(12, u"AxB Sales"_s, u"isPayee"_s);
    }

    static QStringList names(const QList<CompanyChoiceRow>& rows)
    {
        QStringList result;
        for (const CompanyChoiceRow& row : rows)
            result.append(row.name);
        return result;
    }
};

} // namespace

TEST_F(CompanyChooserTest, EachModeListsItsRolePresetsItAndNamesItsTargets)
{
    using M = CompanyChooserMode;
    using R = CompanyRole;
    using T = CompanyChooserMode::Target;
    struct Case {
        M::Mode mode;
        R listed;
        R preset;
        T ok;
        T add;
        bool addAllowed;
        bool loads;
    };
    const Case cases[] = {
        {M::optNewAuction, R::Auction, R::Auction, T::Opener, T::Opener, true, true},
        {M::optNewDealer, R::Dealer, R::Dealer, T::Opener, T::Opener, true, true},
        {M::optBosAuction, R::Auction, R::Auction, T::Opener, T::Opener, true, true},
        {M::optEditAuctionSource, R::Auction, R::None, T::Opener, T::Opener, true, true},
        {M::optEditAuctionBuyer, R::Auction, R::None, T::Opener, T::Nobody, true, true},
        {M::optEditDealerSource, R::Dealer, R::Dealer, T::Opener, T::Opener, true, true},
        {M::optRepair, R::Repairman, R::Repairman, T::Opener, T::Opener, true, true},
        {M::optAddInvestment, R::Investor, R::Investor, T::Opener, T::Opener, true, true},
        {M::optEditInvestment, R::Investor, R::Investor, T::Opener, T::Opener, true, true},
        {M::optEditTransaction, R::Payee, R::Payee, T::Opener, T::Opener, false, true},
        {M::optJE, R::Payee, R::Payee, T::SharedCompany, T::SharedCompany, true, true},
        {M::optTransaction, R::None, R::None, T::Opener, T::Opener, true, true},
        {M::optFindCheck, R::None, R::None, T::Opener, T::Nobody, true, true},
        {M::optBankDeposit, R::None, R::None, T::SharedCompany, T::SharedCompany, true, false},
    };
    ASSERT_EQ(std::size(cases), std::size_t(M::modeCount));
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.mode));
        const M::Rules rules = M::rules(c.mode);
        EXPECT_EQ(rules.listed, c.listed);
        EXPECT_EQ(rules.preset, c.preset);
        EXPECT_EQ(rules.okTarget, c.ok);
        EXPECT_EQ(rules.addTarget, c.add);
        EXPECT_EQ(rules.addAllowed, c.addAllowed);
        EXPECT_EQ(rules.loadsAtOpen, c.loads);
    }
}

TEST_F(CompanyChooserTest, RoleListsHoldCurrentCompaniesOfTheRoleInNameOrder)
{
    EXPECT_EQ(names(CompanyChoiceQuery::rows(CompanyRole::Auction)),
              QStringList{u"Alpha Auction"_s});
    EXPECT_EQ(names(CompanyChoiceQuery::rows(CompanyRole::Dealer)),
              (QStringList{u"Dan's Dealer"_s, u"O'Neil Motors"_s}));
    EXPECT_EQ(names(CompanyChoiceQuery::rows(CompanyRole::Repairman)),
              QStringList{u"Fix It Garage"_s});
    EXPECT_EQ(names(CompanyChoiceQuery::rows(CompanyRole::Investor)),
              QStringList{u"Ivy Investors"_s});
    // Without a role every company above id 0 is listed, former ones too.
    const QList<CompanyChoiceRow> all = CompanyChoiceQuery::rows(CompanyRole::None);
    QList<qint32> ids;
    for (const CompanyChoiceRow& row : all)
        ids.append(row.id);
    EXPECT_TRUE(ids.contains(8));
    EXPECT_FALSE(ids.contains(0));
    EXPECT_EQ(all.size(), count(u"tblCompanies WHERE ID > 0"_s));
}

// The typed text is a pattern in the program's wildcards ("*" any run, "?" one
// character); the engine's own "%" and "_" are plain characters.
TEST_F(CompanyChooserTest, TypedTextMatchesTheStartOfNamesAsAPatternIgnoringCase)
{
    struct Case {
        QString typed;
        QStringList found;
    };
    const Case cases[] = {
        {u"o'n"_s, {u"O'Neil Motors"_s}},     {u"O'N"_s, {u"O'Neil Motors"_s}},
        {u"100%"_s, {u"100% Cars"_s}},        {u"1%"_s, {}},
        {u"A_B"_s, {u"A_B Sales"_s}},         {u"Motors"_s, {}},
        {u"O*Mot"_s, {u"O'Neil Motors"_s}},   {u"A?B"_s, {u"A_B Sales"_s, u"AxB Sales"_s}},
        {u"*Garage"_s, {u"Fix It Garage"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        EXPECT_EQ(names(CompanyChoiceQuery::rows(CompanyRole::None, c.typed)), c.found);
    }
    EXPECT_EQ(names(CompanyChoiceQuery::rows(CompanyRole::Payee, u"a"_s)),
              (QStringList{u"A_B Sales"_s, u"AxB Sales"_s}));
}

TEST_F(CompanyChooserTest, OkHandsTheFirstRowToTheOpenerWithAddressButNoPhone)
{
    db.connect()->execute(u"UPDATE tblCompanies SET Phone = ?, Street_Address = ? WHERE ID = 5"_s,
                          {u"(512) 555-1212"_s, u"1 Main St"_s});
    FakeCompanyReceiver receiver;
    qevFrmChooseCompany chooser(client, admin);
    chooser.setMode(CompanyChooserMode::optNewDealer);
    chooser.setReceiver(&receiver);
    chooser.renameCompany(u"Dealer"_s);
    chooser.loadUpDB();
    EXPECT_EQ(chooser.windowTitle(), u"Choose Dealer"_s);
    chooser.show();
    saveScreenshot(chooser, u"qevFrmChooseCompany.png"_s);
    QTest::mouseClick(chooser.findChild<QPushButton*>(u"cmdDone"_s), Qt::LeftButton);
    ASSERT_EQ(receiver.companies.size(), 1);
    const auto& company = receiver.companies.first();
    EXPECT_EQ(company->companyid, 5);
    EXPECT_EQ(company->companyName, u"Dan's Dealer"_s);
    EXPECT_EQ(company->address()->Street(), u"1 Main St"_s);
    EXPECT_TRUE(company->PhoneNumber()->Number().isEmpty());
    EXPECT_EQ(receiver.modes.first(), CompanyChooserMode::optNewDealer);
}

TEST_F(CompanyChooserTest, TypingNarrowsAndResetListsEveryCompanyKeepingTheText)
{
    qevFrmChooseCompany chooser(client, admin);
    chooser.setMode(CompanyChooserMode::optNewDealer);
    chooser.loadUpDB();
    chooser.show();
    QTest::keyClicks(chooser.findChild<QLineEdit*>(u"txtNameLike"_s), u"o'"_s);
    EXPECT_EQ(names(chooser.rows()), QStringList{u"O'Neil Motors"_s});
    QTest::mouseClick(chooser.findChild<QPushButton*>(u"cmdReset"_s), Qt::LeftButton);
    EXPECT_EQ(chooser.rows().size(), count(u"tblCompanies WHERE ID > 0"_s));
    EXPECT_EQ(chooser.findChild<QLineEdit*>(u"txtNameLike"_s)->text(), u"o'"_s);
}

TEST_F(CompanyChooserTest, EscapeKeepsTheChooserOpenWithWhatWasTyped)
{
    qevFrmChooseCompany chooser(client, admin);
    chooser.setMode(CompanyChooserMode::optNewDealer);
    chooser.loadUpDB();
    chooser.show();
    auto* search = chooser.findChild<QLineEdit*>(u"txtNameLike"_s);
    QTest::keyClicks(search, u"o'"_s);
    QTest::keyClick(search, Qt::Key_Escape);
    EXPECT_TRUE(chooser.isVisible());
    EXPECT_EQ(search->text(), u"o'"_s);
}

TEST_F(CompanyChooserTest, BankDepositModeStartsEmptyAndOkClosesHandingNothing)
{
    qevFrmChooseCompany chooser(client, admin);
    chooser.setMode(CompanyChooserMode::optBankDeposit);
    chooser.show();
    EXPECT_TRUE(chooser.rows().isEmpty());
    QTest::mouseClick(chooser.findChild<QPushButton*>(u"cmdDone"_s), Qt::LeftButton);
    EXPECT_FALSE(chooser.isVisible());
    EXPECT_EQ(SharedParties::program().sharedCompany->companyid, -1);
}

TEST_F(CompanyChooserTest, OkOnAnEmptyListOpensTheCompanyWindowAndTheSavedCompanyGoesBack)
{
    FakeCompanyReceiver receiver;
    qevFrmChooseCompany chooser(client, admin);
    chooser.setMode(CompanyChooserMode::optNewDealer);
    chooser.setReceiver(&receiver);
    chooser.renameCompany(u"Dealer"_s);
    chooser.setRoleCode(u"Dealer"_s);
    chooser.loadUpDB();
    chooser.setSearchText(u"Zed Motors"_s);
    chooser.show();
    EXPECT_TRUE(chooser.rows().isEmpty());
    bool seen = false;
    whenModal("qevFrmAddCompany", [&seen](QWidget* window) {
        seen = true;
        EXPECT_EQ(window->windowTitle(), u"Add Dealer"_s);
        EXPECT_EQ(window->findChild<QLineEdit*>(u"txtCompanyName"_s)->text(), u"Zed Motors"_s);
        saveScreenshot(*window, u"qevFrmAddCompany.png"_s);
        QTest::mouseClick(window->findChild<QPushButton*>(u"cmdOK"_s), Qt::LeftButton);
    });
    QTest::mouseClick(chooser.findChild<QPushButton*>(u"cmdDone"_s), Qt::LeftButton);
    EXPECT_TRUE(seen);
    ASSERT_EQ(receiver.companies.size(), 1);
    const auto& saved = receiver.companies.first();
    EXPECT_GT(saved->companyid, 12);
    EXPECT_EQ(shownBoxes().last(), u"Success!|Dealer Added."_s);
    // A dealer is a payee too.
    EXPECT_EQ(db.connect()
                  ->scalar(u"SELECT COUNT(*) FROM tblCompanies WHERE ID = ? AND isDealer = ? AND "
                           u"isPayee = ? AND isCurrent = ?"_s,
                           {saved->companyid, true, true, true})
                  .toInt(),
              1);
}

TEST_F(CompanyChooserTest, PayeeTransactionModeKeepsAddOffEvenFromAnEmptyList)
{
    qevFrmChooseCompany chooser(client, admin);
    chooser.setMode(CompanyChooserMode::optEditTransaction);
    chooser.loadUpDB();
    chooser.setSearchText(u"Nobody Like This"_s);
    chooser.show();
    EXPECT_FALSE(chooser.findChild<QPushButton*>(u"cmdAddNewCompany"_s)->isEnabled());
    QTest::mouseClick(chooser.findChild<QPushButton*>(u"cmdDone"_s), Qt::LeftButton);
    EXPECT_TRUE(chooser.isVisible());
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(CompanyChooserTest, PickingACompanyShowsItForEditingAndTheInternalOneIsRefused)
{
    db.connect()->execute(u"UPDATE tblCompanies SET Zip = ?, Phone = ? WHERE ID = 4"_s,
                          {u"7870"_s, u"(512) 555-1212"_s});
    qevFrmAddCompany window(client);
    window.numUser()->setValue(admin);
    window.show();
    auto* names = window.findChild<QComboBox*>(u"cboCompany"_s);
    const int alpha = names->findText(u"Alpha Auction"_s);
    ASSERT_GE(alpha, 0);
    names->setCurrentIndex(alpha);
    emit names->activated(alpha);
    EXPECT_TRUE(window.findChild<QCheckBox*>(u"chkUseExistingCompany"_s)->isChecked());
    EXPECT_EQ(window.findChild<QLineEdit*>(u"txtCompanyName"_s)->text(), u"Alpha Auction"_s);
    EXPECT_EQ(window.findChild<QLineEdit*>(u"txtCompanyCity"_s)->text(), u"Austin"_s);
    EXPECT_EQ(window.findChild<QLineEdit*>(u"mskCompanyPhone"_s)->displayText(),
              u"(512) 555-1212"_s);
    // A stored ZIP that does not fit the mask is not shown, and so not overwritten.
    EXPECT_EQ(window.findChild<QLineEdit*>(u"mskCompanyZip"_s)->displayText(), u"_____"_s);
    QTest::mouseClick(window.findChild<QPushButton*>(u"cmdOK"_s), Qt::LeftButton);
    EXPECT_EQ(shownBoxes().last(), MessageBox::programTitle() + u"|Company Edited"_s);
    EXPECT_EQ(db.connect()->scalar(u"SELECT Zip FROM tblCompanies WHERE ID = 4"_s).toString(),
              u"7870"_s);
    ASSERT_TRUE(window.savedCompany());
    EXPECT_EQ(window.savedCompany()->companyid, 4);

    // The arrow keys pick a company as the mouse does.
    qevFrmAddCompany keyed(client);
    keyed.numUser()->setValue(admin);
    keyed.show();
    auto* keyedNames = keyed.findChild<QComboBox*>(u"cboCompany"_s);
    keyedNames->setFocus();
    QCoreApplication::processEvents();
    keyedNames->hidePopup();
    QTest::keyClick(keyedNames, Qt::Key_Down);
    ASSERT_GE(keyedNames->currentIndex(), 0);
    EXPECT_EQ(keyed.findChild<QLineEdit*>(u"txtCompanyName"_s)->text(), keyedNames->currentText());
    EXPECT_TRUE(keyed.findChild<QCheckBox*>(u"chkUseExistingCompany"_s)->isChecked());

    qevFrmAddCompany internal(client);
    internal.numUser()->setValue(admin);
    internal.show();
    auto* list = internal.findChild<QComboBox*>(u"cboCompany"_s);
    const QString internalName =
        db.connect()->scalar(u"SELECT Company_Name FROM tblCompanies WHERE ID = 1"_s).toString();
    const int one = list->findText(internalName);
    ASSERT_GE(one, 0);
    emit list->activated(one);
    QTest::mouseClick(internal.findChild<QPushButton*>(u"cmdOK"_s), Qt::LeftButton);
    EXPECT_EQ(boxes.shown().last().text, u"This company cannot be edited"_s);
    EXPECT_TRUE(internal.isVisible());
    EXPECT_FALSE(internal.savedCompany());
}

TEST_F(CompanyChooserTest, CaptionsFollowTheRoleCodeAndTheLanguage)
{
    struct Case {
        bool spanish;
        QString role;
        QString title;
        QString add;
        QString nameLike;
    };
    const Case cases[] = {
        {false, QString(), u"Choose Company"_s, u"Add/Edit Company"_s,
         u"Search for Company With Name Like:"_s},
        {false, u"Dealer"_s, u"Choose Dealer"_s, u"Add New Dealer"_s,
         u"Search for Dealer With Name Like:"_s},
        {true, u"Dealer"_s, u"Seleccionar comerciante"_s, u"Seleccionar Comerciante"_s,
         u"Buscar comerciante por nombre :"_s},
        {true, u"Auction"_s, u"Seleccionar Subasta"_s, u"Seleccionar Subasta"_s,
         u"Buscar Subasta por nombre :"_s},
        // Other role codes keep the load-time Spanish captions.
        {true, u"Investor"_s, u"Seleccionar Comerciante"_s, u"Add/Edit Company"_s,
         u"Buscar comerciante por nombre"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.role.toStdString() + (c.spanish ? " es" : " en"));
        LanguageSwitch::setSpanish(c.spanish);
        qevFrmChooseCompany chooser(client, admin);
        chooser.renameCompany(c.role);
        EXPECT_EQ(chooser.windowTitle(), c.title);
        EXPECT_EQ(chooser.findChild<QPushButton*>(u"cmdAddNewCompany"_s)->text(), c.add);
        EXPECT_EQ(chooser.findChild<QLabel*>(u"lblNameLike"_s)->text(), c.nameLike);
    }
    LanguageSwitch::setSpanish(false);
}

TEST_F(CompanyChooserTest, TheChooserCannotBeClosedWhileTheCompanyWindowIsOpen)
{
    qevFrmChooseCompany chooser(client, admin);
    chooser.setMode(CompanyChooserMode::optNewAuction);
    chooser.loadUpDB();
    chooser.show();
    bool closedWhileBusy = true;
    whenModal("qevFrmAddCompany", [&chooser, &closedWhileBusy](QWidget* window) {
        chooser.close();
        closedWhileBusy = !chooser.isVisible();
        QTest::mouseClick(window->findChild<QPushButton*>(u"cmdCancel"_s), Qt::LeftButton);
    });
    QTest::mouseClick(chooser.findChild<QPushButton*>(u"cmdAddNewCompany"_s), Qt::LeftButton);
    EXPECT_FALSE(closedWhileBusy);
    EXPECT_TRUE(chooser.isVisible());
    EXPECT_EQ(chooser.tcompany()->companyid, -1);
}

TEST_F(CompanyChooserTest,
       TheCompanyWindowsListsDropWhenEnteredItsMaskedBoxesSelectAndEscapeKeepsItOpen)
{
    qevFrmAddCompany window(client);
    window.numUser()->setValue(admin);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* name = window.findChild<QLineEdit*>(u"txtCompanyName"_s);
    for (const char16_t* list : {u"cboCompanyState", u"cboCompany"}) {
        SCOPED_TRACE(QString::fromUtf16(list).toStdString());
        auto* combo = window.findChild<QComboBox*>(QString::fromUtf16(list));
        name->setFocus();
        QCoreApplication::processEvents();
        combo->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        EXPECT_TRUE(combo->view()->isVisible());
        combo->hidePopup();
    }
    const struct {
        const char16_t* box;
        QString text;
    } masked[] = {{u"mskCompanyZip", u"78701"_s},
                  {u"mskCompanyPhone", u"(512) 555-1212"_s},
                  {u"mskCompanyFax", u"(512) 555-1313"_s}};
    for (const auto& m : masked) {
        SCOPED_TRACE(QString::fromUtf16(m.box).toStdString());
        auto* box = window.findChild<QLineEdit*>(QString::fromUtf16(m.box));
        box->setText(m.text);
        name->setFocus();
        QCoreApplication::processEvents();
        box->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        EXPECT_EQ(box->selectedText(), m.text);
    }
    // A name typed into the opened company list loads that company on leaving.
    auto* companies = window.findChild<QComboBox*>(u"cboCompany"_s);
    companies->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    ASSERT_TRUE(companies->view()->isVisible());
    QTest::keyClicks(companies->lineEdit(), u"Alp"_s);
    companies->hidePopup();
    name->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(name->text(), u"Alpha Auction"_s);
    EXPECT_TRUE(window.findChild<QCheckBox*>(u"chkUseExistingCompany"_s)->isChecked());

    name->setFocus();
    QTest::keyClick(name, Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());
}

// The company's state box keeps what was typed when it is left: no code is
// completed or emptied there, so the company's own checks judge it.
TEST_F(CompanyChooserTest, TheCompanyWindowsStateBoxKeepsWhatWasTypedOnLeaving)
{
    qevFrmAddCompany window(client);
    window.numUser()->setValue(admin);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* name = window.findChild<QLineEdit*>(u"txtCompanyName"_s);
    auto* state = window.findChild<QComboBox*>(u"cboCompanyState"_s);
    for (const QString& typed : {u"T"_s, u"ZZ"_s}) {
        SCOPED_TRACE(typed.toStdString());
        state->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        state->hidePopup();
        state->lineEdit()->selectAll();
        QTest::keyClicks(state, typed);
        name->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        EXPECT_EQ(state->currentText(), typed);
    }
}

TEST_F(CompanyChooserTest, TheCompanyWindowAsksAndChecksBeforeItTurnsBusyForTheSave)
{
    // Notes whether the window was busy as each box came up.
    struct BusyNotingBoxes final : MessageBoxPort {
        BusyNotingBoxes() : previous(MessageBox::port()) { MessageBox::setPort(this); }
        ~BusyNotingBoxes() override { MessageBox::setPort(previous); }
        Answer ask(const Request& request) override
        {
            seen.append(request.text.section(u'\n', 0, 0) + u'|' +
                        (modMainForm::isBusy(window) ? u"busy"_s : u"free"_s));
            return previous->ask(request);
        }
        MessageBoxPort* previous;
        QWidget* window = nullptr;
        QStringList seen;
    } noted;
    qevFrmAddCompany window(client);
    window.numUser()->setValue(admin);
    noted.window = &window;
    window.txtNAmeToUSe()->setText(u"Auction"_s);
    window.chkAuction()->setChecked(true);
    window.show();
    auto* name = window.findChild<QLineEdit*>(u"txtCompanyName"_s);
    name->setText(QString(42, u'N'));
    QTest::mouseClick(window.findChild<QPushButton*>(u"cmdOK"_s), Qt::LeftButton);
    name->setText(u"alpha auction"_s); // a stored company's name, not picked
    QTest::mouseClick(window.findChild<QPushButton*>(u"cmdOK"_s), Qt::LeftButton);
    EXPECT_EQ(noted.seen,
              (QStringList{u"Auction name must be 41 characters or less.|free"_s,
                           u"This already exist in the database, do you wish to edit it?|free"_s,
                           u"Auction Added.|busy"_s}));
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(modMainForm::isBusy(&window));
}

// A name typed into the company list that the list does not hold is no pick:
// the list keeps its entries, no company is loaded and the typed text stays.
TEST_F(CompanyChooserTest, AnUnlistedNameTypedIntoTheCompanyListIsNeitherAddedNorPicked)
{
    enum class Confirm { EnterInTheBox, ReturnOnTheOpenList };
    for (const Confirm confirm : {Confirm::EnterInTheBox, Confirm::ReturnOnTheOpenList}) {
        SCOPED_TRACE(confirm == Confirm::EnterInTheBox ? "Enter in the box" : "Return on the list");
        qevFrmAddCompany window(client);
        window.numUser()->setValue(admin);
        window.show();
        QApplication::setActiveWindow(&window);
        auto* names = window.findChild<QComboBox*>(u"cboCompany"_s);
        const int listed = names->count();
        names->setFocus();
        QCoreApplication::processEvents();
        names->hidePopup();
        QTest::keyClicks(names, u"Zeta Unlisted"_s);
        if (confirm == Confirm::EnterInTheBox) {
            QTest::keyClick(names, Qt::Key_Enter);
        } else {
            names->showPopup();
            names->view()->setCurrentIndex(QModelIndex());
            QTest::keyClick(names->view(), Qt::Key_Return);
        }
        EXPECT_EQ(names->count(), listed);
        EXPECT_EQ(names->findText(u"Zeta Unlisted"_s), -1);
        EXPECT_EQ(names->currentText(), u"Zeta Unlisted"_s);
        EXPECT_FALSE(window.findChild<QCheckBox*>(u"chkUseExistingCompany"_s)->isChecked());
        EXPECT_TRUE(window.findChild<QLineEdit*>(u"txtCompanyName"_s)->text().isEmpty());
        EXPECT_TRUE(window.isVisible());
        EXPECT_FALSE(window.savedCompany());
        boxes.clear();
    }
}
