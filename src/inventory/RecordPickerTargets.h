#pragma once

#include <QHash>
#include <QtGlobal>

class AccountDepositReceiver;
class AccountingRecordReceiver;
class BillOfSaleReceiver;
class CarReceiver;
class CashedCheckReceiver;
class DealReceiver;
class DepositReceiver;
class DocumentReceiver;
class EditWindowReceiver;
class MainDealReceiver;
class PaymentDeskReceiver;
class PersonReceiver;
class RefundReceiver;
class RemovalConfirmation;
class RepairRemovalReceiver;
class StockNumberReceiver;

// Where the results window's OK sends the chosen record, by action code. A
// window registers itself while it is open (and removes itself when it
// closes); an action whose target is not registered hands nothing on.
class RecordPickerTargets {
public:
    static RecordPickerTargets& program();

    QHash<qint32, DealReceiver*> deals;
    QHash<qint32, CarReceiver*> cars;
    QHash<qint32, PersonReceiver*> persons;
    StockNumberReceiver* lateExplanation = nullptr;     // action 17
    DepositReceiver* depositTransfer = nullptr;         // actions 6, 7 and 8
    BillOfSaleReceiver* billOfSale = nullptr;           // action 11 and the one-hit cash sale
    PaymentDeskReceiver* removePayment = nullptr;       // action 25
    MainDealReceiver* mainWindow = nullptr;             // actions 36 and 63
    DocumentReceiver* addDocument = nullptr;            // action 3
    EditWindowReceiver* editWindow = nullptr;           // action 2
    RemovalConfirmation* confirmRemove = nullptr;       // action 14, checks naming the car
    AccountDepositReceiver* accountDeposit = nullptr;   // actions 23 and 35
    CashedCheckReceiver* cashedCheck = nullptr;         // action 58
    AccountingRecordReceiver* findAccounting = nullptr; // actions 29, 53, 54 and 55
    RepairRemovalReceiver* repairRemoval = nullptr;     // actions 13 and 20
    RefundReceiver* refund = nullptr;                   // action 60

    DealReceiver* dealReceiver(qint32 action) const { return deals.value(action); }
    CarReceiver* carReceiver(qint32 action) const { return cars.value(action); }
    PersonReceiver* personReceiver(qint32 action) const { return persons.value(action); }
    void clear();
};
