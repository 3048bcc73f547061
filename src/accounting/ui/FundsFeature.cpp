#include "accounting/ui/FundsFeature.h"

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountDetail.h"
#include "accounting/qevClsBuisnessInvestment.h"
#include "accounting/ui/FundsServices.h"
#include "accounting/ui/qevCtrlAcctListCombo.h"
#include "accounting/ui/qevFrmFindAccounting.h"
#include "accounting/ui/qevFrmTransferFunds.h"
#include "common/qevClsErrorMsgs.h"
#include "controls/fuvCtlNumberBox.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsPerson.h"
#include "platform/MessageBox.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>

using namespace Qt::Literals::StringLiterals;

void FundsFeature::addOpeners(qevFrmAccounting::Openers& openers, Windows windows)
{
    if (!windows)
        return;
    const QString adders[] = {u"cmdTransferFunds"_s, u"cmdAddFee"_s, u"cmdAddInvestment"_s};
    for (int action = 1; action <= 3; ++action) {
        openers.insert(adders[action - 1], [windows, action](QWidget* hub) {
            qevFrmTransferFunds window(*windows.services, *windows.choosers, hub);
            window.setFormAction(action);
            window.exec();
        });
        openers.insert(u"cmdEdit("_s + QString::number(action) + u")"_s,
                       [windows, action](QWidget* hub) {
                           qevFrmFindAccounting window(*windows.services, *windows.choosers, hub);
                           window.setAction(action);
                           window.prefs = windows.prefs;
                           window.exec();
                       });
    }
}

qevFrmAccounts::DrillResult FundsFeature::openInvestment(Windows windows, qevClsAccountDetail& line,
                                                         qint32 shownAccountId, QWidget* parent)
{
    if (!windows)
        return qevFrmAccounts::DrillResult::Unchanged;
    qevClsErrorMsgs errors;
    auto investment = std::make_shared<qevClsBuisnessInvestment>();
    if (!windows.services->loadInvestment(line.id, *investment, errors)) {
        MessageBox::error(errors.Display());
        return qevFrmAccounts::DrillResult::Unchanged;
    }
    {
        qevFrmTransferFunds window(*windows.services, *windows.choosers, parent);
        window.investment = investment;
        window.setEdit(true);
        window.allowOneOnly = true;
        window.amountBox(2)->setValue(investment->amount);
        window.setFormAction(3);
        window.cboAccount(2)->selectItem(investment->toAccount()->id, true, false);
        if (investment->custInvestor()->id() == -1) {
            window.vendor = investment->compInvestor();
            window.optVendor()->setChecked(true);
        } else {
            window.cust = investment->custInvestor();
            window.optCustomer()->setChecked(true);
        }
        window.txtInvestor()->setText(investment->investor());
        window.dateBox(2)->setDate(investment->investmentDate);
        window.exec();
    }
    qevClsBuisnessInvestment now;
    if (!windows.services->loadInvestment(line.id, now, errors))
        return qevFrmAccounts::DrillResult::Removed;
    // An investment's line belongs to the account the money went to.
    if (now.toAccount()->id != shownAccountId || now.id != line.id)
        return qevFrmAccounts::DrillResult::Removed;
    line.tDate = now.investmentDate.startOfDay();
    line.Payee = now.investor();
    line.Deposit = now.amount;
    return qevFrmAccounts::DrillResult::Updated;
}
