#pragma once

#include <QString>
#include <QtGlobal>
#include <memory>

class qevClsAccountDeposit;
class qevClsBuisnessInvestment;
class qevClsCar;
class qevClsCashedCheck;
class qevClsDeal;
class qevClsFee;
class qevClsPaymentGroup;
class qevClsTransaction;
class qevClsMiscRecord;
class qevClsRefund;
class qevClsRepair;
struct EditWindowFields;

// The receiving ends of the results window's OK. A window that takes a
// chosen record implements the one it needs and registers itself for its
// action codes (RecordPickerTargets); the action code says which member of
// the window receives the record.

// A window that takes a chosen deal (receive payment, repair bill, payoff,
// letters, title information, ...).
class DealReceiver {
public:
    virtual ~DealReceiver() = default;
    virtual void receiveDeal(qint32 action, std::shared_ptr<qevClsDeal> deal) = 0;
};

// A window that takes a chosen vehicle (the labour sheet's car to edit or to
// search).
class CarReceiver {
public:
    virtual ~CarReceiver() = default;
    virtual void receiveCar(qint32 action, std::shared_ptr<qevClsCar> car) = 0;
};

// A window that takes a stock number only (the late explanation).
class StockNumberReceiver {
public:
    virtual ~StockNumberReceiver() = default;
    virtual void receiveStockNumber(qint32 action, qint32 stockNumber) = 0;
};

// The deposit transfer: the target vehicles and the deposits to move.
class DepositReceiver {
public:
    virtual ~DepositReceiver() = default;
    virtual void addTargetDeal(std::shared_ptr<qevClsDeal> deal, qint32 stockNumber) = 0;
    virtual void addDeposit(std::shared_ptr<qevClsPaymentGroup> deposit) = 0;
};

// The deposit window: a saved deposit loaded in full, to be shown (action 23)
// or appended to (action 35).
class AccountDepositReceiver {
public:
    virtual ~AccountDepositReceiver() = default;
    virtual void receiveAccountDeposit(qint32 action,
                                       std::shared_ptr<qevClsAccountDeposit> deposit) = 0;
};

// The deposit window's cashed check to edit (action 58).
class CashedCheckReceiver {
public:
    virtual ~CashedCheckReceiver() = default;
    virtual void receiveCashedCheck(std::shared_ptr<qevClsCashedCheck> check) = 0;
};

// The bill of sale: its deal takes the chosen vehicle (the same object) and
// its stock number.
class BillOfSaleReceiver {
public:
    virtual ~BillOfSaleReceiver() = default;
    virtual void receiveSaleCar(std::shared_ptr<qevClsCar> car, qint32 stockNumber) = 0;
};

// The removal of a deal's last payment: the deal, its last payment group and
// whether the buyer rows were locked for it.
class PaymentDeskReceiver {
public:
    virtual ~PaymentDeskReceiver() = default;
    virtual void receiveLastPayment(std::shared_ptr<qevClsDeal> deal,
                                    std::shared_ptr<qevClsPaymentGroup> group,
                                    bool tableLocked) = 0;
};

// The main window's working deal (actions 36 and 63).
class MainDealReceiver {
public:
    virtual ~MainDealReceiver() = default;
    // The deal the main window works on; action 36 loads it in full.
    virtual qevClsDeal& mainDeal() = 0;
    virtual void receiveDeal(std::shared_ptr<qevClsDeal> deal) = 0;
};

// The add-document window: opened with the stock number, the VIN and the
// user; it returns when closed.
class DocumentReceiver {
public:
    virtual ~DocumentReceiver() = default;
    virtual void addDocument(qint32 stockNumber, const QString& vin, qint32 user) = 0;
};

// The vehicle and customer edit window: shows the fields, works on the deal
// itself and returns when closed; true when an edit was completed.
class EditWindowReceiver {
public:
    virtual ~EditWindowReceiver() = default;
    virtual bool editDeal(const EditWindowFields& fields, std::shared_ptr<qevClsDeal> deal) = 0;
};

// The accounting find window: the record chosen among those its search
// listed (actions 29 and 53 a register transaction, 54 a fee, 55 an
// investment).
class AccountingRecordReceiver {
public:
    virtual ~AccountingRecordReceiver() = default;
    virtual void receiveTransaction(qint32 action,
                                    std::shared_ptr<qevClsTransaction> transaction) = 0;
    virtual void receiveFee(std::shared_ptr<qevClsFee> fee) = 0;
    virtual void receiveInvestment(std::shared_ptr<qevClsBuisnessInvestment> investment) = 0;
};

// The removal confirmation of a car that register checks still name: it
// lists them and lets the clerk alter each; true when none names the car any
// more.
class RemovalConfirmation {
public:
    virtual ~RemovalConfirmation() = default;
    virtual bool confirmChecks(const class qevclsAccountDetailList& checks, qint32 stockNumber,
                               const QString& message) = 0;
};

// The repair removal window: the repair bill (action 20) or the repair's misc
// charge (action 13) chosen in the results window.
class RepairRemovalReceiver {
public:
    virtual ~RepairRemovalReceiver() = default;
    virtual void receiveRepair(std::shared_ptr<qevClsRepair> repair) = 0;
    virtual void receiveMiscCharge(std::shared_ptr<qevClsMiscRecord> charge) = 0;
};

// The refund window: the refund chosen in the results window (action 60).
class RefundReceiver {
public:
    virtual ~RefundReceiver() = default;
    virtual void receiveRefund(std::shared_ptr<qevClsRefund> refund) = 0;
};
