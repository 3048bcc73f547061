#pragma once

#include <QString>

// What the accounting link asks of the program that created it: to end the
// program when the link cannot go on. administratorConfirms is offered to
// the host's own callers; the link's operations do not ask it.
class QbLinkHost {
public:
    virtual ~QbLinkHost() = default;
    // The link stops its work after this call.
    virtual void endProgram(const QString& reason) = 0;
    virtual bool administratorConfirms(const QString& question) = 0;
};
