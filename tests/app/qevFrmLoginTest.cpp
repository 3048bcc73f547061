#include "app/ui/qevFrmLogin.h"

#include "AppWindowsFixture.h"
#include "app/CountyImageSwap.h"
#include "app/ui/StartUpSequence.h"
#include "app/ui/qevFrmMainForm.h"
#include "deal/qevClsDeal.h"
#include "parties/PasswordHash.h"
#include "parties/qevClsEmployee.h"
#include "platform/DataFolder.h"
#include "platform/DbConnection.h"
#include "platform/MessageBox.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

QComboBox* userBox(qevFrmLogin& login)
{
    return login.findChild<QComboBox*>(QStringLiteral("cboID"));
}

QLineEdit* passwordBox(QWidget& window)
{
    return window.findChild<QLineEdit*>(QStringLiteral("txtPassword"));
}

// Types into the user box, then the password, then presses Enter.
void typeLogin(qevFrmLogin& login, const QString& user, const QString& password)
{
    QComboBox* users = userBox(login);
    users->setFocus();
    users->lineEdit()->clear();
    QTest::keyClicks(users->lineEdit(), user);
    QTest::keyClick(users, Qt::Key_Tab);
    QTest::keyClicks(passwordBox(login), password);
    QTest::keyClick(passwordBox(login), Qt::Key_Return);
}

// Keys as the keyboard gives them: through the window system to whatever has
// the keyboard, an open list included, shortcuts asked first.
void keyboard(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(window.windowHandle(), key, modifiers);
}

void keyboard(QWidget& window, const QString& typed)
{
    for (const QChar character : typed)
        QTest::keyClick(window.windowHandle(), character.toLatin1());
}

// Shift+Tab from the password box back into the user box, whose list opens.
void backIntoTheUserBox(qevFrmLogin& login)
{
    passwordBox(login)->setFocus();
    QTest::keyClick(passwordBox(login), Qt::Key_Tab, Qt::ShiftModifier);
    QCoreApplication::processEvents();
}

// Waits for the main window the login showed to be activated. The user list
// that opened as a test put the focus into the user box is closed first, as
// the click that leaves it would close it: an open list holds the activation.
bool waitUntilActive(qevFrmMainForm& main)
{
    QCoreApplication::processEvents();
    while (QWidget* list = QApplication::activePopupWidget())
        list->close();
    main.activateWindow();
    return QTest::qWaitForWindowActive(&main, 60000);
}

} // namespace

class LoginTest : public AppWindowsFixture {
protected:
    void SetUp() override
    {
        setAdminPassword(QStringLiteral("Admin#2024"));
        sales = addEmployee(QStringLiteral("sales"), QStringLiteral("sales-pw"),
                            {QStringLiteral("PrivCashDeal")});
        addEmployee(QStringLiteral("former"), QStringLiteral("former-pw"), {}, false);
    }

    qint32 sales = -1;
};

TEST_F(LoginTest, CurrentEmployeesAreListedAndTheKeyboardLogsInAnEmployee)
{
    qevFrmLogin login(client);
    QSignalSpy loggedIn(&login, &qevFrmLogin::loggedIn);
    login.show();
    QApplication::setActiveWindow(&login);
    EXPECT_EQ(login.windowTitle(), QStringLiteral("Login"));
    ASSERT_EQ(userBox(login)->count(), 2);
    EXPECT_EQ(userBox(login)->itemText(0), QStringLiteral("Admin"));
    EXPECT_EQ(userBox(login)->itemText(1), QStringLiteral("sales"));
    EXPECT_TRUE(passwordBox(login)->isVisible());
    EXPECT_EQ(passwordBox(login)->echoMode(), QLineEdit::Password);
    saveScreenshot(login, QStringLiteral("login-window.png"));

    // Leaving the box completes "SA" to the first user that begins with it.
    typeLogin(login, QStringLiteral("SA"), QStringLiteral("sales-pw"));
    ASSERT_EQ(loggedIn.count(), 1) << shownBoxes().join(u'\n').toStdString();
    const auto outcome = loggedIn.at(0).at(0).value<LoginOutcome>();
    EXPECT_FALSE(outcome.isAdmin);
    EXPECT_EQ(outcome.numUserID, sales);
    EXPECT_EQ(outcome.txtLoginID, QStringLiteral("sales"));
    EXPECT_TRUE(passwordBox(login)->text().isEmpty()); // not kept after the check
    EXPECT_FALSE(login.isVisible());
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(LoginTest, UnknownUsersAndEnterInTheUserBoxNeedAnExactDisplayId)
{
    qevFrmLogin login(client);
    QSignalSpy loggedIn(&login, &qevFrmLogin::loggedIn);
    login.show();
    QApplication::setActiveWindow(&login);

    // Letters that no display id begins with empty the box.
    typeLogin(login, QStringLiteral("zz"), QStringLiteral("Admin#2024"));
    EXPECT_EQ(shownBoxes(), QStringList{QStringLiteral("Error.|Please enter a valid login")});
    // A former employee is not listed and cannot log in.
    boxes.clear();
    typeLogin(login, QStringLiteral("former"), QStringLiteral("former-pw"));
    EXPECT_EQ(shownBoxes(), QStringList{QStringLiteral("Error.|Please enter a valid login")});

    // Enter in the box itself: a mere beginning is refused, the exact id in
    // any case is taken; the administrator password makes an administrator.
    boxes.clear();
    QComboBox* users = userBox(login);
    users->setFocus();
    QTest::keyClicks(users->lineEdit(), QStringLiteral("adm"));
    QTest::keyClick(users->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(shownBoxes(), QStringList{QStringLiteral("Error.|Please enter a valid login")});
    EXPECT_EQ(loggedIn.count(), 0);
    passwordBox(login)->setText(QStringLiteral("Admin#2024"));
    users->setFocus();
    users->lineEdit()->clear();
    QTest::keyClicks(users->lineEdit(), QStringLiteral("ADMIN"));
    QTest::keyClick(users->lineEdit(), Qt::Key_Return);
    ASSERT_EQ(loggedIn.count(), 1);
    EXPECT_TRUE(loggedIn.at(0).at(0).value<LoginOutcome>().isAdmin);
}

// The list opens as the box is entered; what the user then types still goes
// into the box, as it does with the list closed.
TEST_F(LoginTest, AUserIdTypedWhileTheListIsOpenIsKept)
{
    qevFrmLogin login(client);
    QSignalSpy loggedIn(&login, &qevFrmLogin::loggedIn);
    login.show();
    QApplication::setActiveWindow(&login);
    QComboBox* users = userBox(login);
    backIntoTheUserBox(login);
    ASSERT_TRUE(users->view()->isVisible()) << "the list opens on entry";

    // Typed, corrected with Backspace, then Tab on to the password.
    keyboard(login, QStringLiteral("salex"));
    keyboard(login, Qt::Key_Backspace);
    keyboard(login, QStringLiteral("s"));
    EXPECT_EQ(users->currentText(), QStringLiteral("sales"));
    saveScreenshot(login, QStringLiteral("login-typed-in-open-list.png"));
    keyboard(login, Qt::Key_Tab);
    EXPECT_FALSE(users->view()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), passwordBox(login));
    EXPECT_EQ(users->currentText(), QStringLiteral("sales"));
    keyboard(login, QStringLiteral("sales-pw"));
    keyboard(login, Qt::Key_Return);
    ASSERT_EQ(loggedIn.count(), 1) << shownBoxes().join(u'\n').toStdString();
    EXPECT_EQ(loggedIn.at(0).at(0).value<LoginOutcome>().numUserID, sales);
}

// The user box has the focus as the window shows, and entering it opens the
// list: a user who starts typing at once types into the box, and Tab, the
// password and Return log on, the list closed on the way.
TEST_F(LoginTest, AtTheStartTheKeyboardLogsOnThroughTheOpenUserList)
{
    qevFrmLogin login(client);
    QSignalSpy loggedIn(&login, &qevFrmLogin::loggedIn);
    login.show();
    login.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&login));
    QComboBox* users = userBox(login);
    ASSERT_TRUE(QTest::qWaitFor([users] { return users->view()->isVisible(); }))
        << "the box has the focus at the start, and entering it opens the list";
    EXPECT_TRUE(users->currentText().isEmpty());

    keyboard(login, QStringLiteral("sales"));
    EXPECT_EQ(users->currentText(), QStringLiteral("sales"));
    keyboard(login, Qt::Key_Tab);
    EXPECT_FALSE(users->view()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), passwordBox(login));
    keyboard(login, QStringLiteral("sales-pw"));
    keyboard(login, Qt::Key_Return);
    ASSERT_EQ(loggedIn.count(), 1) << shownBoxes().join(u'\n').toStdString();
    EXPECT_EQ(loggedIn.at(0).at(0).value<LoginOutcome>().numUserID, sales);
    EXPECT_TRUE(shownBoxes().isEmpty());
}

// A click on a user in the list that opened by itself at the start picks
// that user, as a click in any open list does.
TEST_F(LoginTest, AClickOnAUserInTheListOpenAtTheStartPicksThatUser)
{
    qevFrmLogin login(client);
    login.show();
    login.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&login));
    QComboBox* users = userBox(login);
    ASSERT_TRUE(QTest::qWaitFor([users] { return users->view()->isVisible(); }));
    const int row = users->findText(QStringLiteral("sales"));
    ASSERT_GE(row, 0);
    QAbstractItemView* list = users->view();
    const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    ASSERT_TRUE(QTest::qWaitFor([users] { return !users->view()->isVisible(); }));
    EXPECT_EQ(users->currentText(), QStringLiteral("sales"));
}

// Enter after typing in the open list logs in with the text as typed, as
// Enter in the box does: a mere beginning of a user id is refused.
TEST_F(LoginTest, EnterAfterTypingInTheOpenListLogsInWithTheTypedId)
{
    qevFrmLogin login(client);
    QSignalSpy loggedIn(&login, &qevFrmLogin::loggedIn);
    login.show();
    QApplication::setActiveWindow(&login);
    QComboBox* users = userBox(login);
    for (const QString& typed : {QStringLiteral("sal"), QStringLiteral("ADMIN")}) {
        SCOPED_TRACE(typed.toStdString());
        passwordBox(login)->setText(QStringLiteral("Admin#2024"));
        backIntoTheUserBox(login);
        ASSERT_TRUE(users->view()->isVisible());
        users->lineEdit()->clear();
        keyboard(login, typed);
        keyboard(login, Qt::Key_Return);
        EXPECT_FALSE(users->view()->isVisible());
    }
    EXPECT_EQ(shownBoxes(), QStringList{QStringLiteral("Error.|Please enter a valid login")});
    ASSERT_EQ(loggedIn.count(), 1);
    EXPECT_TRUE(loggedIn.at(0).at(0).value<LoginOutcome>().isAdmin);
}

// An entry chosen with the arrow keys in the open list is taken by Enter,
// which closes the list; a second Enter logs in.
TEST_F(LoginTest, AnEntryChosenWithTheArrowsInTheOpenListIsTakenByEnter)
{
    qevFrmLogin login(client);
    QSignalSpy loggedIn(&login, &qevFrmLogin::loggedIn);
    login.show();
    QApplication::setActiveWindow(&login);
    QComboBox* users = userBox(login);
    backIntoTheUserBox(login);
    ASSERT_TRUE(users->view()->isVisible());
    users->view()->setCurrentIndex(users->model()->index(0, 0));
    keyboard(login, Qt::Key_Down);
    keyboard(login, Qt::Key_Return);
    EXPECT_FALSE(users->view()->isVisible());
    EXPECT_EQ(users->currentText(), QStringLiteral("sales"));
    EXPECT_EQ(loggedIn.count(), 0);
    EXPECT_TRUE(shownBoxes().isEmpty());
    passwordBox(login)->setText(QStringLiteral("sales-pw"));
    keyboard(login, Qt::Key_Return);
    ASSERT_EQ(loggedIn.count(), 1) << shownBoxes().join(u'\n').toStdString();
    EXPECT_EQ(loggedIn.at(0).at(0).value<LoginOutcome>().numUserID, sales);
}

TEST_F(LoginTest, AWrongPasswordEndsTheProgramAtOnce)
{
    // A password that is neither the administrator's nor the user's own is
    // told once, under the program's title, and the program ends; this holds
    // for a user without a password of its own too (the administrator of a
    // new database has none).
    for (const QString& user : {QStringLiteral("sales"), QStringLiteral("Admin")}) {
        boxes.clear();
        qevFrmLogin login(client);
        QSignalSpy loggedIn(&login, &qevFrmLogin::loggedIn);
        QSignalSpy ends(&login, &qevFrmLogin::programEnds);
        login.show();
        QApplication::setActiveWindow(&login);
        typeLogin(login, user, QStringLiteral("guess"));
        EXPECT_EQ(ends.count(), 1) << user.toStdString();
        EXPECT_EQ(loggedIn.count(), 0);
        EXPECT_EQ(shownBoxes(),
                  QStringList{MessageBox::programTitle() + QStringLiteral("|Invalid Password")})
            << user.toStdString();
        EXPECT_TRUE(passwordBox(login)->text().isEmpty());
    }
}

TEST_F(LoginTest, AnEmployeeRemovedWhileTheWindowIsOpenCannotLogIn)
{
    const qint32 nopw = addEmployee(QStringLiteral("nopw"), QString(), {});
    Q_UNUSED(nopw)
    qevFrmLogin login(client);
    QSignalSpy loggedIn(&login, &qevFrmLogin::loggedIn);
    login.show();
    QApplication::setActiveWindow(&login);
    db.connect()->execute(
        QStringLiteral("UPDATE tblEmployee SET Current_Employee = ? WHERE ID = ?"), {false, sales});

    typeLogin(login, QStringLiteral("sales"), QStringLiteral("sales-pw"));
    EXPECT_EQ(shownBoxes(), QStringList{QStringLiteral(
                                "Error.|This user can no longer log in; choose another one.")});
    EXPECT_EQ(userBox(login)->findText(QStringLiteral("sales")), -1); // the list is read again

    // An employee without a password waits for an administrator to set one.
    boxes.clear();
    typeLogin(login, QStringLiteral("nopw"), QString());
    EXPECT_EQ(shownBoxes(), QStringList{QStringLiteral(
                                "Error.|This user has no password yet; an administrator must set "
                                "one before the user can log in.")});
    EXPECT_EQ(loggedIn.count(), 0);
    EXPECT_TRUE(login.isVisible());
}

TEST_F(LoginTest, SpanishSwitchAndTheWindowIsLeftOnlyThroughItsButtons)
{
    qevFrmLogin login(client);
    QSignalSpy ends(&login, &qevFrmLogin::programEnds);
    login.show();
    QApplication::setActiveWindow(&login);
    auto* spanish = login.findChild<QCheckBox*>(QStringLiteral("Spanish"));
    EXPECT_FALSE(spanish->isChecked());
    spanish->setFocus();
    QTest::keyClick(spanish, Qt::Key_Space);
    EXPECT_TRUE(LanguageSwitch::isSpanish());
    EXPECT_EQ(login.windowTitle(), QStringLiteral("Entrar"));
    EXPECT_EQ(login.findChild<QLabel*>(QStringLiteral("lblPassword"))->text(),
              QStringLiteral("Contraseña"));
    EXPECT_EQ(login.findChild<QPushButton*>(QStringLiteral("cmdExit"))->text(),
              QStringLiteral("Salir"));
    // The new captions are laid out by the event loop, as on screen.
    QCoreApplication::processEvents();
    saveScreenshot(login, QStringLiteral("login-window-spanish.png"));
    spanish->setFocus();
    QTest::keyClick(spanish, Qt::Key_Space);
    EXPECT_FALSE(LanguageSwitch::isSpanish());
    EXPECT_EQ(login.findChild<QPushButton*>(QStringLiteral("cmdLogin"))->text(),
              QStringLiteral("&Log In"));

    QTest::keyClick(&login, Qt::Key_Escape);
    EXPECT_FALSE(login.close());
    EXPECT_TRUE(login.isVisible());
    QTest::mouseClick(login.findChild<QPushButton*>(QStringLiteral("cmdExit")), Qt::LeftButton);
    EXPECT_EQ(ends.count(), 1);
}

TEST_F(LoginTest, AStartInSpanishSwapsTheCountyImageAndTheUserListOpensOnEntry)
{
    const QDir folder(DataFolder::current().path());
    for (const QString& name : {CountyImageSwap::plainName(), CountyImageSwap::spanishName()}) {
        QFile image(folder.filePath(name));
        ASSERT_TRUE(image.open(QIODevice::WriteOnly));
        image.write(name.toUtf8());
    }
    LanguageSwitch::setSpanish(true);
    qevFrmLogin login(client);
    EXPECT_EQ(login.windowTitle(), QStringLiteral("Entrar"));
    EXPECT_TRUE(folder.exists(CountyImageSwap::englishName()));
    EXPECT_FALSE(folder.exists(CountyImageSwap::spanishName()));
    QFile plain(folder.filePath(CountyImageSwap::plainName()));
    ASSERT_TRUE(plain.open(QIODevice::ReadOnly));
    EXPECT_EQ(plain.readAll(), CountyImageSwap::spanishName().toUtf8());

    login.show();
    QApplication::setActiveWindow(&login);
    passwordBox(login)->setFocus();
    QTest::keyClick(passwordBox(login), Qt::Key_Tab, Qt::ShiftModifier);
    QCoreApplication::processEvents();
    EXPECT_TRUE(userBox(login)->view()->isVisible());
    userBox(login)->hidePopup();
}

TEST_F(LoginTest, WithoutAnAdministratorPasswordTheFieldIsHiddenAndEveryoneIsAnAdministrator)
{
    db.connect()->execute(QStringLiteral("UPDATE tblInitialValues SET adminpwd = ''"));
    qevFrmLogin login(client);
    QSignalSpy loggedIn(&login, &qevFrmLogin::loggedIn);
    login.show();
    QApplication::setActiveWindow(&login);
    EXPECT_FALSE(passwordBox(login)->isVisible());
    QComboBox* users = userBox(login);
    users->setFocus();
    QTest::keyClicks(users->lineEdit(), QStringLiteral("sales"));
    QTest::keyClick(users->lineEdit(), Qt::Key_Return);
    ASSERT_EQ(loggedIn.count(), 1);
    EXPECT_TRUE(loggedIn.at(0).at(0).value<LoginOutcome>().isAdmin);
}

// The first "Log In" loads the main window, hidden, so its load step speaks
// before the log-in is decided; a refused attempt leaves it loaded and hidden
// and the next one sets its members again without loading it twice.
TEST_F(LoginTest, TheFirstLogInLoadsTheMainWindowHiddenAndARefusedOneLeavesItSo)
{
    db.connect()->execute(QStringLiteral("UPDATE tblLocation SET isCurrentLocation = ?"), {false});
    // Prices are hidden from employees: a refused attempt with the
    // administrator's password must not leave them shown to the employee who
    // logs in after it.
    db.connect()->execute(QStringLiteral("UPDATE tblInitialValues SET showPrice = ?"), {false});
    StartUpSequence startUp(client, recordingFeatures(), {});
    ASSERT_TRUE(startUp.start());
    qevFrmLogin& login = *startUp.login();
    QApplication::setActiveWindow(&login);
    EXPECT_EQ(startUp.mainForm(), nullptr);

    typeLogin(login, QStringLiteral("zz"), QStringLiteral("Admin#2024"));
    EXPECT_EQ(shownBoxes(),
              (QStringList{QStringLiteral("Error.|Error with Location, contact administrator"),
                           QStringLiteral("Error.|Please enter a valid login")}));
    qevFrmMainForm* main = startUp.mainForm();
    ASSERT_NE(main, nullptr);
    EXPECT_FALSE(main->isVisible());
    EXPECT_TRUE(main->isAdmin());
    EXPECT_TRUE(main->SetPrivs());
    EXPECT_TRUE(main->PrivsHaveNotBeenSet());
    EXPECT_TRUE(main->currentLocation().isEmpty());

    boxes.clear();
    typeLogin(login, QStringLiteral("zz"), QStringLiteral("sales-pw"));
    EXPECT_EQ(shownBoxes(), QStringList{QStringLiteral("Error.|Please enter a valid login")});
    EXPECT_EQ(startUp.mainForm(), main);
    EXPECT_FALSE(main->isVisible());
    EXPECT_FALSE(main->isAdmin());

    boxes.clear();
    typeLogin(login, QStringLiteral("sales"), QStringLiteral("sales-pw"));
    EXPECT_TRUE(shownBoxes().isEmpty()) << shownBoxes().join(u'\n').toStdString();
    ASSERT_TRUE(waitUntilActive(*main));
    EXPECT_EQ(main->txtLoginID()->text(), QStringLiteral("sales"));
    EXPECT_EQ(main->numUserID(), sales);
    EXPECT_EQ(main->Password(), QStringLiteral("sales-pw"));
    EXPECT_TRUE(main->hidePrices());
    EXPECT_TRUE(qevClsDeal::hidePrices());
    // The first activation applied the employee's flags.
    EXPECT_FALSE(main->PrivsHaveNotBeenSet());
    ASSERT_NE(main->employee(), nullptr);
    EXPECT_EQ(main->employee()->id(), sales);
    for (const QString& name : qevFrmMainForm::featureButtons())
        EXPECT_EQ(main->button(name)->isEnabled(), name == QStringLiteral("cmdCashDeal"))
            << name.toStdString();
}

// An administrator's feature buttons are enabled again whenever the main
// window is activated; an employee's privileges are applied only once.
TEST_F(LoginTest, EveryActivationEnablesTheButtonsOfAnAdministratorOnly)
{
    const struct {
        const char* user;
        const char* password;
        bool enabledAgain;
    } cases[] = {{"Admin", "Admin#2024", true}, {"sales", "sales-pw", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.user);
        StartUpSequence startUp(client, recordingFeatures(), {});
        ASSERT_TRUE(startUp.start());
        QApplication::setActiveWindow(startUp.login());
        typeLogin(*startUp.login(), QString::fromLatin1(c.user), QString::fromLatin1(c.password));
        qevFrmMainForm* main = startUp.mainForm();
        ASSERT_NE(main, nullptr);
        ASSERT_TRUE(waitUntilActive(*main));
        QPushButton* cashDeal = main->button(QStringLiteral("cmdCashDeal"));
        EXPECT_TRUE(cashDeal->isEnabled());
        cashDeal->setEnabled(false);

        QWidget other;
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other, 60000));
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main, 60000));
        EXPECT_EQ(cashDeal->isEnabled(), c.enabledAgain);
        EXPECT_TRUE(shownBoxes().isEmpty()) << shownBoxes().join(u'\n').toStdString();
    }
}

// A database failure while the login window loads is told under the
// program's title with the failure's own description, and the start ends.
TEST_F(LoginTest, AFailureWhileTheLoginLoadsIsToldUnderTheProgramsTitleAndEndsTheStart)
{
    db.connect()->execute(QStringLiteral("ALTER TABLE tblEmployee RENAME TO tblEmployeeGone"));
    StartUpSequence startUp(client, MainFormFeatures(), {});
    EXPECT_FALSE(startUp.start());
    const QStringList boxes = shownBoxes();
    ASSERT_EQ(boxes.size(), 1) << boxes.join(u'\n').toStdString();
    EXPECT_TRUE(boxes.first().startsWith(MessageBox::programTitle() + u'|'))
        << boxes.first().toStdString();
    EXPECT_GT(boxes.first().size(), MessageBox::programTitle().size() + 1);
    EXPECT_TRUE(startUp.login() == nullptr || !startUp.login()->isVisible());
}

class FirstStartTest : public AppWindowsFixture {};

TEST_F(FirstStartTest, ANewDatabaseAsksForTheAdministratorPasswordBeforeTheLogin)
{
    StartUpSequence startUp(client, recordingFeatures(), {});
    whenModal("qevFrmSetAdminPassword", [this](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Administrator Password"));
        saveScreenshot(*dialog, QStringLiteral("first-start-password.png"));
        // Too short first: refused, the dialog stays with empty fields.
        auto* repeat = dialog->findChild<QLineEdit*>(QStringLiteral("txtRepeat"));
        ASSERT_NE(repeat, nullptr);
        QTest::keyClicks(passwordBox(*dialog), QStringLiteral("short"));
        QTest::keyClicks(repeat, QStringLiteral("short"));
        QTest::keyClick(repeat, Qt::Key_Return);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(passwordBox(*dialog)->text().isEmpty());
        passwordBox(*dialog)->setFocus();
        QTest::keyClicks(passwordBox(*dialog), QStringLiteral("Dealer#2024"));
        QTest::keyClicks(repeat, QStringLiteral("Dealer#2024"));
        QTest::keyClick(repeat, Qt::Key_Return);
    });
    ASSERT_TRUE(startUp.start());
    EXPECT_EQ(shownBoxes(),
              QStringList{QStringLiteral(
                  "Error.|The administrator password must be at least 8 characters long.")});
    const QString stored =
        db.connect()->scalar(QStringLiteral("SELECT adminpwd FROM tblInitialValues")).toString();
    EXPECT_TRUE(PasswordHash::verify(QStringLiteral("Dealer#2024"), stored));

    // The login now asks for a password, and the administrator's opens the
    // main window with every button its features allow.
    ASSERT_NE(startUp.login(), nullptr);
    qevFrmLogin& login = *startUp.login();
    EXPECT_TRUE(login.isVisible());
    EXPECT_TRUE(passwordBox(login)->isVisible());
    QApplication::setActiveWindow(&login);
    typeLogin(login, QStringLiteral("Admin"), QStringLiteral("Dealer#2024"));
    ASSERT_NE(startUp.mainForm(), nullptr);
    EXPECT_TRUE(startUp.mainForm()->isVisible());
    EXPECT_TRUE(startUp.mainForm()->isAdmin());
    // The buttons are enabled as the window is activated.
    ASSERT_TRUE(waitUntilActive(*startUp.mainForm()));
    EXPECT_TRUE(startUp.mainForm()->button(QStringLiteral("cmdAccounting"))->isEnabled());
}

TEST_F(FirstStartTest, CancellingTheFirstPasswordEndsTheStartWithoutALogin)
{
    StartUpSequence startUp(client, MainFormFeatures(), {});
    whenModal("qevFrmSetAdminPassword",
              [](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    EXPECT_FALSE(startUp.start());
    EXPECT_EQ(startUp.login(), nullptr);
    EXPECT_TRUE(db.connect()
                    ->scalar(QStringLiteral("SELECT adminpwd FROM tblInitialValues"))
                    .toString()
                    .isEmpty());
}

TEST_F(FirstStartTest, TheHiddenMainWindowComesBackWhenTheLastOtherWindowCloses)
{
    setAdminPassword(QStringLiteral("Admin#2024"));
    // A feature that hides the main window behind a window of its own and
    // forgets to bring it back.
    QPointer<QDialog> featureWindow;
    MainFormFeatures features = recordingFeatures();
    features.add(QStringLiteral("cmdQueries"),
                 [&featureWindow](qevFrmMainForm& form, qevClsErrorMsgs&) {
                     featureWindow = new QDialog;
                     featureWindow->setAttribute(Qt::WA_DeleteOnClose);
                     featureWindow->show();
                     form.hide();
                     return MainFormFeatures::After::StayBusy;
                 });
    StartUpSequence startUp(client, features, {});
    QSignalSpy finished(&startUp, &StartUpSequence::finished);
    ASSERT_TRUE(startUp.start());
    EXPECT_FALSE(QApplication::quitOnLastWindowClosed());
    QApplication::setActiveWindow(startUp.login());
    typeLogin(*startUp.login(), QStringLiteral("Admin"), QStringLiteral("Admin#2024"));
    qevFrmMainForm* main = startUp.mainForm();
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(waitUntilActive(*main)); // and the login window goes away

    QTest::mouseClick(main->button(QStringLiteral("cmdQueries")), Qt::LeftButton);
    ASSERT_FALSE(featureWindow.isNull());
    EXPECT_FALSE(main->isVisible());
    EXPECT_TRUE(main->isBusy());
    featureWindow->close();
    QTRY_VERIFY_WITH_TIMEOUT(main->isVisible(), 60000);
    EXPECT_FALSE(main->isBusy());
    EXPECT_EQ(finished.count(), 0);

    // Exit still ends the program, and the window is not brought back then.
    QTest::mouseClick(main->button(QStringLiteral("cmdExit")), Qt::LeftButton);
    EXPECT_EQ(finished.count(), 1);
}
