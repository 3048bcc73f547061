#pragma once

#include "service/LoginOutcome.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class qevClsVoreClient;
class qevFrmMainForm;

// The login window: the current employees, the password, and the switch to
// Spanish texts. "Log In" loads the main window hidden (once) and tells it
// whether the user works as an administrator, then the facade decides the
// log-in; a passed one hands the user and the typed password to the main
// window and shows it. The password box is cleared as soon as it has been
// checked. A refused password ends the program.
class qevFrmLogin : public QDialog {
    Q_OBJECT
public:
    // Loads the main window, hidden, the first time it is called, its load
    // step reading the administrator flag; later calls hand back the same
    // window.
    using MainWindowLoader = std::function<qevFrmMainForm&(bool isAdmin)>;

    explicit qevFrmLogin(qevClsVoreClient& client, QWidget* parent = nullptr);
    ~qevFrmLogin() override;

    // Without a loader the log-in is only told through loggedIn().
    void setMainWindowLoader(MainWindowLoader loader) { m_mainWindowLoader = std::move(loader); }

    // Refills the user list from the database.
    void fillUsers();
    // What went wrong while the window loaded (empty when nothing did): the
    // start-up tells it and ends, so the window shows no box of its own then.
    const QString& loadFailure() const { return m_loadFailure; }
    // The captions in one language, then the county-of-title-issuance
    // images of the program folder swapped to it.
    void SetSpanish();
    void SetEnglish();

signals:
    // A log-in passed every check; the login window has closed.
    void loggedIn(const LoginOutcome& outcome);
    // "Exit", or a refused password.
    void programEnds();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

private:
    void checkLogin();
    // Loads the main window when there is one to load and sets who works as
    // an administrator; false, told, when the settings cannot be read.
    bool prepareMainWindow(qevFrmMainForm*& mainForm);
    void spanishClicked(bool spanish);
    void setCaptions(bool spanish);

    // Tells a failure: while loading it is kept for loadFailure().
    void tellFailure(const QString& description);

    qevClsVoreClient& m_client;
    MainWindowLoader m_mainWindowLoader;
    bool m_loading = true;
    bool m_passwordShown = false;
    QString m_loadFailure;
    QComboBox* m_cboID = nullptr;
    QLineEdit* m_txtPassword = nullptr;
    QPushButton* m_cmdLogin = nullptr;
    QPushButton* m_cmdExit = nullptr;
    QCheckBox* m_spanish = nullptr;
    QLabel* m_lblLogin = nullptr;
    QLabel* m_lblID = nullptr;
    QLabel* m_lblPassword = nullptr;
};
