#pragma once

#include "quickbooks/QbLinkHost.h"

// The host of a program that runs the link: an end leaves the event loop in
// order (windows close, records are released) instead of stopping at once;
// confirmations are asked in a message box, and only of an administrator.
class QbDefaultHost final : public QbLinkHost {
public:
    explicit QbDefaultHost(bool userIsAdministrator) : m_administrator(userIsAdministrator) {}

    void endProgram(const QString& reason) override;
    bool administratorConfirms(const QString& question) override;

private:
    bool m_administrator;
};
