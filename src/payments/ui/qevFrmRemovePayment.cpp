#include "payments/ui/qevFrmRemovePayment.h"

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsTransaction.h"
#include "common/LanguageSwitch.h"
#include "common/ValueText.h"
#include "common/qevClsErrorMsgs.h"
#include "common/ui/WindowBusySpan.h"
#include "common/ui/modMainForm.h"
#include "controls/fuvCtlNumberBox.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsMiscRecords.h"
#include "inventory/qevClsCar.h"
#include "parties/qevClsPerson.h"
#include "payments/qevClsPayment.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentList.h"
#include "payments/qevClsPaymentType.h"
#include "payments/ui/DeskControls.h"
#include "platform/DbException.h"
#include "platform/MessageBox.h"
#include "platform/ui/ListWidgetSink.h"
#include "service/qevClsVoreClient.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

qevFrmRemovePayment::qevFrmRemovePayment(qevClsVoreClient& client, qint32 user, QWidget* parent)
    : QDialog(parent), deal(std::make_shared<qevClsDeal>()),
      paymentGroup(std::make_shared<qevClsPaymentGroup>()), m_client(client)
{
    using DeskControls::named;
    setObjectName(QStringLiteral("qevFrmRemovePayment"));
    setWindowTitle(QStringLiteral("Remove Payment"));
    m_numUser = DeskControls::hiddenUserNumber(user, this);
    auto* form = new QFormLayout;
    const auto display = [this, form](const char* name, const char* labelName,
                                      const QString& caption) {
        auto* box = named(new QLineEdit(this), name);
        box->setReadOnly(true);
        form->addRow(named(new QLabel(caption, this), labelName), box);
        return box;
    };
    m_txtpaymentFrom =
        display("txtpaymentFrom", "lblPaymentBy",
                QStringLiteral("Payment By"));
    m_txtCarDescription = display("txtCarDescription", "lblCarDescription",
                                  QStringLiteral("Car Description"));
    m_txtPaymentFor = display("txtPaymentFor", "lblPaymentFor",
                              QStringLiteral("Payment For"));
    m_txtPaymentDate =
        display("txtPaymentDate", "lblPaymentDate",
                QStringLiteral("Payment Date"));
    m_lstPayment = named(new QListWidget(this), "lstPayment");
    m_lstPayment->setMaximumHeight(90);
    form->addRow(m_lstPayment);
    m_fmeChange =
        named(new QGroupBox(QStringLiteral("Change"), this),
              "fmeChange");
    auto* change = new QFormLayout(m_fmeChange);
    m_txtAccount = named(new QLineEdit(m_fmeChange), "txtAccount");
    m_txtAccount->setReadOnly(true);
    m_numChangeAmount = named(new fuvCtlNumberBox(m_fmeChange), "numChangeAmount");
    m_numChangeAmount->setDataFormat(QStringLiteral("$#,##0.00"));
    m_numChangeAmount->setMax(1e9);
    m_numChangeAmount->setEnabled(false);
    m_optVoid =
        named(new QRadioButton(QStringLiteral("Void"),
                               m_fmeChange),
              "optVoid");
    m_optREmove =
        named(new QRadioButton(QStringLiteral("Remove"),
                               m_fmeChange),
              "optREmove");
    m_optREmove->setChecked(true);
    change->addRow(named(new QLabel(QStringLiteral("Account"),
                                    m_fmeChange),
                         "lblAccount"),
                   m_txtAccount);
    change->addRow(named(new QLabel(QStringLiteral("Amount"),
                                    m_fmeChange),
                         "lblAmount"),
                   m_numChangeAmount);
    change->addRow(m_optVoid, m_optREmove);
    auto* cmdRemovePayment = named(new QPushButton(QStringLiteral("Remove Payment"),
                                                   this),
                                   "cmdRemovePayment");
    m_cmdExit = named(
        new QPushButton(QStringLiteral("Cancel"), this),
        "cmdExit");
    m_cmdExit->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdRemovePayment);
    buttons->addWidget(m_cmdExit);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(form);
    outer->addWidget(m_fmeChange);
    outer->addLayout(buttons);
    connect(cmdRemovePayment, &QPushButton::clicked, this, &qevFrmRemovePayment::removePayment);
    connect(m_cmdExit, &QPushButton::clicked, this, &QDialog::reject);
    if (LanguageSwitch::isSpanish())
        setSpanishCaptions();
    modMainForm::installBusyCloseGuard(this);
}

qevFrmRemovePayment::~qevFrmRemovePayment() = default;

void qevFrmRemovePayment::setSpanishCaptions()
{
    setWindowTitle(QStringLiteral("Eliminar Pago"));
    DeskControls::setCaptions(*this, {
                                         {"lblPaymentDate", "Fecha del Pago"},
                                         {"lblPaymentFor", "Pago por"},
                                         {"lblCarDescription", "Descripcion del Vehiculo"},
                                         {"lblPaymentBy", "Pagado por"},
                                         {"fmeChange", "Cambio"},
                                         {"lblAccount", "Cuenta"},
                                         {"lblAmount", "Cantidad"},
                                         {"optREmove", "Eliminar"},
                                         {"optVoid", "Cancelar"},
                                         {"cmdExit", "Cancelar"},
                                         {"cmdRemovePayment", "Eliminar Pago"},
                                     });
}

qint32 qevFrmRemovePayment::user() const
{
    return DeskControls::userNumberIn(*m_numUser);
}

bool qevFrmRemovePayment::disabled() const
{
    return modMainForm::isBusy(this);
}

void qevFrmRemovePayment::setPayment(std::shared_ptr<qevClsDeal> chosen,
                                     std::shared_ptr<qevClsPaymentGroup> group, bool locked)
{
    if (chosen)
        deal = std::move(chosen);
    if (group)
        paymentGroup = std::move(group);
    tableLocked = locked;
    m_txtCarDescription->setText(deal->car().carInfo());
    m_txtPaymentDate->setText(ValueText::fromDate(paymentGroup->paymentDate));
    m_txtPaymentFor->setText(paymentGroup->paymentType->description());
    m_txtpaymentFrom->setText(paymentGroup->cust->FullName(false));
    ListWidgetSink list(m_lstPayment);
    paymentGroup->paymentList->addToList(list);
    const auto first = paymentGroup->paymentList->Count() > 0 ? paymentGroup->paymentList->item(1) : nullptr;
    if (first && first->Change->total() > 0) {
        // A stored change transaction knows its account by id only.
        qevClsAccount& account = first->Change->account();
        if (account.acctName.isEmpty() && account.id != -1) {
            try {
                account.fromID(-1);
            } catch (const DbException& failure) {
                MessageBox::error(failure.description());
            }
        }
        m_txtAccount->setText(account.acctName);
        m_numChangeAmount->setValue(first->Change->total());
    }
}

void qevFrmRemovePayment::removePayment()
{
    if (modMainForm::isBusy(this))
        return;
    const bool spanish = LanguageSwitch::isSpanish();
    if (!DeskControls::confirmPaymentRemoval(QStringLiteral("made on ") + m_txtPaymentDate->text() +
                                             QStringLiteral(" in the amount of ") +
                                             ValueText::fromDouble(paymentGroup->total())))
        return;
    const WindowBusySpan busy(this);
    qevClsVoreClient::DeskPosition position;
    qevClsMiscRecords misc;
    qevClsErrorMsgs errors;
    if (m_client.removepayment(user(), paymentGroup->id, deal->stocknum(), position, misc,
                               tableLocked, m_optVoid->isChecked(), m_optREmove->isChecked(),
                               errors)) {
        DeskControls::paymentRemoved();
        m_cmdExit->setText(spanish ? QStringLiteral("Salir") : QStringLiteral("Exit"));
        m_cmdExit->setFocus();
    } else {
        MessageBox::error(QStringLiteral("An Error Has Occured: ") + errors.Display());
    }
}

void qevFrmRemovePayment::done(int result)
{
    if (modMainForm::isBusy(this))
        return;
    if (tableLocked) {
        // Given back once, whichever way the window closes.
        tableLocked = false;
        qevClsErrorMsgs errors;
        if (!m_client.unlockBuyerTable(deal->stocknum(), errors))
            MessageBox::error(errors.Display());
    }
    m_client.lockedID = -1;
    QDialog::done(result);
}
