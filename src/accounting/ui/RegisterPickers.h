#pragma once

#include "accounting/ui/qevFrmFindChecks.h"

#include <functional>
#include <memory>

class QWidget;
class qevClsDeal;
class qevClsOtherName;
class qevClsVoreClient;

// The program's choosers behind the check register's windows: the payee and
// vehicle filters of the find window, and the vehicle of a check's split
// line. Each opens the shared window under the code that hands its choice
// back here.
class RegisterPickers {
public:
    static qevFrmFindChecks::Choosers findChecks(qevClsVoreClient& client, qint32 user);
    // The vehicle of a split line; null when none was chosen. Without a
    // parent the search opens over the active window.
    static std::function<std::shared_ptr<qevClsDeal>()>
    splitLineVehicle(qevClsVoreClient& client, qint32 user, QWidget* parent = nullptr);
    // The other name a check is paid to, chosen or entered in the other-name
    // window; false when the window closed without one.
    static std::function<bool(QWidget*, std::shared_ptr<qevClsOtherName>&)>
    checkOtherName(qevClsVoreClient& client, qint32 user);
};
