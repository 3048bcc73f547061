#pragma once

#include "app/ui/MainFormFeatures.h"

#include <QObject>
#include <QStringList>
#include <memory>

class qevClsVoreClient;
class qevFrmLogin;
class qevFrmMainForm;

// The windows of a start once the database is ready: the administrator
// password of a new installation, the splash, the login and then the main
// window. Emits finished() when the user ends the program.
class StartUpSequence : public QObject {
    Q_OBJECT
public:
    StartUpSequence(qevClsVoreClient& client, MainFormFeatures features, QStringList splashFolders);
    ~StartUpSequence() override;

    // False when the program is to end at once (the first administrator
    // password was not given).
    bool start();

    qevFrmLogin* login() const { return m_login.get(); }
    qevFrmMainForm* mainForm() const { return m_main.get(); }

signals:
    void finished();

private:
    qevFrmMainForm& loadMainForm(bool isAdmin);
    void openMainForm();

    qevClsVoreClient& m_client;
    MainFormFeatures m_features;
    QStringList m_splashFolders;
    std::unique_ptr<qevFrmLogin> m_login;
    std::unique_ptr<qevFrmMainForm> m_main;
};
