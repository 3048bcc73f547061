#pragma once

#include "service/LoginOutcome.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class qevClsVoreClient;

// The login window: the current employees, the password, and the switch to
// Spanish texts. A log-in is decided by the facade before the main window
// opens; the typed password is cleared as soon as it has been checked. A
// refused password ends the program.
class qevFrmLogin : public QDialog {
    Q_OBJECT
public:
    explicit qevFrmLogin(qevClsVoreClient& client, QWidget* parent = nullptr);
    ~qevFrmLogin() override;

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
    void spanishClicked(bool spanish);
    void setCaptions(bool spanish);

    // Tells a failure: while loading it is kept for loadFailure().
    void tellFailure(const QString& description);

    qevClsVoreClient& m_client;
    bool m_loading = true;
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
