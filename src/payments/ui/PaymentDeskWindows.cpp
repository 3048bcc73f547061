#include "payments/ui/PaymentDeskWindows.h"

#include "accounting/RegisterTransactionList.h"
#include "app/ui/qevFrmMainForm.h"
#include "parties/ui/PartyResultsDialog.h"
#include "payments/ui/qevFrmAddMiscPayment.h"
#include "payments/ui/qevFrmRefund.h"
#include "payments/ui/qevFrmSearchByCustomer.h"
#include "platform/DbException.h"
#include "platform/MessageBox.h"
#include "service/qevClsVoreClient.h"

namespace PaymentDeskWindowsParts {

void notAvailable(const QString& what)
{
    MessageBox::error(qevClsVoreClient::notAvailableMessage(what));
}

} // namespace PaymentDeskWindowsParts

MainFormFeatures::Opener PaymentDeskWindows::receivePaymentOpener()
{
    return [](qevFrmMainForm& form, qevClsErrorMsgs&) {
        PaymentDeskWindows windows(form.client());
        qevFrmSearchByCustomer search(windows, form.numUserID(), &form);
        search.exec();
        return MainFormFeatures::After::ClearBusy;
    };
}

MainFormFeatures::Opener PaymentDeskWindows::miscChargesOpener()
{
    return [](qevFrmMainForm& form, qevClsErrorMsgs&) {
        PaymentDeskWindows windows(form.client());
        qevFrmAddMiscPayment misc(form.client(), windows, form.numUserID(), &form);
        misc.chooseAccount();
        misc.exec();
        return MainFormFeatures::After::ClearBusy;
    };
}

int PaymentDeskWindows::chooseRow(QWidget* parent, const QString& caption, const GridFill& fill)
{
    PartyResultsDialog results(fill, parent);
    results.setWindowTitle(caption);
    results.pickfirstInGrid();
    if (results.exec() != QDialog::Accepted)
        return 0;
    return results.chosen();
}

qint32 PaymentDeskWindows::findMadePayment(QWidget* parent)
{
    RegisterTransactionList payments;
    try {
        payments.fill();
    } catch (const DbException& failure) {
        MessageBox::error(failure.description());
        return -1;
    }
    if (payments.Count() == 0) {
        MessageBox::error(QStringLiteral("No payments found."));
        return -1;
    }
    if (payments.Count() == 1)
        return payments.rows().first().id;
    const int chosen = chooseRow(parent, QStringLiteral("Find Transaction"),
                                 [&payments](GridSink& grid) { payments.addToGrid(grid); });
    return chosen > 0 ? payments.rows().at(chosen - 1).id : -1;
}

qint32 PaymentDeskWindows::findNoteDeal(QWidget* parent, qint32 user)
{
    Q_UNUSED(parent)
    Q_UNUSED(user)
    PaymentDeskWindowsParts::notAvailable(QStringLiteral("Finding a deal by its vehicle"));
    return -1;
}

qint32 PaymentDeskWindows::findDeal(QWidget* parent, qint32 user)
{
    return findNoteDeal(parent, user);
}

bool PaymentDeskWindows::scheduleMiscCharge(QWidget* parent, qint32 user, qint32 stockNumber,
                                            qint32 chargeNumber)
{
    Q_UNUSED(parent)
    Q_UNUSED(user)
    Q_UNUSED(stockNumber)
    Q_UNUSED(chargeNumber)
    PaymentDeskWindowsParts::notAvailable(QStringLiteral("Scheduling a misc charge"));
    return false;
}

void PaymentDeskWindows::recordRefund(QWidget* parent, qint32 user)
{
    qevFrmRefund refunds(m_client, *this, user, parent);
    refunds.exec();
}

void PaymentDeskWindows::receiveNotePayment(QWidget* parent, qint32 user,
                                            const std::shared_ptr<qevClsPerson>& person,
                                            qint32 stockNumber)
{
    Q_UNUSED(parent)
    Q_UNUSED(user)
    Q_UNUSED(person)
    Q_UNUSED(stockNumber)
    PaymentDeskWindowsParts::notAvailable(QStringLiteral("Receiving a note payment"));
}

void PaymentDeskWindows::receiveDeposit(QWidget* parent, qint32 user)
{
    Q_UNUSED(parent)
    Q_UNUSED(user)
    PaymentDeskWindowsParts::notAvailable(QStringLiteral("Receiving a deposit"));
}

void PaymentDeskWindows::receiveOtherPayment(QWidget* parent, qint32 user)
{
    Q_UNUSED(parent)
    Q_UNUSED(user)
    PaymentDeskWindowsParts::notAvailable(QStringLiteral("Receiving another payment"));
}
