#include "app/ui/StartUpSequence.h"

#include "app/ui/HiddenMainWindowReturn.h"
#include "app/ui/QXVfrmSplash.h"
#include "app/ui/qevFrmLogin.h"
#include "app/ui/qevFrmMainForm.h"
#include "app/ui/qevFrmSetAdminPassword.h"
#include "common/qevClsErrorMsgs.h"
#include "platform/MessageBox.h"
#include "platform/ProgramFolders.h"
#include "service/qevClsVoreClient.h"

#include <QApplication>
#include <QTimer>

StartUpSequence::StartUpSequence(qevClsVoreClient& client, MainFormFeatures features,
                                 QStringList splashFolders)
    : m_client(client), m_features(std::move(features)), m_splashFolders(std::move(splashFolders))
{}

StartUpSequence::~StartUpSequence() = default;

bool StartUpSequence::start()
{
    // The program ends only when the user ends it, never because the last
    // window that happened to be visible closed.
    QApplication::setQuitOnLastWindowClosed(false);
    // Nothing opens on an unprotected database: its administrator password
    // is set first by the person at the keyboard.
    qevClsErrorMsgs errmsgs;
    if (!m_client.hasAdminPassword(errmsgs)) {
        qevFrmSetAdminPassword ask(m_client);
        if (ask.exec() != QDialog::Accepted)
            return false;
    }

    // The program-wide folders of receipt files, scanned documents and
    // unsubmitted contracts are the facade's.
    ProgramFolders::take(m_client.getRECpath(), m_client.getDocPath(),
                         m_client.getUnsubmittedContractPath());

    m_login = std::make_unique<qevFrmLogin>(m_client);
    // A failure while the login loads ends the start, told under the
    // program's title with nothing but its description.
    if (!m_login->loadFailure().isEmpty()) {
        const QString failure = m_login->loadFailure();
        m_login.reset();
        MessageBox::show(failure, MessageBox::programTitle());
        return false;
    }
    connect(m_login.get(), &qevFrmLogin::programEnds, this, &StartUpSequence::finished);
    m_login->setMainWindowLoader(
        [this](bool isAdmin) -> qevFrmMainForm& { return loadMainForm(isAdmin); });
    connect(m_login.get(), &qevFrmLogin::loggedIn, this, &StartUpSequence::openMainForm);

    QXVfrmSplash splash(m_splashFolders);
    splash.exec();
    m_login->show();
    return true;
}

qevFrmMainForm& StartUpSequence::loadMainForm(bool isAdmin)
{
    if (!m_main) {
        m_main = std::make_unique<qevFrmMainForm>(m_client, isAdmin, m_features);
        connect(m_main.get(), &qevFrmMainForm::programEnds, this, &StartUpSequence::finished);
    }
    return *m_main;
}

void StartUpSequence::openMainForm()
{
    auto* keeper = new HiddenMainWindowReturn(*m_main); // owned by the main window
    connect(m_main.get(), &qevFrmMainForm::programEnds, keeper, &HiddenMainWindowReturn::stop);
    // The login window has done its work.
    QTimer::singleShot(0, this, [this] { m_login.reset(); });
}
