#include "quickbooks/ui/QuickBooksSyncOpeners.h"

#include "quickbooks/ui/qevFrmSynchronizeQuickBooks.h"
#include "quickbooks/ui/qevfrmSynchronizedAccounts.h"

using namespace Qt::Literals::StringLiterals;

void QuickBooksSyncOpeners::add(qevFrmAccounting::Openers& openers,
                                QuickBooksSyncServices& services)
{
    openers.insert(u"cmdSynchronizePerson"_s, [&services](QWidget* hub) {
        qevFrmSynchronizeQuickBooks window(services, hub);
        window.exec();
    });
    // The window loads on creation and is shown only when it has something
    // to show; otherwise it has told the user why.
    openers.insert(u"cmdSynchronizeAccounts"_s, [&services](QWidget* hub) {
        qevfrmSynchronizedAccounts window(services, hub);
        if (window.m_Loaded)
            window.exec();
    });
}
