#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QtGlobal>

class qevClsErrorMsgs;

// The deposits taken on a car, as the vehicle page lists them: one entry per
// deposit payment with the customer who paid it.
class fuvClsDepositSource {
public:
    struct Payment {
        double total = 0;
        QDate paymentDate;
        QString ssn;
        QString firstName;
        QString lastName;
        qint32 customerId = -1;
    };

    virtual ~fuvClsDepositSource() = default;
    // False, with the reason in errmsgs, when the deposits cannot be read.
    virtual bool depositsOf(qint32 stockNumber, QList<Payment>& payments,
                            qevClsErrorMsgs& errmsgs) = 0;
};
