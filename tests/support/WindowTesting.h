#pragma once

#include <QString>
#include <functional>

class QWidget;

// Helpers of the offscreen window tests.
namespace WindowTesting {

// Runs the action on the next modal window of the type once it is up.
void whenModal(const char* className, std::function<void(QWidget*)> action);
// Drops, at the end of every test, the waits of that test no window met.
void installTestEndCleanup();
// Saves a picture of the window under $DXM_TEST_OUTPUT (or a temporary
// folder) for a person to look at.
bool saveScreenshot(QWidget& window, const QString& fileName);

} // namespace WindowTesting
