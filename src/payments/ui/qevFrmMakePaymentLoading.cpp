#include "payments/ui/qevFrmMakePayment.h"

#include "common/EmptyDates.h"
#include "common/LanguageSwitch.h"
#include "common/ValueText.h"
#include "common/qevClsArray.h"
#include "common/qevClsErrorMsgs.h"
#include "common/qevModMessages.h"
#include "common/ui/WindowBusySpan.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealList.h"
#include "deal/qevClsMiscRecords.h"
#include "inventory/qevClsCar.h"
#include "parties/qevClsPerson.h"
#include "payments/NoteDueFigures.h"
#include "payments/qevClsPaymentGroupList.h"
#include "payments/ui/PaymentDeskNavigator.h"
#include "payments/ui/PaymentStateFrames.h"
#include "platform/DbException.h"
#include "platform/MessageBox.h"
#include "platform/ui/TableWidgetGridSink.h"
#include "service/qevClsVoreClient.h"

#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Opening the window on an account: the customer and the deal asked for and
// confirmed, and what is owed or already deposited shown.

bool qevFrmMakePayment::loadCar(qint32 stock)
{
    try {
        deal->car().fromStock(stock);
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
        deal->fromStock(stock, loadErrors, false);
    } catch (const DbException& failure) {
        MessageBox::error(failure.description());
        return false;
    }
    return true;
}

bool qevFrmMakePayment::confirmDeal()
{
    const bool spanish = LanguageSwitch::isSpanish();
    if (!loadCar(deal->stocknum()))
        return false;
    return askYesNo(qevModMessages::confirmMessage(
                        spanish ? QStringLiteral("elegir el") : QStringLiteral("chose"),
                        spanish ? QStringLiteral("vehículo") : QStringLiteral("vehicle"),
                        deal->car().carInfo()),
                    confirmTitle());
}

bool qevFrmMakePayment::prepareNote(const std::shared_ptr<qevClsPerson>& customer,
                                    qint32 stockNumber)
{
    setKind(Kind::Note);
    setPassTo(0);
    if (!customer || customer->id() == -1)
        return false;
    const WindowBusySpan busy(this);
    const bool spanish = LanguageSwitch::isSpanish();
    const bool hasSsn = !customer->SSN().isEmpty();
    const QString value = hasSsn ? customer->LastName() + QLatin1Char(' ') + customer->FirstName()
                                 : customer->companyName();
    const QString title = hasSsn ? confirmTitle() : QStringLiteral("Confirmation Required.");
    const bool confirmed =
        askYesNo(qevModMessages::confirmMessage(
                     spanish ? QStringLiteral("elegir al") : QStringLiteral("chose"),
                     spanish ? QStringLiteral("Cliente") : QStringLiteral("Customer"), value),
                 title);
    payer = customer;
    m_txtCustomerInformation->setText(payer->FullName(false));
    if (!confirmed)
        return false;
    try {
        if (stockNumber != -1) {
            qevClsErrorMsgs loadErrors;
            deal->fromStock(stockNumber, loadErrors, false);
        } else {
            deallist = std::make_shared<qevClsDealList>();
            if (hasSsn)
                deallist->filter().buyer = customer->SSN();
            else
                deallist->filter().Company = customer->companyName();
            deallist->filter().clientInfoOnly = true;
            deallist->filter().isSold = true;
            deallist->filter().ignoreStockZero = true;
            deallist->filter().DealType = QStringLiteral("Note");
            deallist->fillDealList();
            if (deallist->Count() == 0) {
                MessageBox::show(
                    hasSsn ? QString(QStringLiteral("No deals found with customer ") +
                                     customer->FirstName() + QLatin1Char(' ') + customer->LastName() +
                                     QStringLiteral(", please try again."))
                           : QString(QStringLiteral("No Note deal found with customer ") +
                                     customer->companyName() + QStringLiteral(", please try again.")),
                    QString());
                return false;
            }
            const qint32 chosen = deallist->Count() > 1
                                      ? m_navigator.chooseNoteDeal(this, user(), deallist)
                                      : deallist->item(1).stocknum();
            if (chosen != -1) {
                qevClsErrorMsgs loadErrors;
                deal->fromStock(chosen, loadErrors, false);
            }
        }
    } catch (const DbException& failure) {
        MessageBox::error(failure.description());
        return false;
    }
    if (deal->stocknum() == 0 || deal->stocknum() == -1) {
        MessageBox::show(QStringLiteral("No Deal Chosen"), QString());
        return false;
    }
    if (!confirmDeal())
        return false;
    m_txtCustomerInformation->setText(payer->FullName(false));
    m_txtAcctInfo->setText(deal->car().carInfo());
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
    if (!m_client.getOwedForDeal(deal->stocknum(), QDate::currentDate(), payoffAmount,
                                 notePayment, noteNow, *m_miscListBeforePayment, futureDate,
                                 futureDue, user(), warnings, behindAhead, intTaxCar, true,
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
    tableLocked = true;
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
    if (prepareNote(person, deal->stocknum()))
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
    payer = std::make_shared<qevClsPerson>();
    if (!m_navigator.chooseCustomer(this, user(), false, *payer) || payer->id() == -1)
        return false;
    setVisibleFrame(frameOther);
    m_txtCustomerInformation->setText(payer->FullName(false));
    qint32 stock = -1;
    {
        const WindowBusySpan busy(this);
        stock = m_navigator.findPaymentCar(this, user());
    }
    if (stock == -1)
        return false;
    if (!loadDeal(stock) || !loadCar(stock))
        return false;
    // Verb, item and title stay English here in either language.
    if (!askYesNo(qevModMessages::confirmMessage(QStringLiteral("chose"),
                                                                         QStringLiteral("vheicle"),
                                                                         deal->car().carInfo()),
                                          QStringLiteral("Confirmation Required.")))
        return false;
    m_txtAcctInfo->setText(deal->car().carInfo());
    m_cmdMakePayment->setEnabled(true);
    return true;
}

bool qevFrmMakePayment::prepareDeposit()
{
    setKind(Kind::Deposit);
    setPassTo(0);
    payer = std::make_shared<qevClsPerson>();
    const bool chosen = m_navigator.chooseCustomer(this, user(), true, *payer);
    if (!chosen || payer->id() == -1 || payer->edit()) {
        // A depositor left unchosen or changed in the chooser must carry a
        // full name, an SSN, and an address, phone number or SSN; one
        // chosen as stored is taken as it is.
        qevClsErrorMsgs errors;
        if (!payer->verifyClass(true, errors, true, false, false, false, false, false, true,
                                  true)) {
            MessageBox::error(errors.Display());
            return false;
        }
    }
    if (!chosen)
        return false;
    m_txtCustomerInformation->setText(payer->FullName(false));
    qint32 stock = -1;
    {
        const WindowBusySpan busy(this);
        m_lblSalesperson->show();
        m_cboSalesPerson->show();
        stock = m_navigator.findDepositCar(this, user());
    }
    if (stock == 0 || stock == -1)
        return false;
    if (!loadDeal(stock))
        return false;
    deal->setStocknum(stock);
    if (!loadCar(stock))
        return false;
    const bool spanish = LanguageSwitch::isSpanish();
    if (!askYesNo(
            qevModMessages::confirmMessage(
                spanish ? QStringLiteral("Elija") : QStringLiteral("choose"),
                spanish ? QStringLiteral("Vehículo") : QStringLiteral("vehicle"),
                deal->car().carInfo()),
            QStringLiteral("Confirmation Required.")))
        return false;
    m_txtAcctInfo->setText(deal->car().carInfo());
    setVisibleFrame(frameDepositHistory);
    showDepositHistory(false);
    m_cmdMakePayment->setEnabled(true);
    return true;
}

void qevFrmMakePayment::showDepositHistory(bool clientInfoOnly)
{
    qevClsPaymentGroupList deposits;
    try {
        deal->setClientInfoOnly(clientInfoOnly);
        deal->getDepositHistory(deposits);
    } catch (const DbException& failure) {
        MessageBox::error(failure.description());
    }
    TableWidgetGridSink grid(m_frames->grdDepositHistory());
    deposits.addToGrid(grid);
    m_frames->showDepositHistory(deposits.Count() > 0);
}
