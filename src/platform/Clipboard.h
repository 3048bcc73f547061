#pragma once

class QString;

// The system clipboard as the program's own code uses it: text put there
// replaces whatever it held.
namespace Clipboard {

// Leaves the text alone on the clipboard. A program without a window system
// (the server, a test without a GUI application) has no clipboard: nothing
// happens.
void putText(const QString& text);

} // namespace Clipboard
