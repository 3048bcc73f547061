#include "payments/ui/PaymentDeskWindows.h"

#include "accounting/qevClsTransaction.h"
#include "accounting/ui/PartyWindowsFundsChoosers.h"
#include "accounting/ui/VoreFundsServices.h"
#include "accounting/ui/qevFrmFindAccounting.h"
#include "app/ui/qevFrmChange.h"
#include "app/ui/qevFrmMainForm.h"
#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealList.h"
#include "deal/qevClsMiscRecord.h"
#include "deal/qevClsMiscRecords.h"
#include "deal/ui/qevFrmSchedule.h"
#include "inventory/DealSearchPort.h"
#include "inventory/PersonPickUnderAction.h"
#include "inventory/PickerReceivers.h"
#include "inventory/RecordPickerCodes.h"
#include "inventory/RecordPickerTargets.h"
#include "inventory/ui/qevFrmQueriesFindVehicle.h"
#include "inventory/ui/qevFrmQueryResults.h"
#include "parties/PersonReceiver.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPersonList.h"
#include "parties/ui/qevFrmEnterCustomerInfo.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentGroupList.h"
#include "payments/qevClsRecieptList.h"
#include "payments/qevClsRefundList.h"
#include "payments/ui/DeskPickerServices.h"
#include "payments/ui/ReceivePaymentTaker.h"
#include "payments/ui/qevFrmAddMiscPayment.h"
#include "payments/ui/qevFrmMakePayment.h"
#include "payments/ui/qevFrmRefund.h"
#include "payments/ui/qevFrmRemovePayment.h"
#include "payments/ui/qevFrmSearchByCustomer.h"
#include "payments/ui/qevFrmSearchReciepts.h"
#include "payments/ui/qevFrmTransferDeposit.h"
#include "platform/DbException.h"
#include "platform/MessageBox.h"
#include "service/qevClsVoreClient.h"

#include <QGroupBox>

namespace PaymentDeskWindowsParts {

// Keeps the deal the results window hands over under one action code while
// it lives, and gives the code back to whoever held it before.
class KeptDeal : public DealReceiver {
public:
    explicit KeptDeal(qint32 action) : m_action(action)
    {
        auto& targets = RecordPickerTargets::program();
        m_before = targets.deals.value(action);
        targets.deals.insert(action, this);
    }
    ~KeptDeal() override
    {
        auto& targets = RecordPickerTargets::program();
        if (m_before)
            targets.deals.insert(m_action, m_before);
        else
            targets.deals.remove(m_action);
    }
    KeptDeal(const KeptDeal&) = delete;
    KeptDeal& operator=(const KeptDeal&) = delete;

    void receiveDeal(qint32, std::shared_ptr<qevClsDeal> deal) override { kept = std::move(deal); }

    std::shared_ptr<qevClsDeal> kept;

private:
    qint32 m_action;
    DealReceiver* m_before = nullptr;
};

// The deposit transfer's picks: the deposit and the new car.
class KeptDeposit : public DepositReceiver {
public:
    KeptDeposit() : m_before(RecordPickerTargets::program().depositTransfer)
    {
        RecordPickerTargets::program().depositTransfer = this;
    }
    ~KeptDeposit() override { RecordPickerTargets::program().depositTransfer = m_before; }
    KeptDeposit(const KeptDeposit&) = delete;
    KeptDeposit& operator=(const KeptDeposit&) = delete;

    void addTargetDeal(std::shared_ptr<qevClsDeal> deal, qint32 stockNumber) override
    {
        target = stockNumber;
        targetDeal = std::move(deal);
    }
    void addDeposit(std::shared_ptr<qevClsPaymentGroup> group) override { deposit = group; }

    qint32 target = -1;
    std::shared_ptr<qevClsDeal> targetDeal;
    std::shared_ptr<qevClsPaymentGroup> deposit;

private:
    DepositReceiver* m_before;
};

// The results window's action for a customer picked among several a
// Customer Search found, and for the deposits of a car.
constexpr qint32 searchedCustomerAction = 33;
constexpr qint32 depositsOfCarAction = 7;

// The removal window's pick: the deal and its last payment.
class KeptLastPayment : public PaymentDeskReceiver {
public:
    KeptLastPayment() : m_before(RecordPickerTargets::program().removePayment)
    {
        RecordPickerTargets::program().removePayment = this;
    }
    ~KeptLastPayment() override { RecordPickerTargets::program().removePayment = m_before; }
    KeptLastPayment(const KeptLastPayment&) = delete;
    KeptLastPayment& operator=(const KeptLastPayment&) = delete;

    void receiveLastPayment(std::shared_ptr<qevClsDeal> chosen,
                            std::shared_ptr<qevClsPaymentGroup> last, bool locked) override
    {
        deal = std::move(chosen);
        group = std::move(last);
        tableLocked = locked;
    }

    std::shared_ptr<qevClsDeal> deal;
    std::shared_ptr<qevClsPaymentGroup> group;
    bool tableLocked = false;

private:
    PaymentDeskReceiver* m_before;
};

// The refund window's pick among the refunds a search found.
class KeptRefund : public RefundReceiver {
public:
    KeptRefund() : m_before(RecordPickerTargets::program().refund)
    {
        RecordPickerTargets::program().refund = this;
    }
    ~KeptRefund() override { RecordPickerTargets::program().refund = m_before; }
    KeptRefund(const KeptRefund&) = delete;
    KeptRefund& operator=(const KeptRefund&) = delete;

    void receiveRefund(std::shared_ptr<qevClsRefund> chosen) override
    {
        refund = std::move(chosen);
    }

    std::shared_ptr<qevClsRefund> refund;

private:
    RefundReceiver* m_before;
};

// The customer the chooser hands over.
class KeptPerson : public PersonReceiver {
public:
    void receivePerson(qint32, std::shared_ptr<qevClsPerson> person) override
    {
        kept = std::move(person);
    }
    std::shared_ptr<qevClsPerson> kept;
};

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

MainFormFeatures::Opener PaymentDeskWindows::removeLastPaymentOpener()
{
    return [](qevFrmMainForm& form, qevClsErrorMsgs&) {
        PaymentDeskWindowsParts::KeptLastPayment kept;
        {
            const auto search = DealSearchPort::overFacade(form.client());
            DeskPickerServices services(form.client(), form.numUserID());
            qevFrmQueriesFindVehicle find(*search, services, &form);
            find.setAction(8);
            find.numUser = form.numUserID();
            find.chooseLocal();
            find.setWindowTitle(
                QStringLiteral("Find Using Vehicle Description - Remove Last Payment"));
            find.exec();
        }
        if (!kept.group || kept.group->id == -1) {
            // A payment loaded but not shown still gives its account back.
            if (kept.tableLocked && kept.deal) {
                qevClsErrorMsgs errors;
                form.client().unlockBuyerTable(kept.deal->stocknum(), errors);
            }
            return MainFormFeatures::After::ClearBusy;
        }
        qevFrmRemovePayment removal(form.client(), form.numUserID(), &form);
        removal.setPayment(kept.deal, kept.group, kept.tableLocked);
        removal.exec();
        return MainFormFeatures::After::ClearBusy;
    };
}

MainFormFeatures::Opener PaymentDeskWindows::transferDepositOpener()
{
    // The main window has asked the connection before this opens.
    return [](qevFrmMainForm& form, qevClsErrorMsgs&) {
        PaymentDeskWindows windows(form.client());
        qevFrmTransferDeposit transfer(form.client(), windows, form.numUserID(), &form);
        transfer.exec();
        return MainFormFeatures::After::ClearBusy;
    };
}

void PaymentDeskWindows::openRecieptSearch(QWidget* parent, qevClsVoreClient& client, qint32 user)
{
    PaymentDeskWindows windows(client);
    qevFrmSearchReciepts search(client, windows, user, parent);
    search.exec();
}

std::unique_ptr<SalePaymentTaker> PaymentDeskWindows::salePayments(qevClsVoreClient& client)
{
    return std::make_unique<ReceivePaymentTaker>(client);
}

std::shared_ptr<qevClsPerson>
PaymentDeskWindows::chooseListedCustomer(QWidget* parent, qint32 user,
                                         std::shared_ptr<qevClsPersonList> persons)
{
    // The customer chosen comes back as the Customer Search window's own.
    PersonPickUnderAction kept(PaymentDeskWindowsParts::searchedCustomerAction);
    DeskPickerServices services(m_client, user);
    qevFrmQueryResults results(services, parent);
    results.numUser = user;
    results.setPersonList(std::move(persons));
    results.setAction(PaymentDeskWindowsParts::searchedCustomerAction);
    results.pickfirstInGrid();
    results.exec();
    return kept.chosen();
}

qint32 PaymentDeskWindows::chooseNoteDeal(QWidget* parent, qint32 user,
                                          std::shared_ptr<qevClsDealList> deals)
{
    // The deal chosen comes back as the Receive Payment window's own.
    PaymentDeskWindowsParts::KeptDeal kept(5);
    DeskPickerServices services(m_client, user);
    qevFrmQueryResults results(services, parent);
    results.numUser = user;
    results.setDeallist(std::move(deals));
    results.setAction(5);
    results.pickfirstInGrid();
    results.exec();
    return kept.kept ? kept.kept->stocknum() : -1;
}

std::shared_ptr<qevClsRefund>
PaymentDeskWindows::chooseRefund(QWidget* parent, qint32 user,
                                 std::shared_ptr<qevClsRefundList> found)
{
    PaymentDeskWindowsParts::KeptRefund kept;
    DeskPickerServices services(m_client, user);
    qevFrmQueryResults results(services, parent);
    results.numUser = user;
    results.setAction(60);
    results.setRefundlist(std::move(found));
    results.pickfirstInGrid();
    results.exec();
    return kept.refund;
}

std::shared_ptr<qevClsTransaction> PaymentDeskWindows::findMadePayment(QWidget* parent,
                                                                       qint32 user)
{
    // The register's find window in its made-payment mode hands the chosen
    // transaction back and closes.
    VoreFundsServices services(m_client, user);
    PartyWindowsFundsChoosers choosers(m_client, user);
    qevFrmFindAccounting find(services, choosers, parent);
    find.setAction(5);
    find.exec();
    if (!find.Transaction || find.Transaction->id == -1)
        return nullptr;
    return find.Transaction;
}

std::shared_ptr<qevClsDeal>
PaymentDeskWindows::pickDeal(QWidget* parent, qint32 user, qint32 findAction, qint32 resultsAction,
                             const QString& purpose,
                             const std::function<void(qevFrmQueriesFindVehicle&)>& preset)
{
    PaymentDeskWindowsParts::KeptDeal kept(resultsAction);
    const auto search = DealSearchPort::overFacade(m_client);
    DeskPickerServices services(m_client, user);
    qevFrmQueriesFindVehicle find(*search, services, parent);
    find.setAction(findAction);
    find.numUser = user;
    find.chooseLocal();
    // Without a purpose the finder keeps its own caption.
    if (!purpose.isEmpty())
        find.setWindowTitle(QStringLiteral("Find Using Vehicle Description - ") + purpose);
    preset(find);
    find.exec();
    return kept.kept;
}

std::shared_ptr<qevClsDeal> PaymentDeskWindows::findNoteDeal(QWidget* parent, qint32 user)
{
    return pickDeal(parent, user, 24, 19, QStringLiteral("Receive Payment"),
                               [](qevFrmQueriesFindVehicle& find) {
                                   find.options.optNote = true;
                                   find.options.optIngnore0 = true;
                                   find.options.optShowCurrent = true;
                                   find.fmeConnect()->hide();
                                   find.allowSoldVehiclesOnly();
                               });
}

std::shared_ptr<qevClsDeal> PaymentDeskWindows::findDeal(QWidget* parent, qint32 user)
{
    return pickDeal(parent, user, 22, 22, QStringLiteral("Reciept Search"),
                    [](qevFrmQueriesFindVehicle&) {});
}

qint32 PaymentDeskWindows::findPaymentCar(QWidget* parent, qint32 user)
{
    // The chosen deal comes back as the Receive Payment window's own.
    const auto deal = pickDeal(parent, user, 1, 5, QString(), [](qevFrmQueriesFindVehicle&) {});
    return deal ? deal->stocknum() : -1;
}

std::shared_ptr<qevClsDeal> PaymentDeskWindows::findSoldDeal(QWidget* parent, qint32 user)
{
    return pickDeal(parent, user, 6, 9, QStringLiteral("Misc Charges"),
                    [](qevFrmQueriesFindVehicle& find) { find.allowSoldVehiclesOnly(); });
}

qint32 PaymentDeskWindows::findDepositCar(QWidget* parent, qint32 user)
{
    const auto deal = pickDeal(parent, user, 1, 5, QString(),
                               [](qevFrmQueriesFindVehicle& find) {
                                   find.allowCurrLocationOnly();
                                   find.allowUnSoldVehiclesOnly(false);
                                   find.options.optIngnore0 = true;
                               });
    return deal ? deal->stocknum() : -1;
}

std::shared_ptr<qevClsDeal> PaymentDeskWindows::findStockCar(QWidget* parent, qint32 user)
{
    PaymentDeskWindowsParts::KeptDeposit kept;
    const auto search = DealSearchPort::overFacade(m_client);
    DeskPickerServices services(m_client, user);
    qevFrmQueriesFindVehicle find(*search, services, parent);
    find.setAction(4);
    find.numUser = user;
    find.allowUnSoldVehiclesOnly(false);
    find.options.optIngnore0 = true;
    find.exec();
    if (kept.target == -1)
        return nullptr;
    if (!kept.targetDeal) {
        kept.targetDeal = std::make_shared<qevClsDeal>();
        kept.targetDeal->setStocknum(kept.target);
    }
    return kept.targetDeal;
}

std::shared_ptr<qevClsPaymentGroup> PaymentDeskWindows::chooseDeposit(QWidget* parent, qint32 user,
                                                                      bool heldOnNoCar)
{
    PaymentDeskWindowsParts::KeptDeposit kept;
    if (heldOnNoCar) {
        // The results window asks for the deposits of stock number 0 as if
        // its placeholder car had been picked: it takes the only one itself
        // and lists several for the user to choose.
        DeskPickerServices services(m_client, user);
        qevFrmQueryResults results(services, parent);
        results.numUser = user;
        auto placeholder = std::make_shared<qevClsDealList>();
        qevClsDeal noCar;
        noCar.setStocknum(0);
        placeholder->addDeal(noCar, QStringLiteral("0"));
        results.setDeallist(std::move(placeholder));
        results.setAction(PaymentDeskWindowsParts::depositsOfCarAction);
        results.pickfirstInGrid();
        results.ok();
        return kept.deposit;
    }
    const auto search = DealSearchPort::overFacade(m_client);
    DeskPickerServices services(m_client, user);
    qevFrmQueriesFindVehicle find(*search, services, parent);
    find.setAction(5);
    find.numUser = user;
    find.allowUnSoldVehiclesOnly(false);
    find.chooseServer();
    find.options.optShowCurrent = false;
    find.fmeConnect()->hide();
    find.exec();
    return kept.deposit;
}

bool PaymentDeskWindows::chooseCustomer(QWidget* parent, qint32 user, bool forDeposit,
                                        qevClsPerson& payer)
{
    PaymentDeskWindowsParts::KeptPerson kept;
    qevFrmEnterCustomerInfo chooser(m_client, user, parent);
    chooser.setPassTo(0);
    chooser.setReceiver(&kept);
    chooser.setAction(1);
    chooser.setValidation(1, true);
    if (forDeposit)
        chooser.setValidation(7, true);
    chooser.exec();
    if (!kept.kept || kept.kept->id() == -1)
        return false;
    payer.copy(*kept.kept);
    // Whether the chooser changed the stored customer decides whether the
    // deposit checks the depositor again.
    payer.setEdit(kept.kept->edit());
    return true;
}

void PaymentDeskWindows::changeInCash(QWidget* parent, double change, bool& cashChange)
{
    qevFrmChange question(cashChange, parent);
    question.setChangeDue(change);
    question.exec();
}

bool PaymentDeskWindows::scheduleMiscCharge(QWidget* parent, qint32 user, qint32 stockNumber,
                                            const qevClsMiscRecord& charge, qevClsMiscRecords& rows)
{
    qevFrmSchedule schedule(
        qevFrmSchedule::facadeScheduler(m_client, user, stockNumber, charge.id, charge.Number),
        {charge.DateDue, charge.description, -charge.amount}, parent);
    if (schedule.exec() != QDialog::Accepted)
        return false;
    rows.FromString(schedule.miscAccount().ToString());
    return true;
}

void PaymentDeskWindows::showReciepts(QWidget* parent, qint32 user,
                                      const std::shared_ptr<qevClsRecieptList>& found)
{
    // The query results window in its receipt layout: OK only closes it;
    // from there the list is printed, a receipt shown and an Other payment
    // removed.
    DeskPickerServices services(m_client, user);
    qevFrmQueryResults results(services, parent);
    results.numUser = user;
    results.setToShow(RecordPickerCodes::ReceiptLayout);
    results.setAction(RecordPickerCodes::resultsShowOnly);
    results.setReciepts(found, found->totalAmt());
    results.pickfirstInGrid();
    results.exec();
}

PaymentDeskWindows::PaymentDeskWindows(qevClsVoreClient& client) : m_client(client) {}

PaymentDeskWindows::~PaymentDeskWindows() = default;

void PaymentDeskWindows::loadReceivePayment(QWidget* parent, qint32 user)
{
    if (m_receivePayment)
        return;
    auto window = std::make_unique<qevFrmMakePayment>(m_client, *this, user, parent);
    m_receivePayment = window.get();
    if (parent)
        window.release(); // the parent deletes it with itself
    else
        m_ownReceivePayment = std::move(window);
}

void PaymentDeskWindows::unloadReceivePayment()
{
    if (m_ownReceivePayment)
        m_ownReceivePayment.reset();
    else
        delete m_receivePayment.data();
    m_receivePayment = nullptr;
}

qevFrmMakePayment& PaymentDeskWindows::receivePaymentWindow(QWidget* parent, qint32 user)
{
    loadReceivePayment(parent, user);
    return *m_receivePayment;
}

void PaymentDeskWindows::recordRefund(QWidget* parent, qint32 user)
{
    qevFrmRefund refunds(m_client, *this, user, parent);
    refunds.exec();
}

void PaymentDeskWindows::receiveNotePayment(QWidget* parent, qint32 user,
                                            const std::shared_ptr<qevClsPerson>& person,
                                            const std::shared_ptr<qevClsDeal>& deal)
{
    qevFrmMakePayment& window = receivePaymentWindow(parent, user);
    window.person = person;
    window.deal = deal ? deal : std::make_shared<qevClsDeal>();
    window.doNote();
    unloadReceivePayment();
}

void PaymentDeskWindows::receiveDeposit(QWidget* parent, qint32 user)
{
    receivePaymentWindow(parent, user).doDeposit();
    unloadReceivePayment();
}

void PaymentDeskWindows::receiveOtherPayment(QWidget* parent, qint32 user)
{
    receivePaymentWindow(parent, user).doOther();
    unloadReceivePayment();
}
