#include "parties/ui/qevFrmSelectOtherCompanyPerson.h"

#include "parties/ui/qevFrmChooseCompany.h"
#include "parties/ui/qevFrmEnterCustomerInfo.h"
#include "parties/ui/qevFrmEnterOtherName.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

qevFrmSelectOtherCompanyPerson::qevFrmSelectOtherCompanyPerson(qevClsVoreClient& client,
                                                               qint32 user, QWidget* parent)
    : QDialog(parent), m_client(client), m_user(user)
{
    setObjectName(QStringLiteral("qevFrmSelectOtherCompanyPerson"));
    setWindowTitle(QStringLiteral("Select"));
    m_optCust = new QRadioButton(QStringLiteral("Customer"), this);
    m_optCust->setObjectName(QStringLiteral("optCust"));
    m_optCust->setChecked(true);
    m_optVend = new QRadioButton(QStringLiteral("Vendor"), this);
    m_optVend->setObjectName(QStringLiteral("optVend"));
    m_optOther = new QRadioButton(QStringLiteral("Other Name"), this);
    m_optOther->setObjectName(QStringLiteral("optOther"));
    auto* cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &qevFrmSelectOtherCompanyPerson::okClicked);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_optCust);
    layout->addWidget(m_optVend);
    layout->addWidget(m_optOther);
    layout->addWidget(cmdOK);
}

void qevFrmSelectOtherCompanyPerson::okClicked()
{
    if (m_optCust->isChecked()) {
        qevFrmEnterCustomerInfo chooser(m_client, m_user, this);
        chooser.setPassTo(10);
        chooser.setAction(1);
        chooser.exec();
    } else if (m_optVend->isChecked()) {
        qevFrmChooseCompany chooser(m_client, m_user, this);
        chooser.setMode(CompanyChooserMode::optBankDeposit);
        chooser.exec();
    } else {
        qevFrmEnterOtherName chooser(m_client, m_user, this);
        chooser.setPassTo(0);
        chooser.setAction(1);
        chooser.exec();
    }
    accept();
}

void qevFrmSelectOtherCompanyPerson::keyPressEvent(QKeyEvent* event)
{
    // The window has no cancel button: a stray Escape closes nothing.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
