#pragma once

#include <QString>
#include <functional>
#include <memory>

class GridSink;
class QWidget;
class qevClsPerson;

// How the payment desk's windows reach the windows around them: the result
// pickers, the made-payment finder, the vehicle finder and the next window
// of a payment. The program gives them the real windows; tests give a fake
// that answers at once.
class PaymentDeskNavigator {
public:
    using GridFill = std::function<void(GridSink&)>;

    virtual ~PaymentDeskNavigator() = default;

    // Lists the rows (headings in row 0, item n in row n) for the user to
    // pick one: its 1-based position, 0 when none was picked.
    virtual int chooseRow(QWidget* parent, const QString& caption, const GridFill& fill) = 0;
    // The register transaction a refund comes back on: its id, -1 for none.
    virtual qint32 findMadePayment(QWidget* parent) = 0;
    // Whether vehicles can be searched by their description here.
    virtual bool canFindVehicles() const = 0;
    // A sold vehicle's current note deal chosen by its description: the
    // stock number, -1 for none.
    virtual qint32 findNoteDeal(QWidget* parent, qint32 user) = 0;
    // Any vehicle's deal chosen by its description: the stock number, -1
    // for none.
    virtual qint32 findDeal(QWidget* parent, qint32 user) = 0;
    // Whether misc charges can be split into instalments here, and the
    // window that does it for the charge numbered chargeNumber of the stock
    // number: true when it stored a schedule.
    virtual bool canScheduleMiscCharges() const = 0;
    virtual bool scheduleMiscCharge(QWidget* parent, qint32 user, qint32 stockNumber,
                                    qint32 chargeNumber) = 0;
    // The refund window, shown modally.
    virtual void recordRefund(QWidget* parent, qint32 user) = 0;
    // The Receive Payment window for a note payment of the customer (on
    // the deal of the stock number when it is not -1), for a deposit, or for
    // another payment; each returns when that window is closed.
    virtual void receiveNotePayment(QWidget* parent, qint32 user,
                                    const std::shared_ptr<qevClsPerson>& person,
                                    qint32 stockNumber) = 0;
    virtual void receiveDeposit(QWidget* parent, qint32 user) = 0;
    virtual void receiveOtherPayment(QWidget* parent, qint32 user) = 0;
};
