#pragma once

#include "accounting/ui/qevFrmAccounting.h"

class QuickBooksSyncServices;

// The accounting hub's two synchronisation buttons.
class QuickBooksSyncOpeners {
public:
    // "Synchronize Customers/Vendors" and "Synchronize Accounts"; the
    // services must outlive the hub.
    static void add(qevFrmAccounting::Openers& openers, QuickBooksSyncServices& services);
};
