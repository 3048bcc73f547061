#pragma once

class QEventLoop;

// Lets pending events run in the middle of a handler from code that knows no
// window (the contract's solver, the network client's waits). The handler is
// still under way, so what runs meanwhile must not pull anything from under
// it: the user's clicks and keys wait until it is done, closes are refused,
// and deletions wait until it has returned to the event loop.
namespace PendingEvents {

// Runs what is pending now.
void run();
// Runs the loop until it is quit, the same way.
void exec(QEventLoop& loop);

} // namespace PendingEvents
