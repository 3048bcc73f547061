#include "inventory/RecordPickerHandOff.h"

#include "accounting/qevClsAccountDeposit.h"
#include "accounting/qevClsBuisnessInvestmentList.h"
#include "accounting/qevClsCashedChecks.h"
#include "accounting/qevClsFeeList.h"
#include "accounting/qevClsTransactionList.h"
#include "accounting/qevclsAccountDetailList.h"
#include "common/RaisedError.h"
#include "common/fuvModMath.h"
#include "common/qevClsErrorMsgs.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealList.h"
#include "deal/qevClsMiscRecords.h"
#include "inventory/EditWindowFill.h"
#include "inventory/PickedRecords.h"
#include "inventory/PickerReceivers.h"
#include "inventory/RecordPickerCodes.h"
#include "inventory/RecordPickerServices.h"
#include "inventory/RecordPickerTargets.h"
#include "inventory/qevClsCar.h"
#include "parties/PersonReceiver.h"
#include "parties/qevClsOtherNameList.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPersonList.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentGroupList.h"
#include "payments/qevClsRefundList.h"
#include "platform/MessageBox.h"
#include "repairs/qevClsRepairList.h"

#include <QSet>

namespace RecordPickerHandOffParts {

QString errorOccurred()
{
    return QStringLiteral("An Error Has Occured: ");
}

// The deal actions whose receiver takes the deal the panel shows.
const QSet<qint32>& dealActions()
{
    static const QSet<qint32> actions{61, 59, 5, 9, 24, 27, 26, 12, 15, 18, 19, 21, 22, 34, 37, 40};
    return actions;
}

// The deal actions that take the deal of the grid's row.
const QSet<qint32>& rowDealActions()
{
    static const QSet<qint32> actions{49, 57};
    return actions;
}

qint32 whole(double value)
{
    return qint32(fuvModMath::roundTo(value, 0));
}

// The lists share their rows through Qt's pointer; the receivers take the
// standard one, which keeps the row alive as long as they hold it.
template <typename T>
std::shared_ptr<T> shared(const QSharedPointer<T>& row)
{
    return std::shared_ptr<T>(row.data(), [row](T*) {});
}

} // namespace RecordPickerHandOffParts

RecordPickerHandOff::RecordPickerHandOff(RecordPickerServices& services,
                                         RecordPickerTargets& targets, PickedRecords& picked)
    : m_services(services), m_targets(targets), m_picked(picked)
{}

std::shared_ptr<qevClsDeal> RecordPickerHandOff::chosenDeal(const Chosen& chosen)
{
    if (!chosen.deals)
        return nullptr;
    try {
        qevClsDeal& deal = chosen.deals->item(
            QString::number(RecordPickerHandOffParts::whole(chosen.stockNumber)));
        // The deal stays with its list, which lives as long as anyone holds it.
        return std::shared_ptr<qevClsDeal>(chosen.deals, &deal);
    } catch (const RaisedError&) {
        // A stock number the list does not hold picks nothing.
        return nullptr;
    }
}

std::shared_ptr<qevClsDeal> RecordPickerHandOff::rowDeal(const Chosen& chosen)
{
    if (!chosen.deals || chosen.row < 1 || chosen.row > chosen.deals->Count())
        return nullptr;
    return std::shared_ptr<qevClsDeal>(chosen.deals, &chosen.deals->item(chosen.row));
}

bool RecordPickerHandOff::check(const Chosen& chosen) const
{
    using Codes = RecordPickerCodes;
    qevClsErrorMsgs errors;
    if ((chosen.action == 7 || chosen.toShow == Codes::VehicleLayout) && chosen.stockNumber == -1)
        errors.Add(QStringLiteral("Please choose a vehicle"));
    switch (chosen.toShow) {
    case Codes::OtherNameLayout:
        if (chosen.row < 1)
            errors.Add(QStringLiteral("Please select an other name"));
        break;
    case Codes::PersonLayout:
        if (chosen.row < 1)
            errors.Add(QStringLiteral("Please choose a person."));
        break;
    case Codes::CompanyLayout:
        if (chosen.txtCompanyName.isEmpty())
            errors.Add(QStringLiteral("Please choose a Company"));
        break;
    case Codes::DepositLayout:
        if (chosen.txtCarDescription.isEmpty())
            errors.Add(QStringLiteral("Choose a deposit"));
        break;
    case Codes::AccountDepositLayout:
        if (chosen.txtDepositNumber.isEmpty())
            errors.Add(QStringLiteral("Please choose a bank deposit"));
        break;
    case Codes::InvestmentLayout:
        if (chosen.txtAccountName.isEmpty())
            errors.Add(QStringLiteral("Please choose an investment."));
        break;
    case Codes::RepairLayout:
        if (chosen.txtRepairDate.isEmpty())
            errors.Add(QStringLiteral("Please choose a repair bill."));
        break;
    case Codes::FeeLayout:
        if (chosen.txtFeeAccount.isEmpty())
            errors.Add(QStringLiteral("Please choose a fee."));
        break;
    case Codes::CashedCheckLayout:
        if (chosen.txtTransactionAccount.isEmpty())
            errors.Add(QStringLiteral("Please choose a cashed check."));
        break;
    case Codes::RefundLayout:
        if (chosen.row < 1)
            errors.Add(QStringLiteral("Please choose a refund."));
        break;
    default:
        break;
    }
    if (errors.Count() == 0)
        return true;
    MessageBox::error(errors.Display());
    return false;
}

RecordPickerHandOff::Outcome RecordPickerHandOff::handOff(Chosen& chosen,
                                                          ProgressSink* progress) const
{
    const qint32 action = chosen.action;
    const qint32 stock = RecordPickerHandOffParts::whole(chosen.stockNumber);
    if (action == RecordPickerCodes::resultsEdit)
        return edit(chosen);
    if (RecordPickerHandOffParts::dealActions().contains(action)) {
        toDealReceiver(chosen, chosenDeal(chosen));
        return Outcome::Close;
    }
    if (RecordPickerHandOffParts::rowDealActions().contains(action)) {
        toDealReceiver(chosen, rowDeal(chosen));
        return Outcome::Close;
    }
    switch (action) {
    case 3:
        if (const auto deal = chosenDeal(chosen); deal && m_targets.addDocument)
            m_targets.addDocument->addDocument(stock, deal->car().Vin(),
                                               RecordPickerHandOffParts::whole(chosen.user));
        return Outcome::Close;
    case 1:
    case 33:
    case 50:
    case 51:
        if (PersonReceiver* receiver = m_targets.personReceiver(action);
            receiver && chosen.persons && chosen.row >= 1 && chosen.row <= chosen.persons->Count())
            receiver->receivePerson(action, chosen.persons->item(chosen.row));
        return Outcome::Close;
    case 6:
        if (const auto deal = chosenDeal(chosen); deal && m_targets.depositTransfer)
            m_targets.depositTransfer->addTargetDeal(deal, stock);
        return Outcome::Close;
    case 8:
        if (chosen.deposits && m_targets.depositTransfer && chosen.row >= 1 &&
            chosen.row <= chosen.deposits->Count())
            m_targets.depositTransfer->addDeposit(std::shared_ptr<qevClsPaymentGroup>(
                chosen.deposits, chosen.deposits->item(chosen.row)));
        return Outcome::Close;
    case 7:
        return depositsOfCar(chosen, progress);
    case 23:
    case 35:
        return bankDeposit(chosen, progress);
    case 25:
        return lastPayment(chosen, progress);
    case 58:
        if (chosen.cashedChecks && m_targets.cashedCheck && chosen.row >= 1 &&
            chosen.row <= chosen.cashedChecks->Count())
            m_targets.cashedCheck->receiveCashedCheck(chosen.cashedChecks->item(chosen.row));
        return Outcome::Close;
    case 20:
        if (chosen.repairs && m_targets.repairRemoval && chosen.row >= 1 &&
            chosen.row <= chosen.repairs->Count())
            m_targets.repairRemoval->receiveRepair(
                RecordPickerHandOffParts::shared(chosen.repairs->item(chosen.row)));
        return Outcome::Close;
    case 13:
        return repairMiscCharge(chosen);
    case 60:
        if (chosen.refunds && m_targets.refund && chosen.row >= 1 &&
            chosen.row <= chosen.refunds->Count())
            m_targets.refund->receiveRefund(chosen.refunds->item(chosen.row));
        return Outcome::Close;
    case 32:
        m_picked.pickedSaleDeal = chosenDeal(chosen);
        return Outcome::Close;
    case 62:
        if (chosen.others && chosen.row >= 1 && chosen.row <= chosen.others->Count())
            m_picked.pickedOtherName = chosen.others->item(chosen.row);
        return Outcome::Close;
    case 52:
        m_picked.pickedSplitDeal = rowDeal(chosen);
        return Outcome::Close;
    case 11:
        if (const auto deal = chosenDeal(chosen); deal && m_targets.billOfSale)
            m_targets.billOfSale->receiveSaleCar(std::shared_ptr<qevClsCar>(deal, &deal->car()),
                                                 stock);
        return Outcome::Close;
    case 14:
        return removal(chosen, progress);
    case 17:
        if (m_targets.lateExplanation)
            m_targets.lateExplanation->receiveStockNumber(action, stock);
        return Outcome::Close;
    case 38:
    case 39:
        if (const auto deal = chosenDeal(chosen)) {
            if (CarReceiver* receiver = m_targets.carReceiver(action))
                receiver->receiveCar(action, std::shared_ptr<qevClsCar>(deal, &deal->car()));
        }
        return Outcome::Close;
    case 29:
    case 53:
    case 54:
    case 55:
        toAccountingSearch(chosen);
        return Outcome::Close;
    case 36:
        return mainWindowDeal(chosen, progress);
    case 63:
        if (const auto deal = chosenDeal(chosen); deal && m_targets.mainWindow)
            m_targets.mainWindow->receiveDeal(deal);
        return Outcome::Close;
    default:
        // Lists this program does not pick from here, and codes without a
        // branch, hand nothing on.
        return Outcome::Close;
    }
}

void RecordPickerHandOff::toDealReceiver(const Chosen& chosen,
                                         const std::shared_ptr<qevClsDeal>& deal) const
{
    if (!deal)
        return;
    if (DealReceiver* receiver = m_targets.dealReceiver(chosen.action))
        receiver->receiveDeal(chosen.action, deal);
}

void RecordPickerHandOff::toAccountingSearch(const Chosen& chosen) const
{
    AccountingRecordReceiver* receiver = m_targets.findAccounting;
    if (!receiver)
        return;
    // The row's record by position; a row the list does not hold hands
    // nothing on.
    const int row = chosen.row;
    switch (chosen.action) {
    case 29:
    case 53:
        if (chosen.transactions && row >= 1 && row <= chosen.transactions->Count())
            receiver->receiveTransaction(chosen.action, chosen.transactions->item(row));
        break;
    case 54:
        if (chosen.fees && row >= 1 && row <= chosen.fees->Count())
            receiver->receiveFee(chosen.fees->item(row));
        break;
    case 55:
        if (chosen.investments && row >= 1 && row <= chosen.investments->Count())
            receiver->receiveInvestment(chosen.investments->item(row));
        break;
    default:
        break;
    }
}

RecordPickerHandOff::Outcome RecordPickerHandOff::repairMiscCharge(const Chosen& chosen) const
{
    // Nothing chosen hands nothing on, as in the other layouts without a check.
    if (!chosen.miscs || chosen.row < 1 || chosen.row > chosen.miscs->Count())
        return Outcome::Close;
    const auto charge = chosen.miscs->item(chosen.row);
    qevClsErrorMsgs errors;
    // A payment row shares the charge's id.
    if (chosen.miscs->isPaid(charge->id))
        errors.Add(QStringLiteral("A payment has been applied to this misc charge."));
    if (charge->ForID != 25)
        errors.Add(QStringLiteral("This misc charge not associated with a repair."));
    if (errors.Count() > 0) {
        MessageBox::error(errors.Display());
        return Outcome::StayOpen;
    }
    if (m_targets.repairRemoval)
        m_targets.repairRemoval->receiveMiscCharge(RecordPickerHandOffParts::shared(charge));
    return Outcome::Close;
}

RecordPickerHandOff::Outcome RecordPickerHandOff::edit(Chosen& chosen) const
{
    const auto deal = chosenDeal(chosen);
    if (deal && m_targets.editWindow && m_targets.editWindow->editDeal(
            EditWindowFill::fromDeal(deal, chosen.hidePrices, chosen.user), deal))
        chosen.editSuccesful = true;
    return Outcome::Close;
}

RecordPickerHandOff::Outcome RecordPickerHandOff::depositsOfCar(Chosen& chosen,
                                                                ProgressSink* progress) const
{
    const qint32 stock = RecordPickerHandOffParts::whole(chosen.stockNumber);
    qevClsErrorMsgs errors;
    std::shared_ptr<qevClsPaymentGroupList> deposits =
        m_services.getDepositList(stock, errors, progress);
    if (!deposits || deposits->Count() == 0) {
        if (errors.Count() > 0) {
            MessageBox::error(RecordPickerHandOffParts::errorOccurred() + errors.Display());
        } else {
            const auto deal = chosenDeal(chosen);
            MessageBox::show(QStringLiteral("No deposits found for car with Vin ") +
                                 (deal ? deal->car().Vin() : QString()),
                             QStringLiteral("No Deposits"));
        }
        return Outcome::Close;
    }
    if (deposits->Count() == 1) {
        if (m_targets.depositTransfer)
            m_targets.depositTransfer->addDeposit(
                std::shared_ptr<qevClsPaymentGroup>(deposits, deposits->item(1)));
        return Outcome::Close;
    }
    chosen.deposits = deposits;
    chosen.action = 8;
    return Outcome::ChooseDeposit;
}

RecordPickerHandOff::Outcome RecordPickerHandOff::bankDeposit(const Chosen& chosen,
                                                              ProgressSink* progress) const
{
    qevClsErrorMsgs errors;
    auto deposit = std::make_shared<qevClsAccountDeposit>();
    if (!m_services.loadExistingDeposit(chosen.txtDepositNumber.toInt(), *deposit, errors,
                                        progress))
        MessageBox::error(RecordPickerHandOffParts::errorOccurred() + errors.Display());
    else if (m_targets.accountDeposit)
        m_targets.accountDeposit->receiveAccountDeposit(chosen.action, deposit);
    return Outcome::Close;
}

RecordPickerHandOff::Outcome RecordPickerHandOff::lastPayment(const Chosen& chosen,
                                                              ProgressSink* progress) const
{
    const auto deal = chosenDeal(chosen);
    if (!deal)
        return Outcome::Close;
    qevClsErrorMsgs errors;
    auto group = std::make_shared<qevClsPaymentGroup>();
    const bool loaded = m_services.loadLastPayment(deal->stocknum(), *group, errors, progress);
    if (m_targets.removePayment)
        m_targets.removePayment->receiveLastPayment(deal, loaded ? group : nullptr, loaded);
    if (!loaded)
        MessageBox::show(QStringLiteral("An error has occurred: ") + errors.Display(),
                         QStringLiteral("Error Occured."));
    return Outcome::Close;
}

RecordPickerHandOff::Outcome RecordPickerHandOff::mainWindowDeal(const Chosen& chosen,
                                                                 ProgressSink* progress) const
{
    const auto deal = chosenDeal(chosen);
    if (!deal || !m_targets.mainWindow)
        return Outcome::Close;
    qevClsDeal& working = m_targets.mainWindow->mainDeal();
    working.setStocknum(deal->stocknum());
    qevClsErrorMsgs errors;
    if (!m_services.getDetailedDeal(working, errors, progress))
        MessageBox::error(RecordPickerHandOffParts::errorOccurred() + errors.Display());
    return Outcome::Close;
}

RecordPickerHandOff::Outcome RecordPickerHandOff::removal(Chosen& chosen,
                                                          ProgressSink* progress) const
{
    const auto deal = chosenDeal(chosen);
    if (!deal)
        return Outcome::Close;
    const qint32 stock = deal->stocknum();
    const bool isDeal = deal->DealType() != QStringLiteral("No Deal");
    QString name;
    if (!isDeal) {
        name = QStringLiteral("Unsold ") + deal->car().carInfo();
    } else {
        const qevClsPerson& first = deal->buyer().Buyer1();
        // A company buyer has no first and last name; its company name says who.
        const QString who = first.FirstName().isEmpty() && first.LastName().isEmpty()
                                ? first.companyName()
                                : first.FirstName() + QLatin1Char(' ') + first.LastName();
        name = who + QLatin1Char(' ') + deal->car().carInfo();
    }
    // The window's flag is set before each question and the answer decides
    // on its own; the check window sets the flag itself.
    bool& confirmed = chosen.confirmed;
    bool answeredYes = true;
    if (isDeal) {
        confirmed = true;
        answeredYes = MessageBox::confirm(QStringLiteral("You are about to remove the deal ") +
                                          name + QStringLiteral(" Correct?"));
    } else {
        qevClsErrorMsgs errors;
        const std::unique_ptr<qevclsAccountDetailList> checks =
            m_services.checksOfStock(stock, errors, progress);
        if (errors.Count() > 0) {
            // Without the checks it is not known whether one still names the car.
            MessageBox::error(RecordPickerHandOffParts::errorOccurred() + errors.Display());
            return Outcome::StayOpen;
        }
        if (!checks || checks->Count() == 0) {
            confirmed = true;
            answeredYes = MessageBox::confirm(
                QStringLiteral("You are about to remove the car from inventory: ") + name +
                QStringLiteral(" Correct?"));
        } else {
            confirmed = false;
            if (m_targets.confirmRemove)
                confirmed = m_targets.confirmRemove->confirmChecks(
                    *checks, stock,
                    QStringLiteral("If you wish to remove the car from inventory: ") + name +
                        QStringLiteral(" you must alter the following check(s)"));
        }
    }
    if (!answeredYes || !confirmed)
        return Outcome::StayOpen;
    qevClsErrorMsgs errors;
    if (m_services.removeDeal(stock, isDeal, RecordPickerHandOffParts::whole(chosen.user), errors,
                              progress))
        MessageBox::show(isDeal ? QStringLiteral("Deal removed!") : QStringLiteral("Car removed!"),
                         QStringLiteral("Success"));
    else
        MessageBox::error(QStringLiteral("Deal not removed error encountered: ") +
                          errors.Display());
    return Outcome::Close;
}
