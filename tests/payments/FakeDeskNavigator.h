#pragma once

#include "parties/qevClsPerson.h"
#include "payments/ui/PaymentDeskNavigator.h"
#include "support/FakeGridSink.h"

#include <QStringList>

// Answers the desk windows at once and remembers what they asked for.
class FakeDeskNavigator : public PaymentDeskNavigator {
public:
    int chooseRow(QWidget*, const QString& caption, const GridFill& fill) override
    {
        asked.append(caption);
        fill(lastGrid);
        return rowToChoose;
    }
    qint32 findMadePayment(QWidget*) override
    {
        asked.append(QStringLiteral("made payment"));
        return madePayment;
    }
    bool canFindVehicles() const override { return vehicles; }
    qint32 findNoteDeal(QWidget*, qint32 user) override
    {
        asked.append(QStringLiteral("vehicle"));
        users.append(user);
        return noteDeal;
    }
    qint32 findDeal(QWidget*, qint32 user) override
    {
        asked.append(QStringLiteral("deal"));
        users.append(user);
        return noteDeal;
    }
    bool canScheduleMiscCharges() const override { return true; }
    bool scheduleMiscCharge(QWidget*, qint32 user, qint32 stockNumber, qint32 chargeNumber) override
    {
        asked.append(QStringLiteral("schedule %1 %2").arg(stockNumber).arg(chargeNumber));
        users.append(user);
        return false;
    }
    void recordRefund(QWidget*, qint32 user) override
    {
        asked.append(QStringLiteral("refund"));
        users.append(user);
    }
    void receiveNotePayment(QWidget*, qint32 user, const std::shared_ptr<qevClsPerson>& person,
                            qint32 stockNumber) override
    {
        asked.append(QStringLiteral("note"));
        users.append(user);
        payer = person;
        stock = stockNumber;
    }
    void receiveDeposit(QWidget*, qint32 user) override
    {
        asked.append(QStringLiteral("deposit"));
        users.append(user);
    }
    void receiveOtherPayment(QWidget*, qint32 user) override
    {
        asked.append(QStringLiteral("other"));
        users.append(user);
    }

    int rowToChoose = 0;
    qint32 madePayment = -1;
    bool vehicles = true;
    qint32 noteDeal = -1;
    QStringList asked;
    QList<qint32> users;
    std::shared_ptr<qevClsPerson> payer;
    qint32 stock = -2;
    FakeGridSink lastGrid;
};
