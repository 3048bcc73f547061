#pragma once

#include <QDate>
#include <QString>
#include <QtGlobal>

class qevClsPaymentGroup;

// Takes the payment a customer makes at a sale (the rest of a note's down
// payment, or a cash sale's cash on delivery). The payment desk's Receive
// Payment window is the real one; tests stand in with a fake.
class SalePaymentTaker {
public:
    // What the payment is for: the pass code the payment window works with.
    enum class PassTo { Repair = 1, DownPayment = 2, CashOnDelivery = 3 };

    struct Request {
        PassTo passTo = PassTo::CashOnDelivery;
        double amount = 0;
        // "Down", "Retail", "Wholesale" or "Repair": the pay type the window
        // selects.
        QString option;
        // The down payment may not be paid by special credit.
        bool withoutSpecialCredit = false;
        qint32 user = -1;
        qint32 stockNumber = -1;
        QString customer;
        QString car;
        // The sale date; the window does not let it change.
        QDate paymentDate;
    };

    virtual ~SalePaymentTaker() = default;
    // Fills the group with a complete payment whose total is the amount;
    // false when the customer's payment was not taken.
    virtual bool takePayment(const Request& request, qevClsPaymentGroup& group) = 0;
};
