#include "payments/ui/qevFrmMakePayment.h"

#include "accounting/qevClsAccountList.h"
#include "common/LanguageSwitch.h"
#include "common/ValueText.h"
#include "common/qevClsErrorMsgs.h"
#include "common/ui/modMainForm.h"
#include "controls/fuvModControls.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsMiscRecords.h"
#include "parties/qevClsPerson.h"
#include "payments/qevClsPaymentList.h"
#include "payments/qevClsPaymentType.h"
#include "payments/ui/DeskControls.h"
#include "payments/ui/PaymentDeskNavigator.h"
#include "payments/ui/PaymentKindFrame.h"
#include "payments/ui/PaymentStateFrames.h"
#include "payments/ui/WayPaidFrame.h"
#include "platform/DbException.h"
#include "platform/MessageBox.h"
#include "platform/ui/ComboBoxSink.h"
#include "service/qevClsVoreClient.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>


qevFrmMakePayment::qevFrmMakePayment(qevClsVoreClient& client, PaymentDeskNavigator& navigator,
                                     qint32 user, QWidget* parent)
    : QDialog(parent), payer(std::make_shared<qevClsPerson>()),
      paymentType(std::make_shared<qevClsPaymentType>()),
      person(std::make_shared<qevClsPerson>()), deal(std::make_shared<qevClsDeal>()),
      m_client(client), m_navigator(navigator),
      m_miscListBeforePayment(std::make_unique<qevClsMiscRecords>())
{
    using DeskControls::display;
    using DeskControls::named;
    setObjectName(QStringLiteral("qevFrmMakePayment"));
    setWindowTitle(QStringLiteral("Receive Payment"));
    m_numUser = DeskControls::hiddenUserNumber(user, this);
    m_txtGroupIDFromServer = display("txtGroupIDFromServer", this);
    m_txtgroupid = display("txtgroupid", this);
    m_txtGroupIDFromServer->hide();
    m_txtgroupid->hide();

    auto* left = new QGridLayout;
    m_txtCustomerInformation = display("txtCustomerInformation", this);
    m_txtAcctInfo = display("txtAcctInfo", this);
    m_dtpPaymentDate = DeskControls::datePicker("dtpPaymentDate", this);
    m_lblSalesperson = named(new QLabel(QStringLiteral("Salesperson"), this), "lblSalesperson");
    m_cboSalesPerson = named(new QComboBox(this), "cboSalesPerson");
    m_cboSalesPerson->setEditable(true);
    m_cboSalesPerson->setInsertPolicy(QComboBox::NoInsert);
    fuvModControls::installDropDownOnFocus(m_cboSalesPerson);
    DeskControls::completeOnLeaving(m_cboSalesPerson);
    left->addWidget(named(new QLabel(QStringLiteral("Customer Information"), this), "Label1"), 0,
                    0);
    left->addWidget(m_txtCustomerInformation, 0, 1);
    left->addWidget(
        named(new QLabel(QStringLiteral("Account Information"), this), "lblAcctInformation"), 1, 0);
    left->addWidget(m_txtAcctInfo, 1, 1);
    left->addWidget(named(new QLabel(QStringLiteral("Payment Date"), this), "lblpaymentDate"), 2,
                    0);
    left->addWidget(m_dtpPaymentDate, 2, 1);
    left->addWidget(m_lblSalesperson, 3, 0);
    left->addWidget(m_cboSalesPerson, 3, 1);
    m_lblSalesperson->hide();
    m_cboSalesPerson->hide();

    m_txtPayoff = display("txtPayoff", this);
    m_txtPayoffWSC = display("txtPayoffWSC", this);
    m_txtPayoff->setText(QStringLiteral("0"));
    m_txtPayoffWSC->setText(QStringLiteral("0"));
    m_txtPayoff->hide();
    m_txtPayoffWSC->hide();
    WayPaidFrame::PayoffShown payoff;
    payoff.shown = [this] {
        return m_txtPayoff->isVisible() || m_txtPayoffWSC->isVisible();
    };
    payoff.payoff = [this] {
        return numberIn(m_txtPayoff);
    };
    payoff.payoffWithSpecialCredit = [this] {
        return numberIn(m_txtPayoffWSC);
    };
    payoff.show = [this](bool withSpecialCredit) {
        m_txtPayoffWSC->setVisible(withSpecialCredit);
        m_txtPayoff->setVisible(!withSpecialCredit);
    };
    m_wayPaid = new WayPaidFrame(
        [this](double change) {
            m_navigator.changeInCash(this, change, CashChange);
            return CashChange;
        },
        payoff, this);
    left->addWidget(m_wayPaid, 4, 0, 1, 2);

    m_cmdMakePayment =
        named(new QPushButton(QStringLiteral("Receive Payment"), this), "cmdMakePayment");
    m_cmdCancel = named(new QPushButton(QStringLiteral("Cancel"), this), "cmdCancel");
    m_cmdCalculatePayoff =
        named(new QPushButton(QStringLiteral("Calculate Payoff"), this), "cmdCalculatePayoff");
    m_cmdRemoveLastPayment =
        named(new QPushButton(QStringLiteral("Remove Last Payment"), this), "cmdRemoveLastPayment");
    m_cmdPrintReciept =
        named(new QPushButton(QStringLiteral("Print Reciept"), this), "cmdPrintReciept");
    m_cmdMakePayment->setDefault(true);
    m_cmdMakePayment->setEnabled(false);
    m_cmdCalculatePayoff->setEnabled(false);
    m_cmdRemoveLastPayment->setEnabled(false);
    m_cmdPrintReciept->hide();
    for (QPushButton* button :
         {m_cmdCancel, m_cmdCalculatePayoff, m_cmdRemoveLastPayment, m_cmdPrintReciept})
        button->setAutoDefault(false);
    auto* payoffRow = new QHBoxLayout;
    payoffRow->addWidget(m_cmdCalculatePayoff);
    payoffRow->addWidget(m_txtPayoff);
    payoffRow->addWidget(m_txtPayoffWSC);
    left->addLayout(payoffRow, 5, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_cmdRemoveLastPayment);
    buttons->addWidget(m_cmdPrintReciept);
    buttons->addStretch();
    buttons->addWidget(m_cmdMakePayment);
    buttons->addWidget(m_cmdCancel);

    m_frames = new PaymentStateFrames(this);
    m_fmePaymentType = new PaymentKindFrame(this);
    auto* body = new QHBoxLayout;
    body->addLayout(left, 1);
    body->addWidget(m_frames, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(body);
    outer->addLayout(buttons);

    connect(m_cmdMakePayment, &QPushButton::clicked, this, &qevFrmMakePayment::receivePayment);
    connect(m_cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_cmdCalculatePayoff, &QPushButton::clicked, this, &qevFrmMakePayment::calculatePayoff);
    connect(m_cmdRemoveLastPayment, &QPushButton::clicked, this,
            &qevFrmMakePayment::removeLastPayment);
    connect(m_cmdPrintReciept, &QPushButton::clicked, this, &qevFrmMakePayment::printReciept);
    connect(m_frames->cmdPrintLastReciept(), &QPushButton::clicked, this,
            &qevFrmMakePayment::printLastReciept);

    try {
        qevClsErrorMsgs ignored;
        ComboBoxSink salespeople(m_cboSalesPerson);
        m_client.fillEmployeeCombo(salespeople, true, ignored);
        m_cboSalesPerson->setCurrentIndex(-1);
        qevClsAccountList undeposited;
        undeposited.fillList(nullptr, false, false, false, false, false, {}, -1, 14);
        if (undeposited.Count() == 0)
            MessageBox::inform(QStringLiteral("Undeposited funds has not been setup."));
    } catch (const DbException& failure) {
        MessageBox::error(failure.description());
    }
    setPassTo(0);
    if (LanguageSwitch::isSpanish())
        setSpanishCaptions();
    modMainForm::installBusyCloseGuard(this);
}

qevFrmMakePayment::~qevFrmMakePayment() = default;

double qevFrmMakePayment::numberIn(const QLineEdit* box)
{
    bool isNumber = false;
    const double value = box->text().toDouble(&isNumber);
    return isNumber ? value : 0;
}

QString qevFrmMakePayment::confirmTitle()
{
    return LanguageSwitch::isSpanish() ? QStringLiteral("Confirmacion Requerida")
                                       : QStringLiteral("Confirmation Required.");
}

bool qevFrmMakePayment::askYesNo(const QString& text, const QString& title)
{
    return MessageBox::show(text, title, MessageBox::Buttons::YesNo) == MessageBox::Answer::Yes;
}

qint32 qevFrmMakePayment::user() const
{
    return DeskControls::userNumberIn(*m_numUser);
}

qevClsPaymentList& qevFrmMakePayment::paymentList() const
{
    return *m_wayPaid->paymentList();
}

bool qevFrmMakePayment::disabled() const
{
    return modMainForm::isBusy(this);
}

qint32 qevFrmMakePayment::postedGroupId() const
{
    const QString text = m_txtGroupIDFromServer->text();
    return text.isEmpty() ? -1 : ValueText::toLong(text);
}

void qevFrmMakePayment::setKind(Kind kind)
{
    m_fmePaymentType->select(kind);
}

void qevFrmMakePayment::setSpanishCaptions()
{
    setWindowTitle(QStringLiteral("Recibir Pago"));
    // Controls not named keep their English caption.
    DeskControls::setCaptions(
        *this, {
                   {"fmeWayPaid", "Forma de Pago"},
                   {"lblWayPaid", "Forma de Pago"},
                   {"lblAmount", "Cantidad"},
                   {"cmdAdd", "Agregar"},
                   {"cmdReset", "Reiniciar"},
                   {"lblTotal", "Pago Total"},
                   {"cmdCalculateChange", "Calcular Cambio"},
                   {"lblCashChange", "Cambio Efectivo"},
                   {"lblCheckChange", "Cambio Cheque"},
                   {"LblAccount", "Cambio de Cuenta"},
                   {"lblDiscountAccount", "Descuento en cuenta"},
                   {"lblpaymentDate", "Fecha de Pago"},
                   {"lblSalesperson", "Vendedor"},
                   {"Label1", "Informacion del Cliente"},
                   {"lblAcctInformation", "Informacion de la Cuenta"},
                   {"cmdCalculatePayoff", "Calcular Saldo"},
                   {"cmdRemoveLastPayment", "Borrar Ultimo Pago"},
                   {"cmdMakePayment", "Recibir Pago"},
                   {"cmdPrintReciept", "Imprimir Recibo"},
                   {"cmdCancel", "Cancelar"},
                   {"fmePaymentDue", "Vencimiento de Pago"},
                   {"lblScheduledNotePayment", "Pago en Contrato"},
                   {"lblNoteDue", "Proxima Nota de Pago"},
                   {"lblBehindAhead", "Cantidad a pagar"},
                   {"lblMiscAmtDue", "Otra cantidad vencuda"},
                   {"lblOn", "En"},
                   {"cmdPrintLastReciept", "Imprimir Ultimo Recibo"},
                   {"lblDateDue", "Fecha de Vencimiento"},
                   {"lblTotalDue", "Total a Pagar"},
                   {"lblWarnings", "Auisos y Alertas"},
                   {"fmeDepositHistory", "Historial de Depositos"},
                   {"lblNOHistory", "No Hay Depositos en esta Cuenta"},
                   {"fmeResults", "Resultado de Pagos"},
                   {"lblPaymentMAde", "Pago Hecho"},
                   {"lblNextPaymentInformation", "Informacion del proximo pago"},
                   {"lblNextPaymentOf", "Proximo Pago de"},
                   {"lblDueOn", "Fecha"},
                   {"lblBehindorAhead", "Mas cantidad atrasada"},
                   {"lblTotalPayment", "Proxima cantidad a pagar"},
                   {"lblBallance", "Balance"},
                   {"lblMiscFeesDueOnNextPayment", "Mas pagos extras"},
                   {"lblNoMiscDue0", "No Cobros Extras en Proximo Pago"},
                   {"lblUnableToConnect",
                    "No hay coneccion, salga del programa y trate otra vez o tome el pago "
                    "normalmente sin recibir informacion."},
                   {"lblWaitingForInfo", "Esperando Informacion"},
               });
    // The longer Spanish captions take their own room: the due date's
    // caption is taller (375 twips) and the total's starts further in (its
    // left edge at 315 twips).
    constexpr int twipsPerPixel = 15;
    if (auto* dateDue = findChild<QLabel*>(QStringLiteral("lblDateDue")))
        dateDue->setFixedHeight(375 / twipsPerPixel);
    if (auto* totalDue = findChild<QLabel*>(QStringLiteral("lblTotalDue"))) {
        const QLayout* frame = totalDue->parentWidget()->layout();
        const int margin = frame ? frame->contentsMargins().left() : 0;
        totalDue->setIndent(std::max(0, 315 / twipsPerPixel - margin));
    }
}

void qevFrmMakePayment::setPassTo(int code)
{
    m_passTo = code;
    m_frames->setInfo(PaymentEntryCheck::instruction(code, PassedAmt, m_frames->info()));
    setVisibleFrame(frameOther);
}

void qevFrmMakePayment::setVisibleFrame(int code)
{
    m_frames->setVisibleFrame(code);
}

int qevFrmMakePayment::visibleFrame() const
{
    return m_frames->visibleFrame();
}

void qevFrmMakePayment::setSale(const QString& customer, const QString& car,
                                const QDate& paymentDate, bool withoutSpecialCredit)
{
    m_txtCustomerInformation->setText(customer);
    m_txtAcctInfo->setText(car);
    m_dtpPaymentDate->setDate(paymentDate);
    m_dtpPaymentDate->setEnabled(false);
    if (withoutSpecialCredit)
        m_wayPaid->setWaysPaid(false);
    m_cmdMakePayment->setEnabled(true);
}

void qevFrmMakePayment::calculatePayoff()
{
    if (modMainForm::isBusy(this))
        return;
    const auto& lines = *m_wayPaid->paymentList();
    if (lines.totalSpecialCredit() > 0 && lines.totalSpecialCredit() == lines.total()) {
        m_txtPayoffWSC->show();
    } else if (lines.totalSpecialCredit() > 0) {
        MessageBox::error(QStringLiteral("If special credit is used in calculating payoff, it must "
                                         "be used ALONE, special credit effects tax."));
    } else {
        m_txtPayoff->show();
    }
}

void qevFrmMakePayment::releaseAccount()
{
    if (!tableLocked)
        return;
    // Released once, whichever way the window closes.
    tableLocked = false;
    qevClsErrorMsgs errors;
    if (!m_client.unlockBuyerTable(deal->stocknum(), errors))
        MessageBox::error(errors.Display());
}

void qevFrmMakePayment::done(int result)
{
    if (modMainForm::isBusy(this))
        return;
    releaseAccount();
    m_client.lockedID = -1;
    QDialog::done(result);
}

void qevFrmMakePayment::printReciept()
{
    if (modMainForm::isBusy(this))
        return;
    // The facade saved the posting's receipt under the deal's stock number:
    // a note payment as the note receipt, the others as the other receipt.
    if (paymentType->id() == qevClsPaymentType::account)
        deal->printNoteRecieptFromFile();
    else
        deal->printReciptFromFile();
}

void qevFrmMakePayment::printLastReciept()
{
    if (modMainForm::isBusy(this))
        return;
    deal->printNoteRecieptFromFile();
}
