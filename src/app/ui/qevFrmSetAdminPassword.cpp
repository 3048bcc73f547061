#include "app/ui/qevFrmSetAdminPassword.h"

#include "common/LanguageSwitch.h"
#include "common/qevClsErrorMsgs.h"
#include "platform/MessageBox.h"
#include "service/qevClsVoreClient.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

qevFrmSetAdminPassword::qevFrmSetAdminPassword(qevClsVoreClient& client, QWidget* parent)
    : QDialog(parent), m_client(client)
{
    setObjectName(QStringLiteral("qevFrmSetAdminPassword"));
    const bool spanish = LanguageSwitch::isSpanish();
    setWindowTitle(spanish ? QStringLiteral("Contraseña de Administrador")
                           : QStringLiteral("Administrator Password"));
    auto* intro = new QLabel(
        spanish ? QStringLiteral("Esta base de datos todavía no tiene contraseña de "
                                 "administrador.\nEscriba una (al menos %1 caracteres) dos veces.")
                      .arg(qevClsVoreClient::minimumAdminPasswordLength)
                : QStringLiteral("This database has no administrator password yet.\nType one (at "
                                 "least %1 characters) twice.")
                      .arg(qevClsVoreClient::minimumAdminPasswordLength),
        this);
    intro->setObjectName(QStringLiteral("lblIntro"));
    m_txtPassword = new QLineEdit(this);
    m_txtPassword->setObjectName(QStringLiteral("txtPassword"));
    m_txtPassword->setEchoMode(QLineEdit::Password);
    m_txtRepeat = new QLineEdit(this);
    m_txtRepeat->setObjectName(QStringLiteral("txtRepeat"));
    m_txtRepeat->setEchoMode(QLineEdit::Password);
    auto* form = new QFormLayout;
    form->addRow(spanish ? QStringLiteral("&Contraseña") : QStringLiteral("&Password"),
                 m_txtPassword);
    form->addRow(spanish ? QStringLiteral("&Repetir") : QStringLiteral("&Repeat"), m_txtRepeat);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    if (spanish)
        buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &qevFrmSetAdminPassword::store);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void qevFrmSetAdminPassword::store()
{
    qevClsErrorMsgs errmsgs;
    const bool stored =
        m_client.setFirstAdminPwd(m_txtPassword->text(), m_txtRepeat->text(), errmsgs);
    // The typed texts are not kept once they have been used.
    m_txtPassword->clear();
    m_txtRepeat->clear();
    if (stored) {
        accept();
        return;
    }
    MessageBox::error(errmsgs.Display());
    // Set meanwhile by another workstation: the login asks for that one.
    qevClsErrorMsgs check;
    if (m_client.hasAdminPassword(check)) {
        accept();
        return;
    }
    m_txtPassword->setFocus();
}
