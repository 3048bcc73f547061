#pragma once

// The test switch of the program: "/Debug" anywhere on the command line turns
// on the drawing aids of the preview window and the painter, among others.
namespace fuvModDebug {

// True when any command-line argument contains "/Debug", exactly as written.
// Reads the arguments at every call, so a test can change them.
bool isDebug();

} // namespace fuvModDebug
