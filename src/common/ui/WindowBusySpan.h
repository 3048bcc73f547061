#pragma once

#include <QPointer>
#include <QWidget>

// Marks a window busy for as long as it lives, so that a handler that ends
// early still ends the busy state. `end` ends it sooner, once.
class WindowBusySpan {
public:
    explicit WindowBusySpan(QWidget* window);
    ~WindowBusySpan();
    WindowBusySpan(const WindowBusySpan&) = delete;
    WindowBusySpan& operator=(const WindowBusySpan&) = delete;

    void end();

private:
    // A window closed by its own handler may be gone before the span ends.
    QPointer<QWidget> m_window;
};
