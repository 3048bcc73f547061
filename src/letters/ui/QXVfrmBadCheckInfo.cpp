#include "letters/ui/QXVfrmBadCheckInfo.h"

#include "common/LanguageSwitch.h"
#include "letters/ui/QXVfrmLetterPrint.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QXVfrmBadCheckInfo::QXVfrmBadCheckInfo(QXVfrmLetterPrint& letter, QWidget* parent)
    : QDialog(parent), m_letter(letter), m_checkNo(new QLineEdit(this)),
      m_amount(new QLineEdit(this)), m_dated(new QLineEdit(this)),
      m_nsf(new QLineEdit(this)), m_labels{new QLabel(QStringLiteral("Check Number"), this),
                                           new QLabel(QStringLiteral("Amount"), this),
                                           new QLabel(QStringLiteral("Dated"), this),
                                           new QLabel(QStringLiteral("Nonsufficient Charge"),
                                                      this)},
      m_ok(new QPushButton(QStringLiteral("Ok"), this))
{
    setObjectName(QStringLiteral("QXVfrmBadCheckInfo"));
    setWindowTitle(QStringLiteral("Bad Check Information"));
    m_checkNo->setObjectName(QStringLiteral("txtCheckNo"));
    m_amount->setObjectName(QStringLiteral("txtAmount"));
    m_dated->setObjectName(QStringLiteral("txtDated"));
    m_nsf->setObjectName(QStringLiteral("txtNSF"));
    m_ok->setObjectName(QStringLiteral("cmdOk"));
    auto* form = new QFormLayout(this);
    const QList<QLineEdit*> boxes{m_checkNo, m_amount, m_dated, m_nsf};
    for (int i = 0; i < 4; ++i)
        form->addRow(m_labels[i], boxes.at(i));
    form->addRow(m_ok);
    connect(m_ok, &QPushButton::clicked, this, &QXVfrmBadCheckInfo::ok);
    if (LanguageSwitch::isSpanish())
        SetSpanish();
}

void QXVfrmBadCheckInfo::SetSpanish()
{
    // The Ok button keeps its caption.
    setWindowTitle(QStringLiteral("Informacion de Cheque Invalido"));
    m_labels[0]->setText(QStringLiteral("Numero De Cheque"));
    m_labels[1]->setText(QStringLiteral("Cantidad"));
    m_labels[2]->setText(QStringLiteral("Fechado"));
    m_labels[3]->setText(QStringLiteral("Cobro Insuficiente"));
}

void QXVfrmBadCheckInfo::ok()
{
    m_letter.checkAmount = m_amount->text();
    m_letter.transactiondate = m_dated->text();
    m_letter.CheckNo = m_checkNo->text();
    m_letter.NSFCharge = m_nsf->text();
    accept();
}
