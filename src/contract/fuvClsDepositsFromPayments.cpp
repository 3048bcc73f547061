#include "contract/fuvClsDepositsFromPayments.h"

#include "contract/fuvClsContract.h"
#include "contract/fuvClsDeposit.h"
#include "contract/fuvClsDepositList.h"
#include "contract/fuvClsPerson.h"

QSharedPointer<fuvClsPerson>
fuvClsDepositsFromPayments::depositorFromCustomer(const fuvClsDepositSource::Payment& payment,
                                                  const fuvClsContract& contract)
{
    auto person = QSharedPointer<fuvClsPerson>::create();
    person->setSSN(payment.ssn);
    // A depositor without a number is nobody's buyer, even when a buyer has
    // no number either (no second buyer).
    const QString ssn = person->SSN();
    if (ssn.isEmpty()) {
        person->setFirstName(payment.firstName);
        person->setLastName(payment.lastName);
    } else if (ssn == contract.Buyer1()->SSN()) {
        person->setFirstName(QStringLiteral("Customer"));
        person->setLastName(QStringLiteral("1"));
    } else if (ssn == contract.Buyer2()->SSN()) {
        person->setFirstName(QStringLiteral("Customer"));
        person->setLastName(QStringLiteral("2"));
    } else {
        person->setFirstName(payment.firstName);
        person->setLastName(payment.lastName);
    }
    person->setId(payment.customerId);
    return person;
}

QSharedPointer<fuvClsDepositList>
fuvClsDepositsFromPayments::build(const QList<fuvClsDepositSource::Payment>& payments,
                                  const fuvClsContract& contract)
{
    auto list = QSharedPointer<fuvClsDepositList>::create();
    for (const fuvClsDepositSource::Payment& payment : payments) {
        auto deposit = QSharedPointer<fuvClsDeposit>::create();
        deposit->setAmount(payment.total);
        deposit->setDepositDate(payment.paymentDate);
        const QSharedPointer<fuvClsPerson> person = depositorFromCustomer(payment, contract);
        deposit->setDepositor(person);
        // A person never stored has id -1: a buyer not yet chosen must not
        // take over every deposit of an unknown customer.
        const qint32 id = person->id();
        deposit->setSelected(id != -1 &&
                             (id == contract.Buyer1()->id() || id == contract.Buyer2()->id()));
        list->Append(deposit);
    }
    return list;
}
