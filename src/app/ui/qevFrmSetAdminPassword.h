#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class qevClsVoreClient;

// Asked at the first start of a database without an administrator password,
// before any other window opens: the password, typed twice. Cancel ends the
// program, since without the password nobody's log-in could be checked.
class qevFrmSetAdminPassword : public QDialog {
    Q_OBJECT
public:
    explicit qevFrmSetAdminPassword(qevClsVoreClient& client, QWidget* parent = nullptr);

private:
    void store();

    qevClsVoreClient& m_client;
    QLineEdit* m_txtPassword = nullptr;
    QLineEdit* m_txtRepeat = nullptr;
};
