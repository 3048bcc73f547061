#pragma once

class QWidget;

namespace OtherWindows {

// Whether a window other than the main one is on the screen; menus, tool
// tips and the desktop do not count, as they never keep a road open.
bool anyVisibleBesides(const QWidget* mainForm);

} // namespace OtherWindows
