#pragma once

#include "accounting/qevClsTransaction.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealList.h"
#include "inventory/qevClsCar.h"
#include "deal/qevClsMiscRecords.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPersonList.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsRecieptList.h"
#include "payments/qevClsRefund.h"
#include "payments/qevClsRefundList.h"
#include "payments/ui/PaymentDeskNavigator.h"
#include "support/FakeGridSink.h"

#include <QStringList>

// Answers the desk windows at once and remembers what they asked for.
class FakeDeskNavigator : public PaymentDeskNavigator {
public:
    std::shared_ptr<qevClsPerson>
    chooseListedCustomer(QWidget*, qint32 user, std::shared_ptr<qevClsPersonList> persons) override
    {
        asked.append(QStringLiteral("customers %1").arg(persons->Count()));
        users.append(user);
        persons->addToGrid(lastGrid, nullptr);
        return rowToChoose > 0 ? persons->item(rowToChoose) : nullptr;
    }
    std::shared_ptr<qevClsRefund> chooseRefund(QWidget*, qint32 user,
                                               std::shared_ptr<qevClsRefundList> found) override
    {
        asked.append(QStringLiteral("refunds"));
        users.append(user);
        return rowToChoose > 0 ? found->item(rowToChoose) : nullptr;
    }
    qint32 chooseNoteDeal(QWidget*, qint32 user, std::shared_ptr<qevClsDealList> deals) override
    {
        asked.append(QStringLiteral("note deals %1").arg(deals->Count()));
        users.append(user);
        return rowToChoose > 0 ? deals->item(rowToChoose).stocknum() : -1;
    }
    // The stored transaction of madePayment, read as the finder reads it.
    std::shared_ptr<qevClsTransaction> findMadePayment(QWidget*, qint32) override
    {
        asked.append(QStringLiteral("made payment"));
        auto picked = std::make_shared<qevClsTransaction>();
        picked->fromID(madePayment);
        return picked->id == -1 ? nullptr : picked;
    }
    // The deal of the picked stock number with its car, as a results window
    // hands it back.
    std::shared_ptr<qevClsDeal> findNoteDeal(QWidget*, qint32 user) override
    {
        return pickedDeal("vehicle", user);
    }
    std::shared_ptr<qevClsDeal> findDeal(QWidget*, qint32 user) override
    {
        return pickedDeal("deal", user);
    }
    qint32 findPaymentCar(QWidget*, qint32 user) override { return picked("payment car", user); }
    std::shared_ptr<qevClsDeal> findSoldDeal(QWidget*, qint32 user) override
    {
        return pickedDeal("sold deal", user);
    }
    qint32 findDepositCar(QWidget*, qint32 user) override { return picked("deposit car", user); }
    std::shared_ptr<qevClsDeal> findStockCar(QWidget*, qint32 user) override
    {
        const qint32 stock = picked("stock car", user);
        if (stock == -1)
            return nullptr;
        auto deal = std::make_shared<qevClsDeal>();
        deal->setStocknum(stock);
        return deal;
    }
    std::shared_ptr<qevClsPaymentGroup> chooseDeposit(QWidget*, qint32 user,
                                                      bool heldOnNoCar) override
    {
        asked.append(heldOnNoCar ? QStringLiteral("deposit on no car") : QStringLiteral("deposit"));
        users.append(user);
        return deposit;
    }
    bool chooseCustomer(QWidget*, qint32, bool forDeposit, qevClsPerson& payer) override
    {
        asked.append(forDeposit ? QStringLiteral("depositor") : QStringLiteral("customer"));
        if (!customer)
            return false;
        payer.copy(*customer);
        payer.setEdit(customer->edit());
        return true;
    }
    void changeInCash(QWidget*, double change, bool& answer) override
    {
        asked.append(QStringLiteral("change %1").arg(change));
        answer = cashChange;
    }
    bool scheduleMiscCharge(QWidget*, qint32 user, qint32 stockNumber, const qevClsMiscRecord&,
                            qevClsMiscRecords& rows) override
    {
        asked.append(QStringLiteral("schedule %1").arg(stockNumber));
        users.append(user);
        if (scheduledRows.isEmpty())
            return false;
        rows.FromString(scheduledRows);
        return true;
    }
    void showReciepts(QWidget*, qint32 user,
                      const std::shared_ptr<qevClsRecieptList>& found) override
    {
        asked.append(QStringLiteral("reciepts"));
        users.append(user);
        reciepts = found;
    }
    void loadReceivePayment(QWidget*, qint32) override { ++receivePaymentLoads; }
    void unloadReceivePayment() override { ++receivePaymentUnloads; }
    void recordRefund(QWidget*, qint32 user) override
    {
        asked.append(QStringLiteral("refund"));
        users.append(user);
    }
    void receiveNotePayment(QWidget*, qint32 user, const std::shared_ptr<qevClsPerson>& person,
                            const std::shared_ptr<qevClsDeal>& deal) override
    {
        asked.append(QStringLiteral("note"));
        users.append(user);
        payer = person;
        stock = deal ? deal->stocknum() : -1;
        handedDeal = deal;
    }
    void receiveDeposit(QWidget*, qint32 user) override
    {
        asked.append(QStringLiteral("deposit payment"));
        users.append(user);
    }
    void receiveOtherPayment(QWidget*, qint32 user) override
    {
        asked.append(QStringLiteral("other"));
        users.append(user);
    }

    int receivePaymentLoads = 0;
    int receivePaymentUnloads = 0;
    int rowToChoose = 0;
    qint32 madePayment = -1;
    qint32 noteDeal = -1;
    bool cashChange = true;
    // The misc rows a schedule hands back (text form); empty: nothing stored.
    QString scheduledRows;
    QStringList asked;
    QList<qint32> users;
    std::shared_ptr<qevClsPerson> payer;
    std::shared_ptr<qevClsPerson> customer;
    std::shared_ptr<qevClsPaymentGroup> deposit;
    std::shared_ptr<qevClsRecieptList> reciepts;
    qint32 stock = -2;
    std::shared_ptr<qevClsDeal> handedDeal;
    FakeGridSink lastGrid;

private:
    qint32 picked(const char* what, qint32 user)
    {
        asked.append(QString::fromLatin1(what));
        users.append(user);
        return noteDeal;
    }
    std::shared_ptr<qevClsDeal> pickedDeal(const char* what, qint32 user)
    {
        const qint32 stock = picked(what, user);
        if (stock == -1)
            return nullptr;
        auto deal = std::make_shared<qevClsDeal>();
        deal->setStocknum(stock);
        deal->car().fromStock(stock);
        return deal;
    }
};
