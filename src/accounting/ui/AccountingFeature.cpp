#include "accounting/ui/AccountingFeature.h"

#include "accounting/ui/VoreAccountingServices.h"
#include "accounting/ui/qevFrmAccounts.h"
#include "accounting/ui/qevFrmJournalEntry.h"
#include "app/ui/qevFrmMainForm.h"

using namespace Qt::Literals::StringLiterals;

qevFrmAccounting::Openers AccountingFeature::openers(AccountingServices& services,
                                                     JournalPartyChooser* chooser)
{
    qevFrmAccounting::Openers openers;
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
        qevFrmAccounting hub(openers(services, chooser), &form);
        hub.exec();
        return MainFormFeatures::After::ClearBusy;
    };
}
