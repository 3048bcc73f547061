#include "accounting/ui/AccountingFeature.h"

#include "accounting/ui/VoreAccountingServices.h"
#include "accounting/ui/VoreCheckServices.h"
#include "accounting/ui/qevFrmAccounts.h"
#include "accounting/ui/qevFrmJournalEntry.h"
#include "accounting/ui/qevFrmTransaction.h"
#include "app/ui/qevFrmMainForm.h"

using namespace Qt::Literals::StringLiterals;

qevFrmAccounting::Openers AccountingFeature::openers(AccountingServices& services,
                                                     JournalPartyChooser* chooser,
                                                     CheckServices* checks,
                                                     qevClsPreferences* prefs)
{
    qevFrmAccounting::Openers openers;
    if (checks) {
        openers.insert(u"cmdMakePayment"_s, [&services, chooser, checks, prefs](QWidget* hub) {
            qevFrmTransaction window(*checks, &services, chooser, prefs, hub);
            window.exec();
        });
        openers.insert(u"cmdCreditCard"_s, [&services, chooser, checks, prefs](QWidget* hub) {
            qevFrmTransaction window(*checks, &services, chooser, prefs, hub);
            window.setAction(1);
            window.exec();
        });
    }
    openers.insert(u"cmdJournalEntry"_s, [&services, chooser](QWidget* hub) {
        qevFrmJournalEntry window(services, chooser, hub);
        window.exec();
    });
    openers.insert(u"cmdEditAccounts"_s, [&services, chooser](QWidget* hub) {
        qevFrmAccounts window(services, chooser, hub);
        window.exec();
    });
    return openers;
}

MainFormFeatures::Opener AccountingFeature::opener(JournalPartyChooser* chooser)
{
    return [chooser](qevFrmMainForm& form, qevClsErrorMsgs&) {
        VoreAccountingServices services(form.client(), form.numUserID());
        VoreCheckServices checks(form.client(), form.numUserID());
        qevFrmAccounting hub(openers(services, chooser, &checks, &form.prefs()), &form);
        hub.exec();
        return MainFormFeatures::After::ClearBusy;
    };
}
