#include "app/ui/qevFrmChange.h"

#include "common/LanguageSwitch.h"
#include "controls/fuvCtlNumberBox.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

qevFrmChange::qevFrmChange(bool& CashChange, QWidget* parent)
    : QDialog(parent), m_cashChange(CashChange)
{
    setObjectName(QStringLiteral("qevFrmChange"));
    setWindowTitle(QStringLiteral("Change"));
    m_optCash = new QRadioButton(QStringLiteral("Cash"), this);
    m_optCash->setObjectName(QStringLiteral("optCash"));
    m_optCheck = new QRadioButton(QStringLiteral("Check"), this);
    m_optCheck->setObjectName(QStringLiteral("optCheck"));
    m_cmdOK = new QPushButton(QStringLiteral("OK"), this);
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdOK->setDefault(true);
    m_numChangeDue = new fuvCtlNumberBox(this);
    m_numChangeDue->setObjectName(QStringLiteral("numChangeDue"));
    m_numChangeDue->setDataFormat(QStringLiteral("$#,##0.00"));
    m_numChangeDue->setMin(-1e12);
    m_numChangeDue->setMax(1e12);
    m_numChangeDue->setEnabled(false);
    m_lblChangeDue = new QLabel(QStringLiteral("Change Due"), this);
    m_lblChangeDue->setObjectName(QStringLiteral("lblChangeDue"));
    m_lblDIST = new QLabel(QStringLiteral("Please choose  how change is to be recieved"), this);
    m_lblDIST->setObjectName(QStringLiteral("lblDIST"));

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_lblChangeDue, 0, 0);
    layout->addWidget(m_numChangeDue, 0, 1);
    layout->addWidget(m_lblDIST, 1, 0, 1, 2);
    layout->addWidget(m_optCash, 2, 0);
    layout->addWidget(m_optCheck, 2, 1);
    layout->addWidget(m_cmdOK, 3, 1);
    setTabOrder(m_optCash, m_optCheck);
    setTabOrder(m_optCheck, m_cmdOK);
    connect(m_cmdOK, &QPushButton::clicked, this, &qevFrmChange::okClicked);
    m_optCash->setFocus();
    if (LanguageSwitch::isSpanish())
        SetSpanish();
}

void qevFrmChange::SetSpanish()
{
    // "OK" reads the same in both languages.
    setWindowTitle(QStringLiteral("Cambio"));
    m_lblChangeDue->setText(QStringLiteral("Cambio Esperado"));
    m_lblDIST->setText(QStringLiteral("Como desea entregar el cambio"));
    m_optCash->setText(QStringLiteral("Efectivo"));
    m_optCheck->setText(QStringLiteral("Cheque"));
}

void qevFrmChange::setChangeDue(double amount)
{
    m_numChangeDue->setValue(amount);
}

void qevFrmChange::okClicked()
{
    m_cashChange = m_optCash->isChecked();
    accept();
}
