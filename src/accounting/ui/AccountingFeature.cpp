#include "accounting/ui/AccountingFeature.h"

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountDeposit.h"
#include "accounting/qevClsAccountDetail.h"
#include "accounting/qevClsBankDeposit.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionLine.h"
#include "accounting/qevClsTransactionLineList.h"
#include "accounting/ui/CheckServices.h"
#include "accounting/ui/PartyWindowsFundsChoosers.h"
#include "accounting/ui/PickerDepositChoosers.h"
#include "accounting/ui/RegisterPickers.h"
#include "accounting/ui/VoreAccountingServices.h"
#include "accounting/ui/VoreCheckServices.h"
#include "accounting/ui/VoreDepositServices.h"
#include "accounting/ui/VoreFindChecksServices.h"
#include "accounting/ui/VoreFundsServices.h"
#include "accounting/ui/qevCtrlCheckGrid.h"
#include "accounting/ui/qevFrmAccounts.h"
#include "accounting/ui/qevFrmBankDeposit.h"
#include "accounting/ui/qevFrmDepositMoney.h"
#include "accounting/ui/qevFrmJournalEntry.h"
#include "accounting/ui/qevFrmTransaction.h"
#include "app/ui/qevFrmMainForm.h"
#include "common/qevClsErrorMsgs.h"
#include "platform/MessageBox.h"
#include "quickbooks/ui/QuickBooksSyncOpeners.h"
#include "quickbooks/ui/VoreQuickBooksSyncServices.h"

#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace AccountingFeatureParts {

// A check of an account's register opened alone in the check writer; the
// line follows what became of it.
qevFrmAccounts::DrillResult openCheck(CheckServices& checks, AccountingServices& services,
                                      JournalPartyChooser* chooser, qevClsPreferences* prefs,
                                      const AccountingFeature::OtherNameChooser& otherNames,
                                      const AccountingFeature::Finding* finding,
                                      qevClsAccountDetail& line, qint32 shownAccountId,
                                      QWidget* parent)
{
    qevClsErrorMsgs errmsgs;
    auto loaded = checks.loadCheck(line.id, errmsgs);
    // A check deleted since the register was read comes back empty, with no
    // message: it is shown as it is, and its line goes when the window closes.
    if (!errmsgs.isEmpty()) {
        MessageBox::error(errmsgs.Display());
        return qevFrmAccounts::DrillResult::Unchanged;
    }
    {
        qevFrmTransaction window(checks, &services, chooser, prefs, parent);
        window.otherNameChooser = otherNames;
        window.Transaction = std::move(loaded);
        window.fromTransaction();
        if (finding)
            window.grid()->pickVehicle = finding->splitVehicle;
        for (const QString& name :
             {u"cmdPrevious"_s, u"cmdNext"_s, u"cmdSaveNew"_s, u"cmdFind"_s, u"cmdPending"_s})
            window.button(name)->setEnabled(false);
        window.exec();
    }
    const auto now = checks.loadCheck(line.id, errmsgs);
    if (now->id == -1)
        return qevFrmAccounts::DrillResult::Removed;
    // A check written from another account now is still a check: its line
    // stays as it was listed until the register is shown again.
    if (now->account().id != shownAccountId || now->id != line.id)
        return qevFrmAccounts::DrillResult::Unchanged;
    const qevClsTransactionLineList& lines = now->list();
    if (lines.Count() == 1)
        line.account = lines.item(1)->account->acctName;
    else if (lines.Count() > 1)
        line.account = u"-Split-"_s;
    line.Number = now->CheckNumber;
    line.Payee = now->Payee();
    line.Payment = now->total();
    line.tDate = now->transactiondate;
    return qevFrmAccounts::DrillResult::Updated;
}

// A misc bank deposit of an account's register shown alone in its window,
// where it can be deleted; the line follows what became of it. Lines of
// receivable invoices share the kind and open nothing.
qevFrmAccounts::DrillResult openBankDeposit(DepositServices& deposits, DepositChoosers* choosers,
                                            qevClsAccountDetail& line, qint32 shownAccountId,
                                            QWidget* parent)
{
    if (line.fromInvoice)
        return qevFrmAccounts::DrillResult::Unchanged;
    qevClsErrorMsgs errmsgs;
    auto stored = std::make_shared<qevClsBankDeposit>();
    if (!deposits.loadBankDeposit(line.id, *stored, errmsgs)) {
        MessageBox::error(errmsgs.Display());
        return qevFrmAccounts::DrillResult::Unchanged;
    }
    {
        qevFrmBankDeposit window(deposits, parent, choosers);
        window.Deposit = stored;
        window.fromDeposit();
        window.onceOnly = true;
        window.findChild<QPushButton*>(u"cmdFind"_s)->setEnabled(false);
        window.exec();
    }
    qevClsBankDeposit now;
    if (!deposits.loadBankDeposit(line.id, now, errmsgs) || !now.hasAccount(shownAccountId))
        return qevFrmAccounts::DrillResult::Removed;
    line.tDate = now.tDate.startOfDay();
    line.Payee = now.Depositor();
    const double amount = now.totalFromID(shownAccountId);
    if (now.account->id == shownAccountId)
        line.Deposit = amount;
    else
        line.Payment = amount;
    return qevFrmAccounts::DrillResult::Updated;
}

// A saved deposit of an account's register shown alone in the deposit
// window, where it can be corrected or removed; the line follows what became
// of it.
qevFrmAccounts::DrillResult openAccountDeposit(DepositServices& deposits, DepositChoosers* choosers,
                                               qevClsPreferences* prefs, qevClsAccountDetail& line,
                                               qint32 shownAccountId, QWidget* parent)
{
    qevClsErrorMsgs errmsgs;
    auto stored = std::make_shared<qevClsAccountDeposit>();
    if (!deposits.loadExistingDeposit(line.id, *stored, errmsgs)) {
        MessageBox::error(errmsgs.Display());
        return qevFrmAccounts::DrillResult::Unchanged;
    }
    const bool bankSide = stored->depositTo().id == shownAccountId;
    {
        qevFrmDepositMoney window(deposits, parent, choosers, prefs);
        window.openForSavedDeposit(stored);
        window.exec();
    }
    qevClsAccountDeposit now;
    if (!deposits.loadExistingDeposit(line.id, now, errmsgs))
        return qevFrmAccounts::DrillResult::Removed;
    // A deposit moved to another bank account has left this register.
    if (bankSide && now.depositTo().id != shownAccountId)
        return qevFrmAccounts::DrillResult::Removed;
    line.tDate = now.DepositDate.startOfDay();
    // The bank's side is the whole deposit; the other sides keep their
    // amounts until the register is shown again.
    if (now.depositTo().id == shownAccountId)
        line.Deposit = now.total();
    return qevFrmAccounts::DrillResult::Updated;
}

} // namespace AccountingFeatureParts

void AccountingFeature::findBankDeposit(const Finding& finding, qevFrmBankDeposit& window)
{
    if (!finding.services)
        return;
    qevFrmFindChecks find(*finding.services, finding.choosers, &window);
    find.setTransaction(qevFrmFindChecks::BankDeposits);
    find.bankDepositWindow = &window;
    find.fromBankDepositWindow();
    find.exec();
}

qevFrmAccounting::Openers AccountingFeature::openers(AccountingServices& services,
                                                     JournalPartyChooser* chooser,
                                                     CheckServices* checks,
                                                     qevClsPreferences* prefs,
                                                     OtherNameChooser otherNames)
{
    return openers(services, chooser, checks, prefs, std::move(otherNames), Windows{});
}

qevFrmAccounting::Openers
AccountingFeature::openers(AccountingServices& services, JournalPartyChooser* chooser,
                           CheckServices* checks, qevClsPreferences* prefs,
                           OtherNameChooser otherNames, const Windows& windows)
{
    const Finding* finding = windows.finding;
    qevFrmAccounting::Openers openers;
    if (checks) {
        for (const int action : {2, 1}) {
            const QString button = action == 1 ? u"cmdCreditCard"_s : u"cmdMakePayment"_s;
            openers.insert(button, [&services, chooser, checks, prefs, otherNames, action,
                                    finding](QWidget* hub) {
                qevFrmTransaction window(*checks, &services, chooser, prefs, hub);
                window.otherNameChooser = otherNames;
                if (finding) {
                    window.setFindChecks(finding->services, finding->choosers);
                    window.grid()->pickVehicle = finding->splitVehicle;
                }
                window.setAction(action);
                window.exec();
            });
        }
    }
    openers.insert(u"cmdJournalEntry"_s, [&services, chooser, finding](QWidget* hub) {
        qevFrmJournalEntry window(services, chooser, hub);
        if (finding)
            window.setFindChecks(finding->services);
        window.exec();
    });
    const FundsFeature::Windows funds = windows.funds;
    DepositServices* deposits = windows.deposits;
    DepositChoosers* depositChoosers = windows.depositChoosers;
    FundsFeature::addOpeners(openers, funds);
    openers.insert(u"cmdEditAccounts"_s, [&services, chooser, checks, finding, funds, deposits,
                                          depositChoosers, prefs, otherNames](QWidget* hub) {
        qevFrmAccounts window(services, chooser, hub);
        if (funds)
            window.setDrillDown(
                qevClsAccountDetail::Investment,
                [funds](qevClsAccountDetail& line, qint32 shownAccountId, QWidget* parent) {
                    return FundsFeature::openInvestment(funds, line, shownAccountId, parent);
                });
        if (deposits)
            window.setDrillDown(
                qevClsAccountDetail::AccountDeposit,
                [deposits, depositChoosers, prefs](qevClsAccountDetail& line, qint32 shownAccountId,
                                                   QWidget* parent) {
                    return AccountingFeatureParts::openAccountDeposit(
                        *deposits, depositChoosers, prefs, line, shownAccountId, parent);
                });
        if (deposits)
            window.setDrillDown(
                qevClsAccountDetail::BankDeposit,
                [deposits, depositChoosers](qevClsAccountDetail& line, qint32 shownAccountId,
                                            QWidget* parent) {
                    return AccountingFeatureParts::openBankDeposit(*deposits, depositChoosers, line,
                                                                   shownAccountId, parent);
                });
        if (checks)
            window.setDrillDown(
                qevClsAccountDetail::Transaction,
                [&services, chooser, checks, prefs, otherNames,
                 finding](qevClsAccountDetail& line, qint32 shownAccountId, QWidget* parent) {
                    return AccountingFeatureParts::openCheck(*checks, services, chooser, prefs,
                                                             otherNames, finding, line,
                                                             shownAccountId, parent);
                });
        window.exec();
    });
    if (windows.sync)
        QuickBooksSyncOpeners::add(openers, *windows.sync);
    return openers;
}

MainFormFeatures::Opener AccountingFeature::opener(JournalPartyChooser* chooser)
{
    return [chooser](qevFrmMainForm& form, qevClsErrorMsgs&) {
        VoreAccountingServices services(form.client(), form.numUserID());
        VoreCheckServices checks(form.client(), form.numUserID());
        VoreQuickBooksSyncServices sync(form.client(), form.numUserID());
        qevClsVoreClient& client = form.client();
        const qint32 user = form.numUserID();
        const OtherNameChooser otherNames = RegisterPickers::checkOtherName(client, user);
        VoreFindChecksServices search(client);
        AccountingFeature::Finding finding;
        finding.services = &search;
        finding.choosers = RegisterPickers::findChecks(client, user);
        finding.splitVehicle = RegisterPickers::splitLineVehicle(client, user);
        VoreFundsServices fundsServices(client, user);
        PartyWindowsFundsChoosers fundsChoosers(client, user);
        VoreDepositServices deposits(form.client(), form.numUserID());
        PickerDepositChoosers depositChoosers(client, user);
        auto hubOpeners = openers(services, chooser, &checks, &form.prefs(), otherNames,
                                  {.sync = &sync,
                                   .finding = &finding,
                                   .funds = {&fundsServices, &fundsChoosers, &form.prefs()},
                                   .deposits = &deposits,
                                   .depositChoosers = &depositChoosers});
        qevClsPreferences* prefs = &form.prefs();
        hubOpeners.insert(u"cmdDepositMoney"_s, [&deposits, &depositChoosers, prefs](QWidget* hub) {
            qevFrmDepositMoney window(deposits, hub, &depositChoosers, prefs);
            window.exec();
        });
        hubOpeners.insert(u"cmdMiscBankDeposit"_s,
                          [&deposits, &depositChoosers, &finding](QWidget* hub) {
                              qevFrmBankDeposit window(deposits, hub, &depositChoosers);
                              window.setFindOpener([&finding](qevFrmBankDeposit& opener) {
                                  AccountingFeature::findBankDeposit(finding, opener);
                              });
                              window.exec();
                          });
        qevFrmAccounting hub(std::move(hubOpeners), &form);
        hub.exec();
        return MainFormFeatures::After::ClearBusy;
    };
}
