#pragma once

#include <QString>
#include <memory>

class QWidget;
class qevClsDeal;
class qevClsDealList;
class qevClsMiscRecord;
class qevClsMiscRecords;
class qevClsPaymentGroup;
class qevClsPerson;
class qevClsPersonList;
class qevClsRecieptList;
class qevClsRefund;
class qevClsRefundList;
class qevClsTransaction;

// How the payment desk's windows reach the windows around them: the result
// pickers, the vehicle, customer and made-payment finders, the change
// question, the receipts and the next window of a payment. The program gives
// them the real windows; tests give a fake that answers at once.
class PaymentDeskNavigator {
public:
    virtual ~PaymentDeskNavigator() = default;

    // One of several customers a name search found, in the results window
    // with the first row chosen: the customer picked, null when none was.
    virtual std::shared_ptr<qevClsPerson>
    chooseListedCustomer(QWidget* parent, qint32 user,
                         std::shared_ptr<qevClsPersonList> persons) = 0;
    // The refund chosen among several found, in the results window; null
    // when none was chosen.
    virtual std::shared_ptr<qevClsRefund> chooseRefund(QWidget* parent, qint32 user,
                                                       std::shared_ptr<qevClsRefundList> found) = 0;
    // One of a customer's note deals, in the vehicle results window with the
    // first row chosen: its stock number, -1 when none was chosen.
    virtual qint32 chooseNoteDeal(QWidget* parent, qint32 user,
                                  std::shared_ptr<qevClsDealList> deals) = 0;
    // The register transaction a refund comes back on, with its paying
    // account, date, payee and split lines; null when none was picked.
    virtual std::shared_ptr<qevClsTransaction> findMadePayment(QWidget* parent, qint32 user) = 0;

    // By the vehicle's description, the deal the results window hands back
    // (null for none): a sold vehicle's current note deal; any vehicle's
    // deal (the receipt search).
    virtual std::shared_ptr<qevClsDeal> findNoteDeal(QWidget* parent, qint32 user) = 0;
    virtual std::shared_ptr<qevClsDeal> findDeal(QWidget* parent, qint32 user) = 0;
    // A sold vehicle's deal (misc charges), null for none.
    virtual std::shared_ptr<qevClsDeal> findSoldDeal(QWidget* parent, qint32 user) = 0;
    // By the vehicle's description, each the stock number or -1 for none:
    // any vehicle another payment is taken on; an unsold car of the current location (a deposit); an unsold
    // car other than stock number 0 (a deposit's new car).
    virtual qint32 findPaymentCar(QWidget* parent, qint32 user) = 0;
    virtual qint32 findDepositCar(QWidget* parent, qint32 user) = 0;
    // The deal of a car in stock the user picks; null when none was chosen.
    virtual std::shared_ptr<qevClsDeal> findStockCar(QWidget* parent, qint32 user) = 0;
    // A customer deposit: of a car the user picks, or among those held on no
    // car. Null when none was chosen.
    virtual std::shared_ptr<qevClsPaymentGroup> chooseDeposit(QWidget* parent, qint32 user,
                                                              bool heldOnNoCar) = 0;
    // The customer chooser; false when no customer was chosen (for a
    // deposit: or the one entered did not pass its checks). A customer
    // added or corrected there is stored on behalf of the user.
    virtual bool chooseCustomer(QWidget* parent, qint32 user, bool forDeposit,
                                qevClsPerson& payer) = 0;
    // Asks how the change is handed back: cashChange becomes true for cash
    // and false for a check when the cashier answers, and keeps what it held
    // when the question is closed without an answer.
    virtual void changeInCash(QWidget* parent, double change, bool& cashChange) = 0;

    // The window that splits a misc charge of the stock number into
    // instalments: true when it stored a schedule, and then rows holds the
    // account's misc rows as they came back.
    virtual bool scheduleMiscCharge(QWidget* parent, qint32 user, qint32 stockNumber,
                                    const qevClsMiscRecord& charge, qevClsMiscRecords& rows) = 0;

    // The receipts a search found, with their total and printout; the user
    // may remove an other payment from there.
    virtual void showReciepts(QWidget* parent, qint32 user,
                              const std::shared_ptr<qevClsRecieptList>& found) = 0;

    // The Receive Payment window is loaded once (its load steps, the warning
    // about a missing undeposited-funds account among them, run then) and
    // stays loaded, hidden, until it is unloaded or has taken a payment.
    virtual void loadReceivePayment(QWidget* parent, qint32 user) = 0;
    virtual void unloadReceivePayment() = 0;
    // The refund window, shown modally.
    virtual void recordRefund(QWidget* parent, qint32 user) = 0;
    // The Receive Payment window for a note payment of the customer (on
    // the deal handed over when its stock number is not -1), for a deposit,
    // or for another payment; each returns when that window is closed.
    virtual void receiveNotePayment(QWidget* parent, qint32 user,
                                    const std::shared_ptr<qevClsPerson>& person,
                                    const std::shared_ptr<qevClsDeal>& deal) = 0;
    virtual void receiveDeposit(QWidget* parent, qint32 user) = 0;
    virtual void receiveOtherPayment(QWidget* parent, qint32 user) = 0;
};
