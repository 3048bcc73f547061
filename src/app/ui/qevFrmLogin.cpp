#include "app/ui/qevFrmLogin.h"

#include "app/CountyImageSwap.h"
#include "app/ui/qevFrmMainForm.h"
#include "common/qevClsErrorMsgs.h"
#include "controls/OpenListTyping.h"
#include "controls/fuvModControls.h"
#include "db/fuvModVersion.h"
#include "platform/DataFolder.h"
#include "platform/MessageBox.h"
#include "platform/ui/ComboBoxSink.h"
#include "printing/ui/Module1Windows.h"
#include "service/LoginOutcome.h"
#include "service/qevClsVoreClient.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

qevFrmLogin::qevFrmLogin(qevClsVoreClient& client, QWidget* parent)
    : QDialog(parent), m_client(client)
{
    setObjectName(QStringLiteral("qevFrmLogin"));
    m_lblLogin = new QLabel(this);
    m_lblLogin->setObjectName(QStringLiteral("lblLogin"));
    QFont heading = m_lblLogin->font();
    heading.setPointSizeF(heading.pointSizeF() * 1.4);
    heading.setBold(true);
    m_lblLogin->setFont(heading);
    m_lblID = new QLabel(this);
    m_lblID->setObjectName(QStringLiteral("lblID"));
    m_cboID = new QComboBox(this);
    m_cboID->setObjectName(QStringLiteral("cboID"));
    m_cboID->setEditable(true);
    m_cboID->setInsertPolicy(QComboBox::NoInsert);
    // Completion happens when the box is left, never while typing: Enter
    // takes the text exactly as typed.
    m_cboID->setCompleter(nullptr);
    // The list opens as the box is entered; the user id is still typed.
    OpenListTyping::install(m_cboID);
    m_cboID->setMinimumWidth(200);
    m_lblPassword = new QLabel(this);
    m_lblPassword->setObjectName(QStringLiteral("lblPassword"));
    m_txtPassword = new QLineEdit(this);
    m_txtPassword->setObjectName(QStringLiteral("txtPassword"));
    m_txtPassword->setEchoMode(QLineEdit::Password);
    m_cmdLogin = new QPushButton(this);
    m_cmdLogin->setObjectName(QStringLiteral("cmdLogin"));
    m_cmdLogin->setDefault(true);
    m_cmdExit = new QPushButton(this);
    m_cmdExit->setObjectName(QStringLiteral("cmdExit"));
    m_cmdExit->setAutoDefault(false);
    m_spanish = new QCheckBox(this);
    m_spanish->setObjectName(QStringLiteral("Spanish"));

    m_lblID->setBuddy(m_cboID);
    m_lblPassword->setBuddy(m_txtPassword);
    auto* layout = new QGridLayout(this);
    layout->addWidget(m_lblLogin, 0, 0, 1, 2, Qt::AlignHCenter);
    layout->addWidget(m_lblID, 1, 0);
    layout->addWidget(m_cboID, 1, 1);
    layout->addWidget(m_lblPassword, 2, 0);
    layout->addWidget(m_txtPassword, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_spanish);
    buttons->addStretch();
    buttons->addWidget(m_cmdLogin);
    buttons->addWidget(m_cmdExit);
    layout->addLayout(buttons, 3, 0, 1, 2);
    setTabOrder(m_cboID, m_txtPassword);
    setTabOrder(m_txtPassword, m_cmdLogin);
    setTabOrder(m_cmdLogin, m_cmdExit);
    setTabOrder(m_cmdExit, m_spanish);

    connect(m_cmdLogin, &QPushButton::clicked, this, &qevFrmLogin::checkLogin);
    connect(m_cmdExit, &QPushButton::clicked, this, &qevFrmLogin::programEnds);
    connect(m_spanish, &QCheckBox::clicked, this, &qevFrmLogin::spanishClicked);
    m_cboID->installEventFilter(this);
    m_cboID->lineEdit()->installEventFilter(this);

    if (fuvModVersion::isSpanish())
        SetSpanish();
    else
        setCaptions(false);
    fillUsers();
    Module1::disableCloseMenu(this, true);

    qevClsErrorMsgs errmsgs;
    const bool protectedByPassword = m_client.hasAdminPassword(errmsgs);
    m_passwordShown = protectedByPassword;
    m_lblPassword->setVisible(protectedByPassword);
    m_txtPassword->setVisible(protectedByPassword);
    if (!errmsgs.isEmpty())
        tellFailure(errmsgs.Display());
    m_loading = false;
    m_cboID->setFocus();
}

void qevFrmLogin::tellFailure(const QString& description)
{
    if (!m_loading) {
        MessageBox::error(description);
        return;
    }
    if (m_loadFailure.isEmpty())
        m_loadFailure = description;
}

qevFrmLogin::~qevFrmLogin() = default;

void qevFrmLogin::fillUsers()
{
    const QString typed = m_cboID->currentText();
    qevClsErrorMsgs errmsgs;
    ComboBoxSink sink(m_cboID);
    m_client.fillEmployeeCombo(sink, true, errmsgs);
    m_cboID->setCurrentIndex(-1);
    m_cboID->setEditText(typed);
    if (!errmsgs.isEmpty())
        tellFailure(errmsgs.Display());
}

bool qevFrmLogin::eventFilter(QObject* watched, QEvent* event)
{
    // Entering the user box opens its list (once the focus has settled, its
    // own list giving the focus back is no entry) with the ordinary pointer.
    if (watched == m_cboID && event->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        unsetCursor();
        QMetaObject::invokeMethod(
            m_cboID, [list = m_cboID] { fuvModControls::dropDownCombo(list); },
            Qt::QueuedConnection);
    }
    // Leaving the user box completes what was typed with the first user
    // that fits, or empties it.
    if (watched == m_cboID && event->type() == QEvent::FocusOut)
        Module1::autoCompleteCombo(m_cboID, m_cboID->currentText(), true);
    // Enter in the user box logs in with the text as typed, without the
    // completion of leaving the box.
    if (watched == m_cboID->lineEdit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            checkLogin();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void qevFrmLogin::reject()
{
    // The window is left only through "Log In" or "Exit", not with Escape.
}

bool qevFrmLogin::prepareMainWindow(qevFrmMainForm*& mainForm)
{
    mainForm = nullptr;
    if (!m_mainWindowLoader)
        return true;
    qevClsErrorMsgs errmsgs;
    if (!m_passwordShown) {
        // Without an administrator password everyone is an administrator.
        mainForm = &m_mainWindowLoader(true);
        mainForm->setIsAdmin(true);
    } else {
        const bool admin = m_client.isAdminPassword(m_txtPassword->text(), errmsgs);
        mainForm = &m_mainWindowLoader(admin);
        mainForm->setIsAdmin(admin);
        // The password may have been cleared since the window opened.
        if (m_client.hasAdminPassword(errmsgs)) {
            mainForm->setSetPrivs(true);
        } else {
            mainForm->setIsAdmin(true);
            mainForm->setSetPrivs(false);
        }
    }
    mainForm->setPrivsHaveNotBeenSet(true);
    if (errmsgs.isEmpty())
        return true;
    MessageBox::error(errmsgs.Display());
    return false;
}

void qevFrmLogin::checkLogin()
{
    // The main window stays loaded, hidden, after a refused attempt; the
    // next attempt sets its members again.
    qevFrmMainForm* mainForm = nullptr;
    if (!prepareMainWindow(mainForm))
        return;

    const QString typed = m_cboID->currentText();
    int entry = -1;
    for (int i = 0; i < m_cboID->count() && entry < 0; ++i) {
        if (m_cboID->itemText(i).compare(typed, Qt::CaseInsensitive) == 0)
            entry = i;
    }
    if (entry < 0) {
        MessageBox::error(QStringLiteral("Please enter a valid login"));
        return;
    }
    m_cboID->setCurrentIndex(entry);

    qevClsErrorMsgs errmsgs;
    LoginOutcome outcome;
    const QString password = m_txtPassword->text();
    const bool passed =
        m_client.logIn(m_cboID->itemData(entry).toInt(), password, outcome, errmsgs);
    m_txtPassword->clear();
    if (passed) {
        if (mainForm) {
            // The facade's decision is the one its access checks go by.
            mainForm->setIsAdmin(outcome.isAdmin);
            mainForm->setSetPrivs(outcome.SetPrivs);
            mainForm->txtLoginID()->setText(m_cboID->itemText(entry));
            mainForm->setNumUserID(m_cboID->itemData(entry).toInt());
            mainForm->setPassword(password);
        }
        accept();
        emit loggedIn(outcome);
        if (mainForm)
            mainForm->show();
        return;
    }
    // A wrong password ends the program: logging in again means starting it
    // again.
    if (outcome.passwordRefused) {
        MessageBox::show(errmsgs.Display(), MessageBox::programTitle());
        emit programEnds();
        return;
    }
    MessageBox::error(errmsgs.Display());
    fillUsers();
    m_txtPassword->setFocus();
}

void qevFrmLogin::spanishClicked(bool spanish)
{
    fuvModVersion::setSpanish(spanish);
    if (spanish)
        SetSpanish();
    else
        SetEnglish();
    m_cboID->setFocus();
}

void qevFrmLogin::SetSpanish()
{
    setCaptions(true);
    CountyImageSwap::toSpanish(DataFolder::current().path());
}

void qevFrmLogin::SetEnglish()
{
    setCaptions(false);
    CountyImageSwap::toEnglish(DataFolder::current().path());
}

void qevFrmLogin::setCaptions(bool spanish)
{
    setWindowTitle(spanish ? QStringLiteral("Entrar") : QStringLiteral("Login"));
    m_lblID->setText(spanish ? QStringLiteral("Usuario") : QStringLiteral("User ID"));
    m_cmdLogin->setText(spanish ? QStringLiteral("Entrar") : QStringLiteral("&Log In"));
    m_cmdExit->setText(spanish ? QStringLiteral("Salir") : QStringLiteral("Exit"));
    m_lblPassword->setText(spanish ? QStringLiteral("Contraseña") : QStringLiteral("Password"));
    m_lblLogin->setText(spanish ? QStringLiteral("Entrar") : QStringLiteral("Please Login"));
    m_spanish->setText(QStringLiteral("Español"));
}
