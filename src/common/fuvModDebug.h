#pragma once

#include <QtCore/qcontainerfwd.h>

// The test switch of the program: "/Debug" anywhere on the command line turns
// on the drawing aids of the preview window and the painter, among others.
namespace fuvModDebug {

// True when any command-line argument contains "/Debug", exactly as written.
// Reads the arguments at every call, so a test can change them.
bool isDebug();

// The same for the given arguments, the program's own path first. The path
// is not part of the switch: a program installed in a folder named "Debug"
// would otherwise always run with it.
bool isDebug(const QStringList& arguments);

} // namespace fuvModDebug
