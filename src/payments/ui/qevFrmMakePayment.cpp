#include "payments/ui/qevFrmMakePayment.h"

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountList.h"
#include "accounting/qevClsAccountType.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionLineList.h"
#include "common/EmptyDates.h"
#include "common/LanguageSwitch.h"
#include "common/ValueText.h"
#include "common/fuvModMath.h"
#include "common/qevClsArray.h"
#include "common/qevClsErrorMsgs.h"
#include "common/qevModMessages.h"
#include "common/ui/WindowBusySpan.h"
#include "common/ui/modMainForm.h"
#include "controls/fuvModControls.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealList.h"
#include "deal/qevClsMiscRecords.h"
#include "inventory/qevClsCar.h"
#include "parties/qevClsEmployee.h"
#include "parties/qevClsPerson.h"
#include "payments/NoteDueFigures.h"
#include "payments/PaymentAccounting.h"
#include "payments/PaymentResultFigures.h"
#include "payments/qevClsPayment.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentGroupList.h"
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
#include "platform/ui/TableWidgetGridSink.h"
#include "service/qevClsVoreClient.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qevFrmMakePaymentParts {

constexpr int frameUnableToConnect = 0;
constexpr int frameWaiting = 1;
constexpr int framePaymentDue = 2;
constexpr int frameResults = 3;
constexpr int frameDepositHistory = 4;
constexpr int frameOther = 5;

double numberIn(const QLineEdit* box)
{
    bool isNumber = false;
    const double value = box->text().toDouble(&isNumber);
    return isNumber ? value : 0;
}

QString confirmTitle()
{
    return LanguageSwitch::isSpanish() ? QStringLiteral("Confirmacion Requerida")
                                       : QStringLiteral("Confirmation Required.");
}

bool askYesNo(const QString& text, const QString& title)
{
    return MessageBox::show(text, title, MessageBox::Buttons::YesNo) == MessageBox::Answer::Yes;
}

} // namespace qevFrmMakePaymentParts

qevFrmMakePayment::qevFrmMakePayment(qevClsVoreClient& client, PaymentDeskNavigator& navigator,
                                     qint32 user, QWidget* parent)
    : QDialog(parent), m_client(client), m_navigator(navigator), m_user(user),
      m_deal(std::make_shared<qevClsDeal>()), m_payer(std::make_shared<qevClsPerson>()),
      m_person(std::make_shared<qevClsPerson>()),
      m_miscListBeforePayment(std::make_unique<qevClsMiscRecords>())
{
    using DeskControls::display;
    using DeskControls::named;
    setObjectName(QStringLiteral("qevFrmMakePayment"));
    setWindowTitle(QStringLiteral("Receive Payment"));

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
        return qevFrmMakePaymentParts::numberIn(m_txtPayoff);
    };
    payoff.payoffWithSpecialCredit = [this] {
        return qevFrmMakePaymentParts::numberIn(m_txtPayoffWSC);
    };
    payoff.show = [this](bool withSpecialCredit) {
        m_txtPayoffWSC->setVisible(withSpecialCredit);
        m_txtPayoff->setVisible(!withSpecialCredit);
    };
    m_wayPaid = new WayPaidFrame(
        [this](double change) {
            m_navigator.changeInCash(this, change, m_CashChange);
            return m_CashChange;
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
}

void qevFrmMakePayment::setPassTo(int code)
{
    m_passTo = code;
    m_frames->setInfo(PaymentEntryCheck::instruction(code, m_passedAmt, m_frames->info()));
    setVisibleFrame(qevFrmMakePaymentParts::frameOther);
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

bool qevFrmMakePayment::loadCar(qint32 stock)
{
    try {
        m_deal->car().fromStock(stock);
    } catch (const DbException& failure) {
        MessageBox::error(failure.description());
        return false;
    }
    return true;
}

bool qevFrmMakePayment::loadDeal(qint32 stock)
{
    try {
        qevClsErrorMsgs loadErrors;
        m_deal->fromStock(stock, loadErrors, false);
    } catch (const DbException& failure) {
        MessageBox::error(failure.description());
        return false;
    }
    return true;
}

bool qevFrmMakePayment::confirmDeal()
{
    using namespace qevFrmMakePaymentParts;
    const bool spanish = LanguageSwitch::isSpanish();
    if (!loadCar(m_deal->stocknum()))
        return false;
    return askYesNo(qevModMessages::confirmMessage(
                        spanish ? QStringLiteral("elegir el") : QStringLiteral("chose"),
                        spanish ? QStringLiteral("vehículo") : QStringLiteral("vehicle"),
                        m_deal->car().carInfo()),
                    confirmTitle());
}

bool qevFrmMakePayment::prepareNote(const std::shared_ptr<qevClsPerson>& person, qint32 stockNumber)
{
    using namespace qevFrmMakePaymentParts;
    setKind(Kind::Note);
    setPassTo(0);
    if (!person || person->id() == -1)
        return false;
    const WindowBusySpan busy(this);
    const bool spanish = LanguageSwitch::isSpanish();
    const bool hasSsn = !person->SSN().isEmpty();
    const QString value = hasSsn ? person->LastName() + QLatin1Char(' ') + person->FirstName()
                                 : person->companyName();
    const QString title = hasSsn ? confirmTitle() : QStringLiteral("Confirmation Required.");
    const bool confirmed =
        askYesNo(qevModMessages::confirmMessage(
                     spanish ? QStringLiteral("elegir al") : QStringLiteral("chose"),
                     spanish ? QStringLiteral("Cliente") : QStringLiteral("Customer"), value),
                 title);
    m_payer = person;
    m_txtCustomerInformation->setText(m_payer->FullName(false));
    if (!confirmed)
        return false;
    try {
        if (stockNumber != -1) {
            qevClsErrorMsgs loadErrors;
            m_deal->fromStock(stockNumber, loadErrors, false);
        } else {
            const auto deals = std::make_shared<qevClsDealList>();
            if (hasSsn)
                deals->filter().buyer = person->SSN();
            else
                deals->filter().Company = person->companyName();
            deals->filter().clientInfoOnly = true;
            deals->filter().isSold = true;
            deals->filter().ignoreStockZero = true;
            deals->filter().DealType = QStringLiteral("Note");
            deals->fillDealList();
            if (deals->Count() == 0) {
                MessageBox::show(
                    hasSsn ? QString(QStringLiteral("No deals found with customer ") +
                                     person->FirstName() + QLatin1Char(' ') + person->LastName() +
                                     QStringLiteral(", please try again."))
                           : QString(QStringLiteral("No Note deal found with customer ") +
                                     person->companyName() + QStringLiteral(", please try again.")),
                    QString());
                return false;
            }
            const qint32 chosen = deals->Count() > 1
                                      ? m_navigator.chooseNoteDeal(this, m_user, deals)
                                      : deals->item(1).stocknum();
            if (chosen != -1) {
                qevClsErrorMsgs loadErrors;
                m_deal->fromStock(chosen, loadErrors, false);
            }
        }
    } catch (const DbException& failure) {
        MessageBox::error(failure.description());
        return false;
    }
    if (m_deal->stocknum() == 0 || m_deal->stocknum() == -1) {
        MessageBox::show(QStringLiteral("No Deal Chosen"), QString());
        return false;
    }
    if (!confirmDeal())
        return false;
    m_txtCustomerInformation->setText(m_payer->FullName(false));
    m_txtAcctInfo->setText(m_deal->car().carInfo());
    setVisibleFrame(frameWaiting);

    double payoffAmount = 0;
    double notePayment = 0;
    double noteNow = 0;
    QDate futureDate = EmptyDates::noDate();
    double futureDue = 0;
    qevClsArray warnings;
    double behindAhead = 0;
    double intTaxCar = 0;
    QDateTime serverTime;
    qint16 perYear = 0;
    double payoffWithCredit = 0;
    qevClsErrorMsgs errors;
    // Opening the account books the late fee owed today (when the note
    // charges late fees), so that it shows among the misc charges due and in
    // the total due, and the payment then takes no fee of its own.
    if (!m_client.getOwedForDeal(m_deal->stocknum(), QDate::currentDate(), payoffAmount,
                                 notePayment, noteNow, *m_miscListBeforePayment, futureDate,
                                 futureDue, m_user, warnings, behindAhead, intTaxCar, true,
                                 serverTime, perYear, payoffWithCredit, errors)) {
        // A facade that cannot reach its server says so second; the payment
        // is then taken without the account's figures.
        const QString second = errors.Count() >= 2 ? errors.item(2)->ErrorMsg() : QString();
        if (second == QStringLiteral("Server cannot be contacted, Please try again.")) {
            setVisibleFrame(frameUnableToConnect);
            m_cmdMakePayment->setEnabled(true);
            return true;
        }
        MessageBox::error(QStringLiteral("An Error Has Occured: ") + errors.Display() +
                          QStringLiteral("\r\nPlease contact administrator."));
        return false;
    }
    m_tableLocked = true;
    m_contractPayment = notePayment;
    m_txtPayoffWSC->setText(ValueText::fromDouble(payoffWithCredit));
    m_txtPayoff->setText(NoteDueFigures::plainMoney(payoffAmount));
    const QString clock = NoteDueFigures::clockWarning(QDateTime::currentDateTime(), serverTime);
    if (!clock.isEmpty())
        MessageBox::show(clock, QString());
    m_cmdCalculatePayoff->setEnabled(true);
    setVisibleFrame(framePaymentDue);
    NoteDueFigures::Owed owed;
    owed.payoff = payoffAmount;
    owed.notePayment = notePayment;
    owed.noteDueNow = noteNow;
    owed.futurePaymentDate = futureDate;
    owed.futureNoteDue = futureDue;
    owed.behindAhead = behindAhead;
    owed.miscTotal = m_miscListBeforePayment->total();
    owed.firstMiscDueDate = m_miscListBeforePayment->getFirstDueDate();
    m_frames->showDue(NoteDueFigures(owed, QDate::currentDate()), notePayment,
                      NoteDueFigures::scheduleName(perYear), *m_miscListBeforePayment, warnings);
    m_cmdMakePayment->setEnabled(true);
    return true;
}

void qevFrmMakePayment::doNote()
{
    if (prepareNote(m_person, m_deal->stocknum()))
        exec();
    else
        done(QDialog::Rejected);
}

void qevFrmMakePayment::doOther()
{
    if (prepareOther())
        exec();
    else
        done(QDialog::Rejected);
}

void qevFrmMakePayment::doDeposit()
{
    if (prepareDeposit())
        exec();
    else
        done(QDialog::Rejected);
}

bool qevFrmMakePayment::prepareOther()
{
    setKind(Kind::Other);
    setPassTo(0);
    m_frames->setInfo(QString());
    m_payer = std::make_shared<qevClsPerson>();
    if (!m_navigator.chooseCustomer(this, m_user, false, *m_payer) || m_payer->id() == -1)
        return false;
    setVisibleFrame(qevFrmMakePaymentParts::frameOther);
    m_txtCustomerInformation->setText(m_payer->FullName(false));
    qint32 stock = -1;
    {
        const WindowBusySpan busy(this);
        stock = m_navigator.findPaymentCar(this, m_user);
    }
    if (stock == -1)
        return false;
    if (!loadDeal(stock) || !loadCar(stock))
        return false;
    // Verb, item and title stay English here in either language.
    if (!qevFrmMakePaymentParts::askYesNo(qevModMessages::confirmMessage(QStringLiteral("chose"),
                                                                         QStringLiteral("vheicle"),
                                                                         m_deal->car().carInfo()),
                                          QStringLiteral("Confirmation Required.")))
        return false;
    m_txtAcctInfo->setText(m_deal->car().carInfo());
    m_cmdMakePayment->setEnabled(true);
    return true;
}

bool qevFrmMakePayment::prepareDeposit()
{
    setKind(Kind::Deposit);
    setPassTo(0);
    m_payer = std::make_shared<qevClsPerson>();
    const bool chosen = m_navigator.chooseCustomer(this, m_user, true, *m_payer);
    if (!chosen || m_payer->id() == -1 || m_payer->edit()) {
        // A depositor left unchosen or changed in the chooser must carry a
        // full name, an SSN, and an address, phone number or SSN; one
        // chosen as stored is taken as it is.
        qevClsErrorMsgs errors;
        if (!m_payer->verifyClass(true, errors, true, false, false, false, false, false, true,
                                  true)) {
            MessageBox::error(errors.Display());
            return false;
        }
    }
    if (!chosen)
        return false;
    m_txtCustomerInformation->setText(m_payer->FullName(false));
    qint32 stock = -1;
    {
        const WindowBusySpan busy(this);
        m_lblSalesperson->show();
        m_cboSalesPerson->show();
        stock = m_navigator.findDepositCar(this, m_user);
    }
    if (stock == 0 || stock == -1)
        return false;
    if (!loadDeal(stock))
        return false;
    m_deal->setStocknum(stock);
    if (!loadCar(stock))
        return false;
    const bool spanish = LanguageSwitch::isSpanish();
    if (!qevFrmMakePaymentParts::askYesNo(
            qevModMessages::confirmMessage(
                spanish ? QStringLiteral("Elija") : QStringLiteral("choose"),
                spanish ? QStringLiteral("Vehículo") : QStringLiteral("vehicle"),
                m_deal->car().carInfo()),
            QStringLiteral("Confirmation Required.")))
        return false;
    m_txtAcctInfo->setText(m_deal->car().carInfo());
    setVisibleFrame(qevFrmMakePaymentParts::frameDepositHistory);
    showDepositHistory();
    m_cmdMakePayment->setEnabled(true);
    return true;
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

bool qevFrmMakePayment::buildGroup(qevClsPaymentGroup& group, qevClsErrorMsgs& errors)
{
    // The group is prepared on a copy of the lines: the preparation takes the
    // change off them, and a press after a failed posting starts again from
    // the lines as the cashier entered them.
    auto lines = std::make_shared<qevClsPaymentList>();
    lines->FromString(m_wayPaid->paymentList()->ToString());
    group.paymentList.set(lines);
    std::shared_ptr<qevClsTransaction> change;
    if (const auto account = m_wayPaid->changeAccount()) {
        change = std::make_shared<qevClsTransaction>();
        // A line "change" of each way the change is given, on the clearing
        // account and tied to no car.
        const auto clearing = PaymentAccounting::accountOfRole(PaymentAccounting::clearingRole);
        for (const double amount : {m_wayPaid->cashChange(), m_wayPaid->checkChange()})
            if (amount > 0)
                change->list().Add(amount, QStringLiteral("change"), clearing, -1);
        change->transactiondate = m_dtpPaymentDate->date().startOfDay();
        change->account().takeLoaded(*account);
        // Change handed out of a bank account is a check still to print.
        change->toPrint = account->accountType()->accountType == 2;
        change->setPaymenttoCust(m_payer);
    }
    group.paymentType->setId(PaymentEntryCheck::payType(m_fmePaymentType->kind()));
    group.paymentDate = m_dtpPaymentDate->date();
    m_paymentType = group.paymentType->id();
    group.casher->setId(m_user);
    group.cust.set(m_payer);
    group.deal.set(m_deal);
    qevClsErrorMsgs ignored;
    group.placePaid = m_client.getCurrentLocationId(ignored);
    auto discount = m_wayPaid->discountAccount();
    double cashChange = m_wayPaid->cashChange();
    return group.getInitial(cashChange, m_wayPaid->checkChange(), errors, change,
                            discount ? discount : std::make_shared<qevClsAccount>());
}

void qevFrmMakePayment::receivePayment()
{
    using namespace qevFrmMakePaymentParts;
    if (modMainForm::isBusy(this))
        return;
    const WindowBusySpan busy(this);
    const auto& lines = *m_wayPaid->paymentList();
    PaymentEntryCheck::Entry entry;
    entry.kind = m_fmePaymentType->kind();
    entry.linesTotal = lines.total();
    entry.hasLines = lines.Count() > 0;
    entry.firstPaymentTotal = lines.Count() > 0 ? lines.item(1)->total() : 0;
    entry.creditTotal = lines.totalCredits();
    entry.smallestTotal = m_wayPaid->smallestTotal();
    entry.applied = m_wayPaid->applied();
    entry.cashChange = m_wayPaid->cashChange();
    entry.checkChange = m_wayPaid->checkChange();
    entry.changeTotal = m_wayPaid->changeTotal();
    entry.paymentDate = m_dtpPaymentDate->date();
    entry.wayPaidChosen = m_wayPaid->wayPaidChosen();
    entry.discountAccountChosen = m_wayPaid->discountAccount() != nullptr;
    entry.changeAccountChosen = m_wayPaid->changeAccount() != nullptr;
    entry.customer = m_txtCustomerInformation->text();
    entry.salesperson = m_cboSalesPerson->currentText();
    qevClsErrorMsgs errors;
    PaymentEntryCheck::check(entry, QDate::currentDate(), errors);
    if (m_fmePaymentType->kind() == Kind::Other && !entry.customer.isEmpty())
        m_payer->setLastName(entry.customer);
    if (errors.Count() > 0) {
        MessageBox::error(errors.Display());
        return;
    }
    if (m_tableLocked) {
        const QString question =
            PaymentEntryCheck::overpaymentQuestion(entry.applied, numberIn(m_txtPayoff));
        if (!question.isEmpty() && !askYesNo(question, QStringLiteral("Confirmation Required.")))
            return;
    }
    const bool spanish = LanguageSwitch::isSpanish();
    if (!askYesNo((spanish ? QStringLiteral("Pago a recibir por la cantidad de ")
                           : QStringLiteral("Payment to be made in the amount of ")) +
                      ValueText::fromDouble(entry.applied),
                  spanish ? QStringLiteral("Confirmacion de Pago")
                          : QStringLiteral("Confirm Payment Amount")))
        return;
    m_cmdMakePayment->setEnabled(false);
    m_cmdCalculatePayoff->setEnabled(false);
    qevClsAccountList clearing;
    clearing.fillList(nullptr, false, false, false, false, false, {}, -1, 15);
    if (clearing.Count() == 0) {
        MessageBox::error(QStringLiteral("You must designate an account as change.\r\nPlease goto "
                                         "accounts and set an account as change."));
        return;
    }
    setVisibleFrame(frameWaiting);
    auto group = std::make_shared<qevClsPaymentGroup>();
    if (!buildGroup(*group, errors)) {
        MessageBox::error(errors.Display());
        m_cmdMakePayment->setEnabled(true);
        return;
    }
    if (m_passTo != 0) {
        const QString wrong = PaymentEntryCheck::requiredAmountMessage(entry.applied, m_passedAmt);
        if (!wrong.isEmpty()) {
            MessageBox::inform(wrong);
            m_cmdMakePayment->setEnabled(true);
            return;
        }
        m_handedBack = group;
        // The window goes at once, as any closing does; the busy state ends
        // first, so that the closing is not refused.
        modMainForm::endBusy(this);
        done(QDialog::Accepted);
        return;
    }
    const double noteDue = m_frames->totalDue() - m_miscListBeforePayment->total();
    qevClsVoreClient::DeskPosition position;
    qevClsMiscRecords miscAfter;
    if (!m_client.makePayment(m_user, *group, position, miscAfter, *m_miscListBeforePayment,
                              noteDue, errors)) {
        MessageBox::error(QStringLiteral("An Error Has Occured: ") + errors.Display() +
                          QStringLiteral("\r\nPayment NOT made."));
        m_cmdMakePayment->setEnabled(true);
        return;
    }
    // The posting gave the account's rows back. A posting that came back
    // with messages lets go of them here only when the facade holds a lock
    // id for them.
    if (errors.Count() == 0 || m_client.lockedID != -1) {
        m_tableLocked = false;
        m_client.lockedID = -1;
    }
    m_cmdCancel->setText(spanish ? QStringLiteral("Salir") : QStringLiteral("Exit"));
    m_postedGroupId = group->id;
    m_cmdRemoveLastPayment->setEnabled(errors.Count() == 0);
    setVisibleFrame(errors.Count() == 0 ? frameResults : frameUnableToConnect);
    if (errors.Count() == 0 && !position.paidOff)
        fillPosition(position.nextPayment, position.nextDueDate, position.balance,
                     m_contractPayment, position.behindAhead, miscAfter, false);
    if (m_fmePaymentType->kind() == Kind::Deposit) {
        setVisibleFrame(frameDepositHistory);
        showDepositHistory();
        // Messages with the posting: the deposits are listed, but the
        // window ends on the notice that no figures can be given.
        if (errors.Count() > 0)
            setVisibleFrame(frameUnableToConnect);
    }
    m_cmdPrintReciept->setVisible(errors.Count() == 0);
    m_frames->showPaymentMade();
    m_cmdCancel->setDefault(true);
}

void qevFrmMakePayment::fillPosition(double nextPayment, const QDate& nextDueDate, double balance,
                                     double contractPayment, double behindAhead,
                                     const qevClsMiscRecords& misc, bool removal)
{
    PaymentResultFigures::After after;
    after.contractPayment = contractPayment;
    after.nextPayment = nextPayment;
    after.miscTotal = misc.total();
    after.behindAhead = behindAhead;
    m_frames->showResults(removal ? PaymentResultFigures::afterRemoval(after)
                                  : PaymentResultFigures::afterPayment(after),
                          nextDueDate, balance, misc);
}

void qevFrmMakePayment::removeLastPayment()
{
    if (modMainForm::isBusy(this) || m_postedGroupId == -1)
        return;
    setVisibleFrame(qevFrmMakePaymentParts::frameWaiting);
    const WindowBusySpan busy(this);
    qevClsVoreClient::DeskPosition position;
    bool lockFlag = false;
    qevClsErrorMsgs errors;
    if (!m_client.removepayment(m_user, m_postedGroupId, m_deal->stocknum(), position,
                                *m_miscListBeforePayment, lockFlag, false, true, errors)) {
        MessageBox::error(QStringLiteral("An Error Has Occured: ") + errors.Display() +
                          QStringLiteral(" Payment not removed."));
        return;
    }
    if (errors.Count() > 0) {
        setVisibleFrame(qevFrmMakePaymentParts::frameUnableToConnect);
    } else {
        m_cmdRemoveLastPayment->setEnabled(false);
        setVisibleFrame(qevFrmMakePaymentParts::frameResults);
        if (!position.paidOff)
            fillPosition(position.nextPayment, position.nextDueDate, position.balance,
                         position.contractPayment, position.behindAhead, *m_miscListBeforePayment,
                         true);
        if (m_fmePaymentType->kind() == Kind::Deposit)
            showDepositHistory();
    }
    // The posted group's id stays: a removal that came back with messages
    // leaves the button enabled, and pressing it again lets the facade say
    // what became of the group.
    DeskControls::paymentRemoved();
    m_cmdCancel->setDefault(true);
}

void qevFrmMakePayment::showDepositHistory()
{
    qevClsErrorMsgs errors;
    const auto deposits = m_client.getDepositList(m_deal->stocknum(), errors, nullptr);
    TableWidgetGridSink grid(m_frames->grdDepositHistory());
    deposits->addToGrid(grid);
    m_frames->showDepositHistory(deposits->Count() > 0);
}

void qevFrmMakePayment::releaseAccount()
{
    if (!m_tableLocked)
        return;
    // Released once, whichever way the window closes.
    m_tableLocked = false;
    qevClsErrorMsgs errors;
    if (!m_client.unlockBuyerTable(m_deal->stocknum(), errors))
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
    if (m_paymentType == qevClsPaymentType::account)
        m_deal->printNoteRecieptFromFile();
    else
        m_deal->printReciptFromFile();
}

void qevFrmMakePayment::printLastReciept()
{
    if (modMainForm::isBusy(this))
        return;
    m_deal->printNoteRecieptFromFile();
}
