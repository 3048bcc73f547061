#include "accounting/ui/CheckDemoFeature.h"

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionLineList.h"
#include "accounting/qevClsTransactionList.h"
#include "app/ui/qevFrmMainForm.h"
#include "parties/qevClsPerson.h"

using namespace Qt::Literals::StringLiterals;

std::shared_ptr<qevClsTransaction>
CheckDemoFeature::sample(const QString& first, const QString& last, bool numberedAccounts)
{
    auto check = std::make_shared<qevClsTransaction>();
    auto payee = std::make_shared<qevClsPerson>();
    payee->setFirstName(first);
    payee->setLastName(last);
    check->setPaymenttoCust(payee);
    for (qint32 index = 1; index <= 99; ++index) {
        auto account = std::make_shared<qevClsAccount>();
        if (numberedAccounts) {
            account->id = index;
            account->acctName = u"Account["_s + QString::number(index) + u"]"_s;
        } else {
            account->acctName = u"acct"_s + QString::number(index);
        }
        const QString memo = numberedAccounts ? u"memo"_s : u"memo"_s + QString::number(index);
        check->list().Add(341.73, memo, account, -1);
    }
    return check;
}

void CheckDemoFeature::addTo(MainFormFeatures& features)
{
    // The single sample is built on the first press and kept for the run.
    auto kept = std::make_shared<std::shared_ptr<qevClsTransaction>>();
    features.add(u"cmdPrintCheck"_s, [kept](qevFrmMainForm&, qevClsErrorMsgs&) {
        if (!*kept)
            *kept = sample(u"Sample Insurance"_s, u"Company"_s, true);
        (*kept)->PrintCheck();
        return MainFormFeatures::After::ClearBusy;
    });
    features.add(u"cmdPrintChecks"_s, [](qevFrmMainForm&, qevClsErrorMsgs&) {
        qevClsTransactionList checks;
        checks.addTransaction(*sample(u"Transaction"_s, u"One"_s, false));
        checks.addTransaction(*sample(u"Transaction"_s, u"Two"_s, false));
        checks.printChecks();
        return MainFormFeatures::After::ClearBusy;
    });
}
