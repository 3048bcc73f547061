#pragma once

// Fails the running test when the program's last resort caught an exception
// that a handler let out of an event: the last resort keeps the program
// running, it does not make the fault acceptable. A test that provokes one on
// purpose expects it with EXPECT_NONFATAL_FAILURE.
namespace EscapedFailureCheck {

void install();

} // namespace EscapedFailureCheck
